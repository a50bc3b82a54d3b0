// For tests of the lists drawn as far as they are seen, in a page that lays nothing out:
// lays the list out as the browser lays a grid out, from what is drawn (each spacer a
// row of its own, as high as its style says; items `colonnes` a row, each row as high as
// `hauteur` gives, `ecart` apart), with the list's top `haut` px down the page, a window
// scrolled by `defiler`, and a size watcher that the list's hook takes as a real one.

export interface GrilleFactice {
  /** Scrolls the window to `y` and tells the page, as a scroll does. */
  defiler: (y: number) => void;
  /** The top of the item at a place in the page, or null when it is not drawn. */
  hautDe: (place: number) => number | null;
  /** How far the window is scrolled. */
  defilement: () => number;
  retablir: () => void;
}

interface Rangee {
  top: number;
  /** Items in it so far. */
  n: number;
  height: number;
}

export function grilleFactice({
  selecteur,
  colonnes,
  hauteur,
  ecart,
  haut,
  largeur = 800,
}: {
  /** The list's element. */
  selecteur: string;
  colonnes: number;
  /** The height of the row of items that holds a place. */
  hauteur: (rangee: number) => number;
  ecart: number;
  haut: number;
  largeur?: number;
}): GrilleFactice {
  let y = 0;
  const boite = (top: number, height: number, width = largeur) =>
    ({ top, height, width, bottom: top + height, left: 0, right: width, x: 0, y: top }) as DOMRect;

  /** Each drawn item's top and height from the list's top, and the list's height. */
  function disposer(liste: Element) {
    const items = new Map<number, { top: number; height: number }>();
    let bas = 0;
    let premiere = true;
    let rangee = null as Rangee | null;
    const nouvelleRangee = (height: number): Rangee => {
      const top = premiere ? 0 : bas + ecart;
      premiere = false;
      rangee = { top, n: 0, height };
      bas = top + height;
      return rangee;
    };
    for (const enfant of Array.from(liste.children)) {
      if (!(enfant instanceof HTMLElement)) continue;
      const place = enfant.dataset.place;
      if (place === undefined) {
        nouvelleRangee(parseFloat(enfant.style.height) || 0);
        rangee = null;
        continue;
      }
      const p = Number(place);
      const r = rangee && rangee.n < colonnes ? rangee : nouvelleRangee(hauteur(Math.floor(p / colonnes)));
      r.n++;
      items.set(p, { top: r.top, height: r.height });
    }
    return { items, hauteur: bas };
  }

  const liste = () => document.querySelector(selecteur);
  const avant = {
    boite: HTMLElement.prototype.getBoundingClientRect,
    style: window.getComputedStyle,
    scrollBy: window.scrollBy,
    observateur: (globalThis as { ResizeObserver?: unknown }).ResizeObserver,
  };
  HTMLElement.prototype.getBoundingClientRect = function (this: HTMLElement) {
    const l = liste();
    if (!l) return avant.boite.call(this);
    if (this === l) return boite(haut - y, disposer(l).hauteur);
    const place = this.parentElement?.parentElement === l ? this.parentElement.dataset.place : undefined;
    const item = place === undefined ? undefined : disposer(l).items.get(Number(place));
    return item ? boite(haut - y + item.top, item.height, largeur / colonnes) : avant.boite.call(this);
  };
  window.getComputedStyle = function (el: Element, pseudo?: string | null) {
    const style = avant.style.call(window, el, pseudo);
    if (el !== liste()) return style;
    // What the list's hook reads of its element's style.
    return {
      gridTemplateColumns: Array.from({ length: colonnes }, () => `${largeur / colonnes}px`).join(' '),
      rowGap: `${ecart}px`,
    } as CSSStyleDeclaration;
  };
  window.scrollBy = ((options: ScrollToOptions) => {
    y += options.top ?? 0;
  }) as typeof window.scrollBy;
  class Observateur {
    observe() {}
    unobserve() {}
    disconnect() {}
  }
  (globalThis as { ResizeObserver?: unknown }).ResizeObserver = Observateur;

  return {
    defiler: (nouveau) => {
      y = nouveau;
      window.dispatchEvent(new Event('scroll'));
    },
    defilement: () => y,
    hautDe: (place) => {
      const l = liste();
      const item = l ? disposer(l).items.get(place) : undefined;
      return item ? haut + item.top : null;
    },
    retablir: () => {
      HTMLElement.prototype.getBoundingClientRect = avant.boite;
      window.getComputedStyle = avant.style;
      window.scrollBy = avant.scrollBy;
      (globalThis as { ResizeObserver?: unknown }).ResizeObserver = avant.observateur;
    },
  };
}
