import { describe, expect, it } from 'vitest';
import {
  avisMoisEnCours,
  calculerMois,
  chargesDuMois,
  compterNets,
  dateDuJourEnLettres,
  dernierMoisSaisi,
  estMoisCourant,
  lignesDuFoyer,
  lignesDuMois,
  moisMoyennes,
  moisPrecedent,
  moisSaisis,
  moyenneResteAVivre,
  moyennesDouzeMois,
  netDeLigne,
  seuilRsa,
} from './bilan';
import { envAu } from './testOutils';

const env = envAu(2025, 6, 15);

describe('seuilRsa', () => {
  it.each([
    [2025, 2, 635.71, 'March uses the year before'],
    [2025, 3, 646.52, 'April uses the year itself'],
    [2024, 0, 607.75, 'January 2024 uses 2023'],
    [2024, 11, 635.71, 'December 2024'],
    [2026, 5, 651.69, 'June 2026'],
    [2023, 0, 607.75, 'before the table: its first amount'],
    [2031, 6, 651.69, 'after the table: its last amount'],
    [2027, 0, 651.69, 'January 2027 uses 2026'],
  ])('seuilRsa(%i, %i) = %f (%s)', (annee, mois, attendu) => {
    expect(seuilRsa(annee, mois)).toBe(attendu);
  });

  it('defaults to December', () => {
    expect(seuilRsa(2025)).toBe(646.52);
  });
});

describe('usable nets', () => {
  it.each([
    ['a salary with its net', { sourceKey: 'salaire', montantBrut: 1500, montantNet: '1 180,40' }, 1180.4],
    ['a salary without net', { sourceKey: 'salaire', montantBrut: 1500 }, null],
    ['a salary with an empty net', { sourceKey: 'salaire', montantBrut: 1500, montantNet: '' }, null],
    ['a family benefit by its single amount', { sourceKey: 'prestations', montantBrut: 138 }, 138],
    ['a legacy benefit amount', { sourceKey: 'logement', montant: '210' }, 210],
    ['a legacy net', { sourceKey: 'salaire', net: 900 }, 900],
    ['the free source without net', { sourceKey: 'autre', montantBrut: 80 }, null],
    [
      'an unreadable net on a benefit falls back to the amount',
      { sourceKey: 'prestations', montantNet: 'x', montantBrut: 50 },
      50,
    ],
    ['not a line', 'x', null],
  ])('%s', (_, ligne, attendu) => {
    expect(netDeLigne(ligne)).toBe(attendu);
  });

  it('counts lines with and without net', () => {
    expect(compterNets([{ montantNet: 10 }, { sourceKey: 'salaire' }, null, { montantNet: '5,5' }])).toEqual({
      total: 15.5,
      comptees: 2,
      sansNet: 1,
    });
  });

  it('matches years and months strictly; a line without year is this year', () => {
    const lignes = [
      { annee: 2025, mois: 2 },
      { annee: '2025', mois: 2 },
      { mois: 2 },
      { annee: 2025, mois: '2' },
    ];
    expect(lignesDuMois(lignes, 2025, 2, env)).toEqual([{ annee: 2025, mois: 2 }, { mois: 2 }]);
    expect(lignesDuMois(lignes, 2024, 2, env)).toEqual([]);
  });

  it('answers from what the journal holds at each call, in its order', () => {
    const lignes: Record<string, unknown>[] = [
      { id: 'a', annee: 2025, mois: 2 },
      { id: 'b', mois: 2 },
      { id: 'c', annee: 2025, mois: 2 },
      { id: 'd', annee: 2025, mois: 3 },
    ];
    const ids = (l: Record<string, unknown>[]) => l.map((x) => x.id);
    expect(ids(lignesDuMois(lignes, 2025, 2, env))).toEqual(['a', 'b', 'c']);
    // A list handed out is the caller's own: changing it changes no later answer.
    lignesDuMois(lignes, 2025, 3, env).pop();
    expect(ids(lignesDuMois(lignes, 2025, 3, env))).toEqual(['d']);
    lignes.push({ id: 'e', annee: 2025, mois: 3 });
    expect(ids(lignesDuMois(lignes, 2025, 3, env))).toEqual(['d', 'e']);
    expect(lignesDuMois(lignes, Number.NaN, 3, env)).toEqual([]);
  });
});

