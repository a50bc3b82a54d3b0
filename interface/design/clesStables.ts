// Keys for the items of a long list drawn in place, kept from one render to the
// next so that React changes as little of the page as it can:
//  - the same view of the list (no new search or filter): each item drawn keeps its
//    key, wherever it moves. Deleting one card of a thousand drawn removes one element,
//    where keys by position made every card after it show its neighbour's record;
//  - a new view: each place keeps its key, whatever item comes there. The search then
//    fills the elements already drawn with the records it finds, changing their texts
//    rather than moving or building elements.
// An item that gets no key of its own takes the lowest one nobody holds, so the keys
// stay as few as the items drawn at once.

import { useMemo, useRef } from 'react';

export interface ClesAttribuees<T> {
  /** The key of each item, in the items' order: distinct. */
  readonly cles: readonly number[];
  /** Each item's key, for the next render. */
  readonly parItem: ReadonlyMap<T, number>;
}

/** Completes `cles` (undefined where none is kept yet) with the lowest keys nobody holds. */
function completer<T>(items: readonly T[], cles: (number | undefined)[]): ClesAttribuees<T> {
  const prises = new Set<number>();
  for (const c of cles) if (c !== undefined) prises.add(c);
  let libre = 0;
  const parItem = new Map<T, number>();
  const resultat = items.map((item, i) => {
    let cle = cles[i];
    if (cle === undefined) {
      while (prises.has(libre)) libre++;
      cle = libre++;
    }
    if (!parItem.has(item)) parItem.set(item, cle);
    return cle;
  });
  return { cles: resultat, parItem };
}

/** The same view: each item drawn before keeps its key. */
export function clesParItem<T>(precedentes: ClesAttribuees<T>, items: readonly T[]): ClesAttribuees<T> {
  const vus = new Set<T>();
  return completer(
    items,
    items.map((item) => {
      // The same item twice (records sharing an id) keeps its key once.
      if (vus.has(item)) return undefined;
      vus.add(item);
      return precedentes.parItem.get(item);
    }),
  );
}

/** A new view: each place keeps the key it had. */
export function clesParPlace<T>(precedentes: ClesAttribuees<T>, items: readonly T[]): ClesAttribuees<T> {
  return completer(
    items,
    items.map((_, i) => precedentes.cles[i]),
  );
}

/**
 * The keys of `items` (identities: a record's id, or the object itself), `vue` naming
 * the view they belong to (the search and filters). A render React throws away may have
 * moved the keys on: they stay distinct and valid, only their reuse is less than it
 * could have been.
 */
export function useClesStables<T>(items: readonly T[], vue: string): readonly number[] {
  const precedentes = useRef<{ vue: string; cles: ClesAttribuees<T> }>({
    vue,
    cles: { cles: [], parItem: new Map() },
  });
  return useMemo(() => {
    const avant = precedentes.current;
    const cles = avant.vue === vue ? clesParItem(avant.cles, items) : clesParPlace(avant.cles, items);
    precedentes.current = { vue, cles };
    return cles.cles;
  }, [items, vue]);
}
