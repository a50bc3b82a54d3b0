// The rules of the organisations screen: new cards, their subtitle, and the contact
// clipboard with which a professional copies a card from a followed record into the
// workspace record. The copied card never carries the person's own reference.

import { estObjet, type Objet } from '../modele/commun';
import type { Environnement } from '../modele/horloge';
import type { FonctionTraduction } from '../modele/types';
import { emailValide } from '../modele/textes';
import { lienTel } from '../modele/liensContact';
import { idContact, texte } from './accompagnants';
import {
  champsContact,
  clesOrganismes,
  contactVide,
  libelleTypeOrganisme,
  nomContactTraduit,
  type ChampContact,
  type Contact,
} from '../modele/genresContact';

/** A new organisation card of that kind ("autre" by default), with its id. */
export function nouvelOrganisme(type = 'autre', env?: Environnement): Contact {
  return { ...contactVide(), id: idContact(env), type: type || 'autre' };
}

/** The subtitle of a card: the kind's label, when the contact has a name of its own that differs from it. */
export function sousTitreOrganisme(t: FonctionTraduction | undefined, contact: Objet): string {
  const libelle = libelleTypeOrganisme(t, contact.type);
  const nom = texte(contact.nom).trim();
  return nom && nom !== libelle ? libelle : '';
}

/** What a card line's value does when pressed: call, write, or nothing. */
export type GesteLigne = 'appeler' | 'ecrire' | null;

export interface LigneOrganisme {
  /** The dictionary key of the line's label. */
  cle: string;
  valeur: string;
  geste: GesteLigne;
}

/**
 * The card's lines in order: reference, contact person, numbers, e-mail, site,
 * address, hours, note, the empty ones left out. A number that makes a call link
 * calls, a valid address is written to; anything else is only shown.
 */
export function lignesOrganisme(contact: Objet): LigneOrganisme[] {
  const lignes: LigneOrganisme[] = [];
  const ajouter = (cle: string, valeur: string, geste: GesteLigne = null) => {
    if (valeur.trim()) lignes.push({ cle, valeur, geste });
  };
  ajouter('orgLume.lblRef', texte(contact.refClient));
  ajouter('orgLume.lblInterlocuteur', texte(contact.interlocuteur));
  for (const [cle, champ] of [
    ['orgLume.lblTel', 'tel'],
    ['orgLume.lblPortable', 'portable'],
  ] as const) {
    const numero = texte(contact[champ]).trim();
    ajouter(cle, numero, lienTel(numero) ? 'appeler' : null);
  }
  const email = texte(contact.email).trim();
  ajouter('orgLume.lblCourriel', email, emailValide(email) ? 'ecrire' : null);
  ajouter('orgLume.lblSite', texte(contact.site));
  ajouter('orgLume.lblAdresse', texte(contact.adresse));
  ajouter('orgLume.lblHoraires', texte(contact.horaires));
  ajouter('orgLume.lblNote', texte(contact.note));
  return lignes;
}

/** The kinds the editor's "Type" list offers, a free type not among them first. */
export function typesProposes(
  t: FonctionTraduction | undefined,
  type: unknown,
): { valeur: string; libelle: string }[] {
  const r = clesOrganismes.map((g) => ({ valeur: g.cle, libelle: libelleTypeOrganisme(t, g.cle) }));
  const actuel = texte(type);
  if (actuel && !clesOrganismes.some((g) => g.cle === actuel)) r.unshift({ valeur: actuel, libelle: actuel });
  return r;
}

/** The fields a copied card carries: everything but the personal reference. */
const CHAMPS_COPIES = champsContact.filter((c) => c !== 'refClient');

export type FicheCopiee = Record<Exclude<ChampContact, 'refClient'>, string> & { type: string };

/** The card as the clipboard holds it. */
export function ficheCopiee(contact: Objet): FicheCopiee {
  const f: Record<string, string> = { type: texte(contact.type) || 'autre' };
  for (const champ of CHAMPS_COPIES) f[champ] = texte(contact[champ]);
  return f as FicheCopiee;
}

// The contact clipboard: one card held for as long as the program runs, shared by
// every record and lost on closing. It lives here, beside the language and zoom
// services, because it outlives any screen and any record.
let enMemoire: FicheCopiee | null = null;

/** Holds a copy of the card for a later paste. */
export function memoriserContact(contact: Objet): void {
  enMemoire = ficheCopiee(contact);
}

/** The copied card, or null. */
export function contactEnMemoire(): FicheCopiee | null {
  return enMemoire ? { ...enMemoire } : null;
}

/** A new card made of the empty contact completed by the copied fields. */
export function carteCollee(fiche: FicheCopiee, env?: Environnement): Contact {
  return { ...contactVide(), ...fiche, id: idContact(env) };
}

/** An organisation already named like the card (trimmed, ignoring case), or null. */
export function organismeDeMemeNom(
  t: FonctionTraduction | undefined,
  contacts: readonly unknown[],
  fiche: FicheCopiee,
): Objet | null {
  const cle = (c: unknown) => nomContactTraduit(t, c).trim().toLocaleLowerCase('fr-FR');
  const cherche = cle(fiche);
  if (!cherche) return null;
  for (const c of contacts) if (estObjet(c) && cle(c) === cherche) return c;
  return null;
}
