// "Impôts": how much was earned over a period, per person and income type, from the
// income journal, with the documents that cover it; copied or printed as a clean
// summary. It computes no tax and files nothing.

import { useState } from 'react';
import type { IdEcran } from '../services/contexteEcran';
import { enFrancais, nomsMois, traduire } from '../services/langue';
import { commenceParMois, moisAnneeEnPhrase, moisEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { sitesOfficiels } from '../modele/sitesOfficiels';
import { TexteMarque } from '../design/TexteMarque';
import { aujourdhui } from '../modele/dates';
import { moisCourantCle } from '../modele/epargne';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { libellePeriode, libelleTypeDocument, lirePeriode } from '../coffre/vocabulaire';
import { ChampsPeriode } from './ChampsPeriode';
import {
  categorieDocumentAffichee,
  decalerMois,
  libellePlageMois,
  nomDocument,
  periodeDocument,
  periodeParDefaut,
  type Periode,
} from './extractionRevenus';
import { imprimerHtml } from './impression';
import { PanneauRecap } from './PanneauRecap';
import {
  brutAffiche,
  brutIncomplet,
  euros,
  extraction,
  libellePersonneRecap,
  pageRecapImpots,
  texteRecapImpots,
  typesLibres,
} from './recapImpots';
import './courriers.css';

export interface EcranImpotsProps {
  dossier: Dossier;
  setOnglet: (id: IdEcran) => void;
  env?: Environnement;
}

/** A document's period as the interface language labels a month; else as stored, or "—". */
export function periodeTraduite(d: unknown): string {
  const periode = (d as { periode?: unknown } | null)?.periode;
  const { mois, annee } = lirePeriode(periode);
  return mois && annee ? libellePeriode(periode) : periodeDocument(d);
}

export function EcranImpots({ dossier, setOnglet, env }: EcranImpotsProps) {
  const { t, tn, locale } = useLangue();
  const [periode, setPeriode] = useState<Periode>(() => periodeParDefaut('impots', env));
  const noms = nomsMois();
  const x = extraction(dossier, periode.debut, periode.fin, t, noms, env);
  const profil = dossier.profil;
  const courant = moisCourantCle(env);
  const annee = Number(courant.slice(0, 4));
  const rapides = [
    {
      l: t('impots.chipAnneeDerniere', { a: annee - 1 }),
      p: { debut: `${annee - 1}-01`, fin: `${annee - 1}-12` },
    },
    { l: t('impots.chipAnneeEnCours', { a: annee }), p: { debut: `${annee}-01`, fin: `${annee}-12` } },
    { l: t('impots.chip12Mois'), p: { debut: decalerMois(courant, -11), fin: courant } },
  ];
  const libres = typesLibres(dossier.journal);
  const options = () => ({
    debut: periode.debut,
    fin: periode.fin,
    libelleDossier: typeof dossier.libelle === 'string' ? dossier.libelle : '',
    aujourdhui: aujourdhui(env),
    env,
  });

  return (
    <div className="courriers prep">
      <div className="banner info" role="note">
        <b>{t('impots.noteT')}</b> <TexteMarque cle="impots.note" />
      </div>

      <section className="card" aria-labelledby="impots-periode">
        <h2 id="impots-periode" className="titre-section">
          {t('impots.periodeTitre')} <span className="courriers-aide">{t('impots.periodeAide')}</span>
        </h2>
        <ChampsPeriode
          periode={periode}
          onChange={setPeriode}
          du={t('impots.lblDu')}
          au={t('impots.lblAu')}
          rapides={rapides}
        />
        <p className="hint">{t('impots.periodeNote')}</p>
      </section>

      {!x.ok ? (
        <div className="banner warn" role="alert">
          {t('impots.errPeriode')}
        </div>
      ) : (
        <>
          <section className="card" aria-labelledby="impots-gagne">
            <h2 id="impots-gagne" className="titre-section">
              {t('impots.gagneTitre')}{' '}
              <span className="courriers-aide">
                {tn(x.nbEntrees, 'impots.gagneAide', 'impots.gagneAidePl', {
                  periode: libellePlageMois(periode.debut, periode.fin, noms, locale),
                })}
              </span>
            </h2>
            {x.personnes.length === 0 ? (
              <>
                <p>{t('impots.videGagne')}</p>
                <p className="hint">{t('impots.videGagneSuite')}</p>
                <button type="button" className="btn" onClick={() => setOnglet('saisie')}>
                  {t('impots.btnOuvrirSaisie')}
                </button>
              </>
            ) : (
              <>
                {x.personnes.map((p) => (
                  <div key={p.id} className="prep-personne">
                    {x.personnes.length > 1 ? (
                      <h3 className="sous-titre">{libellePersonneRecap(profil, p.id, env)}</h3>
                    ) : null}
                    <div className="courriers-table-defil">
                      <table className="courriers-table prep-table">
                        <thead>
                          <tr>
                            <th scope="col">{t('impots.colType')}</th>
                            <th scope="col" className="num">
                              {t('impots.colEntrees')}
                            </th>
                            <th scope="col" className="num">
                              {t('impots.colBrut')}
                            </th>
                            <th scope="col" className="num">
                              {t('impots.colNet')}
                            </th>
                          </tr>
                        </thead>
                        <tbody>
                          {p.types.map((ty) => (
                            <tr key={ty.label}>
                              <td>
                                {ty.label}
                                {ty.libre ? (
                                  <span className="pill prep-pill">{t('impots.pillLibre')}</span>
                                ) : null}
                                {ty.nSansNet > 0 ? (
                                  <span className="pill prep-pill prep-manque">
                                    {t('impots.pillSansNet', { n: ty.nSansNet })}
                                  </span>
                                ) : null}
                              </td>
                              <td className="num">{ty.n}</td>
                              <td className="num mono">{brutAffiche(ty)}</td>
                              <td className="num mono">
                                <b>{euros(ty.net)}</b>
                              </td>
                            </tr>
                          ))}
                          <tr className="prep-sous-total">
                            <td>{t('impots.sousTotal')}</td>
                            <td className="num">{p.n}</td>
                            <td className="num mono">{brutAffiche(p)}</td>
                            <td className="num mono">
                              <b>{euros(p.net)}</b>
                            </td>
                          </tr>
                        </tbody>
                      </table>
                    </div>
                  </div>
                ))}
                <p className="prep-total">
                  {(() => {
                    const tot = { brut: x.totBrut, n: x.nbEntrees, nSansBrut: x.totSansBrut };
                    return t(brutIncomplet(tot) ? 'impots.totalSansBrut' : 'impots.total', {
                      net: euros(x.totNet),
                      brut: brutAffiche(tot),
                      n: x.totSansBrut,
                    });
                  })()}
                </p>
                {x.totSansNet > 0 ? (
                  <div className="banner warn" role="note">
                    {tn(x.totSansNet, 'impots.avertSansNet', 'impots.avertSansNetPl')}
                  </div>
                ) : null}
                <details className="prep-detail">
                  <summary>{t('impots.detailMois')}</summary>
                  <div className="courriers-table-defil">
                    <table className="courriers-table prep-table">
                      <thead>
                        <tr>
                          <th scope="col">{t('impots.colMois')}</th>
                          {x.personnes.map((p) => (
                            <th key={p.id} scope="col" className="num">
                              {x.personnes.length > 1
                                ? libellePersonneRecap(profil, p.id, env)
                                : t('impots.colNet')}
                            </th>
                          ))}
                          {x.personnes.length > 1 ? (
                            <th scope="col" className="num">
                              {t('impots.colTotalNet')}
                            </th>
                          ) : null}
                        </tr>
                      </thead>
                      <tbody>
                        {x.moisList.map((m, k) => (
                          <tr key={`${m.annee}-${m.mois}`}>
                            <td>
                              {commenceParMois(moisAnneeEnPhrase(m.annee, m.mois), moisEnPhrase(m.mois))}
                            </td>
                            {x.personnes.map((p) => (
                              <td key={p.id} className="num mono">
                                {euros(p.parMois[k])}
                              </td>
                            ))}
                            {x.personnes.length > 1 ? (
                              <td className="num mono">
                                {euros(x.personnes.reduce((s, p) => s + p.parMois[k], 0))}
                              </td>
                            ) : null}
                          </tr>
                        ))}
                      </tbody>
                    </table>
                  </div>
                </details>
                <p className="hint">
                  <TexteMarque cle="impots.noteGagne" />
                </p>
              </>
            )}
          </section>

          <section className="card" aria-labelledby="impots-pile">
            <h2 id="impots-pile" className="titre-section">
              {t('impots.pileTitre')}{' '}
              <span className="courriers-aide">
                {tn(x.docs.length, 'impots.pileAide', 'impots.pileAidePl')}
              </span>
            </h2>
            {x.docs.length === 0 ? (
              <p className="hint">{t('impots.videPile')}</p>
            ) : (
              <div className="courriers-table-defil">
                <table className="courriers-table">
                  <thead>
                    <tr>
                      <th scope="col">{t('impots.colDocument')}</th>
                      <th scope="col">{t('impots.colCategorie')}</th>
                      <th scope="col">{t('impots.colPeriode')}</th>
                    </tr>
                  </thead>
                  <tbody>
                    {x.docs.map((d, i) => (
                      <tr key={typeof d.id === 'string' ? d.id : i}>
                        <td>{nomDocument(d)}</td>
                        <td>{libelleTypeDocument(categorieDocumentAffichee(d))}</td>
                        <td>{periodeTraduite(d)}</td>
                      </tr>
                    ))}
                  </tbody>
                </table>
              </div>
            )}
            {x.docsSansDate > 0 ? (
              <p className="hint">{t('impots.pileSansPeriode', { n: x.docsSansDate })}</p>
            ) : null}
            <button type="button" className="btn" onClick={() => setOnglet('documents')}>
              {t('impots.btnOuvrirDocuments')}
            </button>
          </section>
        </>
      )}

      {libres.length > 0 ? (
        <section className="card" aria-labelledby="impots-libres">
          <h2 id="impots-libres" className="titre-section">
            {t('impots.libresTitre')} <span className="courriers-aide">{t('impots.libresAide')}</span>
          </h2>
          <p className="hint">
            <TexteMarque cle="impots.libresTexte" />
          </p>
          <div className="courriers-chips">
            {libres.map((l) => (
              <span key={l.label} className="pill" title={t('impots.libreTip')}>
                {l.label} {tn(l.n, 'impots.libreSaisie', 'impots.libreSaisiePl')}
              </span>
            ))}
          </div>
        </section>
      ) : null}

      <PanneauRecap
        titre={t('impots.sortieTitre')}
        sousTitre={t('impots.sortieAide')}
        onTexte={() => enFrancais(() => texteRecapImpots(dossier, traduire, options()))}
        onImprimer={() => {
          void enFrancais(() => pageRecapImpots(dossier, traduire, options())).then(imprimerHtml);
        }}
        lien={{ href: sitesOfficiels.impots.adresse, l: sitesOfficiels.impots.nom }}
        extra={
          <button type="button" className="btn" onClick={() => setOnglet('as')}>
            {t('impots.btnPourRdv')}
          </button>
        }
        note={t('impots.sortieNote')}
      />
    </div>
  );
}
