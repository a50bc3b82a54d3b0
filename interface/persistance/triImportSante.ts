// Rules of the health triage dialog, apart from its markup: which documents
// start excluded, the two groups, the group buttons and the count that enters.

import type { FicheTriee, TriSante } from './importation';

export type CleGroupe = 'sante' | 'autres';

export interface GroupeTri {
  cle: CleGroupe;
  fiches: FicheTriee[];
}

/** Every health-related document starts excluded; the others start kept. */
export function ecartesInitiaux(tri: TriSante): ReadonlySet<number> {
  return new Set(tri.fiches.filter((f) => f.sante).map((f) => f.i));
}

/** Health documents first, then the others; a group with no document is left out. */
export function groupesTri(tri: TriSante): GroupeTri[] {
  const groupes: GroupeTri[] = [
    { cle: 'sante', fiches: tri.fiches.filter((f) => f.sante) },
    { cle: 'autres', fiches: tri.fiches.filter((f) => !f.sante) },
  ];
  return groupes.filter((g) => g.fiches.length > 0);
}

export function basculerFiche(ecartes: ReadonlySet<number>, i: number): ReadonlySet<number> {
  const suivant = new Set(ecartes);
  if (!suivant.delete(i)) suivant.add(i);
  return suivant;
}

/** Keeps (or excludes) every document of a group, the others as they were. */
export function reglerGroupe(
  ecartes: ReadonlySet<number>,
  fiches: readonly FicheTriee[],
  garder: boolean,
): ReadonlySet<number> {
  const suivant = new Set(ecartes);
  for (const f of fiches) {
    if (garder) suivant.delete(f.i);
    else suivant.add(f.i);
  }
  return suivant;
}

export function nombreGardes(tri: TriSante, ecartes: ReadonlySet<number>): number {
  return tri.fiches.filter((f) => !ecartes.has(f.i)).length;
}

/** The name a row shows: the file name, else the document name, else "?". */
export function nomFiche(fiche: FicheTriee['fiche']): string {
  const nom = [fiche.nomFichier, fiche.nom].find((v) => typeof v === 'string' && v !== '');
  return typeof nom === 'string' ? nom : '?';
}
