import { Modale } from '../design/Modale';
import { dateFrancaise } from './enteteDossier';
import { useLangue } from '../services/useLangue';

export interface AvisEntreeArchiveProps {
  /** The keep-until date, YYYY-MM-DD. */
  jusqua: string | null | undefined;
  /** Closing it in any way acknowledges it for the record. */
  onCompris: () => void;
}

/** Entering an archived record: it may be read and exported, nothing entered. */
export function AvisEntreeArchive({ jusqua, onCompris }: AvisEntreeArchiveProps) {
  const { t } = useLangue();
  return (
    <Modale
      titre={t('archLume.entreeTitre')}
      onFermer={onCompris}
      largeur={520}
      pied={
        <button type="button" className="btn pri" onClick={onCompris}>
          {t('archLume.entreeOk')}
        </button>
      }
    >
      <p>{t('archLume.entreeTexte', { date: dateFrancaise(jusqua) })}</p>
    </Modale>
  );
}
