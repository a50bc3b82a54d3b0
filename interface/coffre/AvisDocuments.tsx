// What "Mes documents" shows over its list: the drop zone while a file is dragged
// over, and the notice of the last action with its undo.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import type { useEcranDocuments } from './useEcranDocuments';

export function AvisDocuments({ ecran }: { ecran: ReturnType<typeof useEcranDocuments> }) {
  const { t } = useLangue();
  return (
    <>
      {ecran.glisse ? (
        <div className="doc-depot" aria-hidden="true">
          <Icone nom="document" taille={48} style={ALIGNEE} />
          <div className="doc-depot-titre">{t('doc.deposezTitre')}</div>
          <div>{t('doc.deposezSous')}</div>
        </div>
      ) : null}
      {ecran.notice.notice ? (
        <div className="toast doc-notice" role="status">
          <span>{ecran.notice.notice.texte}</span>
          {ecran.notice.notice.annulable ? (
            <button type="button" className="btn sm doc-notice-annuler" onClick={ecran.notice.annuler}>
              {t('commun.annuler')}
            </button>
          ) : null}
          <button
            type="button"
            className="doc-notice-fermer"
            aria-label={t('commun.fermer')}
            title={t('commun.fermer')}
            onClick={ecran.notice.fermer}
          >
            <Icone nom="croix" taille={16} style={ALIGNEE} />
          </button>
        </div>
      ) : null}
    </>
  );
}
