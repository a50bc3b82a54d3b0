// The test bundle of the persistence modules (entreePersistance.tsx).

import { paquetDe } from './paquet.mjs';

/** { script, css }: the bundle's code and its CSS text. Built once per process. */
export function paquetPersistance() {
  return paquetDe('entreePersistance.tsx', 'PaquetPersistance');
}
