// The health card of the dashboard: the month on the gauge (or its empty state),
// the status word, the legend of the charges markers, the daily figures, and the
// resources simulator that closes it.

import { Fragment } from 'react';
import type { IdEcran } from '../services/contexteEcran';
import { commenceParMois, moisAnneeEnPhrase, moisEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { Cadran } from '../design/Cadran';
import type { BilanMois } from '../modele/bilan';
import { dateEnLettres } from '../modele/dates';
import { formaterEurosCentimes } from '../modele/montants';
import { motStatut, type StatutMois } from '../modele/statut';
import { Simulateur } from './Simulateur';
import { chiffresSimules } from './simulation';
import { statutDesChiffres } from './tableauDeBord';
import type { Simulation } from './useSimulation';

export interface CarteSanteProps {
  annee: number;
  mois: number;
  /** The month's real figures. */
  reel: BilanMois;
  chargesPerso: number;
  /** The month has journal lines. */
  saisi: boolean;
  enCours: boolean;
  simulation: Simulation;
  maintenant: Date;
  setOnglet: (id: IdEcran) => void;
}

const LIEN = /\[\[([^\]]*)\]\]/;

/** Opens another screen, then brings one of its sections into view. */
function ouvrirSection(setOnglet: (id: IdEcran) => void, id: string) {
  setOnglet('net');
  setTimeout(() => {
    const reduit = globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches;
    document.getElementById(id)?.scrollIntoView({ behavior: reduit ? 'auto' : 'smooth', block: 'start' });
  }, 150);
}

export function CarteSante({
  annee,
  mois,
  reel,
  chargesPerso,
  saisi,
  enCours,
  simulation: s,
  maintenant,
  setOnglet,
}: CarteSanteProps) {
  const { t, locale } = useLangue();
  const nom = moisEnPhrase(mois);
  const chiffres = s.simu && s.projection !== null ? chiffresSimules(reel, s.projection) : reel;
  const statut: StatutMois =
    s.simu && chiffres.ressources <= 0
      ? {
          cls: 'bad',
          cle: 'tableauLume.motSansRevenu',
          mot: 'sans revenu, les charges ne sont pas couvertes',
          part: null,
        }
      : statutDesChiffres(chiffres, enCours && !s.simu);
  const vide = !saisi && !s.simu;
  const [avant, lien, apres] = t('tableauLume.videNote').split(LIEN);

  return (
    <section className="card carte-sante">
      <h2>
        {t('tableauLume.santeTitre')} · {moisAnneeEnPhrase(annee, mois)}
        {s.simu ? (
          <span className="pill warn badge-simulation">{t('tableauLume.badgeSimulation')}</span>
        ) : null}
      </h2>
      {vide ? (
        <div className="sante-vide">
          <div className="sante-tiret" aria-hidden="true">
            —
          </div>
          <p className="sante-vide-titre">
            {commenceParMois(t('tableauLume.videSante', { mois: nom, a: annee }), nom)}{' '}
            <span className="pill gho">{t('tableauLume.pillPasDeDonnees')}</span>
          </p>
          <p className="small muted">
            {avant}
            {lien !== undefined ? (
              <button type="button" className="lien-texte" onClick={() => setOnglet('saisie')}>
                {lien}
              </button>
            ) : null}
            {apres}
          </p>
        </div>
      ) : (
        <div className="sante-corps">
          <div className="sante-cadran">
            <Cadran
              ressources={chiffres.ressources}
              chargesComptees={chiffres.chargesComptees}
              reste={chiffres.resteAVivre}
              perso={chargesPerso}
              etincelle={s.etincelle}
              statut={statut}
            />
            <span className={`pill ${statut.cls} sante-statut`}>{motStatut(t, statut)}</span>
          </div>
          <div className="sante-chiffres">
            <div className="sante-legende">
              <button
                type="button"
                className="sante-repere"
                title={t('tableauLume.legAPayerTip')}
                onClick={() => ouvrirSection(setOnglet, 'net-sec-reste')}
              >
                <span className="sante-marque orange" aria-hidden="true" />
                {t('tableauLume.legAPayer')}{' '}
                <strong>{formaterEurosCentimes(chiffres.chargesComptees)}</strong>
              </button>
              {chargesPerso > 0 ? (
                <button
                  type="button"
                  className="sante-repere"
                  title={t('tableauLume.legAvecPersoTip')}
                  onClick={() => ouvrirSection(setOnglet, 'net-sec-perso')}
                >
                  <span className="sante-marque ambre" aria-hidden="true" />
                  {t('tableauLume.legAvecPerso')}{' '}
                  <strong>{formaterEurosCentimes(chiffres.chargesComptees + chargesPerso)}</strong>
                </button>
              ) : null}
            </div>
            <dl className="sante-figures">
              <Fragment>
                <dt title={t('tableauLume.chargesCompteesTip')}>{t('tableauLume.chargesComptees')}</dt>
                <dd>{formaterEurosCentimes(chiffres.chargesComptees)}</dd>
              </Fragment>
              <Fragment>
                <dt
                  title={
                    reel.foyerRenseigne
                      ? t('tableauLume.parJourPersTip', { n: reel.tailleFoyer })
                      : t('tableauLume.parJourPersSeulTip')
                  }
                >
                  {t('tableauLume.parJourPers')}
                </dt>
                <dd>
                  {formaterEurosCentimes(chiffres.parJourParPersonne)}
                  {reel.foyerRenseigne ? null : (
                    <span className="small muted"> {t('tableauLume.siSeul')}</span>
                  )}
                </dd>
              </Fragment>
            </dl>
            {enCours && !s.simu ? (
              <p className="foot-note">
                {t('tableauLume.mentionEnCours', { date: dateEnLettres(maintenant, locale) })}
              </p>
            ) : null}
          </div>
        </div>
      )}
      <Simulateur reel={reel} simulation={s} tailleFoyer={reel.tailleFoyer} nomMois={nom} />
    </section>
  );
}
