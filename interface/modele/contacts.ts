// The contacts of a profile's `organismes` carry an id that appointments and letters
// point to. A contact from an older record gets one when the record is normalised,
// so that no screen has to write the record just because it is looked at.

import { estObjet } from './commun';

/** Every contact without an id gets "org_auto_" + its index ("_2", "_3"… while taken); the same list when none lacks one. */
export function identifierContacts<T>(contacts: readonly T[]): T[] {
  if (contacts.every((c) => !estObjet(c) || (typeof c.id === 'string' && c.id !== '')))
    return contacts as T[];
  const pris = new Set((contacts as readonly unknown[]).filter(estObjet).map((c) => c.id));
  return contacts.map((c, i) => {
    if (!estObjet(c) || (typeof c.id === 'string' && c.id !== '')) return c;
    const base = `org_auto_${i}`;
    let id = base;
    for (let k = 2; pris.has(id); k++) id = `${base}_${k}`;
    pris.add(id);
    return { ...c, id } as T;
  });
}
