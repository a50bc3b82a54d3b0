// The recap panel of a preparation document: copy its text, print it, and, when
// the clipboard refuses, the same text shown selected for Ctrl+C.

import { useEffect, useRef, type ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import './PanneauRecap.css';
import { rangeesSelection, usePanneauRecap } from './usePanneauRecap';

export interface PanneauRecapProps {
  titre: ReactNode;
  sousTitre?: ReactNode;
  /** The plain text to copy, or nothing when there is nothing to copy. */
  onTexte: () => Promise<string | null | undefined | void>;
  onImprimer: () => void;
  /** An external link button. */
  lien?: { href: string; l: string } | null;
  /** One more button of the caller's. */
  extra?: ReactNode;
  note?: ReactNode;
}

export function PanneauRecap({
  titre,
  sousTitre,
  onTexte,
  onImprimer,
  lien,
  extra,
  note,
}: PanneauRecapProps) {
  const { t } = useLangue();
  const { copie, copier } = usePanneauRecap(onTexte);
  const zone = useRef<HTMLTextAreaElement>(null);
  const selection = copie?.resultat === 'selection' ? copie : null;

  useEffect(() => {
    if (!selection) return;
    zone.current?.focus();
    zone.current?.select();
  }, [selection]);

  return (
    <>
      <div className="card recap">
        <h2>
          {titre}
          {sousTitre ? <span className="recap-sous"> {sousTitre}</span> : null}
        </h2>
        <div className="recap-actions">
          <button type="button" className="btn pri" onClick={() => void copier()}>
            {t('recapS.copier')}
          </button>
          <button type="button" className="btn" onClick={onImprimer}>
            <Icone nom="imprimante" taille={16} /> {t('recapS.imprimer')}
          </button>
          {lien ? (
            <a className="btn" href={lien.href} target="_blank" rel="noopener noreferrer">
              {lien.l} <Icone nom="lien_externe" taille={14} />
            </a>
          ) : null}
          {extra}
          <span role="status" className="recap-etat">
            {copie?.resultat === 'ok' ? (
              <span className="pill ok">
                <Icone nom="coche" taille={12} /> {t('recapS.copie')}
              </span>
            ) : selection ? (
              <span className="pill warn">{t('recapS.selection')}</span>
            ) : null}
          </span>
        </div>
        {selection ? (
          <textarea
            ref={zone}
            className="recap-selection"
            readOnly
            aria-label={t('recapS.zoneTexte')}
            rows={rangeesSelection(selection.texte)}
            value={selection.texte}
            onClick={(e) => e.currentTarget.select()}
          />
        ) : null}
      </div>
      {note ? <div className="foot-note">{note}</div> : null}
    </>
  );
}
