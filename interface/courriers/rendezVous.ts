// Rules of the calendar screen: its three time sections, the appointment editor's
// form (validation, cleaning, saving), dismissing the dateless official items, and
// the copy of an appointment handed to the workspace. Pure: the clock comes in.

import { estObjet, type Objet } from '../modele/commun';
import { instant, idCourt, type Environnement } from '../modele/horloge';
import { formaterTel, majusculeInitiale } from '../modele/textes';
import type { Inconnu } from '../modele/types';
import {
  anneePlausible,
  dateIlYA,
  identifierContacts,
  nomContact,
  originesEvenement,
  type EvenementCalendrier,
  type Origine,
} from './calendrier';

/** An appointment of the profile's `rdvPerso`, as the editor writes it. */
export interface RendezVous extends Inconnu {
  id: string;
  titre: string;
  type: string;
  date: string;
  heure: string;
  lieu: string;
  note: string;
  adresse: string;
  email: string;
  tel: string;
  personneId: string | null;
  avecId: string | null;
  aConfirmer: boolean;
  echeanceId: string | null;
  depuisRdvId: string | null;
}

/** The editor's form: every field as text, the household as "foyer". */
export interface FormulaireRdv {
  titre: string;
  type: string;
  date: string;
  heure: string;
  lieu: string;
  note: string;
  adresse: string;
  tel: string;
  email: string;
  personneId: string;
  avecId: string;
  aConfirmer: boolean;
  echeanceId: string;
  depuisRdvId: string;
}

export function formulaireRdvVide(): FormulaireRdv {
  return {
    titre: '',
    type: 'autre',
    date: '',
    heure: '',
    lieu: '',
    note: '',
    adresse: '',
    tel: '',
    email: '',
    personneId: 'foyer',
    avecId: '',
    aConfirmer: false,
    echeanceId: '',
    depuisRdvId: '',
  };
}

const texte = (v: unknown) => (typeof v === 'string' ? v : v == null ? '' : String(v));

/** The form of an appointment opened for edit: its fields over the defaults. */
export function formulaireDepuisRdv(rdv: unknown): FormulaireRdv {
  const f = formulaireRdvVide();
  if (!estObjet(rdv)) return f;
  for (const cle of Object.keys(f) as (keyof FormulaireRdv)[]) {
    const v = rdv[cle];
    if (v == null) continue;
    if (cle === 'aConfirmer') f.aConfirmer = v === true;
    else f[cle] = texte(v);
  }
  return f;
}

// ---------------------------------------------------------------------------
// Sections

export interface SectionsCalendrier {
  /** Not done, dated before today. */
  retard: EvenementCalendrier[];
  /** Dated from today to 90 days ahead, done or not. */
  avenir: EvenementCalendrier[];
  /** Done, dated before today: the 30 most recent, newest first. */
  historique: EvenementCalendrier[];
  /** The origins of the overdue and coming events, in the legend's order. */
  origines: Origine[];
}

export const JOURS_A_VENIR = 90;
export const TAILLE_HISTORIQUE = 30;

/** The last day the calendar screen shows ahead of today. */
export function finAVenir(env?: Environnement): string {
  return dateIlYA(-JOURS_A_VENIR, env);
}

export function sectionsCalendrier(
  evenements: readonly EvenementCalendrier[],
  aujourdhui: string,
  env?: Environnement,
): SectionsCalendrier {
  const fin = finAVenir(env);
  const retard: EvenementCalendrier[] = [];
  const avenir: EvenementCalendrier[] = [];
  const passesFaits: EvenementCalendrier[] = [];
  for (const e of evenements) {
    if (e.date === null) continue;
    if (e.date < aujourdhui) (e.fait ? passesFaits : retard).push(e);
    else if (e.date <= fin) avenir.push(e);
  }
  const presentes = new Set([...retard, ...avenir].map((e) => e.origine));
  return {
    retard,
    avenir,
    historique: passesFaits.reverse().slice(0, TAILLE_HISTORIQUE),
    origines: originesEvenement.filter((o) => presentes.has(o.cle)),
  };
}

// ---------------------------------------------------------------------------
// The editor

/** A contact the editor offers: one with an id and a display name. */
export interface ContactPropose {
  id: string;
  nom: string;
  type: string;
}

