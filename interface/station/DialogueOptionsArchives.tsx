import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import { dureesProposees } from './archives';
import { ChoixDuree } from './DialogueArchiver';

export interface DialogueOptionsArchivesProps {
  dureeAnnees: number;
  /** Stores the new duration (and mirrors it). */
  onChanger: (dureeAnnees: number) => void;
  onFermer: () => void;
}

/** The duration the archive dialog proposes; every valid change is applied at once. */
export function DialogueOptionsArchives({ dureeAnnees, onChanger, onFermer }: DialogueOptionsArchivesProps) {
  const { t } = useLangue();
  const [libre, setLibre] = useState(dureesProposees.includes(dureeAnnees) ? '' : String(dureeAnnees));
  return (
    <Modale
      titre={t('archLume.optTitre')}
      largeur={520}
      onFermer={onFermer}
      pied={
        <button type="button" className="btn pri" onClick={onFermer}>
          {t('archLume.optFermer')}
        </button>
      }
    >
      <p className="st-fort">{t('archLume.optDuree')}</p>
      <ChoixDuree
        duree={dureeAnnees}
        libre={libre}
        onDuree={(n) => {
          setLibre('');
          onChanger(n);
        }}
        onLibre={(texte, n) => {
          setLibre(texte);
          if (n !== null) onChanger(n);
        }}
      />
      <details className="note-info">
        <summary>{t('archLume.optDuree')}</summary>
        <p>{t('archLume.optDureeAide')}</p>
      </details>
    </Modale>
  );
}
