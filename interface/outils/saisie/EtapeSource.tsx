// The income dialog's source step: the source chips (those of the profile's
// switches, the free source, and the others on demand), the free source's name, and
// the activity or the regime of a self-employed income.

import { useLangue } from '../../services/useLangue';
import { IconeSource } from '../../design/IconeSource';
import { sourceDe } from '../../modele/sources';
import { majusculeInitiale } from '../../modele/textes';
import type { Profil } from '../../modele/types';
import { activitesDuProfil, regimes, SOURCE_AUTRE, sourcesOffertes, tauxPourcent } from './dialogueRevenu';
import { libelleSourceSaisie, nomActivite } from './libellesRevenu';
import { SectionEtape } from './SectionEtape';
import type { SaisieRevenu } from './useDialogueRevenu';

export interface EtapeSourceProps {
  profil: Profil;
  guide: boolean;
  saisie: SaisieRevenu;
}

export function EtapeSource({ profil, guide, saisie }: EtapeSourceProps) {
  const { t } = useLangue();
  const { etat } = saisie;
  const activites = activitesDuProfil(profil);
  const { premieres, autres } = sourcesOffertes(profil);
  const horsListe =
    etat.source !== null &&
    etat.source !== SOURCE_AUTRE &&
    !premieres.includes(etat.source) &&
    !autres.includes(etat.source);
  const voirAutres = saisie.toutesSources || (etat.source !== null && autres.includes(etat.source));

  const chip = (cle: string) => (
    <button
      key={cle}
      type="button"
      role="radio"
      aria-checked={etat.source === cle}
      className={'puce' + (etat.source === cle ? ' on' : '')}
      title={cle === SOURCE_AUTRE ? t('sai.tipAutre') : undefined}
      onClick={() => saisie.choisirSource(cle)}
    >
      <IconeSource cle={cle} e={sourceDe(cle)?.icon ?? '➕'} /> {libelleSourceSaisie(cle, t)}
    </button>
  );

  return (
    <SectionEtape titre={guide ? null : t('sai.etapeSource')}>
      <p className="small muted">{t('sai.sourcePhrase')}</p>
      <div className="puces" role="radiogroup" aria-label={t('sai.ariaSources')}>
        {horsListe && etat.source ? chip(etat.source) : null}
        {premieres.map(chip)}
        {chip(SOURCE_AUTRE)}
        {voirAutres ? autres.map(chip) : null}
      </div>
      <button
        type="button"
        className="btn sm gho sai-voir"
        aria-expanded={voirAutres}
        title={t('sai.tipVoirToutes')}
        onClick={saisie.basculerToutesSources}
      >
        {t(voirAutres ? 'sai.voirMoins' : 'sai.voirToutes')}
      </button>
      {etat.source === SOURCE_AUTRE ? (
        <label className="fld">
          <span>{t('sai.fldNomRevenu')}</span>
          <input
            type="text"
            value={etat.autreLabel}
            placeholder={t('sai.phNomRevenu')}
            onChange={(ev) => saisie.modifier({ autreLabel: ev.target.value })}
            onBlur={() => saisie.modifier({ autreLabel: majusculeInitiale(etat.autreLabel) })}
          />
        </label>
      ) : null}
      {etat.source === 'activite' ? (
        activites.length > 0 ? (
          <label className="fld">
            <span>{t('sai.fldActivite')}</span>
            <select
              value={etat.activite ?? 0}
              title={t('sai.tipActivite')}
              onChange={(ev) => saisie.choisirActivite(Number(ev.target.value))}
            >
              {activites.map((a, i) => {
                const regime = typeof a.regime === 'string' && a.regime ? a.regime : etat.regime;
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
            <select value={etat.regime} onChange={(ev) => saisie.modifier({ regime: ev.target.value })}>
              {regimes.map((r) => (
                <option key={r} value={r}>
                  {t('sai.optionRegime', { regime: r, taux: tauxPourcent(r) })}
                </option>
              ))}
            </select>
          </label>
        )
      ) : null}
    </SectionEtape>
  );
}
