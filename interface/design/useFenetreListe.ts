// A long list drawn as far as it can be seen (the rules are in fenetreListe.ts): the rows
// in the window and a margin around them, its first and last rows, the focused row and
// its neighbours; the other rows hold their places. Rows are measured as they are drawn.
// The item at the window's top stays where it is on the screen when rows above it change
// height (drawn for the first time, or laid out at another width).

import { useCallback, useEffect, useLayoutEffect, useRef, useState, type FocusEvent } from 'react';
import { flushSync } from 'react-dom';
import {
  avecReleves,
  bandeSuivante,
  colonnesDe,
  hautsDesRangees,
  mesuresVides,
  morceaux,
  nombreDeRangees,
  rangeesDessinees,
  type Mesures,
  type Plage,
} from './fenetreListe';

/**
 * How far above and below the window rows are drawn, so that scrolling meets no gap. The
 * rows are drawn again once the window comes within a third of it of their ends: 133 px,
 * more than the keyboard's smooth scroll moves the page in a frame (about 85 px in the
 * real window), so that a scroll the engine draws ahead of the page finds rows there.
 */
const MARGE = 400;

/**
 * Renders the list may ask for in a row without the window being scrolled or resized:
 * a first screen or a jump settles in four at most; past this many the rows' heights do
 * not hold still (content that changes size as it is measured), and the list keeps what
 * it has drawn until the next scroll rather than drawing again and again.
 */
const RENDUS_SANS_DEFILEMENT = 12;

/** The attribute that gives an item's place in the list, on each item's element (`place`). */
const ATTRIBUT_PLACE = 'data-place';

interface Etat {
  /** The rows drawn around the window. */
  bande: Plage;
  mesures: Mesures;
  /** The place of the item holding the keyboard focus. */
  focus: number | null;
}

/** An item's box: its element's, or its first child's where the element draws none (display: contents). */
function boiteDe(el: Element): DOMRect {
  const b = el.getBoundingClientRect();
  const enfant = el.firstElementChild;
  return b.width === 0 && b.height === 0 && enfant ? enfant.getBoundingClientRect() : b;
}

const placeDe = (el: Element) => Number(el.getAttribute(ATTRIBUT_PLACE));

/** The attribute that names the element of the item at `position`. */
const place = (position: number) => ({ [ATTRIBUT_PLACE]: position }) as const;

/**
 * The list of `total` items as drawn: `morceaux` (spacers and runs of items), `liste` for
 * the list's element (its `ref`), its focus handlers, and `place(position)`, the attributes
 * of each item's element. Before the list is laid out, its first `premiers` items are drawn.
 */
