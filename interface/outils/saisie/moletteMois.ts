// Rules of the month wheel: the range of months it offers, where the track sits,
// how items fade with their distance, and what a wheel turn or a drag selects.
// Months are indexes, year × 12 + 0-based month. Also the sliding window that
// keeps a long track to a few dozen drawn items (shared with the resources wheel).

import { estObjet } from '../../modele/commun';
import { indexMois } from '../../modele/dates';

/** Width of one month item, in pixels. */
export const LARGEUR_ITEM = 46;
/** A horizontal movement beyond this many pixels turns a press into a drag. */
export const SEUIL_GLISSE = 4;

export interface Plage {
  min: number;
  max: number;
}

/** Index of a journal line's month, or null when its year or month is not a number. */
function indexLigne(ligne: unknown): number | null {
  if (!estObjet(ligne)) return null;
  const a = ligne.annee;
  const m = ligne.mois;
  if (typeof a !== 'number' || typeof m !== 'number' || !Number.isInteger(a) || !Number.isInteger(m))
    return null;
  if (m < 0 || m > 11) return null;
  return indexMois(a, m);
}

/**
 * The months the wheel offers: from the earlier of (current − 11) and the first
 * line of the journal, to the later of the current month and its last line.
 */
export function plageMolette(journal: readonly unknown[], maintenant: Date): Plage {
  const courant = indexMois(maintenant.getFullYear(), maintenant.getMonth());
  let min = courant - 11;
  let max = courant;
  for (const l of journal) {
    const i = indexLigne(l);
    if (i === null) continue;
    if (i < min) min = i;
    if (i > max) max = i;
  }
  return { min, max };
}

export function borner(valeur: number, bas: number, haut: number): number {
  return Math.min(haut, Math.max(bas, valeur));
}

/**
 * The range drawn: the wheel's range, stretched to the selected month when another
 * screen selected one outside it (the band reaches further back), so the wheel
 * always shows the month the screens show.
 */
export function plageAffichee(plage: Plage, selection: number): Plage {
  return { min: Math.min(plage.min, selection), max: Math.max(plage.max, selection) };
}

export interface Aspect {
  opacite: number;
  echelle: number;
}

/** Opacity and scale of a wheel item at a distance (in items, capped at 4) from the lens. */
export function aspectSelonDistance(distance: number): Aspect {
  const d = Math.min(4, Math.abs(distance));
  return { opacite: Math.max(0.12, 1 - 0.32 * d), echelle: Math.max(0.78, 1 - 0.07 * d) };
}

/** A month item; the selected one stands slightly larger. */
export function aspectItem(index: number, selection: number): Aspect {
  return index === selection ? { opacite: 1, echelle: 1.08 } : aspectSelonDistance(index - selection);
}

/** Translation of a track whose first drawn item is `debut`, so that `position` sits under the lens. */
export function translationPiste(position: number, debut: number, largeur = LARGEUR_ITEM): number {
  return -((position - debut) * largeur + largeur / 2);
}

/**
 * One wheel event: −1 (one month back) for a positive delta, +1 for a negative one,
 * 0 for a movement below 2 in both axes. The vertical delta counts, the horizontal
 * one when the vertical is 0.
 */
export function pasMolette(dx: number, dy: number): -1 | 0 | 1 {
  if (Math.abs(dx) < 2 && Math.abs(dy) < 2) return 0;
  const delta = dy !== 0 ? dy : dx;
  return delta > 0 ? -1 : delta < 0 ? 1 : 0;
}

/** The month a drag selects: the month at press time minus the items crossed (dragging right goes back). */
export function selectionGlissee(auDepart: number, dx: number, plage: Plage): number {
  return borner(auDepart - Math.round(dx / LARGEUR_ITEM), plage.min, plage.max);
}

/** Items drawn at once on a long track, and how near an end the position may come before it moves. */
export const TAILLE_FENETRE = 28;
export const MARGE_FENETRE = 6;

/**
 * First drawn step of a sliding window over steps 0..dernier. It stays put while
 * the position keeps `marge` steps from both of its ends; otherwise it is centred
 * again on the position. A track of thousands of steps thus draws 29 items.
 */
export function debutFenetre(
  position: number,
  debutActuel: number,
  dernier: number,
  taille = TAILLE_FENETRE,
  marge = MARGE_FENETRE,
): number {
  const fin = Math.min(dernier, debutActuel + taille);
  const maxDebut = Math.max(0, dernier - taille);
  if (
    debutActuel >= 0 &&
    debutActuel <= maxDebut &&
    position - debutActuel >= marge &&
    fin - position >= marge
  )
    return debutActuel;
  // Near the ends of the track the window cannot centre: it stays against that end.
  return borner(Math.round(position) - taille / 2, 0, maxDebut);
}

/** The years of a range, first and last. */
export function anneesDePlage(plage: Plage): { premiere: number; derniere: number } {
  return { premiere: Math.floor(plage.min / 12), derniere: Math.floor(plage.max / 12) };
}
