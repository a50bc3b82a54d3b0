import { describe, expect, it, vi } from 'vitest';
import type { Dossier } from '../modele/types';
import type { BilanSauvegarde, ServicesSauvegarde } from '../services/apiSauvegarde';
import {
  avertissementSauvegarde,
  creerFermeture,
  creerQuestionPremiereSauvegarde,
  proposerPremiereSauvegarde,
} from './fermeture';
import { traduire } from '../services/langue';
import type { Traduction } from './navigation';

const t = traduire as Traduction;
const reel = (id: string, prenom: string) =>
  ({ id, libelle: prenom, profil: { prenom, nom: 'Martin' } }) as unknown as Dossier;
const demo = { id: 'd_demo_1', demo: true, profil: {} } as unknown as Dossier;

function banc(options: {
  dossiers: Dossier[];
  dossier?: string | null;
  bilan?: BilanSauvegarde | (() => Promise<BilanSauvegarde>);
  reponse?: boolean;
  choisi?: string | null;
  detruit?: boolean[];
}) {
  const journal: string[] = [];
  const detruits = [...(options.detruit ?? [true])];
  const sauvegarderTout = vi.fn(async (dossiers: readonly Dossier[]) => {
    journal.push(`sauvegarde:${dossiers.map((d) => d.id).join(',')}`);
    const b = options.bilan ?? { ok: true };
    return typeof b === 'function' ? b() : b;
  });
  const sauvegarde: ServicesSauvegarde = {
    lire: () => options.dossier ?? null,
    definir: () => undefined,
    choisir: vi.fn(async () => {
      journal.push('choisir');
      return options.choisi ?? null;
    }),
    chercher: null,
    nomTrahit: null,
    sauvegarderTout,
  };
  const fermeture = creerFermeture({
    dossiers: () => options.dossiers,
    sauvegarde,
    version: '0.16.0',
    demander: async (message, o) => {
      journal.push(`question:${o.titre}`);
      return options.reponse ?? false;
    },
    avertir: async (message) => {
      journal.push(`avertissement:${message}`);
    },
    detruire: async () => {
      journal.push('detruire');
      return detruits.shift() ?? true;
    },
    t,
  });
  return { fermeture, journal, sauvegarderTout };
}

