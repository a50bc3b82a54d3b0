// A plain dialog with the props of the shared `Modale`, used by the triage
// dialog until that component is part of the interface: the dialog imports
// `Modale` from here, and changing that one import moves it onto the shared one.

import { useEffect, useId, useRef, type ReactNode } from 'react';
import { useLangue } from '../demarrage/useLangue';
import './ModaleProvisoire.css';

export interface ModaleProps {
  titre: ReactNode;
  sousTitre?: ReactNode;
  onFermer: () => void;
  /** Largest width of the card in px (default 720). */
  largeur?: number;
  pied?: ReactNode;
  children?: ReactNode;
}

/** Closed by its close button, a click on the backdrop or Escape. */
export function Modale({ titre, sousTitre, onFermer, largeur = 720, pied, children }: ModaleProps) {
  const { t } = useLangue();
  const idTitre = useId();
  const fermer = useRef(onFermer);
  fermer.current = onFermer;
  useEffect(() => {
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape') fermer.current();
    };
    window.addEventListener('keydown', touche);
    return () => window.removeEventListener('keydown', touche);
  }, []);
  return (
    <div
      className="mp-fond"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) fermer.current();
      }}
    >
      <div
        className="mp-carte"
        role="dialog"
        aria-modal="true"
        aria-labelledby={idTitre}
        style={{ maxWidth: largeur }}
      >
        <div className="mp-tete">
          <div>
            <div id={idTitre} className="mp-titre">
              {titre}
            </div>
            {sousTitre ? <div className="mp-sous-titre">{sousTitre}</div> : null}
          </div>
          <button
            type="button"
            className="mp-fermer"
            aria-label={t('commun.fermer')}
            title={t('commun.fermer')}
            onClick={() => fermer.current()}
          >
            ×
          </button>
        </div>
        <div className="mp-corps">{children}</div>
        {pied ? <div className="mp-pied">{pied}</div> : null}
      </div>
    </div>
  );
}
