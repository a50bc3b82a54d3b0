// The rules of the accompaniment screen: which contacts are the accompaniment ones,
// their initials and display name, the appointment written when one is booked
// and the letter it asks for, and the labels its editor offers.

import { dateLongue } from '../courriers/dettes';
import type { IntentionCourrier } from '../services/contexteEcran';
import { dictionnaireFr } from '../langues/fr';
import { estObjet, type Objet } from '../modele/commun';
import { chiffresBase36, instant, type Environnement } from '../modele/horloge';
import { majusculeInitiale } from '../modele/textes';
import { estAccompagnant, TYPE_ACCOMPAGNEMENT_SOCIAL } from '../modele/genresContact';

/** A stored field as text: anything that is not a string reads as empty. */
export function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** An accompaniment contact with its position in the profile's `organismes`. */
export interface ContactIndexe {
  contact: Objet;
  index: number;
}

/** The accompaniment contacts of the profile, each with its index. */
export function contactsAccompagnement(profil: unknown): ContactIndexe[] {
  const liste = estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
  const r: ContactIndexe[] = [];
  liste.forEach((c, index) => {
    if (estObjet(c) && estAccompagnant(c)) r.push({ contact: c, index });
  });
  return r;
}

/** The contacts of the profile that are organisations (not accompaniment contacts), each with its index. */
export function contactsOrganismes(profil: unknown): ContactIndexe[] {
  const liste = estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
  const r: ContactIndexe[] = [];
  liste.forEach((c, index) => {
    if (estObjet(c) && !estAccompagnant(c)) r.push({ contact: c, index });
  });
  return r;
}

/** A contact's display name: its name, else its type, else `defaut`. */
export function nomAccompagnant(contact: Objet, defaut: string): string {
  return texte(contact.nom).trim() || texte(contact.type).trim() || defaut;
}

const CIVILITES = new Set(['m', 'mme', 'mlle', 'mr', 'me', 'dr', 'madame', 'monsieur', 'mademoiselle']);

/** The initials of the first two words of the name (else the type, else `defaut`), a leading civility word skipped. */
export function initialesContact(contact: Objet, defaut: string): string {
  const source = nomAccompagnant(contact, defaut);
  let mots = source.split(/[\s'’-]+/).filter(Boolean);
  if (mots.length > 1 && CIVILITES.has(mots[0].replace(/\.$/, '').toLocaleLowerCase('fr-FR')))
    mots = mots.slice(1);
  return mots
    .slice(0, 2)
    .map((m) => m.charAt(0).toLocaleUpperCase('fr-FR'))
    .join('');
}

/** Open at first: a card whose contact has no name, phone, mobile nor e-mail. */
export function carteOuverteAuDebut(contact: Objet): boolean {
  return !['nom', 'tel', 'portable', 'email'].some((k) => texte(contact[k]).trim() !== '');
}

/** The profile's contacts with that one removed. */
export function retirerContact<P extends object>(profil: P, index: number): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.organismes) ? p.organismes : [];
  if (index < 0 || index >= liste.length) return profil;
  return { ...p, organismes: liste.filter((_, i) => i !== index) } as P;
}

/** The profile with one field of the contact at that index stored, when it changed. */
export function modifierContact<P extends object>(
  profil: P,
  index: number,
  champ: string,
  valeur: unknown,
): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.organismes) ? p.organismes : [];
  const c = liste[index];
  if (!estObjet(c) || c[champ] === valeur) return profil;
  const copie = liste.slice();
  copie[index] = { ...c, [champ]: valeur };
  return { ...p, organismes: copie } as P;
}

/** The profile with one more contact at the end of its list. */
export function ajouterContact<P extends object>(profil: P, contact: Objet): P {
  const p = profil as Objet;
  return { ...p, organismes: [...(Array.isArray(p.organismes) ? p.organismes : []), contact] } as P;
}

/** A new contact id: "org_" + 7 random base-36 characters. */
export function idContact(env?: Environnement): string {
  return `org_${chiffresBase36(7, env)}`;
}

/** The labels the editor's list offers after the current type. */
export function intitulesProposes(type: string, perso: readonly string[]): string[] {
  const r: string[] = [];
  const vus = new Set<string>();
  const ajouter = (x: string) => {
    const cle = x.toLocaleLowerCase('fr-FR');
    if (!x || vus.has(cle)) return;
    vus.add(cle);
    r.push(x);
  };
  ajouter(type);
  ajouter(TYPE_ACCOMPAGNEMENT_SOCIAL);
  for (const l of perso) ajouter(l);
  return r;
}

export interface FormulaireRdv {
  date: string;
  heure: string;
  note: string;
}

/** The appointment written into the profile's `rdvPerso` when one is booked with the contact. */
export function rendezVousAccompagnant(contact: Objet, form: FormulaireRdv, env?: Environnement): Objet {
  const nom = texte(contact.nom).trim() || texte(contact.type).trim() || dictionnaireFr.as.rdvTitreDefaut;
  return {
    id: `rdv_${instant(env).getTime().toString(36)}${chiffresBase36(4, env)}`,
    type: 'as',
    titre: `${dictionnaireFr.as.rdvTitreDebut}${nom}`,
    date: form.date,
    heure: form.heure || '',
    lieu: texte(contact.service).trim() || texte(contact.adresse).trim() || '',
    avecId: texte(contact.id),
    aConfirmer: true,
    note: form.note.trim(),
  };
}

/** The letter the appointment asks for, handed to the letters screen. */
export function intentionRendezVous(form: FormulaireRdv): IntentionCourrier {
  return {
    dest: 'as',
    motif: 'rdv',
    dateRdv: dateLongue(form.date, 'fr-FR'),
    heure: form.heure || '',
  };
}

/** The profile with the appointment marked confirmed. */
export function confirmerRdv<P extends object>(profil: P, id: unknown): P {
  const p = profil as Objet;
  const liste = Array.isArray(p.rdvPerso) ? p.rdvPerso : [];
  let change = false;
  const r = liste.map((x) => {
    if (!estObjet(x) || x.id !== id || x.aConfirmer === false) return x;
    change = true;
    return { ...x, aConfirmer: false };
  });
  return change ? ({ ...p, rdvPerso: r } as P) : profil;
}

/** A subtitle of the dictionary without its leading "· ", with a capital first letter. */
export function sansPointMajuscule(s: string): string {
  return majusculeInitiale(s.replace(/^·\s*/, ''));
}
