// Schema numbers of a record: a major number (5 today) and an additive revision.

import { enNombre, estObjet } from './commun';

export const schemaCourant = 5;
export const schemaAdditifMinimal = 0;

export interface SchemaLu {
  /** null when `schema` does not read as a finite number. */
  majeur: number | null;
  additif: number;
}

export function lireSchema(dossier: unknown): SchemaLu {
  const d = estObjet(dossier) ? dossier : {};
  const majeur = enNombre(d.schema);
  const additif = d.schemaAdditif == null ? NaN : enNombre(d.schemaAdditif);
  // Earlier versions wrote 6 for what is now 5.1.
  if (d.schema === 6 && d.schemaAdditif == null) return { majeur: 5, additif: 1 };
  return {
    majeur: Number.isFinite(majeur) ? majeur : null,
    additif: Number.isFinite(additif) ? additif : 0,
  };
}

/** The schema stamp that normalisation writes. */
export function tamponSchema(dossier: unknown): { schema: number; schemaAdditif: number } {
  return {
    schema: schemaCourant,
    schemaAdditif: Math.max(schemaAdditifMinimal, lireSchema(dossier).additif),
  };
}

export type VerdictSchema = { ok: true } | { ok: false; raison: 'format' | 'futur' };

/** Whether a value can be taken in as a record of this version. */
export function verifierSchema(valeur: unknown): VerdictSchema {
  if (!estObjet(valeur) || valeur.profil == null) return { ok: false, raison: 'format' };
  const { majeur } = lireSchema(valeur);
  if (majeur !== null && majeur > schemaCourant) return { ok: false, raison: 'futur' };
  return { ok: true };
}
