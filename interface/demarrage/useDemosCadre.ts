// The demonstration records in the frame: the station's showcase (the catalogue, one
// demonstration opened, all of them shown or hidden) and the header's reset. None of
// it goes through the save path: a demonstration record lives in the list in memory.

import { useCallback, useMemo } from 'react';
import {
  basculerDemos,
  catalogueDemos,
  demosToutesPresentes,
  ouvrirDemo,
  recettesDuCadre,
  reinitialiserDemo,
  texteDemoCatalogue,
} from '../partage/demos';
import type { Inconnu } from '../modele/types';
import type { EntreeDemo } from '../station/StationDossiers';
import type { Cadre } from './useCadre';
import { useLangue } from '../services/useLangue';

export function useDemosCadre(cadre: Cadre) {
  const { t, langue } = useLangue();
  const { refListe, definirListe, ouvrirDossier, services } = cadre;
  const { env } = services;

  const catalogue = useMemo<EntreeDemo[]>(
    () =>
      catalogueDemos.map((e) => ({
        id: e.cle,
        icone: e.ico,
        titre: texteDemoCatalogue(t, e, 'titre'),
        sousTitre: texteDemoCatalogue(t, e, 'sous'),
        disponible: e.dispo,
        recette: { recette: e.recette ?? null },
      })),
    // The texts follow the interface language.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [t, langue],
  );

  /** Opens the demonstration of a recipe (built when missing) on its dashboard. */
  const ouvrir = useCallback(
    (choix: Inconnu | null) => {
      const recette = choix && typeof choix.recette === 'string' ? choix.recette : null;
      const { dossiers } = refListe.current;
      const r = ouvrirDemo(dossiers, recette, env);
      if (r.ajoute) definirListe(r.liste, refListe.current.actif);
      ouvrirDossier(r.actif, 'dashboard');
    },
    [refListe, definirListe, ouvrirDossier, env],
  );

  /** Adds the missing demonstrations, or removes them all when every one is there. */
  const basculer = useCallback(() => {
    const { dossiers, actif } = refListe.current;
    const on = !demosToutesPresentes(dossiers, recettesDuCadre);
    const ouvert = actif === null ? null : dossiers[actif];
    const suivante = basculerDemos(dossiers, on, recettesDuCadre, env);
    const i = ouvert ? suivante.indexOf(ouvert) : -1;
    definirListe(suivante, i >= 0 ? i : null);
  }, [refListe, definirListe, env]);

  /** Puts the open demonstration back as its recipe builds it today. */
  const reinitialiser = useCallback(() => {
    const { dossiers, actif } = refListe.current;
    const r = reinitialiserDemo(dossiers, actif, env);
    if (r.change) definirListe(r.liste, actif);
  }, [refListe, definirListe, env]);

  return {
    catalogue,
    ouvrir,
    basculer,
    reinitialiser,
    toutesPresentes: demosToutesPresentes(cadre.dossiers, recettesDuCadre),
  };
}
