import { describe, expect, it } from 'vitest';
import { calculerMois, type BilanMois } from '../modele/bilan';
import { envAu } from '../modele/testOutils';
import {
  banniereAccompagnement,
  chargesPersonnelles,
  chiffresDesSignaux,
  echeancesEnRetard,
  largeurBarre,
  lignesObjectifs,
  moisDesSignaux,
  numeroAppel,
  prochaineEcheance,
  ratioEcheance,
  tuileLogement,
  type EvenementTableau,
} from './tableauDeBord';

const env = envAu(2025, 6, 15); // 15 June 2025
const maintenant = env.maintenant!();

const dossier = (journal: unknown[], modele: unknown[] = []) => ({
  profil: {},
  journal,
  coffre: [],
  depenses: { modele, snapshots: {} },
});
const salaire = (annee: number, mois: number, net = 1000) => ({
  sourceKey: 'salaire',
  annee,
  mois,
  montantNet: net,
});
const loyer = { id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 400, compte: true };
const cantine = { id: 'd_x', libelle: 'Cantine', montantDefaut: 60, compte: false };

describe('the signals month', () => {
  it.each([
    ['a past month: itself', [], 2025, 2, { a: 2025, m: 2 }],
    [
      'the current month without earlier lines: the previous month',
      [salaire(2025, 5)],
      2025,
      5,
      { a: 2025, m: 4 },
    ],
    [
      'the current month: the latest earlier month with lines',
      [salaire(2025, 1), salaire(2025, 5)],
      2025,
      5,
      { a: 2025, m: 1 },
    ],
  ])('%s', (_cas, journal, annee, mois, attendu) => {
    expect(moisDesSignaux(dossier(journal), annee, mois, maintenant)).toEqual(attendu);
  });

  it('computes the signals figures of that month only for the current month', () => {
    const d = dossier([salaire(2025, 1, 300), salaire(2025, 5, 2000)], [loyer]);
    const juin = calculerMois(d, 2025, 5, env);
    expect(chiffresDesSignaux(d, 2025, 5, juin, env)).toMatchObject({
      mois: { a: 2025, m: 1 },
      chiffres: { ressources: 300 },
    });
    const mars = calculerMois(d, 2025, 2, env);
    expect(chiffresDesSignaux(d, 2025, 2, mars, env).chiffres).toBe(mars);
  });

  it('sums the charges not counted', () => {
    expect(chargesPersonnelles(dossier([], [loyer, cantine]), 2025, 5)).toBe(60);
  });
});

describe('calendar items', () => {
  const ev = (id: string, date: string | null, origine: string, fait = false): EvenementTableau => ({
    id,
    date,
    origine,
    titre: id,
    fait,
  });
  const auj = '2025-06-15';
  const limite = '2025-05-01'; // 45 days before

  it('an unpaid payday 45 days ago is overdue, 46 days ago it is not', () => {
    const evenements = [ev('p46', '2025-04-30', 'paye'), ev('p45', '2025-05-01', 'paye')];
    expect(echeancesEnRetard(evenements, auj, limite).map((e) => e.id)).toEqual(['p45']);
  });

  it('counts debts, bills and paydays not done before today, and nothing else', () => {
    const evenements = [
      ev('dette', '2025-06-01', 'dette'),
      ev('facture', '2025-06-14', 'facture'),
      ev('faite', '2025-06-14', 'facture', true),
      ev('rdv', '2025-06-10', 'perso'),
      ev('aujourdhui', auj, 'dette'),
      ev('officiel', null, 'officiel'),
    ];
    expect(echeancesEnRetard(evenements, auj, limite).map((e) => e.id)).toEqual(['dette', 'facture']);
  });

  it('finds the next deadline not done, today included', () => {
    const evenements = [
      ev('hier', '2025-06-14', 'perso'),
      ev('fait', auj, 'perso', true),
      ev('demain', '2025-06-16', 'contrat'),
      ev('x', null, 'officiel'),
    ];
    expect(prochaineEcheance(evenements, auj)?.id).toBe('demain');
    expect(prochaineEcheance([], auj)).toBeNull();
    expect([0, 1, 15, 30, 45].map(ratioEcheance)).toEqual([1, 1 - 1 / 30, 0.5, 0, 0]);
    expect(ratioEcheance(null)).toBe(0);
  });
});

