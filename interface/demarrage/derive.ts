// When and how far the page's two halos drift. Their drift is the stylesheet's own
// paused animations ("vlDerive1", "vlDerive2"), moved on a step at a time: each image
// drawn costs a repaint of the halo's part of the window, which a software-rendered
// display pays dearly, so the drift moves only while someone is at the window, and by
// steps as large as the eye lets pass unseen. Each halo takes its own steps: the two
// stand in opposite corners, and moved in one image they have the whole window
// between them repainted.

/** One halo's drift, as the stylesheet animates it. */
export interface DeriveHalo {
  /** The keyframes' name. */
  readonly animation: string;
  /** The animation's round, ms: out to its keyframe at 50 % and back, eased in and out each way. */
  readonly tourMs: number;
  /**
   * The largest part of its way out (0 at rest, 1 at its farthest) that one step may
   * move it: no pixel of the window then changes by two levels of colour (of 255),
   * which the eye does not see as a jump on a shade this soft, in any theme. The
   * first halo, the larger move on the steeper ramp of colour, takes sixths; the
   * second, three tenths.
   */
  readonly pas: number;
}

export const DERIVES: readonly DeriveHalo[] = [
  { animation: 'vlDerive1', tourMs: 24000, pas: 1 / 6 },
  { animation: 'vlDerive2', tourMs: 28000, pas: 0.3 },
];

/** The animations that make the halos drift. */
export const ANIMATIONS_DERIVE: readonly string[] = DERIVES.map((d) => d.animation);

/** The drift comes to rest once the window has not been used for this long. */
export const REPOS_DERIVE_MS = 10000;

// CSS's ease-in-out: the cubic Bézier curve from (0, 0) to (1, 1) through the
// control points (0.42, 0) and (0.58, 1). Each coordinate grows with the curve's
// parameter, which is found by halving.
const bezier = (a: number, b: number, u: number) =>
  3 * a * u * (1 - u) ** 2 + 3 * b * u * u * (1 - u) + u ** 3;
function parametre(a: number, b: number, valeur: number): number {
  let bas = 0;
  let haut = 1;
  for (let i = 0; i < 52; i++) {
    const milieu = (bas + haut) / 2;
    if (bezier(a, b, milieu) < valeur) bas = milieu;
    else haut = milieu;
  }
  return (bas + haut) / 2;
}
/** The eased progress at `x` of the time (both from 0 to 1). */
export const adoucir = (x: number) => bezier(0, 1, parametre(0.42, 0.58, x));
/** The part of the time at which the eased progress reaches `y`. */
const instantDe = (y: number) => bezier(0.42, 0.58, parametre(0, 1, y));

/** How far out a halo stands at drift time `t` (ms): 0 at rest, 1 at its farthest. */
export function eloignement(derive: DeriveHalo, t: number): number {
  const demi = derive.tourMs / 2;
  const x = (t % derive.tourMs) / demi;
  return x < 1 ? adoucir(x) : 1 - adoucir(x - 1);
}

/** The first drift time after `t` at which the halo has moved its step's worth. */
export function prochainPas(derive: DeriveHalo, t: number): number {
  const demi = derive.tourMs / 2;
  // Within each half of the round the eased progress runs from 0 to 1, outward or
  // back; a step that outruns the turn takes the rest of its way past it.
  let debut = Math.floor(t / demi) * demi;
  let parcouru = adoucir((t - debut) / demi);
  let reste = derive.pas;
  while (parcouru + reste > 1) {
    reste -= 1 - parcouru;
    debut += demi;
    parcouru = 0;
  }
  return debut + instantDe(parcouru + reste) * demi;
}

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
