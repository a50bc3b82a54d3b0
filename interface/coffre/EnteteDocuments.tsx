// The top of "Mes documents": the title and its refresh button, a failed pick, the
// vault folder's place, and the files waiting to be classified.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import type { useEcranDocuments } from './useEcranDocuments';

export interface EnteteDocumentsProps {
  ecran: ReturnType<typeof useEcranDocuments>;
  lectureSeule: boolean;
}

export function EnteteDocuments({ ecran, lectureSeule }: EnteteDocumentsProps) {
  const { t, tn } = useLangue();
  const { etat } = ecran;
  return (
    <>
      <div className="doc-entete">
        <h1 className="titre-page">
          {t('doc.titre')}{' '}
          <span
            className="tipp tip-bas doc-info"
            data-tip={t('doc.intro')}
            tabIndex={0}
            role="img"
            aria-label={t('doc.intro')}
          >
            <Icone nom="info" taille={18} style={ALIGNEE} />
          </span>
        </h1>
        {ecran.natif ? (
          <button
            type="button"
            className="btn sm ghost"
            title={t('doc.titleActualiser')}
            onClick={() => void ecran.actualiser()}
          >
            <Icone nom="cycle" taille={16} style={ALIGNEE} />
            {t('doc.btnActualiser')}
          </button>
        ) : null}
      </div>

      {ecran.erreurChoix ? (
        <p className="doc-erreur" role="alert">
          {t('doc.errChoix')}
        </p>
      ) : null}

      {ecran.natif && ecran.chemin ? (
        <section className="card doc-emplacement">
          <Icone nom="dossier" taille={22} style={ALIGNEE} />
          <div>
            <div>{t('doc.coffreEmplacement')}</div>
            <div className="doc-chemin mono" dir="ltr">
              {ecran.chemin}
            </div>
            <div className="hint">{t('doc.coffreNote')}</div>
          </div>
          <button type="button" className="btn sm ghost" onClick={ecran.ouvrirDossier}>
            {t('doc.coffreOuvrir')}
          </button>
        </section>
      ) : null}

      {etat.aClasser.length > 0 ? (
        <section className="card doc-a-classer">
          <Icone nom="document" taille={22} style={ALIGNEE} />
          <div>
            <b>
              {tn(etat.aClasser.length, 'doc.fichier', 'doc.fichiers')} {t('doc.aClasserSuffix')}
            </b>
            <div className="hint">{t('doc.aClasserSous')}</div>
          </div>
          {!lectureSeule ? (
            <button type="button" className="btn sm" onClick={ecran.classerTout}>
              {t('doc.btnClasser')}
            </button>
          ) : null}
        </section>
      ) : null}
    </>
  );
}
