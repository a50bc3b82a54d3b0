// The interface zoom, offered to the user as the text size. Six levels only; the level
// is kept in the web view's storage (absent key = 1) and applied through the shell's
// own zoom inside the desktop program, through CSS zoom in a plain browser. Every
// application runs on one serial chain so that quick steps never land out of order.

import { cleZoom } from '../services/cles';
import { stockageParDefaut } from '../services/stockage';
import { estNatif, invoquer } from '../services/pontNatif';

export const niveauxZoom = [0.8, 0.9, 1, 1.1, 1.25, 1.5] as const;
export const zoomParDefaut = 1;

type Stockage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

export interface OptionsZoom {
  readonly stockage?: () => Stockage | null | undefined;
  readonly fenetre?: () => Window | null | undefined;
  /** True inside the desktop shell. */
  readonly natif?: () => boolean;
  /** Sets the web view's zoom factor (the shell's command). */
  readonly zoomNatif?: (niveau: number) => Promise<unknown>;
}

/** The level a value stands for, or null when, read as a number, it is none of the six. */
export function niveauValide(valeur: unknown): number | null {
  if (valeur === null || valeur === undefined || valeur === '') return null;
  const n = Number(valeur);
  return niveauxZoom.find((niveau) => niveau === n) ?? null;
}

/** The screen's available width, height and colour depth, or "?" when they cannot be read. */
export function signatureEcran(fenetre: Window | null | undefined = globalThis.window): string {
  try {
    const ecran = fenetre?.screen;
    if (!ecran) return '?';
    const parties = [ecran.availWidth, ecran.availHeight, ecran.colorDepth];
    return parties.every((p) => typeof p === 'number' && Number.isFinite(p)) ? parties.join('x') : '?';
  } catch {
    return '?';
  }
}

/**
 * A wheel-gesture accumulator: (delta, delta mode, time in ms) → −1, 0 or +1. Deltas of
 * one direction add up until they reach 50 px; at most one step goes through every
 * 110 ms, and a pause of more than 250 ms starts a new gesture.
 */
export function gesteMolette(): (delta: number, mode: number, temps: number) => -1 | 0 | 1 {
  const SEUIL = 50;
  const REPOS = 110;
  const FIN_GESTE = 250;
  let somme = 0;
  let dernierEvenement = -Infinity;
  let dernierPas = -Infinity;
  return (delta, mode, temps) => {
    const px = mode === 1 ? delta * 16 : mode === 2 ? delta * 400 : delta;
    if (!px || !Number.isFinite(px)) return 0;
    if (temps - dernierEvenement > FIN_GESTE || (somme !== 0 && Math.sign(px) !== Math.sign(somme)))
      somme = 0;
    dernierEvenement = temps;
    somme += px;
    if (temps - dernierPas < REPOS || Math.abs(somme) < SEUIL) return 0;
    const pas = somme > 0 ? -1 : 1;
    somme = 0;
    dernierPas = temps;
    return pas;
  };
}

