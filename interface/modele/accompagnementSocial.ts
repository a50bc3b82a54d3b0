// The profile's social-support contact: the one the dashboard offers to call and
// the accompaniment screen writes to.

import { estObjet } from './commun';

export interface ContactAccompagnement {
  idx: number;
  org: Record<string, unknown>;
}

const MOTS = /assistant|social|conseil/i;

/**
 * The first contact typed exactly "Accompagnement social"; failing that, the first
 * whose type and name speak of an assistant, of social work or of advice; or null.
 */
export function trouverAccompagnementSocial(profil: unknown): ContactAccompagnement | null {
  const liste = estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
  const texte = (v: unknown) => (typeof v === 'string' ? v : '');
  let idx = liste.findIndex((o) => estObjet(o) && o.type === 'Accompagnement social');
  if (idx < 0) idx = liste.findIndex((o) => estObjet(o) && MOTS.test(`${texte(o.type)} ${texte(o.nom)}`));
  return idx < 0 ? null : { idx, org: liste[idx] as Record<string, unknown> };
}
