// Rules of the language bar: the working language, when the bar comes up, what the
// swap button does. Pure: the hook gives the clock, the storage and the page.

import type { CodeLangue, TableLangues } from '../services/langue';

/** How often the bar looks whether it may come up. */
export const PAS_APPARITION_MS = 200;
/** With a card on the page, the bar comes up after this long… */
export const DELAI_AVEC_CARTE_MS = 7000;
/** …and after this long in any case. */
export const DELAI_MAXIMAL_MS = 13000;
/** Hovering a collapsed bar expands it after this long. */
export const DELAI_DEPLIER_MS = 300;
/** Leaving an expanded bar (fan closed) collapses it after this long. */
export const DELAI_REPLIER_MS = 700;
/**
 * Height the bar keeps clear above it for the text-size dial and the veil's button:
 * 22 px margin, then the 46 px button, or the open column (two 52 px flags, the 40 px
 * swap button, two 10 px gaps and 12 px margins), then a 12 px gap.
 */
export const BAS_DISQUES_PX = { replie: 80, deplie: 222 } as const;
/** How long the language notice stays. */
export const DUREE_AVIS_MS = 5000;

const estTraduction = (code: unknown, table: TableLangues): code is CodeLangue =>
  typeof code === 'string' && code !== 'fr' && Object.hasOwn(table, code);

/**
 * The working language at the bar's first drawing: the stored one, else the interface
 * language, else English, each only when it is a translation the table offers.
 */
export function langueTravailInitiale(stockee: unknown, courante: string, table: TableLangues): CodeLangue {
  if (estTraduction(stockee, table)) return stockee;
  if (estTraduction(courante, table)) return courante;
  return 'en';
}

/** Whether the bar, drawn `ecouleMs` ago, may come up now. */
export function barrePeutParaitre(ecouleMs: number, carteSurLaPage: boolean): boolean {
  return (carteSurLaPage && ecouleMs >= DELAI_AVEC_CARTE_MS) || ecouleMs > DELAI_MAXIMAL_MS;
}

/** The language the swap button sets: the working language from French, French from any other. */
export function langueBasculee(courante: string, travail: CodeLangue): CodeLangue {
  return courante === 'fr' ? travail : 'fr';
}

/** The languages of the fan: every one the table offers but French, in table order. */
export function languesEventail(table: TableLangues): CodeLangue[] {
  return (Object.keys(table) as CodeLangue[]).filter((code) => code !== 'fr');
}
