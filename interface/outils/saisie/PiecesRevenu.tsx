// The proofs of an income line: the attached documents, each with its remove button,
// and the list of the record's documents that may still be attached.

import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { TexteGras } from '../../design/TexteGras';
import { notesSaisie, texteNote } from '../../modele/sources';
import type { PieceCoffre } from '../../modele/types';
import { nombreLignes } from './dialogueRevenu';
import { libellePiece } from './libellesRevenu';

export interface PiecesRevenuProps {
  /** Whether the record holds any document at all. */
  coffreVide: boolean;
  attachees: readonly PieceCoffre[];
  offertes: readonly PieceCoffre[];
  attacher: (id: string) => void;
  detacher: (id: string) => void;
}

export function PiecesRevenu({ coffreVide, attachees, offertes, attacher, detacher }: PiecesRevenuProps) {
  const { t } = useLangue();
  return (
    <div className="sai-pieces">
      <p className="sai-sous-titre">{t('sai.pieceTitre')}</p>
      {coffreVide ? (
        <p className="small muted">{t('sai.pieceAucunDoc')}</p>
      ) : (
        <>
          {attachees.length > 0 ? (
            <ul className="sai-puces-pieces">
              {attachees.map((doc) => {
                const n = nombreLignes(doc);
                const libelle = libellePiece(doc);
                return (
                  <li key={String(doc.id)} className="puce on">
                    <span>
                      {libelle}
                      {n > 1 ? t('sai.pieceMois', { n }) : ''}
                    </span>
                    <button
                      type="button"
                      className="x-btn"
                      title={n > 1 ? t('sai.pieceTipN', { n }) : t('sai.pieceTip')}
                      aria-label={t('sai.ariaRetirerPiece', { nom: libelle })}
                      onClick={() => detacher(String(doc.id))}
                    >
                      <Icone nom="croix" taille={13} />
                    </button>
                  </li>
                );
              })}
            </ul>
          ) : null}
          {offertes.length > 0 ? (
            <select
              value=""
              aria-label={t('sai.pieceListe')}
              onChange={(ev) => ev.target.value && attacher(ev.target.value)}
            >
              <option value="">{t(attachees.length > 0 ? 'sai.pieceAjouter' : 'sai.pieceAucune')}</option>
              {offertes.map((doc) => (
                <option key={String(doc.id)} value={String(doc.id)}>
                  {libellePiece(doc)}
                </option>
              ))}
            </select>
          ) : attachees.length === 0 ? (
            <p className="small muted">{t('sai.pieceToutesLiees')}</p>
          ) : null}
        </>
      )}
      <p className="small muted">
        <TexteGras s={texteNote(t, notesSaisie.notePiece)} />
      </p>
    </div>
  );
}
