import { afterEach, describe, expect, it } from 'vitest';
import { installerDisqueFactice } from '../../tests/outils/disqueFactice';
import { traduireFr } from '../services/langue';
import type { Generation } from '../services/commandes';
import type { FonctionTraduction } from '../modele/types';
import { construireColisBibliotheque } from './dossierComplet';
import {
  bilanRecuperation,
  comparerSauvegarde,
  dateSync,
  dernieresGenerations,
  etatSync,
  lignesARecuperer,
  lireSauvegarde,
  recupererLignes,
  resumeCote,
  type EtatSync,
} from './syncSauvegarde';

const t = traduireFr as unknown as FonctionTraduction;
const SAUVE = '/media/cle/Sauvegardes';

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

const gen = (id: string, stamp: string, nom = id.toUpperCase()): Generation => ({
  fichier: `${nom}__${id}__${stamp}.zip`,
  id,
  nom,
  stamp,
  octets: 100,
});
const dossier = (id: string, plus: Record<string, unknown> = {}) => ({
  id,
  libelle: `Dossier ${id}`,
  dateModif: '2026-12-10T10:00:00.000Z',
  revision: 3,
  journal: [{ id: 'l1' }],
  coffre: [],
  ...plus,
});

describe('dernieresGenerations', () => {
  it('garde par id la plus récente, la première listée à égalité, dans l’ordre où les ids apparaissent ; ignore les incomplètes', () => {
    const a1 = gen('a', '2026-12-01_10h00m00');
    const b1 = gen('b', '2026-12-02_10h00m00');
    const a2 = gen('a', '2026-12-03_10h00m00');
    const b2 = gen('b', '2026-12-02_10h00m00', 'AUTRE');
    const sansStamp = { ...gen('c', ''), stamp: '' };
    expect(dernieresGenerations([a1, b1, a2, b2, sansStamp, { ...a1, id: '' }])).toEqual([a2, b1]);
  });
});

describe('etatSync', () => {
  const local = dossier('a');
  it.each<[string, unknown, unknown, EtatSync]>([
    ['archive illisible', local, null, 'indecidable'],
    ['absent ici, daté', null, dossier('a'), 'absent-ici'],
    ['absent ici, sans date', null, dossier('a', { dateModif: undefined }), 'indecidable'],
    ['une date qui n’en est pas une', local, dossier('a', { dateModif: 'hier' }), 'indecidable'],
    [
      'plus récent ici, même plus pauvre',
      dossier('a', { dateModif: '2026-12-11T00:00:00Z', journal: [] }),
      dossier('a'),
      'ici',
    ],
    ['même date, même révision, mêmes comptes', local, dossier('a'), 'identique'],
    [
      'même date, une note de plus là-bas',
      local,
      dossier('a', { profil: { suiviSocial: [{}] } }),
      'meme-date-autre-contenu',
    ],
    [
      'plus récent là-bas mais un document de moins',
      dossier('a', { coffre: [{}] }),
      dossier('a', { dateModif: '2026-12-12T00:00:00Z' }),
      'appauvrirait',
    ],
    ['même date, révision plus haute là-bas', local, dossier('a', { revision: 4 }), 'la-bas'],
  ])('%s', (_cas, ici, labas, attendu) => {
    expect(etatSync(ici, labas)).toBe(attendu);
  });
});

describe('comparerSauvegarde', () => {
  const lecteur = (archives: Record<string, unknown>) => async (g: Generation) => archives[g.fichier] ?? null;

  it('trie par état puis par nom, compte ce qui se récupère et nomme les illisibles', async () => {
    const generations = [
      gen('z', '2026-12-01_10h00m00'),
      gen('b', '2026-12-01_10h00m00'),
      gen('a', '2026-12-01_10h00m00'),
      gen('x', '2026-12-01_10h00m00', 'Xavier'),
    ];
    const archives = {
      [generations[0].fichier]: dossier('z', { revision: 9 }),
      [generations[1].fichier]: dossier('b', { libelle: 'Élise' }),
      [generations[2].fichier]: dossier('a', { libelle: 'Éric' }),
    };
    const locaux = [dossier('z', { libelle: 'Zoé' }), dossier('a', { libelle: 'Éric' })];
    const analyse = await comparerSauvegarde(generations, locaux, lecteur(archives), new Set());
    expect(analyse.lignes.map((l) => [l.nom, l.etat])).toEqual([
      ['Zoé', 'la-bas'],
      ['B', 'absent-ici'],
      ['Éric', 'identique'],
    ]);
    expect(analyse.aRecuperer).toBe(2);
    expect(analyse.illisibles).toEqual(['Xavier']);
    expect(lignesARecuperer(analyse).map((l) => l.id)).toEqual(['z', 'b']);
  });

  it('un dossier supprimé ici n’a pas de ligne, jusqu’à ce qu’un dossier de cet id revienne', async () => {
    const g = gen('a', '2026-12-01_10h00m00');
    const lire = lecteur({ [g.fichier]: dossier('a') });
    expect((await comparerSauvegarde([g], [], lire, new Set(['a']))).lignes).toEqual([]);
    expect((await comparerSauvegarde([g], [dossier('a')], lire, new Set(['a']))).lignes).toHaveLength(1);
  });

  it('les lignes et les tombes suivent l’id du dossier lu, pas la partie id du nom de fichier', async () => {
    // Two id parts of one record (a label holding "__" once moved it): one row, the newest.
    const ancien = { ...gen('x__d_a', '2026-12-01_10h00m00'), id: 'B__d_a' };
    const recent = gen('d_a', '2026-12-05_10h00m00');
    const lire = lecteur({
      [ancien.fichier]: dossier('d_a', { revision: 1 }),
      [recent.fichier]: dossier('d_a', { revision: 7 }),
    });
    const analyse = await comparerSauvegarde([ancien, recent], [dossier('d_a')], lire, new Set());
    expect(analyse.lignes).toHaveLength(1);
    expect(analyse.lignes[0]).toMatchObject({ id: 'd_a', etat: 'la-bas', generation: recent });
    expect((await comparerSauvegarde([ancien], [], lire, new Set(['d_a']))).lignes).toEqual([]);
  });

  it('un dossier de démonstration ici ne compte pas comme dossier local', async () => {
    const g = gen('a', '2026-12-01_10h00m00');
    const analyse = await comparerSauvegarde(
      [g],
      [dossier('a', { demo: true })],
      lecteur({ [g.fichier]: dossier('a') }),
      new Set(),
    );
    expect(analyse.lignes[0].etat).toBe('absent-ici');
  });
});

