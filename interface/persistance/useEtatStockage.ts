// What the storage last answered, for the save pill: inside the shell, the state of
// its write queue; the web view's storage writes at once, so it has none of its own.

import { useCallback, useSyncExternalStore } from 'react';
import type { Stockage } from '../services/stockage';
import { estStockageNatif, type EtatEcriture } from './stockageNatif';

export function useEtatStockage(stockage: Stockage | null): EtatEcriture {
  const abonner = useCallback(
    (rappel: () => void) => (estStockageNatif(stockage) ? stockage.ecouter(rappel) : () => {}),
    [stockage],
  );
  const lire = useCallback(
    (): EtatEcriture => (estStockageNatif(stockage) ? stockage.etat : 'enregistre'),
    [stockage],
  );
  return useSyncExternalStore(abonner, lire);
}
