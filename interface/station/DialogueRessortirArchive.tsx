import { useId, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { DialogueAlerte } from './DialogueAlerte';
import { dateFrancaise } from './archives';

export interface DialogueRessortirArchiveProps {
  nom: string;
  /** The keep-until date (YYYY-MM-DD), or null. */
  jusqua: string | null;
  onAnnuler: () => void;
  onConfirmer: () => void;
}

/** Taking a record out of the archives: what changes, then a tick before it comes back. */
export function DialogueRessortirArchive({
  nom,
  jusqua,
  onAnnuler,
  onConfirmer,
}: DialogueRessortirArchiveProps) {
  const { t } = useLangue();
  const [etape, setEtape] = useState<1 | 2>(1);
  const [coche, setCoche] = useState(false);
  const idCase = useId();
  return (
    <DialogueAlerte aria={t('archLume.ariaRemettre', { nom })} onAnnuler={onAnnuler}>
      {etape === 1 ? (
        <>
          <p className="st-alerte-titre">{t('archLume.remTitre', { nom })}</p>
          <p>{t('archLume.remIntro')}</p>
          <ul className="st-alerte-liste">
            <li>{t('archLume.remRetour')}</li>
            <li>{t('archLume.remSaisie')}</li>
            <li>
              {jusqua
                ? t('archLume.remDuree', { date: dateFrancaise(jusqua) })
                : t('archLume.remDureeSansDate')}
            </li>
          </ul>
          <p>{t('archLume.remRearchiver')}</p>
          <div className="st-alerte-boutons">
            <button type="button" className="btn" autoFocus onClick={onAnnuler}>
              {t('archLume.ressortirAnnuler')}
            </button>
            <button type="button" className="btn pri" onClick={() => setEtape(2)}>
              {t('archLume.remContinuer')}
            </button>
          </div>
        </>
      ) : (
        <>
          <p className="st-alerte-titre">{t('archLume.remTitreConfirmer')}</p>
          <label className="st-alerte-case" htmlFor={idCase}>
            <input id={idCase} type="checkbox" checked={coche} onChange={(e) => setCoche(e.target.checked)} />
            <span>{t('archLume.remChk')}</span>
          </label>
          <div className="st-alerte-boutons">
            <button key="garder2" type="button" className="btn" autoFocus onClick={onAnnuler}>
              {t('archLume.ressortirAnnuler')}
            </button>
            <button
              type="button"
              className="btn pri"
              disabled={!coche}
              title={coche ? undefined : t('archLume.remTipInerte')}
              onClick={() => coche && onConfirmer()}
            >
              {t('archLume.remOk')}
            </button>
          </div>
        </>
      )}
    </DialogueAlerte>
  );
}
