// When the durable mirror is rewritten after saved changes: once the changes pause
// for `delai` ms, and at the latest `attenteMax` ms after the first change not yet
// mirrored, so that typing never rewrites the mirror at every keystroke while a long
// session of typing is still mirrored now and then.

export interface PlanMiroir {
  /** A change was saved: the mirror is due. */
  demander(): void;
  /** Runs a due mirror now (the page is going away, or a step must wait for it). */
  vider(): Promise<void>;
  /** Forgets a due mirror (the frame is removed). */
  arreter(): void;
}

export function planifierMiroir(
  lancer: () => Promise<void>,
  delai: number,
  attenteMax: number,
  maintenant: () => number = () => Date.now(),
): PlanMiroir {
  let minuteur: ReturnType<typeof setTimeout> | null = null;
  let premiereDemande: number | null = null;

  const annuler = () => {
    if (minuteur !== null) clearTimeout(minuteur);
    minuteur = null;
  };
  const executer = (): Promise<void> => {
    annuler();
    premiereDemande = null;
    return lancer().catch(() => undefined);
  };

  return {
    demander() {
      const t = maintenant();
      premiereDemande ??= t;
      annuler();
      const reste = Math.max(0, Math.min(delai, premiereDemande + attenteMax - t));
      minuteur = setTimeout(() => void executer(), reste);
    },
    vider() {
      return premiereDemande === null ? Promise.resolve() : executer();
    },
    arreter() {
      annuler();
      premiereDemande = null;
    },
  };
}
