// The names of the dated archives the backup run writes into the backup folder:
// the record's name part, "__", its id part, "__", the moment's stamp and ".zip".
// The shell parses them back (the id part after the first "__", the stamp before
// the extension) to list and prune one record's archives.

import { estObjet } from '../modele/commun';
import { horodatageFichier, nomFichierDossier } from './dossierComplet';

/** Steps of one second tried from the moment on before giving up on a free name. */
export const pasNomLibreMax = 3600;

/** The record's id reduced to ASCII letters, digits, "_" and "-", at most 40 of them; "dossier" when none is left. */
export function idNomGeneration(dossier: unknown): string {
  const id = estObjet(dossier) ? dossier.id : undefined;
  const texte = typeof id === 'string' || typeof id === 'number' ? String(id) : '';
  return texte.replace(/[^A-Za-z0-9_-]/g, '').slice(0, 40) || 'dossier';
}

/** What every archive name of the record holds, and only its own: the id part between two "__". */
export function prefixeGeneration(dossier: unknown): string {
  return `__${idNomGeneration(dossier)}__`;
}

/**
 * The name part: the record's file-name base, where a run of underscores becomes
 * one and none ends it. The first "__" of an archive name is the one that opens
 * its id part: a name part holding one would hand the shell another id, and the
 * record's archives would never be pruned.
 */
function partieNom(dossier: unknown): string {
  return nomFichierDossier(dossier).replace(/_{2,}/g, '_').replace(/_+$/, '') || 'dossier';
}

/** The archive name of the record at a moment. */
export function nomGeneration(dossier: unknown, moment: Date): string {
  return `${partieNom(dossier)}__${idNomGeneration(dossier)}__${horodatageFichier(moment)}.zip`;
}

/**
 * The first archive name from the moment on, one second at a time, that none of
 * `pris` (lower-cased names) holds in any letter case. After `pasNomLibreMax`
 * steps the last candidate is returned, free or not: the caller checks.
 */
export function nomGenerationLibre(dossier: unknown, pris: ReadonlySet<string>, moment: Date): string {
  let candidat = nomGeneration(dossier, moment);
  for (let pas = 1; pas <= pasNomLibreMax && pris.has(candidat.toLowerCase()); pas++) {
    candidat = nomGeneration(dossier, new Date(moment.getTime() + pas * 1000));
  }
  return candidat;
}
