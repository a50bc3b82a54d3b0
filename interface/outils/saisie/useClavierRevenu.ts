// Focus and keys of the income entry dialog: focus goes in once the body is drawn
// and back where it was on closing, each guided step starts on its first field, Tab
// stays within the dialog, and Enter goes to the next step or saves.

import { useCallback, useEffect, useRef, type KeyboardEvent, type RefObject } from 'react';
import type { SaisieRevenu } from './useDialogueRevenu';

const FOCALISABLES =
  'button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea, a[href], [tabindex="0"]';

export function useClavierRevenu(
  carte: RefObject<HTMLDivElement | null>,
  saisie: SaisieRevenu,
  guide: boolean,
) {
  const etape = saisie.etat.etape;
  // Focus goes into the dialog once its body is drawn (the card is drawn in the
  // application root, a moment after the first render), then back where it was.
  const avant = useRef<HTMLElement | null>(null);
  avant.current ??= document.activeElement as HTMLElement | null;
  const entrer = useCallback((corps: HTMLDivElement | null) => {
    if (corps && !corps.contains(document.activeElement))
      corps.querySelector<HTMLElement>(FOCALISABLES)?.focus();
  }, []);
  useEffect(
    () => () => {
      const element = avant.current;
      if (element && element.isConnected) element.focus();
    },
    [],
  );
  // Each guided step starts on its first field.
  const etapeVue = useRef(etape);
  useEffect(() => {
    if (etapeVue.current === etape) return;
    etapeVue.current = etape;
    carte.current?.querySelector('.sai-etape')?.querySelector<HTMLElement>(FOCALISABLES)?.focus();
  }, [etape, carte]);

  const surTouche = (ev: KeyboardEvent<HTMLDivElement>) => {
    if (ev.key === 'Tab' && carte.current) {
      // Tab stays within the dialog.
      const elements = [...carte.current.querySelectorAll<HTMLElement>(FOCALISABLES)];
      const premier = elements[0];
      const dernier = elements[elements.length - 1];
      if (ev.shiftKey && document.activeElement === premier) {
        ev.preventDefault();
        dernier?.focus();
      } else if (!ev.shiftKey && document.activeElement === dernier) {
        ev.preventDefault();
        premier?.focus();
      }
      return;
    }
    if (ev.key !== 'Enter' || ev.shiftKey || saisie.choixActivite) return;
    const cible = ev.target as HTMLElement;
    // A focused button or link does its own job; a multi-line text takes its line break.
    if (cible.closest('button, a, textarea')) return;
    ev.preventDefault();
    if (guide && etape < 4) saisie.suivant();
    else saisie.enregistrer(false);
  };

  return { entrer, surTouche };
}
