// Rules of the resources simulator: a wheel of net monthly resources in steps of
// 10 euros. At rest it stands on the month's real net; turned, it projects another
// amount with the month's counted charges unchanged. Pure: the month's figures and
// the gestures come in, the projection and the simulated figures come out.

import type { BilanMois } from '../modele/bilan';
import { aspectSelonDistance, borner, type Aspect } from '../outils/saisie/moletteMois';

export const PAS_SIMULATION = 10;
export const PLANCHER_ECHELLE = 20_000;
export const LARGEUR_CRAN = 58;
/** The window shows a little over four steps. */
export const LARGEUR_FENETRE_SIMU = Math.round(LARGEUR_CRAN * 4.345);
/**
 * How close a step's label may come to the real-value marker, in steps: half the
 * marker's width and half a four-digit step label ("2 250" at the wheel's size).
 * Steps closer than this are hidden, so that no label runs into the marker.
 */
export const DEMI_REPERE = (78 / 2 + 18) / LARGEUR_CRAN;
/** How long the sparkle plays after a change, in ms. */
export const DUREE_ETINCELLE = 700;

const plafond500 = (x: number) => Math.ceil(x / 500) * 500;

/** The top of the scale: 20,000 €, or more for a month whose income or charges come near it. */
export function hautEchelle(bilan: Pick<BilanMois, 'ressources' | 'chargesComptees'>): number {
  return Math.max(
    PLANCHER_ECHELLE,
    plafond500(2 * bilan.ressources),
    plafond500(1.25 * bilan.chargesComptees),
  );
}

/** The last step of the scale (step k stands for 10 × k euros). */
export function dernierCran(haut: number): number {
  return Math.ceil(haut / PAS_SIMULATION);
}

/** The month's real net, rounded to the euro, never below 0. */
export function valeurReelle(bilan: Pick<BilanMois, 'ressources'>): number {
  return Math.max(0, Math.round(bilan.ressources));
}

/** A projection is set and, rounded to the euro, differs from the real value. */
export function enSimulation(projection: number | null, bilan: Pick<BilanMois, 'ressources'>): boolean {
  return projection !== null && Math.round(projection) !== valeurReelle(bilan);
}

/** The wheel's position, a fractional step: the projection, else the real net. */
export function positionSimulation(projection: number | null, bilan: Pick<BilanMois, 'ressources'>): number {
  return (projection ?? bilan.ressources) / PAS_SIMULATION;
}

export interface Modificateurs {
  shiftKey?: boolean;
  ctrlKey?: boolean;
}

/** Steps moved by one gesture: 100 with Ctrl, 10 with Shift, else 1. */
export function multiplicateur(m: Modificateurs | null | undefined): number {
  return m?.ctrlKey ? 100 : m?.shiftKey ? 10 : 1;
}

/**
 * The step reached from position p by n steps: up from the step below p, down from
 * the step above it, so that a first move from a real 1,234 € lands on 1,240 or 1,230.
 */
export function cranDepuis(p: number, n: number, dernier: number): number {
  const cran = n > 0 ? Math.floor(p) + n : Math.ceil(p) + n;
  return borner(cran, 0, dernier);
}

/** The projection after moving one gesture up (+1) or down (−1). */
export function deplacement(
  p: number,
  direction: 1 | -1,
  m: Modificateurs | null | undefined,
  dernier: number,
): number {
  return PAS_SIMULATION * cranDepuis(p, direction * multiplicateur(m), dernier);
}

/** The projection a drag gives: dragging right lowers the amount, one step per item crossed. */
export function projectionGlissee(pAuDepart: number, dx: number, dernier: number): number | null {
  const n = -Math.round(dx / LARGEUR_CRAN);
  if (n === 0) return null;
  return PAS_SIMULATION * cranDepuis(pAuDepart, n, dernier);
}

/**
 * A typed amount: spaces, non-breaking spaces and "€" removed, a comma as decimal
 * point; clamped to the scale and rounded to the nearest ten. Null when the text
 * is empty or not a number.
 */
export function lireMontantSimule(texte: string, haut: number): number | null {
  const propre = texte.replace(/[\s\u00a0\u202f€]/g, '').replace(',', '.');
  if (propre === '') return null;
  const n = Number(propre);
  if (!Number.isFinite(n)) return null;
  return Math.round(borner(n, 0, haut) / PAS_SIMULATION) * PAS_SIMULATION;
}

/** The month's figures as if `projection` had been received, charges unchanged. */
export function chiffresSimules<B extends BilanMois>(bilan: B, projection: number): B {
  const reste = projection - bilan.chargesComptees;
  return {
    ...bilan,
    ressources: projection,
    resteAVivre: reste,
    parJour: reste / 30,
    parJourParPersonne: reste / bilan.tailleFoyer / 30,
  };
}

/** Delay before the n-th repeat of a held arrow (n from 0), in ms. */
export function delaiRepetition(n: number): number {
  return n === 0 ? 450 : n < 15 ? 110 : 55;
}

/** Opacity and scale of step k at the position; the chosen step while simulating stands out. */
export function aspectCran(k: number, position: number, choisi: boolean): Aspect {
  return choisi ? { opacite: 1, echelle: 1.34 } : aspectSelonDistance(k - position);
}
