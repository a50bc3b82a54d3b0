import { describe, expect, it } from 'vitest';
import {
  avecReleves,
  bandeSuivante,
  colonnesDe,
  hautsDesRangees,
  mesuresVides,
  morceaux,
  rangeesDessinees,
  rangeesEntre,
  type Mesures,
  type Morceau,
} from './fenetreListe';

/** Three items a row, 14 px apart: rows 0 and 2 measured, the others at the estimate. */
const mesures: Mesures = {
  colonnes: 3,
  largeur: 900,
  ecart: 14,
  hauteurs: [100, undefined, 140],
  estimation: 120,
};

/**
 * Lays the parts out as the page's grid does: each spacer a row of its own, each run's
 * items in rows of `colonnes`, the gap between every two rows. The top of each item
 * row, by row, and the list's height.
 */
function disposer(parties: Morceau[], m: Mesures) {
  const hauts = new Map<number, number>();
  let y = 0;
  let premiere = true;
  const rangee = (h: number, r?: number) => {
    if (!premiere) y += m.ecart;
    premiere = false;
    if (r !== undefined) hauts.set(r, y);
    y += h;
  };
  for (const p of parties) {
    if ('espace' in p) rangee(p.espace);
    else
      for (let i = p.debut; i < p.fin; i += m.colonnes) {
        const r = i / m.colonnes;
        rangee(m.hauteurs[r] ?? m.estimation, r);
      }
  }
  return { hauts, hauteur: y };
}

describe('hautsDesRangees', () => {
  it.each([
    { cas: 'no row', n: 0, hauts: [0] },
    { cas: 'one row measured', n: 1, hauts: [0, 100] },
    // 100 + 14, then the estimate 120 + 14, then 140: no gap after the last row.
    { cas: 'measured and estimated rows', n: 4, hauts: [0, 114, 248, 402, 522] },
  ])('$cas', ({ n, hauts }) => {
    expect(hautsDesRangees(mesures, n)).toEqual(hauts);
  });
});

describe('rangeesEntre', () => {
  const hauts = [0, 114, 248, 402, 522];
  it.each([
    { cas: 'the first rows', haut: 0, bas: 200, plage: { debut: 0, fin: 2 } },
    { cas: 'a band inside one row', haut: 120, bas: 130, plage: { debut: 1, fin: 2 } },
    { cas: 'a band that starts in a gap', haut: 105, bas: 130, plage: { debut: 0, fin: 2 } },
    { cas: 'a band that ends on a row top', haut: 0, bas: 248, plage: { debut: 0, fin: 2 } },
    { cas: 'a band above the list', haut: -900, bas: -10, plage: { debut: 0, fin: 0 } },
    { cas: 'a band below the list', haut: 600, bas: 900, plage: { debut: 4, fin: 4 } },
    { cas: 'a band over the whole list', haut: -50, bas: 900, plage: { debut: 0, fin: 4 } },
  ])('$cas', ({ haut, bas, plage }) => {
    expect(rangeesEntre(hauts, haut, bas)).toEqual(plage);
  });
});

describe('bandeSuivante', () => {
  // Forty rows of 100 px, 0 px apart: row r from r × 100.
  const hauts = Array.from({ length: 41 }, (_, r) => r * 100);
  const actuelle = { debut: 4, fin: 20 };
  it.each([
    { cas: 'a window well inside the rows drawn keeps them', haut: 1000, bas: 1300, garde: true },
    // Needed: the rows meeting 1000 − 200 to 1800 + 200, 8 to 19, the last drawn.
    { cas: 'a window a third of the margin from their end keeps them', haut: 1000, bas: 1800, garde: true },
    { cas: 'a window nearer their end draws the margin again', haut: 1000, bas: 1801, garde: false },
    { cas: 'a window scrolled past them draws its own rows', haut: 3000, bas: 3500, garde: false },
    { cas: 'a window that sees no row keeps them', haut: 5000, bas: 5800, garde: true },
  ])('$cas', ({ haut, bas, garde }) => {
    const suivante = bandeSuivante(actuelle, hauts, haut, bas, 600);
    if (garde) expect(suivante).toBe(actuelle);
    else expect(suivante).toEqual(rangeesEntre(hauts, haut - 600, bas + 600));
  });

  it('gives the very same rows back when the window needs exactly them', () => {
    const voulue = rangeesEntre(hauts, 3000 - 600, 3500 + 600);
    const suivante = bandeSuivante(voulue, hauts, 3000, 3500, 600);
    expect(suivante).toBe(voulue);
  });
});

describe('rangeesDessinees', () => {
  it.each([
    { cas: 'an empty list', n: 0, bande: { debut: 0, fin: 8 }, focus: null, plages: [] },
    {
      cas: 'the window at the top, the last row apart',
      n: 100,
      bande: { debut: 0, fin: 8 },
      focus: null,
      plages: [
        { debut: 0, fin: 8 },
        { debut: 99, fin: 100 },
      ],
    },
    {
      cas: 'the window in the middle, the first and last rows apart',
      n: 100,
      bande: { debut: 40, fin: 50 },
      focus: null,
      plages: [
        { debut: 0, fin: 1 },
        { debut: 40, fin: 50 },
        { debut: 99, fin: 100 },
      ],
    },
    {
      cas: 'the focused row and its neighbours, far from the window',
      n: 100,
      bande: { debut: 40, fin: 50 },
      focus: 10,
      plages: [
        { debut: 0, fin: 1 },
        { debut: 9, fin: 12 },
        { debut: 40, fin: 50 },
        { debut: 99, fin: 100 },
      ],
    },
    {
      cas: 'the focused row next to the window, joined to it',
      n: 100,
      bande: { debut: 40, fin: 50 },
      focus: 51,
      plages: [
        { debut: 0, fin: 1 },
        { debut: 40, fin: 53 },
        { debut: 99, fin: 100 },
      ],
    },
    {
      cas: 'the focus on the first row',
      n: 100,
      bande: { debut: 40, fin: 50 },
      focus: 0,
      plages: [
        { debut: 0, fin: 2 },
        { debut: 40, fin: 50 },
        { debut: 99, fin: 100 },
      ],
    },
    {
      cas: 'a window past the end of a list that has shrunk, and a focus that has gone',
      n: 5,
      bande: { debut: 40, fin: 50 },
      focus: 30,
      plages: [
        { debut: 0, fin: 1 },
        { debut: 4, fin: 5 },
      ],
    },
    {
      cas: 'a one-row list',
      n: 1,
      bande: { debut: 0, fin: 6 },
      focus: 0,
      plages: [{ debut: 0, fin: 1 }],
    },
  ])('$cas', ({ n, bande, focus, plages }) => {
    expect(rangeesDessinees(n, bande, focus)).toEqual(plages);
  });
});