export function useFenetreListe(total: number, premiers: number) {
  // Without a way to see the list's size change (an old engine), every item is drawn.
  const mesurable = typeof ResizeObserver === 'function';
  const [etat, setEtat] = useState<Etat>(() => ({
    bande: { debut: 0, fin: premiers },
    mesures: mesuresVides,
    focus: null,
  }));
  const grille = useRef<HTMLElement | null>(null);
  const observateur = useRef<ResizeObserver | null>(null);
  const courant = useRef({ etat, total });
  /** The first item in the window and its distance from the list's top when last laid out. */
  const ancre = useRef<{ place: number; decalage: number } | null>(null);
  /**
   * The renders the list asked for itself since the window was last scrolled or resized,
   * or the list drawn for another reason (a search, the focus), and where it left the window.
   */
  const suite = useRef({ rendus: 0, haut: 0, largeur: 0, hauteur: 0 });
  /** The state the list last set itself. */
  const sien = useRef<Etat | null>(null);

  /** Measures the rows drawn, keeps the item in sight in its place, and draws the rows the window needs. */
  const verifier = useCallback((apresRendu: boolean) => {
    const el = grille.current;
    if (!el) return;
    let boite = el.getBoundingClientRect();
    // Not laid out (in a part of the page not shown): nothing to learn.
    if (!(boite.width > 0)) return;
    const { etat: e, total: t } = courant.current;
    // Scrolled or resized by someone else since the list last left it: a new run of renders.
    const s = suite.current;
    if (boite.top !== s.haut || window.innerWidth !== s.largeur || window.innerHeight !== s.hauteur)
      s.rendus = 0;
    const items = Array.from(el.querySelectorAll(`:scope > [${ATTRIBUT_PLACE}]`));
    const style = getComputedStyle(el);
    const colonnes = colonnesDe(style.gridTemplateColumns);
    const releves = new Map<number, number>();
    for (const item of items) {
      const r = Math.floor(placeDe(item) / colonnes);
      releves.set(r, Math.max(releves.get(r) ?? 0, boiteDe(item).height));
    }
    const mesures = avecReleves(e.mesures, colonnes, boite.width, parseFloat(style.rowGap) || 0, [
      ...releves,
    ]);
    const hauts = hautsDesRangees(mesures, nombreDeRangees(t, colonnes));
    const autreDisposition = mesures.colonnes !== e.mesures.colonnes || mesures.largeur !== e.mesures.largeur;

    // The item that was in sight goes back where it was on the screen: where it now is
    // once drawn again, or where its row will be at another width.
    const tenue = ancre.current;
    if (tenue && boite.top < 0 && (apresRendu || autreDisposition)) {
      const item = autreDisposition ? null : items.find((i) => placeDe(i) === tenue.place);
      const decalage = item
        ? boiteDe(item).top - boite.top
        : autreDisposition
          ? hauts[Math.floor(tenue.place / colonnes)]
          : undefined;
      const ecart = decalage === undefined ? 0 : decalage - tenue.decalage;
      if (Math.abs(ecart) >= 0.5) {
        window.scrollBy({ top: ecart, behavior: 'instant' });
        boite = el.getBoundingClientRect();
      }
    }

    const bande = bandeSuivante(
      autreDisposition ? { debut: 0, fin: 0 } : e.bande,
      hauts,
      -boite.top,
      window.innerHeight - boite.top,
      MARGE,
    );
    ancre.current = null;
    if (boite.top < 0) {
      if (autreDisposition && tenue) {
        ancre.current = { place: tenue.place, decalage: hauts[Math.floor(tenue.place / colonnes)] ?? 0 };
      } else {
        for (const item of items) {
          const b = boiteDe(item);
          if (b.bottom <= 0 || b.top >= window.innerHeight) continue;
          ancre.current = { place: placeDe(item), decalage: b.top - boite.top };
          break;
        }
      }
    }
    // Where the list leaves the window, its own correction included.
    Object.assign(s, { haut: boite.top, largeur: window.innerWidth, hauteur: window.innerHeight });
    if ((mesures === e.mesures && bande === e.bande) || s.rendus >= RENDUS_SANS_DEFILEMENT) return;
    s.rendus++;
    setEtat((p) => (sien.current = { ...p, mesures, bande }));
  }, []);

  const liste = useCallback((el: HTMLElement | null) => {
    if (grille.current) observateur.current?.unobserve(grille.current);
    grille.current = el;
    if (el) observateur.current?.observe(el);
  }, []);

  // After each render: the rows just drawn are measured, and those still missing drawn at once.
  useLayoutEffect(() => {
    if (etat !== sien.current || total !== courant.current.total) suite.current.rendus = 0;
    courant.current = { etat, total };
    if (mesurable) verifier(true);
  });

  // A scroll, a window or a list of another size: checked once a frame, drawn before it shows.
  useEffect(() => {
    if (!mesurable) return;
    let image = 0;
    const auProchainAffichage = () => {
      if (image) return;
      image = requestAnimationFrame(() => {
        image = 0;
        flushSync(() => verifier(false));
      });
    };
    window.addEventListener('scroll', auProchainAffichage, { passive: true });
    window.addEventListener('resize', auProchainAffichage);
    const o = new ResizeObserver(auProchainAffichage);
    observateur.current = o;
    if (grille.current) o.observe(grille.current);
    return () => {
      cancelAnimationFrame(image);
      window.removeEventListener('scroll', auProchainAffichage);
      window.removeEventListener('resize', auProchainAffichage);
      o.disconnect();
      observateur.current = null;
    };
  }, [mesurable, verifier]);

  /** The focus comes onto an item: it stays drawn, with the items before and after it. */
  const surFocus = useCallback((ev: FocusEvent<HTMLElement>) => {
    const item = (ev.target as Element).closest(`[${ATTRIBUT_PLACE}]`);
    const focus = item && ev.currentTarget.contains(item) ? placeDe(item) : null;
    setEtat((e) => (e.focus === focus ? e : { ...e, focus }));
  }, []);
  /** The focus leaves the list; not when the window alone loses it (the item keeps it then). */
  const surSortie = useCallback((ev: FocusEvent<HTMLElement>) => {
    const el = ev.currentTarget;
    const vers = ev.relatedTarget;
    if ((vers instanceof Node && el.contains(vers)) || el.contains(document.activeElement)) return;
    setEtat((e) => (e.focus === null ? e : { ...e, focus: null }));
  }, []);

  const { mesures } = etat;
  const n = nombreDeRangees(total, mesures.colonnes);
  const focus = etat.focus === null ? null : Math.floor(etat.focus / mesures.colonnes);
  const plages = mesurable ? rangeesDessinees(n, etat.bande, focus) : [{ debut: 0, fin: n }];
  // The list keeps its whole height while the page swaps the rows drawn: were it shorter
  // for a moment (rows gone, those coming not yet there), the window scrolled near its
  // end would be pulled up to the new end.
  const hauteur = mesurable ? hautsDesRangees(mesures, n)[n]! : undefined;
  return { morceaux: morceaux(plages, mesures, total), liste, surFocus, surSortie, place, hauteur };
}
