// What the family-benefit screen gathers from the record besides the extraction: the
// documents filed under CAF, the coming CAF appointments and follow-ups, and the CAF
// letters of the log.

import { estObjet, type Objet } from '../modele/commun';
import { journalTrie } from './journalCourriers';

const texte = (v: unknown) => (typeof v === 'string' ? v.trim() : '');

/** The documents whose source is exactly "CAF" or whose type is "CAF", in the record's order. */
export function documentsCaf(coffre: unknown): Objet[] {
  return (Array.isArray(coffre) ? coffre : []).filter(
    (d): d is Objet => estObjet(d) && (texte(d.source) === 'CAF' || texte(d.type) === 'CAF'),
  );
}

export interface RdvCaf {
  date: string;
  heure: string;
  titre: string;
}

/**
 * What is coming: CAF appointments dated today or later, earliest first; then the CAF
 * letters with a follow-up date from today on and no answer yet, newest letter first.
 */
export function aVenirCaf(
  dossier: unknown,
  aujourdhuiIso: string,
): { rdv: RdvCaf[]; relances: { suivi: string; objet: string }[] } {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const rdv = (Array.isArray(profil.rdvPerso) ? profil.rdvPerso : [])
    .filter((r): r is Objet => estObjet(r) && r.type === 'caf' && texte(r.date) >= aujourdhuiIso)
    .map((r) => ({ date: texte(r.date), heure: texte(r.heure), titre: texte(r.titre) }))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const relances = courriersCaf(d.courriersEnvoyes)
    .filter((c) => texte(c.suivi) >= aujourdhuiIso && texte(c.suivi) !== '' && c.statut !== 'repondu')
    .map((c) => ({ suivi: texte(c.suivi), objet: texte(c.objet) }));
  return { rdv, relances };
}

/** The CAF letters of the log, newest first. */
export function courriersCaf(courriersEnvoyes: unknown): Objet[] {
  return journalTrie(courriersEnvoyes).filter((c) => c.destinataire === 'caf');
}
