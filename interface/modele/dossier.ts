// A record's identity, creation, revision stamp, renaming and share kind.

import { egauxJson, enNombre, estObjet } from './commun';
import { chiffresBase36, instant, type Environnement } from './horloge';
import { normaliserDossier } from './normaliser';
import { profilParDefaut } from './profil';
import type { Dossier, Profil } from './types';

export { idProduit, profilParDefaut, clesProfilEtendu, estProfilEtendu } from './profil';
export { schemaCourant, lireSchema, tamponSchema, verifierSchema } from './schema';

// Belongs to the running interface: two identifiers made in the same
// millisecond still differ. Never stored.
let compteurIdentifiants = 0;

/** A new record identifier: "d_", the time in base 36, "_", a counter in base 36, 4 random base-36 digits. */
export function nouvelIdDossier(env?: Environnement): string {
  const compteur = (compteurIdentifiants++).toString(36);
  return `d_${instant(env).getTime().toString(36)}_${compteur}${chiffresBase36(4, env)}`;
}

/**
 * A fresh normalised record: the factory profile with the given overrides, an
 * empty journal, not a demonstration, then the record overrides (which win).
 * It has no identifier yet: pass one or call `identifierDossier`.
 */
export function nouveauDossier(
  profil: Partial<Profil> = {},
  dossier: Record<string, unknown> = {},
  env?: Environnement,
): Dossier {
  return normaliserDossier(
    { profil: { ...profilParDefaut(env), ...profil }, journal: [], demo: false, ...dossier },
    env,
  );
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** The label a record takes from its profile: first and last names, else the reference, else "Mon dossier". */
export function libelleParDefaut(profil: unknown): string {
  const p = estObjet(profil) ? profil : {};
  const noms = [texte(p.prenom), texte(p.nom)]
    .filter((x) => x !== '')
    .join(' ')
    .trim();
  if (noms) return noms;
  const ref = texte(p.refDossier).trim();
  return ref || 'Mon dossier';
}

/** The record with an identifier and a trimmed label; the very same record when it has both. */
export function identifierDossier<T extends Record<string, unknown>>(dossier: T, env?: Environnement): T {
  const id = typeof dossier.id === 'string' && dossier.id !== '' ? dossier.id : nouvelIdDossier(env);
  const libelle = texte(dossier.libelle).trim() || libelleParDefaut(dossier.profil);
  if (id === dossier.id && libelle === dossier.libelle) return dossier;
  return { ...dossier, id, libelle };
}

function revisionSuivante(dossier: Record<string, unknown>): number {
  const n = enNombre(dossier.revision);
  return (Number.isNaN(n) ? 0 : n) + 1;
}

/**
 * Stamps a content change: the new record itself when its content (without
 * `dateModif` and `revision`) equals that of the normalised previous record,
 * else a copy with the current time and the revision + 1.
 */
export function marquerRevision<T extends Record<string, unknown>>(
  precedent: unknown,
  nouveau: T,
  env?: Environnement,
): T & { dateModif?: string; revision?: number } {
  if (precedent != null) {
    try {
      if (egauxJson(normaliserDossier(precedent, env), nouveau, ['dateModif', 'revision'])) return nouveau;
    } catch {
      // A comparison that fails counts as a change.
    }
  }
  return { ...nouveau, dateModif: instant(env).toISOString(), revision: revisionSuivante(nouveau) };
}

/** Renames a record (the profile's label when the name is blank); always stamps a new revision. */
export function renommerDossier<T extends Record<string, unknown>>(
  dossier: T,
  nom: unknown,
  env?: Environnement,
): T & { libelle: string; dateModif: string; revision: number } {
  const libelle = texte(nom).trim() || libelleParDefaut(dossier.profil);
  return { ...dossier, libelle, dateModif: instant(env).toISOString(), revision: revisionSuivante(dossier) };
}

export type NatureDossierPartage = 'extrait' | 'recu' | null;

/** "extrait" for a share extract, "recu" for a received share, null otherwise. */
export function natureDossierPartage(valeur: unknown): NatureDossierPartage {
  if (!estObjet(valeur)) return null;
  if (valeur.partageVue != null) return 'extrait';
  if (valeur.partageDe != null || (valeur.role != null && valeur.role !== 'personne')) return 'recu';
  return null;
}
