// The mirror of storage to the durable space, and the state of the shell's writes.
// Inside the shell, storage writes each change itself: what is left to do when the
// window goes is to wait for the writes under way.

import { useEffect, useMemo } from 'react';
import { miroirEspaceDurable } from '../persistance/miroir';
import { estStockageNatif } from '../persistance/stockageNatif';
import { useEtatStockage } from '../persistance/useEtatStockage';
import { planifierMiroir, type PlanMiroir } from './planMiroir';
import type { ServicesCadre } from './servicesCadre';

export function useMiroir(services: ServicesCadre, maintenant: () => number) {
  const { stockage } = services;
  const etatStockage = useEtatStockage(stockage);
  const plan = useMemo<PlanMiroir>(
    () =>
      estStockageNatif(stockage)
        ? { demander() {}, vider: () => stockage.vider().then(() => undefined), arreter() {} }
        : planifierMiroir(
            () => miroirEspaceDurable(stockage),
            services.delaiMiroir,
            services.attenteMaxMiroir,
            maintenant,
          ),
    [stockage, services.delaiMiroir, services.attenteMaxMiroir, maintenant],
  );
  useEffect(() => () => plan.arreter(), [plan]);
  return { plan, etatStockage };
}
