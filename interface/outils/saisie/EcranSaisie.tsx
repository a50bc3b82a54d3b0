// The income journal: every payment of the record by year and month with its proof
// documents, the received letters among them, the chart of the net received per
// month with the month wheel, and the entry points of the entry dialog.

import { useCallback, useEffect, useMemo, useRef } from 'react';
import { localeLangue, nomsMois, traduireRegime } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { IconeSource } from '../../design/IconeSource';
import { Modale } from '../../design/Modale';
import { TexteGras } from '../../design/TexteGras';
import { TexteMarque } from '../../design/TexteMarque';
import { useEchap } from '../../design/useEchap';
import { netDeLigne } from '../../modele/bilan';
import { libellePersonne } from '../../modele/foyer';
import { formaterEuros } from '../../modele/montants';
import { sourceDe } from '../../modele/sources';
import type { Dossier, Inconnu, LigneJournal } from '../../modele/types';
import { lignesLiees } from '../../persistance/liensPieces';
import { libelleExpediteur } from '../../coffre/courriersRecus';
import { Chevron, MoletteMois } from './MoletteMois';
import './EcranSaisie.css';
import {
  barresAnnee,
  brutDuJournal,
  comparateurTextes,
  HAUTEUR_BARRES,
  netDuMois,
  parPersonne,
  rappelBrut,
  type BlocAnnee,
  type CourrierRecu,
  type RangeeJournal,
} from './journalSaisie';
import { useEcranSaisie } from './useEcranSaisie';

export interface EcranSaisieProps {
  dossier: Dossier;
  coffre: Dossier['coffre'];
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
  centimes: boolean;
  setCentimes: (centimes: boolean) => void;
  modeSaisie: 'guidee' | 'rapide';
  setModeSaisie: (mode: 'guidee' | 'rapide') => void;
  onAjouterLigne: () => void;
  onModifierLigne: (ligne: Inconnu) => void;
  onSupprimerLigne: (idLigne: string) => void;
  onAjouterCourrierRecu: () => void;
  onModifierCourrierRecu: (courrier: Inconnu) => void;
  onVoirDocument: ((idDocument: string) => void) | null;
}

