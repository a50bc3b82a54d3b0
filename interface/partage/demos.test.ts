import { describe, expect, it } from 'vitest';
import { calculerMois, netDeLigne } from '../modele/bilan';
import { indexMois } from '../modele/dates';
import { normaliserDossier } from '../modele/normaliser';
import { envAu } from '../modele/testOutils';
import type { Dossier, Inconnu } from '../modele/types';
import {
  basculerDemos,
  catalogueDemos,
  construireDemo,
  contientDemos,
  demosToutesPresentes,
  entreeDemoHistorique,
  estDemo,
  ouvrirDemo,
  recettesDuCadre,
  reinitialiserDemo,
  texteDemoCatalogue,
} from './demos';

const aujourdhuis = [envAu(2025, 6, 15), envAu(2026, 1, 3), envAu(2024, 12, 31)];

const moisAgo = (d: Dossier, l: Inconnu, env = aujourdhuis[0]) => {
  const maintenant = env.maintenant!();
  return (
    indexMois(maintenant.getFullYear(), maintenant.getMonth()) -
    indexMois(l.annee as number, l.mois as number)
  );
};

describe.each(aujourdhuis.map((env) => [env.maintenant!().toISOString().slice(0, 10), env] as const))(
  'recipes built on %s',
  (_jour, env) => {
    it.each([
      ['demoP0', 'd_demo_p0', 0, 48, 25, 8, 9, 14],
      ['demoP1', 'd_demo_p1', 1, 48, 11, 7, 7, 13],
      ['demoP2', 'd_demo_p2', 2, 48, 13, 7, 7, 14],
      ['demoP3', 'd_demo_p3', 4, 60, 23, 7, 8, 16],
    ])(
      '%s: marked, %s, a journal ending this month over %i months, its documents, contacts, milestones and curriculum',
      (recette, id, index, mois, documents, contacts, jalons, ecrans) => {
        const d = construireDemo(recette, env);
        expect(d).toMatchObject({ demo: true, __recette: recette, id, demoIndex: index });
        expect(d.demoGenereLe).toBe(
          `${env.maintenant!().getFullYear()}-${String(env.maintenant!().getMonth() + 1).padStart(2, '0')}`,
        );
        const ecarts = d.journal.map((l) => moisAgo(d, l, env));
        expect(Math.min(...ecarts)).toBe(0);
        expect(Math.max(...ecarts)).toBe(mois - 1);
        expect(d.coffre).toHaveLength(documents);
        expect(d.profil.organismes).toHaveLength(contacts);
        expect(d.profil.jalons).toHaveLength(jalons);
        expect(Object.keys(d.demoCurriculum as object)).toHaveLength(ecrans);
        // Normalised already: a second pass changes nothing.
        expect(normaliserDossier(d, env)).toBe(d);
        // Every month computes.
        for (let n = 0; n < mois; n++) {
          const m = new Date(env.maintenant!().getFullYear(), env.maintenant!().getMonth() - n, 1);
          const bilan = calculerMois(d, m.getFullYear(), m.getMonth(), env);
          expect(Number.isFinite(bilan.resteAVivre)).toBe(true);
        }
      },
    );

    it('the legacy recipe has no recipe id, curriculum or index, and a fresh record id', () => {
      const d = construireDemo(undefined, env);
      expect(d.demo).toBe(true);
      expect(d.__recette).toBeNull();
      expect(d).not.toHaveProperty('demoCurriculum');
      expect(d).not.toHaveProperty('demoIndex');
      expect(d.id).toMatch(/^d_/);
      expect(d.profil.tailleFoyer).toBe(2.5);
      expect(Math.max(...d.journal.map((l) => moisAgo(d, l, env)))).toBe(23);
    });

    it('demoP3 twice gives the same journal, ids p3_1 onwards in order', () => {
      const a = construireDemo('demoP3', env);
      const b = construireDemo('demoP3', env);
      expect(b.journal).toEqual(a.journal);
      expect(a.journal.map((l) => l.id)).toEqual(a.journal.map((_, i) => `p3_${i + 1}`));
    });

    it('demoP3 has an empty month 54 months ago and a net missing 2 months ago', () => {
      const d = construireDemo('demoP3', env);
      expect(d.journal.filter((l) => moisAgo(d, l, env) === 54)).toEqual([]);
      const vieux = new Date(env.maintenant!().getFullYear(), env.maintenant!().getMonth() - 54, 1);
      const cle = `${vieux.getFullYear()}-${String(vieux.getMonth()).padStart(2, '0')}`;
      expect(Object.keys(d.depenses.snapshots)).not.toContain(cle);
      expect(Object.keys(d.depenses.snapshots)).toHaveLength(58);
      const deuxMois = d.journal.filter(
        (l) => moisAgo(d, l, env) === 2 && l.personne === 'adulte1' && l.sourceKey === 'salaire',
      );
      expect(deuxMois).toEqual([expect.objectContaining({ montantBrut: 1891 })]);
      expect(deuxMois[0]).not.toHaveProperty('montantNet');
      const m = new Date(env.maintenant!().getFullYear(), env.maintenant!().getMonth() - 2, 1);
      expect(calculerMois(d, m.getFullYear(), m.getMonth(), env).lignesSansNet).toBe(1);
    });
  },
);

