// The records of this device and which one is open, and the one way a new list is
// saved. The latest {records, open index} and the unreadable keys are also kept in
// references, which event listeners and the later steps of asynchronous operations
// read instead of a copy taken when they started.

import { useCallback, useRef, useState } from 'react';
import type { Dossier } from '../modele/types';
import { chargerDossiers, enregistrerDossiers } from '../persistance/dossiers';
import { prendreInstantane } from '../persistance/instantanes';
import { listeApresChargement } from './miseAJour';
import type { PlanMiroir } from './planMiroir';
import type { ServicesCadre } from './servicesCadre';

export interface ListeOuverte {
  readonly dossiers: Dossier[];
  readonly actif: number | null;
}

export function useListeDossiers(
  { stockage, env }: ServicesCadre,
  plan: PlanMiroir,
  maintenant: () => number,
) {
  const [liste, setListe] = useState<ListeOuverte>({ dossiers: [], actif: null });
  const refListe = useRef(liste);
  const [illisibles, setIllisibles] = useState<string[]>([]);
  const refIllisibles = useRef<string[]>([]);
  const [sauveRefuse, setSauveRefuse] = useState(false);

  /** Reads the records from storage once it is restored. */
  const relireDossiers = useCallback(() => {
    const lus = chargerDossiers(stockage, env);
    refIllisibles.current = lus.illisibles;
    setIllisibles(lus.illisibles);
    // On a slow machine the user may already have created, imported or opened a record
    // while the mirror was read: it stays, and stays open.
    refListe.current = listeApresChargement(lus.dossiers, refListe.current);
    setListe(refListe.current);
  }, [stockage, env]);

  /** Sets the records without saving: demonstration lists, opening and closing. */
  const definirListe = useCallback((dossiers: Dossier[], actif: number | null) => {
    refListe.current = { dossiers, actif };
    setListe(refListe.current);
  }, []);

  /** The one way a new list takes effect: state, save of the open record and the index, mirror, snapshot. */
  const appliquerDossiers = useCallback(
    (dossiers: Dossier[], actif: number | null) => {
      definirListe(dossiers, actif);
      const ok = enregistrerDossiers(dossiers, actif, refIllisibles.current, stockage);
      setSauveRefuse(!ok);
      plan.demander();
      if (actif !== null && dossiers[actif]) {
        try {
          prendreInstantane(dossiers[actif], { now: maintenant() }, stockage);
        } catch {
          // a snapshot that fails is simply not taken
        }
      }
      return ok;
    },
    [definirListe, stockage, plan, maintenant],
  );

  /** A write made outside `appliquerDossiers` failed: the header says so until the next good save. */
  const marquerSauveRefuse = useCallback(() => setSauveRefuse(true), []);

  return {
    liste,
    refListe,
    illisibles,
    refIllisibles,
    sauveRefuse,
    relireDossiers,
    definirListe,
    appliquerDossiers,
    marquerSauveRefuse,
  };
}
