// The journal's head: its title, the entry mode switch, the display settings pop-up
// (cents shown or not) and the two entry buttons.

import { useEffect, useRef } from 'react';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { useEchap } from '../../design/useEchap';

export interface EnTeteSaisieProps {
  centimes: boolean;
  setCentimes: (centimes: boolean) => void;
  modeSaisie: 'guidee' | 'rapide';
  setModeSaisie: (mode: 'guidee' | 'rapide') => void;
  reglagesOuverts: boolean;
  setReglagesOuverts: (ouverts: boolean) => void;
  onAjouterLigne: () => void;
  onAjouterCourrierRecu: () => void;
}

export function EnTeteSaisie(props: EnTeteSaisieProps) {
  const { t } = useLangue();
  const { centimes, reglagesOuverts, setReglagesOuverts } = props;
  const guidee = props.modeSaisie === 'guidee';

  // A press outside the settings, or Escape, closes them.
  const reglages = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!reglagesOuverts) return;
    const presse = (ev: MouseEvent) => {
      if (reglages.current && !reglages.current.contains(ev.target as Node)) setReglagesOuverts(false);
    };
    document.addEventListener('mousedown', presse);
    return () => document.removeEventListener('mousedown', presse);
  });
  useEchap(reglagesOuverts ? () => setReglagesOuverts(false) : null);

  return (
    <div className="vhead">
      <div>
        <h1 className="titre">{t('saisieLume.titre')}</h1>
        <div className="sub">{t('saisieLume.intro')}</div>
      </div>
      <div className="saisie-actions">
        <span className="saisie-mode" title={t('saisieLume.modeTip')}>
          <span className="small muted" id="saisie-mode-titre">
            {t('saisieLume.modeTitre')}
          </span>
          <span className="sai-seg" role="radiogroup" aria-labelledby="saisie-mode-titre">
            <span className={'sai-glis' + (guidee ? ' droite' : '')} aria-hidden="true" />
            <button
              type="button"
              role="radio"
              aria-checked={!guidee}
              className={guidee ? '' : 'on'}
              onClick={() => props.setModeSaisie('rapide')}
            >
              {t('saisieLume.modeRapide')}
            </button>
            <button
              type="button"
              role="radio"
              aria-checked={guidee}
              className={guidee ? 'on' : ''}
              onClick={() => props.setModeSaisie('guidee')}
            >
              {t('saisieLume.modeGuide')}
            </button>
          </span>
        </span>
        <div className="saisie-reglages" ref={reglages}>
          <button
            type="button"
            className={'sai-engr' + (reglagesOuverts ? ' on' : '')}
            title={t('saisieLume.tipAffichage')}
            aria-label={t('saisieLume.ariaAffichage')}
            aria-expanded={reglagesOuverts}
            onClick={() => setReglagesOuverts(!reglagesOuverts)}
          >
            <Icone nom="reglages" taille={17} />
          </button>
          {reglagesOuverts ? (
            <div className="sai-pop">
              <button
                type="button"
                role="switch"
                aria-checked={centimes}
                className="saisie-interrupteur"
                onClick={() => props.setCentimes(!centimes)}
              >
                <span>{t('saisieLume.centimes')}</span>
                <span className={'sw' + (centimes ? ' on' : '')} aria-hidden="true" />
              </button>
            </div>
          ) : null}
        </div>
        <button
          type="button"
          className="btn"
          title={t('saisieLume.tipCourriers')}
          onClick={props.onAjouterCourrierRecu}
        >
          <Icone nom="courriel" taille={16} /> {t('saisieLume.btnDocument')}
        </button>
        <button
          type="button"
          className="btn pri"
          title={t('saisieLume.btnPaiementTip')}
          onClick={props.onAjouterLigne}
        >
          <Icone nom="plus" taille={16} /> {t('saisieLume.btnPaiement')}
        </button>
      </div>
    </div>
  );
}