export function creerZoom(options: OptionsZoom = {}) {
  const stockage = options.stockage ?? stockageParDefaut;
  const fenetre = options.fenetre ?? (() => globalThis.window);
  const natif = options.natif ?? estNatif;
  const zoomNatif =
    options.zoomNatif ?? ((niveau: number) => invoquer('plugin:webview|set_webview_zoom', { value: niveau }));

  let enAttente: number | null = null;
  let ratioBase: number | null = null;
  let signatureBase = '?';
  let chaine: Promise<unknown> = Promise.resolve();
  let revision = 0;
  const abonnes = new Set<() => void>();

  function notifier(): void {
    revision++;
    for (const abonne of [...abonnes]) {
      try {
        abonne();
      } catch {
        // one subscriber's failure must not keep the others from redrawing
      }
    }
  }

  function ratioPixels(): number {
    try {
      const r = fenetre()?.devicePixelRatio;
      return typeof r === 'number' && r > 0 ? r : 1;
    } catch {
      return 1;
    }
  }

  function noterBase(niveau: number): void {
    ratioBase = ratioPixels() / niveau;
    signatureBase = signatureEcran(fenetre());
  }

  function zoomStocke(): number {
    try {
      return niveauValide(stockage()?.getItem(cleZoom)) ?? zoomParDefaut;
    } catch {
      return zoomParDefaut;
    }
  }

  function stocker(niveau: number): void {
    try {
      if (niveau === zoomParDefaut) stockage()?.removeItem(cleZoom);
      else stockage()?.setItem(cleZoom, String(niveau));
    } catch {
      // not stored: the level holds for this run only
    }
  }

  /** The level the web view is measured at, or null when it cannot be measured. */
  function zoomDetecte(): number | null {
    if (ratioBase === null || signatureEcran(fenetre()) !== signatureBase) return null;
    const r = ratioPixels() / ratioBase;
    return niveauxZoom.find((niveau) => Math.abs(niveau - r) <= 0.02) ?? null;
  }

  async function appliquer(niveau: number): Promise<void> {
    try {
      if (natif()) {
        await zoomNatif(niveau);
      } else {
        const racine = fenetre()?.document?.documentElement;
        if (racine) racine.style.setProperty('zoom', niveau === 1 ? '' : String(niveau));
      }
    } catch {
      // the zoom stays where the platform left it
    }
    noterBase(niveau);
    if (enAttente === niveau) enAttente = null;
    notifier();
  }

  function mettreEnFile(niveau: number): Promise<void> {
    const application = chaine.then(() => appliquer(niveau));
    chaine = application;
    return application;
  }

  /** Asks for a level (an invalid one becomes 1); resolves with it once applied. */
  async function reglerZoom(niveau: unknown): Promise<number> {
    const n = niveauValide(niveau) ?? zoomParDefaut;
    enAttente = n;
    stocker(n);
    notifier();
    await mettreEnFile(n);
    return n;
  }

  function zoomCourant(): number {
    return enAttente ?? zoomDetecte() ?? zoomStocke();
  }

  /** As `zoomCourant`, but null when the zoom was changed by other means and cannot be measured. */
  function zoomMesure(): number | null {
    return enAttente ?? zoomDetecte();
  }

  /** The level `n` positions away from the current one, kept within the six. */
  function pasZoom(n: number): number {
    let position = niveauxZoom.indexOf(zoomCourant() as (typeof niveauxZoom)[number]);
    if (position < 0) position = niveauxZoom.indexOf(zoomParDefaut);
    const cible = Math.min(niveauxZoom.length - 1, Math.max(0, position + Math.trunc(n)));
    return niveauxZoom[cible];
  }

  function ecouterZoom(abonne: () => void): () => void {
    abonnes.add(abonne);
    return () => {
      abonnes.delete(abonne);
    };
  }

  function ecranChange(): void {
    if (signatureEcran(fenetre()) === signatureBase) return;
    ratioBase = null;
    notifier();
  }

  /** Start-up: applies the stored level when it is not 1, then follows screen changes. */
  function initialiserZoom(): void {
    const stocke = zoomStocke();
    if (stocke === zoomParDefaut) {
      noterBase(zoomParDefaut);
    } else {
      enAttente = stocke;
      void mettreEnFile(stocke);
    }
    try {
      const f = fenetre();
      f?.addEventListener('resize', ecranChange);
      f?.matchMedia?.('(resolution: 1dppx)')?.addEventListener?.('change', ecranChange);
    } catch {
      // without these events the level simply stays measured
    }
  }

  /** The shortcut shown in the dial's tooltip: the shell's own, on Windows only. */
  function raccourciZoom(): string | null {
    try {
      const agent = fenetre()?.navigator?.userAgent ?? '';
      return natif() && /win/i.test(agent) ? 'Ctrl +' : null;
    } catch {
      return null;
    }
  }

  return {
    reglerZoom,
    zoomCourant,
    zoomMesure,
    zoomDetecte,
    pasZoom,
    ecouterZoom,
    initialiserZoom,
    raccourciZoom,
    /** Counts notifications: lets components know they must draw again. */
    revisionZoom: (): number => revision,
  };
}

// The page's one zoom controller.
export const {
  reglerZoom,
  zoomCourant,
  zoomMesure,
  zoomDetecte,
  pasZoom,
  ecouterZoom,
  initialiserZoom,
  raccourciZoom,
  revisionZoom,
} = creerZoom();
