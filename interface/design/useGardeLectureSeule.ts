import { useCallback, useEffect, useRef } from 'react';

function estEditable(cible: EventTarget | null): cible is HTMLElement {
  if (!(cible instanceof HTMLElement)) return false;
  return cible instanceof HTMLInputElement || cible instanceof HTMLTextAreaElement || cible.isContentEditable;
}

/**
 * Refuses text input inside a container while `bloque` gives a reason: returns the
 * function that attaches the guard to an element (or detaches it, given nothing).
 * Areas marked data-lecture-libre stay usable. `bloque` and `auRefus` are read at
 * each input, so they may change without re-attaching.
 */
export function useGardeLectureSeule(
  bloque: () => string | null | undefined | false,
  auRefus: (raison: string) => void,
): (element: HTMLElement | null) => void {
  const regles = useRef({ bloque, auRefus });
  regles.current = { bloque, auRefus };
  const attache = useRef<{ element: HTMLElement; ecouteur: (e: Event) => void } | null>(null);

  const attacher = useCallback((element: HTMLElement | null) => {
    if (attache.current) {
      attache.current.element.removeEventListener('beforeinput', attache.current.ecouteur, true);
      attache.current = null;
    }
    if (!element) return;
    const ecouteur = (e: Event) => {
      const cible = e.target;
      if (!estEditable(cible) || cible.closest('[data-lecture-libre]')) return;
      const raison = regles.current.bloque();
      if (!raison) return;
      e.preventDefault();
      regles.current.auRefus(raison);
    };
    element.addEventListener('beforeinput', ecouteur, true);
    attache.current = { element, ecouteur };
  }, []);

  useEffect(() => () => attacher(null), [attacher]);
  return attacher;
}
