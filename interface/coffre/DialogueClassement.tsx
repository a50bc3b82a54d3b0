// The classification dialog: one file (or, in edition mode, one entry) with its
// issuer, type, period, the income lines it proves, and in more options the person,
// an amount and a note. It only gathers the fields; the screen copies and records.

import { useId } from 'react';
import { useLangue } from '../services/useLangue';
import { ChampLibelle } from '../design/ChampLibelle';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { formaterEuros } from '../modele/montants';
import type { LigneJournal, PieceCoffre } from '../modele/types';
import {
  anneesDuDialogue,
  champsClassement,
  lignesDuMois,
  lignesProposees,
  optionsSource,
  optionsTypeClassement,
  prefixeDossierSuivi,
} from './classement';
import { aDevine } from './devinerClassement';
import type { ChampsClassement, FichierEnAttente, Personne } from './documents';
import { ChampNouvelleCategorie, CREER } from './ChampNouvelleCategorie';
import { FlecheDepli } from './FlecheDepli';
import { useDialogueClassement, type ChampCategorie } from './useDialogueClassement';
import { moisFrancais, moisTraduit, nomMoisLigne } from './vocabulaire';
import './coffre.css';

export interface DialogueClassementProps {
  /** The pending file, or in edition mode the entry being corrected. */
  element: FichierEnAttente | PieceCoffre;
  journal: readonly LigneJournal[];
  /** The issuers offered: the record's known issuers, then the default ones. */
  emetteurs: readonly string[];
  /** The household's persons, or in workspace mode the open followed records. */
  personnes: readonly Personne[];
  edition: boolean;
  pro: boolean;
  /** The year read when the interface started. */
  anneeCourante: number;
  onClasser: (element: FichierEnAttente | PieceCoffre, champs: ChampsClassement) => Promise<void>;
  onAnnuler: () => void;
}

const vide = (v: unknown) => v === undefined || v === null || v === '' || Number.isNaN(v);