describe('the social-worker banner', () => {
  const chiffres = (ressources: number, chargesComptees: number, lignesAvecNet = 1, lignesSansNet = 0) =>
    ({ ressources, chargesComptees, lignesAvecNet, lignesSansNet }) as BilanMois;
  const dette: EvenementTableau = { id: 'd', date: '2025-06-01', origine: 'dette', titre: 'Mensualité' };
  const paye: EvenementTableau = { id: 'p', date: '2025-06-01', origine: 'paye', titre: 'Paye' };

  it.each([
    ['a month that holds', chiffres(1000, 500), true, [], null],
    ['charges above resources', chiffres(1000, 1200), false, [], 'tableauLume.asCauseNonCouvert'],
    ['charges absorbing nearly everything', chiffres(1000, 900), false, [], 'tableauLume.asCauseAbsorbe'],
    [
      'an overdue instalment in a month with lines',
      chiffres(1000, 500),
      true,
      [dette],
      'tableauLume.asCauseDette',
    ],
    ['an overdue instalment but a month without lines', chiffres(1000, 500), false, [dette], null],
    ['an overdue payday is not a debt', chiffres(1000, 500), true, [paye], null],
    [
      'bad month and an instalment: the month speaks',
      chiffres(1000, 1200),
      true,
      [dette],
      'tableauLume.asCauseNonCouvert',
    ],
    ['an incomplete month is softened, not bad', chiffres(1000, 1200, 1, 1), false, [], null],
  ])('%s', (_cas, c, saisi, retards, attendu) => {
    expect(banniereAccompagnement(c, saisi, retards)).toBe(attendu);
  });

  it('keeps "+" and digits of the phone number', () => {
    expect(numeroAppel('+33 6 12-34.56 78')).toBe('+33612345678');
    expect(numeroAppel(undefined)).toBe('');
  });
});

describe('tiles and goals', () => {
  it.each([
    [
      'current month, lines only this month',
      [salaire(2025, 5)],
      2025,
      5,
      { taux: 0, mois: null, pied: 'tableauLume.kpiPasDeMoisTermine' },
    ],
    [
      'current month, the previous month filled',
      [salaire(2025, 4)],
      2025,
      5,
      { taux: 0.4, mois: { a: 2025, m: 4 }, pied: 'tableauLume.kpiLogementPied' },
    ],
    [
      'current month, an older month filled',
      [salaire(2025, 1)],
      2025,
      5,
      { taux: 0.4, mois: { a: 2025, m: 1 }, pied: 'tableauLume.kpiLogementPiedSaisi' },
    ],
    [
      'a past month: itself',
      [salaire(2025, 1, 800)],
      2025,
      1,
      { taux: 0.5, mois: { a: 2025, m: 1 }, pied: 'tableauLume.kpiLogementFormule' },
    ],
  ])('housing tile: %s', (_cas, journal, annee, mois, attendu) => {
    expect(tuileLogement(dossier(journal, [loyer]), annee, mois, env)).toEqual(attendu);
  });

  it('clamps the bars', () => {
    expect([-1, 0.5, 3, NaN].map(largeurBarre)).toEqual([0, 0.5, 1, 0]);
  });

  it('lists goals with their progress and deadline', () => {
    const objectifs = lignesObjectifs([
      { id: 'o1', libelle: 'Vacances', cible: 1200, actuel: 300, echeance: '2026-07' },
      { id: 'o2', libelle: 'Sans cible', actuel: 5 },
      { id: 'o3', libelle: 'Échéance libre', cible: 100, actuel: 250, echeance: 'bientôt' },
    ]);
    expect(objectifs.map((o) => [o.progression, o.echeance])).toEqual([
      [0.25, { annee: 2026, mois: 6 }],
      [1, null],
      [1, 'bientôt'],
    ]);
  });
});
