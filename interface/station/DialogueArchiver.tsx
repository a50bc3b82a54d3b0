import { useId, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import { aujourdhui } from '../modele/dates';
import type { Environnement } from '../modele/horloge';
import { ajouterAnnees, dateFrancaise, dureeInitiale, dureesProposees, lireDureeLibre } from './archives';

export interface DialogueArchiverProps {
  /** The record's display name. */
  nom: string;
  /** The duration of the archive options. */
  dureeParDefaut: number;
  onValider: (annees: number) => void;
  onAnnuler: () => void;
  env?: Environnement;
}

/** Pills of the offered durations and a free number field; one of them is in use. */
export function ChoixDuree({
  duree,
  libre,
  onDuree,
  onLibre,
}: {
  duree: number;
  libre: string;
  onDuree: (n: number) => void;
  onLibre: (texte: string, n: number | null) => void;
}) {
  const { t } = useLangue();
  const idLibre = useId();
  const libreEnUsage = libre !== '';
  return (
    <div className="st-durees">
      <div className="st-pilules" role="group">
        {dureesProposees.map((n) => (
          <button
            key={n}
            type="button"
            className={'chip' + (!libreEnUsage && duree === n ? ' sel' : '')}
            aria-pressed={!libreEnUsage && duree === n}
            onClick={() => onDuree(n)}
          >
            {t(`archLume.duree${n}`)}
          </button>
        ))}
      </div>
      <label className="fld st-duree-libre" htmlFor={idLibre}>
        <span>{t('archLume.dureeLibre')}</span>
        <input
          id={idLibre}
          type="number"
          min={1}
          max={99}
          step={1}
          value={libre}
          onChange={(e) => onLibre(e.target.value, lireDureeLibre(e.target.value))}
        />
      </label>
    </div>
  );
}

/** Putting a record into the archives for a chosen number of years. */
export function DialogueArchiver({ nom, dureeParDefaut, onValider, onAnnuler, env }: DialogueArchiverProps) {
  const { t } = useLangue();
  const initiale = dureeInitiale(dureeParDefaut);
  const [duree, setDuree] = useState(initiale);
  const [libre, setLibre] = useState(dureesProposees.includes(initiale) ? '' : String(initiale));
  const jusqua = ajouterAnnees(aujourdhui(env), duree);
  return (
    <Modale
      titre={t('archLume.modalTitre')}
      sousTitre={nom}
      largeur={520}
      onFermer={onAnnuler}
      pied={
        <>
          <button type="button" className="btn" onClick={onAnnuler}>
            {t('archLume.btnAnnuler')}
          </button>
          <button type="button" className="btn pri" onClick={() => onValider(duree)}>
            {t('archLume.btnArchiver')}
          </button>
        </>
      }
    >
      <p>{t('archLume.modalSous')}</p>
      <ChoixDuree
        duree={duree}
        libre={libre}
        onDuree={(n) => {
          setDuree(n);
          setLibre('');
        }}
        onLibre={(texte, n) => {
          setLibre(texte);
          if (n !== null) setDuree(n);
        }}
      />
      <p className="st-jusqua" role="status">
        {t('archLume.jusquAuValider', { date: dateFrancaise(jusqua) })}
      </p>
    </Modale>
  );
}
