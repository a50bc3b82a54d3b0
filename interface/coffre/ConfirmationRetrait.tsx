// "Retirer ce document ?": remove the entry only (the file stays and shows among the
// files to classify), or put the vault copy in the bin when the file is there.

import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import type { PieceCoffre } from '../modele/types';
import { libelleTypeDocument } from './vocabulaire';

export interface ConfirmationRetraitProps {
  piece: PieceCoffre;
  fichierPresent: boolean;
  onFiche: () => void;
  onCorbeille: () => void;
  onAnnuler: () => void;
}

export function ConfirmationRetrait({
  piece,
  fichierPresent,
  onFiche,
  onCorbeille,
  onAnnuler,
}: ConfirmationRetraitProps) {
  const { t } = useLangue();
  return (
    <Modale titre={t('doc.retirerTitre')} onFermer={onAnnuler} largeur={480}>
      <p className="doc-retrait-nom">
        {libelleTypeDocument(piece.type ?? '')} · <bdi>{String(piece.nomFichier ?? '')}</bdi>
      </p>
      <p className="hint">{t(fichierPresent ? 'doc.retirerExplic' : 'doc.retirerIntrouvable')}</p>
      <div className="doc-retrait-boutons">
        <button type="button" className="btn" onClick={onFiche}>
          {t('doc.btnRetirerFiche')}
        </button>
        {fichierPresent ? (
          <button type="button" className="btn danger" onClick={onCorbeille}>
            {t('doc.btnCorbeille')}
          </button>
        ) : null}
        <button type="button" className="btn ghost" onClick={onAnnuler}>
          {t('commun.annuler')}
        </button>
      </div>
    </Modale>
  );
}
