import { useEffect, useRef } from 'react';
import { versionApp } from '../design/constantes';
import { useCiblePortail } from '../design/useCiblePortail';
import { marqueProduit, nomCompletProduit } from '../services/marqueProduit';
import { useLangue } from '../services/useLangue';
import { createPortal } from 'react-dom';
import { AvisTraduction } from './AvisTraduction';

export interface DialogueAvertissementProps {
  onAccepter: () => void;
}

/**
 * The warning read before first use. Over everything; only its button closes it:
 * Escape and clicks beside it do nothing, and the focus stays inside.
 */
export function DialogueAvertissement({ onAccepter }: DialogueAvertissementProps) {
  const { t, langue } = useLangue();
  const { ancre, cible } = useCiblePortail();
  const bouton = useRef<HTMLButtonElement>(null);
  const carte = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!cible) return;
    bouton.current?.focus();
    // Escape does nothing here (the intro above it still answers it); Tab stays inside.
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Tab' || !carte.current) return;
      const focusables = carte.current.querySelectorAll<HTMLElement>('button, a[href], [tabindex="0"]');
      if (focusables.length === 0) return;
      const premier = focusables[0];
      const dernier = focusables[focusables.length - 1];
      const dedans = carte.current.contains(document.activeElement);
      if (e.shiftKey && (document.activeElement === premier || !dedans)) {
        e.preventDefault();
        dernier.focus();
      } else if (!e.shiftKey && (document.activeElement === dernier || !dedans)) {
        e.preventDefault();
        premier.focus();
      }
    };
    window.addEventListener('keydown', touche, true);
    return () => window.removeEventListener('keydown', touche, true);
  }, [cible]);

  const dialogue = (
    <div className="avertissement-fond">
      <div
        ref={carte}
        className="avertissement-carte"
        role="dialog"
        aria-modal="true"
        aria-label={t('legal.avAria')}
      >
        <h2 className="avertissement-titre">{t('legal.avantCommencer')}</h2>
        <AvisTraduction t={t} langue={langue} />
        <p>{t('legal.av1')}</p>
        <p>{t('legal.av2')}</p>
        <p>{t('legal.av3')}</p>
        <p className="avertissement-petit">
          {marqueProduit.conditionsEnLigne ? (
            <>
              {t('legal.av4')}{' '}
              <a href={`https://${marqueProduit.domaine}/conditions`} target="_blank" rel="noreferrer">
                {marqueProduit.domaine}
              </a>
              .
            </>
          ) : (
            t('legal.av4SansSite')
          )}
        </p>
        <button ref={bouton} type="button" className="btn pri avertissement-accepter" onClick={onAccepter}>
          {t('legal.avAccepter')}
        </button>
        <p className="avertissement-pied">
          {nomCompletProduit} {versionApp} · {marqueProduit.domaine}
        </p>
      </div>
    </div>
  );
  return (
    <>
      <span ref={ancre} hidden />
      {cible ? createPortal(dialogue, cible) : null}
    </>
  );
}
