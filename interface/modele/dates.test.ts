import { describe, expect, it } from 'vitest';
import {
  ageEnAnnees,
  anneeDe,
  anneesProposees,
  anneesProposeesAu,
  cleMois,
  dateEnLettres,
  dateIso,
  indexMois,
  indexMoisTexte,
  lireCleMois,
  moisDeIndex,
  moisFr,
  moisMinuscules,
  texteMoisIndex,
} from './dates';
import { envAu } from './testOutils';

describe('the two month conventions', () => {
  // Journal months and snapshot keys count from 0; presence periods, goals and
  // milestones write calendar months 01 to 12. Both meet in the month index.
  it.each([
    { annee: 2024, mois0: 11, cle: '2024-11', calendaire: '2024-12' },
    { annee: 2025, mois0: 0, cle: '2025-00', calendaire: '2025-01' },
    { annee: 2025, mois0: 1, cle: '2025-01', calendaire: '2025-02' },
    { annee: 2025, mois0: 10, cle: '2025-10', calendaire: '2025-11' },
    { annee: 2025, mois0: 11, cle: '2025-11', calendaire: '2025-12' },
    { annee: 2026, mois0: 0, cle: '2026-00', calendaire: '2026-01' },
  ])('$annee month $mois0: key $cle, calendar month $calendaire', ({ annee, mois0, cle, calendaire }) => {
    const index = indexMois(annee, mois0);
    expect(cleMois(annee, mois0)).toBe(cle);
    expect(lireCleMois(cle)).toEqual({ annee, mois: mois0 });
    expect(indexMoisTexte(calendaire)).toBe(index);
    expect(texteMoisIndex(index)).toBe(calendaire);
    expect(moisDeIndex(index)).toEqual({ annee, mois: mois0 });
  });

  it('crosses the year backwards and forwards', () => {
    expect(texteMoisIndex(indexMoisTexte('2026-01')! - 1)).toBe('2025-12');
    expect(texteMoisIndex(indexMoisTexte('2025-12')! + 1)).toBe('2026-01');
    expect(moisDeIndex(indexMois(2025, 0) - 1)).toEqual({ annee: 2024, mois: 11 });
  });

  it.each(['2025-00', '2025-13', '2025-1', 'mars', '', null])('%j is no calendar month', (texte) => {
    expect(indexMoisTexte(texte)).toBeNull();
  });

  it('refuses snapshot keys outside 00 to 11', () => {
    expect(lireCleMois('2025-12')).toBeNull();
    expect(lireCleMois('2025-3')).toBeNull();
  });
});

describe('dates', () => {
  it('writes local dates as YYYY-MM-DD', () => {
    expect(dateIso(new Date(2025, 0, 5, 23, 59))).toBe('2025-01-05');
  });

  it.each([
    ['2011-05-03', 2011],
    ['2024-02-29', 2024],
    ['2023-02-29', null],
    ['2011-13-01', null],
    ['n importe', null],
    ['', null],
    [null, null],
  ])('anneeDe(%j) = %j', (texte, attendu) => {
    expect(anneeDe(texte)).toBe(attendu);
  });

  it.each([
    ['birthday tomorrow', '2000-06-16', 24],
    ['birthday today', '2000-06-15', 25],
    ['birthday passed', '2000-01-01', 25],
    ['birthday next month', '2000-07-01', 24],
    ['invalid', '2000-02-31', null],
  ])('ageEnAnnees, %s', (_, naissance, attendu) => {
    expect(ageEnAnnees(naissance, envAu(2025, 6, 15))).toBe(attendu);
  });

  it('offers the eleven years up to the current one', () => {
    expect(anneesProposeesAu(new Date(2025, 5, 1))).toEqual([
      2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025,
    ]);
    expect(anneesProposees(envAu(2031, 1, 1))).toEqual(anneesProposeesAu(new Date(2031, 0, 1)));
  });

  it('names the months', () => {
    expect(moisFr).toHaveLength(12);
    expect(moisFr[7]).toBe('Août');
    expect(moisMinuscules[1]).toBe('février');
  });

  it.each([
    [new Date(2026, 2, 1), 'fr-FR', {}, '1er mars'],
    ['2026-03-15', '', { annee: true }, '15 mars 2026'],
    ['2026-03-01', 'en-GB', { annee: true }, '1 March 2026'],
    ['2026-03-02', 'not a locale!', {}, '2 mars'],
    ['nope', 'fr-FR', {}, ''],
  ])('dateEnLettres(%j, %j, %j) = %j', (date, locale, options, attendu) => {
    expect(dateEnLettres(date, locale, options)).toBe(attendu);
  });
});
