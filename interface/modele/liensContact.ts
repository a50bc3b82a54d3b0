// Call and mail links of a contact. Nothing is dialled or sent by the program: the
// link is handed to the user's own telephone or mail program. A link is built from
// the number or the address alone, so that a stored text can never add a subject,
// a body, a copy recipient or anything else to what the user's program receives.

import { emailValide } from './textes';

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** "tel:" and the number reduced to "+" and digits; null when no digit is left. */
export function lienTel(numero: unknown): string | null {
  const garde = texte(numero).replace(/[^+\d]/g, '');
  return /\d/.test(garde) ? `tel:${garde}` : null;
}

// What an address may hold in a mail link as it is; every other character is
// percent-encoded, so "?", "&" and "#" stay part of the address and never start
// a subject or a body.
const SUR_DANS_ADRESSE = /[A-Za-z0-9.@_+-]/;

/** The address as a mail link's recipient: spaces removed, anything but plain address characters encoded. */
export function adresseLien(adresse: unknown): string {
  const propre = texte(adresse).replace(/\s+/g, '');
  let r = '';
  for (const c of propre) r += SUR_DANS_ADRESSE.test(c) ? c : encodeURIComponent(c);
  return r;
}

/** "mailto:" and the address; null when it is not a valid address. */
export function lienMail(adresse: unknown): string | null {
  const propre = texte(adresse).replace(/\s+/g, '');
  return emailValide(propre) ? `mailto:${adresseLien(propre)}` : null;
}

/** One number of the call dialog. */
export interface NumeroAppel {
  cle: string;
  numero: string;
  libelle: string;
}

/** The numbers the call dialog shows: those not blank, in the given order. */
export function numerosAffiches(numeros: readonly NumeroAppel[]): NumeroAppel[] {
  return numeros.filter((n) => texte(n.numero).trim() !== '');
}