export function EcranSaisie(props: EcranSaisieProps) {
  const { dossier, annee, mois, centimes } = props;
  const { t, langue } = useLangue();
  const locale = localeLangue();
  const comparer = useMemo(() => comparateurTextes(locale), [locale]);
  // A new function when the language changes, so that the source list sorts again.
  const libelleSource = useCallback((cle: string) => t(`src.${cle}`), [t, langue]);
  const d = { ...dossier, coffre: props.coffre };
  const e = useEcranSaisie(d, annee, comparer, libelleSource);
  const noms = nomsMois();
  const euros = (v: number) => formaterEuros(v, centimes);

  const reglages = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!e.reglagesOuverts) return;
    const presse = (ev: MouseEvent) => {
      if (reglages.current && !reglages.current.contains(ev.target as Node)) e.setReglagesOuverts(false);
    };
    document.addEventListener('mousedown', presse);
    return () => document.removeEventListener('mousedown', presse);
  });
  useEchap(e.reglagesOuverts ? () => e.setReglagesOuverts(false) : null);

  const barres = barresAnnee(e.comptees, annee);
  const parts = parPersonne(e.comptees, annee, mois);
  const initiales = initialesMois(locale, noms);
  const guidee = props.modeSaisie === 'guidee';

  return (
    <div className="ecran-saisie">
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
              className={'sai-engr' + (e.reglagesOuverts ? ' on' : '')}
              title={t('saisieLume.tipAffichage')}
              aria-label={t('saisieLume.ariaAffichage')}
              aria-expanded={e.reglagesOuverts}
              onClick={() => e.setReglagesOuverts(!e.reglagesOuverts)}
            >
              <Icone nom="reglages" taille={17} />
            </button>
            {e.reglagesOuverts ? (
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

      <section className="card saisie-graphe">
        <div className="sg-tete">
          <h2>
            {t('saisieLume.graphTitre')} <span className="an">{annee}</span>
          </h2>
          <MoletteMois
            dossier={dossier}
            annee={annee}
            mois={mois}
            setAnnee={props.setAnnee}
            setMois={props.setMois}
          />
        </div>
        <div className="sg-barres" style={{ height: HAUTEUR_BARRES + 30 }}>
          {barres.map((b) => {
            const tip = t('saisieLume.graphTip', { mois: noms[b.mois], net: euros(b.valeur) });
            return (
              <button
                key={b.mois}
                type="button"
                className={'sg-colonne' + (b.mois === mois ? ' sel' : '')}
                title={tip}
                aria-label={tip}
                aria-pressed={b.mois === mois}
                onClick={() => props.setMois(b.mois)}
              >
                <span className="sg-barre" style={{ height: b.hauteur }} />
                <span className="sg-initiale" aria-hidden="true">
                  {initiales[b.mois]}
                </span>
              </button>
            );
          })}
        </div>
        <p className="sg-total">
          <TexteMarque
            cle="saisieLume.graphMois"
            valeurs={{ mois: noms[mois], an: annee, net: euros(netDuMois(e.comptees, annee, mois)) }}
          />
        </p>
        {parts.length > 0 ? (
          <div className="sg-personnes">
            <h3 className="GH">{t('saisieLume.parPersonne')}</h3>
            <ul>
              {parts.map((p) => (
                <li key={p.personne || '_'}>
                  <span>{p.personne ? personne(dossier, p.personne, t) : t('saisieLume.nonAttribue')}</span>
                  <strong>{euros(p.net)}</strong>
                </li>
              ))}
            </ul>
          </div>
        ) : null}
      </section>

      <div className="saisie-filtre">
        <label htmlFor="saisie-filtre-source">{t('saisieLume.filtreTitre')}</label>
        <select
          id="saisie-filtre-source"
          aria-label={t('saisieLume.ariaFiltre')}
          value={e.filtre}
          onChange={(ev) => e.setFiltre(ev.target.value)}
        >
          <option value="">{t('saisieLume.filtreTout')}</option>
          {e.sources.map((cle) => (
            <option key={cle} value={cle}>
              {libelleSource(cle)}
            </option>
          ))}
        </select>
      </div>

      <div onMouseLeave={() => e.setDocSurvole(null)}>
        {e.blocs.map((bloc) => (
          <BlocJournal key={bloc.annee} bloc={bloc} ecran={props} etat={e} euros={euros} />
        ))}
      </div>

      {e.ligneBrut ? (
        <PopupBrut
          ligne={e.ligneBrut}
          onFermer={() => e.setLigneBrut(null)}
          onAjouter={() => {
            const l = e.ligneBrut as LigneJournal;
            e.setLigneBrut(null);
            props.onModifierLigne(l);
          }}
        />
      ) : null}
    </div>
  );
}

type Etat = ReturnType<typeof useEcranSaisie>;

// Icons of the journal's rows take a fixed alignment: measuring each of thousands of
// them against its surroundings would hold the screen for seconds.
const ALIGNE = { verticalAlign: '-3px' } as const;
type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

/** The month's narrow initial in the locale, else the first letter of its name. */
function initialesMois(locale: string, noms: readonly string[]): string[] {
  try {
    const f = new Intl.DateTimeFormat(locale, { month: 'narrow' });
    return noms.map((_, i) => f.format(new Date(2000, i, 15)));
  } catch {
    return noms.map((n) => n.charAt(0));
  }
}

function personne(dossier: Dossier, id: unknown, t: Traduction): string {
  return libellePersonne(dossier.profil, id, {
    vide: '—',
    foyer: t('foyer.membreFoyer'),
    ancienAdulte2: t('foyer.ancienAdulte2'),
    anciennePersonne: t('foyer.anciennePersonne'),
  });
}

function libelleDeSource(ligne: LigneJournal, t: Traduction): string {
  if (sourceDe(ligne.sourceKey)) return t(`src.${ligne.sourceKey}`);
  return typeof ligne.autreLabel === 'string' && ligne.autreLabel
    ? ligne.autreLabel
    : t('saisieLume.srcAutre');
}

function BlocJournal({
  bloc,
  ecran,
  etat: e,
  euros,
}: {
  bloc: BlocAnnee & { ouverte: boolean };
  ecran: EcranSaisieProps;
  etat: Etat;
  euros: (v: number) => string;
}) {
  const { t } = useLangue();
  const { annee, ouverte } = bloc;
  const basculer = () => e.basculerAnnee(annee, ouverte);
  const sansJustif = e.anneeSansJustif === annee;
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
            onClick={() => e.basculerSansJustif(annee)}
          >
            {t('saisieLume.chipSansJustif', { n: bloc.nbSansJustificatif })}
          </button>
        ) : null}
        {bloc.nbLignes > 0 ? (
          <button type="button" className="jr-tot" aria-expanded={ouverte} onClick={basculer}>
            <TexteMarque
              cle="saisieLume.totauxAnnee"
              valeurs={{ brut: euros(bloc.brut), net: euros(bloc.net) }}
            />
          </button>
        ) : null}
      </div>
      {ouverte ? (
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
              {bloc.rangees.length === 0 ? (
                <tr>
                  <td colSpan={7} className="muted">
                    {t(e.filtre ? 'saisieLume.videAnneeSource' : 'saisieLume.videAnnee', { an: annee })}
                  </td>
                </tr>
              ) : (
                bloc.rangees.map((r, i) => (
                  <Rangee key={rangeeCle(r, i)} rangee={r} ecran={ecran} etat={e} euros={euros} />
                ))
              )}
            </tbody>
          </table>
        </div>
      ) : null}
    </div>
  );
}

