// The letter in progress, top to bottom: the recipient chosen, the motif chips, the
// recipient's details, the subject and body, what to join, the attachments, and the
// preview with its actions.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Dossier, PieceCoffre } from '../modele/types';
import { ApercuLettre } from './ApercuLettre';
import { EditeurTexteRiche } from './EditeurTexteRiche';
import { nomDocument } from './extractionRevenus';
import { coordonneesEnTete, modelePersoDe, PREFIXE_PERSO } from './lettreEnCours';
import {
  contactDestinataire,
  libelleDestinataire,
  libelleMotif,
  libelleReference,
  type Lettre,
} from './lettres';
import { destinataireLettre, modeleLettre } from './modelesLettres';
import type { useEcranCourriers } from './useEcranCourriers';

export interface AtelierCourrierProps {
  e: ReturnType<typeof useEcranCourriers>;
  lettre: Lettre;
  dossier: Dossier;
  coffre: readonly PieceCoffre[];
  lectureSeule: boolean;
}

const DOC_SANS_NOM = '(document sans nom)';
const texte = (v: unknown) => (typeof v === 'string' ? v : '');
const premiereMajuscule = (s: string) => s.charAt(0).toLocaleUpperCase('fr-FR') + s.slice(1);

/** An input written into the record when it loses the focus; drawn afresh when the stored value changes. */
function ChampSurSortie({
  label,
  valeur,
  onSortie,
  optionnel,
}: {
  label: string;
  valeur: string;
  onSortie: (v: string) => void;
  optionnel?: string;
}) {
  return (
    <label className="fld">
      <span>
        {label}
        {optionnel ? <span className="courriers-aide"> {optionnel}</span> : null}
      </span>
      <input key={valeur} defaultValue={valeur} onBlur={(ev) => onSortie(ev.target.value)} />
    </label>
  );
}

