// An in-memory web storage with a quota, for tests and benchmarks: it counts
// the UTF-16 units of keys and values as the web view does, and refuses a write
// that would go past its quota with the same kind of error.

import type { Stockage } from '../services/stockage';

export interface OptionsStockageMemoire {
  /** Units of keys plus values the storage may hold (unbounded by default). */
  quota?: number;
  /** Keys whose reading raises, as a damaged entry does. */
  illisibles?: Iterable<string>;
}

export class StockageMemoire implements Stockage {
  readonly #valeurs = new Map<string, string>();
  readonly #illisibles: Set<string>;
  #utilise = 0;
  #ordre: string[] | null = null;
  quota: number;
  /** When true, every operation raises (storage switched off). */
  enPanne = false;

  constructor(entrees: Record<string, string> = {}, options: OptionsStockageMemoire = {}) {
    this.quota = options.quota ?? Infinity;
    this.#illisibles = new Set(options.illisibles ?? []);
    for (const [cle, valeur] of Object.entries(entrees)) this.#poser(cle, valeur);
  }

  get length(): number {
    this.#verifier();
    return this.#valeurs.size;
  }

  /** Units in use (keys and values). */
  get utilise(): number {
    return this.#utilise;
  }

  key(index: number): string | null {
    this.#verifier();
    this.#ordre ??= [...this.#valeurs.keys()];
    return this.#ordre[index] ?? null;
  }

  getItem(cle: string): string | null {
    this.#verifier();
    if (this.#illisibles.has(cle)) throw new Error('entrée illisible');
    return this.#valeurs.get(String(cle)) ?? null;
  }

  setItem(cle: string, valeur: string): void {
    this.#verifier();
    const k = String(cle);
    const v = String(valeur);
    const avant = this.#valeurs.get(k);
    const apres = this.#utilise - (avant === undefined ? 0 : k.length + avant.length) + k.length + v.length;
    if (apres > this.quota) {
      throw new DOMException(`Setting the value of '${k}' exceeded the quota.`, 'QuotaExceededError');
    }
    this.#poser(k, v);
  }

  removeItem(cle: string): void {
    this.#verifier();
    const k = String(cle);
    const avant = this.#valeurs.get(k);
    if (avant === undefined) return;
    this.#valeurs.delete(k);
    this.#ordre = null;
    this.#utilise -= k.length + avant.length;
  }

  /** A plain copy of the contents, in storage order. */
  contenu(): Record<string, string> {
    return Object.fromEntries(this.#valeurs);
  }

  #poser(cle: string, valeur: string): void {
    const avant = this.#valeurs.get(cle);
    if (avant !== undefined) this.#utilise -= cle.length + avant.length;
    else this.#ordre = null;
    this.#valeurs.set(cle, valeur);
    this.#utilise += cle.length + valeur.length;
  }

  #verifier(): void {
    if (this.enPanne) throw new DOMException('The operation is insecure.', 'SecurityError');
  }
}
