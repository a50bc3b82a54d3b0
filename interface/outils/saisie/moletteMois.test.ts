import { describe, expect, it } from 'vitest';
import {
  aspectItem,
  aspectSelonDistance,
  debutFenetre,
  pasMolette,
  plageAffichee,
  plageMolette,
  selectionGlissee,
  translationPiste,
} from './moletteMois';

const maintenant = new Date(2025, 5, 15, 12); // June 2025
const juin2025 = 2025 * 12 + 5;

describe('plageMolette', () => {
  it.each([
    ['an empty journal: the last twelve months', [], juin2025 - 11, juin2025],
    ['a line inside the twelve months changes nothing', [{ annee: 2025, mois: 0 }], juin2025 - 11, juin2025],
    ['an earlier line opens the range back', [{ annee: 2022, mois: 3 }], 2022 * 12 + 3, juin2025],
    ['a later line opens it forward', [{ annee: 2026, mois: 1 }], juin2025 - 11, 2026 * 12 + 1],
    [
      'lines without a number year or month are skipped',
      [{ annee: '2010', mois: 1 }, { annee: 2010 }, { annee: 2010, mois: 12 }, null],
      juin2025 - 11,
      juin2025,
    ],
    ['a stray year 1 from an imported file', [{ annee: 1, mois: 0 }], 12, juin2025],
  ])('%s', (_cas, journal, min, max) => {
    expect(plageMolette(journal, maintenant)).toEqual({ min, max });
  });

  it('stretches the drawn range to a month another screen selected outside it', () => {
    const plage = { min: 100, max: 120 };
    expect(plageAffichee(plage, 110)).toEqual(plage);
    expect(plageAffichee(plage, 95)).toEqual({ min: 95, max: 120 });
  });
});

describe('items and track', () => {
  it.each([
    [0, 1, 1.08],
    [1, 0.68, 0.93],
    [2, 0.36, 0.86],
    [3, 0.12, 0.79],
    [4, 0.12, 0.78],
    [9, 0.12, 0.78],
  ])('at distance %i: opacity %f, scale %f', (d, opacite, echelle) => {
    const a = aspectItem(50 + d, 50);
    expect(a.opacite).toBeCloseTo(opacite, 10);
    expect(a.echelle).toBeCloseTo(echelle, 10);
  });

  it('fades fractional distances the same way on both sides', () => {
    expect(aspectSelonDistance(-0.5)).toEqual(aspectSelonDistance(0.5));
    expect(aspectSelonDistance(0.5).opacite).toBeCloseTo(0.84, 10);
  });

  it('puts the selected month under the lens', () => {
    expect(translationPiste(10, 0)).toBe(-483);
    expect(translationPiste(10, 10)).toBe(-23);
  });
});

describe('gestures', () => {
  it.each([
    [0, 1.9, 0],
    [1.9, -1.9, 0],
    [0, 3, -1],
    [0, -3, 1],
    [5, 0, -1],
    [-5, 0, 1],
    [-5, 3, -1],
  ])('wheel dx %f dy %f moves %i', (dx, dy, pas) => {
    expect(pasMolette(dx, dy)).toBe(pas);
  });

  it.each([
    [100, 48, 'a drag of 100 px to the right: two months earlier'],
    [-100, 52, 'to the left: two months later'],
    [22, 50, 'less than half an item: the same month'],
    [-5000, 60, 'clamped at the end of the range'],
    [5000, 40, 'clamped at its start'],
  ])('drag %i px from month 50 selects %i (%s)', (dx, attendu) => {
    expect(selectionGlissee(50, dx, { min: 40, max: 60 })).toBe(attendu);
  });
});

describe('debutFenetre', () => {
  it('draws everything for a short track', () => {
    expect(debutFenetre(5, 0, 20)).toBe(0);
    expect(debutFenetre(19, 0, 20)).toBe(0);
  });

  it('keeps its start while the position stays six steps from both ends, else centres again', () => {
    expect(debutFenetre(100, 90, 1000)).toBe(90);
    expect(debutFenetre(112, 90, 1000)).toBe(90);
    expect(debutFenetre(113, 90, 1000)).toBe(99);
    expect(debutFenetre(95, 90, 1000)).toBe(81);
  });

  it('stays against the ends of the track', () => {
    expect(debutFenetre(2, 40, 1000)).toBe(0);
    expect(debutFenetre(999, 0, 1000)).toBe(972);
    expect(debutFenetre(12.4, 0, 1000)).toBe(0);
  });

  it('jumps straight to a far position: a range of a thousand years never draws more than 29 items', () => {
    const dernier = (2025 - 1) * 12;
    const debut = debutFenetre(dernier, 0, dernier);
    expect(debut).toBe(dernier - 28);
  });
});
