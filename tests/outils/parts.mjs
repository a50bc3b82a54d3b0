// A long test file can run as several entries of the suite side by side, each
// taking its share of the file's tests: with ORV_PART="i/n", the file keeps the
// i-th of every n tests, in the order it declares them. Without it, every test
// runs, as a developer running the file by hand expects. A file opts in by taking
// `it` or `test` from here rather than from node:test; its suites, hooks and
// set-up stay as they are, so each share starts what the file starts once.

import { it as itNode, test as testNode } from 'node:test';

/** { rang, nombre } from "i/n" (1 ≤ i ≤ n), null when unset; anything else is refused. */
export function lirePart(texte) {
  if (texte === undefined || texte === '') return null;
  const m = /^(\d+)\/(\d+)$/.exec(texte);
  const rang = m ? Number(m[1]) : 0;
  const nombre = m ? Number(m[2]) : 0;
  if (!m || nombre < 1 || rang < 1 || rang > nombre) {
    throw new Error(`ORV_PART="${texte}" : attendu « i/n » avec 1 ≤ i ≤ n`);
  }
  return { rang, nombre };
}

/** A registering function that keeps, of the calls it gets, those of the given share. */
export function retenirPart(part, enregistrer) {
  let vus = 0;
  return (...args) => {
    const rang = vus++;
    if (part && rang % part.nombre !== part.rang - 1) return undefined;
    return enregistrer(...args);
  };
}

const part = lirePart(process.env.ORV_PART);
// One count for both names, so a file mixing them is still shared out in its order.
const enregistrer = retenirPart(part, (quoi, ...args) => quoi(...args));

/** node:test's `it`, for this entry's share of the file. */
export const it = (...args) => enregistrer(itNode, ...args);
/** node:test's `test`, for this entry's share of the file. */
export const test = (...args) => enregistrer(testNode, ...args);
