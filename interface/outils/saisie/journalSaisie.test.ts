import { describe, expect, it } from 'vitest';
import type { Dossier, LigneJournal } from '../../modele/types';
import {
  anneeOuverte,
  anneesListees,
  barresAnnee,
  basculerSansJustif,
  blocAnnee,
  comparateurTextes,
  documentsDeLaLigne,
  documentsParLigne,
  etatPreuve,
  lignesAffichees,
  lignesComptees,
  moisDuCourrier,
  netDuMois,
  parPersonne,
  rappelBrut,
  sourcesDuJournal,
} from './journalSaisie';

const comparer = comparateurTextes('fr-FR');

function dossier(journal: LigneJournal[], plus: Partial<Dossier> = {}): Dossier {
  return {
    profil: {},
    journal,
    coffre: [],
    depenses: { modele: [], snapshots: {} },
    ...plus,
  } as unknown as Dossier;
}

describe('documentsParLigne', () => {
  it('gives every line its documents in one walk, matching ids by their text form', () => {
    const coffre = [
      { id: 'd1', ecritureIds: ['a', 'b', 'c'] },
      { id: 'd2', ecritureIds: [7] },
      { id: 'd3', ecritureIds: [], ecritureId: 'a' },
      { id: 'd4', ecritureIds: ['', null, 'b', 'b'] },
      'pas un document',
    ];
    const carte = documentsParLigne(coffre);
    const ids = (id: unknown) => documentsDeLaLigne(carte, { id } as LigneJournal).map((d) => d.id);
    expect(ids('a')).toEqual(['d1', 'd3']);
    expect(ids('b')).toEqual(['d1', 'd4']);
    expect(ids('7')).toEqual(['d2']);
    expect(ids(7)).toEqual(['d2']);
    expect(ids('z')).toEqual([]);
    expect(ids(undefined)).toEqual([]);
    expect(documentsParLigne(null).size).toBe(0);
  });
});

describe('proof of a line', () => {
  it.each([
    ['a salary without document', 'salaire', [], 'non'],
    ['a salary with its payslip', 'salaire', [{ id: 'd' }], 'ok'],
    ['family benefits (no proof per payment)', 'prestations', [], 'neutre'],
    ['the free source', 'autre', [], 'non'],
    ['a source outside the table', 'loterie', [], 'non'],
    ['a disability source of an older record', 'pension', [], 'non'],
  ])('%s', (_cas, sourceKey, docs, attendu) => {
    expect(etatPreuve({ sourceKey }, docs)).toBe(attendu);
  });

  it.each([
    ['salaire', undefined, true],
    ['interim', undefined, true],
    ['maintien', undefined, true],
    ['activite', 'Services (BIC)', true],
    ['activite', undefined, true],
    ['activite', 'Réel / autre', false],
    ['chomage', undefined, false],
    ['prestations', undefined, false],
    ['autre', undefined, false],
  ])('the gross reminder of a %s line (regime %s) is %s', (sourceKey, regime, attendu) => {
    expect(rappelBrut({ sourceKey, regime })).toBe(attendu);
  });
});

