// The backup folder the user chose, as stored in the web view's storage.

import { estNatif, invoquer, marquerDossierSauvegarde } from '../services/pontNatif';
import { cleDossierSauvegarde } from '../services/cles';
import { ecrireTexte, lireTexte, retirerCle, stockageParDefaut, type Stockage } from '../services/stockage';

/** The stored backup folder path, or null when none is set or storage cannot be read. */
export function lireDossierSauvegarde(stockage: Stockage | null = stockageParDefaut()): string | null {
  const chemin = lireTexte(stockage, cleDossierSauvegarde);
  return chemin ? chemin : null;
}

/** Stores the backup folder; null or an empty path forgets it. Storage errors are ignored. */
export function definirDossierSauvegarde(
  chemin: string | null | undefined,
  stockage: Stockage | null = stockageParDefaut(),
): void {
  if (typeof chemin === 'string' && chemin !== '') ecrireTexte(stockage, cleDossierSauvegarde, chemin);
  else retirerCle(stockage, cleDossierSauvegarde);
}

/**
 * The folder dialog: the folder chosen is stored, then marked as a backup folder.
 * Null outside the desktop shell, when the dialog is cancelled or anything fails.
 */
export async function choisirDossierSauvegarde(
  stockage: Stockage | null = stockageParDefaut(),
): Promise<string | null> {
  if (!estNatif()) return null;
  try {
    const choix = await invoquer('plugin:dialog|open', {
      directory: true,
      multiple: false,
      title: 'Choisir mon dossier de sauvegarde',
    });
    if (typeof choix !== 'string' || choix === '') return null;
    definirDossierSauvegarde(choix, stockage);
    await marquerDossierSauvegarde(choix);
    return choix;
  } catch {
    return null;
  }
}
