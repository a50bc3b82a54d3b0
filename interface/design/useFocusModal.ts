import { useCallback, useEffect, useLayoutEffect, useRef, type RefObject } from 'react';
import { elementsTabulables, garderFocusDans } from './focus';
import { depilerModale, empilerModale, estModaleDuDessus } from './pileModales';

export interface OptionsFocusModal {
  /** The element given the focus on opening; by default the card's first reachable one. */
  premier?: (carte: HTMLElement) => HTMLElement | undefined;
}

/**
 * The keyboard side of a modal dialog, while `ouvert`: the dialog joins the stack of
 * open modals (the page's scroll bar is hidden under it), the focus moves into the
 * card once it is drawn (`pret`) unless a field there has already taken it, Tab and
 * Shift+Tab go round the card's controls while it is the topmost dialog, and the
 * focus goes back where it was when the dialog closes. Returns whether the dialog is
 * the topmost one, for the dialog's own keys.
 */
export function useFocusModal(
  carte: RefObject<HTMLElement | null>,
  ouvert: boolean,
  pret: boolean,
  options: OptionsFocusModal = {},
): () => boolean {
  const jeton = useRef<object>({});
  const premier = useRef(options.premier);
  premier.current = options.premier;
  // Read while the opening is drawn, before the commit: a field marked autoFocus takes
  // the focus during the commit itself, ahead of any effect.
  const focusAvant = useRef<Element | null>(null);
  const ouvertVu = useRef(false);
  if (ouvert && !ouvertVu.current) focusAvant.current = globalThis.document?.activeElement ?? null;
  useLayoutEffect(() => {
    ouvertVu.current = ouvert;
  }, [ouvert]);

  useEffect(() => {
    const element = carte.current;
    if (!ouvert || !pret || !element) return;
    if (!element.contains(document.activeElement)) {
      (premier.current?.(element) ?? elementsTabulables(element)[0] ?? element).focus();
    }
    return () => {
      const avant = focusAvant.current;
      const actif = document.activeElement;
      const perdu = actif === null || actif === document.body || element.contains(actif);
      if (perdu && avant instanceof HTMLElement && avant.isConnected) avant.focus();
    };
  }, [carte, ouvert, pret]);

  useEffect(() => {
    if (!ouvert) return;
    const moi = jeton.current;
    empilerModale(moi);
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Tab' && carte.current && estModaleDuDessus(moi)) garderFocusDans(carte.current, e);
    };
    window.addEventListener('keydown', touche);
    return () => {
      window.removeEventListener('keydown', touche);
      depilerModale(moi);
    };
  }, [carte, ouvert]);

  return useCallback(() => estModaleDuDessus(jeton.current), []);
}
