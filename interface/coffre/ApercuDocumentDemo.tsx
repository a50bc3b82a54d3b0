// The demonstration document mock-up, over the whole window. It is drawn straight
// into the body, so that the print style can hide everything else and print the
// sheet alone.

import { useEffect, useId, useRef } from 'react';
import { createPortal } from 'react-dom';
import { useLangue } from '../services/useLangue';
import type { PieceCoffre } from '../modele/types';
import { depilerModale, empilerModale, estModaleDuDessus } from '../design/pileModales';
import { apercuDocument } from './apercuDemo';
import './ApercuDocumentDemo.css';

export interface ApercuDocumentDemoProps {
  piece: PieceCoffre;
  onFermer: () => void;
}

export function ApercuDocumentDemo({ piece, onFermer }: ApercuDocumentDemoProps) {
  const { t } = useLangue();
  const idTitre = useId();
  const fermer = useRef(onFermer);
  fermer.current = onFermer;
  const pressionAuFond = useRef(false);

  // Counted among the open dialogs: the page behind does not scroll, Escape reaches this one.
  useEffect(() => {
    const jeton = {};
    empilerModale(jeton);
    document.body.classList.add('apd-ouvert');
    const touche = (e: KeyboardEvent) => {
      if (e.key === 'Escape' && estModaleDuDessus(jeton)) fermer.current();
    };
    window.addEventListener('keydown', touche);
    return () => {
      window.removeEventListener('keydown', touche);
      document.body.classList.remove('apd-ouvert');
      depilerModale(jeton);
    };
  }, []);

  const apercu = apercuDocument(piece);
  const nomFichier = typeof piece.nomFichier === 'string' ? piece.nomFichier : '';
  return createPortal(
    <div
      className="apd-fond"
      role="dialog"
      aria-modal="true"
      aria-labelledby={idTitre}
      onMouseDown={(e) => {
        pressionAuFond.current = e.target === e.currentTarget;
      }}
      onMouseUp={(e) => {
        const auFond = pressionAuFond.current && e.target === e.currentTarget;
        pressionAuFond.current = false;
        if (auFond) fermer.current();
      }}
    >
      <div className="apd-barre">
        <button type="button" className="btn sm" onClick={() => window.print()}>
          {t('doc.apdImprimer')}
        </button>
        <button type="button" className="btn sm ghost" onClick={() => fermer.current()} autoFocus>
          {t('doc.apdFermer')}
        </button>
      </div>
      <div className="apd-feuille">
        <div className="apd-tampon">{t('doc.apdTampon')}</div>
        <h1 id={idTitre} className="apd-titre">
          {apercu.titre ?? t('doc.apdTitreDefaut')}
        </h1>
        <div className="apd-sous-titre">{apercu.sousTitre ?? t('doc.apdSourceDefaut')}</div>
        <table className="apd-table">
          <tbody>
            {apercu.lignes.map((l, i) => (
              <tr key={i}>
                <th scope="row">{l.texte ?? t(`doc.${l.cle}`)}</th>
                <td>{l.valeur}</td>
              </tr>
            ))}
          </tbody>
        </table>
        <p className="apd-pied">
          {t('doc.apdPied')}
          {nomFichier ? (
            <>
              <br />
              {t('doc.apdFichierOrigine', { nom: nomFichier })}
            </>
          ) : null}
        </p>
      </div>
    </div>,
    document.body,
  );
}
