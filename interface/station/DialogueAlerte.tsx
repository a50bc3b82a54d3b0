import { useEffect, useRef, type ReactNode } from 'react';
import { useFocusModal } from '../design/useFocusModal';

export interface DialogueAlerteProps {
  /** Accessible name of the dialog. */
  aria: string;
  onAnnuler: () => void;
  children: ReactNode;
}

/**
 * An alert dialog over a dimmed backdrop, for the two-step confirmations of the
 * station. A click on the backdrop or Escape cancels; Escape is taken before any
 * other handler of the page sees it, so that nothing behind reacts to it. The focus
 * is held inside and given back on closing, as in every modal.
 */
export function DialogueAlerte({ aria, onAnnuler, children }: DialogueAlerteProps) {
  const annuler = useRef(onAnnuler);
  annuler.current = onAnnuler;
  const pression = useRef(false);
  const carte = useRef<HTMLDivElement>(null);
  useFocusModal(carte, true, true);
  useEffect(() => {
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopImmediatePropagation();
      annuler.current();
    };
    window.addEventListener('keydown', touche, true);
    return () => window.removeEventListener('keydown', touche, true);
  }, []);
  return (
    <div
      className="st-alerte-fond"
      onMouseDown={(e) => {
        pression.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        const auFond = pression.current && e.target === e.currentTarget;
        pression.current = false;
        if (auFond) annuler.current();
      }}
    >
      <div ref={carte} className="card st-alerte" role="alertdialog" aria-modal="true" aria-label={aria}>
        {children}
      </div>
    </div>
  );
}