describe('the close-time backup', () => {
  it('closes at once with only demonstration records, without a backup', async () => {
    const { fermeture, journal } = banc({ dossiers: [demo], dossier: '/sauvegardes' });
    await fermeture.demandee();
    expect(journal).toEqual(['detruire']);
  });

  it('runs one backup of the real records when the window is closed twice quickly', async () => {
    let finir!: (b: BilanSauvegarde) => void;
    const { fermeture, journal } = banc({
      dossiers: [reel('d_a', 'Léa'), demo, reel('d_b', 'Sam')],
      dossier: '/sauvegardes',
      bilan: () => new Promise((ok) => (finir = ok)),
    });
    const premiere = fermeture.demandee();
    await fermeture.demandee();
    finir({ ok: true, echecs: [] });
    await premiere;
    expect(journal).toEqual(['sauvegarde:d_a,d_b', 'detruire']);
  });

  it('without a backup folder asks first; "Plus tard" closes without choosing a folder', async () => {
    const { fermeture, journal } = banc({ dossiers: [reel('d_a', 'Léa')], reponse: false });
    await fermeture.demandee();
    expect(journal).toEqual(['question:Vos dossiers ne sont pas encore sauvegardés', 'detruire']);
  });

  it('without a backup folder, a folder chosen is backed up before the window closes', async () => {
    const { fermeture, journal } = banc({ dossiers: [reel('d_a', 'Léa')], reponse: true, choisi: '/cle' });
    await fermeture.demandee();
    expect(journal.slice(1)).toEqual(['choisir', 'sauvegarde:d_a', 'detruire']);
  });

  it('shows one warning, missing documents then records too large, then closes', async () => {
    const { fermeture, journal } = banc({
      dossiers: [reel('d_a', 'Léa'), reel('d_b', 'Sam')],
      dossier: '/sauvegardes',
      bilan: {
        ok: true,
        echecs: [],
        manquants: [{ dossier: 'Sam Martin', docs: ['a.pdf', 'b.pdf'] }],
        volumineux: ['Léa Martin'],
      },
    });
    await fermeture.demandee();
    expect(journal).toHaveLength(3);
    const [, avertissement, fin] = journal;
    const paragraphes = avertissement.replace('avertissement:', '').split('\n\n');
    expect(paragraphes[0]).toMatch(/^Attention : 2 document\(s\) n'ont pas pu être inclus/);
    expect(paragraphes.at(-1)).toMatch(/^La sauvegarde de Léa Martin n'a PAS été enregistrée/);
    expect(fin).toBe('detruire');
  });

  it('warns when the backup failed as a whole, naming every record, but not for a missing folder', async () => {
    const echec = banc({
      dossiers: [reel('d_a', 'Léa'), reel('d_b', 'Sam')],
      dossier: '/sauvegardes',
      bilan: { ok: false, raison: 'ecriture' },
    });
    await echec.fermeture.demandee();
    expect(echec.journal[1]).toMatch(
      /^avertissement:Attention : la sauvegarde de Léa Martin, Sam Martin n'a pas pu/,
    );
    expect(echec.journal[2]).toBe('detruire');

    const sansDossier = banc({
      dossiers: [reel('d_a', 'Léa')],
      dossier: '/x',
      bilan: { ok: false, raison: 'non-configure' },
    });
    await sansDossier.fermeture.demandee();
    expect(sansDossier.journal).toEqual(['sauvegarde:d_a', 'detruire']);
  });

  it('a run that throws counts as a failed backup', async () => {
    const { fermeture, journal } = banc({
      dossiers: [reel('d_a', 'Léa')],
      dossier: '/x',
      bilan: () => Promise.reject(new Error('disque')),
    });
    await fermeture.demandee();
    expect(journal[1]).toMatch(/^avertissement:Attention : la sauvegarde de Léa Martin/);
  });

  it('handles a new close request when destroying the window failed', async () => {
    const { fermeture, journal } = banc({ dossiers: [demo], detruit: [false, true] });
    await fermeture.demandee();
    expect(fermeture.enCours()).toBe(false);
    await fermeture.demandee();
    expect(journal).toEqual(['detruire', 'detruire']);
    expect(fermeture.enCours()).toBe(true);
  });
});

describe('avertissementSauvegarde', () => {
  it('names the failed records and says nothing when all went well', () => {
    expect(avertissementSauvegarde({ ok: true, echecs: ['Sam', 'Léa'] }, [], t)).toMatch(
      /^Attention : la sauvegarde de Sam, Léa n'a pas pu être écrite\./,
    );
    expect(avertissementSauvegarde({ ok: true, echecs: [], manquants: [], volumineux: [] }, [], t)).toBe('');
    expect(avertissementSauvegarde({ ok: false, raison: 'web' }, [], t)).toBe('');
  });
});

describe('the first backup question', () => {
  it('asks only without a folder, and backs up once a folder is chosen', async () => {
    const sauvegarderTout = vi.fn(async () => ({ ok: true }));
    const demander = vi.fn(async () => true);
    const base = {
      dossiers: () => [reel('d_a', 'Léa'), demo],
      version: '0.16.0',
      demander,
      t,
    };
    await proposerPremiereSauvegarde({
      ...base,
      sauvegarde: {
        lire: () => '/deja',
        definir: () => undefined,
        choisir: async () => '/x',
        chercher: null,
        nomTrahit: null,
        sauvegarderTout,
      },
    });
    expect(demander).not.toHaveBeenCalled();
    await proposerPremiereSauvegarde({
      ...base,
      sauvegarde: {
        lire: () => null,
        definir: () => undefined,
        choisir: async () => '/cle',
        chercher: null,
        nomTrahit: null,
        sauvegarderTout,
      },
    });
    expect(demander).toHaveBeenCalledWith(
      expect.stringMatching(/^Pour ne jamais rien perdre/),
      expect.objectContaining({ ok: "Choisir l'emplacement" }),
    );
    expect(sauvegarderTout).toHaveBeenCalledWith([expect.objectContaining({ id: 'd_a' })], '0.16.0');
  });

  it('after "Plus tard", is not asked again at the next record of the same use', async () => {
    const demander = vi.fn(async () => false);
    const choisir = vi.fn(async () => '/cle');
    const question = creerQuestionPremiereSauvegarde({
      dossiers: () => [reel('d_a', 'Léa')],
      version: '0.16.0',
      demander,
      t,
      sauvegarde: {
        lire: () => null,
        definir: () => undefined,
        choisir,
        chercher: null,
        nomTrahit: null,
        sauvegarderTout: async () => ({ ok: true }),
      },
    });
    await question();
    await question();
    expect(demander).toHaveBeenCalledTimes(1);
    expect(choisir).not.toHaveBeenCalled();
  });
});
