// The start: storage is restored from the durable space (or read as it is), then
// `relire` reads what the frame keeps from it. `charge` turns true once done.

import { useEffect, useState } from 'react';
import { restaurerEspaceDurable } from '../persistance/miroir';
import type { Stockage } from '../services/stockage';

export function useChargementCadre(stockage: Stockage | null, relire: () => void) {
  const [charge, setCharge] = useState(false);
  useEffect(() => {
    let vivant = true;
    void (async () => {
      try {
        await restaurerEspaceDurable(stockage);
      } catch {
        // storage is read as it is
      }
      if (!vivant) return;
      relire();
      setCharge(true);
    })();
    return () => {
      vivant = false;
    };
  }, [stockage, relire]);
  return charge;
}
