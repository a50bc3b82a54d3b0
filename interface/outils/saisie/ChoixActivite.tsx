// The small dialog that asks which of the profile's activities a self-employed
// income belongs to, when the profile has several.

import { useLangue } from '../../services/useLangue';
import { Modale } from '../../design/Modale';
import type { Profil } from '../../modele/types';
import { activitesDuProfil, REGIME_REEL, tauxPourcent } from './dialogueRevenu';
import { nomActivite } from './libellesRevenu';

export interface ChoixActiviteProps {
  profil: Profil;
  onChoisir: (i: number) => void;
  onFermer: () => void;
}

export function ChoixActivite({ profil, onChoisir, onFermer }: ChoixActiviteProps) {
  const { t } = useLangue();
  return (
    <Modale titre={t('sai.activiteTitre')} onFermer={onFermer} largeur={420}>
      <p className="small muted">{t('sai.activiteTexte')}</p>
      <div className="sai-activites">
        {activitesDuProfil(profil).map((a, i) => {
          const regime = typeof a.regime === 'string' && a.regime ? a.regime : REGIME_REEL;
          return (
            <button key={i} type="button" className="btn" onClick={() => onChoisir(i)}>
              {nomActivite(a, i, t)}{' '}
              <span className="muted">{t('sai.optionRegime', { regime, taux: tauxPourcent(regime) })}</span>
            </button>
          );
        })}
        <button type="button" className="btn gho" onClick={onFermer}>
          {t('sai.activiteAnnuler')}
        </button>
      </div>
    </Modale>
  );
}