function dossierFixe() {
  return {
    profil: {
      // The stored size describes today's household (June 2025): 1 + 1 + 1 + 0.5.
      tailleFoyer: 3.5,
      foyer: {
        adulte2: { prenom: 'B', periodes: [{ de: '2024-01', a: null }] },
        enfants: [
          { id: 'e_1', naissance: '2018-05-01', garde: 'charge', periodes: [{ de: '2025-04', a: null }] },
          { id: 'e_2', naissance: '2010-03-01', garde: 'alternee' },
        ],
        autresPersonnes: [],
        tailleManuelle: null,
      },
    },
    journal: [
      { id: 'l1', sourceKey: 'salaire', annee: 2025, mois: 2, montantBrut: 1500, montantNet: 1200 },
      { id: 'l2', sourceKey: 'salaire', annee: 2025, mois: 2, montantBrut: 900, personne: 'adulte2' },
      { id: 'l3', sourceKey: 'prestations', annee: 2025, mois: 2, montantBrut: 138, personne: 'e_1' },
      { id: 'l4', sourceKey: 'prestations', annee: 2025, mois: 3, montantBrut: 138, personne: 'e_1' },
      { id: 'l5', sourceKey: 'salaire', annee: 2025, mois: 3, montantBrut: 1500, montantNet: 1200 },
    ],
    depenses: {
      modele: [
        { id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 600, compte: true },
        { id: 'chg_energie', libelle: 'Énergie, eau', montantDefaut: '100,00', compte: true },
        { id: 'chg_alim', libelle: 'Alimentation', montantDefaut: 300, compte: false },
      ],
      snapshots: {
        '2025-00': [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montant: 550, compte: true }],
        '2025-01': [],
      },
      chargesMigrees: true,
    },
  };
}

describe('calculerMois', () => {
  it('computes March 2025 of a fixed record', () => {
    // The child e_1 arrives in April: its March benefit line is left out.
    expect(calculerMois(dossierFixe(), 2025, 2, env)).toEqual({
      ressources: 1200,
      chargesComptees: 700,
      resteAVivre: 500,
      parJour: 500 / 30,
      parJourParPersonne: 500 / 2.5 / 30,
      uc: 1.75,
      parJourParUC: 500 / 1.75 / 30,
      sousPlancherRSA: true,
      seuilRSA: 635.71,
      tailleFoyer: 2.5,
      foyerRenseigne: true,
      lignesSansNet: 1,
      lignesAvecNet: 1,
    });
  });

  it('computes April 2025, with the child arrived', () => {
    const b = calculerMois(dossierFixe(), 2025, 3, env);
    expect(b).toMatchObject({
      ressources: 1338,
      chargesComptees: 700,
      resteAVivre: 638,
      tailleFoyer: 3.5,
      uc: 2.05,
    });
    expect(b.sousPlancherRSA).toBe(true);
    expect(b.seuilRSA).toBe(646.52);
  });

  it('reads charges from the month snapshot, an empty one meaning none', () => {
    const d = dossierFixe();
    expect(chargesDuMois(d, 2025, 0)).toEqual([
      { id: 'chg_loyer', libelle: 'Loyer / prêt', montant: 550, compte: true },
    ]);
    expect(calculerMois(d, 2025, 0, env).chargesComptees).toBe(550);
    expect(calculerMois(d, 2025, 1, env).chargesComptees).toBe(0);
    expect(calculerMois(d, 2024, 11, env).chargesComptees).toBe(700);
  });

  it('keeps every line when no member has a dated period', () => {
    const d = dossierFixe();
    const toujours = [{ de: null, a: null }] as unknown as typeof d.profil.foyer.adulte2.periodes;
    d.profil.foyer.adulte2.periodes = toujours;
    d.profil.foyer.enfants[0].periodes = toujours;
    expect(lignesDuFoyer(d, env)).toHaveLength(5);
    expect(calculerMois(d, 2025, 2, env).ressources).toBe(1338);
    const avecPeriodes = dossierFixe();
    expect(lignesDuFoyer(avecPeriodes, env).map((l) => l.id)).toEqual(['l1', 'l2', 'l4', 'l5']);
    // The same journal with another household (as a change of the profile makes it) is read again.
    const sansPeriodes = { ...avecPeriodes, profil: { ...avecPeriodes.profil, foyer: d.profil.foyer } };
    expect(lignesDuFoyer(sansPeriodes, env)).toHaveLength(5);
    expect(lignesDuFoyer(avecPeriodes, env)).toHaveLength(4);
  });

  it('is never below the floor in an empty month', () => {
    const b = calculerMois({ profil: {} }, 2025, 5, env);
    expect(b).toMatchObject({
      ressources: 0,
      chargesComptees: 0,
      resteAVivre: 0,
      sousPlancherRSA: false,
      uc: null,
    });
    expect(b.foyerRenseigne).toBe(false);
    expect(b.tailleFoyer).toBe(1);
  });

  it('uses the declared size without a household', () => {
    const d = {
      profil: { tailleFoyer: 2.5 },
      journal: [{ annee: 2025, mois: 5, montantNet: 1200 }],
      depenses: { modele: [{ montantDefaut: 700, compte: true }] },
    };
    const b = calculerMois(d, 2025, 5, env);
    expect(b.parJour).toBeCloseTo(16.67, 2);
    expect(b.parJourParPersonne).toBeCloseTo(6.67, 2);
    expect(b.sousPlancherRSA).toBe(true);
    expect(b.foyerRenseigne).toBe(true);
    expect(calculerMois({ profil: { tailleFoyer: '' } }, 2025, 5, env).foyerRenseigne).toBe(false);
  });
});

