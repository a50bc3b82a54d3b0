import type { ReactNode } from 'react';
import { BarreOnglets } from './BarreOnglets';
import type { IdEcran } from '../services/contexteEcran';
import {
  enteteVue,
  groupesDuMode,
  libelleSousOnglet,
  ongletsDuGroupe,
  placeMolette,
  traduireSinon,
} from './navigation';
import { useLangue } from '../services/useLangue';

export interface NavigationProps {
  pro: boolean;
  onglet: IdEcran;
  setOnglet: (id: IdEcran) => void;
  /** The month wheel, drawn where the screen carries it; null while there is none. */
  molette?: ReactNode;
}

/** The tab row, the sub-tab row and the view header above the screen of a record or of the workspace. */
export function Navigation({ pro, onglet, setOnglet, molette }: NavigationProps) {
  const { t } = useLangue();
  const sousOnglets = pro ? [] : ongletsDuGroupe(onglet);
  const entete = enteteVue(t, pro, onglet);
  const place = molette ? placeMolette(pro, onglet) : null;

  return (
    <>
      <BarreOnglets actif={onglet} aria={t('nav.ariaOnglets')}>
        {groupesDuMode(pro).map((g) => {
          const actif = g.ids.includes(onglet);
          return (
            <button
              key={g.cle + g.ids[0]}
              type="button"
              className={'tab' + (actif ? ' on' : '')}
              aria-current={actif ? 'page' : undefined}
              onClick={() => setOnglet(g.ids[0])}
            >
              {traduireSinon(t, g.cle, g.lab)}
            </button>
          );
        })}
      </BarreOnglets>

      {sousOnglets.length > 0 ? (
        <nav className="sousnav" aria-label={t('nav.ariaSousOnglets')}>
          {sousOnglets.map((id) => (
            <button
              key={id}
              type="button"
              className={'souspill' + (id === onglet ? ' on' : '')}
              aria-current={id === onglet ? 'page' : undefined}
              onClick={() => setOnglet(id)}
            >
              {libelleSousOnglet(t, id)}
            </button>
          ))}
          {place === 'sous-onglets' ? <div className="cadre-molette">{molette}</div> : null}
        </nav>
      ) : null}

      {entete ? (
        <div className="cadre-entete-vue">
          <div className="cadre-entete-textes">
            <h1 className="cadre-titre-vue">
              {entete.titre}
              {entete.info ? (
                <span
                  className="pt-info tipp tip-bas"
                  tabIndex={0}
                  role="note"
                  aria-label={entete.info}
                  data-tip={entete.info}
                >
                  i
                </span>
              ) : null}
              {entete.note ? <span className="cadre-note-vue">{entete.note}</span> : null}
            </h1>
            {entete.sousTitre ? <p className="cadre-sous-titre-vue">{entete.sousTitre}</p> : null}
          </div>
          {place === 'entete' ? <div className="cadre-molette">{molette}</div> : null}
        </div>
      ) : null}
    </>
  );
}
