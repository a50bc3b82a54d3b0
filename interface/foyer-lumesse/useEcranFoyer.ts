// State of the household screen: which dialog is open, the pending arrival question
// and the custody banner. Nothing of it is stored.

import { useState } from 'react';

export type ModaleFoyer =
  | { type: 'identite' }
  | { type: 'adulte2' }
  | { type: 'enfant'; id: string }
  | { type: 'personne'; id: string };

export type GenreArrivee = 'adulte2' | 'enfant' | 'personne';

export function useEcranFoyer() {
  const [modale, setModale] = useState<ModaleFoyer | null>(null);
  const [arrivee, setArrivee] = useState<GenreArrivee | null>(null);
  const [bandeauGarde, setBandeauGarde] = useState<{ id: string; mode: string } | null>(null);
  return { modale, setModale, arrivee, setArrivee, bandeauGarde, setBandeauGarde };
}
