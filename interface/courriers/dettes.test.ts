import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import {
  ajouterMoisDate,
  basculerMensualite,
  creerDette,
  dateLongue,
  enCentimes,
  MENSUALITES_MAX,
  nombreMensualites,
  planRemboursement,
  refusPlan,
  restantDu,
  type Dette,
} from './dettes';

const env = envAu(2025, 4, 15);
const montants = (total: unknown, mensualite: unknown) =>
  planRemboursement(total, mensualite, '2025-05-05').map((m) => m.montant);

describe('planRemboursement', () => {
  it.each([
    ['1000 at 300', 1000, 300, [300, 300, 300, 100]],
    ['900 at 300', 900, 300, [300, 300, 300]],
    ['100 at 30', 100, 30, [30, 30, 30, 10]],
    ['100 at 33.33', 100, 33.33, [33.33, 33.33, 33.33, 0.01]],
    ['an instalment above the total', 100, 150, [100]],
    ['0.1 + 0.2 in cents', 0.3, 0.1, [0.1, 0.1, 0.1]],
    ['a total of 0', 0, 10, []],
    ['an instalment of 0', 100, 0, []],
    ['a text is no number', '100', 10, []],
  ])('%s', (_, total, mensualite, attendu) => {
    expect(montants(total, mensualite)).toEqual(attendu);
  });

  it('adds up exactly to the total in whole cents', () => {
    const plan = planRemboursement(1234.56, 77.77, '2025-05-05');
    expect(plan).toHaveLength(nombreMensualites(1234.56, 77.77));
    expect(plan.reduce((s, m) => s + enCentimes(m.montant), 0)).toBe(123456);
    expect(plan.every((m) => Number.isInteger(Math.round(m.montant * 100)) && m.fait === false)).toBe(true);
  });

  it.each([
    ['from 31 January', '2025-01-31', ['2025-01-31', '2025-02-28', '2025-03-31', '2025-04-30']],
    [
      'from 31 January of a leap year',
      '2024-01-31',
      ['2024-01-31', '2024-02-29', '2024-03-31', '2024-04-30'],
    ],
    ['across the year', '2025-11-05', ['2025-11-05', '2025-12-05', '2026-01-05', '2026-02-05']],
  ])('dates every instalment from the first one: %s', (_, premiere, dates) => {
    expect(planRemboursement(100, 25, premiere).map((m) => m.date)).toEqual(dates);
  });

  it(`stops at ${MENSUALITES_MAX} instalments`, () => {
    expect(planRemboursement(MENSUALITES_MAX, 1, '2025-05-05')).toHaveLength(MENSUALITES_MAX);
    expect(planRemboursement(MENSUALITES_MAX + 0.01, 1, '2025-05-05')).toEqual([]);
    expect(planRemboursement(1_000_000, 0.01, '2025-05-05')).toEqual([]);
  });
});

describe('amount and date helpers', () => {
  it.each([
    [33.33, 3333],
    [1.005, 100],
    [0.004, 0],
    [0.005, 1],
    ['12', 0],
    [Number.NaN, 0],
  ])('enCentimes(%s) = %i', (montant, centimes) => {
    expect(enCentimes(montant)).toBe(centimes);
  });

  it.each([
    ['2025-01-31', 1, '2025-02-28'],
    ['2025-01-31', 13, '2026-02-28'],
    ['2025-03-31', -1, '2025-02-28'],
    ['2025-05-05', 0, '2025-05-05'],
    ['2025-05', 1, '2025-05'],
    ['', 1, ''],
  ])('ajouterMoisDate(%s, %i) = %s', (date, n, attendu) => {
    expect(ajouterMoisDate(date, n)).toBe(attendu);
  });

  it.each([
    ['2026-03-01', '1er mars 2026'],
    ['2026-03-15', '15 mars 2026'],
    ['2026-12-09', '9 décembre 2026'],
    ['', '—'],
    [null, '—'],
    ['2026-13-01', '2026-13-01'],
    ['2026-02-32', '2026-02-32'],
    ['bientôt', 'bientôt'],
  ])('dateLongue(%s) = %s', (date, attendu) => {
    expect(dateLongue(date)).toBe(attendu);
  });

  it.each([
    ['fr-FR', '2026-12-01', '1er décembre 2026'],
    ['de-DE', '2026-12-21', '21. Dezember 2026'],
    ['en-GB', '2026-12-16', '16 December 2026'],
    ['ru-RU', '2026-12-21', '21 декабря 2026 г.'],
  ])('dateLongue in %s writes %s as the language does', (locale, date, attendu) => {
    // Engines differ on the space before "г." (narrow no-break in recent ones).
    expect(dateLongue(date, locale).replace(/[\u00a0\u202f]/g, ' ')).toBe(attendu);
  });

  it('restantDu subtracts the paid instalments only, never below 0', () => {
    const dette = {
      montantInitial: 100,
      echeancier: [
        { montant: 33.33, fait: true },
        { montant: 33.33, fait: true },
        { montant: 33.34, fait: false },
      ],
    };
    expect(restantDu(dette)).toBe(33.34);
    expect(restantDu({ montantInitial: 10, echeancier: [{ montant: 30, fait: true }] })).toBe(0);
    expect(restantDu({ montantInitial: 10, echeancier: 'x' })).toBe(10);
    expect(restantDu(null)).toBe(0);
  });
});