describe('lines and years shown', () => {
  const journal: LigneJournal[] = [
    { id: '1', sourceKey: 'salaire', annee: 2024, mois: 3, ref: 'Zèbre' },
    { id: '2', sourceKey: 'salaire', annee: 2024, mois: 3, ref: 'Éclair' },
    { id: '3', sourceKey: 'chomage', annee: 2024, mois: 1, ref: 'b' },
    { id: '4', sourceKey: 'salaire', annee: 2022, mois: 0, ref: 'x' },
  ];

  it('sorts by month, then by label in locale order, and filters by exact source', () => {
    expect(lignesAffichees(journal, '', comparer).map((l) => l.id)).toEqual(['4', '3', '2', '1']);
    expect(lignesAffichees(journal, 'chomage', comparer).map((l) => l.id)).toEqual(['3']);
    expect(lignesAffichees(journal, 'chom', comparer)).toEqual([]);
  });

  it('lists the selected year even without lines, newest first, and opens only the newest', () => {
    const annees = anneesListees(lignesAffichees(journal, '', comparer), 2025);
    expect(annees).toEqual([2025, 2024, 2022]);
    expect(annees.map((a) => anneeOuverte(a, new Map(), annees))).toEqual([true, false, false]);
    const bascules = new Map([
      [2025, false],
      [2022, true],
    ]);
    expect(annees.map((a) => anneeOuverte(a, bascules, annees))).toEqual([false, false, true]);
  });

  it('with a source filter, lists only the selected year and the years of that source', () => {
    expect(anneesListees(lignesAffichees(journal, 'chomage', comparer), 2022)).toEqual([2024, 2022]);
  });

  it('offers the table sources met in the journal, sorted by label', () => {
    const libelles: Record<string, string> = {
      salaire: 'Salaire',
      chomage: 'Chômage',
      logement: 'Aides au logement',
    };
    const j = [...journal, { sourceKey: 'logement' }, { sourceKey: 'autre' }, { sourceKey: 'inconnue' }];
    expect(sourcesDuJournal(j, (c) => libelles[c], comparer)).toEqual(['logement', 'chomage', 'salaire']);
  });
});

describe('the block of a year', () => {
  const foyer = {
    situation: null,
    adulte2: null,
    enfants: [{ id: 'e_1', prenom: 'Lou', periodes: [{ de: '2025-04', a: null }] }],
    autresPersonnes: [],
    anciens: [],
    tailleManuelle: null,
    notes: '',
  };
  const journal: LigneJournal[] = [
    {
      id: 'sal',
      sourceKey: 'salaire',
      annee: 2025,
      mois: 2,
      ref: 'Paie',
      montantBrut: 2000,
      montantNet: 1550,
    },
    { id: 'caf', sourceKey: 'prestations', annee: 2025, mois: 2, ref: 'CAF', montantBrut: 138 },
    { id: 'sansnet', sourceKey: 'salaire', annee: 2025, mois: 4, ref: 'Paie mai', montantBrut: '' },
    // Lou arrives in April: her March line is listed but not counted.
    { id: 'lou', sourceKey: 'autre', annee: 2025, mois: 2, ref: 'Job', montantNet: 300, personne: 'e_1' },
    { id: 'vieux', sourceKey: 'salaire', annee: 2024, mois: 11, ref: 'x', montantNet: 10 },
  ];
  const courriers = [
    { id: 'c1', dateReception: '2025-03-02', titre: 'Notification' },
    { id: 'c0', dateReception: '2025-01-20', titre: 'Avis' },
    { id: 'c9', dateReception: '2025-xx-01', titre: 'Mois illisible' },
    { id: 'autre-annee', dateReception: '2024-03-02' },
  ];
  const d = dossier(journal, { profil: { foyer } as never });
  const coffre = [{ id: 'fiche', ecritureIds: ['sal'] }];
  const carte = documentsParLigne(coffre);
  const comptees = lignesComptees(d);
  const lignes = lignesAffichees(journal, '', comparer);

  it('merges letters among payments, payments first within a month, and totals the counted lines', () => {
    const bloc = blocAnnee(2025, lignes, courriers, { filtre: '', anneeSansJustif: null }, comptees, carte);
    expect(bloc.rangees.map((r) => (r.type === 'ligne' ? r.ligne.id : `courrier:${r.courrier.id}`))).toEqual([
      'courrier:c0',
      'courrier:c9',
      'caf',
      'lou',
      'sal',
      'courrier:c1',
      'sansnet',
    ]);
    expect(bloc).toMatchObject({ nbLignes: 4, nbSansJustificatif: 2, nbCourriers: 3, brut: 2138, net: 1688 });
  });

  it('in without-proof-only mode lists only the missing proofs and no letter, totals unchanged', () => {
    const bloc = blocAnnee(2025, lignes, courriers, { filtre: '', anneeSansJustif: 2025 }, comptees, carte);
    expect(bloc.rangees.map((r) => (r.type === 'ligne' ? r.ligne.id : r.courrier.id))).toEqual([
      'lou',
      'sansnet',
    ]);
    expect(bloc).toMatchObject({ nbCourriers: 0, brut: 2138, net: 1688 });
  });

  it('with a source filter shows no letter and totals that source only', () => {
    const filtrees = lignesAffichees(journal, 'salaire', comparer);
    const bloc = blocAnnee(
      2025,
      filtrees,
      courriers,
      { filtre: 'salaire', anneeSansJustif: null },
      comptees,
      carte,
    );
    expect(bloc.rangees.map((r) => r.type)).toEqual(['ligne', 'ligne']);
    expect(bloc).toMatchObject({ brut: 2000, net: 1550, nbCourriers: 0 });
  });

  it('moves the without-proof mode from year to year, and off on the same year', () => {
    expect(basculerSansJustif(null, 2025)).toBe(2025);
    expect(basculerSansJustif(2024, 2025)).toBe(2025);
    expect(basculerSansJustif(2025, 2025)).toBeNull();
  });

  it('reads a letter month from its date, January when the month is missing or invalid', () => {
    expect(moisDuCourrier({ dateReception: '2025-03-02' })).toEqual({ annee: 2025, mois: 2 });
    expect(moisDuCourrier({ dateReception: '2025-13-02' })).toEqual({ annee: 2025, mois: 0 });
    expect(moisDuCourrier({ dateReception: '2025-00' })).toEqual({ annee: 2025, mois: 0 });
    expect(moisDuCourrier({ dateReception: '2025-xx-01' })).toEqual({ annee: 2025, mois: 0 });
    expect(moisDuCourrier({})).toBeNull();
  });

  it('draws the bars and the split by person from the counted lines only', () => {
    const barres = barresAnnee(comptees, 2025);
    expect(barres[2]).toEqual({ mois: 2, valeur: 1688, hauteur: 120 });
    expect(barres[4]).toEqual({ mois: 4, valeur: 0, hauteur: 0 });
    expect(netDuMois(comptees, 2025, 2)).toBe(1688);
    // Lou's March line is not counted: no line of March carries a person.
    expect(parPersonne(comptees, 2025, 2)).toEqual([]);
  });
});

