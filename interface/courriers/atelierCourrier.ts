// Rules of the letter workshop: how the recipient is named, the workshop's title,
// and the attachments written by hand (those that are no document of the vault).

import type { PieceCoffre, Profil } from '../modele/types';
import { nomDocument } from './extractionRevenus';
import { PREFIXE_PERSO } from './lettreEnCours';
import { contactDestinataire, type Lettre } from './lettres';

/** The name a vault document without one is listed under; it cannot be joined. */
export const DOC_SANS_NOM = '(document sans nom)';
export const texte = (v: unknown) => (typeof v === 'string' ? v : '');
export const premiereMajuscule = (s: string) => s.charAt(0).toLocaleUpperCase('fr-FR') + s.slice(1);

/** The recipient's contact in the record (none for a free recipient). */
export function contactDeLettre(profil: Profil, lettre: Lettre) {
  return lettre.dest === 'libre' ? null : contactDestinataire(profil, lettre.dest);
}

/** The name shown for the recipient: the free name or the contact's, else the recipient's label. */
export function nomAfficheLettre(profil: Profil, lettre: Lettre, label: string): string {
  if (lettre.dest === 'libre') return lettre.libreNom.trim() || label;
  return texte(contactDeLettre(profil, lettre)?.nom).trim() || label;
}

/** The workshop's title: the own template's name, "my templates" for a template gone, else the motif. */
export function titreAtelier(
  lettre: Lettre,
  perso: { nom: string } | undefined,
  mesModeles: string,
  libelleMotif: string,
): string {
  if (perso) return perso.nom;
  return lettre.motif?.startsWith(PREFIXE_PERSO) ? mesModeles : libelleMotif;
}

/** The attachments of the letter that name no document of the vault. */
export function piecesLibres(lettre: Lettre, coffre: readonly PieceCoffre[]): string[] {
  const nomsDocs = new Set(coffre.map((p) => nomDocument(p)));
  return lettre.options.pj.filter((n) => !nomsDocs.has(n));
}
