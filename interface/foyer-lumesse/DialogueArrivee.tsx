// The question asked before a member is added: was the person already living in the
// household (no date, every past month counts them), or since which month?

import { useId, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';

export interface DialogueArriveeProps {
  /** The month offered by default (the current one), YYYY-MM. */
  moisCourant: string;
  /** Receives the arrival month, or null when the person was already there. */
  onValider: (mois: string | null) => void;
  onAnnuler: () => void;
}

const MOIS_VALIDE = /^\d{4}-(0[1-9]|1[0-2])$/;

export function DialogueArrivee({ moisCourant, onValider, onAnnuler }: DialogueArriveeProps) {
  const { t } = useLangue();
  const nom = useId();
  const [choix, setChoix] = useState<'deja' | 'le' | null>(null);
  const [mois, setMois] = useState(moisCourant);
  const possible = choix === 'deja' || (choix === 'le' && MOIS_VALIDE.test(mois));
  return (
    <Modale
      titre={t('foyer.arriveeTitre')}
      onFermer={onAnnuler}
      largeur={520}
      pied={
        <>
          <button type="button" className="btn gho" onClick={onAnnuler}>
            {t('foyer.arriveeAnnuler')}
          </button>
          <button
            type="button"
            className="btn pri"
            disabled={!possible}
            onClick={() => onValider(choix === 'le' ? mois : null)}
          >
            {t('foyer.arriveeOk')}
          </button>
        </>
      }
    >
      <p className="small muted">{t('foyer.arriveeIntro')}</p>
      <div className="arrivee-choix" role="radiogroup" aria-label={t('foyer.arriveeTitre')}>
        <label className="arrivee-option">
          <input type="radio" name={nom} checked={choix === 'deja'} onChange={() => setChoix('deja')} />
          <span>{t('foyer.arriveeDeja')}</span>
        </label>
        <label className="arrivee-option">
          <input type="radio" name={nom} checked={choix === 'le'} onChange={() => setChoix('le')} />
          <span>{t('foyer.arriveeLe')}</span>
          <input
            type="month"
            aria-label={t('foyer.arriveeMois')}
            value={mois}
            onChange={(e) => {
              setMois(e.target.value);
              setChoix('le');
            }}
          />
        </label>
      </div>
    </Modale>
  );
}
