// The records' storage kept by the desktop shell, one file per key, behind the same
// synchronous interface as the web view's storage. Everything is read once at start
// into memory and the screens read and write that memory; each change queues the keys
// it touched, and the queue sends them to the shell one request at a time, so that a
// change reaches the disk only after every change before it (within one request the
// shell writes the keys in an order of its own). A key changed again while a request
// is under way is sent once more with its last value by the next request. What the
// shell answered (written, or failed) is the storage's state, which the save pill shows.

import { cleSonde } from '../services/cles';
import type { Stockage } from '../services/stockage';

/** Nothing waits; the change being written; the last write failed and waits for the next change. */
export type EtatEcriture = 'enregistre' | 'enCours' | 'echec';

/** {key: its new text, or null to remove it}. */
export type Ecritures = Record<string, string | null>;

export interface LectureStockage {
  readonly cles: Record<string, string>;
  readonly illisibles: readonly string[];
}

/** The two requests the storage makes of the shell. */
export interface PontStockage {
  /** Resolves once every key is written; rejects with the shell's error text otherwise. */
  ecrire(ecritures: Ecritures): Promise<unknown>;
  /** The keys that begin with one of the prefixes, with their texts. */
  lire(prefixes: readonly string[]): Promise<LectureStockage>;
}

export interface OptionsStockageNatif {
  /** Keys the shell holds but could not read: reading them raises until they are written. */
  illisibles?: Iterable<string>;
  /** Prefixes whose keys were left out of the start read and are read when first needed. */
  differes?: readonly string[];
}

/**
 * Marks the shell's storage, so that a copy of this module built apart (the test
 * bundle injected into the page) knows the page's storage for what it is.
 */
const MARQUE = Symbol.for('orv-lumesse.stockage-natif');

export class StockageNatif implements Stockage {
  readonly [MARQUE] = true;
  readonly #valeurs: Map<string, string>;
  readonly #illisibles: Set<string>;
  readonly #pont: PontStockage;
  readonly #differes: readonly string[];
  /** Prefixes of deferred keys read (or being read), with the read under way. */
  readonly #charges = new Map<string, Promise<void>>();
  readonly #prets = new Set<string>();
  #ordre: string[] | null = null;

  /** Keys changed and not yet sent, in the order of their first change, with their last value. */
  #attente: Ecritures = {};
  #nbAttente = 0;
  #envoiEnCours = false;
  #envoiPrevu = false;
  #etat: EtatEcriture = 'enregistre';
  readonly #ecouteurs = new Set<(etat: EtatEcriture) => void>();
  readonly #finEnvois = new Set<() => void>();

  constructor(contenu: Record<string, string>, pont: PontStockage, options: OptionsStockageNatif = {}) {
    this.#valeurs = new Map(Object.entries(contenu));
    this.#illisibles = new Set(options.illisibles ?? []);
    this.#pont = pont;
    this.#differes = options.differes ?? [];
  }

  get length(): number {
    return this.#valeurs.size;
  }

  key(index: number): string | null {
    this.#ordre ??= [...this.#valeurs.keys()];
    return this.#ordre[index] ?? null;
  }

