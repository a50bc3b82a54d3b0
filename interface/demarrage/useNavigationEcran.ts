// What a screen receives to move about: the shared month, the screens, the document
// to bring forward, and the way back to the station.

import { useCallback } from 'react';
import type { ContexteNavigation, IdEcran } from '../services/contexteEcran';
import { idsEcrans } from '../services/contexteEcran';
import type { Cadre } from './useCadre';

const ongletsExistants: ReadonlySet<IdEcran> = new Set(idsEcrans);

export function useNavigationEcran(cadre: Cadre): ContexteNavigation {
  const { setOnglet, setDocEnEvidence } = cadre;
  const voirDocument = useCallback(
    (id: string) => {
      setOnglet('documents');
      setDocEnEvidence(id);
    },
    [setOnglet, setDocEnEvidence],
  );
  return {
    annee: cadre.annee,
    mois: cadre.mois,
    setAnnee: cadre.setAnnee,
    setMois: cadre.setMois,
    setOnglet,
    onglets: ongletsExistants,
    docEnEvidence: cadre.docEnEvidence,
    onVoirDocument: voirDocument,
    allerAccueil: cadre.allerAccueil,
  };
}
