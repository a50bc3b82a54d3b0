// Text helpers: spaces, capitals, phone numbers, e-mail addresses and the
// identity fields as stored when a person's card is edited.

import { enTexte } from './commun';
import { anneeDe } from './dates';
import { instant, type Environnement } from './horloge';

function texteDe(v: unknown): string {
  return v == null ? '' : enTexte(v);
}

/** People's names folded for file names: base letters, lower case, runs of anything else as one "-". */
export function slugFichier(texte: string): string {
  return texte
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

/** Trimmed, every run of white space turned into one space. */
export function nettoyerEspaces(texte: unknown): string {
  return texteDe(texte).replace(/\s+/g, ' ').trim();
}

/** `nettoyerEspaces`, then the first character in upper case. */
export function majusculeInitiale(texte: unknown): string {
  const t = nettoyerEspaces(texte);
  if (!t) return '';
  const premier = String.fromCodePoint(t.codePointAt(0)!);
  return premier.toLocaleUpperCase('fr-FR') + t.slice(premier.length);
}

/** The first character in lower case; empty or missing gives "". */
export function minusculeInitiale(texte: unknown): string {
  const t = texteDe(texte);
  if (!t) return '';
  const premier = String.fromCodePoint(t.codePointAt(0)!);
  return premier.toLocaleLowerCase('fr-FR') + t.slice(premier.length);
}

function parDeuxDepuisLaFin(chiffres: string): string {
  const groupes: string[] = [];
  for (let fin = chiffres.length; fin > 0; fin -= 2)
    groupes.unshift(chiffres.slice(Math.max(0, fin - 2), fin));
  return groupes.join(' ');
}

function parDeuxDepuisLeDebut(chiffres: string): string {
  const groupes: string[] = [];
  for (let i = 0; i < chiffres.length; i += 2) groupes.push(chiffres.slice(i, i + 2));
  return groupes.join(' ');
}

/** A phone number for display: "+33 6 12 34 56 78", "+44 79 11 12 34 56", "06 12 34 56 78". */
export function formaterTel(texte: unknown): string {
  const t = texteDe(texte).trim();
  if (!t) return '';
  const garde = t.replace(/[^0-9+]/g, '');
  if (garde.startsWith('+')) {
    const chiffres = garde.replace(/\D/g, '');
    if (chiffres.startsWith('33')) return `+33 ${parDeuxDepuisLaFin(chiffres.slice(2))}`.trim();
    return `+${parDeuxDepuisLaFin(chiffres)}`.trim();
  }
  return parDeuxDepuisLeDebut(garde);
}

/** True when the text holds 4 to 15 digits (other characters ignored). */
export function telValide(texte: unknown): boolean {
  const n = texteDe(texte).replace(/\D/g, '').length;
  return n >= 4 && n <= 15;
}

/** True for a text of the form local@domain.tld without spaces. */
export function emailValide(texte: unknown): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(texteDe(texte).trim());
}

/** The value stored when a person's identity field is edited. */
export function normaliserChampIdentite(champ: string, valeur: unknown, env?: Environnement): unknown {
  switch (champ) {
    case 'nom':
      if (typeof valeur === 'string' && valeur.trim()) return valeur.trim().toLocaleUpperCase('fr-FR');
      return valeur;
    case 'prenom':
      return majusculeInitiale(valeur);
    case 'tel':
      return formaterTel(valeur);
    case 'naissance':
      if (valeur) {
        const texte = enTexte(valeur).trim();
        const annee = anneeDe(texte);
        if (annee === null || annee < 1900 || annee > instant(env).getFullYear()) return null;
        return texte;
      }
      break;
  }
  return typeof valeur === 'string' ? valeur.trim() : valeur;
}
