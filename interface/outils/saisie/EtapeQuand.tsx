// The income dialog's "when" step: the month and year the payment counts for, the
// person it was paid to, the day it was paid and its reference.

import { nomsMois } from '../../services/langue';
import { useLangue } from '../../services/useLangue';
import { aujourdhui } from '../../modele/dates';
import { personnesSaisie } from '../../modele/sources';
import { majusculeInitiale } from '../../modele/textes';
import type { Profil } from '../../modele/types';
import { SectionEtape } from './SectionEtape';
import type { SaisieRevenu } from './useDialogueRevenu';

export interface EtapeQuandProps {
  profil: Profil;
  guide: boolean;
  saisie: SaisieRevenu;
  /** The years offered when the dialog opened; the line's own year is added if missing. */
  proposees: readonly number[];
}

export function EtapeQuand({ profil, guide, saisie, proposees }: EtapeQuandProps) {
  const { t } = useLangue();
  const { etat } = saisie;
  const noms = nomsMois();
  const annees = proposees.includes(etat.annee) ? proposees : [...proposees, etat.annee].sort();
  const personnes = personnesSaisie(profil, t);
  return (
    <SectionEtape titre={guide ? null : t('sai.etapeQuand')}>
      <div className="grid2">
        <label className="fld">
          <span>{t('sai.fldMois')}</span>
          <select value={etat.mois} onChange={(ev) => saisie.modifier({ mois: Number(ev.target.value) })}>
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
            value={etat.annee}
            title={t('sai.tipAnnee')}
            onChange={(ev) => saisie.modifier({ annee: Number(ev.target.value) })}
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
            value={etat.personne}
            title={t('sai.tipPersonne')}
            onChange={(ev) => saisie.modifier({ personne: ev.target.value })}
          >
            <option value="">{t('sai.personneAPreciser')}</option>
            {personnes.map((p) => (
              <option key={p.id} value={p.id}>
                {p.libelle}
              </option>
            ))}
            {etat.personne && !personnes.some((p) => p.id === etat.personne) ? (
              <option value={etat.personne}>{etat.personne}</option>
            ) : null}
          </select>
        </label>
        <label className="fld">
          <span>{t('sai.fldDate')}</span>
          <input
            type="date"
            value={etat.date}
            max={aujourdhui()}
            title={t('sai.tipDate')}
            onChange={(ev) => saisie.modifier({ date: ev.target.value })}
          />
        </label>
      </div>
      <label className="fld">
        <span>{t('sai.fldRef')}</span>
        <input
          type="text"
          value={etat.ref}
          placeholder={t('sai.phRef')}
          title={t('sai.tipRef')}
          onChange={(ev) => saisie.modifier({ ref: ev.target.value })}
          onBlur={() => saisie.modifier({ ref: majusculeInitiale(etat.ref) })}
        />
      </label>
    </SectionEtape>
  );
}