describe('bars and persons', () => {
  it('scales to the largest month, at least 1, and draws no negative bar', () => {
    const lignes: LigneJournal[] = [
      { sourceKey: 'prestations', annee: 2025, mois: 0, montantNet: 0.4 },
      { sourceKey: 'prestations', annee: 2025, mois: 1, montantNet: -50 },
      { sourceKey: 'prestations', annee: 2025, mois: 2, montantNet: 300 },
      { sourceKey: 'prestations', annee: 2025, mois: 3, montantNet: 100 },
    ];
    expect(
      barresAnnee(lignes, 2025)
        .map((b) => b.hauteur)
        .slice(0, 4),
    ).toEqual([0, 0, 120, 40]);
    expect(barresAnnee(lignes.slice(0, 1), 2025)[0].hauteur).toBe(48);
  });

  it('splits the month by person in the order met, lines without a person apart', () => {
    const lignes: LigneJournal[] = [
      { sourceKey: 'salaire', annee: 2025, mois: 5, montantNet: 1000, personne: 'adulte2' },
      { sourceKey: 'prestations', annee: 2025, mois: 5, montantBrut: 138 },
      { sourceKey: 'salaire', annee: 2025, mois: 5, montantNet: 900, personne: 'adulte1' },
      { sourceKey: 'salaire', annee: 2025, mois: 5, montantNet: 100, personne: 'adulte2' },
      { sourceKey: 'salaire', annee: 2025, mois: 6, montantNet: 5, personne: 'adulte1' },
    ];
    expect(parPersonne(lignes, 2025, 5)).toEqual([
      { personne: 'adulte2', net: 1100 },
      { personne: '', net: 138 },
      { personne: 'adulte1', net: 900 },
    ]);
  });
});
