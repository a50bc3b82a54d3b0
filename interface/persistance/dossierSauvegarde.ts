// The backup folder the user chose, as stored in the web view's storage.

import { lireTexte, stockageParDefaut, type Stockage } from './stockage';

export const cleDossierSauvegarde = 'velaune:dossier-sauvegarde';

/** The stored backup folder path, or null when none is set or storage cannot be read. */
export function lireDossierSauvegarde(stockage: Stockage | null = stockageParDefaut()): string | null {
  const chemin = lireTexte(stockage, cleDossierSauvegarde);
  return chemin ? chemin : null;
}
