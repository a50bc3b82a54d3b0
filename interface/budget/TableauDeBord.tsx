// The dashboard, first screen of an open record: the selected month's health on the
// gauge with the resources simulator, the month band and its milestones, four
// indicator tiles, the goals, and the signals that call for action (the social
// worker, overdue items, dateless deadlines, possible entitlements).

import { useMemo, useState } from 'react';
import type { IdEcran, Modificateur } from '../services/contexteEcran';
import { commenceParMois, moisEnPhrase } from '../services/phrasesLangue';
import { texteEcheance } from './texteEcheance';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteMarque } from '../design/TexteMarque';
import { calculerMois, estMoisCourant } from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { formaterEurosCentimes, formaterNombre } from '../modele/montants';
import { indicateursBudget } from '../modele/statut';
import type { Dossier, Profil } from '../modele/types';
import {
  dateIlYA,
  echeancesARenseigner,
  evenementsCalendrier,
  joursEntre,
  titreEvenement,
} from '../courriers/calendrier';
import { trouverAccompagnementSocial } from '../modele/accompagnementSocial';
import { BandeMois } from './BandeMois';
import { CarteSante } from './CarteSante';
import { PanneauJalons } from './PanneauJalons';
import { PistesDroits } from './PistesDroits';
import { contextePistes, pistesDroits } from './pistesDroits';
import {
  banniereAccompagnement,
  chargesPersonnelles,
  chiffresDesSignaux,
  echeancesEnRetard,
  lignesObjectifs,
  moisAvecLignes,
  numeroAppel,
  prochaineEcheance,
  ratioEcheance,
  tuileLogement,
} from './tableauDeBord';
import './TableauDeBord.css';
import { TuileIndicateur } from './TuileIndicateur';
import { useSimulation } from './useSimulation';

export interface TableauDeBordProps {
  dossier: Dossier;
  setProfil: Modificateur<Profil>;
  annee: number;
  /** 0-based. */
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
  setOnglet: (id: IdEcran) => void;
}

/** How far back an unticked instalment, bill or payday counts as overdue, in days. */
const JOURS_RETARD = 45;

