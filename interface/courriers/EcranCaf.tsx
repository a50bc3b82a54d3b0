// "CAF": what concerns the family-benefit office, gathered: the quarterly declaration
// of net resources prepared from the income journal, the documents filed under CAF,
// the letters written to it and the coming CAF dates. No entitlement is computed.

import { useState } from 'react';
import { sitesOfficiels } from '../modele/sitesOfficiels';
import type { IdEcran, IntentionCourrier } from '../services/contexteEcran';
import { enFrancais, interpoler, langueCourante, localeLangue, nomsMois, traduire } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { TexteMarque, morceauxMarques } from '../design/TexteMarque';
import { libellePeriode, libelleTypeDocument, lirePeriode } from '../coffre/vocabulaire';
import { aujourdhui } from '../modele/dates';
import {
  decalerMois,
  nomDocument,
  periodeParDefaut,
  trimestreCivil,
  type Periode,
} from './extractionRevenus';
import { moisCourantCle } from '../modele/epargne';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { abregeMois } from './calendrier';
import { ChampsPeriode } from './ChampsPeriode';
import { dateLongue } from './dettes';
import { imprimerHtml } from './impression';
import { PanneauRecap } from './PanneauRecap';
import {
  celluleMois,
  euros,
  extraction,
  libellePersonneRecap,
  pageDeclarationCaf,
  texteDeclarationCaf,
} from './recapImpots';
import { aVenirCaf, courriersCaf, documentsCaf } from './voletCaf';
import './courriers.css';

export interface EcranCafProps {
  dossier: Dossier;
  setOnglet: (id: IdEcran) => void;
  ecrireCourrier: (intention: IntentionCourrier) => void;
  env?: Environnement;
}

/** The explanatory note, its two site names as links opened outside the program. */
function NoteCaf() {
  const { t } = useLangue();
  const lien = (site: { adresse: string; nom: string }) => (
    <a href={site.adresse} target="_blank" rel="noopener noreferrer">
      {site.nom}
    </a>
  );
  const elide = langueCourante() === 'fr';
  const morceaux = morceauxMarques(t('caf.note'), (m) => m);
  return (
    <>
      {morceaux.map((m, i) => {
        const bouts = m.texte
          .split(/(\{caf\}|\{mds\})/)
          .map((b, j) =>
            b === '{caf}' ? (
              <span key={j}>{lien(sitesOfficiels.caf)}</span>
            ) : b === '{mds}' ? (
              <span key={j}>{lien(sitesOfficiels.simulateurDroits)}</span>
            ) : (
              interpoler(b, {}, elide)
            ),
          );
        return m.gras ? <strong key={i}>{bouts}</strong> : <span key={i}>{bouts}</span>;
      })}
    </>
  );
}

