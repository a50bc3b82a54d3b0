import { describe, expect, it } from 'vitest';
import { ecrireOptionsArchives, lireMarques, lireOptionsArchives, niveauSuivant } from './reglages';
import { StockageMemoire } from './stockageMemoire';
import { cleMarques, cleOptionsArchives } from '../services/cles';

describe('archive options', () => {
  it.each([
    ['{"dureeAnnees":"7"}', 7],
    ['{"dureeAnnees":2.5}', 3],
    ['{"dureeAnnees":0}', 5],
    ['{"dureeAnnees":100}', 5],
    ['{"dureeAnnees":"dix"}', 5],
    ['[7]', 5],
    ['pas du json', 5],
  ])('reads %s as %i', (stocke, attendu) => {
    expect(lireOptionsArchives(new StockageMemoire({ [cleOptionsArchives]: stocke }))).toEqual({
      dureeAnnees: attendu,
    });
  });

  it('writes a cleaned duration, or the stored one when none is given', () => {
    const st = new StockageMemoire();
    expect(ecrireOptionsArchives({ dureeAnnees: 150 }, st)).toEqual({ dureeAnnees: 5 });
    expect(ecrireOptionsArchives({ dureeAnnees: 10 }, st)).toEqual({ dureeAnnees: 10 });
    expect(ecrireOptionsArchives({}, st)).toEqual({ dureeAnnees: 10 });
    expect(st.getItem(cleOptionsArchives)).toBe('{"dureeAnnees":10}');
    expect(lireOptionsArchives(null)).toEqual({ dureeAnnees: 5 });
  });
});

describe('legacy flags', () => {
  it('keeps entries of levels 1 to 3 only, with `le` as text', () => {
    const st = new StockageMemoire({
      [cleMarques]: JSON.stringify({
        a: { n: 1, le: '2024-01-02' },
        b: { n: '3' },
        c: { n: 0, le: 'x' },
        d: { n: 4 },
        e: 'urgent',
      }),
    });
    expect(lireMarques(st)).toEqual({ a: { n: 1, le: '2024-01-02' }, b: { n: 3, le: '' } });
    expect(lireMarques(new StockageMemoire({ [cleMarques]: '[]' }))).toEqual({});
  });

  it('takes no prototype key for a record key, and no entry whose text cannot be read', () => {
    const st = new StockageMemoire({
      [cleMarques]:
        '{"__proto__":{"n":2},"constructor":{"n":1},"a":{"n":{"toString":1}},"b":{"n":2,"le":{"toString":1}}}',
    });
    const marques = lireMarques(st);
    expect(Object.getPrototypeOf(marques)).toBe(Object.prototype);
    expect(marques).toEqual({ b: { n: 2, le: '' } });
  });

  it.each([
    [0, 1],
    [1, 2],
    [2, 3],
    [3, 0],
    [undefined, 1],
    [9, 1],
    ['2', 3],
  ])('niveauSuivant(%s) is %i', (niveau, attendu) => {
    expect(niveauSuivant(niveau)).toBe(attendu);
  });
});