/** The profile's contacts as the editor offers them (those without an id get the one they will keep). */
export function contactsProposes(profil: unknown): ContactPropose[] {
  const liste = estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
  const r: ContactPropose[] = [];
  for (const c of identifierContacts(liste)) {
    if (!estObjet(c) || typeof c.id !== 'string' || !c.id) continue;
    const nom = nomContact(c);
    if (nom) r.push({ id: c.id, nom, type: texte(c.type) });
  }
  return r;
}

export const PREFIXE_CONTACT = 'org:';

/** The value of the "with whom" selection: the contact met, else the kind. */
export function valeurAvecQui(form: FormulaireRdv): string {
  return form.avecId ? PREFIXE_CONTACT + form.avecId : form.type;
}

/** The form once "with whom" is chosen: a contact gives its kind (and a title when there is none), a kind clears the contact. */
export function choisirAvecQui(
  form: FormulaireRdv,
  valeur: string,
  contacts: readonly ContactPropose[],
  debutTitre: string,
): FormulaireRdv {
  if (valeur.startsWith(PREFIXE_CONTACT)) {
    const contact = contacts.find((c) => c.id === valeur.slice(PREFIXE_CONTACT.length));
    if (!contact) return form;
    return {
      ...form,
      avecId: contact.id,
      type: contact.type || 'autre',
      titre: form.titre.trim() ? form.titre : debutTitre + contact.nom,
    };
  }
  return { ...form, type: valeur || 'autre', avecId: '' };
}

/** The form that dates an official item: its title, the first contact of its kind, and the item it dates. */
export function formulairePourEcheance(
  e: EvenementCalendrier,
  titre: string,
  contacts: readonly ContactPropose[],
): FormulaireRdv {
  const contact = contacts.find((c) => c.type === e.org);
  return {
    ...formulaireRdvVide(),
    titre,
    avecId: contact?.id ?? '',
    type: contact?.type || e.org || 'autre',
    echeanceId: e.id,
  };
}

export type RefusRdv =
  | { cle: 'calLume.avertTitreDate' }
  | { cle: 'calLume.avertDateLoin'; valeurs: { date: string; min: number; max: number } };

/** Why a form cannot be saved: no title or date, or a date too far from now; null when it can. */
export function refusRendezVous(form: FormulaireRdv, env?: Environnement): RefusRdv | null {
  if (!form.titre.trim() || !form.date) return { cle: 'calLume.avertTitreDate' };
  if (!anneePlausible(form.date, env)) {
    const annee = instant(env).getFullYear();
    return { cle: 'calLume.avertDateLoin', valeurs: { date: form.date, min: annee - 3, max: annee + 3 } };
  }
  return null;
}

/** The appointment's fields as stored, cleaned (no id). */
export function champsRendezVous(form: FormulaireRdv): Omit<RendezVous, 'id'> {
  const ouNul = (v: string) => (v ? v : null);
  return {
    titre: majusculeInitiale(form.titre),
    type: form.type || 'autre',
    date: form.date,
    heure: form.heure,
    lieu: majusculeInitiale(form.lieu),
    note: majusculeInitiale(form.note),
    adresse: form.adresse.trim(),
    email: form.email.trim(),
    tel: formaterTel(form.tel),
    personneId: form.personneId === 'adulte1' || form.personneId === 'adulte2' ? form.personneId : null,
    avecId: ouNul(form.avecId),
    aConfirmer: form.aConfirmer,
    echeanceId: ouNul(form.echeanceId),
    depuisRdvId: ouNul(form.depuisRdvId),
  };
}

