import { describe, expect, it } from 'vitest';
import {
  avecReleves,
  bandeSuivante,
  colonnesDe,
  hautsDesRangees,
  mesuresVides,
  morceaux,
  nombreDeRangees,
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

describe('the page and the rules together settle', () => {
  // The page as the list's hook sees it: after each render the rows drawn are measured at
  // their true heights, the item first in sight is held where it was on the screen (the
  // window scrolled by as much as it moved, within the page), and the rows the window
  // needs are drawn. The list's top 100 px down the page, a window 700 px high, 3 items a
  // row 14 px apart. Gives the renders it took to reach a state that draws nothing new
  // (Infinity past 50: the hook would loop), and where it stopped.
  const colonnes = 3;
  const ecart = 14;
  const haut = 100;
  const fenetre = 700;
  type Etat = { bande: { debut: number; fin: number }; mesures: Mesures; y: number };
  function assentir(vraies: (r: number) => number, n: number, marge: number, depart: Etat) {
    let { bande, mesures, y } = depart;
    const total = n * colonnes;
    /** The rows as the page lays out what is drawn: their tops, what they measure, the list's height. */
    const dessin = (b: Etat['bande'], m: Mesures) => {
      const parties = morceaux(rangeesDessinees(nombreDeRangees(total, m.colonnes), b, null), m, total);
      const hauts = new Map<number, number>();
      let bas = 0;
      let premiere = true;
      const rangee = (h: number) => {
        const top = premiere ? 0 : bas + ecart;
        premiere = false;
        bas = top + h;
        return top;
      };
      for (const p of parties) {
        if ('espace' in p) rangee(p.espace);
        else
          for (let r = Math.floor(p.debut / colonnes); r * colonnes < p.fin; r++)
            hauts.set(r, rangee(vraies(r)));
      }
      const pleine = Math.max(bas, hautsDesRangees(m, n)[n]!);
      return { hauts, releves: [...hauts.keys()].map((r) => [r, vraies(r)] as const), bas: pleine };
    };
    const dansLaPage = (v: number, bas: number) => Math.max(0, Math.min(v, haut + bas - fenetre));
    /** The first row drawn in sight, and its top on the screen. */
    const ancreDe = (hauts: Map<number, number>) => {
      for (const [r, h] of hauts)
        if (haut + h - y + vraies(r) > 0 && haut + h - y < fenetre) return { r, ecran: haut + h - y };
      return null;
    };
    let page = dessin(bande, mesures);
    y = dansLaPage(y, page.bas);
    let ancre = ancreDe(page.hauts);
    for (let rendus = 0; rendus <= 50; rendus++) {
      const nouvelles = avecReleves(mesures, colonnes, 900, ecart, page.releves);
      const hauts = hautsDesRangees(nouvelles, n);
      const suivante = bandeSuivante(bande, hauts, y - haut, y - haut + fenetre, marge);
      if (nouvelles === mesures && suivante === bande) return { rendus, etat: { bande, mesures, y }, hauts };
      mesures = nouvelles;
      bande = suivante;
      page = dessin(bande, mesures);
      const tenue = ancre ? page.hauts.get(ancre.r) : undefined;
      if (ancre && tenue !== undefined) y = dansLaPage(haut + tenue - ancre.ecran, page.bas);
      else y = dansLaPage(y, page.bas);
      ancre = ancreDe(page.hauts);
    }
    return { rendus: Infinity, etat: { bande, mesures, y }, hauts: [] };
  }

  it.each([
    { cas: 'rows all alike', vraies: () => 136 },
    { cas: 'rows taller past the 40th', vraies: (r: number) => (r >= 40 ? 176 : 136) },
    { cas: 'rows of very different heights', vraies: (r: number) => 100 + ((r * 37) % 7) * 60 },
    { cas: 'heights in thirds of a pixel (a zoom of 150 %)', vraies: (r: number) => 136 + (r % 3) / 3 },
  ])('$cas: from the first screen, through jumps and steps, at each margin', ({ vraies }) => {
    for (const [n, marge] of [
      [10, 200],
      [10, 600],
      [120, 200],
      [120, 400],
      [120, 600],
    ] as const) {
      let etat: Etat = { bande: { debut: 0, fin: 4 }, mesures: mesuresVides, y: 0 };
      const rendus: number[] = [];
      for (const y of [0, 9000, 8950, 8800, 4000, 3990, 0, 1e6, 0]) {
        const fin = assentir(vraies, n, marge, { ...etat, y });
        rendus.push(fin.rendus);
        // Settled with the rows the window meets drawn.
        const { bande, y: vu } = fin.etat;
        const besoin = rangeesEntre(fin.hauts, vu - haut, vu - haut + fenetre);
        expect(
          bande.debut <= besoin.debut && bande.fin >= besoin.fin,
          `${n} rangées, marge ${marge}, ${y}`,
        ).toBe(true);
        etat = fin.etat;
      }
      expect(Math.max(...rendus), `${n} rangées, marge ${marge} : ${rendus.join(' ')}`).toBeLessThanOrEqual(
        4,
      );
    }
  });
});
