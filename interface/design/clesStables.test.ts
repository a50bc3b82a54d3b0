import { describe, expect, it } from 'vitest';
import { clesParItem, clesParPlace, type ClesAttribuees } from './clesStables';

const premier = (items: readonly string[]) => clesParPlace<string>({ cles: [], parItem: new Map() }, items);

describe('keys of a list drawn in place', () => {
  it.each([
    {
      cas: 'the first of many deleted: the others keep theirs',
      avant: ['a', 'b', 'c', 'd'],
      suivants: ['b', 'c', 'd'],
      cles: [1, 2, 3],
    },
    {
      cas: 'one in the middle deleted, the next one drawn in its stead',
      avant: ['a', 'b', 'c', 'd'],
      suivants: ['a', 'c', 'd', 'e'],
      cles: [0, 2, 3, 1],
    },
    { cas: 'a new one at the top', avant: ['a', 'b'], suivants: ['n', 'a', 'b'], cles: [2, 0, 1] },
    {
      cas: 'moved ahead: it keeps its key',
      avant: ['a', 'b', 'c'],
      suivants: ['c', 'a', 'b'],
      cles: [2, 0, 1],
    },
    {
      cas: 'the same item twice: each its own key',
      avant: ['a', 'b'],
      suivants: ['a', 'a', 'b'],
      cles: [0, 2, 1],
    },
    { cas: 'nothing drawn', avant: ['a', 'b'], suivants: [], cles: [] },
  ])('the same view, $cas', ({ avant, suivants, cles }) => {
    expect(clesParItem(premier(avant), suivants).cles).toEqual(cles);
  });

  it.each([
    {
      cas: 'other items fill the places',
      avant: ['a', 'b', 'c'],
      suivants: ['x', 'c', 'y'],
      cles: [0, 1, 2],
    },
    { cas: 'more places: new keys after', avant: ['a', 'b'], suivants: ['x', 'y', 'z'], cles: [0, 1, 2] },
  ])('a new view, $cas', ({ avant, suivants, cles }) => {
    expect(clesParPlace(premier(avant), suivants).cles).toEqual(cles);
  });

  it('a new view after a deletion keeps each place’s element, where the deletion left it', () => {
    // After the deletion the keys run [1, 2, 3, 0]: a search now reuses them in that order.
    const apresSuppression = clesParItem(premier(['a', 'b', 'c', 'd']), ['b', 'c', 'd', 'e']);
    expect(clesParPlace(apresSuppression, ['x', 'y', 'z']).cles).toEqual([1, 2, 3]);
    expect(clesParPlace(apresSuppression, ['v', 'w', 'x', 'y', 'z']).cles).toEqual([1, 2, 3, 0, 4]);
  });

  it('stays distinct, and as few as the items drawn at once, over many deletions and searches', () => {
    let etat: ClesAttribuees<string> = premier([]);
    let plusGrand = 0;
    for (let tour = 0; tour < 300; tour++) {
      const items = [
        ...new Set(Array.from({ length: 5 + (tour % 20) }, (_, i) => `r${(tour * 7 + i * 3) % 97}`)),
      ];
      etat = tour % 3 === 0 ? clesParPlace(etat, items) : clesParItem(etat, items);
      expect(new Set(etat.cles).size).toBe(etat.cles.length);
      plusGrand = Math.max(plusGrand, ...etat.cles);
    }
    expect(plusGrand).toBeLessThan(24);
  });
});