export function EcranCaf({ dossier, setOnglet, ecrireCourrier, env }: EcranCafProps) {
  const { t, tn } = useLangue();
  const [periode, setPeriode] = useState<Periode>(() => periodeParDefaut('caf', env));
  const noms = nomsMois();
  const x = extraction(dossier, periode.debut, periode.fin, t, noms, env);
  const profil = dossier.profil;
  const courant = moisCourantCle(env);
  const rapides = [
    { l: t('caf.chip3Mois'), p: { debut: decalerMois(courant, -3), fin: decalerMois(courant, -1) } },
    { l: t('caf.chipTrimestre'), p: trimestreCivil(0, env) },
    { l: t('caf.chipTrimestrePrecedent'), p: trimestreCivil(-1, env) },
  ];
  const format = {
    vide: t('caf.celluleVide'),
    incomplet: (m: string) => t('caf.celluleIncomplet', { x: m }),
  };
  const docs = documentsCaf(dossier.coffre);
  const aujourdhuiIso = aujourdhui(env);
  const venir = aVenirCaf(dossier, aujourdhuiIso);
  const consignes = courriersCaf(dossier.courriersEnvoyes);
  const statut = (s: unknown) =>
    s === 'envoye'
      ? t('caf.statutEnvoye')
      : s === 'repondu'
        ? t('caf.statutRepondu')
        : t('caf.statutPrepare');
  const options = () => ({
    debut: periode.debut,
    fin: periode.fin,
    libelleDossier: typeof dossier.libelle === 'string' ? dossier.libelle : '',
    aujourdhui: aujourdhuiIso,
    env,
  });

  return (
    <div className="courriers prep">
      <div className="banner info" role="note">
        <b>{t('caf.noteT')}</b> <NoteCaf />
      </div>

      <section className="card" aria-labelledby="caf-decl">
        <h2 id="caf-decl" className="titre-section">
          {t('caf.declTitre')} <span className="courriers-aide">{t('caf.declAide')}</span>
        </h2>
        <ChampsPeriode
          periode={periode}
          onChange={setPeriode}
          du={t('caf.lblDu')}
          au={t('caf.lblAu')}
          rapides={rapides}
        />
        {!x.ok ? (
          <div className="banner warn" role="alert">
            {t('caf.errPeriode')}
          </div>
        ) : x.nbEntrees === 0 ? (
          <>
            <p>{t('caf.vide')}</p>
            <p className="hint">{t('caf.videSuite')}</p>
            <button type="button" className="btn" onClick={() => setOnglet('saisie')}>
              {t('caf.btnOuvrirSaisie')}
            </button>
          </>
        ) : (
          <>
            <div className="courriers-table-defil">
              <table className="courriers-table prep-table">
                <thead>
                  <tr>
                    <th scope="col">{t('caf.colPersonne')}</th>
                    {x.moisList.map((m) => (
                      <th key={`${m.annee}-${m.mois}`} scope="col" className="num">
                        {abregeMois(t, m.mois + 1)} {String(m.annee).slice(-2)}
                      </th>
                    ))}
                    <th scope="col" className="num">
                      {t('caf.colTotal')}
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {x.personnes.map((p) => (
                    <tr key={p.id}>
                      <td>{libellePersonneRecap(profil, p.id, env)}</td>
                      {x.moisList.map((m, k) => (
                        <td key={`${m.annee}-${m.mois}`} className="num mono">
                          {celluleMois(x, p, k, format)}
                        </td>
                      ))}
                      <td className="num mono">
                        <b>{euros(p.net)}</b>
                      </td>
                    </tr>
                  ))}
                  {x.personnes.length > 1 ? (
                    <tr className="prep-sous-total">
                      <td>{t('caf.totalFoyer')}</td>
                      {x.moisList.map((m, k) => (
                        <td key={`${m.annee}-${m.mois}`} className="num mono">
                          {celluleMois(x, null, k, format)}
                        </td>
                      ))}
                      <td className="num mono">{euros(x.totNet)}</td>
                    </tr>
                  ) : null}
                </tbody>
              </table>
            </div>
            {x.totSansNet > 0 ? (
              <div className="banner warn" role="note">
                {tn(x.totSansNet, 'caf.avertSansNet', 'caf.avertSansNetPl')}
              </div>
            ) : null}
            <p className="hint">
              <TexteMarque cle="caf.declNote" />
            </p>
          </>
        )}
      </section>

      <section className="card" aria-labelledby="caf-docs">
        <h2 id="caf-docs" className="titre-section">
          {t('caf.docsTitre')}{' '}
          <span className="courriers-aide">{tn(docs.length, 'caf.docsAide', 'caf.docsAidePl')}</span>
        </h2>
        {docs.length === 0 ? (
          <p className="hint">{t('caf.docsVide')}</p>
        ) : (
          <ul className="prep-liste">
            {docs.map((d, i) => {
              const { mois, annee } = lirePeriode(d.periode);
              const quand = annee ? `${mois ? libellePeriode(d.periode) : annee} · ` : '';
              return (
                <li key={typeof d.id === 'string' ? d.id : i}>
                  {nomDocument(d)} ({quand}
                  {libelleTypeDocument(typeof d.type === 'string' && d.type ? d.type : 'Autre')})
                </li>
              );
            })}
          </ul>
        )}
        <button type="button" className="btn" onClick={() => setOnglet('documents')}>
          {t('caf.btnOuvrirDocuments')}
        </button>
      </section>

      <section className="card" aria-labelledby="caf-courriers">
        <h2 id="caf-courriers" className="titre-section">
          {t('caf.courriersTitre')}
        </h2>
        {venir.rdv.length + venir.relances.length > 0 ? (
          <>
            <h3 className="sous-titre">{t('caf.aVenir')}</h3>
            <ul className="prep-liste">
              {venir.rdv.map((r, i) => (
                <li key={`r${i}`}>
                  {r.heure
                    ? t('caf.rdvHeure', {
                        date: dateLongue(r.date, localeLangue()),
                        heure: r.heure,
                        titre: r.titre,
                      })
                    : t('caf.rdv', { date: dateLongue(r.date, localeLangue()), titre: r.titre })}
                </li>
              ))}
              {venir.relances.map((c, i) => (
                <li key={`c${i}`}>
                  {t('caf.relance', {
                    date: dateLongue(c.suivi, localeLangue()),
                    objet: `(${c.objet || t('caf.objetDefaut')})`,
                  })}
                </li>
              ))}
            </ul>
          </>
        ) : null}
        <h3 className="sous-titre">{t('caf.consignesTitre')}</h3>
        {consignes.length === 0 ? (
          <p className="hint">{t('caf.consignesVide')}</p>
        ) : (
          <ul className="prep-liste">
            {consignes.map((c, i) => (
              <li key={i}>
                {String(c.date ?? '')} ·{' '}
                {(typeof c.objet === 'string' && c.objet.trim()) || t('caf.objetDefaut')} :{' '}
                <span
                  className={`pill courriers-statut statut-${c.statut === 'envoye' || c.statut === 'repondu' ? c.statut : 'prepare'}`}
                >
                  {statut(c.statut)}
                </span>
              </li>
            ))}
          </ul>
        )}
        <div className="courriers-actions">
          <button type="button" className="btn pri" onClick={() => ecrireCourrier({ dest: 'caf' })}>
            {t('caf.btnEcrire')}
          </button>
          <button type="button" className="btn" onClick={() => setOnglet('calendrier')}>
            {t('caf.btnRappel')}
          </button>
        </div>
        <p className="hint">
          <TexteMarque cle="caf.courriersNote" />
        </p>
      </section>

      <PanneauRecap
        titre={t('caf.sortieTitre')}
        sousTitre={t('caf.sortieAide')}
        onTexte={() => enFrancais(() => texteDeclarationCaf(dossier, traduire, options()))}
        onImprimer={() => {
          void enFrancais(() => pageDeclarationCaf(dossier, traduire, options())).then(imprimerHtml);
        }}
        lien={{ href: sitesOfficiels.caf.adresse, l: sitesOfficiels.caf.nom }}
        note={t('caf.sortieNote')}
      />
    </div>
  );
}
