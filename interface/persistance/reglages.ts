// Small settings kept in storage beside the records: the archive options and
// the legacy flag store (read only), with the follow-up flag levels.

import { cleSure, enNombre, enTexte, estObjet } from '../modele/commun';
import { cleMarques, cleOptionsArchives } from '../services/cles';
import { ecrireTexte, lireJson, stockageParDefaut, type Stockage } from '../services/stockage';

const DUREE_PAR_DEFAUT = 5;

export interface OptionsArchives {
  dureeAnnees: number;
}

/** A duration in whole years from 1 to 99 (halves rounded upward), else 5. */
function dureeValide(valeur: unknown): number {
  const n = Math.round(enNombre(valeur));
  return Number.isFinite(n) && n >= 1 && n <= 99 ? n : DUREE_PAR_DEFAUT;
}

export function lireOptionsArchives(stockage: Stockage | null = stockageParDefaut()): OptionsArchives {
  const stocke = lireJson(stockage, cleOptionsArchives);
  return { dureeAnnees: estObjet(stocke) ? dureeValide(stocke.dureeAnnees) : DUREE_PAR_DEFAUT };
}

/** Writes the duration given (the stored one when absent), cleaned; returns what was written. */
export function ecrireOptionsArchives(
  options: Partial<OptionsArchives> = {},
  stockage: Stockage | null = stockageParDefaut(),
): OptionsArchives {
  const valeur = 'dureeAnnees' in options ? options.dureeAnnees : lireOptionsArchives(stockage).dureeAnnees;
  const resultat = { dureeAnnees: dureeValide(valeur) };
  ecrireTexte(stockage, cleOptionsArchives, JSON.stringify(resultat));
  return resultat;
}

/** A flag's level: 0 none, 1 to follow, 2 urgent, 3 inactive. */
export type NiveauDrapeau = 0 | 1 | 2 | 3;

export interface Marque {
  n: 1 | 2 | 3;
  le: string;
}

/** The legacy flag store {record key: {n, le}}, levels 1 to 3 only; {} on any failure. */
export function lireMarques(stockage: Stockage | null = stockageParDefaut()): Record<string, Marque> {
  const stocke = lireJson(stockage, cleMarques);
  const marques: Record<string, Marque> = {};
  if (!estObjet(stocke)) return marques;
  for (const [cle, valeur] of Object.entries(stocke)) {
    if (!estObjet(valeur) || !cleSure(cle)) continue;
    const n = enNombre(valeur.n);
    if (n !== 1 && n !== 2 && n !== 3) continue;
    marques[cle] = { n, le: valeur.le == null ? '' : enTexte(valeur.le) };
  }
  return marques;
}

/** The next level of the cycle 0, 1, 2, 3, 0; anything but 1, 2 or 3 counts as 0. */
export function niveauSuivant(niveau: unknown): NiveauDrapeau {
  const n = enNombre(niveau);
  const actuel = n === 1 || n === 2 || n === 3 ? n : 0;
  return ((actuel + 1) % 4) as NiveauDrapeau;
}
