// When the page's two halos drift. Their drift is the stylesheet's own paused
// animations ("vlDerive1", "vlDerive2"), moved on a step at a time: each image
// drawn costs a redraw of the whole window, which a software-rendered display
// pays dearly, so the drift moves only while someone is at the window.

/** The animations that make the halos drift. */
export const ANIMATIONS_DERIVE: readonly string[] = ['vlDerive1', 'vlDerive2'];

/**
 * Time between two steps of the drift. Each step repaints the halos across the
 * whole window, the dearest image the page draws while someone moves the
 * pointer, so there is one a second; the drift itself is slow enough (the
 * stylesheet's 24 s and 28 s rounds) that every step stays below two levels of
 * colour (of 255) anywhere on the halos, which the eye does not see as a jump
 * on a shade this soft.
 */
export const PAS_DERIVE_MS = 1000;

/** The drift comes to rest once the window has not been used for this long. */
export const REPOS_DERIVE_MS = 10000;

/** What the drift depends on, as the page last saw it. */
export interface EtatFenetre {
  /** The page is shown (the window is neither hidden nor minimised). */
  readonly visible: boolean;
  /** The window has the keyboard focus. */
  readonly active: boolean;
  /** The user asks for reduced motion. */
  readonly mouvementReduit: boolean;
  /** The halos are not drawn (more contrast, forced colours). */
  readonly halosMasques: boolean;
  /** When the user last used the window (moved the pointer, typed, scrolled…), in ms. */
  readonly derniereActivite: number;
}

/** Whether the halos drift at `maintenant` (ms, same clock as `derniereActivite`). */
export function deriveEnCours(etat: EtatFenetre, maintenant: number): boolean {
  return (
    etat.visible &&
    etat.active &&
    !etat.mouvementReduit &&
    !etat.halosMasques &&
    maintenant - etat.derniereActivite < REPOS_DERIVE_MS
  );
}
