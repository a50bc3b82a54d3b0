// The editor of one accompaniment contact: its title (chosen from a list that the
// user may extend with labels of their own), name, service, numbers, e-mail, address
// and hours. Each field saves when it is left and only when it changed.

import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import type { Objet } from '../modele/commun';
import { formaterTel, majusculeInitiale } from '../modele/textes';
import { ChampValide } from '../design/ChampValide';
import { intitulesProposes } from './accompagnants';
import { LienAppel, LienCourriel } from '../design/LienContact';

export interface EditeurAccompagnantProps {
  contact: Objet;
  /** The user's own accompaniment labels. */
  categories: readonly string[];
  onChamp: (champ: string, valeur: unknown) => void;
  onNouvelleCategorie: (libelle: string) => void;
  onSupprimer: () => void;
  onFermer: () => void;
}

const CREER = '\u0000creer';
const CHOISIR = '';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function EditeurAccompagnant({
  contact,
  categories,
  onChamp,
  onNouvelleCategorie,
  onSupprimer,
  onFermer,
}: EditeurAccompagnantProps) {
  const { t } = useLangue();
  const [creation, setCreation] = useState<string | null>(null);
  const type = texte(contact.type);
  const nom = texte(contact.nom).trim();
  const defaut = t('as.accompagnantDefaut');
  const appel = (n: string) => <LienAppel numero={n} titre={t('foyer.tipAppeler')} />;
  const email = texte(contact.email);
  const finirCreation = (garder: boolean) => {
    if (garder && creation !== null && creation.trim()) onNouvelleCategorie(creation);
    setCreation(null);
  };
  return (
    <Modale
      titre={nom || type || defaut}
      sousTitre={nom && type ? type : undefined}
      onFermer={onFermer}
      largeur={680}
      fermeAuFond={false}
      pied={
        <>
          <button type="button" className="btn gho" title={t('as.btnSupprimerTip')} onClick={onSupprimer}>
            <Icone nom="corbeille" taille={15} /> {t('as.btnSupprimer')}
          </button>
          <button type="button" className="btn pri" onClick={onFermer}>
            {t('as.btnTermine')}
          </button>
        </>
      }
    >
      <div className="editeur-contact">
        {creation === null ? (
          <label className="fld">
            <span>{t('as.fldIntitule')}</span>
            <select
              value={type}
              onChange={(e) => {
                if (e.target.value === CREER) setCreation('');
                else if (e.target.value !== CHOISIR) onChamp('type', e.target.value);
              }}
            >
              {!type ? <option value={CHOISIR}>{t('as.choisirIntitule')}</option> : null}
              {intitulesProposes(type, categories).map((l) => (
                <option key={l} value={l}>
                  {l}
                </option>
              ))}
              <option value={CREER}>{t('doc.creerCategorie')}</option>
            </select>
          </label>
        ) : (
          <label className="fld">
            <span>{t('as.fldIntitule')}</span>
            <input
              type="text"
              autoFocus
              maxLength={80}
              placeholder={t('doc.nomCategoriePh')}
              value={creation}
              onChange={(e) => setCreation(e.target.value)}
              onBlur={() => finirCreation(true)}
              onKeyDown={(e) => {
                if (e.key === 'Enter') finirCreation(true);
                if (e.key === 'Escape') {
                  e.stopPropagation();
                  setCreation(null);
                }
              }}
            />
          </label>
        )}
        <ChampValide
          libelle={t('as.fldNom')}
          valeur={texte(contact.nom)}
          placeholder={t('as.phNom')}
          onValider={(v) => onChamp('nom', majusculeInitiale(v))}
        />
        <ChampValide
          libelle={t('as.fldService')}
          valeur={texte(contact.service)}
          placeholder={t('as.phService')}
          onValider={(v) => onChamp('service', majusculeInitiale(v))}
        />
        <ChampValide
          libelle={t('as.lblTel')}
          type="tel"
          valeur={texte(contact.tel)}
          onValider={(v) => onChamp('tel', formaterTel(v))}
          apres={appel(texte(contact.tel))}
        />
        <ChampValide
          libelle={t('as.lblEmail')}
          type="email"
          valeur={email}
          onValider={(v) => onChamp('email', v.trim())}
          apres={<LienCourriel adresse={email} titre={t('foyer.tipEcrire')} />}
        />
        <ChampValide
          libelle={t('as.lblPortable')}
          type="tel"
          valeur={texte(contact.portable)}
          onValider={(v) => onChamp('portable', formaterTel(v))}
          apres={appel(texte(contact.portable))}
        />
        <ChampValide
          libelle={t('as.lblAdresse')}
          valeur={texte(contact.adresse)}
          pleineLargeur
          onValider={(v) => onChamp('adresse', v.trim())}
        />
        <ChampValide
          libelle={t('as.lblHoraires')}
          valeur={texte(contact.horaires)}
          placeholder={t('as.phHoraires')}
          pleineLargeur
          onValider={(v) => onChamp('horaires', v)}
        />
      </div>
    </Modale>
  );
}
