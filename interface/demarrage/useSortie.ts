// Saves again when the page is hidden or goes away: the open record and the index of
// records, and the workspace record when it is shown or its last save failed. No
// mirror and no snapshot on this path: the page may have only moments left.

import { useEffect, useRef } from 'react';
import { enregistrerDossiers } from '../persistance/dossiers';
import { enregistrerDossierPro } from '../station/dossierPro';
import type { Cadre } from './useCadre';

export function useSortie(cadre: Cadre) {
  const ref = useRef(cadre);
  ref.current = cadre;

  useEffect(() => {
    const enregistrer = () => {
      const c = ref.current;
      try {
        const { dossiers, actif } = c.refListe.current;
        enregistrerDossiers(dossiers, actif, c.refIllisibles.current, c.services.stockage);
        if (c.refModePro.current || c.sauveRefusePro)
          enregistrerDossierPro(c.refPro.current, c.services.stockage);
      } catch {
        // nothing more can be done while the page goes away
      }
    };
    const visibilite = () => {
      if (document.visibilityState === 'hidden') enregistrer();
    };
    window.addEventListener('pagehide', enregistrer);
    window.addEventListener('beforeunload', enregistrer);
    document.addEventListener('visibilitychange', visibilite);
    return () => {
      window.removeEventListener('pagehide', enregistrer);
      window.removeEventListener('beforeunload', enregistrer);
      document.removeEventListener('visibilitychange', visibilite);
    };
  }, []);
}
