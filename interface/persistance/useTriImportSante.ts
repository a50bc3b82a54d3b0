// State of the health triage dialog: the set of excluded positions.

import { useState } from 'react';
import type { TriSante } from './importation';
import { basculerFiche, ecartesInitiaux, nombreGardes, reglerGroupe, type GroupeTri } from './triImportSante';

export function useTriImportSante(tri: TriSante) {
  const [ecartes, setEcartes] = useState(() => ecartesInitiaux(tri));
  return {
    ecartes,
    nbGardes: nombreGardes(tri, ecartes),
    basculer: (i: number) => setEcartes((e) => basculerFiche(e, i)),
    regler: (groupe: GroupeTri, garder: boolean) => setEcartes((e) => reglerGroupe(e, groupe.fiches, garder)),
  };
}
