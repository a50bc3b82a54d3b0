import { describe, expect, it } from 'vitest';
import {
  anneeLocatifTurc,
  categorieDe,
  categoriePluriel,
  categoriesEntieres,
  categorieUnique,
  dansMoisAnnee,
  moisAnnee,
  nomMoisPhrase,
} from './formesLangue';
import { dictionnaireFr } from '../langues/fr';
import allemand from '../langues/de';
import grec from '../langues/el';
import russe from '../langues/ru';
import type { Dictionnaire } from '../langues/types/dictionnaire';

// Engines put a narrow no-break space before "г." where older ones put a plain one.
const espaces = (s: string) => s.replace(/[\u00a0\u202f]/g, ' ');

// The dictionaries' own month lists: the forms are checked on what the screens pass.
const noms = (dictionnaire: Dictionnaire): readonly string[] => dictionnaire.mois as readonly string[];
const NOMS_FR = dictionnaireFr.mois;
const NOMS_DE = noms(allemand);
const NOMS_RU = noms(russe);
const NOMS_EL = noms(grec);

describe('plural categories', () => {
  it.each([
    ['fr-FR', [0, 1, 2, 5], ['one', 'one', 'other', 'other']],
    ['en-GB', [0, 1, 2], ['other', 'one', 'other']],
    ['ru-RU', [0, 1, 2, 5, 11, 21, 22, 101], ['many', 'one', 'few', 'many', 'many', 'one', 'few', 'one']],
    ['pl-PL', [1, 2, 5, 12, 21, 22], ['one', 'few', 'many', 'many', 'many', 'few']],
    ['cs-CZ', [0, 1, 2, 5, 21], ['other', 'one', 'few', 'other', 'other']],
    ['hr-HR', [1, 2, 5, 11, 21], ['one', 'few', 'other', 'other', 'one']],
    ['ar-MA', [0, 1, 2, 3, 11, 100], ['zero', 'one', 'two', 'few', 'many', 'other']],
  ])('%s', (locale, nombres, attendu) => {
    expect(nombres.map((n) => categoriePluriel(locale, n))).toEqual(attendu);
  });

  it('lists the categories whole counts reach, and those that hold one count only', () => {
    expect(categoriesEntieres('ru')).toEqual(['one', 'few', 'many']);
    expect(categoriesEntieres('cs')).toEqual(['one', 'few', 'other']);
    expect(categoriesEntieres('ar')).toEqual(['zero', 'one', 'two', 'few', 'many', 'other']);
    expect(categoriesEntieres('zh')).toEqual(['other']);
    expect([
      categorieUnique('ar', 'two'),
      categorieUnique('ar', 'one'),
      categorieUnique('ru', 'one'),
    ]).toEqual([true, true, false]);
  });

  it('reads a plural form key and nothing else', () => {
    expect(categorieDe('doc.documents_few')).toEqual({ base: 'doc.documents', categorie: 'few' });
    expect(categorieDe('doc.documents_other')).toBeNull();
    expect(categorieDe('org_employeur')).toBeNull();
  });
});

describe('months in a sentence', () => {
  it.each([
    ['fr-FR', NOMS_FR, 5, 'juin'],
    ['de-DE', NOMS_DE, 5, 'Juni'],
    ['ru-RU', NOMS_RU, 5, 'июнь'],
    // Greek's month alone comes out of Intl in the genitive: the dictionary's nominative stays
    ['el-GR', NOMS_EL, 5, 'Ιούνιος'],
  ])('%s writes the month alone as running text does', (locale, noms, mois, attendu) => {
    expect(nomMoisPhrase(noms, locale, mois)).toBe(attendu);
  });

  it.each([
    ['fr-FR', NOMS_FR, 'juin 2025'],
    ['es-ES', NOMS_FR, 'junio de 2025'],
    ['ru-RU', NOMS_RU, 'июнь 2025 г.'],
    ['hu-HU', NOMS_FR, '2025. június'],
    ['el-GR', NOMS_EL, 'Ιούνιος 2025'],
    ['zh-CN', NOMS_FR, '2025年6月'],
  ])('%s labels a month with its year', (locale, noms, attendu) => {
    expect(espaces(moisAnnee(noms, locale, 2025, 5))).toBe(attendu);
  });

  it('falls back on the dictionary names when the engine does not know the language', () => {
    expect(moisAnnee(['Janar', 'Shkurt'], 'xx-XX', 2025, 1)).toBe('Shkurt 2025');
  });

  it.each([
    ['fr-FR', 5, 'en juin 2025'],
    ['ru-RU', 4, 'в мае 2025 г.'],
    ['uk-UA', 8, 'у вересні 2025 р.'],
    ['pl-PL', 8, 'we wrześniu 2025'],
    ['pl-PL', 5, 'w czerwcu 2025'],
    ['cs-CZ', 6, 'v červenci 2025'],
    ['hr-HR', 10, 'u studenom 2025.'],
    ['el-GR', 7, 'τον Αύγουστο του 2025'],
    ['hu-HU', 8, '2025 szeptemberében'],
    ['tr-TR', 5, "Haziran 2025'te"],
    ['bg-BG', 5, 'през юни 2025 г.'],
    ['de-DE', 2, 'im März 2025'],
    ['zh-CN', 5, '2025年6月'],
    ['ar-MA', 11, 'في دجنبر 2025'],
  ])('%s says "in" month %i', (locale, mois, attendu) => {
    const noms = locale === 'tr-TR' ? ['', '', '', '', '', 'Haziran'] : NOMS_FR;
    expect(espaces(dansMoisAnnee(noms, locale, 2025, mois))).toBe(attendu);
  });

  it.each([
    [2025, "2025'te"],
    [2026, "2026'da"],
    [2020, "2020'de"],
    [2030, "2030'da"],
    [2040, "2040'ta"],
    [2000, "2000'de"],
    [2100, "2100'de"],
  ])('Turkish reads %i aloud and adds the locative it asks for', (annee, attendu) => {
    expect(anneeLocatifTurc(annee)).toBe(attendu);
  });
});
