import { afterEach, describe, expect, it } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { envAu } from '../modele/testOutils';
import { nouveauDossier } from '../modele/dossier';
import type { Dossier } from '../modele/types';
import { construireDossierComplet } from '../persistance/dossierComplet';
import { garderAvant, lireAvant } from '../persistance/dossiers';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { chargerDossierPro, cleDossierPro, nouveauDossierPro } from './dossierPro';
import { avantProDisponible, reimporterPro, reprendreProAvant, type ContexteReprisePro } from './reprisePro';

const env = envAu(2025, 6, 15);
const fichier = (contenu: Uint8Array | string, nom: string) => new File([contenu as BlobPart], nom);

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
});

function extraction(libelle = 'Cabinet') {
  return {
    ...nouveauDossierPro(env),
    libelle,
    proprietaire: 'Mme B',
    drapeaux: {
      perso: [{ id: 'd1', nom: 'MDPH', couleur: '#1467C2' }],
      poses: { r1: { p: 'd1', pLe: 'x' } },
    },
  };
}

function contexte(stockage: StockageMemoire, confirme = true, actuel = nouveauDossierPro(env)) {
  const questions: string[] = [];
  const ctx: ContexteReprisePro = {
    actuel,
    confirmer: async (q) => (questions.push(q), confirme),
    stockage,
    env,
  };
  return { ctx, questions };
}

describe('reimporterPro', () => {
  it.each([
    ['no file', null, "Ce fichier n'est pas une extraction de dossier lisible."],
    [
      'a text that is not JSON',
      fichier('bonjour', 'x.json'),
      "Ce fichier n'est pas une extraction de dossier lisible.",
    ],
    [
      'an archive renamed .json',
      fichier('PK\u0003\u0004', 'x.json'),
      "Ce fichier n'est pas une extraction de dossier lisible.",
    ],
    [
      "a person's record",
      fichier(JSON.stringify(nouveauDossier({ prenom: 'Léa' }, { id: 'd1' }, env)), 'lea.json'),
      "Ce fichier n'est pas une extraction du dossier pro : rien n'a été remplacé. Le dossier d'une personne suivie se recharge depuis l'accueil, pas ici.",
    ],
    [
      'a workspace of a newer version',
      fichier(JSON.stringify({ ...extraction(), schema: 99 }), 'pro.json'),
      "Ce fichier n'est pas une extraction de dossier lisible.",
    ],
  ])('refuses %s without asking', async (_cas, f, message) => {
    const stockage = new StockageMemoire();
    const { ctx, questions } = contexte(stockage);
    expect(await reimporterPro(f, ctx)).toEqual({ dossierPro: null, message });
    expect(questions).toEqual([]);
    expect(stockage.getItem(cleDossierPro)).toBeNull();
  });

  it('says nothing and changes nothing when the user keeps what is on screen', async () => {
    const stockage = new StockageMemoire();
    const { ctx } = contexte(stockage, false);
    expect(await reimporterPro(fichier(JSON.stringify(extraction()), 'pro.json'), ctx)).toEqual({
      dossierPro: null,
      message: null,
    });
    expect(lireAvant('pro', stockage)).toBeNull();
  });

  it('replaces the workspace with its flags, keeps the previous one, and saves', async () => {
    const stockage = new StockageMemoire();
    const actuel = { ...nouveauDossierPro(env), proprietaire: 'avant' };
    const { ctx, questions } = contexte(stockage, true, actuel);
    const r = await reimporterPro(fichier(JSON.stringify(extraction()), 'pro.json'), ctx);
    expect(questions).toEqual([
      "Remplacer votre dossier pro par le contenu de ce fichier ? Ce qui est à l'écran sera écrasé.",
    ]);
    expect(r.message).toBe('Dossier pro remplacé.');
    expect(r.dossierPro).toMatchObject({
      pro: true,
      id: 'pro',
      libelle: 'Mon dossier pro',
      proprietaire: 'Mme B',
    });
    expect(r.dossierPro!.drapeaux).toEqual(extraction().drapeaux);
    expect(chargerDossierPro(stockage, env).proprietaire).toBe('Mme B');
    expect((lireAvant('pro', stockage) as { proprietaire: string }).proprietaire).toBe('avant');
  });

  it('reports a failed save instead of "replaced", and leaves the workspace in place', async () => {
    const stockage = new StockageMemoire({}, { quota: 20_000 });
    const gros = { ...extraction(), profil: { ...extraction().profil, notes: 'x'.repeat(30_000) } };
    const { ctx } = contexte(stockage);
    const r = await reimporterPro(fichier(JSON.stringify(gros), 'pro.json'), ctx);
    expect(r.dossierPro).toBeNull();
    expect(r.message).toBe(
      "Le dossier pro n'a pas été remplacé : l'espace de stockage de l'ordinateur est plein. Ce qui est à l'écran est toujours là.",
    );
    expect(stockage.getItem(cleDossierPro)).toBeNull();
  });

  it('reports renamed documents and documents the vault could not take', async () => {
    const octets = (t: string) => new TextEncoder().encode(t);
    const zip = construireDossierComplet(
      extraction(),
      [
        { nom: 'a.pdf', data: octets('a') },
        { nom: 'b.pdf', data: octets('b') },
        { nom: 'c.pdf', data: octets('c') },
      ],
      '0.16.0',
    );
    const pont = installerPontFactice({
      migrer_coffre_par_id: () => null,
      ecrire_document_coffre: ({ nom }) => {
        if (nom === 'c.pdf') throw new Error('Disque plein (os error 28)');
        return nom === 'b.pdf' ? 'b_1.pdf' : nom;
      },
    });
    const { ctx } = contexte(new StockageMemoire());
    const r = await reimporterPro(fichier(zip, 'extraction.zip'), ctx);
    expect(r.dossierPro).not.toBeNull();
    expect(r.message).toBe(
      'Dossier pro remplacé. Certains documents portaient un nom déjà pris ; ils ont été enregistrés sous un autre nom : b_1.pdf' +
        " Ces documents n'ont pas pu être rangés dans le coffre : c.pdf",
    );
    expect(pont.appels.filter((a) => a.nom === 'migrer_coffre_par_id')).toHaveLength(1);
  });
});

