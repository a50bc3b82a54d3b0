// Dated follow-up notes of a record (the profile's `suiviSocial`): what was said,
// agreed and left to do at each appointment. A note being written is kept apart
// until it holds something, so that a click on "add" alone never stores an empty note.

import { estObjet, type Objet } from '../modele/commun';
import { aujourdhui, dateEnLettres, lireDate } from '../modele/dates';
import { instant, type Environnement } from '../modele/horloge';
import { nettoyerEspaces } from '../modele/textes';
import type { FonctionTraduction } from '../modele/types';

export interface NoteSuivi extends Objet {
  id: string;
  date: string;
  auteur: string;
  texte: string;
}

/** How many characters of a note the deletion question quotes. */
export const LONGUEUR_EXTRAIT = 70;

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** The stored notes of the profile (objects only). */
export function notesDuProfil(profil: unknown): NoteSuivi[] {
  const liste = estObjet(profil) && Array.isArray(profil.suiviSocial) ? profil.suiviSocial : [];
  return liste.filter(estObjet) as NoteSuivi[];
}

/**
 * The notes in display order: newest date first (dates compared as texts, notes
 * without date last, equal dates in stored order), the pending note before them all.
 */
export function notesAffichees(notes: readonly NoteSuivi[], enAttente: NoteSuivi | null): NoteSuivi[] {
  const triees = notes
    .map((n, i) => ({ n, i, d: texte(n.date) }))
    .sort((a, b) => {
      if (!a.d !== !b.d) return a.d ? -1 : 1;
      if (a.d !== b.d) return a.d < b.d ? 1 : -1;
      return a.i - b.i;
    })
    .map((x) => x.n);
  return enAttente ? [enAttente, ...triees] : triees;
}

/** A new note, not stored yet: "sn" + the time in ms, dated today. */
export function nouvelleNote(env?: Environnement): NoteSuivi {
  return { id: `sn${instant(env).getTime()}`, date: aujourdhui(env), auteur: '', texte: '' };
}

/** True once the note's text or author holds something: it is then stored. */
export function noteAGarder(note: NoteSuivi): boolean {
  return texte(note.texte).trim() !== '' || texte(note.auteur).trim() !== '';
}

/** The profile with the pending note put at the front of its notes. */
export function stockerNote<P extends object>(profil: P, note: NoteSuivi): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.suiviSocial) ? p.suiviSocial : [];
  return { ...p, suiviSocial: [note, ...liste] } as P;
}

/** The profile with the change merged into the stored note of that id. */
export function modifierNote<P extends object>(profil: P, id: string, changement: Partial<NoteSuivi>): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.suiviSocial) ? p.suiviSocial : [];
  let change = false;
  const neuve = liste.map((n) => {
    if (!estObjet(n) || n.id !== id) return n;
    if (Object.entries(changement).every(([k, v]) => n[k] === v)) return n;
    change = true;
    return { ...n, ...changement };
  });
  return change ? ({ ...p, suiviSocial: neuve } as P) : profil;
}

/** The profile without the stored note of that id. */
export function retirerNote<P extends object>(profil: P, id: string): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.suiviSocial) ? p.suiviSocial : [];
  const reste = liste.filter((n) => !(estObjet(n) && n.id === id));
  return reste.length === liste.length ? profil : ({ ...p, suiviSocial: reste } as P);
}

/** A note's date written out in the interface's locale; the raw text when it does not read as a date. */
export function dateNoteEnLettres(date: unknown, locale: string): string {
  const t = texte(date);
  if (!t) return '';
  return lireDate(t) ? dateEnLettres(t, locale, { annee: true }) : t;
}

/** The first 70 characters of the text, whitespace collapsed, with "…" when it was longer. */
export function extraitNote(texteNote: unknown): string {
  const plat = nettoyerEspaces(texte(texteNote));
  return plat.length > LONGUEUR_EXTRAIT ? `${plat.slice(0, LONGUEUR_EXTRAIT)}…` : plat;
}

/** Whether the note records a repayment agreement, whose deletion loses a debt's written trace. */
export function noteAccord(note: NoteSuivi): boolean {
  return /accord/i.test(texte(note.auteur)) || /[ée]ch[ée]ancier/i.test(texte(note.texte));
}

/** The question asked before a stored note is deleted. */
export function messageSuppressionNote(
  t: FonctionTraduction,
  note: NoteSuivi,
  locale: string,
  langue: string,
): string {
  let quand = texte(note.date) ? dateNoteEnLettres(note.date, locale) : '';
  if (!quand) quand = String(t('suivi.sansDate'));
  else if (langue === 'fr' && /^1 /.test(quand)) quand = `1er ${quand.slice(2)}`;
  const debut = extraitNote(note.texte);
  const extrait = debut ? String(t('suivi.extrait', { debut })) : String(t('suivi.noteVide'));
  const alerte = noteAccord(note) ? String(t('suivi.alerteAccord')) : '';
  return String(t('suivi.confSuppMsg', { quand, extrait, alerte }));
}
