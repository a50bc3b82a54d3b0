// The bin of deleted records: each deleted record waits there 90 days, under
// one storage key, before it is gone for good.

import { estObjet } from '../modele/commun';
import { cleCorbeille } from '../services/cles';
import { ecrireEssentiel } from './instantanes';
import { idTexte, lireJson, retirerCle, stockageParDefaut, type Stockage } from '../services/stockage';

/** Days a deleted record stays in the bin. */
export const joursCorbeille = 90;
const DUREE_CORBEILLE = joursCorbeille * 86_400_000;

export interface EntreeCorbeille {
  id: string;
  libelle: string;
  /** ISO 8601 in UTC with milliseconds. */
  supprimeLe: string;
  dossier: Record<string, unknown>;
}

function entreeValide(e: unknown): e is EntreeCorbeille {
  return (
    estObjet(e) &&
    idTexte(e.id) !== null &&
    estObjet(e.dossier) &&
    typeof e.supprimeLe === 'string' &&
    e.supprimeLe !== ''
  );
}

/** The valid entries of the bin, in stored order; an empty list on any failure. */
export function lireCorbeille(stockage: Stockage | null = stockageParDefaut()): EntreeCorbeille[] {
  const liste = lireJson(stockage, cleCorbeille);
  return Array.isArray(liste) ? liste.filter(entreeValide) : [];
}

/** Writes the bin; an empty bin removes its key. False when there is no storage or the write fails. */
export function ecrireCorbeille(stockage: Stockage | null, entrees: readonly EntreeCorbeille[]): boolean {
  if (!stockage) return false;
  if (entrees.length === 0) return retirerCle(stockage, cleCorbeille);
  return ecrireEssentiel(stockage, cleCorbeille, JSON.stringify(entrees));
}

/** The instant the entry leaves the bin (an invalid date when `supprimeLe` does not parse). */
export function expirationCorbeille(entree: Pick<EntreeCorbeille, 'supprimeLe'>): Date {
  return new Date(Date.parse(entree.supprimeLe) + DUREE_CORBEILLE);
}

export function corbeilleExpiree(entree: Pick<EntreeCorbeille, 'supprimeLe'>, maintenant: number): boolean {
  const fin = expirationCorbeille(entree).getTime();
  return Number.isNaN(fin) || maintenant >= fin;
}

/** The entries younger than 90 days, most recently deleted first; expired ones are removed on the way. */
export function listerCorbeille(
  maintenant: number = Date.now(),
  stockage: Stockage | null = stockageParDefaut(),
): EntreeCorbeille[] {
  const entrees = lireCorbeille(stockage);
  const restantes = entrees.filter((e) => !corbeilleExpiree(e, maintenant));
  if (restantes.length !== entrees.length) ecrireCorbeille(stockage, restantes);
  return [...restantes].sort((a, b) =>
    a.supprimeLe < b.supprimeLe ? 1 : a.supprimeLe > b.supprimeLe ? -1 : 0,
  );
}

/** Puts a real record into the bin, replacing an entry of the same id; whether the write succeeded. */
export function mettreALaCorbeille(
  dossier: unknown,
  maintenant: number = Date.now(),
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  if (!estObjet(dossier) || dossier.demo === true) return false;
  const id = idTexte(dossier.id);
  if (id === null) return false;
  const entree: EntreeCorbeille = {
    id,
    libelle: typeof dossier.libelle === 'string' ? dossier.libelle : '',
    supprimeLe: new Date(maintenant).toISOString(),
    dossier,
  };
  const autres = lireCorbeille(stockage).filter((e) => idTexte(e.id) !== id);
  return ecrireCorbeille(stockage, [...autres, entree]);
}

/** Takes the entry of that id out of the bin and returns its record, or null. */
export function restaurerDeCorbeille(
  id: string,
  maintenant: number = Date.now(),
  stockage: Stockage | null = stockageParDefaut(),
): Record<string, unknown> | null {
  const entrees = listerCorbeille(maintenant, stockage);
  const entree = entrees.find((e) => idTexte(e.id) === id);
  if (!entree) return null;
  ecrireCorbeille(
    stockage,
    lireCorbeille(stockage).filter((e) => idTexte(e.id) !== id),
  );
  return entree.dossier;
}

/** Empties the bin; the number of entries it held (expired ones not yet purged included). */
export function viderCorbeille(stockage: Stockage | null = stockageParDefaut()): number {
  const n = lireCorbeille(stockage).length;
  retirerCle(stockage, cleCorbeille);
  return n;
}