describe('reprendreProAvant', () => {
  it('brings the kept workspace back once, then has nothing more', () => {
    const stockage = new StockageMemoire();
    garderAvant('pro', { ...nouveauDossierPro(env), proprietaire: 'avant', libelle: 'Autre' }, stockage);
    expect(avantProDisponible(stockage)).toBe(true);
    const r = reprendreProAvant({ stockage, env });
    expect(r.message).toBe("Dossier pro d'avant rétabli.");
    expect(r.dossierPro).toMatchObject({
      proprietaire: 'avant',
      libelle: 'Mon dossier pro',
      pro: true,
      id: 'pro',
    });
    expect(avantProDisponible(stockage)).toBe(false);
    expect(reprendreProAvant({ stockage, env })).toEqual({
      dossierPro: null,
      message: "Il n'y a rien à rétablir.",
    });
  });

  it('keeps the kept version and says so when the save fails', () => {
    const stockage = new StockageMemoire();
    garderAvant(
      'pro',
      { ...nouveauDossierPro(env), profil: { ...nouveauDossierPro(env).profil, x: 'y'.repeat(5000) } },
      stockage,
    );
    stockage.quota = stockage.getItem('velaune:avant:pro')!.length + 100;
    const r = reprendreProAvant({ stockage, env });
    expect(r.dossierPro).toBeNull();
    expect(r.message).toMatch(/^Le dossier pro d'avant n'a pas pu être rétabli/);
    expect(avantProDisponible(stockage)).toBe(true);
  });

  it('keeps only the workspace as it was just before the second re-import', async () => {
    const stockage = new StockageMemoire();
    let actuel: Dossier = { ...nouveauDossierPro(env), proprietaire: 'premier' };
    for (const nom of ['deuxième', 'troisième']) {
      const r = await reimporterPro(
        fichier(JSON.stringify({ ...extraction(), proprietaire: nom }), 'p.json'),
        {
          actuel,
          confirmer: async () => true,
          stockage,
          env,
        },
      );
      actuel = r.dossierPro!;
    }
    expect(reprendreProAvant({ stockage, env }).dossierPro?.proprietaire).toBe('deuxième');
  });
});
