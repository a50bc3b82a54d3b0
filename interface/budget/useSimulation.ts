// State of the resources simulator: the projected net (none at rest) and the
// sparkle that plays for a moment after each change. Never stored.

import { useEffect, useRef, useState } from 'react';
import type { BilanMois } from '../modele/bilan';
import {
  deplacement,
  dernierCran,
  DUREE_ETINCELLE,
  enSimulation,
  hautEchelle,
  positionSimulation,
  type Modificateurs,
} from './simulation';

export function useSimulation(reel: BilanMois) {
  const [projection, setProjection] = useState<number | null>(null);
  const [etincelle, setEtincelle] = useState(false);
  const minuterie = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (minuterie.current) clearTimeout(minuterie.current);
    },
    [],
  );

  const changer = (valeur: number | null) => {
    setProjection(valeur);
    setEtincelle(true);
    if (minuterie.current) clearTimeout(minuterie.current);
    minuterie.current = setTimeout(() => setEtincelle(false), DUREE_ETINCELLE);
  };

  const haut = hautEchelle(reel);
  const position = positionSimulation(projection, reel);
  return {
    projection,
    etincelle,
    simu: enSimulation(projection, reel),
    haut,
    dernier: dernierCran(haut),
    position,
    deplacer: (direction: 1 | -1, e?: Modificateurs | null) =>
      changer(deplacement(position, direction, e, dernierCran(haut))),
    choisir: (montant: number) => changer(montant),
    revenirAuReel: () => changer(null),
  };
}

export type Simulation = ReturnType<typeof useSimulation>;
