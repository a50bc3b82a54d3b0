// The test bundle of the persistence modules (entreePersistance.tsx).

import { paquetDeTest } from './paquetTest.mjs';

/** { script, css }: the bundle's code and its CSS text. Built once per process. */
export const paquetPersistance = () => paquetDeTest('entreePersistance.tsx');
