import { useCallback, useEffect, useId, useRef, type ReactNode, type Ref } from 'react';
import { createPortal } from 'react-dom';
import { useLangue } from '../services/useLangue';
import { elementsTabulables } from './focus';
import { Icone } from './Icone';
import { useCiblePortail } from './useCiblePortail';
import { useFocusModal } from './useFocusModal';

export interface ModaleProps {
  titre: ReactNode;
  sousTitre?: ReactNode;
  onFermer: () => void;
  /** Largest width of the card in px (default 720). */
  largeur?: number;
  /** A lighter, blurred veil (default false). */
  flou?: boolean;
  carteRef?: Ref<HTMLDivElement>;
  /** A click on the backdrop closes (default true). */
  fermeAuFond?: boolean;
  pied?: ReactNode;
  children?: ReactNode;
}

function assignerRef<T>(ref: Ref<T> | undefined, valeur: T | null): void {
  if (typeof ref === 'function') ref(valeur);
  else if (ref) (ref as { current: T | null }).current = valeur;
}

/**
 * A modal dialog over a dimmed backdrop; Escape closes the topmost one only. The
 * focus moves into the dialog when it opens (to its first field or button, else to
 * the dialog itself), Tab and Shift+Tab stay inside it, and the focus goes back to
 * where it was when it closes.
 */
export function Modale({
  titre,
  sousTitre,
  onFermer,
  largeur = 720,
  flou = false,
  carteRef,
  fermeAuFond = true,
  pied,
  children,
}: ModaleProps) {
  const { t } = useLangue();
  const idTitre = useId();
  const fermer = useRef(onFermer);
  fermer.current = onFermer;
  const pressionAuFond = useRef(false);
  const { ancre, cible } = useCiblePortail();
  const carte = useRef<HTMLDivElement | null>(null);
  const poserCarte = useCallback(
    (element: HTMLDivElement | null) => {
      carte.current = element;
      assignerRef(carteRef, element);
    },
    [carteRef],
  );
  const auDessus = useFocusModal(carte, true, cible !== null, {
    // The body's first field or button, not the close button of the head.
    premier: (element) =>
      [...element.querySelectorAll('.modale-defil, .modale-pied')].flatMap((c) => elementsTabulables(c))[0] ??
      element,
  });

  useEffect(() => {
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape' && auDessus()) fermer.current();
    };
    window.addEventListener('keydown', touche);
    return () => window.removeEventListener('keydown', touche);
  }, [auDessus]);

  const fenetre = (
    <div
      className={'modale-fond' + (flou ? ' modale-fond-flou' : '')}
      onMouseDown={(e) => {
        pressionAuFond.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        const auFond = pressionAuFond.current && e.target === e.currentTarget;
        pressionAuFond.current = false;
        if (auFond && fermeAuFond) fermer.current();
      }}
    >
      <div
        ref={poserCarte}
        className="card modale-carte"
        role="dialog"
        aria-modal="true"
        aria-labelledby={idTitre}
        tabIndex={-1}
        style={{ maxWidth: largeur }}
      >
        <div className="modale-tete">
          <div className="modale-titres">
            <div id={idTitre} className="modale-titre">
              {titre}
            </div>
            {sousTitre ? <div className="modale-sous-titre">{sousTitre}</div> : null}
          </div>
          <button
            type="button"
            className="modale-fermer"
            aria-label={t('commun.fermer')}
            title={t('commun.fermer')}
            onClick={() => fermer.current()}
          >
            <Icone nom="croix" taille={24} />
          </button>
        </div>
        <div className="modale-defil">{children}</div>
        {pied ? <div className="modale-pied">{pied}</div> : null}
      </div>
    </div>
  );
  return (
    <>
      <span ref={ancre} hidden />
      {cible ? createPortal(fenetre, cible) : null}
    </>
  );
}
