import { useEffect, useRef } from 'react';

/** While mounted and given a function, Escape anywhere in the document calls it. */
export function useEchap(fonction: (() => void) | null | undefined): void {
  const courante = useRef(fonction);
  courante.current = fonction;
  const active = typeof fonction === 'function';
  useEffect(() => {
    if (!active) return;
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') courante.current?.();
    };
    document.addEventListener('keydown', touche);
    return () => document.removeEventListener('keydown', touche);
  }, [active]);
}
