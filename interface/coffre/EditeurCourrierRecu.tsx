// The received-letter editor: when, from whom, what, an optional note and an optional
// document of the vault. The frame mounts it and stores what it hands back.

import type { KeyboardEvent } from 'react';
import { useLangue } from '../services/useLangue';
import { ChampLibelle } from '../design/ChampLibelle';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import { aujourdhui } from '../modele/dates';
import type { Environnement } from '../modele/horloge';
import type { PieceCoffre } from '../modele/types';
import {
  courrierEnregistre,
  optionsExpediteur,
  peutEnregistrer,
  piecesAttachables,
  type CourrierRecu,
} from './courriersRecus';
import { ChampNouvelleCategorie, CREER } from './ChampNouvelleCategorie';
import { useEditeurCourrierRecu } from './useEditeurCourrierRecu';
import { libelleTypeDocument } from './vocabulaire';
import './coffre.css';

export interface EditeurCourrierRecuProps {
  /** The record's profile. */
  p: unknown;
  coffre: readonly PieceCoffre[];
  /** The letter to change (its other fields are kept); null for a new one. */
  courrier: Readonly<Record<string, unknown>> | null;
  onClose: () => void;
  onSave: (courrier: CourrierRecu) => void;
  onDelete: (id: string) => void;
  env?: Environnement;
}

export function EditeurCourrierRecu({
  p,
  coffre,
  courrier,
  onClose,
  onSave,
  onDelete,
  env,
}: EditeurCourrierRecuProps) {
  const { t } = useLangue();
  const jour = aujourdhui(env);
  const e = useEditeurCourrierRecu(p, courrier, jour);
  const { champs } = e;
  const profil = typeof p === 'object' && p !== null ? (p as Record<string, unknown>) : {};
  const attachables = piecesAttachables(coffre, profil.courriersRecus, courrier);
  const pieceActuelleAilleurs = champs.docId !== null && !attachables.some((d) => d.id === champs.docId);
  const montrerPiece = attachables.length > 0 || (courrier?.docId ?? null) !== null;
  const idCourrier = typeof courrier?.id === 'string' && courrier.id !== '' ? courrier.id : null;
  const valide = peutEnregistrer(champs);
  const enregistrer = () => {
    if (valide) onSave(courrierEnregistre(courrier, champs));
  };
  const toucheChamps = (ev: KeyboardEvent<HTMLDivElement>) => {
    if (ev.key !== 'Enter' || ev.shiftKey) return;
    const cible = ev.target as HTMLElement;
    if (cible.tagName === 'TEXTAREA' || cible.tagName === 'BUTTON') return;
    ev.preventDefault();
    enregistrer();
  };

  const pied = (
    <div className="ecr-pied">
      {idCourrier && !e.confirmeSuppression ? (
        <button
          type="button"
          className="btn sm ghost ecr-supprimer"
          onClick={() => e.setConfirmeSuppression(true)}
        >
          <Icone nom="corbeille" taille={16} />
          {t('courrierRecu.supprimer')}
        </button>
      ) : null}
      {idCourrier && e.confirmeSuppression ? (
        <div className="ecr-confirmer" role="alert">
          <p>{t('courrierRecu.confirmSuppr')}</p>
          <div className="ecr-confirmer-boutons">
            <button type="button" className="btn sm danger" onClick={() => onDelete(idCourrier)}>
              {t('courrierRecu.confirmSupprOui')}
            </button>
            <button type="button" className="btn sm ghost" onClick={() => e.setConfirmeSuppression(false)}>
              {t('commun.annuler')}
            </button>
          </div>
        </div>
      ) : null}
      <span className="ecr-espace" />
      <button type="button" className="btn ghost" onClick={onClose}>
        {t('courrierRecu.btnAnnuler')}
      </button>
      <button type="button" className="btn pri" disabled={!valide} onClick={enregistrer}>
        {t('commun.enregistrer')}
      </button>
    </div>
  );

  return (
    <Modale
      titre={
        <span className="ecr-titre">
          <Icone nom="courriel" taille={20} />
          {t(courrier ? 'courrierRecu.titreModalModif' : 'courrierRecu.titreModal')}
        </span>
      }
      sousTitre={t('courrierRecu.intro')}
      onFermer={onClose}
      largeur={520}
      fermeAuFond={false}
      pied={pied}
    >
      <div className="ecr-champs" onKeyDown={toucheChamps}>
        <div className="fld-duo">
          <ChampLibelle l={t('courrierRecu.fldDate')}>
            <input
              type="date"
              value={champs.dateReception}
              max={jour}
              onChange={(ev) => e.changerDate(ev.target.value)}
            />
          </ChampLibelle>
          <ChampLibelle l={t('courrierRecu.fldExp')}>
            <select
              value={champs.expediteur}
              onChange={(ev) => {
                if (ev.target.value === CREER) e.ouvrirSaisieExpediteur();
                else e.changer({ expediteur: ev.target.value });
              }}
            >
              {optionsExpediteur(p, champs.expediteur, e.persos).map((o) => (
                <option key={o.valeur} value={o.valeur}>
                  {o.libelle}
                </option>
              ))}
              <option value={CREER}>{t('doc.creerCategorie')}</option>
            </select>
          </ChampLibelle>
        </div>
        {e.saisieExpediteur !== null ? (
          <ChampNouvelleCategorie
            valeur={e.saisieExpediteur}
            onChange={e.setSaisieExpediteur}
            onValider={e.validerSaisieExpediteur}
            onAbandonner={e.abandonnerSaisieExpediteur}
          />
        ) : null}
        <ChampLibelle l={t('courrierRecu.fldTitre')}>
          <input
            type="text"
            autoFocus
            value={champs.titre}
            placeholder={t('courrierRecu.phTitre')}
            onChange={(ev) => e.changer({ titre: ev.target.value })}
            onBlur={() => e.tidier('titre')}
          />
        </ChampLibelle>
        <ChampLibelle l={t('courrierRecu.fldNote')}>
          <textarea
            rows={2}
            value={champs.note}
            placeholder={t('courrierRecu.phNote')}
            onChange={(ev) => e.changer({ note: ev.target.value })}
            onBlur={() => e.tidier('note')}
          />
        </ChampLibelle>
        {montrerPiece ? (
          <ChampLibelle l={t('courrierRecu.fldPiece')}>
            <select
              value={champs.docId ?? ''}
              onChange={(ev) => e.changer({ docId: ev.target.value === '' ? null : ev.target.value })}
            >
              <option value="">{t('courrierRecu.aucunePiece')}</option>
              {pieceActuelleAilleurs ? (
                <option value={champs.docId!}>{t('courrierRecu.pieceActuelle')}</option>
              ) : null}
              {attachables.map((d) => (
                <option key={String(d.id)} value={String(d.id)}>
                  {[libelleTypeDocument(d.type ?? ''), d.nomFichier ?? '']
                    .filter((x) => x !== '')
                    .join(' · ')}
                </option>
              ))}
            </select>
          </ChampLibelle>
        ) : null}
        <p className="hint">{t('courrierRecu.hintRange')}</p>
      </div>
    </Modale>
  );
}
