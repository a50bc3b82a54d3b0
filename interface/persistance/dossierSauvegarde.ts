// The backup folder the user chose, as stored in the web view's storage.

import { cleDossierSauvegarde } from './cles';
import { lireTexte, stockageParDefaut, type Stockage } from './stockage';

/** The stored backup folder path, or null when none is set or storage cannot be read. */
export function lireDossierSauvegarde(stockage: Stockage | null = stockageParDefaut()): string | null {
  const chemin = lireTexte(stockage, cleDossierSauvegarde);
  return chemin ? chemin : null;
}
