// The workspace record, saved under its own key, and the workspace mode. Both are
// also kept in references that the update path reads at the moment of the change.

import { useCallback, useRef, useState } from 'react';
import type { Dossier } from '../modele/types';
import { prendreInstantane } from '../persistance/instantanes';
import { chargerDossierPro, enregistrerDossierPro } from '../station/dossierPro';
import type { PlanMiroir } from './planMiroir';
import type { ServicesCadre } from './servicesCadre';

export function useEspacePro({ stockage, env }: ServicesCadre, plan: PlanMiroir, maintenant: () => number) {
  const [dossierPro, setDossierPro] = useState<Dossier>(() => chargerDossierPro(stockage, env));
  const refPro = useRef(dossierPro);
  const [sauveRefusePro, setSauveRefusePro] = useState(false);
  const [pro, setProEtat] = useState(false);
  const refModePro = useRef(false);

  /** Reads the workspace record from storage once it is restored. */
  const relirePro = useCallback(() => {
    const espace = chargerDossierPro(stockage, env);
    refPro.current = espace;
    setDossierPro(espace);
  }, [stockage, env]);

  /** Replaces the workspace record and saves it under its own key; false when the save failed. */
  const appliquerPro = useCallback(
    (espace: Dossier, options: { instantane?: boolean } = {}): boolean => {
      refPro.current = espace;
      setDossierPro(espace);
      const ok = enregistrerDossierPro(espace, stockage);
      setSauveRefusePro(!ok);
      if (!ok) return false;
      plan.demander();
      if (options.instantane !== false) {
        try {
          prendreInstantane(espace, { now: maintenant() }, stockage);
        } catch {
          // ignored
        }
      }
      return true;
    },
    [stockage, plan, maintenant],
  );

  const setPro = useCallback((valeur: boolean) => {
    refModePro.current = valeur;
    setProEtat(valeur);
  }, []);

  return { dossierPro, refPro, sauveRefusePro, pro, refModePro, relirePro, appliquerPro, setPro };
}
