// The sent-letters log kept in the record: every recorded letter whole, with its
// recipient, its subject, whether the month's figures were joined, a status that
// only the user changes, and an optional follow-up date.

import { estObjet, type Objet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { idCourt, type Environnement } from '../modele/horloge';
import type { EnteteLettre } from './corpsLettre';
import { contactDestinataire, type Lettre } from './lettres';
import { destinataireLettre } from './modelesLettres';

export type StatutCourrier = 'prepare' | 'envoye' | 'repondu';

/** The letter a log entry keeps: the letter as it was, with its head frozen. */
export type LettreConsignee = Omit<Lettre, 'ctxPaye' | 'consigne'> & { entete: EnteteLettre };

export interface CourrierEnvoye {
  id: string;
  /** Day of recording, YYYY-MM-DD. */
  date: string;
  destinataire: string;
  destinataireNom: string;
  motif: string | null;
  objet: string;
  chiffresJoints: boolean;
  statut: StatutCourrier;
  /** Follow-up date, YYYY-MM-DD. */
  suivi?: string;
  /** Older entries have none. */
  lettre?: LettreConsignee;
}

export const NOM_LIBRE_DEFAUT = 'Autre organisme';

export function nouvelIdCourrier(env?: Environnement): string {
  return 'crr_' + idCourt(env);
}

/**
 * The recipient's name as the log keeps it: a free recipient's typed name (else
 * "Autre organisme"); otherwise the contact's name, else the kind's French label,
 * else its key.
 */
export function nomDestinataireLettre(profil: unknown, lettre: Pick<Lettre, 'dest' | 'libreNom'>): string {
  if (lettre.dest === 'libre') return lettre.libreNom.trim() || NOM_LIBRE_DEFAUT;
  const contact = contactDestinataire(profil, lettre.dest);
  const nom = typeof contact?.nom === 'string' ? contact.nom.trim() : '';
  return nom || destinataireLettre(lettre.dest)?.label || lettre.dest;
}

/** The log entry of a letter recorded today. */
export function entreeJournal(
  profil: unknown,
  lettre: Lettre,
  entete: EnteteLettre,
  env?: Environnement,
): CourrierEnvoye {
  const { ctxPaye: _p, consigne: _c, ...reste } = lettre;
  return {
    id: nouvelIdCourrier(env),
    date: aujourdhui(env),
    destinataire: lettre.dest,
    destinataireNom: nomDestinataireLettre(profil, lettre),
    motif: lettre.motif,
    objet: lettre.objet.trim(),
    chiffresJoints: lettre.options.chiffres,
    statut: 'prepare',
    lettre: { ...reste, options: { ...lettre.options, pj: [...lettre.options.pj] }, entete: { ...entete } },
  };
}

/** The status an entry shows: anything not known reads "prepare". */
export function statutAffiche(statut: unknown): StatutCourrier {
  return statut === 'envoye' || statut === 'repondu' ? statut : 'prepare';
}

/** prepare → envoye → repondu → prepare; an unknown status moves to "envoye". */
export function statutSuivant(statut: unknown): StatutCourrier {
  const s = statutAffiche(statut);
  return s === 'prepare' ? 'envoye' : s === 'envoye' ? 'repondu' : 'prepare';
}

function modifierEntree<T>(liste: readonly T[], id: string, f: (e: Objet) => Objet): T[] {
  let change = false;
  const r = liste.map((e) => {
    if (!estObjet(e) || e.id !== id) return e;
    const neuf = f(e);
    if (neuf !== e) change = true;
    return neuf as T;
  });
  return change ? r : (liste as T[]);
}

export function basculerStatut<T>(liste: readonly T[], id: string): T[] {
  return modifierEntree(liste, id, (e) => ({ ...e, statut: statutSuivant(e.statut) }));
}

/** Sets the follow-up date; an empty date removes it. */
export function changerSuivi<T>(liste: readonly T[], id: string, date: string): T[] {
  return modifierEntree(liste, id, (e) => {
    if (date === '') {
      if (!('suivi' in e)) return e;
      const { suivi: _, ...reste } = e;
      return reste;
    }
    return e.suivi === date ? e : { ...e, suivi: date };
  });
}

export function retirerCourrier<T>(liste: readonly T[], id: string): T[] {
  const r = liste.filter((e) => !(estObjet(e) && e.id === id));
  return r.length === liste.length ? (liste as T[]) : r;
}

/** The entries, newest date first; entries of the same date keep their order. */
export function journalTrie(liste: unknown): Objet[] {
  const entrees = Array.isArray(liste) ? liste.filter(estObjet) : [];
  return entrees
    .map((e, i) => ({ e, i }))
    .sort((a, b) => {
      const da = typeof a.e.date === 'string' ? a.e.date : '';
      const db = typeof b.e.date === 'string' ? b.e.date : '';
      return da < db ? 1 : da > db ? -1 : a.i - b.i;
    })
    .map(({ e }) => e);
}

/** The stored letter of an entry, when it kept one. */
export function lettreDeEntree(e: unknown): LettreConsignee | null {
  if (!estObjet(e) || !estObjet(e.lettre)) return null;
  const l = e.lettre;
  const entete = estObjet(l.entete) ? l.entete : {};
  const t = (v: unknown) => (typeof v === 'string' ? v : '');
  const options = estObjet(l.options) ? l.options : {};
  return {
    dest: t(l.dest),
    motif: typeof l.motif === 'string' ? l.motif : null,
    objet: t(l.objet),
    corps: t(l.corps),
    objetModifie: l.objetModifie === true,
    corpsModifie: l.corpsModifie === true,
    options: {
      chiffres: options.chiffres === true,
      foyer: options.foyer === true,
      pj: Array.isArray(options.pj) ? options.pj.filter((x): x is string => typeof x === 'string') : [],
    },
    libreNom: t(l.libreNom),
    libreAdresse: t(l.libreAdresse),
    libreRef: t(l.libreRef),
    entete: {
      expediteur: t(entete.expediteur),
      adresse: t(entete.adresse),
      telmail: t(entete.telmail),
      orgNom: t(entete.orgNom),
      interlocuteur: t(entete.interlocuteur),
      orgAdresse: t(entete.orgAdresse),
      dateJour: t(entete.dateJour),
      ref: t(entete.ref),
    },
  };
}

/** "12/03/2026" from "2026-03-12"; any other text unchanged. */
export function dateCourte(date: unknown): string {
  const s = typeof date === 'string' ? date : '';
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(s);
  return m ? `${m[3]}/${m[2]}/${m[1]}` : s;
}
