import { useEffect, useId, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useLangue } from '../services/useLangue';
import { enregistrerHoteConfirmation, type RequeteConfirmation } from './confirmation';
import { useCiblePortail } from './useCiblePortail';
import { useFocusModal } from './useFocusModal';

/**
 * Shows the yes/no questions inside the application, one at a time: a modal that
 * holds the focus on its "no" at first and gives it back on answering.
 */
export function HoteConfirmation() {
  const { t } = useLangue();
  const [requete, setRequete] = useState<RequeteConfirmation | null>(null);
  const courante = useRef<RequeteConfirmation | null>(null);
  const annulerRef = useRef<HTMLButtonElement>(null);
  const idTitre = useId();
  const { ancre, cible } = useCiblePortail();
  const carteRef = useRef<HTMLDivElement>(null);
  useFocusModal(carteRef, requete !== null, cible !== null, {
    premier: () => annulerRef.current ?? undefined,
  });

  const repondre = (reponse: boolean) => {
    const r = courante.current;
    courante.current = null;
    setRequete(null);
    r?.resoudre(reponse);
  };
  const repondreRef = useRef(repondre);
  repondreRef.current = repondre;

  useEffect(() => {
    const desinscrire = enregistrerHoteConfirmation((nouvelle) => {
      // The host holds one question: an earlier one still open is answered no.
      courante.current?.resoudre(false);
      courante.current = nouvelle;
      setRequete(nouvelle);
    });
    return () => {
      desinscrire();
      courante.current?.resoudre(false);
      courante.current = null;
    };
  }, []);

  useEffect(() => {
    if (!requete) return;
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopImmediatePropagation();
      repondreRef.current(false);
    };
    document.addEventListener('keydown', touche, true);
    return () => document.removeEventListener('keydown', touche, true);
  }, [requete]);

  const carte = requete ? (
    <div
      className="confirm-fond"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) repondre(false);
      }}
    >
      <div
        ref={carteRef}
        className="confirm-carte"
        role="alertdialog"
        aria-modal="true"
        {...(requete.titre ? { 'aria-labelledby': idTitre } : { 'aria-label': t('communs.confirmation') })}
      >
        {requete.titre ? (
          <div id={idTitre} className="confirm-titre">
            {requete.titre}
          </div>
        ) : null}
        <div className="confirm-message">{requete.message}</div>
        <div className="confirm-boutons">
          <button ref={annulerRef} type="button" className="btn gho" onClick={() => repondre(false)}>
            {requete.annuler || t('communs.annuler')}
          </button>
          <button
            type="button"
            className={requete.neutre ? 'btn pri' : 'btn danger'}
            onClick={() => repondre(true)}
          >
            {requete.ok || t('communs.confirmer')}
          </button>
        </div>
      </div>
    </div>
  ) : null;
  return (
    <>
      <span ref={ancre} hidden />
      {carte && cible ? createPortal(carte, cible) : null}
    </>
  );
}
