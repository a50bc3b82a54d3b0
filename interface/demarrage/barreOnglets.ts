// The arithmetic of the scrolling tab strip, apart from the DOM: the depth effect,
// the edge shading, the wheel, the one-time scroll hint and bringing the active tab
// into view.

/** Scale and opacity of a tab for its distance to the strip's centre. */
export function profondeurOnglet(
  centreOnglet: number,
  centreBande: number,
  demiLargeur: number,
  actif: boolean,
): { echelle: number; opacite: number } {
  const w = demiLargeur > 0 ? Math.min(1, Math.abs(centreOnglet - centreBande) / demiLargeur) : 0;
  const s = actif ? 1.05 : 1;
  const echelle = Math.round(s * (1 - 0.2 * w * 0.15) * 10_000) / 10_000;
  const opacite = Math.round((1 - 0.55 * w * 0.15) * 1000) / 1000;
  return { echelle, opacite };
}

/** Beyond this many pixels from an end, the strip shades that edge. */
export const margeOmbre = 4;

/** The edges to shade, given the width hidden on the left. */
export function ombresBande(gauche: number, largeurDefilee: number, largeurVisible: number) {
  return {
    fl: gauche > margeOmbre,
    fr: largeurDefilee - largeurVisible - gauche > margeOmbre,
  };
}

/** The strip holds more than it shows. */
export function deborde(largeurDefilee: number, largeurVisible: number): boolean {
  return largeurDefilee > largeurVisible + 1;
}

/** A vertical wheel turn scrolls the strip sideways, unless a modifier is held or the turn is sideways. */
export function roueDefileBande(
  e: { deltaX: number; deltaY: number; ctrlKey: boolean; metaKey: boolean },
  largeurDefilee: number,
  largeurVisible: number,
): boolean {
  if (e.ctrlKey || e.metaKey) return false;
  if (Math.abs(e.deltaX) >= Math.abs(e.deltaY)) return false;
  return deborde(largeurDefilee, largeurVisible);
}

/** Ease in and out, quadratic. */
export function adoucir(y: number): number {
  return y < 0.5 ? 2 * y * y : 1 - (2 - 2 * y) ** 2 / 2;
}

export type EtapeSurvol =
  | { readonly genre: 'glisser'; readonly vers: number; readonly duree: number }
  | { readonly genre: 'pause'; readonly duree: number };

/**
 * The scroll hint shown once: from position b to the end, a pause, back to the start,
 * a pause, then back to b. Nothing when the strip overflows by 4 px or less.
 */
export function planSurvol(b: number, largeurDefilee: number, largeurVisible: number): EtapeSurvol[] {
  const fin = largeurDefilee - largeurVisible;
  if (fin <= margeOmbre) return [];
  const etapes: EtapeSurvol[] = [];
  if (fin - b > margeOmbre) etapes.push({ genre: 'glisser', vers: fin, duree: 650 });
  etapes.push({ genre: 'pause', duree: 140 });
  etapes.push({ genre: 'glisser', vers: 0, duree: 800 });
  etapes.push({ genre: 'pause', duree: 120 });
  if (b > margeOmbre) etapes.push({ genre: 'glisser', vers: b, duree: 450 });
  return etapes;
}

/** Space left between the active tab and the edge it crossed, once it is brought into view. */
export const margeActif = 56;

/**
 * How far to scroll so that the active tab is wholly visible (2 px tolerance),
 * leaving `margeActif` px between it and the edge it crossed; 0 when it already is.
 * Edges are on screen, in pixels.
 */
export function decalageVersActif(
  onglet: { left: number; right: number },
  bande: { left: number; right: number },
): number {
  const tolerance = 2;
  if (onglet.left < bande.left - tolerance) return onglet.left - bande.left - margeActif;
  if (onglet.right > bande.right + tolerance) return onglet.right - bande.right + margeActif;
  return 0;
}

/** A drag longer than this many pixels is a drag, not a click. */
export const seuilGlisser = 4;
