// The presence periods of one household member: arrival and departure months (both
// counted), the custody of each stay for a child, and the buttons that add or remove
// a period. Each change is a dated household edit.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { gardesFr, libelleGarde, periodesMembre, presentMaintenant } from '../modele/foyer';
import type { MembreFoyer } from '../modele/types';

export interface CarteMembreProps {
  membre: MembreFoyer;
  /** Children only: a custody select per period. */
  avecGarde?: boolean;
  onPeriode: (index: number, champ: 'de' | 'a' | 'garde', valeur: string) => void;
  onAjouter: () => void;
  onRetirer: (index: number) => void;
}

const MOIS_VALIDE = /^\d{4}-(0[1-9]|1[0-2])$/;

export function CarteMembre({ membre, avecGarde, onPeriode, onAjouter, onRetirer }: CarteMembreProps) {
  const { t } = useLangue();
  const periodes = periodesMembre(membre);
  const changerMois = (i: number, champ: 'de' | 'a', valeur: string) => {
    if (valeur === '' || MOIS_VALIDE.test(valeur)) onPeriode(i, champ, valeur);
  };
  return (
    <div className="carte-membre souscarte">
      <div className="cm-tete">
        <strong>{t('foyer.lblPeriodes')}</strong>
        {!presentMaintenant(membre) ? <span className="pill warn">{t('foyer.pillParti')}</span> : null}
      </div>
      {periodes.map((p, i) => (
        <div key={i} className="cm-periode">
          <label className="cm-champ" title={t('foyer.tipPerDe')}>
            <span>{t('foyer.perDe')}</span>
            <input type="month" value={p.de ?? ''} onChange={(e) => changerMois(i, 'de', e.target.value)} />
          </label>
          <label className="cm-champ" title={t('foyer.tipPerA')}>
            <span>{t('foyer.perA')}</span>
            <input type="month" value={p.a ?? ''} onChange={(e) => changerMois(i, 'a', e.target.value)} />
          </label>
          {avecGarde ? (
            <label className="cm-champ" title={t('foyer.tipPerGarde')}>
              <span className="pour-lecture">{t('foyer.tipPerGarde')}</span>
              <select
                value={p.garde ?? (typeof membre.garde === 'string' ? membre.garde : 'charge')}
                onChange={(e) => onPeriode(i, 'garde', e.target.value)}
              >
                {gardesFr.map(([cle]) => (
                  <option key={cle} value={cle}>
                    {libelleGarde(t, cle)}
                  </option>
                ))}
              </select>
            </label>
          ) : null}
          {periodes.length >= 2 ? (
            <button
              type="button"
              className="x-btn"
              title={t('foyer.tipRetirerPeriode')}
              aria-label={t('foyer.tipRetirerPeriode')}
              onClick={() => onRetirer(i)}
            >
              <Icone nom="croix" taille={14} />
            </button>
          ) : null}
        </div>
      ))}
      <button type="button" className="btn sm gho" onClick={onAjouter}>
        <Icone nom="plus" taille={14} /> {t('foyer.btnAjouterPeriode')}
      </button>
    </div>
  );
}