describe('morceaux', () => {
  const m: Mesures = {
    colonnes: 3,
    largeur: 900,
    ecart: 14,
    hauteurs: [100, 130, undefined, 90, undefined, 150, 100],
    estimation: 120,
  };
  it.each([
    { cas: 'every row drawn', plages: [{ debut: 0, fin: 7 }], total: 20 },
    {
      cas: 'rows left out between the window and the ends',
      plages: [
        { debut: 0, fin: 1 },
        { debut: 3, fin: 5 },
        { debut: 6, fin: 7 },
      ],
      total: 20,
    },
    { cas: 'rows left out after the window', plages: [{ debut: 0, fin: 2 }], total: 20 },
    {
      cas: 'one row left out between two runs',
      plages: [
        { debut: 0, fin: 2 },
        { debut: 3, fin: 7 },
      ],
      total: 19,
    },
  ])('$cas: each row drawn at its own top, the list as high as when whole', ({ plages, total }) => {
    const parties = morceaux(plages, m, total);
    const { hauts, hauteur } = disposer(parties, m);
    const attendus = hautsDesRangees(m, 7);
    for (const [r, y] of hauts) expect(y, `rangée ${r}`).toBe(attendus[r]);
    expect(hauteur).toBe(attendus[7]);
  });

  it('gives the runs of items, the last row as far as the list goes, and the spacers between', () => {
    const parties = morceaux(
      [
        { debut: 0, fin: 1 },
        { debut: 3, fin: 5 },
        { debut: 6, fin: 7 },
      ],
      m,
      19,
    );
    expect(parties).toEqual([
      { cle: 'elements-0', debut: 0, fin: 3 },
      // Rows 1 and 2: 130 + 120 (the estimate) and the gap between them.
      { cle: 'espace-1', espace: 264 },
      { cle: 'elements-3', debut: 9, fin: 15 },
      { cle: 'espace-5', espace: 150 },
      { cle: 'elements-6', debut: 18, fin: 19 },
    ]);
    expect(morceaux([{ debut: 0, fin: 2 }], m, 19).at(-1)).toEqual({
      cle: 'espace-2',
      // Rows 2 to 6.
      espace: 120 + 90 + 120 + 150 + 100 + 4 * 14,
    });
  });
});

describe('avecReleves', () => {
  it('gives the same measures back when the rows measured are as they were', () => {
    expect(avecReleves(mesures, 3, 900.4, 14, [[0, 100]])).toBe(mesures);
    expect(avecReleves(mesures, 3, 900, 14, [])).toBe(mesures);
  });

  it.each([
    {
      cas: 'a new row measured',
      colonnes: 3,
      largeur: 900,
      releves: [[1, 150]] as const,
      attendu: { hauteurs: [100, 150, 140], estimation: 130, largeur: 900 },
    },
    {
      cas: 'a row drawn again at another height',
      colonnes: 3,
      largeur: 900,
      releves: [[0, 130]] as const,
      attendu: { hauteurs: [130, undefined, 140], estimation: 135, largeur: 900 },
    },
    {
      cas: 'another number of items a row: only the rows just measured are known',
      colonnes: 2,
      largeur: 900,
      releves: [[5, 110]] as const,
      attendu: { hauteurs: [, , , , , 110], estimation: 110, largeur: 900 },
    },
    {
      cas: 'another width: the same',
      colonnes: 3,
      largeur: 700,
      releves: [[0, 160]] as const,
      attendu: { hauteurs: [160], estimation: 160, largeur: 700 },
    },
    {
      cas: 'another width and nothing measured: the estimate stays',
      colonnes: 3,
      largeur: 700,
      releves: [] as const,
      attendu: { hauteurs: [], estimation: 120, largeur: 700 },
    },
  ])('$cas', ({ colonnes, largeur, releves, attendu }) => {
    const m = avecReleves(mesures, colonnes, largeur, 14, releves);
    expect(m).toEqual({ colonnes, ecart: 14, ...attendu });
  });

  it('starts from nothing known', () => {
    expect(avecReleves(mesuresVides, 4, 800, 14, [[0, 136]])).toEqual({
      colonnes: 4,
      largeur: 800,
      ecart: 14,
      hauteurs: [136],
      estimation: 136,
    });
  });
});

describe('colonnesDe', () => {
  it.each([
    { pistes: '290px 290px 290px', colonnes: 3 },
    { pistes: '683px', colonnes: 1 },
    { pistes: 'none', colonnes: 1 },
    { pistes: '', colonnes: 1 },
  ])('"$pistes": $colonnes', ({ pistes, colonnes }) => {
    expect(colonnesDe(pistes)).toBe(colonnes);
  });
});
