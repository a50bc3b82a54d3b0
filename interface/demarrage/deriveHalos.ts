// Moves the page's two halos on, a step at a time, while the drift's rules allow
// it, and not at all otherwise: no timer runs while the window is hidden,
// minimised or left for another, nor under reduced motion. Each step seeks a
// halo's paused drift animation in the stylesheet to the drift's own time, so the
// halo stands exactly where the running animation would have it; the steps come
// as the drift's rules space them (derive.ts), each halo's on its own, so that an
// image repaints one corner of the window, not both and all between. Started once
// by the start-up module.

import { ANIMATIONS_DERIVE, DERIVES, deriveEnCours, prochainPas, type EtatFenetre } from './derive';

const MOUVEMENT_REDUIT = '(prefers-reduced-motion: reduce)';
const HALOS_MASQUES = '(prefers-contrast: more), (forced-colors: active)';
/** What tells that someone is using the window. */
const GESTES = ['pointermove', 'pointerdown', 'keydown', 'wheel', 'touchstart'] as const;

type Ecoute = readonly [EventTarget | null, string, () => void, AddEventListenerOptions?];

/** What a step moves: an animation whose time the drift sets. */
export interface AnimationDerive {
  /** The keyframes' name, which tells the halo. */
  readonly animationName: string;
  currentTime: CSSNumberish | null;
}

export interface OptionsDerive {
  readonly fenetre?: Window;
  /** Milliseconds, monotonic; the page's own clock unless a test gives one. */
  readonly horloge?: () => number;
  /** The drift animations on the page now; the document's own unless a test gives them. */
  readonly animations?: () => readonly AnimationDerive[];
}

function animationsDuDocument(doc: Document): readonly AnimationDerive[] {
  // Looked up at every step: a change of style (the contrast preference, say)
  // replaces them.
  return (doc.getAnimations?.() ?? []).filter((a): a is CSSAnimation =>
    ANIMATIONS_DERIVE.includes((a as CSSAnimation).animationName),
  );
}

function correspond(fenetre: Window, requete: string): MediaQueryList | null {
  try {
    return fenetre.matchMedia?.(requete) ?? null;
  } catch {
    return null;
  }
}

/** Starts the drift; returns the function that stops it and removes its listeners. */
export function demarrerDeriveHalos(options: OptionsDerive = {}): () => void {
  const fenetre = options.fenetre ?? globalThis.window;
  const doc = fenetre?.document;
  if (!doc) return () => undefined;
  const horloge = options.horloge ?? (() => fenetre.performance.now());
  const animations = options.animations ?? (() => animationsDuDocument(doc));
  const mouvement = correspond(fenetre, MOUVEMENT_REDUIT);
  const masques = correspond(fenetre, HALOS_MASQUES);

  let derniereActivite = horloge();
  // The drift's own time, that of the last step taken, and each halo's: the drift
  // time of its own last step.
  let tempsDerive = 0;
  const poses = DERIVES.map(() => 0);
  // The drift time of the step the timer waits for.
  let prochain: number | null = null;
  let minuteur: number | null = null;

  const etat = (): EtatFenetre => ({
    visible: !doc.hidden,
    active: doc.hasFocus(),
    mouvementReduit: mouvement?.matches === true,
    halosMasques: masques?.matches === true,
    derniereActivite,
  });

  const suivants = () => DERIVES.map((d, i) => prochainPas(d, poses[i]));
  const placer = () => {
    for (const animation of animations()) {
      const pose = poses[ANIMATIONS_DERIVE.indexOf(animation.animationName)];
      if (pose !== undefined && animation.currentTime !== pose) animation.currentTime = pose;
    }
  };

  const arreterPas = () => {
    if (minuteur !== null) fenetre.clearTimeout(minuteur);
    minuteur = null;
    prochain = null;
  };

  function pas(): void {
    minuteur = null;
    if (!deriveEnCours(etat(), horloge())) {
      prochain = null;
      return;
    }
    // The drift's own time advances a step at a time, and only while it moves: it
    // resumes where it rested, and a late timer delays the step without enlarging it.
    // Only the halo whose step it is moves; the other keeps its pose.
    if (prochain !== null) {
      tempsDerive = prochain;
      for (const [i, t] of suivants().entries()) if (t === tempsDerive) poses[i] = t;
    }
    placer();
    prochain = Math.min(...suivants());
    minuteur = fenetre.setTimeout(pas, prochain - tempsDerive);
  }

  const reevaluer = () => {
    if (!deriveEnCours(etat(), horloge())) arreterPas();
    else if (minuteur === null) pas();
  };
  const surGeste = () => {
    derniereActivite = horloge();
    if (minuteur === null) reevaluer();
  };
  // Coming back to the window counts as using it.
  const surRetour = () => {
    derniereActivite = horloge();
    reevaluer();
  };

  const geste = { capture: true, passive: true } as const;
  const ecoutes: Ecoute[] = [
    ...GESTES.map((nom): Ecoute => [doc, nom, surGeste, geste]),
    [doc, 'visibilitychange', surRetour],
    [fenetre, 'focus', surRetour],
    [fenetre, 'blur', reevaluer],
    [mouvement, 'change', reevaluer],
    [masques, 'change', reevaluer],
  ];
  for (const [cible, type, rappel, o] of ecoutes) cible?.addEventListener?.(type, rappel, o);
  reevaluer();

  return () => {
    arreterPas();
    for (const [cible, type, rappel, o] of ecoutes) cible?.removeEventListener?.(type, rappel, o);
  };
}