describe('month helpers and averages', () => {
  it.each([
    [new Date(2025, 0, 10), { a: 2024, m: 11 }],
    [new Date(2025, 11, 31), { a: 2025, m: 10 }],
    [new Date(2025, 5, 1), { a: 2025, m: 4 }],
  ])('moisPrecedent(%s)', (date, attendu) => {
    expect(moisPrecedent(date)).toEqual(attendu);
  });

  it('knows the current month', () => {
    expect(estMoisCourant(2025, 5, new Date(2025, 5, 30))).toBe(true);
    expect(estMoisCourant(2025, 5, new Date(2025, 6, 1))).toBe(false);
  });

  const journal = Array.from({ length: 20 }, (_, i) => ({
    annee: 2024 + Math.floor(i / 12),
    mois: i % 12,
    montantNet: 100 * (i + 1),
  }));
  // One month without data, skipped rather than counted as zero.
  const d = { profil: {}, journal: journal.filter((l) => !(l.annee === 2024 && l.mois === 5)) };

  it('lists months with data and the last one before today', () => {
    expect(moisSaisis(d)).toHaveLength(19);
    expect(dernierMoisSaisi(d, new Date(2025, 6, 3))).toEqual({ a: 2025, m: 6 - 1 });
    expect(dernierMoisSaisi(d, new Date(2024, 0, 3))).toBeNull();
  });

  it('keeps the last 12 months with data, none after the given month nor the current one', () => {
    const auj = new Date(2025, 7, 20);
    expect(moisMoyennes(d, 2025, 7, { auj }).at(-1)).toEqual({ a: 2025, m: 6 });
    expect(moisMoyennes(d, 2025, 7, { auj })).toHaveLength(12);
    expect(moisMoyennes(d, 2025, 7, { auj })[0]).toEqual({ a: 2024, m: 7 });
    expect(moisMoyennes(d, 2024, 8, { auj }).at(-1)).toEqual({ a: 2024, m: 8 });
    expect(moisMoyennes(d, 2024, 8, { auj })).toHaveLength(8);
    const maintenant = new Date(2025, 3, 2);
    expect(moisMoyennes(d, 2025, 3, { auj: maintenant }).at(-1)).toEqual({ a: 2025, m: 2 });
  });

  it('averages the rest to live on and the figures over those months', () => {
    const auj = new Date(2025, 2, 20);
    // Months with data up to February 2025, June 2024 missing: the last 12 run from February 2024.
    const liste = moisMoyennes(d, 2025, 2, { auj });
    expect(liste[0]).toEqual({ a: 2024, m: 1 });
    expect(liste).toHaveLength(12);
    const moyenne = moyenneResteAVivre(d, 2025, 2, (x, a, m) => calculerMois(x, a, m, env), { auj });
    const somme = liste.reduce((s, x) => s + 100 * ((x.a - 2024) * 12 + x.m + 1), 0);
    expect(moyenne).toEqual({ valeur: somme / 12, nbMois: 12 });
    const m = moyennesDouzeMois(d, 2025, 2, { auj });
    expect(m).toEqual({ ressources: somme / 12, charges: 0, reste: somme / 12 });
    expect(moyennesDouzeMois({ profil: {} }, 2025, 2, { auj })).toBeNull();
  });

  it('writes the notice of the current month', () => {
    expect(dateDuJourEnLettres(new Date(2026, 2, 1))).toBe('1er mars 2026');
    expect(avisMoisEnCours(2026, 2, new Date(2026, 2, 1))).toBe(
      "Mars 2026 est en cours (chiffres au 1er mars 2026) : d'autres versements peuvent encore arriver.",
    );
    expect(avisMoisEnCours(2026, 1, new Date(2026, 2, 1))).toBe('');
  });
});
