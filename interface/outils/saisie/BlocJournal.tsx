// One year of the journal: its bar (count of payments and letters, the without-proof
// chip, the totals) that folds it, and when open, the table of its rows.

import { revisionLangue } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { TexteMarque } from '../../design/TexteMarque';
import { useAffichageProgressif } from '../../design/useAffichageProgressif';
import type { BlocAnnee } from './journalSaisie';
import { rangeeCle, type Traduction } from './libellesJournal';
import { Chevron } from './MoletteMois';
import { Rangee } from './RangeesJournal';
import type { ActionsRangees } from './useActionsRangees';

/** Rows drawn at once when a year opens, then at each step as the reader scrolls on. */
const RANGEES_PAR_PAS = 40;

export interface BlocJournalProps {
  bloc: BlocAnnee & { ouverte: boolean };
  /** The source filter (empty: all sources). */
  filtre: string;
  /** The year shows its lines without proof only. */
  sansJustif: boolean;
  basculerAnnee: (annee: number, ouverte: boolean) => void;
  basculerSansJustif: (annee: number) => void;
  /** The line ids of the hovered document. */
  couvertes: ReadonlySet<string>;
  profil: unknown;
  euros: (v: number) => string;
  actions: ActionsRangees;
}

export function BlocJournal(props: BlocJournalProps) {
  const { t } = useLangue();
  const { bloc, sansJustif } = props;
  const { annee, ouverte } = bloc;
  const basculer = () => props.basculerAnnee(annee, ouverte);
  return (
    <div className="jr-an">
      <div
        className={'jr-barre' + (ouverte ? ' ouv' : '')}
        onClick={(ev) => {
          if (ev.target === ev.currentTarget) basculer();
        }}
      >
        <button
          type="button"
          className="jr-tete"
          aria-expanded={ouverte}
          title={t(ouverte ? 'saisieLume.tipReplierAnnee' : 'saisieLume.tipDeplierAnnee', { an: annee })}
          onClick={basculer}
        >
          <span className="jr-chev" aria-hidden="true">
            <Chevron vers="droite" />
          </span>
          <span className="jr-titre">{t('saisieLume.annee', { an: annee })}</span>
          <span className="jr-puce">
            {t(bloc.nbLignes > 1 ? 'station.paiementPl' : 'station.paiement', { n: bloc.nbLignes })}
          </span>
          {bloc.nbCourriers > 0 ? (
            <span className="jr-puce" title={t('saisieLume.tipCourriers')}>
              <Icone nom="courriel" taille={13} /> {bloc.nbCourriers}
            </span>
          ) : null}
        </button>
        {bloc.nbSansJustificatif > 0 ? (
          <button
            type="button"
            className={'jr-manque' + (sansJustif ? ' on' : '')}
            aria-pressed={sansJustif}
            title={
              sansJustif
                ? t('saisieLume.chipSansJustifActifTip')
                : t('saisieLume.chipSansJustifTip', { an: annee })
            }
            onClick={() => props.basculerSansJustif(annee)}
          >
            {t('saisieLume.chipSansJustif', { n: bloc.nbSansJustificatif })}
          </button>
        ) : null}
        {bloc.nbLignes > 0 ? (
          <button type="button" className="jr-tot" aria-expanded={ouverte} onClick={basculer}>
            <TexteMarque
              cle="saisieLume.totauxAnnee"
              valeurs={{ brut: props.euros(bloc.brut), net: props.euros(bloc.net) }}
            />
          </button>
        ) : null}
      </div>
      {ouverte ? <CorpsAnnee {...props} t={t} /> : null}
    </div>
  );
}

/**
 * The open year's table. A year of a long record holds hundreds of rows: the first
 * ones are drawn at once, the next ones as the reader scrolls near them or tabs onto
 * the last rows drawn.
 */
function CorpsAnnee({
  bloc,
  filtre,
  sansJustif,
  couvertes,
  profil,
  euros,
  actions,
  t,
}: BlocJournalProps & { t: Traduction }) {
  const { rangees, annee } = bloc;
  const affichage = useAffichageProgressif(rangees.length, RANGEES_PAR_PAS, `${filtre}|${sansJustif}`);
  const revision = revisionLangue();
  return (
    <div className="jr-corps">
      <table className="t-journal">
        <thead>
          <tr>
            <th>{t('saisieLume.colMois')}</th>
            <th>{t('saisieLume.colSource')}</th>
            <th>{t('saisieLume.colLibelle')}</th>
            <th>{t('saisieLume.colPersonne')}</th>
            <th className="num">{t('saisieLume.colBrut')}</th>
            <th className="num">{t('saisieLume.colNet')}</th>
            <th>
              <span className="pour-lecture">{t('saisieLume.tipModifier')}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {rangees.length === 0 ? (
            <tr>
              <td colSpan={7} className="muted">
                {t(filtre ? 'saisieLume.videAnneeSource' : 'saisieLume.videAnnee', { an: annee })}
              </td>
            </tr>
          ) : (
            rangees
              .slice(0, affichage.n)
              .map((r, i) => (
                <Rangee
                  key={rangeeCle(r, i)}
                  rangee={r}
                  couverte={r.type === 'ligne' && r.ligne.id != null && couvertes.has(String(r.ligne.id))}
                  profil={profil}
                  t={t}
                  revision={revision}
                  euros={euros}
                  actions={actions}
                  surFocus={affichage.surFocus(i)}
                />
              ))
          )}
        </tbody>
      </table>
      {affichage.reste ? <div ref={affichage.suite} className="jr-suite" aria-hidden="true" /> : null}
    </div>
  );
}