export function AtelierCourrier({ e, lettre, dossier, coffre, lectureSeule }: AtelierCourrierProps) {
  const { t } = useLangue();
  const [autrePiece, setAutrePiece] = useState('');
  const profil = dossier.profil;
  const d = destinataireLettre(lettre.dest);
  const label = libelleDestinataire(t, lettre.dest);
  const contact = lettre.dest === 'libre' ? null : contactDestinataire(profil, lettre.dest);
  const nomAffiche =
    lettre.dest === 'libre' ? lettre.libreNom.trim() || label : texte(contact?.nom).trim() || label;
  const persos = e.modeles.filter((m) => m.dest === lettre.dest);
  const perso = modelePersoDe(lettre.motif, e.modeles);
  const modele = lettre.motif ? modeleLettre(lettre.dest, lettre.motif) : undefined;
  const refLabel = libelleReference(t, lettre.dest);
  const nomsDocs = new Set(coffre.map((p) => nomDocument(p)));
  const pjLibres = lettre.options.pj.filter((n) => !nomsDocs.has(n));

  const titreAtelier = perso
    ? perso.nom
    : lettre.motif?.startsWith(PREFIXE_PERSO)
      ? t('courriers.mesModeles')
      : libelleMotif(t, lettre.dest, lettre.motif);

  const ajouterAutre = () => {
    e.ajouterPiece(autrePiece);
    setAutrePiece('');
  };

  return (
    <>
      <div className="card courriers-recap">
        {d ? <Icone nom={d.icone} taille={22} /> : null}
        <b>{nomAffiche}</b> <span className="courriers-aide">· {label}</span>
        <button type="button" className="btn ghost sm" onClick={() => void e.changerDestinataire()}>
          {t('courriers.btnChangerDest')}
        </button>
      </div>

      <h2 className="titre-section">{t('courriers.etape2')}</h2>
      <div className="courriers-chips" role="group" aria-label={t('courriers.etape2')}>
        {(d?.motifs ?? []).map((m) => (
          <button
            key={m}
            type="button"
            className={`chip${lettre.motif === m ? ' on' : ''}`}
            aria-pressed={lettre.motif === m}
            onClick={() => void e.choisirMotif(m)}
          >
            {libelleMotif(t, lettre.dest, m)}
          </button>
        ))}
        {persos.length > 0 ? (
          <>
            <span className="courriers-aide courriers-mes">{t('courriers.mesModeles')}</span>
            {persos.map((m) => {
              const motif = PREFIXE_PERSO + m.id;
              return (
                <button
                  key={m.id}
                  type="button"
                  className={`chip courriers-chip-perso${lettre.motif === motif ? ' on' : ''}`}
                  aria-pressed={lettre.motif === motif}
                  onClick={() => void e.choisirMotif(motif)}
                >
                  {m.nom}
                </button>
              );
            })}
          </>
        ) : null}
      </div>

      {lettre.motif ? (
        <>
          <h2 className="titre-section">{t('courriers.etape3')}</h2>
          {modele?.cleConseil ? (
            <div className="banner info" role="note">
              {t(modele.cleConseil)}
            </div>
          ) : null}
          <div className="courriers-atelier">
            <section className="card" aria-labelledby="courriers-atelier-titre">
              <h3 id="courriers-atelier-titre" className="titre-section">
                {t('courriers.atelierTitre')} <span className="courriers-aide">· {titreAtelier}</span>
              </h3>

              <h4 className="sous-titre">{t('courriers.destTitre')}</h4>
              {lettre.dest === 'libre' ? (
                <div className="courriers-champs">
                  <ChampSurSortie
                    label={t('courriers.fldLibreNom')}
                    valeur={lettre.libreNom}
                    onSortie={(v) => e.champLibre('libreNom', v)}
                  />
                  <ChampSurSortie
                    label={t('courriers.fldAdresse')}
                    valeur={lettre.libreAdresse}
                    onSortie={(v) => e.champLibre('libreAdresse', v)}
                  />
                  <ChampSurSortie
                    label={t('courriers.fldLibreRef')}
                    valeur={lettre.libreRef}
                    onSortie={(v) => e.champLibre('libreRef', v)}
                  />
                </div>
              ) : contact ? (
                <>
                  <div className="courriers-champs">
                    <ChampSurSortie
                      label={t('courriers.fldNom')}
                      valeur={texte(contact.nom)}
                      onSortie={(v) => e.champContact('nom', v)}
                    />
                    <ChampSurSortie
                      label={t('courriers.fldInterlocuteur')}
                      optionnel={t('courriers.optionnel')}
                      valeur={texte(contact.interlocuteur)}
                      onSortie={(v) => e.champContact('interlocuteur', v)}
                    />
                    <ChampSurSortie
                      label={t('courriers.fldAdresse')}
                      valeur={texte(contact.adresse)}
                      onSortie={(v) => e.champContact('adresse', v)}
                    />
                    {refLabel ? (
                      <ChampSurSortie
                        label={premiereMajuscule(refLabel)}
                        valeur={texte(contact.refClient)}
                        onSortie={(v) => e.champContact('refClient', v)}
                      />
                    ) : null}
                  </div>
                  <p className="hint">{t('courriers.noteContacts')}</p>
                </>
              ) : (
                <button type="button" className="btn" disabled={lectureSeule} onClick={e.ajouterContact}>
                  {t('courriers.btnAjouterContact', {
                    nom: d?.nomDefaut || label,
                    ref: refLabel ? `, ${refLabel}` : '',
                  })}
                </button>
              )}

              <label className="fld">
                <span>{t('courriers.fldObjet')}</span>
                <input value={lettre.objet} onChange={(ev) => e.setObjet(ev.target.value)} />
              </label>

              <div className="fld">
                <span>
                  {t('courriers.fldCorps')}{' '}
                  <span className="courriers-aide">· {t('courriers.corpsAide')}</span>
                </span>
                <EditeurTexteRiche
                  valeur={lettre.corps}
                  onChange={e.setCorps}
                  libelles={{
                    barre: t('courriers.ariaBarreStyle'),
                    zone: t('courriers.fldCorps'),
                    gras: t('courriers.btnGras'),
                    grasTip: t('courriers.btnGrasTip'),
                    italique: t('courriers.btnItalique'),
                    italiqueTip: t('courriers.btnItaliqueTip'),
                    souligne: t('courriers.btnSouligne'),
                    souligneTip: t('courriers.btnSouligneTip'),
                  }}
                />
              </div>
              {lettre.objetModifie || lettre.corpsModifie ? (
                <button
                  type="button"
                  className="btn ghost sm"
                  title={t('courriers.btnRetablirTip')}
                  onClick={() => void e.retablir()}
                >
                  {t('courriers.btnRetablir')}
                </button>
              ) : null}

              <h4 className="sous-titre">{t('courriers.joindreTitre')}</h4>
              <label className="courriers-case">
                <input
                  type="checkbox"
                  checked={lettre.options.chiffres}
                  onChange={(ev) => e.basculerOption('chiffres', ev.target.checked)}
                />
                {t('courriers.optChiffres')}{' '}
                <span className="pill courriers-sensible">{t('courriers.pillSensible')}</span>
              </label>
              <label className="courriers-case">
                <input
                  type="checkbox"
                  checked={lettre.options.foyer}
                  onChange={(ev) => e.basculerOption('foyer', ev.target.checked)}
                />
                {t('courriers.optFoyer')}{' '}
                <span className="pill courriers-sensible">{t('courriers.pillSensible')}</span>
              </label>
              <label className="courriers-case">
                <input
                  type="checkbox"
                  checked={coordonneesEnTete(dossier.reglages)}
                  disabled={lectureSeule}
                  onChange={(ev) => e.setCoordonnees(ev.target.checked)}
                />
                {t('courriers.optCoordonnees')}
              </label>
              <p className="hint">{t('courriers.noteJoindre')}</p>

              <h4 className="sous-titre">
                {t('courriers.pjTitre')} <span className="courriers-aide">· {t('courriers.pjAide')}</span>
              </h4>
              {coffre.length > 0 ? (
                <ul className="courriers-pieces">
                  {coffre.map((p, i) => {
                    const nom = nomDocument(p);
                    return (
                      <li key={texte(p.id) || i}>
                        <label className="courriers-case">
                          <input
                            type="checkbox"
                            checked={lettre.options.pj.includes(nom)}
                            disabled={nom === DOC_SANS_NOM}
                            onChange={(ev) => e.cocherPiece(p, nom, ev.target.checked)}
                          />
                          {nom}
                        </label>
                      </li>
                    );
                  })}
                </ul>
              ) : null}
              {e.avertPiece ? (
                <div className="banner warn" role="status">
                  {e.avertPiece}
                </div>
              ) : null}
              {pjLibres.length > 0 ? (
                <div className="courriers-chips">
                  {pjLibres.map((n) => (
                    <span key={n} className="pill">
                      {n}{' '}
                      <button type="button" className="lien-bouton" onClick={() => e.retirerPiece(n)}>
                        {t('courriers.btnRetirer')}
                        <span className="courriers-cache"> {n}</span>
                      </button>
                    </span>
                  ))}
                </div>
              ) : null}
              <div className="courriers-autre">
                <input
                  aria-label={t('courriers.phAutrePiece')}
                  placeholder={t('courriers.phAutrePiece')}
                  value={autrePiece}
                  onChange={(ev) => setAutrePiece(ev.target.value)}
                  onKeyDown={(ev) => {
                    if (ev.key === 'Enter') ajouterAutre();
                  }}
                />
                <button type="button" className="btn sm" onClick={ajouterAutre}>
                  {t('courriers.btnAjouter')}
                </button>
              </div>
            </section>

            <section className="card courriers-apercu" aria-labelledby="courriers-apercu-titre">
              <h3 id="courriers-apercu-titre" className="titre-section">
                {t('courriers.apercuTitre')}
              </h3>
              {e.entete ? (
                <ApercuLettre
                  lettre={{
                    entete: e.entete,
                    objet: lettre.objet,
                    corps: lettre.corps,
                    pj: lettre.options.pj,
                  }}
                  tipRappelVide={t('courriers.tipRappelVide')}
                />
              ) : null}
              <div className="courriers-actions">
                <button type="button" className="btn" onClick={e.copier}>
                  {t('courriers.btnCopierTexte')}
                </button>
                <button type="button" className="btn" onClick={() => void e.imprimerAtelier()}>
                  <Icone nom="imprimante" taille={16} /> {t('courriers.btnImprimer')}
                </button>
                {!lectureSeule ? (
                  <>
                    <button type="button" className="btn" onClick={e.proposerModele}>
                      {t('courriers.btnEnregistrerModele')}
                    </button>
                    <button type="button" className="btn pri" onClick={e.consigner}>
                      {t('courriers.btnConsigner')}
                    </button>
                  </>
                ) : null}
              </div>
              {lettre.consigne ? (
                <div className="banner info" role="status">
                  {t('courriers.banConsigne')}
                </div>
              ) : null}
              <p className="hint">
                {t('courriers.piedNote')} <b>{t('courriers.piedNoteGras')}</b>
                {t('courriers.piedNoteFin')}
              </p>
            </section>
          </div>
        </>
      ) : null}
    </>
  );
}
