// Where the frame is: the screen shown, the month every screen shares, the document
// brought forward, and the ways into a record, into the workspace and back to the
// station. The screen is also kept in a reference for listeners.

import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { instant, type Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import type { IdEcran } from '../services/contexteEcran';
import { corrigerEcran } from './miseAJour';
import type { ListeOuverte } from './useListeDossiers';

function moisCourant(env: Environnement | undefined) {
  const d = instant(env);
  return { annee: d.getFullYear(), mois: d.getMonth() };
}

export interface SourcesNavigation {
  readonly env: Environnement | undefined;
  readonly pro: boolean;
  readonly refListe: RefObject<ListeOuverte>;
  readonly refModePro: RefObject<boolean>;
  readonly definirListe: (dossiers: Dossier[], actif: number | null) => void;
  readonly setPro: (valeur: boolean) => void;
}

export function useNavigationCadre({
  env,
  pro,
  refListe,
  refModePro,
  definirListe,
  setPro,
}: SourcesNavigation) {
  const [onglet, setOngletEtat] = useState<IdEcran>('dashboard');
  const refOnglet = useRef<IdEcran>('dashboard');
  const [periode, setPeriode] = useState(() => moisCourant(env));
  const [docEnEvidence, setDocEnEvidence] = useState<string | null>(null);
  const [assistantOuvert, setAssistantOuvert] = useState(false);

  const setOnglet = useCallback((id: IdEcran) => {
    refOnglet.current = id;
    setOngletEtat(id);
    if (id !== 'documents') setDocEnEvidence(null);
  }, []);

  // Each mode has its screens: a screen of the other mode is corrected once shown.
  useEffect(() => {
    const corrige = corrigerEcran(pro, onglet);
    if (corrige !== onglet) setOnglet(corrige);
  }, [pro, onglet, setOnglet]);

  const ouvrirDossier = useCallback(
    (index: number, ecran: IdEcran = 'dashboard') => {
      const { dossiers } = refListe.current;
      if (!dossiers[index]) return;
      setAssistantOuvert(false);
      setPro(false);
      definirListe(dossiers, index);
      setOnglet(ecran);
    },
    [refListe, definirListe, setOnglet, setPro],
  );

  /** Back to the station: the record closes, the workspace is left on its dashboard. */
  const allerAccueil = useCallback(() => {
    const { dossiers } = refListe.current;
    setAssistantOuvert(false);
    if (refModePro.current) setPro(false);
    definirListe(dossiers, null);
    setOnglet('dashboard');
  }, [refListe, refModePro, definirListe, setOnglet, setPro]);

  const ouvrirPro = useCallback(
    (ecran: IdEcran = 'pro') => {
      const { dossiers } = refListe.current;
      setAssistantOuvert(false);
      definirListe(dossiers, null);
      setPro(true);
      setOnglet(corrigerEcran(true, ecran));
    },
    [refListe, definirListe, setOnglet, setPro],
  );

  const setAnnee = useCallback((annee: number) => setPeriode((p) => ({ ...p, annee })), []);
  const setMois = useCallback((mois: number) => setPeriode((p) => ({ ...p, mois })), []);

  return {
    onglet,
    refOnglet,
    annee: periode.annee,
    mois: periode.mois,
    docEnEvidence,
    assistantOuvert,
    setOnglet,
    ouvrirDossier,
    ouvrirPro,
    allerAccueil,
    setAnnee,
    setMois,
    setDocEnEvidence,
    setAssistantOuvert,
  };
}
