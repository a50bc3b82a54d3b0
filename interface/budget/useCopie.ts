// The outcome of the last copy among several copy buttons: which one, and whether
// the clipboard took the text or the text was selected on the page for Ctrl+C.

import { useState } from 'react';
import { copierTexte, type ResultatCopie } from '../courriers/impression';

/** Selects the whole text of an element on the page, so that the user can copy it by hand. */
export function selectionnerTexte(element: Element | null | undefined): void {
  if (!element) return;
  try {
    const selection = window.getSelection();
    const plage = document.createRange();
    plage.selectNodeContents(element);
    selection?.removeAllRanges();
    selection?.addRange(plage);
  } catch {
    // nothing selected: the text stays readable
  }
}

export function useCopie() {
  const [etat, setEtat] = useState<{ cle: string; resultat: ResultatCopie } | null>(null);

  /** Copies the text; on refusal selects `element` on the page. Only the last copy shows its result. */
  async function copier(cle: string, texte: string, element?: () => Element | null): Promise<ResultatCopie> {
    const resultat = await copierTexte(texte);
    if (resultat === 'selection') selectionnerTexte(element?.());
    setEtat({ cle, resultat });
    return resultat;
  }

  return { etat, copier, resultatDe: (cle: string) => (etat?.cle === cle ? etat.resultat : null) };
}
