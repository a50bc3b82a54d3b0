// The milestones of the selected month under the band: what happened, noted by the
// person or set by the program from the household's presence periods; a form notes
// a new one and a stored one can be removed.

import { useMemo, useState } from 'react';
import { localeLangue } from '../services/langue';
import { dansMois, moisEnPhrase } from '../services/phrasesLangue';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { indexMois, texteMoisIndex } from '../modele/dates';
import type { Modificateur } from '../services/contexteEcran';
import type { Dossier, Profil } from '../modele/types';
import { comparateurTextes } from '../outils/saisie/journalSaisie';
import {
  ajouterJalon,
  couleursJalon,
  jalonsParMois,
  naturesJalon,
  retirerJalon,
  TEXTE_JALON_MAX,
  type JalonAffiche,
  type NatureJalon,
} from './jalons';

export interface PanneauJalonsProps {
  dossier: Dossier;
  annee: number;
  mois: number;
  setProfil: Modificateur<Profil>;
  maintenant?: () => Date;
}

export function PanneauJalons({ dossier, annee, mois, setProfil, maintenant }: PanneauJalonsProps) {
  const { t } = useLangue();
  const [aide, setAide] = useState(false);
  const [formulaire, setFormulaire] = useState(false);
  const [nature, setNature] = useState<NatureJalon>('travail');
  const [texte, setTexte] = useState('');
  const jalons = useMemo(
    () => jalonsParMois(dossier.profil, comparateurTextes(localeLangue())),
    [dossier.profil],
  );
  const auj = maintenant ? maintenant() : new Date();
  const index = indexMois(annee, mois);
  const futur = index > indexMois(auj.getFullYear(), auj.getMonth());
  const duMois = jalons.get(index) ?? [];
  const nomMois = moisEnPhrase(mois);
  const titre = t('tableauLume.repTitre', { quand: dansMois(annee, mois) });

  const noter = () => {
    setProfil((p) => ajouterJalon(p, { mois: texteMoisIndex(index), nature, texte }));
    setTexte('');
    setFormulaire(false);
  };
  const retirer = async (j: JalonAffiche) => {
    const message =
      t('tableauLume.bandeTipRepere', { th: t(`tableauLume.nat_${j.nature}`), mois: nomMois, a: annee }) +
      (j.texte ? ` · ${j.texte}` : '');
    const ok = await confirmer(message, {
      titre: t('tableauLume.repRetirer'),
      ok: t('tableauLume.repRetirer'),
      annuler: t('tableauLume.repRetirerAnnuler'),
    });
    if (ok && j.id) setProfil((p) => retirerJalon(p, j.id as string));
  };

  return (
    <section className="card panneau-jalons">
      <div className="pj-tete">
        <h2>{titre}</h2>
        <button
          type="button"
          className="btn sm gho"
          aria-expanded={aide}
          title={t('tableauLume.repAideBtn')}
          onClick={() => setAide((a) => !a)}
        >
          <Icone nom="info" taille={15} /> {t('tableauLume.repAideBtn')}
        </button>
        {!futur ? (
          <button
            type="button"
            className="btn sm"
            aria-expanded={formulaire}
            onClick={() => setFormulaire((f) => !f)}
          >
            {t(formulaire ? 'tableauLume.btnFermerNoter' : 'tableauLume.btnNoter')}
          </button>
        ) : null}
      </div>
      {aide ? <p className="small muted">{t('tableauLume.repAide')}</p> : null}
      {duMois.length === 0 ? (
        <p className="small muted">{t('tableauLume.repVide')}</p>
      ) : (
        <ul className="pj-liste">
          {duMois.map((j, i) => (
            <li key={j.id ?? `auto-${i}`}>
              <span
                className="bande-pastille"
                style={{ background: couleursJalon[j.nature] }}
                aria-hidden="true"
              />
              <strong>{t(`tableauLume.nat_${j.nature}`)}</strong>
              {j.texte ? <span> · {j.texte}</span> : null}
              {j.auto ? (
                <span className="muted" title={t('tableauLume.repAutoTip')}>
                  {' · '}
                  {t('tableauLume.repAuto')}
                </span>
              ) : (
                <button
                  type="button"
                  className="x-btn"
                  title={t('tableauLume.repRetirer')}
                  aria-label={t('tableauLume.repRetirer')}
                  onClick={() => void retirer(j)}
                >
                  <Icone nom="croix" taille={14} />
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {formulaire && !futur ? (
        <div className="pj-formulaire">
          <div className="puces" role="radiogroup" aria-label={titre}>
            {naturesJalon.map((n) => (
              <button
                key={n}
                type="button"
                role="radio"
                aria-checked={nature === n}
                className={'puce' + (nature === n ? ' on' : '')}
                onClick={() => setNature(n)}
              >
                <span
                  className="bande-pastille"
                  style={{ background: couleursJalon[n] }}
                  aria-hidden="true"
                />{' '}
                {t(`tableauLume.nat_${n}`)}
              </button>
            ))}
          </div>
          <div className="row pj-saisie">
            <input
              type="text"
              value={texte}
              maxLength={TEXTE_JALON_MAX}
              placeholder={t('tableauLume.repPh')}
              aria-label={t('tableauLume.repPh')}
              onChange={(e) => setTexte(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === 'Enter') noter();
              }}
            />
            <button type="button" className="btn pri sm" onClick={noter}>
              {t('tableauLume.repNoter')}
            </button>
          </div>
          <p className="foot-note">{t('tableauLume.repNote')}</p>
        </div>
      ) : null}
    </section>
  );
}