export function DialogueClassement({
  element,
  journal,
  emetteurs,
  personnes,
  edition,
  pro,
  anneeCourante,
  onClasser,
  onAnnuler,
}: DialogueClassementProps) {
  const { t } = useLangue();
  const d = useDialogueClassement(element, edition, anneeCourante, emetteurs);
  const { etat } = d;
  const idLignes = useId();
  const devinette = edition ? null : (element as FichierEnAttente).devinette;
  const dossiers = pro ? personnes : [];
  const badge = (devine: boolean) =>
    devine ? <span className="pill ok dlg-devine">{t('doc.badgeDevine')}</span> : null;

  const valeurSource =
    pro && etat.personneId !== null && etat.source === ''
      ? prefixeDossierSuivi + etat.personneId
      : etat.source;
  const lignes = lignesProposees(journal, etat.annee, d.toutesAnnees, anneeCourante);
  const duMois = etat.mois ? lignesDuMois(lignes, etat.annee, etat.mois) : [];
  const nbCoches = etat.coches.length;
  const nomFichier = String(element.nomFichier ?? '');

  const saisieCategorie = (champ: ChampCategorie) =>
    d.saisie?.champ === champ ? (
      <ChampNouvelleCategorie
        valeur={d.saisie.texte}
        onChange={d.changerSaisie}
        onValider={d.validerSaisie}
        onAbandonner={d.abandonnerSaisie}
      />
    ) : null;

  const classer = () => d.executer(() => onClasser(element, champsClassement(etat)));
  const pied = (
    <>
      <button type="button" className="btn ghost" disabled={d.enCours} onClick={onAnnuler}>
        {t('commun.annuler')}
      </button>
      <button type="button" className="btn pri" disabled={d.enCours} onClick={() => void classer()}>
        {d.enCours ? t('doc.enregistrement') : t(edition ? 'doc.enregistrerModifs' : 'doc.classerDoc')}
      </button>
    </>
  );

  return (
    <Modale
      titre={t(edition ? 'doc.modifTitre' : 'doc.ajoutTitre')}
      sousTitre={t(edition ? 'doc.modifSous' : 'doc.ajoutSous')}
      onFermer={() => {
        if (!d.enCours) onAnnuler();
      }}
      largeur={540}
      fermeAuFond={false}
      pied={pied}
    >
      <div className="dlg-classement">
        <div className="dlg-fichier">
          <Icone nom="document" taille={18} />
          <bdi>{nomFichier}</bdi>
        </div>
        {devinette && aDevine(devinette) ? <div className="dlg-banniere">{t('doc.preRempli')}</div> : null}

        <ChampLibelle
          l={
            <>
              {t(pro ? 'proLume.docSourceOuDossier' : 'doc.lblSource')}
              {badge(!!devinette?.source)}
            </>
          }
        >
          <select
            value={valeurSource}
            onChange={(ev) => {
              const v = ev.target.value;
              if (v === CREER) d.ouvrirSaisie('source');
              else if (v.startsWith(prefixeDossierSuivi))
                d.changer({ source: '', personneId: v.slice(prefixeDossierSuivi.length) });
              else d.changer(pro ? { source: v, personneId: null } : { source: v });
            }}
          >
            <option value="">{t('doc.choisir')}</option>
            {optionsSource(emetteurs, d.categories.docSources, etat.source, dossiers).map((g, i) => {
              const options = g.options.map((o) => (
                <option key={o.valeur} value={o.valeur}>
                  {o.libelle}
                </option>
              ));
              return g.groupe ? (
                <optgroup key={i} label={t(g.groupe)}>
                  {options}
                </optgroup>
              ) : (
                options
              );
            })}
            <option value={CREER}>{t('doc.creerCategorie')}</option>
          </select>
        </ChampLibelle>
        {saisieCategorie('source')}

        <ChampLibelle
          l={
            <>
              {t('doc.lblType')}
              {badge(!!devinette?.type)}
            </>
          }
        >
          <select
            value={etat.type}
            onChange={(ev) => {
              if (ev.target.value === CREER) d.ouvrirSaisie('type');
              else d.changer({ type: ev.target.value });
            }}
          >
            <option value="">{t('doc.choisir')}</option>
            {optionsTypeClassement(d.categories.docTypes, etat.type).map((o) => (
              <option key={o.valeur} value={o.valeur}>
                {o.libelle}
              </option>
            ))}
            <option value={CREER}>{t('doc.creerCategorie')}</option>
          </select>
        </ChampLibelle>
        {saisieCategorie('type')}

        <fieldset className="fld dlg-periode">
          <legend>
            {t('doc.lblPeriode')}
            {badge(!!devinette && (devinette.annee !== '' || devinette.mois !== ''))}
          </legend>
          <div className="fld-duo">
            <select
              aria-label={t('doc.lblMois')}
              value={etat.mois}
              onChange={(ev) => d.changer({ mois: ev.target.value })}
            >
              <option value="">{t('doc.touteAnnee')}</option>
              {moisFrancais.map((m) => (
                <option key={m} value={m}>
                  {moisTraduit(m)}
                </option>
              ))}
            </select>
            <select
              aria-label={t('doc.lblAnnee')}
              value={etat.annee}
              onChange={(ev) => d.changer({ annee: ev.target.value })}
            >
              {anneesDuDialogue(anneeCourante, etat.annee).map((a) => (
                <option key={a} value={a}>
                  {a}
                </option>
              ))}
            </select>
          </div>
          <p className="hint">{t('doc.periodeHint', { n: anneeCourante, nm1: anneeCourante - 1 })}</p>
        </fieldset>

        <section className="dlg-lignes" aria-labelledby={idLignes}>
          <div className="dlg-lignes-tete">
            <Icone nom="trombone" taille={16} />
            <span id={idLignes} className="dlg-lignes-titre">
              {t('doc.impJustifieTitre')}
            </span>
            <span className={nbCoches > 0 ? 'dlg-compteur actif' : 'dlg-compteur'}>
              {nbCoches === 0
                ? t('doc.impZeroLigne')
                : nbCoches === 1
                  ? t('doc.impUneLigne')
                  : t('doc.impNLignes', { n: nbCoches })}
            </span>
          </div>
          {lignes.length === 0 ? (
            <p className="dlg-lignes-vide">
              {d.toutesAnnees ? (
                t('doc.impVideTotal')
              ) : (
                <>
                  {t('doc.impVideAnnee', { annee: etat.annee })}{' '}
                  <button type="button" className="lien" onClick={d.voirToutesAnnees}>
                    {t('doc.impVoirToutesAnnees')}
                  </button>
                </>
              )}
            </p>
          ) : (
            <ul className="dlg-lignes-liste">
              {lignes.map((l) => {
                const coche = etat.coches.includes(l.id);
                const ref = typeof l.ligne.ref === 'string' && l.ligne.ref.trim() !== '' ? l.ligne.ref : '';
                const source =
                  typeof l.ligne.sourceKey === 'string' && l.ligne.sourceKey
                    ? t(`src.${l.ligne.sourceKey}`)
                    : '';
                return (
                  <li key={l.id} className={coche ? 'coche' : undefined}>
                    <label>
                      <input type="checkbox" checked={coche} onChange={() => d.basculerLigne(l.id)} />
                      <span className="dlg-ligne-texte">
                        <b>
                          {nomMoisLigne(l.mois)} {l.annee}
                        </b>
                        {' · '}
                        {ref || source || t('doc.impLignePaiement')}
                      </span>
                      <span className="dlg-ligne-montant">
                        {vide(l.ligne.montantNet) ? '—' : formaterEuros(l.ligne.montantNet, true)}
                      </span>
                    </label>
                  </li>
                );
              })}
            </ul>
          )}
          <div className="dlg-lignes-actions">
            {duMois.length > 0 ? (
              <button
                type="button"
                className="btn sm ghost"
                onClick={() => d.cocherAussi(duMois.map((l) => l.id))}
              >
                {t('doc.impToutLeMois', {
                  mois: moisTraduit(etat.mois),
                  annee: etat.annee,
                  n: duMois.length,
                })}
              </button>
            ) : null}
            <button type="button" className="btn sm ghost" onClick={d.basculerAnnees}>
              {d.toutesAnnees
                ? t('doc.impSeulementAnnee', { annee: etat.annee })
                : t('doc.impVoirToutesAnneesBtn')}
            </button>
            {nbCoches > 0 ? (
              <button type="button" className="btn sm ghost" onClick={d.toutDecocher}>
                {t('doc.impToutDecocher')}
              </button>
            ) : null}
          </div>
        </section>

        <button
          type="button"
          className="lien dlg-plus"
          aria-expanded={d.plusOptions}
          onClick={d.basculerOptions}
        >
          <FlecheDepli ouvert={d.plusOptions} />
          {t(d.plusOptions ? 'doc.moinsOptions' : 'doc.plusOptions')}
        </button>
        {d.plusOptions ? (
          <div className="dlg-options">
            {!pro && personnes.length > 1 ? (
              <ChampLibelle l={t('doc.lumeConcerne')}>
                <select
                  value={etat.personneId ?? ''}
                  onChange={(ev) =>
                    d.changer({ personneId: ev.target.value === '' ? null : ev.target.value })
                  }
                >
                  <option value="">{t('doc.lumeAPreciser')}</option>
                  {personnes.map((p) => (
                    <option key={p.id} value={p.id}>
                      {p.libelle}
                    </option>
                  ))}
                </select>
              </ChampLibelle>
            ) : null}
            <ChampLibelle l={t('doc.lblMontant')}>
              <input
                type="text"
                value={etat.montant}
                placeholder={t('doc.phMontant')}
                onChange={(ev) => d.changer({ montant: ev.target.value })}
              />
            </ChampLibelle>
            <ChampLibelle l={t('doc.lblNote')}>
              <input
                type="text"
                value={etat.note}
                placeholder={t('doc.phNote')}
                onChange={(ev) => d.changer({ note: ev.target.value })}
              />
            </ChampLibelle>
          </div>
        ) : null}
      </div>
    </Modale>
  );
}