describe('creerDette', () => {
  const base = { creancier: '  Trésor public ', montant: '1000', mensualite: '300', personneId: 'foyer' };

  it('makes the debt and its agreement note, amounts in euros with 2 decimals', () => {
    const r = creerDette(
      { ...base, premiere: '2025-05-01', consigner: true, ravM: 612.4, chargesMoy: 1180 },
      'fr-FR',
      env,
    );
    if (!r || 'erreur' in r) throw new Error('pas de dette');
    expect(r.dette).toMatchObject({
      creancier: 'Trésor public',
      personneId: null,
      montantInitial: 1000,
      note: '',
      noteId: r.noteAuto!.id,
      cloture: null,
    });
    expect(r.dette.id).toMatch(/^det_[0-9a-z]+$/);
    expect(r.dette.echeancier.map((m) => [m.date, m.montant])).toEqual([
      ['2025-05-01', 300],
      ['2025-06-01', 300],
      ['2025-07-01', 300],
      ['2025-08-01', 100],
    ]);
    expect(r.noteAuto).toMatchObject({
      date: '2025-04-15',
      auteur: "Note d'accord · pré-rédigée par l'assistant",
      texte:
        "Accord d'échéancier · Trésor public : dette de 1\u202f000,00 €, 4 mensualités de 300,00 € à compter du 1er mai 2025." +
        " Reste à vivre moyen constaté au moment de l'accord : 612,40 €/mois, une fois 1\u202f180,00 € de charges cochées payées." +
        ' Chaque mensualité est suivie dans le Calendrier.',
    });
    expect(r.noteAuto!.id).toMatch(/^sn_[0-9a-z]+$/);
  });

  it('writes one instalment in the singular and leaves out the averages when they are missing', () => {
    const r = creerDette(
      { ...base, mensualite: 2000, premiere: '2025-05-05', consigner: true, ravM: null },
      'fr-FR',
      env,
    );
    if (!r || 'erreur' in r) throw new Error('pas de dette');
    expect(r.noteAuto!.texte).toBe(
      "Accord d'échéancier · Trésor public : dette de 1\u202f000,00 €, 1 mensualité de 2\u202f000,00 € à compter du 5 mai 2025." +
        ' Chaque mensualité est suivie dans le Calendrier.',
    );
  });

  it('starts today without a first date, keeps the person and makes no note unless asked', () => {
    const r = creerDette({ ...base, personneId: 'adulte2', consigner: false }, 'fr-FR', env);
    if (!r || 'erreur' in r) throw new Error('pas de dette');
    expect(r.noteAuto).toBeNull();
    expect(r.dette.noteId).toBeNull();
    expect(r.dette.personneId).toBe('adulte2');
    expect(r.dette.echeancier[0].date).toBe('2025-04-15');
  });

  it.each([
    ['a blank creditor', { ...base, creancier: '  ' }],
    ['a total of 0', { ...base, montant: '0' }],
    ['a negative instalment', { ...base, mensualite: '-5' }],
    ['an instalment below half a cent', { ...base, mensualite: '0.004' }],
    ['a total that is no number', { ...base, montant: 'beaucoup' }],
  ])('makes nothing from %s', (_, form) => {
    expect(creerDette(form, 'fr-FR', env)).toBeNull();
  });

  it('refuses a plan of more instalments than the bound, with a French message', () => {
    const r = creerDette({ ...base, montant: '1000000', mensualite: '1' }, 'fr-FR', env);
    expect(r).toEqual({
      erreur:
        'Avec une mensualité de 1,00 €, la dette de 1\u202f000\u202f000,00 € demanderait 1\u202f000\u202f000 mensualités : un échéancier en compte au plus 600 (50 ans). Prévoyez une mensualité plus élevée.',
    });
    expect(refusPlan(600, 1)).toBeNull();
    expect(refusPlan(600.01, 1)).not.toBeNull();
  });
});

describe('basculerMensualite', () => {
  const dette = (echeancier: { fait: boolean }[], cloture: string | null = null): Dette => ({
    id: 'd',
    creancier: 'X',
    personneId: null,
    montantInitial: 20,
    note: '',
    noteId: null,
    echeancier: echeancier.map((m, i) => ({ date: `2025-0${i + 1}-05`, montant: 10, ...m })),
    cloture,
  });
  const autre = dette([{ fait: false }]);
  const liste = (d: Dette) => [{ ...autre, id: 'autre' }, d];

  it('closes the debt today when its last open instalment is ticked, and reopens it when unticked', () => {
    const l0 = liste(dette([{ fait: true }, { fait: false }]));
    const l1 = basculerMensualite(l0, 'd', 1, env);
    expect(l1[1].echeancier.map((m) => m.fait)).toEqual([true, true]);
    expect(l1[1].cloture).toBe('2025-04-15');
    expect(l1[0]).toBe(l0[0]);
    const l2 = basculerMensualite(l1, 'd', 1, envAu(2025, 5, 2));
    expect(l2[1].cloture).toBeNull();
    const l3 = basculerMensualite(l2, 'd', 1, envAu(2025, 5, 2));
    expect(l3[1].cloture).toBe('2025-05-02');
    expect(l0[1].echeancier[1].fait).toBe(false);
  });

  it('keeps a closing day already stored while an instalment was still open', () => {
    const l = basculerMensualite(liste(dette([{ fait: true }, { fait: false }], '2025-01-20')), 'd', 1, env);
    expect(l[1].cloture).toBe('2025-01-20');
  });

  it('gives the same list for an unknown debt or position', () => {
    const l = liste(dette([{ fait: false }]));
    expect(basculerMensualite(l, 'inconnue', 0, env)).toBe(l);
    expect(basculerMensualite(l, 'd', 5, env)).toBe(l);
  });
});
