// Records in the web view's storage: one key per record, the index of records,
// the legacy single-record key, the tombstones of deleted records and the version
// kept before an import replaced a record. Every operation is synchronous and
// never raises: a failure shows as false, null, an empty list or the defaults.

import { estObjet, tropProfond } from '../modele/commun';
import { identifierDossier } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import { cleDossierCourant, cleIndex, cleTombes, prefixeAvant, prefixeDossier } from '../services/cles';
import { ecrireEssentiel } from './instantanes';
import {
  clesStockage,
  enJson,
  etatParStockage,
  idTexte,
  lireJson,
  retirerCle,
  stockageParDefaut,
  type Stockage,
} from '../services/stockage';

/** Tombstones kept: the most recently added ones. */
export const tombesGardees = 200;

export interface IndexDossiers {
  schemaBac: number;
  ids: string[];
  actifId: string | null;
}

/** Ids whose last record write failed, per storage, for the life of the interface. */
const ecrituresEchouees = etatParStockage(() => new Set<string>());

function estDemo(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.demo === true;
}

/**
 * Writes a record under its key and lifts its tombstone. A demonstration record,
 * or a missing id or record, is not written: true unless an earlier write of that
 * id failed. A failed write leaves the stored version as it was.
 */
export function ecrireDossier(
  id: string,
  dossier: unknown,
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  const echecs = ecrituresEchouees(stockage);
  if (!id || dossier == null || estDemo(dossier)) return !echecs.has(id);
  const texte = enJson(dossier);
  if (texte === null || !ecrireEssentiel(stockage, prefixeDossier + id, texte)) {
    echecs.add(id);
    return false;
  }
  echecs.delete(id);
  leverTombe(id, stockage);
  return true;
}

/** The stored index, with `schemaBac` defaulted to 1 and `actifId` to null; null when absent or unusable. */
export function lireIndexDossiers(stockage: Stockage | null = stockageParDefaut()): IndexDossiers | null {
  const index = lireJson(stockage, cleIndex);
  if (!estObjet(index) || !Array.isArray(index.ids)) return null;
  const schemaBac = typeof index.schemaBac === 'number' && index.schemaBac !== 0 ? index.schemaBac : 1;
  return { schemaBac, ids: [...(index.ids as string[])], actifId: (index.actifId as string | null) ?? null };
}

export function ecrireIndexDossiers(
  ids: unknown,
  actifId: string | null | undefined,
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  const index = { schemaBac: 1, ids: Array.isArray(ids) ? [...ids] : [], actifId: actifId ?? null };
  return ecrireEssentiel(stockage, cleIndex, JSON.stringify(index));
}

export type LectureDossier =
  | { readonly etat: 'ok'; readonly dossier: Record<string, unknown> }
  | { readonly etat: 'absent' | 'erreur'; readonly dossier: null };

/**
 * One stored record: "absent" when the key does not exist, "erreur" when it cannot
 * be read or does not hold a JSON object (so a damaged key is never taken for an
 * empty record and overwritten).
 */
export function lireDossierStocke(
  id: string,
  stockage: Stockage | null = stockageParDefaut(),
): LectureDossier {
  let texte: string | null;
  try {
    if (!stockage) return { etat: 'absent', dossier: null };
    texte = stockage.getItem(prefixeDossier + id);
  } catch {
    return { etat: 'erreur', dossier: null };
  }
  if (texte === null) return { etat: 'absent', dossier: null };
  try {
    const valeur: unknown = JSON.parse(texte);
    // Nested deeper than any record (a damaged mirror put it back): it could
    // never be written again, so it is kept untouched as unreadable.
    return estObjet(valeur) && !tropProfond(valeur)
      ? { etat: 'ok', dossier: valeur }
      : { etat: 'erreur', dossier: null };
  } catch {
    return { etat: 'erreur', dossier: null };
  }
}

/** The ids of every stored record key, in storage order. */
export function idsStockes(stockage: Stockage | null = stockageParDefaut()): string[] {
  return clesStockage(stockage)
    .filter((cle) => cle.startsWith(prefixeDossier))
    .map((cle) => cle.slice(prefixeDossier.length));
}

// ---------------------------------------------------------------------------
// Tombstones

export function lireTombes(stockage: Stockage | null = stockageParDefaut()): Set<string> {
  const liste = lireJson(stockage, cleTombes);
  return new Set(Array.isArray(liste) ? (liste as string[]) : []);
}

/** Writes the ids in insertion order, the last 200 only; a failure is ignored. */
export function ecrireTombes(
  tombes: Iterable<string>,
  stockage: Stockage | null = stockageParDefaut(),
): void {
  const liste = [...tombes].slice(-tombesGardees);
  ecrireEssentiel(stockage, cleTombes, JSON.stringify(liste));
}

export function poserTombe(id: string, stockage: Stockage | null = stockageParDefaut()): void {
  if (!id) return;
  const tombes = lireTombes(stockage);
  if (tombes.has(id)) return;
  tombes.add(id);
  ecrireTombes(tombes, stockage);
}

export function leverTombe(id: string, stockage: Stockage | null = stockageParDefaut()): void {
  if (!id) return;
  const tombes = lireTombes(stockage);
  if (!tombes.delete(id)) return;
  ecrireTombes(tombes, stockage);
}

// ---------------------------------------------------------------------------
// Loading and saving

/** Normalises a record and gives it its identity, as every record read from storage gets. */
function normaliserEtIdentifier(valeur: unknown, env?: Environnement): Dossier {
  return identifierDossier(normaliserDossier(valeur, env), env);
}

