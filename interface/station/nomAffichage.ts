// The name a record is shown by in lists, file names and messages.

import { estObjet } from '../modele/commun';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** First and last names joined by a space, else the label; null when both are blank. */
export function nomPropre(dossier: unknown): string | null {
  if (!estObjet(dossier)) return null;
  const p = estObjet(dossier.profil) ? dossier.profil : {};
  const noms = [texte(p.prenom).trim(), texte(p.nom).trim()].filter((x) => x !== '').join(' ');
  if (noms) return noms;
  const libelle = texte(dossier.libelle).trim();
  return libelle || null;
}

/** The display name of a record: its names, else its label, else "Dossier sans nom". */
export function nomAffichageDossier(dossier: unknown): string {
  return nomPropre(dossier) ?? 'Dossier sans nom';
}
