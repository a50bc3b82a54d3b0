import { describe, expect, it } from 'vitest';
import { creerServiceLangue } from '../services/langue';
import anglaisReel from '../langues/en';
import {
  categoriesDocuments,
  emetteursParDefaut,
  libellePeriode,
  libelleSourceDocument,
  libelleTypeDocument,
  moisTraduit,
  nomMoisLigne,
  type LangueDocuments,
} from './vocabulaire';

/** A language service shown in English, whose dictionary has the month names and one document text. */
async function enAnglais(): Promise<LangueDocuments> {
  const service = creerServiceLangue({
    chargeurs: {
      en: async () => ({ default: { ...anglaisReel, doc: { tlumeBanque: 'Bank', anneeMot: 'year' } } }),
    },
    stockage: () => null,
    attendreImage: () => Promise.resolve(),
  });
  service.setLangue('en');
  await service.chargerLangue('en');
  return service;
}

describe('document vocabulary', () => {
  // Both lists are stored in records as they are written: each value is distinct,
  // trimmed and not blank, and the catch-all comes last, where the lists show it.
  it.each([
    ['categories', categoriesDocuments, 'Autres'],
    ['default issuers', emetteursParDefaut, 'Autre'],
  ])('lists distinct %s, the catch-all last', (_liste, valeurs, fourreTout) => {
    expect(new Set(valeurs).size).toBe(valeurs.length);
    for (const valeur of valeurs) expect(valeur).toBe(valeur.trim());
    expect(valeurs.every((valeur) => valeur !== '')).toBe(true);
    expect(valeurs.at(-1)).toBe(fourreTout);
  });

  it.each([
    ['a category', 'Fiches de paye', 'Fiches de paie'],
    ['a type', 'Fiche de paye', 'Fiche de paie'],
    ['a user type', 'Quittances EDF', 'Quittances EDF'],
    ['a type with other spacing', ' Fiche de paye', ' Fiche de paye'],
    ['nothing', undefined, ''],
  ])('libelleTypeDocument of %s', (_cas, type, attendu) => {
    expect(libelleTypeDocument(type)).toBe(attendu);
  });

  it.each([
    ['Employeur', 'Employeur'],
    ['CAF', 'CAF'],
    ['Crédit Local', 'Crédit Local'],
  ])('libelleSourceDocument(%s) = %s', (source, attendu) => {
    expect(libelleSourceDocument(source)).toBe(attendu);
  });

  it('translates a known value and keeps the French text where the language lacks one', async () => {
    const en = await enAnglais();
    expect(libelleTypeDocument('Banque', en)).toBe('Bank');
    expect(libelleTypeDocument('Fiches de paye', en)).toBe('Fiches de paie');
    expect(libelleTypeDocument('Quittances EDF', en)).toBe('Quittances EDF');
    expect(libelleSourceDocument('Impôts', en)).toBe('Impôts');
  });

  it.each([
    ['août', 'août', 'August'],
    ['décembre', 'décembre', 'December'],
    ['Août', 'Août', 'Août'],
    ['aout', 'aout', 'aout'],
    ['', '', ''],
  ])('moisTraduit(%j): %j in French, %j in English', async (mois, fr, en) => {
    expect(moisTraduit(mois)).toBe(fr);
    expect(moisTraduit(mois, await enAnglais())).toBe(en);
  });

  it('names the month of a 0-based line month, nothing outside 0 to 11', () => {
    expect([nomMoisLigne(0), nomMoisLigne(7), nomMoisLigne(12), nomMoisLigne(undefined)]).toEqual([
      'janvier',
      'août',
      '',
      '',
    ]);
  });

  it.each([
    [{ annee: '2024', mois: 'mars' }, 'mars 2024'],
    [{ annee: 2024, mois: '' }, 'année 2024'],
    [{ annee: '2024', mois: null }, 'année 2024'],
    [{ mois: 'mars' }, ''],
    [null, ''],
  ])('libellePeriode(%j) = %j', (periode, attendu) => {
    expect(libellePeriode(periode)).toBe(attendu);
  });

  it('shows the period in the interface language', async () => {
    const en = await enAnglais();
    expect(libellePeriode({ annee: '2024', mois: 'mars' }, en)).toBe('March 2024');
    expect(libellePeriode({ annee: '2024', mois: '' }, en)).toBe('year 2024');
  });
});
