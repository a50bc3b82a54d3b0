// The station's filters: the search field, the level and personal flag filters
// with their counts, the flags dialog's entry, and the button that clears them all.

import { useMemo } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { alignement } from './alignementIcone';
import { niveauSuivant } from '../persistance/reglages';
import {
  compteNiveau,
  couleursNiveaux,
  filtrePersoSuivant,
  filtrePersoValide,
  libelleFiltreNiveau,
  persoDuDossier,
  type ModeleDrapeaux,
} from './drapeaux';
import type { useStation } from './useStation';

export interface FiltresStationProps {
  etat: ReturnType<typeof useStation>;
  modele: ModeleDrapeaux | null;
  /** The flag key of every record of the list, for the filters' counts. */
  clesListe: readonly (string | null)[];
}

export function FiltresStation({ etat, modele, clesListe }: FiltresStationProps) {
  const { t } = useLangue();
  const persoChoisi = modele ? filtrePersoValide(modele, etat.filtrePerso) : null;
  const filtreActif = etat.recherche.trim() !== '' || etat.filtreNiveau !== 0 || persoChoisi !== null;
  // Counted over the whole list once per change of the list or the flags, not at each keystroke.
  const { filtreNiveau } = etat;
  const nNiveau = useMemo(
    () => (modele ? compteNiveau(modele, clesListe, filtreNiveau) : 0),
    [modele, clesListe, filtreNiveau],
  );
  const nPerso = useMemo(
    () =>
      modele && persoChoisi
        ? clesListe.filter((c) => persoDuDossier(modele, c)?.id === persoChoisi.id).length
        : 0,
    [modele, clesListe, persoChoisi],
  );
  return (
    <div className="st-filtres">
      <input
        type="search"
        className="st-recherche"
        placeholder={t('station.phRecherche')}
        aria-label={t('station.ariaRecherche')}
        value={etat.recherche}
        onChange={(e) => etat.setRecherche(e.target.value)}
      />
      {modele ? (
        <>
          <button
            type="button"
            className="chip st-filtre"
            title={t('drapeau.filtreTitre')}
            style={
              etat.filtreNiveau
                ? {
                    color: couleursNiveaux[etat.filtreNiveau],
                    borderColor: couleursNiveaux[etat.filtreNiveau],
                  }
                : undefined
            }
            onClick={() => etat.setFiltreNiveau(niveauSuivant(etat.filtreNiveau))}
          >
            {libelleFiltreNiveau(etat.filtreNiveau, t)}
            {nNiveau > 0 ? <strong> {nNiveau}</strong> : null}
          </button>
          {modele.perso.length > 0 ? (
            <button
              type="button"
              className="chip st-filtre"
              title={t('drapeau.filtrePersoTitre')}
              style={
                persoChoisi ? { color: persoChoisi.couleur, borderColor: persoChoisi.couleur } : undefined
              }
              onClick={() => etat.setFiltrePerso(filtrePersoSuivant(modele, etat.filtrePerso))}
            >
              {persoChoisi ? persoChoisi.nom || '?' : t('drapeau.filtrePersoTous')}
              {nPerso > 0 ? <strong> {nPerso}</strong> : null}
            </button>
          ) : null}
          <button type="button" className="chip" onClick={() => etat.setDrapeauxOuverts(true)}>
            {t('drapeau.persoGerer')}
          </button>
        </>
      ) : null}
      {filtreActif ? (
        <button
          type="button"
          className="st-effacer"
          title={t('drapeau.filtresEffacer')}
          aria-label={t('drapeau.filtresEffacer')}
          onClick={etat.effacerFiltres}
        >
          <Icone nom="croix" taille={14} style={alignement} />
        </button>
      ) : null}
    </div>
  );
}
