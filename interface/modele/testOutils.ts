// Fixed clocks and random sources for the record model's tests.

import type { Environnement } from './horloge';

/** A deterministic draw in [0, 1): a small linear congruential sequence. */
export function hasardFixe(graine = 1): () => number {
  let x = graine >>> 0;
  return () => {
    x = (Math.imul(x, 1664525) + 1013904223) >>> 0;
    return x / 2 ** 32;
  };
}

/** An environment whose "now" is the given local date (noon unless an hour is given). */
export function envAu(annee: number, mois1a12: number, jour = 15, heure = 12, graine = 1): Environnement {
  const d = new Date(annee, mois1a12 - 1, jour, heure, 0, 0, 0);
  return { maintenant: () => new Date(d.getTime()), aleatoire: hasardFixe(graine) };
}
