// What the station shows of the records: the flags model, the lists, the records a
// search and the flag filters keep and their places, the archives found, the
// counters and the workspace's next events. The drawer opens when a search finds
// archived records or when the workspace home asks for it.

import { useEffect, useMemo, useState } from 'react';
import { useLangue } from '../services/useLangue';
import { aujourdhui } from '../modele/dates';
import { instant } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { lireMarques } from '../persistance/reglages';
import { archiveEchue, trierArchives } from './archives';
import { evenementsAgenda, prochainsEvenements } from './dossierPro';
import { cleDossierStation, drapeauxDepuis } from './drapeaux';
import type { StationDossiersProps } from './proprietesStation';
import { estDemo, listesStation, rechercher } from './recherche';
import { useFenetreListe } from '../design/useFenetreListe';
import { useResumes } from './useResumes';
import { useTextesCartes } from './useTextesCartes';
import type { useStation } from './useStation';
import { comptesStation, filtrerParDrapeaux, placesDesCartes } from './vueStation';

const aucunDossier: readonly Dossier[] = [];

/** Cards drawn in the first render of a long list, before the page tells how many the window holds. */
const premiersAffiches = 24;

export function useVueStation(props: StationDossiersProps, etat: ReturnType<typeof useStation>) {
  const { t, langue } = useLangue();
  const { env, dossierPro } = props;
  const dossiers = props.chargement ? aucunDossier : props.dossiers;
  // The flags model exists with a workspace record and a frame that saves its changes.
  const modele = useMemo(
    () => (dossierPro && props.onCyclerDrapeau ? drapeauxDepuis(dossierPro, lireMarques()) : null),
    [dossierPro, props.onCyclerDrapeau],
  );
  // Fixed while the station is shown, so that the cards' props stay the same between renders.
  const [maintenant] = useState(() => instant(env));
  const jour = aujourdhui({ maintenant: () => maintenant });
  const resumeDe = useResumes(langue, jour, env);
  const textesDe = useTextesCartes(langue, jour);

  const listes = useMemo(() => listesStation(dossiers), [dossiers]);
  const { recherche, filtreNiveau, filtrePerso, ordreArchives } = etat;
  const resultats = useMemo(() => rechercher(listes.listes, recherche), [listes, recherche]);
  const montres = useMemo(
    () => filtrerParDrapeaux(resultats, modele, filtreNiveau, filtrePerso),
    [resultats, modele, filtreNiveau, filtrePerso],
  );
  const archivesTrouvees = useMemo(() => {
    const r = filtrerParDrapeaux(rechercher(listes.archives, recherche), modele, filtreNiveau, filtrePerso);
    return trierArchives(r, ordreArchives, (x) => x.dossier);
  }, [listes, recherche, modele, filtreNiveau, filtrePerso, ordreArchives]);
  const places = useMemo(() => placesDesCartes(montres), [montres]);
  // A long list draws the cards in sight and those near them; the others hold their places.
  const fenetre = useFenetreListe(places.length, premiersAffiches);
  // The view of the list: a new search or filter is a new view.
  const cleVue = `${recherche}|${filtreNiveau}|${filtrePerso ?? ''}`;
  const rechercheActive = recherche.trim() !== '';
  const archivesCorrespondent = rechercheActive && archivesTrouvees.length > 0;

  const { setTiroirOuvert } = etat;
  useEffect(() => {
    if (archivesCorrespondent) setTiroirOuvert(true);
  }, [archivesCorrespondent, setTiroirOuvert]);
  const { ouvrirTiroirArchives, onTiroirArchivesOuvert } = props;
  useEffect(() => {
    if (!ouvrirTiroirArchives) return;
    setTiroirOuvert(true);
    onTiroirArchivesOuvert?.();
  }, [ouvrirTiroirArchives, onTiroirArchivesOuvert, setTiroirOuvert]);

  // The next 4 undone workspace events from today, and how many are today.
  const { evenements } = props;
  const agenda = useMemo(() => {
    if (!dossierPro) return { prochains: [], duJour: 0 };
    const horloge = { maintenant: () => maintenant };
    const lire = evenements ?? ((d: Dossier) => evenementsAgenda(d, t, horloge));
    const aVenir = prochainsEvenements(() => lire(dossierPro), Infinity, horloge);
    return {
      prochains: aVenir.slice(0, 4),
      duJour: aVenir.filter((e) => e.date.slice(0, 10) === jour).length,
    };
    // The titles are translated: a change of language draws them again.
  }, [dossierPro, evenements, maintenant, jour, t, langue]);

  const comptes = useMemo(() => comptesStation(listes.comptes, resumeDe), [listes, resumeDe]);
  const clesListe = useMemo(() => dossiers.map((d) => cleDossierStation(d)), [dossiers]);
  const echues = useMemo(
    () => listes.archives.filter((e) => archiveEchue(e.dossier, jour)).length,
    [listes, jour],
  );
  const reels = useMemo(() => dossiers.filter((d) => d && !estDemo(d)), [dossiers]);

  return {
    dossiers,
    modele,
    maintenant,
    jour,
    resumeDe,
    textesDe,
    listes,
    montres,
    places,
    fenetre,
    cleVue,
    archivesTrouvees,
    archivesCorrespondent,
    agenda,
    comptes,
    clesListe,
    echues,
    reels,
  };
}