/**
 * Moves the single record of older versions into the index, when no index exists.
 * The legacy key is removed only once both the record and the index are written.
 */
export function migrerDossierCourant(
  normaliser: (valeur: unknown) => Dossier = (v) => normaliserEtIdentifier(v),
  stockage: Stockage | null = stockageParDefaut(),
): Dossier | null {
  if (lireIndexDossiers(stockage) !== null) return null;
  const ancien = lireJson(stockage, cleDossierCourant);
  if (!estObjet(ancien)) return null;
  const dossier = normaliser(ancien);
  const id = idTexte(dossier.id);
  if (id === null) return null;
  const ecrit = ecrireDossier(id, dossier, stockage);
  const indexe = ecrireIndexDossiers([id], id, stockage);
  if (ecrit && indexe) retirerCle(stockage, cleDossierCourant);
  return dossier;
}

export interface DossiersCharges {
  dossiers: Dossier[];
  /** Position of the index's `actifId` among the records read, else 0; null when none was read. */
  actif: number | null;
  /** Ids whose stored text cannot be read or parsed. */
  illisibles: string[];
}

/** Loads the records the index lists, in its order, normalised and identified. */
export function chargerDossiers(
  stockage: Stockage | null = stockageParDefaut(),
  env?: Environnement,
): DossiersCharges {
  migrerDossierCourant((v) => normaliserEtIdentifier(v, env), stockage);
  const index = lireIndexDossiers(stockage);
  const dossiers: Dossier[] = [];
  const illisibles: string[] = [];
  for (const id of index?.ids ?? []) {
    const lu = lireDossierStocke(id, stockage);
    if (lu.etat === 'ok') dossiers.push(normaliserEtIdentifier(lu.dossier, env));
    else if (lu.etat === 'erreur') illisibles.push(id);
  }
  let actif: number | null = null;
  if (dossiers.length > 0) {
    const i = dossiers.findIndex((d) => d.id === index?.actifId);
    actif = i >= 0 ? i : 0;
  }
  return { dossiers, actif, illisibles };
}

/**
 * Saves the open record and the index. The index keeps every id it knew, every
 * stored record key and every unreadable id, minus the tombstoned ones: an id
 * leaves it only through a deletion. True only when both writes succeeded.
 */
export function enregistrerDossiers(
  dossiers: readonly unknown[],
  actif: number | null,
  illisibles: readonly string[] = [],
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  const ouvert = actif === null ? undefined : dossiers[actif];
  const ouvertReel = estObjet(ouvert) && !estDemo(ouvert) ? ouvert : null;
  const idOuvert = ouvertReel ? idTexte(ouvertReel.id) : null;
  const dossierEcrit = ouvertReel && idOuvert !== null ? ecrireDossier(idOuvert, ouvertReel, stockage) : true;

  // Read only now: a record written again after its deletion has lost its tombstone.
  const tombes = lireTombes(stockage);
  const index = lireIndexDossiers(stockage);
  const ids = new Set<string>();
  const ajouter = (id: unknown) => {
    const texte = idTexte(id);
    if (texte !== null && !tombes.has(texte)) ids.add(texte);
  };
  for (const d of dossiers) if (estObjet(d) && !estDemo(d)) ajouter(d.id);
  for (const id of index?.ids ?? []) ajouter(id);
  for (const id of idsStockes(stockage)) ajouter(id);
  for (const id of illisibles) ajouter(id);

  const actifId = ouvertReel ? idOuvert : (index?.actifId ?? null);
  const indexEcrit = ecrireIndexDossiers([...ids], actifId, stockage);
  return dossierEcrit && indexEcrit;
}

/**
 * Deletes a record from storage: tombstones its id, removes its key and takes it
 * out of the index. False only when the key could not be removed.
 */
export function supprimerDossierStocke(id: string, stockage: Stockage | null = stockageParDefaut()): boolean {
  poserTombe(id, stockage);
  ecrituresEchouees(stockage).delete(id);
  const retire = retirerCle(stockage, prefixeDossier + id);
  const index = lireIndexDossiers(stockage);
  if (index) {
    const ids = index.ids.filter((x) => x !== id);
    const actifId = index.actifId === id ? (ids[0] ?? null) : index.actifId;
    ecrireIndexDossiers(ids, actifId, stockage);
  }
  return retire;
}

// ---------------------------------------------------------------------------
// The version kept before an import replaced a record. These go straight to
// storage rather than through the write probe: on a full storage the probe itself
// is refused, and the kept version must still be readable, removable, and
// writable once snapshots have made room for it.

export function garderAvant(
  id: string,
  dossier: unknown,
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  if (!id) return false;
  const texte = enJson(dossier);
  return texte !== null && ecrireEssentiel(stockage, prefixeAvant + id, texte);
}

export function lireAvant(id: string, stockage: Stockage | null = stockageParDefaut()): unknown {
  if (!id) return null;
  return lireJson(stockage, prefixeAvant + id) ?? null;
}

export function oublierAvant(id: string, stockage: Stockage | null = stockageParDefaut()): void {
  if (id) retirerCle(stockage, prefixeAvant + id);
}

// ---------------------------------------------------------------------------

/** A new list ordered by the records' `dateModif`, most recent first (a missing date last). */
export function trierParModif<T>(liste: readonly T[], dossierDe: (x: T) => unknown = (x) => x): T[] {
  const date = (x: T): string => {
    const d = dossierDe(x);
    return estObjet(d) && typeof d.dateModif === 'string' ? d.dateModif : '';
  };
  return [...liste].sort((a, b) => {
    const da = date(a);
    const db = date(b);
    return da < db ? 1 : da > db ? -1 : 0;
  });
}
