// History snapshots: automatic copies of a record left in storage while it is
// worked on, at most one every five minutes and the twelve newest per record.
// They are also the first thing given up when storage is full: a write that
// matters (a record, the index, the bin, a kept version) that storage refuses
// frees the oldest snapshots and is tried once more.

import { enNombre, enTexte, estObjet } from '../modele/commun';
import { prefixeInstantane } from '../services/cles';
import {
  chargerPrefixe,
  clesStockage,
  ecrireTexte,
  enJson,
  idTexte,
  lireJson,
  lireTexte,
  prefixeCharge,
  retirerCle,
  stockageDisponible,
  stockageParDefaut,
  type Stockage,
} from '../services/stockage';
/** Minimum spacing of two snapshots of one record, in milliseconds. */
export const ecartInstantanes = 300_000;
/** Snapshots kept per record. */
export const instantanesGardes = 12;

export interface InstantaneListe {
  readonly cle: string;
  readonly temps: number;
}

/** The time part of a snapshot key, or null when it does not read as a number. */
function tempsDe(reste: string): number | null {
  if (reste.trim() === '') return null;
  const n = enNombre(reste);
  return Number.isFinite(n) ? n : null;
}

/** The snapshot keys of a record with their times, newest first. */
export function listerInstantanes(
  id: string,
  stockage: Stockage | null = stockageParDefaut(),
): InstantaneListe[] {
  const prefixe = `${prefixeInstantane}${id}:`;
  const liste: InstantaneListe[] = [];
  for (const cle of clesStockage(stockage)) {
    if (!cle.startsWith(prefixe)) continue;
    const temps = tempsDe(cle.slice(prefixe.length));
    if (temps !== null) liste.push({ cle, temps });
  }
  return liste.sort((a, b) => b.temps - a.temps);
}

/** The record of a snapshot key, or null (absent, unreadable, not JSON). */
export function lireInstantane(cle: string, stockage: Stockage | null = stockageParDefaut()): unknown {
  return lireJson(stockage, cle) ?? null;
}

function nonVide(v: unknown): boolean {
  return v != null && enTexte(v).trim() !== '';
}

function valeurs(v: unknown): unknown[] {
  if (Array.isArray(v)) return v;
  return estObjet(v) ? Object.values(v) : [];
}

const CHAMPS_PROFIL = [
  'prenom',
  'nom',
  'nss',
  'refDossier',
  'dateReco',
  'taux',
  'smc',
  'smab',
  'pensionMensuelle',
];

/** True when the record holds no identity and no data worth a snapshot. */
export function dossierVide(dossier: unknown): boolean {
  if (!estObjet(dossier)) return true;
  const profil = estObjet(dossier.profil) ? dossier.profil : {};
  if (CHAMPS_PROFIL.some((champ) => nonVide(profil[champ]))) return false;
  const plafondRempli = valeurs(profil.plafonds).some(
    (p) => estObjet(p) && `${p.smc ?? ''}${p.smab ?? ''}`.trim() !== '',
  );
  if (plafondRempli) return false;
  if (Array.isArray(dossier.journal) && dossier.journal.length > 0) return false;
  if (Array.isArray(dossier.categorie_historique) && dossier.categorie_historique.length > 0) return false;
  const depenses = estObjet(dossier.depenses) ? dossier.depenses : {};
  const chargeSaisie = valeurs(depenses.modele).some((ligne) => {
    if (!estObjet(ligne)) return false;
    return enNombre(ligne.montantDefaut != null ? ligne.montantDefaut : ligne.montant) > 0;
  });
  if (chargeSaisie) return false;
  if (estObjet(depenses.snapshots) && Object.keys(depenses.snapshots).length > 0) return false;
  if (estObjet(profil.foyer)) return false;
  if (valeurs(profil.organismes).some((o) => typeof o === 'string' && o.trim() !== '')) return false;
  return !(Array.isArray(dossier.coffre) && dossier.coffre.length > 0);
}

export interface OptionsInstantane {
  /** Takes the snapshot even when the newest one is less than five minutes old. */
  force?: boolean;
  /** The current time in milliseconds since the epoch (default now). */
  now?: number;
}

/** Takes a snapshot of the record when one is due; true when one was written. */
export function prendreInstantane(
  dossier: unknown,
  options: OptionsInstantane = {},
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  if (!stockageDisponible(stockage) || !estObjet(dossier) || dossier.demo === true) return false;
  const id = idTexte(dossier.id);
  if (id === null || dossierVide(dossier)) return false;
  // The shell reads a record's snapshots when they are first needed: this change
  // starts that read, and a later change takes the snapshot once they are known.
  const prefixe = `${prefixeInstantane}${id}:`;
  if (!prefixeCharge(stockage, prefixe)) {
    void chargerPrefixe(stockage, prefixe);
    return false;
  }
  const maintenant = options.now ?? Date.now();
  const existants = listerInstantanes(id, stockage);
  const dernier = existants[0];
  if (dernier && !options.force && maintenant - dernier.temps < ecartInstantanes) return false;
  const texte = enJson(dossier);
  if (texte === null) return false;
  if (dernier) {
    const precedent = lireInstantane(dernier.cle, stockage);
    if (precedent !== null && enJson(precedent) === texte) return false;
  }
  // A snapshot that does not fit is simply not taken: nothing else is freed for it.
  if (!ecrireTexte(stockage, `${prefixeInstantane}${id}:${maintenant}`, texte)) return false;
  for (const { cle } of listerInstantanes(id, stockage).slice(instantanesGardes)) retirerCle(stockage, cle);
  return true;
}

/** Removes every snapshot of a record; failures ignored. */
export function effacerInstantanes(id: string, stockage: Stockage | null = stockageParDefaut()): void {
  if (!id) return;
  const effacer = () => {
    for (const { cle } of listerInstantanes(id, stockage)) retirerCle(stockage, cle);
  };
  const prefixe = `${prefixeInstantane}${id}:`;
  // Snapshots the shell has not read yet are removed once read.
  if (prefixeCharge(stockage, prefixe)) effacer();
  else void chargerPrefixe(stockage, prefixe).then(effacer);
}

/**
 * Removes the oldest snapshots, of any record, until at least `besoin` units
 * (key and value lengths) are free or none is left; returns the units freed.
 */
export function libererInstantanes(besoin: number, stockage: Stockage | null = stockageParDefaut()): number {
  const tous: InstantaneListe[] = [];
  for (const cle of clesStockage(stockage)) {
    if (!cle.startsWith(prefixeInstantane)) continue;
    const deuxPoints = cle.lastIndexOf(':');
    const temps = tempsDe(cle.slice(deuxPoints + 1));
    if (deuxPoints < prefixeInstantane.length || temps === null) continue;
    tous.push({ cle, temps });
  }
  tous.sort((a, b) => a.temps - b.temps);
  let libere = 0;
  for (const instantane of tous) {
    if (libere >= besoin) break;
    const taille = instantane.cle.length + (lireTexte(stockage, instantane.cle)?.length ?? 0);
    if (retirerCle(stockage, instantane.cle)) libere += taille;
  }
  return libere;
}

/**
 * Writes a text that must not be lost to snapshots: when storage refuses it,
 * the oldest snapshots make room for it and the write is tried once more.
 */
export function ecrireEssentiel(stockage: Stockage | null, cle: string, texte: string): boolean {
  if (ecrireTexte(stockage, cle, texte)) return true;
  if (!stockage) return false;
  if (libererInstantanes(cle.length + texte.length, stockage) === 0) return false;
  return ecrireTexte(stockage, cle, texte);
}
