// The one notice of the documents screen, at the bottom of the window. It leaves 8 s
// after it was shown; a new notice takes its place and restarts the delay. What the
// notice leaves behind when it goes (`depart`) runs when it expires, is closed or is
// replaced; its undo goes with it. When the screen ends first, neither runs; when the
// notice is cut short (the window is closing), only `interrompue` runs.

import { useCallback, useEffect, useRef, useState } from 'react';

export const DUREE_NOTICE = 8000;

export interface OptionsNotice {
  /** Shown as "Annuler" while the notice stays. */
  annuler?: () => void;
  /** Done once the notice has gone without its undo. */
  depart?: () => void;
  /** Done instead of either when the notice is cut short. */
  interrompue?: () => void;
}

interface Notice {
  texte: string;
  annulable: boolean;
}

export function useNotice(duree = DUREE_NOTICE) {
  const [notice, setNotice] = useState<Notice | null>(null);
  const courante = useRef<OptionsNotice | null>(null);
  const minuteur = useRef<ReturnType<typeof setTimeout> | null>(null);

  const arreterMinuteur = () => {
    if (minuteur.current !== null) clearTimeout(minuteur.current);
    minuteur.current = null;
  };

  /** Takes the current notice away; its departure runs unless it was undone. */
  const retirer = useCallback((annulee: boolean) => {
    arreterMinuteur();
    const options = courante.current;
    courante.current = null;
    setNotice(null);
    if (!options) return;
    if (annulee) options.annuler?.();
    else options.depart?.();
  }, []);

  const montrer = useCallback(
    (texte: string, options: OptionsNotice = {}) => {
      retirer(false);
      courante.current = options;
      setNotice({ texte, annulable: options.annuler !== undefined });
      minuteur.current = setTimeout(() => retirer(false), duree);
    },
    [duree, retirer],
  );

  useEffect(
    () => () => {
      arreterMinuteur();
      courante.current = null;
    },
    [],
  );

  /** Ends the notice without its departure or its undo. */
  const interrompre = useCallback(() => {
    arreterMinuteur();
    const options = courante.current;
    courante.current = null;
    setNotice(null);
    options?.interrompue?.();
  }, []);

  return {
    notice,
    montrer,
    interrompre,
    fermer: useCallback(() => retirer(false), [retirer]),
    annuler: useCallback(() => retirer(true), [retirer]),
  };
}
