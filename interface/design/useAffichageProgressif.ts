// A long list drawn a part at a time: its first cards at once, the next ones as the
// reader scrolls near the end of what is drawn or moves the keyboard focus onto its
// last cards. A new search or filter starts again from the first part.

import { startTransition, useCallback, useEffect, useRef, useState } from 'react';

/** How far below the window the next cards are already drawn, so that scrolling meets no gap. */
const MARGE_AVANT = '600px';
/** The focus on one of the last cards drawn draws the next ones, so Tab never leaves the list early. */
const CARTES_AVANT_LA_FIN = 4;

export function useAffichageProgressif(total: number, parPas: number, cle: string) {
  const [etat, setEtat] = useState({ cle, n: parPas });
  // Without a way to see the end of the list (an old engine), every card is drawn.
  const observable = typeof IntersectionObserver === 'function';
  const n = !observable ? total : etat.cle === cle ? etat.n : parPas;
  const reste = n < total;
  const suite = useRef<HTMLDivElement>(null);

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
      { rootMargin: `0px 0px ${MARGE_AVANT} 0px` },
    );
    observateur.observe(el);
    return () => observateur.disconnect();
    // A new part drawn while the end is still in sight asks for the next one: the observer starts again.
  }, [reste, observable, plus, n]);

  /** For the card at `position` in the list: draws the next part when it takes the focus near the end. */
  const surFocus = (position: number) => (reste && position >= n - CARTES_AVANT_LA_FIN ? plus : undefined);

  return { n, reste, suite, surFocus };
}
