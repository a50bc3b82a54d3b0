// Safe access to the web view's local storage. Every operation of persistence
// takes the storage as its last argument (the page's own by default), so tests
// hand in a storage of their own; none of these helpers ever raises.

import { enTexte } from '../modele/commun';
import { cleSonde } from './cles';

/** What persistence needs of a web storage: the five members of the standard interface. */
export type Stockage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem' | 'key' | 'length'>;

let stockageInstalle: Stockage | null = null;

/** From now on the default storage is this one (the shell's, once read at start). */
export function installerStockage(stockage: Stockage | null): void {
  stockageInstalle = stockage;
}

/**
 * The storage installed at start (inside the desktop shell, the shell's own); else
 * the page's local storage, or null when there is none or it cannot be reached.
 */
export function stockageParDefaut(): Stockage | null {
  if (stockageInstalle) return stockageInstalle;
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** Writes "1" under the probe key and removes it: false when storage is missing or refuses either step. */
export function stockageDisponible(stockage: Stockage | null = stockageParDefaut()): boolean {
  if (!stockage) return false;
  try {
    stockage.setItem(cleSonde, '1');
    stockage.removeItem(cleSonde);
    return true;
  } catch {
    return false;
  }
}

/** A storage that leaves some keys out of its start read, and reads them when first needed. */
interface StockageDiffere {
  prefixeCharge(prefixe: string): boolean;
  chargerPrefixe(prefixe: string): Promise<void>;
}

function differe(stockage: Stockage | null): StockageDiffere | null {
  const s = stockage as Partial<StockageDiffere> | null;
  return s && typeof s.prefixeCharge === 'function' && typeof s.chargerPrefixe === 'function'
    ? (s as StockageDiffere)
    : null;
}

/** True when every key under the prefix can be walked and read now. */
export function prefixeCharge(stockage: Stockage | null, prefixe: string): boolean {
  return differe(stockage)?.prefixeCharge(prefixe) ?? true;
}

/** Resolves once the keys under the prefix are in memory; never rejects. */
export function chargerPrefixe(stockage: Stockage | null, prefixe: string): Promise<void> {
  return (
    differe(stockage)
      ?.chargerPrefixe(prefixe)
      .catch(() => undefined) ?? Promise.resolve()
  );
}

/** The stored text, or null when absent or unreadable. */
export function lireTexte(stockage: Stockage | null, cle: string): string | null {
  if (!stockage) return null;
  try {
    return stockage.getItem(cle);
  } catch {
    return null;
  }
}

/** The stored value parsed as JSON; undefined when absent, unreadable or not JSON. */
export function lireJson(stockage: Stockage | null, cle: string): unknown {
  const texte = lireTexte(stockage, cle);
  if (texte === null) return undefined;
  try {
    return JSON.parse(texte) as unknown;
  } catch {
    return undefined;
  }
}

/** Writes one text; false when there is no storage or it refuses the write. */
export function ecrireTexte(stockage: Stockage | null, cle: string, texte: string): boolean {
  if (!stockage) return false;
  try {
    stockage.setItem(cle, texte);
    return true;
  } catch {
    return false;
  }
}

/** Removes one key; false when there is no storage or the removal fails. */
export function retirerCle(stockage: Stockage | null, cle: string): boolean {
  if (!stockage) return false;
  try {
    stockage.removeItem(cle);
    return true;
  } catch {
    return false;
  }
}

/** Every key in storage order; a failure while walking ends the walk with the keys gathered so far. */
export function clesStockage(stockage: Stockage | null): string[] {
  const cles: string[] = [];
  if (!stockage) return cles;
  try {
    const n = stockage.length;
    for (let i = 0; i < n; i++) {
      const cle = stockage.key(i);
      if (cle !== null) cles.push(cle);
    }
  } catch {
    // the keys gathered so far
  }
  return cles;
}

/** Compact JSON text of a value; null when it cannot be serialised. */
export function enJson(valeur: unknown): string | null {
  try {
    const texte = JSON.stringify(valeur);
    return typeof texte === 'string' ? texte : null;
  } catch {
    return null;
  }
}

/** A record id as the storage keys hold it: a non-empty text, else null. */
export function idTexte(id: unknown): string | null {
  if (typeof id === 'string') return id === '' ? null : id;
  if (typeof id === 'number' && Number.isFinite(id)) return enTexte(id);
  return null;
}

/**
 * State that belongs to one storage for the life of the interface (write failures,
 * the last mirror): kept beside the storage object, so each test's storage starts clean.
 */
export function etatParStockage<T>(creer: () => T): (stockage: Stockage | null) => T {
  const etats = new WeakMap<object, T>();
  const sansStockage = {};
  return (stockage) => {
    const cle: object = stockage ?? sansStockage;
    let etat = etats.get(cle);
    if (etat === undefined) {
      etat = creer();
      etats.set(cle, etat);
    }
    return etat;
  };
}
