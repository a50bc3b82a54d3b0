// The household's sections: family situation and its suggestions, the second adult,
// the children, the other persons (with their dialogs), then former members,
// housing and the household's free note.

import type { MiseAJourDossier, Modificateur } from '../services/contexteEcran';
import { nomsMois } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { CarteRepliable } from '../design/CarteRepliable';
import { modifierPeriode } from '../modele/editionsFoyer';
import { anciensMembres, libellePersonne, masquerPartis, roleDansFoyer } from '../modele/foyer';
import type { Dossier, Foyer, Profil } from '../modele/types';
import { CartesMembres } from './CartesMembres';
import { ChampValide } from '../design/ChampValide';
import { ModalesMembres } from './ModalesMembres';
import { moisEnLettres, texte } from './sectionsFoyer';
import type { useEcranFoyer } from './useEcranFoyer';
import { useSectionsMembres } from './useSectionsMembres';

export interface SectionsFoyerProps {
  dossier: Dossier;
  foyer: Foyer;
  modifier: (change: (f: Foyer) => Partial<Foyer>) => void;
  setProfil: Modificateur<Profil>;
  setDossier: MiseAJourDossier;
  etat: ReturnType<typeof useEcranFoyer>;
}

export function SectionsMembres({ foyer, modifier, setDossier, etat }: SectionsFoyerProps) {
  const actions = useSectionsMembres(modifier, setDossier, etat);
  return (
    <>
      <CartesMembres foyer={foyer} modifier={modifier} etat={etat} actions={actions} />
      <ModalesMembres foyer={foyer} modifier={modifier} etat={etat} actions={actions} />
    </>
  );
}

export function SectionsSuite({ dossier, foyer, modifier, setProfil }: SectionsFoyerProps) {
  const { t } = useLangue();
  const partis = anciensMembres(foyer);
  const masques = masquerPartis(foyer);
  const noms = nomsMois();
  const logement = texte(dossier.profil.logement);
  return (
    <>
      {partis.length > 0 ? (
        <CarteRepliable titre={t('foyer.titreAnciens')} sousTitre={t('foyer.sousAnciens')}>
          <p className="small">{t('foyer.introAnciens')}</p>
          <div className="fld">
            <span id="foyer-partis-choix">{t('foyer.lblCommentLesAfficher')}</span>
            <div className="puces" role="group" aria-labelledby="foyer-partis-choix">
              <button
                type="button"
                className={'chip' + (masques ? ' on' : '')}
                aria-pressed={masques}
                onClick={() => modifier((f) => ({ ...f, montrerLesPartis: false }))}
              >
                {t('foyer.segRole')}
              </button>
              <button
                type="button"
                className={'chip' + (!masques ? ' on' : '')}
                aria-pressed={!masques}
                onClick={() => modifier((f) => ({ ...f, montrerLesPartis: true }))}
              >
                {t('foyer.segNom')}
              </button>
            </div>
          </div>
          <p className="foot-note">{t('foyer.noteVoilePartis')}</p>
          {partis.map((m) => {
            const libelle =
              (masques
                ? roleDansFoyer(foyer, m.id)
                : libellePersonne(dossier.profil, m.id, { moisNoms: noms })) || m.id;
            const dernier = m.periodes.length - 1;
            return (
              <div key={m.id} className="ancien-ligne">
                <strong>{libelle}</strong>
                {m.entree ? (
                  <span className="small muted">
                    {t('foyer.ancienEntreLe', { mois: moisEnLettres(m.entree) })}
                  </span>
                ) : null}
                <label className="cm-champ" title={t('foyer.tipSortieLe')}>
                  <span>{t('foyer.lblSortieLe')}</span>
                  <input
                    type="month"
                    value={m.depuis ?? ''}
                    onChange={(ev) => {
                      const v = ev.target.value;
                      if (/^\d{4}-(0[1-9]|1[0-2])$/.test(v))
                        modifier((f) => modifierPeriode(f, m.id, dernier, 'a', v));
                    }}
                  />
                </label>
              </div>
            );
          })}
        </CarteRepliable>
      ) : null}

      <CarteRepliable
        titre={t('foyer.titreLogement')}
        sousTitre={
          logement === 'proprietaire'
            ? t('foyer.sousProprietaire')
            : logement === 'locataire'
              ? t('foyer.sousLocataire')
              : t('foyer.sousLogementVide')
        }
        ouverteAuDebut
      >
        <div className="puces" role="group" aria-label={t('foyer.titreLogement')}>
          {(['locataire', 'proprietaire'] as const).map((valeur) => (
            <button
              key={valeur}
              type="button"
              className={'chip' + (logement === valeur ? ' on' : '')}
              aria-pressed={logement === valeur}
              onClick={() =>
                setProfil((p) => ({ ...p, logement: texte(p.logement) === valeur ? '' : valeur }))
              }
            >
              {t(valeur === 'locataire' ? 'foyer.btnLocataire' : 'foyer.btnProprietaire')}
            </button>
          ))}
        </div>
        <p className="foot-note">{t('foyer.noteLogement')}</p>
      </CarteRepliable>

      <CarteRepliable
        titre={t('foyer.titreNote')}
        sousTitre={t('foyer.sousNote')}
        ouverteAuDebut={texte(foyer.notes).trim() !== ''}
      >
        <p className="small">{t('foyer.introNote')}</p>
        <ChampValide
          libelle={t('foyer.titreNote')}
          valeur={texte(foyer.notes)}
          lignes={4}
          pleineLargeur
          placeholder={t('foyer.phNote')}
          onValider={(v) => modifier((f) => ({ ...f, notes: v }))}
        />
      </CarteRepliable>
    </>
  );
}