function liste(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

/**
 * The profile with the form saved: a new appointment appended under a new id, or
 * the one being edited updated (its other fields kept; its done-mark under the old
 * date goes when the date changed). An edited appointment that no longer exists is
 * saved as a new one, so nothing typed is lost. The contact met keeps the id the
 * editor offered it under.
 */
export function enregistrerRendezVous<P extends object>(
  profil: P,
  idEdition: string | null,
  form: FormulaireRdv,
  env?: Environnement,
): P {
  const p = profil as Objet;
  const champs = champsRendezVous(form);
  const rdv = liste(p.rdvPerso);
  const r: Objet = { ...p };
  const index = idEdition ? rdv.findIndex((x) => estObjet(x) && x.id === idEdition) : -1;
  if (index >= 0) {
    const ancien = rdv[index] as Objet;
    const copie = rdv.slice();
    copie[index] = { ...ancien, ...champs };
    r.rdvPerso = copie;
    const cleAncienne = `${ancien.id}@${ancien.date}`;
    if (ancien.date !== champs.date && estObjet(p.echeances) && Object.hasOwn(p.echeances, cleAncienne)) {
      const echeances = { ...p.echeances };
      delete echeances[cleAncienne];
      r.echeances = echeances;
    }
  } else {
    r.rdvPerso = [...rdv, { id: 'rdv_' + idCourt(env), ...champs }];
  }
  if (champs.avecId && Array.isArray(p.organismes)) {
    const identifies = identifierContacts(p.organismes);
    if (identifies !== p.organismes) r.organismes = identifies;
  }
  return r as P;
}

/** The profile without the appointment (its done-mark stays). */
export function retirerRendezVous<P extends object>(profil: P, id: string): P {
  const p = profil as Objet;
  const rdv = liste(p.rdvPerso);
  const reste = rdv.filter((x) => !(estObjet(x) && x.id === id));
  return reste.length === rdv.length ? profil : ({ ...p, rdvPerso: reste } as P);
}

/** The profile with the appointment's date confirmed. */
export function confirmerRendezVous<P extends object>(profil: P, id: string): P {
  const p = profil as Objet;
  const rdv = liste(p.rdvPerso);
  let change = false;
  const nouvel = rdv.map((x) => {
    if (!estObjet(x) || x.id !== id || x.aConfirmer === false) return x;
    change = true;
    return { ...x, aConfirmer: false };
  });
  return change ? ({ ...p, rdvPerso: nouvel } as P) : profil;
}

/** The appointment with that id, or null. */
export function rendezVousParId(profil: unknown, id: string): Objet | null {
  if (!estObjet(profil)) return null;
  for (const x of liste(profil.rdvPerso)) if (estObjet(x) && x.id === id) return x;
  return null;
}

/** What the workspace receives of an appointment: its fields, and where it came from. */
export function rdvVersPro(rdv: Objet) {
  return {
    titre: texte(rdv.titre),
    type: texte(rdv.type) || 'autre',
    date: texte(rdv.date),
    heure: texte(rdv.heure),
    lieu: texte(rdv.lieu),
    note: texte(rdv.note),
    adresse: texte(rdv.adresse),
    tel: texte(rdv.tel),
    email: texte(rdv.email),
    aConfirmer: rdv.aConfirmer === true,
    depuisRdvId: texte(rdv.id),
  };
}

// ---------------------------------------------------------------------------
// Dateless official items

function marques(p: Objet): Objet {
  return estObjet(p.echeances) ? p.echeances : {};
}

/** The profile with an official item dismissed ("not my case"), the entry's other fields kept. */
export function ecarterEcheance<P extends object>(profil: P, id: string): P {
  const p = profil as Objet;
  const m = marques(p);
  const entree = Object.hasOwn(m, id) && estObjet(m[id]) ? m[id] : {};
  return { ...p, echeances: { ...m, [id]: { ...entree, ecarte: true } } } as P;
}

/** The profile with these official items put back. */
export function remettreEcheances<P extends object>(profil: P, ids: readonly string[]): P {
  const p = profil as Objet;
  const m = { ...marques(p) };
  let change = false;
  for (const id of ids) {
    const entree = Object.hasOwn(m, id) ? m[id] : undefined;
    if (!estObjet(entree) || !Object.hasOwn(entree, 'ecarte')) continue;
    const reste = { ...entree };
    delete reste.ecarte;
    m[id] = reste;
    change = true;
  }
  return change ? ({ ...p, echeances: m } as P) : profil;
}

/** The official dateless items the person dismissed. */
export function echeancesEcartees(
  profil: unknown,
  evenements: readonly EvenementCalendrier[],
): EvenementCalendrier[] {
  const m = estObjet(profil) ? marques(profil) : {};
  return evenements.filter((e) => {
    if (e.nature !== 'aRenseigner') return false;
    const entree = Object.hasOwn(m, e.id) ? m[e.id] : undefined;
    return estObjet(entree) && entree.ecarte === true;
  });
}
