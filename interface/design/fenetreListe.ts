// Which rows of a long list laid out in rows (a grid of cards, or one item a row) are
// drawn: those in sight and a margin around them, the first and the last (so that Tab
// enters the list at either end), and the focused one with its neighbours (so that Tab
// goes on to the next item); every other row holds its place, in spacers as high as the
// rows were when last drawn, or an estimate for a row never drawn. Pure: what the page
// measured comes in as arguments.

/** Rows `debut` (included) to `fin` (excluded). */
export interface Plage {
  debut: number;
  fin: number;
}

/** What the list knows of its rows. */
export interface Mesures {
  /** Items in a row. */
  colonnes: number;
  /** The width of the list when measured: another width wraps the texts otherwise. */
  largeur: number;
  /** The gap between two rows, in px. */
  ecart: number;
  /** The height of each row when last drawn; undefined for a row never drawn. */
  hauteurs: readonly (number | undefined)[];
  /** The height given to a row never drawn: the mean of those measured. */
  estimation: number;
}

export const mesuresVides: Mesures = { colonnes: 1, largeur: 0, ecart: 0, hauteurs: [], estimation: 0 };

export const nombreDeRangees = (total: number, colonnes: number) => Math.ceil(total / Math.max(1, colonnes));

const hauteurDe = (m: Mesures, rangee: number) => m.hauteurs[rangee] ?? m.estimation;

/**
 * The top of each of the `n` rows from the list's top, then the list's height: a row
 * reaches down to the next one's top, its gap included.
 */
export function hautsDesRangees(m: Mesures, n: number): number[] {
  const hauts = new Array<number>(n + 1);
  let y = 0;
  for (let r = 0; r < n; r++) {
    hauts[r] = y;
    y += hauteurDe(m, r) + m.ecart;
  }
  hauts[n] = n > 0 ? y - m.ecart : 0;
  return hauts;
}

/** The rows that meet the band from `haut` to `bas` (px from the list's top); an empty range when none does. */
export function rangeesEntre(hauts: readonly number[], haut: number, bas: number): Plage {
  const n = hauts.length - 1;
  let debut = 0;
  while (debut < n && hauts[debut + 1]! <= haut) debut++;
  let fin = debut;
  while (fin < n && hauts[fin]! < bas) fin++;
  return { debut, fin };
}

/**
 * The rows to draw around the window that shows the list from `haut` to `bas`: the
 * rows drawn so far (`actuelle`, the very same object) while they still cover the window
 * widened by a third of `marge` each way, else those of the window widened by the whole
 * `marge`. Drawing ahead by more than is needed spares a render at every step of a scroll.
 */
export function bandeSuivante(
  actuelle: Plage,
  hauts: readonly number[],
  haut: number,
  bas: number,
  marge: number,
): Plage {
  const besoin = rangeesEntre(hauts, haut - marge / 3, bas + marge / 3);
  const couverte =
    besoin.debut === besoin.fin || (actuelle.debut <= besoin.debut && actuelle.fin >= besoin.fin);
  if (couverte) return actuelle;
  const voulue = rangeesEntre(hauts, haut - marge, bas + marge);
  return voulue.debut === actuelle.debut && voulue.fin === actuelle.fin ? actuelle : voulue;
}

/**
 * The ranges of rows drawn, in order and apart: the `bande`, the first and the last of
 * the `n` rows, and the `focus` row with the rows on either side of it.
 */
export function rangeesDessinees(n: number, bande: Plage, focus: number | null): Plage[] {
  if (n === 0) return [];
  const plages: Plage[] = [
    { debut: 0, fin: 1 },
    { debut: Math.min(bande.debut, n), fin: Math.min(bande.fin, n) },
    { debut: n - 1, fin: n },
  ];
  if (focus !== null && focus < n)
    plages.push({ debut: Math.max(0, focus - 1), fin: Math.min(n, focus + 2) });
  plages.sort((a, b) => a.debut - b.debut);
  const fondues: Plage[] = [];
  for (const p of plages) {
    if (p.fin <= p.debut) continue;
    const derniere = fondues.at(-1);
    if (derniere && p.debut <= derniere.fin) derniere.fin = Math.max(derniere.fin, p.fin);
    else fondues.push({ ...p });
  }
  return fondues;
}

/**
 * One part of the list as drawn: a spacer of that height, or the items `debut` to `fin`.
 * A spacer's key is the first row it stands for: it then stays on the same side of every
 * item drawn, and no item drawn is ever moved in the page (which would take its focus away).
 */
export type Morceau = { cle: string; espace: number } | { cle: string; debut: number; fin: number };

/**
 * The list as drawn, from the ranges of rows drawn: the items of each range, and a spacer
 * wherever rows are left out, as high as those rows and the gaps between them (the
 * spacer's own gaps are the list's).
 */
export function morceaux(plages: readonly Plage[], m: Mesures, total: number): Morceau[] {
  const n = nombreDeRangees(total, m.colonnes);
  const espace = (debut: number, fin: number) => {
    let h = m.ecart * (fin - debut - 1);
    for (let r = debut; r < fin; r++) h += hauteurDe(m, r);
    return h;
  };
  const sortie: Morceau[] = [];
  let r = 0;
  for (const p of plages) {
    if (p.debut > r) sortie.push({ cle: `espace-${r}`, espace: espace(r, p.debut) });
    sortie.push({
      cle: `elements-${p.debut}`,
      debut: p.debut * m.colonnes,
      fin: Math.min(total, p.fin * m.colonnes),
    });
    r = p.fin;
  }
  if (r < n) sortie.push({ cle: `espace-${r}`, espace: espace(r, n) });
  return sortie;
}

/**
 * The measures once the page has laid the list out `largeur` wide in `colonnes` items a
 * row `ecart` apart, with the rows drawn as `releves` ([row, height]): the very same
 * object when nothing changed. Another number of items a row or another width makes
 * every row another: only the rows just measured are known then.
 */
export function avecReleves(
  m: Mesures,
  colonnes: number,
  largeur: number,
  ecart: number,
  releves: readonly (readonly [number, number])[],
): Mesures {
  const autreDisposition = colonnes !== m.colonnes || Math.abs(largeur - m.largeur) >= 1;
  if (!autreDisposition && ecart === m.ecart && releves.every(([r, h]) => m.hauteurs[r] === h)) return m;
  const hauteurs = autreDisposition ? [] : [...m.hauteurs];
  for (const [r, h] of releves) hauteurs[r] = h;
  let somme = 0;
  let connues = 0;
  for (const h of hauteurs) {
    if (h === undefined) continue;
    somme += h;
    connues++;
  }
  return {
    colonnes,
    largeur: autreDisposition ? largeur : m.largeur,
    ecart,
    hauteurs,
    estimation: connues ? somme / connues : m.estimation,
  };
}

/** The items a row of a grid whose columns the page resolved as `pistes` ("290px 290px 290px"); 1 for a list not laid out as a grid. */
export function colonnesDe(pistes: string): number {
  const n = pistes.trim() === '' || pistes === 'none' ? 0 : pistes.trim().split(/\s+/).length;
  return Math.max(1, n);
}
