import { describe, expect, it } from 'vitest';
import type { BilanMois } from '../modele/bilan';
import {
  aspectCran,
  chiffresSimules,
  delaiRepetition,
  deplacement,
  dernierCran,
  enSimulation,
  hautEchelle,
  LARGEUR_FENETRE_SIMU,
  lireMontantSimule,
  positionSimulation,
  projectionGlissee,
  valeurReelle,
} from './simulation';

const bilan = (ressources: number, chargesComptees = 0, tailleFoyer = 1) =>
  ({ ressources, chargesComptees, resteAVivre: ressources - chargesComptees, tailleFoyer }) as BilanMois;

describe('the scale', () => {
  it.each([
    ['resources 1 234 € and charges 900 €', 1234, 900, 20_000, 2000],
    ['resources 12 345 €', 12_345, 0, 25_000, 2500],
    ['charges of 17 000 €', 0, 17_000, 21_500, 2150],
    ['nothing at all', 0, 0, 20_000, 2000],
  ])('%s: top %i, last step %i', (_cas, r, c, haut, dernier) => {
    expect(hautEchelle(bilan(r, c))).toBe(haut);
    expect(dernierCran(haut)).toBe(dernier);
  });

  it('has a window of four items and a little more', () => {
    expect(LARGEUR_FENETRE_SIMU).toBe(252);
  });
});

describe('moving the wheel', () => {
  const p = positionSimulation(null, bilan(1234));
  it.each([
    [1, {}, 1240],
    [-1, {}, 1230],
    [1, { shiftKey: true }, 1330],
    [-1, { shiftKey: true }, 1140],
    [1, { ctrlKey: true, shiftKey: true }, 2230],
    [-1, { ctrlKey: true }, 240],
  ] as const)('from a real 1 234 €, direction %i with %o gives %i €', (direction, m, attendu) => {
    expect(deplacement(p, direction, m, 2000)).toBe(attendu);
  });

  it('never goes below 0 nor past the top', () => {
    expect(deplacement(0.5, -1, { ctrlKey: true }, 2000)).toBe(0);
    expect(deplacement(1999.5, 1, { ctrlKey: true }, 2000)).toBe(20_000);
    expect(deplacement(-3, 1, {}, 2000)).toBe(0);
  });

  it('drags one step per 58 px, right lowering the amount', () => {
    expect(projectionGlissee(123.4, 58, 2000)).toBe(1230);
    expect(projectionGlissee(123.4, -116, 2000)).toBe(1250);
    expect(projectionGlissee(123.4, 20, 2000)).toBeNull();
  });

  it('repeats a held arrow after 450 ms, then every 110 ms, from the 15th repeat every 55 ms', () => {
    expect([0, 1, 14, 15, 40].map(delaiRepetition)).toEqual([450, 110, 110, 55, 55]);
  });
});

describe('simulating', () => {
  it.each([
    [null, 1234, false],
    [1230, 1234, true],
    [1234, 1234, false],
    [1230, 1230.2, false],
    [1230, 1230.6, true],
    [0, -50, false],
    [10, -50, true],
  ])('projection %j over real %f: simulating %s', (projection, ressources, attendu) => {
    expect(enSimulation(projection, bilan(ressources))).toBe(attendu);
  });

  it('rounds the real value to the euro, never below 0', () => {
    expect(valeurReelle(bilan(1234.5))).toBe(1235);
    expect(valeurReelle(bilan(-80))).toBe(0);
  });

  it('keeps the counted charges and recomputes the rest per day and per person', () => {
    const s = chiffresSimules({ ...bilan(1000, 700, 2.5), uc: 2 } as BilanMois, 1600);
    expect(s).toMatchObject({
      ressources: 1600,
      chargesComptees: 700,
      resteAVivre: 900,
      parJour: 30,
      parJourParPersonne: 12,
      uc: 2,
    });
  });

  it('makes the chosen step stand out while simulating', () => {
    expect(aspectCran(123, 123, true)).toEqual({ opacite: 1, echelle: 1.34 });
    expect(aspectCran(125, 123, false).opacite).toBeCloseTo(0.36, 10);
  });
});

describe('typing an amount', () => {
  it.each([
    ['1 234,56 €', 20_000, 1230],
    ['1\u202f234,56\u00a0€', 20_000, 1230],
    ['99999', 20_000, 20_000],
    ['-40', 20_000, 0],
    ['1235', 20_000, 1240],
    ['abc', 20_000, null],
    ['', 20_000, null],
    ['  € ', 20_000, null],
    ['12abc', 20_000, null],
  ])('%j with a top of %i chooses %j', (texte, haut, attendu) => {
    expect(lireMontantSimule(texte, haut)).toBe(attendu);
  });
});