export function TableauDeBord({
  dossier,
  setProfil,
  annee,
  mois,
  setAnnee,
  setMois,
  setOnglet,
}: TableauDeBordProps) {
  const { t } = useLangue();
  const [banniereMasquee, setBanniereMasquee] = useState(false);
  const [ecartees, setEcartees] = useState<ReadonlySet<string>>(new Set());
  const maintenant = new Date();
  const auj = aujourdhui();
  const enCours = estMoisCourant(annee, mois, maintenant);

  const reel = useMemo(() => calculerMois(dossier, annee, mois), [dossier, annee, mois]);
  const simulation = useSimulation(reel);
  const indicateurs = useMemo(() => indicateursBudget(dossier, annee, mois), [dossier, annee, mois]);
  const signaux = useMemo(() => chiffresDesSignaux(dossier, annee, mois, reel), [dossier, annee, mois, reel]);
  const pistes = useMemo(() => {
    const { a, m } = signaux.mois;
    return pistesDroits(contextePistes(dossier, a, m), ecartees);
  }, [dossier, signaux, ecartees]);
  // Overdue items look 45 days back: older events need not be built at all.
  const limiteRetard = dateIlYA(JOURS_RETARD);
  const evenements = useMemo(
    () => evenementsCalendrier(dossier, { du: limiteRetard }),
    [dossier, limiteRetard],
  );
  const saisi = moisAvecLignes(dossier, annee, mois);
  const perso = chargesPersonnelles(dossier, annee, mois);
  const retards = echeancesEnRetard(evenements, auj, limiteRetard);
  const cause = banniereAccompagnement(signaux.chiffres, saisi, retards);
  const contact = trouverAccompagnementSocial(dossier.profil);
  const logement = tuileLogement(dossier, annee, mois);
  const prochaine = prochaineEcheance(evenements, auj);
  const jours = prochaine?.date ? joursEntre(auj, prochaine.date) : null;
  const objectifs = lignesObjectifs(indicateurs.objs);
  const aRenseigner = echeancesARenseigner(dossier.profil, evenements).map((e) => titreEvenement(t, e));
  const couche = estObjet(dossier.extensions) && dossier.extensions.sorelle != null;

  const valeurEcheance =
    jours === null
      ? '—'
      : jours <= 0
        ? t('tableauLume.kpiAujourdhui')
        : jours === 1
          ? t('tableauLume.kpiDemain')
          : t('tableauLume.kpiDansJours', { n: jours });
  const nomContact =
    contact && typeof contact.org.nom === 'string' && contact.org.nom.trim() ? contact.org.nom.trim() : '';
  const tel = contact ? numeroAppel(contact.org.tel) : '';

  return (
    <div className="tableau-de-bord">
      {cause && !banniereMasquee ? (
        <div className="banner warn tdb-banniere" role="note">
          <p>
            <strong>{t('tableauLume.asBanniereGras')}</strong> {t('tableauLume.asBanniere')}
          </p>
          <p className="small">{t(cause)}</p>
          <div className="row tdb-actions">
            {tel ? (
              <a className="btn sm" href={`tel:${tel}`}>
                <Icone nom="telephone" taille={15} />{' '}
                {t('tableauLume.asAppeler', { nom: nomContact || t('tableauLume.asNomDefaut') })}
              </a>
            ) : null}
            <button type="button" className="btn sm" onClick={() => setOnglet('as')}>
              {t(contact ? 'tableauLume.asContacter' : 'tableauLume.asEnregistrer')}
            </button>
            <button
              type="button"
              className="btn sm gho"
              title={t('tableauLume.asMasquerTip')}
              onClick={() => setBanniereMasquee(true)}
            >
              {t('tableauLume.btnMasquer')}
            </button>
          </div>
        </div>
      ) : null}

      <CarteSante
        annee={annee}
        mois={mois}
        reel={reel}
        chargesPerso={perso}
        saisi={saisi}
        enCours={enCours}
        simulation={simulation}
        maintenant={maintenant}
        setOnglet={setOnglet}
      />

      <BandeMois dossier={dossier} annee={annee} mois={mois} setAnnee={setAnnee} setMois={setMois} />
      {dossier.journal.length > 0 ? (
        <PanneauJalons dossier={dossier} annee={annee} mois={mois} setProfil={setProfil} />
      ) : null}

      <h2 className="GH">{t('tableauLume.indicateursTitre')}</h2>
      <div className="tdb-tuiles">
        <TuileIndicateur
          icone="maison"
          libelle={t('tableauLume.kpiLogement')}
          valeur={logement.mois ? `${Math.round(logement.taux * 100)} %` : '—'}
          pied={
            logement.mois && logement.pied !== 'tableauLume.kpiLogementFormule'
              ? commenceParMois(
                  t(logement.pied, { mois: moisEnPhrase(logement.mois.m), a: logement.mois.a }),
                  moisEnPhrase(logement.mois.m),
                )
              : t(logement.pied)
          }
          ratio={logement.taux}
          seuil={0.33}
          inverse
          tip={t('tableauLume.kpiLogementTip')}
          onClick={() => setOnglet('net')}
        />
        <TuileIndicateur
          icone="coche"
          libelle={t('tableauLume.kpiMois')}
          valeur={`${indicateurs.remplis} / 12`}
          pied={t('tableauLume.kpiMoisPied')}
          ratio={indicateurs.completude}
          seuil={1}
          tip={t('tableauLume.kpiMoisTip')}
          onClick={() => setOnglet('saisie')}
        />
        <TuileIndicateur
          icone="poche"
          libelle={t('tableauLume.kpiMatelas')}
          valeur={t('tableauLume.kpiMatelasValeur', {
            n: formaterNombre(Math.round(indicateurs.matelas * 10) / 10),
          })}
          pied={t('tableauLume.kpiMatelasPied')}
          ratio={Math.min(1, indicateurs.matelas / 3)}
          seuil={1}
          tip={t('tableauLume.kpiMatelasTip')}
          onClick={() => setOnglet('coach')}
        />
        <TuileIndicateur
          icone="calendrier"
          libelle={t('tableauLume.kpiEcheance')}
          valeur={valeurEcheance}
          pied={prochaine ? titreEvenement(t, prochaine) : t('tableauLume.kpiRienHorizon')}
          ratio={ratioEcheance(jours)}
          seuil={1}
          tip={t('tableauLume.btnOuvrirCalendrier')}
          onClick={() => setOnglet('calendrier')}
        />
      </div>

      {objectifs.length > 0 ? (
        <section className="card tdb-objectifs">
          <h2>{t('tableauLume.objectifsTitre')}</h2>
          <ul>
            {objectifs.map((o) => (
              <li key={o.id}>
                <div className="tdb-objectif-ligne">
                  <strong>{o.libelle}</strong>
                  <span>
                    {formaterEurosCentimes(o.actuel)} / {formaterEurosCentimes(o.cible)}
                    {o.echeance === null ? null : ` · ${texteEcheance(o.echeance)}`}
                  </span>
                </div>
                <span className="jauge-mini" aria-hidden="true">
                  <span className="i" style={{ width: `${Math.max(0, o.progression) * 100}%` }} />
                </span>
              </li>
            ))}
          </ul>
        </section>
      ) : null}

      {aRenseigner.length > 0 ? (
        <section className="card tdb-sans-date">
          <p>
            <strong>{t('tableauLume.sansDateTexte')}</strong> : {aRenseigner.join(' · ')}
          </p>
          <button type="button" className="btn sm" onClick={() => setOnglet('calendrier')}>
            {t('tableauLume.btnIndiquerDates')}
          </button>
        </section>
      ) : null}

      {retards.length > 0 ? (
        <div className="banner warn tdb-retard" role="note">
          <p>
            <TexteMarque
              cle={retards.length > 1 ? 'tableauLume.retardPl' : 'tableauLume.retard'}
              valeurs={{ n: retards.length, titre: titreEvenement(t, retards[0]) }}
            />
          </p>
          <button type="button" className="btn sm" onClick={() => setOnglet('calendrier')}>
            {t('tableauLume.btnOuvrirCalendrier')}
          </button>
        </div>
      ) : null}

      <PistesDroits pistes={pistes} onMasquer={(id) => setEcartees((e) => new Set([...e, id]))} />

      {couche ? (
        <div className="banner info tdb-couche" role="note">
          <TexteMarque cle="tableauLume.passThrough" valeurs={{}} />
        </div>
      ) : null}
    </div>
  );
}