function rangeeCle(r: RangeeJournal, i: number): string {
  return r.type === 'ligne' ? `l-${r.ligne.id ?? i}` : `c-${r.courrier.id ?? i}`;
}

function Rangee({
  rangee: r,
  ecran,
  etat: e,
  euros,
}: {
  rangee: RangeeJournal;
  ecran: EcranSaisieProps;
  etat: Etat;
  euros: (v: number) => string;
}) {
  const { t } = useLangue();
  const noms = nomsMois();
  const survoler = (id: unknown) => () => e.setDocSurvole(id == null ? null : String(id));
  if (r.type === 'courrier') {
    const c: CourrierRecu = r.courrier;
    const date = /^(\d{4})-(\d{2})-(\d{2})/.exec(String(c.dateReception ?? ''));
    const titre = String(c.titre ?? '');
    return (
      <tr className="ligne-courrier">
        <td>{date ? `${date[3]}/${date[2]}/${date[1]}` : noms[r.mois]}</td>
        <td colSpan={2} className="lc-titre" title={titre}>
          <Icone nom="courriel" taille={15} style={ALIGNE} /> <strong>{titre}</strong>
        </td>
        <td className="lc-note">
          {String(c.note ?? '')}
          {c.docId ? (
            <span
              className="jr-clip ok"
              role="img"
              tabIndex={0}
              title={t('saisieLume.tipClipCourrier')}
              aria-label={t('saisieLume.tipClipCourrier')}
              onMouseEnter={survoler(c.docId)}
              onFocus={survoler(c.docId)}
            >
              <Icone nom="trombone" taille={13} style={ALIGNE} />
            </span>
          ) : null}{' '}
          <span className="muted">
            {libelleExpediteur(ecran.dossier.profil, c.expediteur, traduireRegime)}
          </span>
        </td>
        <td colSpan={2} className="lc-sans-montant muted">
          {t('saisieLume.courrierSansMontant')}
        </td>
        <td>
          <button
            type="button"
            className="x-btn"
            title={t('saisieLume.tipModifier')}
            aria-label={t('saisieLume.tipModifier')}
            onClick={() => ecran.onModifierCourrierRecu(c)}
          >
            <Icone nom="crayon" taille={15} style={ALIGNE} />
          </button>
        </td>
      </tr>
    );
  }
  const l = r.ligne;
  const brut = brutDuJournal(l);
  const net = netDeLigne(l);
  const ref = String(l.ref ?? '');
  const couverte = l.id != null && e.couvertes.has(String(l.id));
  const nomPersonne = personne(ecran.dossier, l.personne, t);
  const classes = [r.mois % 2 === 1 ? 'mois-alt' : '', couverte ? 'ligne-couverte' : '']
    .filter(Boolean)
    .join(' ');
  return (
    <tr className={classes || undefined}>
      <td>{noms[r.mois]}</td>
      <td>
        <IconeSource cle={l.sourceKey} e={sourceDe(l.sourceKey)?.icon} style={ALIGNE} />{' '}
        {libelleDeSource(l, t)}
      </td>
      <td>
        <span className="lib" title={ref}>
          {ref}
        </span>{' '}
        <Preuve rangee={r} ecran={ecran} etat={e} />
      </td>
      <td className="jr-personne" title={nomPersonne}>
        {nomPersonne}
      </td>
      <td className="num">
        {brut !== null ? (
          euros(brut)
        ) : rappelBrut(l) ? (
          <button
            type="button"
            className="brut-manque"
            title={t(l.sourceKey === 'activite' ? 'saisieLume.tipBrutManqueCa' : 'saisieLume.tipBrutManque')}
            aria-label={t(
              l.sourceKey === 'activite' ? 'saisieLume.tipBrutManqueCa' : 'saisieLume.tipBrutManque',
            )}
            onClick={() => e.setLigneBrut(l)}
          >
            — <Icone nom="info" taille={13} style={ALIGNE} />
          </button>
        ) : (
          <span className="muted" title={t('saisieLume.tipBrutVide')}>
            —
          </span>
        )}
      </td>
      <td className="num">
        {net !== null ? (
          <strong>{euros(net)}</strong>
        ) : (
          <span className="muted" title={t('saisieLume.tipNetVide')}>
            —
          </span>
        )}
      </td>
      <td className="jr-actions">
        <button
          type="button"
          className="x-btn"
          title={t('saisieLume.tipModifier')}
          aria-label={t('saisieLume.tipModifier')}
          onClick={() => ecran.onModifierLigne(l)}
        >
          <Icone nom="crayon" taille={15} style={ALIGNE} />
        </button>
        <button
          type="button"
          className="x-btn"
          title={t('saisieLume.tipSupprimer')}
          aria-label={t('saisieLume.tipSupprimer')}
          onClick={() => l.id != null && ecran.onSupprimerLigne(String(l.id))}
        >
          <Icone nom="croix" taille={15} style={ALIGNE} />
        </button>
      </td>
    </tr>
  );
}

