import { describe, expect, it } from 'vitest';
import {
  adoucir,
  decalageVersActif,
  ombresBande,
  planSurvol,
  profondeurOnglet,
  roueDefileBande,
} from './barreOnglets';

describe('profondeurOnglet', () => {
  it.each([
    ['at the centre', 500, false, 1, 1],
    ['active at the centre', 500, true, 1.05, 1],
    ['at the edge', 1000, false, 0.97, 0.918],
    ['beyond the edge', 1400, false, 0.97, 0.918],
    ['half-way, active', 250, true, 1.0343, 0.959],
  ])('%s', (_, centre, actif, echelle, opacite) => {
    expect(profondeurOnglet(centre, 500, 500, actif)).toEqual({ echelle, opacite });
  });
});

describe('the strip', () => {
  it('shades an edge only beyond 4 px', () => {
    expect(ombresBande(0, 1200, 800)).toEqual({ fl: false, fr: true });
    expect(ombresBande(5, 1200, 800)).toEqual({ fl: true, fr: true });
    expect(ombresBande(396, 1200, 800)).toEqual({ fl: true, fr: false });
  });

  it.each([
    [
      'a vertical turn over an overflowing strip',
      { deltaX: 0, deltaY: 40, ctrlKey: false, metaKey: false },
      1200,
      true,
    ],
    ['with Ctrl held', { deltaX: 0, deltaY: 40, ctrlKey: true, metaKey: false }, 1200, false],
    ['a sideways turn', { deltaX: 40, deltaY: 40, ctrlKey: false, metaKey: false }, 1200, false],
    ['a strip that does not overflow', { deltaX: 0, deltaY: 40, ctrlKey: false, metaKey: false }, 801, false],
  ])('the wheel scrolls it: %s', (_, e, largeur, attendu) => {
    expect(roueDefileBande(e, largeur, 800)).toBe(attendu);
  });

  it('brings the active tab into view with 56 px to spare, and leaves a visible one', () => {
    expect(decalageVersActif({ left: 900, right: 1000 }, { left: 0, right: 800 })).toBe(256);
    expect(decalageVersActif({ left: -50, right: 50 }, { left: 0, right: 800 })).toBe(-106);
    expect(decalageVersActif({ left: 700, right: 801 }, { left: 0, right: 800 })).toBe(0);
  });
});

describe('the scroll hint', () => {
  it('glides to the end, back to the start and back to where it was', () => {
    expect(planSurvol(100, 1200, 800)).toEqual([
      { genre: 'glisser', vers: 400, duree: 650 },
      { genre: 'pause', duree: 140 },
      { genre: 'glisser', vers: 0, duree: 800 },
      { genre: 'pause', duree: 120 },
      { genre: 'glisser', vers: 100, duree: 450 },
    ]);
  });

  it('skips the glides it need not make, and does nothing without an overflow', () => {
    expect(planSurvol(0, 1200, 800).map((e) => e.genre)).toEqual(['glisser', 'pause', 'glisser', 'pause']);
    expect(planSurvol(398, 1200, 800)[0]).toEqual({ genre: 'pause', duree: 140 });
    expect(planSurvol(0, 804, 800)).toEqual([]);
  });

  it('eases in and out', () => {
    expect([adoucir(0), adoucir(0.25), adoucir(0.5), adoucir(0.75), adoucir(1)]).toEqual([
      0, 0.125, 0.5, 0.875, 1,
    ]);
  });
});
