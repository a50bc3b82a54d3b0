// A long list drawn a part at a time: its first cards at once, the next ones as the
// reader scrolls near the end of what is drawn or moves the keyboard focus onto its
// last cards. A new search or filter starts again from the first part.
//
// The first part of a new search is as large as the window and the margin below it
// need, learnt from the list as laid out (when the list's element is given): the search
// then draws its cards in one render, instead of a part followed at once by the next one.

import { startTransition, useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';

/** How far below the window the next cards are already drawn, so that scrolling meets no gap. */
const MARGE_AVANT = 600;
/** The focus on one of the last cards drawn draws the next ones, so Tab never leaves the list early. */
const CARTES_AVANT_LA_FIN = 4;

/**
 * How many of the list's items reach from its top down to `bas` (the margin's end),
 * from the `n` items drawn in `boite`; one more covers the gap below the last row.
 * Null unless the list is laid out with its top in the window: scrolled past, its
 * box tells nothing about the place a new search's cards will have.
 */
export function elementsJusquA(
  boite: { top: number; height: number },
  n: number,
  bas: number,
): number | null {
  if (n <= 0 || !(boite.height > 0) || boite.top < 0) return null;
  return Math.ceil((bas - boite.top) / (boite.height / n)) + 1;
}

export function useAffichageProgressif(total: number, parPas: number, cle: string) {
  const [premiere, setPremiere] = useState(parPas);
  const [etat, setEtat] = useState({ cle, n: parPas });
  // Without a way to see the end of the list (an old engine), every card is drawn.
  const observable = typeof IntersectionObserver === 'function';
  // Kept in the state, so that going back to an earlier search starts from the first part too.
  if (observable && etat.cle !== cle) setEtat({ cle, n: premiere });
  const n = !observable ? total : etat.cle === cle ? etat.n : premiere;
  const reste = n < total;
  const suite = useRef<HTMLDivElement>(null);
  /** The list's element, whose box tells how many items the window holds: set as its `ref`. */
  const boiteListe = useRef<HTMLElement | null>(null);
  const liste = useCallback((el: HTMLElement | null) => {
    boiteListe.current = el;
  }, []);

  // The list as laid out tells how many items the window and its margin hold: every new
  // search starts with as many (the observer draws what is missing, at the first screen or
  // in a larger window). It only grows, so that rows drawn in part do not make it swing.
  useLayoutEffect(() => {
    const boite = reste && observable ? boiteListe.current?.getBoundingClientRect() : undefined;
    const besoin = boite ? elementsJusquA(boite, n, window.innerHeight + MARGE_AVANT) : null;
    if (besoin !== null && besoin > premiere) setPremiere(besoin);
    // Measured again once a search or a new part has laid other items out.
  }, [n, reste, observable, cle, premiere]);

  const plus = useCallback(() => {
    startTransition(() =>
      setEtat((e) => {
        const courant = e.cle === cle ? e.n : parPas;
        return { cle, n: Math.min(total, courant + parPas) };
      }),
    );
  }, [cle, parPas, total]);

  useEffect(() => {
    const el = suite.current;
    if (!el || !reste || !observable) return;
    const observateur = new IntersectionObserver(
      (entrees) => {
        if (entrees.some((e) => e.isIntersecting)) plus();
      },
      { rootMargin: `0px 0px ${MARGE_AVANT}px 0px` },
    );
    observateur.observe(el);
    return () => observateur.disconnect();
    // A new part drawn while the end is still in sight asks for the next one: the observer starts again.
  }, [reste, observable, plus, n]);

  /** For the card at `position` in the list: draws the next part when it takes the focus near the end. */
  const surFocus = (position: number) => (reste && position >= n - CARTES_AVANT_LA_FIN ? plus : undefined);

  return { n, reste, suite, liste, surFocus };
}