function Preuve({
  rangee,
  ecran,
  etat: e,
}: {
  rangee: Extract<RangeeJournal, { type: 'ligne' }>;
  ecran: EcranSaisieProps;
  etat: Etat;
}) {
  const { t } = useLangue();
  const { ligne, documents, preuve } = rangee;
  if (preuve === 'neutre') {
    return (
      <span
        className="jr-clip neutre"
        title={t('saisieLume.tipClipNeutre')}
        role="img"
        aria-label={t('saisieLume.tipClipNeutre')}
      >
        <Icone nom="trombone" taille={13} style={ALIGNE} />
      </span>
    );
  }
  if (preuve === 'non') {
    return (
      <button
        type="button"
        className="jr-clip non"
        title={t('saisieLume.tipClipManque')}
        aria-label={t('saisieLume.tipClipManque')}
        onClick={() => ecran.onModifierLigne(ligne)}
      >
        <Icone nom="trombone" taille={13} style={ALIGNE} />
      </button>
    );
  }
  return (
    <span className="jr-clips">
      {documents.map((doc) => {
        const n = lignesLiees(doc).length;
        const tip =
          n > 1
            ? t('saisieLume.tipClipN', {
                nom:
                  typeof doc.nomFichier === 'string' && doc.nomFichier
                    ? doc.nomFichier
                    : t('saisieLume.ceDocument'),
                n,
              })
            : t('saisieLume.tipClip');
        return (
          <button
            key={String(doc.id)}
            type="button"
            className="jr-clip ok"
            data-document={String(doc.id)}
            title={tip}
            aria-label={tip}
            onMouseEnter={() => e.setDocSurvole(String(doc.id))}
            onFocus={() => e.setDocSurvole(String(doc.id))}
            onBlur={() => e.setDocSurvole(null)}
            onClick={() =>
              ecran.onVoirDocument ? ecran.onVoirDocument(String(doc.id)) : ecran.onModifierLigne(ligne)
            }
          >
            <Icone nom="trombone" taille={13} style={ALIGNE} />
          </button>
        );
      })}
    </span>
  );
}

function PopupBrut({
  ligne,
  onFermer,
  onAjouter,
}: {
  ligne: LigneJournal;
  onFermer: () => void;
  onAjouter: () => void;
}) {
  const { t } = useLangue();
  const ca = ligne.sourceKey === 'activite';
  const pied = (
    <>
      <button type="button" className="btn" onClick={onFermer}>
        {t('saisieLume.brutPopPlusTard')}
      </button>
      <button type="button" className="btn pri" onClick={onAjouter}>
        {t(ca ? 'saisieLume.brutPopAjouterCa' : 'saisieLume.brutPopAjouter')}
      </button>
    </>
  );
  return (
    <Modale
      titre={t(ca ? 'saisieLume.brutPopTitreCa' : 'saisieLume.brutPopTitre')}
      onFermer={onFermer}
      largeur={520}
      pied={pied}
    >
      {ca ? (
        <>
          <p>{t('saisieLume.brutPopCa1')}</p>
          <p>
            <TexteGras s={t('saisieLume.brutPopCa2')} />
          </p>
          <p>{t('saisieLume.brutPopCa3')}</p>
        </>
      ) : (
        <>
          <p>{t('saisieLume.brutPopTexte')}</p>
          <p>
            <TexteGras s={t('saisieLume.brutPopLequel')} />
          </p>
        </>
      )}
    </Modale>
  );
}