describe('recipe figures', () => {
  const env = aujourdhuis[0];

  it('demoP0: salaries by period, the tax plan of 12 × 108 all paid and closed', () => {
    const d = construireDemo('demoP0', env);
    const julien = d.journal.filter((l) => l.personne === 'adulte1');
    expect(
      julien.filter((l) => moisAgo(d, l) <= 11).every((l) => l.montantNet === 1506 && l.montantBrut === 1930),
    ).toBe(true);
    const dette = d.dettes![0] as {
      montantInitial: number;
      echeancier: { date: string; montant: number; fait: boolean }[];
      cloture: string;
    };
    expect(dette.montantInitial).toBe(1296);
    expect(dette.echeancier).toHaveLength(12);
    expect(dette.echeancier.every((e) => e.montant === 108 && e.fait)).toBe(true);
    expect(dette.cloture).toBe(dette.echeancier.at(-1)!.date);
    expect(d.coffre.filter((p) => p.type === 'Fiches de paye')).toHaveLength(16);
    expect(d.depenses.modele).toHaveLength(10);
    expect(Object.keys(d.depenses.snapshots)).toHaveLength(47);
    expect(d.profil.tailleFoyer).toBe(4);
  });

  it('demoP1: the former partner pays until 14 months ago, three instalments of the energy plan paid', () => {
    const d = construireDemo('demoP1', env);
    const karim = d.journal.filter((l) => l.personne === 'adulte2').map((l) => moisAgo(d, l));
    expect(Math.min(...karim)).toBe(14);
    const plan = (d.dettes![0] as { echeancier: { fait: boolean }[] }).echeancier;
    expect(plan.filter((e) => e.fait)).toHaveLength(3);
    expect(d.profil.foyer!.anciens).toHaveLength(1);
  });

  it('demoP2: snapshots from 6 to 47 months ago only, energy regularisation 6 months ago', () => {
    const d = construireDemo('demoP2', env);
    expect(Object.keys(d.depenses.snapshots)).toHaveLength(42);
    const m = new Date(2024, 11, 1);
    expect(calculerMois(d, m.getFullYear(), m.getMonth(), env).chargesComptees).toBe(495 + 667 + 26 + 38);
  });

  it('the legacy recipe marks the rent debit done only once its day has passed', () => {
    const avant = construireDemo(undefined, envAu(2025, 6, 3));
    expect(Object.keys(avant.profil.echeances as object)).toEqual([]);
    const apres = construireDemo(undefined, envAu(2025, 6, 29));
    expect(Object.keys(apres.profil.echeances as object)).toEqual([
      'fact_chg_loyer@2025-06-05',
      'paye_h_rev1@2025-06-28',
    ]);
  });

  it.each(['demoP0', 'demoP1', 'demoP2', 'demoP3', undefined])(
    '%s: e-mails and telephones are fictitious',
    (recette) => {
      const texte = JSON.stringify(construireDemo(recette, env));
      for (const courriel of texte.match(/[\w.+-]+@[a-z][\w-]*(\.[a-z]+)+/g) ?? [])
        expect(courriel).toMatch(/\.dem$/);
      for (const tel of texte.match(/0\d( \d\d){4}/g) ?? []) expect(tel).toMatch(/^(01 99 00|06 39 98)/);
    },
  );

  it('incomes of every recipe read as numbers', () => {
    for (const recette of ['demoP0', 'demoP1', 'demoP2', 'demoP3']) {
      const d = construireDemo(recette, env);
      for (const l of d.journal) {
        const net = netDeLigne(l);
        if (net !== null) expect(Number.isFinite(net)).toBe(true);
      }
    }
  });

  it('refuses an unknown recipe id', () => {
    expect(() => construireDemo('demoP9', env)).toThrow('Recette de démonstration inconnue : demoP9');
  });
});

