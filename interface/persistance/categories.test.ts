import { describe, expect, it } from 'vitest';
import {
  ajouterCategoriePerso,
  lireCategoriesPerso,
  nettoyerCategorie,
  retirerCategoriePerso,
} from './categories';
import { StockageMemoire } from './stockageMemoire';
import { cleCategories } from '../services/cles';

const vides = { docSources: [], docTypes: [], expediteurs: [], accompagnements: [] };

describe('user labels', () => {
  it.each<[string, unknown, string | null]>([
    ['spaces at both ends and doubled inside', '  Caisse   de  retraite ', 'Caisse de retraite'],
    ['49 characters', 'a'.repeat(49), 'a'.repeat(48)],
    ['a cut that ends on a space', `${'a'.repeat(47)} b`, 'a'.repeat(47)],
    ['blank', '   ', null],
    ['not a text', 12, null],
  ])('nettoyerCategorie: %s', (_cas, texte, attendu) => {
    expect(nettoyerCategorie(texte)).toBe(attendu);
  });

  it('adds a cleaned label once, ignoring letter case, and removes it the same way', () => {
    const st = new StockageMemoire();
    expect(ajouterCategoriePerso('docSources', '  Mutuelle  Santé ', st).docSources).toEqual([
      'Mutuelle Santé',
    ]);
    expect(ajouterCategoriePerso('docSources', 'MUTUELLE SANTÉ', st).docSources).toEqual(['Mutuelle Santé']);
    ajouterCategoriePerso('expediteurs', 'Bailleur', st);
    expect(JSON.parse(st.getItem(cleCategories)!)).toEqual({
      ...vides,
      docSources: ['Mutuelle Santé'],
      expediteurs: ['Bailleur'],
    });
    expect(retirerCategoriePerso('docSources', 'mutuelle santé', st).docSources).toEqual([]);
    expect(lireCategoriesPerso(st).expediteurs).toEqual(['Bailleur']);
  });

  it('lets the 101st label of a list push the oldest out', () => {
    const st = new StockageMemoire();
    for (let i = 1; i <= 101; i++) ajouterCategoriePerso('docTypes', `Type ${i}`, st);
    const types = lireCategoriesPerso(st).docTypes;
    expect(types).toHaveLength(100);
    expect([types[0], types[99]]).toEqual(['Type 2', 'Type 101']);
  });

  it('changes nothing for an unknown list or an empty label', () => {
    const st = new StockageMemoire();
    expect(ajouterCategoriePerso('autre', 'x', st)).toEqual(vides);
    expect(ajouterCategoriePerso('docTypes', ' ', st)).toEqual(vides);
    expect(st.getItem(cleCategories)).toBeNull();
  });

  it('cleans what it reads: bad values, duplicates and non-texts go', () => {
    const st = new StockageMemoire({
      [cleCategories]: JSON.stringify({ docSources: ['A', 'a', 3, ' b '], docTypes: 'x', inconnu: ['y'] }),
    });
    expect(lireCategoriesPerso(st)).toEqual({ ...vides, docSources: ['A', 'b'] });
    for (const texte of ['[1]', 'pas du json', 'null']) {
      expect(lireCategoriesPerso(new StockageMemoire({ [cleCategories]: texte }))).toEqual(vides);
    }
  });

  it('still returns what it tried to store when storage refuses the write', () => {
    const st = new StockageMemoire();
    st.quota = 0;
    expect(ajouterCategoriePerso('accompagnements', 'Budget', st).accompagnements).toEqual(['Budget']);
    expect(lireCategoriesPerso(st)).toEqual(vides);
  });
});