describe('textes', () => {
  it('resumeCote compte saisies et documents au singulier ou au pluriel, puis la date locale', () => {
    const d = new Date(2026, 11, 9, 8, 5);
    expect(resumeCote({ journal: [{}, {}], coffre: [{}], dateModif: d.toISOString() })).toBe(
      '2 saisies · 1 document · 09/12/2026 à 08h05',
    );
    expect(resumeCote({ coffre: 'pas une liste', dateModif: 'jamais' })).toBe('0 saisie · 0 document');
    expect(dateSync(undefined)).toBe('');
  });

  it.each([
    [[], [], [], 'Aucun dossier récupéré.'],
    [['Léa'], ['Dossier complet chargé.'], [], '1 dossier récupéré : Léa. Dossier complet chargé.'],
    [['Léa', 'Sam'], [], ['Noé'], '2 dossiers récupérés : Léa, Sam. Non repris, fichier illisible : Noé'],
  ])('bilanRecuperation %#', (repris, messages, rates, attendu) => {
    expect(bilanRecuperation(repris, messages, rates, t)).toBe(attendu);
  });
});

describe('à travers la coquille', () => {
  it('lit le dossier, puis reprend les lignes choisies ; une archive disparue entre-temps est nommée à part', async () => {
    const disque = installerDisqueFactice({ dossiers: [SAUVE] });
    const lea = dossier('d_lea', { libelle: 'Léa' });
    const sam = dossier('d_sam', { libelle: 'Sam' });
    for (const [d, nom] of [
      [lea, 'Léa'],
      [sam, 'Sam'],
    ] as const)
      disque.fichiers.set(
        `${SAUVE}/${nom}__${d.id}__2026-12-01_10h00m00.zip`,
        construireColisBibliotheque(d, []),
      );
    disque.fichiers.set(`${SAUVE}/Abimé__d_x__2026-12-01_10h00m00.zip`, new Uint8Array([1, 2, 3]));
    const lecture = await lireSauvegarde(SAUVE);
    expect(lecture.archives.map((a) => a.dossier.id)).toEqual(['d_lea', 'd_sam']);
    expect(lecture.illisibles).toEqual(['Abimé']);

    const analyse = await comparerSauvegarde(
      dernieresGenerations(lecture.archives.map((a) => a.generation)),
      [],
      async (g) => lecture.archives.find((a) => a.generation === g)?.dossier,
      new Set(),
    );
    disque.fichiers.delete(`${SAUVE}/Sam__d_sam__2026-12-01_10h00m00.zip`);
    const recus: File[] = [];
    const texte = await recupererLignes(
      SAUVE,
      lignesARecuperer(analyse),
      async (f) => {
        recus.push(f);
        return 'Dossier ajouté.';
      },
      t,
    );
    expect(recus.map((f) => [f.name, f.type])).toEqual([
      ['Léa__d_lea__2026-12-01_10h00m00.zip', 'application/zip'],
    ]);
    expect(texte).toBe('1 dossier récupéré : Léa. Dossier ajouté. Non repris, fichier illisible : Sam');
  });

  it('un accueil qui échoue nomme le dossier parmi les non repris', async () => {
    const disque = installerDisqueFactice({ dossiers: [SAUVE] });
    const g = gen('d_a', '2026-12-01_10h00m00', 'Ana');
    disque.fichiers.set(`${SAUVE}/${g.fichier}`, construireColisBibliotheque(dossier('d_a'), []));
    const ligne = {
      id: 'd_a',
      nom: 'Ana',
      etat: 'absent-ici' as const,
      generation: g,
      distant: dossier('d_a'),
      local: null,
    };
    const texte = await recupererLignes(
      SAUVE,
      [ligne],
      async () => {
        throw new Error('inattendu');
      },
      t,
    );
    expect(texte).toBe('Aucun dossier récupéré. Non repris, fichier illisible : Ana');
  });
});