  getItem(cle: string): string | null {
    const k = String(cle);
    if (this.#illisibles.has(k)) throw new Error('entrée illisible');
    return this.#valeurs.get(k) ?? null;
  }

  setItem(cle: string, valeur: string): void {
    const k = String(cle);
    const v = String(valeur);
    if (this.#valeurs.get(k) === v && !this.#illisibles.has(k)) return;
    if (!this.#valeurs.has(k)) this.#ordre = null;
    this.#valeurs.set(k, v);
    this.#illisibles.delete(k);
    this.#mettreEnAttente(k, v);
  }

  removeItem(cle: string): void {
    const k = String(cle);
    if (!this.#valeurs.has(k) && !this.#illisibles.has(k)) return;
    this.#valeurs.delete(k);
    this.#illisibles.delete(k);
    this.#ordre = null;
    this.#mettreEnAttente(k, null);
  }

  /** What the shell last answered. */
  get etat(): EtatEcriture {
    return this.#etat;
  }

  /** Calls `rappel` at each change of state; returns the function that stops it. */
  ecouter(rappel: (etat: EtatEcriture) => void): () => void {
    this.#ecouteurs.add(rappel);
    return () => this.#ecouteurs.delete(rappel);
  }

  /**
   * Sends what waits, a failed write included, and resolves once the shell has
   * answered every request: true when everything is written.
   */
  vider(): Promise<boolean> {
    this.#prevoirEnvoi();
    if (!this.#envoiEnCours && !this.#envoiPrevu) return Promise.resolve(this.#etat === 'enregistre');
    return new Promise((fin) => {
      this.#finEnvois.add(() => fin(this.#etat === 'enregistre'));
    });
  }

  /** True when the keys under this prefix are in memory (never left out, or read since). */
  prefixeCharge(prefixe: string): boolean {
    const differe = this.#differes.find((p) => prefixe.startsWith(p));
    if (differe === undefined) return true;
    return this.#prets.has(differe) || this.#prets.has(prefixe);
  }

  /**
   * Reads the keys under a prefix that the start read left out. A key already in
   * memory keeps its value there: it was written during this run, which is newer.
   */
  chargerPrefixe(prefixe: string): Promise<void> {
    if (this.prefixeCharge(prefixe)) return Promise.resolve();
    let lecture = this.#charges.get(prefixe);
    if (lecture === undefined) {
      lecture = this.#pont
        .lire([prefixe])
        .then((lu) => {
          for (const [cle, valeur] of Object.entries(lu.cles)) {
            if (this.#valeurs.has(cle) || cle in this.#attente) continue;
            this.#valeurs.set(cle, valeur);
            this.#ordre = null;
          }
          for (const cle of lu.illisibles) if (!this.#valeurs.has(cle)) this.#illisibles.add(cle);
          this.#prets.add(prefixe);
        })
        .catch(() => {
          // not read: the next use tries again
        })
        .finally(() => this.#charges.delete(prefixe));
      this.#charges.set(prefixe, lecture);
    }
    return lecture;
  }

  #mettreEnAttente(cle: string, valeur: string | null): void {
    // The probe only checks that a write is accepted: it never reaches the disk.
    if (cle === cleSonde) return;
    if (!(cle in this.#attente)) this.#nbAttente++;
    this.#attente[cle] = valeur;
    this.#prevoirEnvoi();
  }

  /**
   * The keys of one change go together: a change writes several keys in one go (a
   * record and the index), so the request leaves once the change's own task is over.
   */
  #prevoirEnvoi(): void {
    if (this.#envoiPrevu || this.#envoiEnCours || this.#nbAttente === 0) return;
    this.#envoiPrevu = true;
    this.#changerEtat('enCours');
    queueMicrotask(() => {
      this.#envoiPrevu = false;
      void this.#envoyer();
    });
  }

  async #envoyer(): Promise<void> {
    if (this.#envoiEnCours || this.#nbAttente === 0) return this.#terminer();
    const lot = this.#attente;
    this.#attente = {};
    this.#nbAttente = 0;
    this.#envoiEnCours = true;
    let reussi = true;
    try {
      await this.#pont.ecrire(lot);
    } catch {
      reussi = false;
    }
    this.#envoiEnCours = false;
    if (reussi) {
      if (this.#nbAttente > 0) return this.#envoyer();
      this.#changerEtat('enregistre');
      return this.#terminer();
    }
    // Some keys of the lot may be written, which one cannot tell: all of them wait
    // again, in their place before the later changes, unless a later change replaced them.
    const arrivees = this.#nbAttente;
    const reprise: Ecritures = {};
    for (const [cle, valeur] of Object.entries(lot))
      reprise[cle] = cle in this.#attente ? this.#attente[cle] : valeur;
    for (const [cle, valeur] of Object.entries(this.#attente)) if (!(cle in reprise)) reprise[cle] = valeur;
    this.#attente = reprise;
    this.#nbAttente = Object.keys(reprise).length;
    this.#changerEtat('echec');
    // Changes made while the failed request was under way are the retry; otherwise
    // the next change (or the window's close) tries again.
    if (arrivees > 0) return this.#envoyer();
    return this.#terminer();
  }

  #terminer(): void {
    const fins = [...this.#finEnvois];
    this.#finEnvois.clear();
    for (const fin of fins) fin();
  }

  #changerEtat(etat: EtatEcriture): void {
    if (this.#etat === etat) return;
    this.#etat = etat;
    for (const rappel of this.#ecouteurs) {
      try {
        rappel(etat);
      } catch {
        // one listener's fault is not the storage's
      }
    }
  }
}

export function estStockageNatif(stockage: unknown): stockage is StockageNatif {
  return (
    stockage instanceof StockageNatif ||
    (typeof stockage === 'object' &&
      stockage !== null &&
      (stockage as Record<symbol, unknown>)[MARQUE] === true)
  );
}

/**
 * Resolves once every change made so far is on disk: at once for the web view's
 * storage, which writes synchronously; false when the shell could not write one.
 */
export function ecrituresTerminees(stockage: unknown): Promise<boolean> {
  return estStockageNatif(stockage) ? stockage.vider() : Promise.resolve(true);
}
