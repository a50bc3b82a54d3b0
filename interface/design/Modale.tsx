import { useEffect, useId, useRef, type ReactNode, type Ref } from 'react';
import { createPortal } from 'react-dom';
import { useLangue } from '../demarrage/useLangue';
import { Icone } from './Icone';
import { depilerModale, empilerModale, estModaleDuDessus } from './pileModales';
import { useCiblePortail } from './useCiblePortail';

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

/** A modal dialog over a dimmed backdrop; Escape closes the topmost one only. */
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
  const jeton = useRef<object>({});
  const pressionAuFond = useRef(false);
  const { ancre, cible } = useCiblePortail();

  useEffect(() => {
    const moi = jeton.current;
    empilerModale(moi);
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape' && estModaleDuDessus(moi)) fermer.current();
    };
    window.addEventListener('keydown', touche);
    return () => {
      window.removeEventListener('keydown', touche);
      depilerModale(moi);
    };
  }, []);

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
        ref={carteRef}
        className="card modale-carte"
        role="dialog"
        aria-modal="true"
        aria-labelledby={idTitre}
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
