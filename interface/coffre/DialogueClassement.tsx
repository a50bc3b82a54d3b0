// The classification dialog: one file (or, in edition mode, one entry) with its
// issuer, type, period, the income lines it proves, and in more options the person,
// an amount and a note. It only gathers the fields; the screen copies and records.

import { useLangue } from '../services/useLangue';
import { ChampLibelle } from '../design/ChampLibelle';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import type { LigneJournal, PieceCoffre } from '../modele/types';
import {
  anneesDuDialogue,
  champsClassement,
  optionsSource,
  optionsTypeClassement,
  prefixeDossierSuivi,
} from './classement';
import { aDevine } from './devinerClassement';
import type { ChampsClassement, FichierEnAttente, Personne } from './documents';
import { ChampNouvelleCategorie, CREER } from './ChampNouvelleCategorie';
import { FlecheDepli } from './FlecheDepli';
import { LignesJustifiees } from './LignesJustifiees';
import { OptionsClassement } from './OptionsClassement';
import { useDialogueClassement, type ChampCategorie } from './useDialogueClassement';
import { moisFrancais, moisTraduit } from './vocabulaire';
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
  const dialogue = useDialogueClassement(element, edition, anneeCourante, emetteurs);
  const { etat } = dialogue;
  const devinette = edition ? null : (element as FichierEnAttente).devinette;
  const dossiers = pro ? personnes : [];
  const badge = (devine: boolean) =>
    devine ? <span className="pill ok dlg-devine">{t('doc.badgeDevine')}</span> : null;

  const valeurSource =
    pro && etat.personneId !== null && etat.source === ''
      ? prefixeDossierSuivi + etat.personneId
      : etat.source;
  const nomFichier = String(element.nomFichier ?? '');

  const saisieCategorie = (champ: ChampCategorie) =>
    dialogue.saisie?.champ === champ ? (
      <ChampNouvelleCategorie
        valeur={dialogue.saisie.texte}
        onChange={dialogue.changerSaisie}
        onValider={dialogue.validerSaisie}
        onAbandonner={dialogue.abandonnerSaisie}
      />
    ) : null;

  const classer = () => dialogue.executer(() => onClasser(element, champsClassement(etat)));
  const pied = (
    <>
      <button type="button" className="btn ghost" disabled={dialogue.enCours} onClick={onAnnuler}>
        {t('commun.annuler')}
      </button>
      <button type="button" className="btn pri" disabled={dialogue.enCours} onClick={() => void classer()}>
        {dialogue.enCours ? t('doc.enregistrement') : t(edition ? 'doc.enregistrerModifs' : 'doc.classerDoc')}
      </button>
    </>
  );

  return (
    <Modale
      titre={t(edition ? 'doc.modifTitre' : 'doc.ajoutTitre')}
      sousTitre={t(edition ? 'doc.modifSous' : 'doc.ajoutSous')}
      onFermer={() => {
        if (!dialogue.enCours) onAnnuler();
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
              if (v === CREER) dialogue.ouvrirSaisie('source');
              else if (v.startsWith(prefixeDossierSuivi))
                dialogue.changer({ source: '', personneId: v.slice(prefixeDossierSuivi.length) });
              else dialogue.changer(pro ? { source: v, personneId: null } : { source: v });
            }}
          >
            <option value="">{t('doc.choisir')}</option>
            {optionsSource(emetteurs, dialogue.categories.docSources, etat.source, dossiers).map((g, i) => {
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
              if (ev.target.value === CREER) dialogue.ouvrirSaisie('type');
              else dialogue.changer({ type: ev.target.value });
            }}
          >
            <option value="">{t('doc.choisir')}</option>
            {optionsTypeClassement(dialogue.categories.docTypes, etat.type).map((o) => (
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
              onChange={(ev) => dialogue.changer({ mois: ev.target.value })}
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
              onChange={(ev) => dialogue.changer({ annee: ev.target.value })}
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

        <LignesJustifiees dialogue={dialogue} journal={journal} anneeCourante={anneeCourante} />

        <button
          type="button"
          className="lien dlg-plus"
          aria-expanded={dialogue.plusOptions}
          onClick={dialogue.basculerOptions}
        >
          <FlecheDepli ouvert={dialogue.plusOptions} />
          {t(dialogue.plusOptions ? 'doc.moinsOptions' : 'doc.plusOptions')}
        </button>
        <OptionsClassement dialogue={dialogue} personnes={personnes} pro={pro} />
      </div>
    </Modale>
  );
}