describe('list operations', () => {
  const env = envAu(2025, 6, 15);
  const reel = normaliserDossier({ id: 'd_reel', libelle: 'Mon dossier', profil: { prenom: 'Anne' } }, env);
  const consultation = normaliserDossier(
    {
      id: 'recu-1',
      demo: true,
      consultation: true,
      lectureSeule: true,
      __recette: 'demoP0',
      profil: { prenom: 'Reçu' },
    },
    env,
  );

  it('opens a recipe once: the second time finds it', () => {
    const premier = ouvrirDemo([reel], 'demoP1', env);
    expect(premier).toMatchObject({ actif: 1, ajoute: true });
    const second = ouvrirDemo(premier.liste, 'demoP1', env);
    expect(second).toEqual({ liste: premier.liste, actif: 1, ajoute: false });
    expect(ouvrirDemo(second.liste, null, env)).toMatchObject({ actif: 2, ajoute: true });
  });

  it('a consultation share never stands for a demonstration of its recipe', () => {
    expect(estDemo(consultation)).toBe(false);
    expect(ouvrirDemo([consultation], 'demoP0', env)).toMatchObject({ actif: 1, ajoute: true });
  });

  it('shows every recipe, keeping those present, then hides them all but the consultation shares', () => {
    const ouvert = ouvrirDemo([reel, consultation], 'demoP3', env).liste;
    const tout = basculerDemos(ouvert, !demosToutesPresentes(ouvert, recettesDuCadre), recettesDuCadre, env);
    expect(tout.slice(0, 2)).toEqual([reel, consultation]);
    expect(tout.slice(2).map((d) => d.__recette)).toEqual([null, 'demoP0', 'demoP1', 'demoP3', 'demoP2']);
    expect(tout[5]).toBe(ouvert[2]);
    expect(demosToutesPresentes(tout, recettesDuCadre)).toBe(true);
    const aucun = basculerDemos(tout, !demosToutesPresentes(tout, recettesDuCadre), recettesDuCadre, env);
    expect(aucun).toEqual([reel, consultation]);
    expect(contientDemos(aucun)).toBe(false);
    expect(demosToutesPresentes(aucun, [])).toBe(false);
  });

  it('resets a demonstration to its recipe under the same id', () => {
    const { liste, actif } = ouvrirDemo([reel], null, env);
    const modifie = liste.map((d, i) => (i === actif ? { ...d, journal: [] } : d));
    const r = reinitialiserDemo(modifie, actif, env);
    expect(r.change).toBe(true);
    expect(r.liste[actif].id).toBe(liste[actif].id);
    expect(r.liste[actif].journal).toEqual(liste[actif].journal);
    expect(r.liste[0]).toBe(reel);
  });

  it.each([
    ['an ordinary record', 0],
    ['a consultation share carrying a recipe', 1],
    ['no open record', null],
    ['an index out of the list', 7],
  ])('leaves %s alone', (_nom, index) => {
    const liste = [reel, consultation];
    expect(reinitialiserDemo(liste, index, env)).toEqual({ liste, change: false });
  });
});

describe('catalogue texts', () => {
  it('lists the four recipes in order', () => {
    expect(catalogueDemos.map((e) => [e.recette, e.ico])).toEqual([
      ['demoP0', 'maison'],
      ['demoP1', 'poignee'],
      ['demoP3', 'maison'],
      ['demoP2', 'feuille'],
    ]);
    expect(entreeDemoHistorique).not.toHaveProperty('recette');
  });

  it('takes the translation, else the entry French text', () => {
    const anglais = (cle: string) => (cle === 'demos.p0Titre' ? 'The Martins' : cle);
    expect(texteDemoCatalogue(anglais, catalogueDemos[0], 'titre')).toBe('The Martins');
    expect(texteDemoCatalogue(anglais, catalogueDemos[0], 'sous')).toBe(catalogueDemos[0].sous);
    expect(texteDemoCatalogue(anglais, { ...catalogueDemos[1], i18n: '' }, 'app')).toBe(
      catalogueDemos[1].app,
    );
  });

  it('gives the curriculum of demoP3 its dashboard text', () => {
    const d = construireDemo('demoP3', envAu(2025, 6, 15));
    expect((d.demoCurriculum as Record<string, string>).dashboard).toMatch(/^Cinq ans de suivi/);
    expect(Object.keys(d.demoCurriculum as object)).toEqual(expect.arrayContaining(['dettes', 'coach']));
  });
});
