// The workspace's agenda box: how many events today, and while unfolded the next ones.
// A click anywhere on its head opens the calendar.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import type { StationDossiersProps } from './proprietesStation';
import type { useStation } from './useStation';
import type { useVueStation } from './useVueStation';

export interface AgendaStationProps {
  station: StationDossiersProps;
  etat: ReturnType<typeof useStation>;
  agenda: ReturnType<typeof useVueStation>['agenda'];
}

export function AgendaStation({ station, etat, agenda }: AgendaStationProps) {
  const { t } = useLangue();
  return (
    <div className="card st-agenda">
      {/* A click anywhere on the head opens the calendar; by keyboard, its title does. */}
      <div className="st-agenda-tete" onClick={() => station.onOuvrirPro('calendrier')}>
        <button
          type="button"
          className={'st-fleche' + (etat.agendaOuvert ? ' ouverte' : '')}
          aria-expanded={etat.agendaOuvert}
          aria-label={t('proLume.agendaDeplier')}
          title={t('proLume.agendaDeplier')}
          onClick={(e) => {
            e.stopPropagation();
            etat.setAgendaOuvert((o) => !o);
          }}
        />
        <button
          type="button"
          className="st-agenda-titre"
          onClick={(e) => {
            e.stopPropagation();
            station.onOuvrirPro('calendrier');
          }}
        >
          <Icone nom="calendrier" taille={16} style={alignement} />{' '}
          <strong>{t('proLume.agendaTitre')}</strong>
        </button>
        <span className={'st-pilule-jour' + (agenda.duJour > 0 ? ' occupe' : '')}>
          {agenda.duJour > 0
            ? t('proLume.agendaAujourdhui', { n: agenda.duJour })
            : t('proLume.agendaAucunAujourdhui')}
        </span>
      </div>
      {etat.agendaOuvert ? (
        agenda.prochains.length === 0 ? (
          <p className="st-note">{t('proLume.agendaAccueilVide')}</p>
        ) : (
          <ul className="st-agenda-liste">
            {agenda.prochains.map((e) => (
              <li key={e.id} className="st-pilule-evt">
                <span className="mono">{`${e.date.slice(8, 10)}/${e.date.slice(5, 7)}`}</span> {e.titre}
              </li>
            ))}
          </ul>
        )
      ) : null}
    </div>
  );
}
