// The message at the foot of the window: shown for a while, then gone. A refused
// change says so at most once in a while, however many changes are refused.

import { useCallback, useEffect, useRef, useState } from 'react';
import { traduire } from '../services/langue';
import { dureeToast, refusASignaler } from './miseAJour';

export function useAvis(maintenant: () => number) {
  const [toast, setToast] = useState('');
  const refDernierRefus = useRef<number | null>(null);

  /** Shows the refusal text of the dictionary key, unless one was shown a moment ago. */
  const signalerRefus = useCallback(
    (cle: string) => {
      const t = maintenant();
      if (!refusASignaler(refDernierRefus.current, t)) return;
      refDernierRefus.current = t;
      setToast(traduire(cle));
    },
    [maintenant],
  );
  useEffect(() => {
    if (!toast) return;
    const minuteur = setTimeout(() => setToast(''), dureeToast);
    return () => clearTimeout(minuteur);
  }, [toast]);

  /** Shows a message at the foot of the window (not throttled). */
  return { toast, signalerRefus, afficherMessage: setToast };
}
