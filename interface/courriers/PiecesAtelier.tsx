// What the letter joins: the sensitive extras, the sender's details in the header,
// the vault documents ticked as attachments and the attachments written by hand.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import type { Dossier, PieceCoffre } from '../modele/types';
import { DOC_SANS_NOM, piecesLibres, texte } from './atelierCourrier';
import { nomDocument } from './extractionRevenus';
import { coordonneesEnTete } from './lettreEnCours';
import type { Lettre } from './lettres';
import type { useEcranCourriers } from './useEcranCourriers';

export interface PiecesAtelierProps {
  courriers: ReturnType<typeof useEcranCourriers>;
  lettre: Lettre;
  dossier: Dossier;
  coffre: readonly PieceCoffre[];
  lectureSeule: boolean;
}

export function PiecesAtelier({ courriers, lettre, dossier, coffre, lectureSeule }: PiecesAtelierProps) {
  const { t } = useLangue();
  const [autrePiece, setAutrePiece] = useState('');
  const pjLibres = piecesLibres(lettre, coffre);
  const ajouterAutre = () => {
    courriers.ajouterPiece(autrePiece);
    setAutrePiece('');
  };
  return (
    <>
      <h4 className="sous-titre">{t('courriers.joindreTitre')}</h4>
      <label className="courriers-case">
        <input
          type="checkbox"
          checked={lettre.options.chiffres}
          onChange={(ev) => courriers.basculerOption('chiffres', ev.target.checked)}
        />
        {t('courriers.optChiffres')}{' '}
        <span className="pill courriers-sensible">{t('courriers.pillSensible')}</span>
      </label>
      <label className="courriers-case">
        <input
          type="checkbox"
          checked={lettre.options.foyer}
          onChange={(ev) => courriers.basculerOption('foyer', ev.target.checked)}
        />
        {t('courriers.optFoyer')}{' '}
        <span className="pill courriers-sensible">{t('courriers.pillSensible')}</span>
      </label>
      <label className="courriers-case">
        <input
          type="checkbox"
          checked={coordonneesEnTete(dossier.reglages)}
          disabled={lectureSeule}
          onChange={(ev) => courriers.setCoordonnees(ev.target.checked)}
        />
        {t('courriers.optCoordonnees')}
      </label>
      <p className="hint">{t('courriers.noteJoindre')}</p>

      <h4 className="sous-titre">
        {t('courriers.pjTitre')} <span className="courriers-aide">· {t('courriers.pjAide')}</span>
      </h4>
      {coffre.length > 0 ? (
        <ul className="courriers-pieces">
          {coffre.map((p, i) => {
            const nom = nomDocument(p);
            return (
              <li key={texte(p.id) || i}>
                <label className="courriers-case">
                  <input
                    type="checkbox"
                    checked={lettre.options.pj.includes(nom)}
                    disabled={nom === DOC_SANS_NOM}
                    onChange={(ev) => courriers.cocherPiece(p, nom, ev.target.checked)}
                  />
                  {nom}
                </label>
              </li>
            );
          })}
        </ul>
      ) : null}
      {courriers.avertPiece ? (
        <div className="banner warn" role="status">
          {courriers.avertPiece}
        </div>
      ) : null}
      {pjLibres.length > 0 ? (
        <div className="courriers-chips">
          {pjLibres.map((n) => (
            <span key={n} className="pill">
              {n}{' '}
              <button type="button" className="lien-bouton" onClick={() => courriers.retirerPiece(n)}>
                {t('courriers.btnRetirer')}
                <span className="courriers-cache"> {n}</span>
              </button>
            </span>
          ))}
        </div>
      ) : null}
      <div className="courriers-autre">
        <input
          aria-label={t('courriers.phAutrePiece')}
          placeholder={t('courriers.phAutrePiece')}
          value={autrePiece}
          onChange={(ev) => setAutrePiece(ev.target.value)}
          onKeyDown={(ev) => {
            if (ev.key === 'Enter') ajouterAutre();
          }}
        />
        <button type="button" className="btn sm" onClick={ajouterAutre}>
          {t('courriers.btnAjouter')}
        </button>
      </div>
    </>
  );
}
