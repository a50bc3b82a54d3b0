// State of the recap panel: the outcome of the last copy and the text copied.
// "ok" clears itself after a while; "selection" stays until the next copy.

import { useEffect, useRef, useState } from 'react';
import { copierTexte, type ResultatCopie } from './impression';

/** How long the "copied" pill stays. */
export const DUREE_PILULE_COPIE_MS = 2600;

export interface EtatCopie {
  resultat: ResultatCopie;
  texte: string;
}

export function usePanneauRecap(onTexte: () => Promise<string | null | undefined | void>) {
  const [copie, setCopie] = useState<EtatCopie | null>(null);
  const minuteur = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(minuteur.current), []);

  async function copier(): Promise<void> {
    let texte: string | null | undefined | void;
    try {
      texte = await onTexte();
    } catch {
      return;
    }
    if (!texte) return;
    const resultat = await copierTexte(texte);
    clearTimeout(minuteur.current);
    setCopie({ resultat, texte });
    if (resultat === 'ok') minuteur.current = setTimeout(() => setCopie(null), DUREE_PILULE_COPIE_MS);
  }

  return { copie, copier };
}

/** Rows of the selected-text area: one more than the text's lines, at most 20. */
export function rangeesSelection(texte: string): number {
  return Math.min(20, texte.split('\n').length + 1);
}
