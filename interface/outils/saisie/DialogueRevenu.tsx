// The income entry dialog: one payment as an income line, new or edited, guided one
// question at a time in four steps or quick with every field at once. It hands the
// finished line, with the documents that prove it, to the frame's save.

import { useCallback, useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { nomsMois, traduireRegime } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { Icone } from '../../design/Icone';
import { IconeSource } from '../../design/IconeSource';
import { Modale } from '../../design/Modale';
import { TexteGras } from '../../design/TexteGras';
import { anneesProposees, aujourdhui } from '../../modele/dates';
import { formaterEuros, formaterSaisieMontant, lireMontant } from '../../modele/montants';
import { notesSaisie, personnesSaisie, sourceDe, texteNote } from '../../modele/sources';
import { majusculeInitiale } from '../../modele/textes';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import { libellePeriode, libelleTypeDocument } from '../../coffre/vocabulaire';
import {
  activitesDuProfil,
  aideMontants,
  apercuCompte,
  brutConseille,
  documentsDeCourriers,
  legendeBrut,
  manqueAvantEnregistrement,
  montantPrincipal,
  montantValide,
  nombreLignes,
  piecesOffertes,
  rappelMontants,
  regimes,
  REGIME_REEL,
  SOURCE_AUTRE,
  sourcesOffertes,
  tauxPourcent,
  type EtapeSaisie,
} from './dialogueRevenu';
import './DialogueRevenu.css';
import { useDialogueRevenu } from './useDialogueRevenu';

export interface DialogueRevenuProps {
  profil: Profil;
  coffre: PieceCoffre[];
  /** The line edited; null for a new line. */
  ligne: LigneJournal | null;
  /** One question at a time (new lines only). */
  guide: boolean;
  /** Switches to quick entry for good; without it the switch is not offered. */
  onPasserRapide?: () => void;
  onFermer: () => void;
  onEnregistrer: (ligne: LigneJournal, garderOuvert: boolean) => void;
  /** Sent letters whose documents are not offered as proofs. */
  courriersEnvoyes?: readonly unknown[];
}

const ETAPES: readonly string[] = [
  'sai.etapeSource',
  'sai.etapeMontant',
  'sai.etapeQuand',
  'sai.etapeVerifier',
];
const FOCALISABLES =
  'button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea, a[href], [tabindex="0"]';

export function DialogueRevenu({
  profil,
  coffre,
  ligne,
  guide: guideInitial,
  onPasserRapide,
  onFermer,
  onEnregistrer,
  courriersEnvoyes,
}: DialogueRevenuProps) {
  const { t } = useLangue();
  const [guide, setGuide] = useState(guideInitial && ligne === null);
  // The years offered are fixed when the dialog opens.
  const [proposees] = useState(() => anneesProposees());
  const premierMontant = useRef<HTMLInputElement>(null);
  const carte = useRef<HTMLDivElement>(null);
  const d = useDialogueRevenu({
    profil,
    coffre,
    ligne,
    guide,
    onEnregistrer,
    apresAjout: () =>
      setTimeout(() => {
        premierMontant.current?.focus();
        premierMontant.current?.select();
      }, 60),
  });
  const e = d.etat;
  const neuf = ligne === null;
  const regimeSocial = typeof profil.regimeSocial === 'string' ? profil.regimeSocial : null;
  const noms = nomsMois();
  const activites = activitesDuProfil(profil);
  const { premieres, autres } = sourcesOffertes(profil);
  const principal = montantPrincipal(e.source);
  const libelleSrc = (cle: string) =>
    cle === SOURCE_AUTRE ? t('sai.chipAutre') : sourceDe(cle) ? t(`src.${cle}`) : cle;

  // Focus goes into the dialog once its body is drawn (the card is drawn in the
  // application root, a moment after the first render), then back where it was.
  const avant = useRef<HTMLElement | null>(null);
  avant.current ??= document.activeElement as HTMLElement | null;
  const entrer = useCallback((corps: HTMLDivElement | null) => {
    if (corps && !corps.contains(document.activeElement))
      corps.querySelector<HTMLElement>(FOCALISABLES)?.focus();
  }, []);
  useEffect(
    () => () => {
      const element = avant.current;
      if (element && element.isConnected) element.focus();
    },
    [],
  );
  // Each guided step starts on its first field.
  const etapeVue = useRef(e.etape);
  useEffect(() => {
    if (etapeVue.current === e.etape) return;
    etapeVue.current = e.etape;
    carte.current?.querySelector('.sai-etape')?.querySelector<HTMLElement>(FOCALISABLES)?.focus();
  }, [e.etape]);

  const surTouche = (ev: KeyboardEvent<HTMLDivElement>) => {
    if (ev.key === 'Tab' && carte.current) {
      // Tab stays within the dialog.
      const elements = [...carte.current.querySelectorAll<HTMLElement>(FOCALISABLES)];
      const premier = elements[0];
      const dernier = elements[elements.length - 1];
      if (ev.shiftKey && document.activeElement === premier) {
        ev.preventDefault();
        dernier?.focus();
      } else if (!ev.shiftKey && document.activeElement === dernier) {
        ev.preventDefault();
        premier?.focus();
      }
      return;
    }
    if (ev.key !== 'Enter' || ev.shiftKey || d.choixActivite) return;
    const cible = ev.target as HTMLElement;
    // A focused button or link does its own job; a multi-line text takes its line break.
    if (cible.closest('button, a, textarea')) return;
    ev.preventDefault();
    if (guide && e.etape < 4) d.suivant();
    else d.enregistrer(false);
  };

  const docsCourriers = documentsDeCourriers(
    Array.isArray(profil.courriersRecus) ? profil.courriersRecus : [],
    courriersEnvoyes,
  );
  const offertes = piecesOffertes(coffre, ligne?.id, e.pieces, docsCourriers, e.annee, e.mois);
  const attachees = e.pieces
    .map((id) => coffre.find((doc) => String(doc.id) === id))
    .filter((doc): doc is PieceCoffre => doc !== undefined);
  const apercu = apercuCompte(e);
  const manque = manqueAvantEnregistrement(e);
  const annees = proposees.includes(e.annee) ? proposees : [...proposees, e.annee].sort();
  const personnes = personnesSaisie(profil, t);
  const montrer = (etape: EtapeSaisie) => !guide || e.etape === etape;

  const chip = (cle: string) => (
    <button
      key={cle}
      type="button"
      role="radio"
      aria-checked={e.source === cle}
      className={'puce' + (e.source === cle ? ' on' : '')}
      title={cle === SOURCE_AUTRE ? t('sai.tipAutre') : undefined}
      onClick={() => d.choisirSource(cle)}
    >
      <IconeSource cle={cle} e={sourceDe(cle)?.icon ?? '➕'} /> {libelleSrc(cle)}
    </button>
  );
  const horsListe =
    e.source !== null &&
    e.source !== SOURCE_AUTRE &&
    !premieres.includes(e.source) &&
    !autres.includes(e.source);
  const voirAutres = d.toutesSources || (e.source !== null && autres.includes(e.source));

  const titre = (
    <span className="sai-titre">
      <span className="sai-badge" role="img" aria-label={t('sai.ariaBadge')}>
        <Icone nom="euro" taille={16} />
      </span>
      {t(neuf ? 'sai.titre' : 'sai.titreModif')}
    </span>
  );

  const boutonsEnregistrer = (
    <>
      {neuf ? (
        <button
          type="button"
          className="btn"
          disabled={!d.enregistrable}
          title={t('sai.btnEnregistrerAjouterTip')}
          onClick={() => d.enregistrer(true)}
        >
          {t('sai.btnEnregistrerAjouter')}
        </button>
      ) : null}
      <button
        type="button"
        className="btn pri"
        disabled={!d.enregistrable}
        title={t('sai.tipEnregistrer')}
        onClick={() => d.enregistrer(false)}
      >
        {t('sai.btnEnregistrer')}
      </button>
    </>
  );
  const pied = guide ? (
    <div className="sai-pied">
      {e.etape === 1 ? (
        <button type="button" className="btn gho" title={t('sai.tipAnnuler')} onClick={onFermer}>
          {t('sai.btnAnnuler')}
        </button>
      ) : (
        <button type="button" className="btn gho" onClick={d.precedent}>
          ← {t('commun.precedent')}
        </button>
      )}
      <span className="sai-pied-droite">
        {onPasserRapide ? (
          <button
            type="button"
            className="btn gho"
            title={t('sai.tipRapide')}
            onClick={() => {
              setGuide(false);
              onPasserRapide();
            }}
          >
            {t('sai.btnRapide')}
          </button>
        ) : null}
        {e.etape < 4 ? (
          <button
            type="button"
            className="btn pri"
            disabled={e.etape === 1 && e.source === null}
            title={e.etape === 1 && e.source === null ? t('sai.tipSuivantInactif') : undefined}
            onClick={d.suivant}
          >
            {t('sai.btnSuivant')}
          </button>
        ) : (
          boutonsEnregistrer
        )}
      </span>
    </div>
  ) : (
    <div className="sai-pied">
      <span className="small muted sai-note-pied">
        <TexteGras s={texteNote(t, notesSaisie.notePied)} />
      </span>
      <span className="sai-pied-droite">
        <button type="button" className="btn gho" title={t('sai.tipAnnuler')} onClick={onFermer}>
          {t('sai.btnAnnuler')}
        </button>
        {boutonsEnregistrer}
      </span>
    </div>
  );

  return (
    <Modale titre={titre} onFermer={onFermer} largeur={560} carteRef={carte} pied={pied}>
      <div className="sai-corps" ref={entrer} onKeyDown={surTouche}>
        {guide ? (
          <div className="sai-progression">
            <div className="ob-prog" role="img" aria-label={t('sai.ariaProgression', { n: e.etape })}>
              {ETAPES.map((cle, i) => (
                <span key={cle} className={i < e.etape ? 'on' : undefined} />
              ))}
            </div>
            <p className="small muted">
              {t('sai.progression', { n: e.etape, titre: t(ETAPES[e.etape - 1]) })}
            </p>
          </div>
        ) : null}

        {montrer(1) ? (
          <Etape titre={guide ? null : t('sai.etapeSource')}>
            <p className="small muted">{t('sai.sourcePhrase')}</p>
            <div className="puces" role="radiogroup" aria-label={t('sai.ariaSources')}>
              {horsListe && e.source ? chip(e.source) : null}
              {premieres.map(chip)}
              {chip(SOURCE_AUTRE)}
              {voirAutres ? autres.map(chip) : null}
            </div>
            <button
              type="button"
              className="btn sm gho sai-voir"
              aria-expanded={voirAutres}
              title={t('sai.tipVoirToutes')}
              onClick={d.basculerToutesSources}
            >
              {t(voirAutres ? 'sai.voirMoins' : 'sai.voirToutes')}
            </button>
            {e.source === SOURCE_AUTRE ? (
              <label className="fld">
                <span>{t('sai.fldNomRevenu')}</span>
                <input
                  type="text"
                  value={e.autreLabel}
                  placeholder={t('sai.phNomRevenu')}
                  onChange={(ev) => d.modifier({ autreLabel: ev.target.value })}
                  onBlur={() => d.modifier({ autreLabel: majusculeInitiale(e.autreLabel) })}
                />
              </label>
            ) : null}
            {e.source === 'activite' ? (
              activites.length > 0 ? (
                <label className="fld">
                  <span>{t('sai.fldActivite')}</span>
                  <select
                    value={e.activite ?? 0}
                    title={t('sai.tipActivite')}
                    onChange={(ev) => d.choisirActivite(Number(ev.target.value))}
                  >
                    {activites.map((a, i) => {
                      const regime = typeof a.regime === 'string' && a.regime ? a.regime : e.regime;
                      return (
                        <option key={i} value={i}>
                          {t('sai.optionActivite', {
                            nom: nomActivite(a, i, t),
                            regime,
                            taux: tauxPourcent(regime),
                          })}
                        </option>
                      );
                    })}
                  </select>
                </label>
              ) : (
                <label className="fld">
                  <span>{t('sai.fldRegime')}</span>
                  <select value={e.regime} onChange={(ev) => d.modifier({ regime: ev.target.value })}>
                    {regimes.map((r) => (
                      <option key={r} value={r}>
                        {t('sai.optionRegime', { regime: r, taux: tauxPourcent(r) })}
                      </option>
                    ))}
                  </select>
                </label>
              )
            ) : null}
          </Etape>
        ) : null}

        {montrer(2) ? (
          <Etape titre={guide ? null : t('sai.etapeMontant')}>
            <div className="grid2 sai-montants">
              <ChampMontant
                refChamp={premierMontant}
                libelle={t(legendeBrut(e))}
                tag={brutConseille(e) ? t('sai.tagConseille') : null}
                principal={principal === 'montant'}
                valeur={e.brut}
                placeholder={t('sai.phMontant')}
                aria={t('sai.ariaMontant')}
                onChange={(brut) => d.modifier({ brut })}
              />
              <ChampMontant
                libelle={t('sai.capNet')}
                tag={t(principal === 'net' ? 'sai.tagObligatoire' : 'sai.tagAttendu')}
                principal={principal === 'net'}
                valeur={e.net}
                placeholder={principal === 'net' ? t('sai.phMontant') : t('sai.phSiConnu')}
                aria={t('sai.ariaNet')}
                onChange={(net) => d.modifier({ net })}
              />
            </div>
            {aideMontants(e) ? (
              <p className="small muted">{traduireRegime(regimeSocial, aideMontants(e) as string)}</p>
            ) : null}
            {rappelMontants(e).length > 0 ? (
              <p className="small sai-rappel">
                {rappelMontants(e)
                  .map((cle) => t(cle))
                  .join(' ')}
              </p>
            ) : null}
            <p className="small muted sai-note">
              <span className="sai-i" aria-hidden="true">
                i
              </span>{' '}
              <TexteGras s={texteNote(t, notesSaisie.noteMontants)} />
            </p>
          </Etape>
        ) : null}

        {montrer(3) ? (
          <Etape titre={guide ? null : t('sai.etapeQuand')}>
            <div className="grid2">
              <label className="fld">
                <span>{t('sai.fldMois')}</span>
                <select value={e.mois} onChange={(ev) => d.modifier({ mois: Number(ev.target.value) })}>
                  {noms.map((nom, i) => (
                    <option key={i} value={i}>
                      {nom}
                    </option>
                  ))}
                </select>
              </label>
              <label className="fld">
                <span>{t('sai.fldAnnee')}</span>
                <select
                  value={e.annee}
                  title={t('sai.tipAnnee')}
                  onChange={(ev) => d.modifier({ annee: Number(ev.target.value) })}
                >
                  {annees.map((a) => (
                    <option key={a} value={a}>
                      {a}
                    </option>
                  ))}
                </select>
              </label>
            </div>
            <p className="small muted">{t('sai.hintMois')}</p>
            <div className="grid2">
              <label className="fld">
                <span>{t('sai.fldPersonne')}</span>
                <select
                  value={e.personne}
                  title={t('sai.tipPersonne')}
                  onChange={(ev) => d.modifier({ personne: ev.target.value })}
                >
                  <option value="">{t('sai.personneAPreciser')}</option>
                  {personnes.map((p) => (
                    <option key={p.id} value={p.id}>
                      {p.libelle}
                    </option>
                  ))}
                  {e.personne && !personnes.some((p) => p.id === e.personne) ? (
                    <option value={e.personne}>{e.personne}</option>
                  ) : null}
                </select>
              </label>
              <label className="fld">
                <span>{t('sai.fldDate')}</span>
                <input
                  type="date"
                  value={e.date}
                  max={aujourdhui()}
                  title={t('sai.tipDate')}
                  onChange={(ev) => d.modifier({ date: ev.target.value })}
                />
              </label>
            </div>
            <label className="fld">
              <span>{t('sai.fldRef')}</span>
              <input
                type="text"
                value={e.ref}
                placeholder={t('sai.phRef')}
                title={t('sai.tipRef')}
                onChange={(ev) => d.modifier({ ref: ev.target.value })}
                onBlur={() => d.modifier({ ref: majusculeInitiale(e.ref) })}
              />
            </label>
          </Etape>
        ) : null}

        {montrer(4) ? (
          <Etape titre={guide ? null : t('sai.etapeVerifier')}>
            {guide ? (
              <dl className="sai-recap">
                <div>
                  <dt>{t('sai.recapSource')}</dt>
                  <dd>
                    {e.source === SOURCE_AUTRE
                      ? e.autreLabel || t('sai.recapAutre')
                      : e.source
                        ? libelleSrc(e.source)
                        : '—'}
                  </dd>
                </div>
                <div>
                  <dt>{t('saisieLume.colBrut')}</dt>
                  <dd>
                    {formaterEuros(montantValide(e.brut) ? lireMontant(e.brut) : 0)}
                    {montantValide(e.net) && lireMontant(e.net) > 0 ? (
                      <>
                        {' · '}
                        <strong>{t('sai.capNet')}</strong> : {formaterEuros(lireMontant(e.net))}
                      </>
                    ) : null}
                  </dd>
                </div>
                <div>
                  <dt>{t('sai.fldMois')}</dt>
                  <dd>
                    {noms[e.mois]} {e.annee}
                    {e.date ? (
                      <>
                        {' · '}
                        <strong>{t('sai.recapPayeLe')}</strong> : {e.date}
                      </>
                    ) : null}
                  </dd>
                </div>
              </dl>
            ) : null}
            {apercu ? (
              apercu.compte ? (
                <p className="sai-apercu compte">
                  <Icone nom="coche" taille={15} /> <strong>{t('sai.compte')}</strong> :{' '}
                  {formaterEuros(apercu.comptePourCPAM)}
                  {e.source === 'activite' ? ` (${t('sai.apresAbattement')})` : null}
                </p>
              ) : (
                <p className="sai-apercu">{t('sai.nonCompte')}</p>
              )
            ) : null}
            <div className="sai-pieces">
              <p className="sai-sous-titre">{t('sai.pieceTitre')}</p>
              {coffre.length === 0 ? (
                <p className="small muted">{t('sai.pieceAucunDoc')}</p>
              ) : (
                <>
                  {attachees.length > 0 ? (
                    <ul className="sai-puces-pieces">
                      {attachees.map((doc) => {
                        const n = nombreLignes(doc);
                        const libelle = libellePiece(doc);
                        return (
                          <li key={String(doc.id)} className="puce on">
                            <span>
                              {libelle}
                              {n > 1 ? t('sai.pieceMois', { n }) : ''}
                            </span>
                            <button
                              type="button"
                              className="x-btn"
                              title={n > 1 ? t('sai.pieceTipN', { n }) : t('sai.pieceTip')}
                              aria-label={t('sai.ariaRetirerPiece', { nom: libelle })}
                              onClick={() => d.detacher(String(doc.id))}
                            >
                              <Icone nom="croix" taille={13} />
                            </button>
                          </li>
                        );
                      })}
                    </ul>
                  ) : null}
                  {offertes.length > 0 ? (
                    <select
                      value=""
                      aria-label={t('sai.pieceListe')}
                      onChange={(ev) => ev.target.value && d.attacher(ev.target.value)}
                    >
                      <option value="">
                        {t(attachees.length > 0 ? 'sai.pieceAjouter' : 'sai.pieceAucune')}
                      </option>
                      {offertes.map((doc) => (
                        <option key={String(doc.id)} value={String(doc.id)}>
                          {libellePiece(doc)}
                        </option>
                      ))}
                    </select>
                  ) : attachees.length === 0 ? (
                    <p className="small muted">{t('sai.pieceToutesLiees')}</p>
                  ) : null}
                </>
              )}
              <p className="small muted">
                <TexteGras s={texteNote(t, notesSaisie.notePiece)} />
              </p>
            </div>
          </Etape>
        ) : null}

        {manque && (!guide || e.etape === 4) ? (
          <p className="sai-manque" role="status">
            {t(manque)}
          </p>
        ) : null}
      </div>
      {d.choixActivite ? (
        <Modale titre={t('sai.activiteTitre')} onFermer={d.fermerChoixActivite} largeur={420}>
          <p className="small muted">{t('sai.activiteTexte')}</p>
          <div className="sai-activites">
            {activites.map((a, i) => {
              const regime = typeof a.regime === 'string' && a.regime ? a.regime : REGIME_REEL;
              return (
                <button key={i} type="button" className="btn" onClick={() => d.choisirActivite(i)}>
                  {nomActivite(a, i, t)}{' '}
                  <span className="muted">
                    {t('sai.optionRegime', { regime, taux: tauxPourcent(regime) })}
                  </span>
                </button>
              );
            })}
            <button type="button" className="btn gho" onClick={d.fermerChoixActivite}>
              {t('sai.activiteAnnuler')}
            </button>
          </div>
        </Modale>
      ) : null}
    </Modale>
  );
}

type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

function nomActivite(a: Record<string, unknown>, i: number, t: Traduction): string {
  return typeof a.alias === 'string' && a.alias ? a.alias : t('sai.activiteDefaut', { n: i + 1 });
}

/** A document as the dialog names it: its type, its period and its file name. */
function libellePiece(doc: PieceCoffre): string {
  return [libelleTypeDocument(doc.type), libellePeriode(doc.periode), doc.nomFichier ?? '']
    .filter((x) => typeof x === 'string' && x !== '')
    .join(' · ');
}

function Etape({ titre, children }: { titre: string | null; children: ReactNode }) {
  return (
    <section className="sai-etape">
      {titre ? <h3 className="GH">{titre}</h3> : null}
      {children}
    </section>
  );
}

function ChampMontant({
  libelle,
  tag,
  principal,
  valeur,
  placeholder,
  aria,
  onChange,
  refChamp,
}: {
  libelle: string;
  tag: string | null;
  principal: boolean;
  valeur: string;
  placeholder: string;
  aria: string;
  onChange: (v: string) => void;
  refChamp?: React.Ref<HTMLInputElement>;
}) {
  return (
    <label className={'fld sai-montant' + (principal ? ' principal' : '')}>
      <span>
        {libelle} {tag ? <span className="sai-tag">{tag}</span> : null}
      </span>
      <span className="sai-euro">
        <input
          ref={refChamp}
          type="text"
          inputMode="decimal"
          value={valeur}
          placeholder={placeholder}
          aria-label={`${libelle} · ${aria}`}
          onFocus={(ev) => ev.target.select()}
          onChange={(ev) => onChange(ev.target.value)}
          onBlur={() => valeur.trim() && onChange(formaterSaisieMontant(valeur))}
        />
        <span aria-hidden="true">€</span>
      </span>
    </label>
  );
}
