// Checks of a translated dictionary against the French tree, shared by the
// dictionaries' test and scripts/langues.mjs. Runs in Node only: the page never
// computes a fingerprint.

import { createHash } from 'node:crypto';
import type { Dictionnaire } from '../types/dictionnaire';
import { categorieDe, categoriesEntieres, categorieUnique } from '../../modele/formesLangue';

/** Keys the French dictionary keeps for itself: no translation carries them. */
export const clesFrancaisSeulement: readonly string[] = ['src.ijss'];

/** Every keyed entry of a dictionary as "section.cle" → value; the month list is left out. */
export function entreesDictionnaire(dict: Dictionnaire): Map<string, unknown> {
  const entrees = new Map<string, unknown>();
  for (const [section, contenu] of Object.entries(dict)) {
    if (section === 'mois' || typeof contenu !== 'object' || contenu === null || Array.isArray(contenu))
      continue;
    for (const [cle, texte] of Object.entries(contenu)) entrees.set(`${section}.${cle}`, texte);
  }
  return entrees;
}

/**
 * The French key a translated key stands for: itself, or for a plural form
 * `<plural key>_few` (a CLDR category the French forms lack) its plural key.
 */
export function cleFrancaise(cle: string, fr: ReadonlyMap<string, unknown>): string {
  if (typeof fr.get(cle) === 'string') return cle;
  const forme = categorieDe(cle);
  return forme && typeof fr.get(forme.base) === 'string' ? forme.base : cle;
}

/** The fingerprint of a French text: the first 8 hex digits of SHA-256 of its UTF-8 bytes. */
export function empreinte(texte: string): string {
  return createHash('sha256').update(texte, 'utf8').digest('hex').slice(0, 8);
}

/**
 * The fingerprints to record for a translation made from the current French: one
 * per key the translation holds that French has, keys sorted.
 */
export function empreintesDepuis(francais: Dictionnaire, traduit: Dictionnaire): Record<string, string> {
  const fr = entreesDictionnaire(francais);
  const cles = [...entreesDictionnaire(traduit).keys()].filter(
    (cle) => typeof fr.get(cleFrancaise(cle, fr)) === 'string',
  );
  cles.sort();
  return Object.fromEntries(cles.map((cle) => [cle, empreinte(fr.get(cleFrancaise(cle, fr)) as string)]));
}

const PLACEHOLDER = /\{([A-Za-z0-9_]+)\}/g;

/** What a translated text must keep of its French original. */
export function formeTexte(texte: string): { balises: string; gras: number; lignes: number } {
  const noms = [...new Set([...texte.matchAll(PLACEHOLDER)].map((m) => m[1]))].sort();
  return {
    balises: noms.join(' '),
    gras: texte.split('**').length - 1,
    lignes: texte.split('\n').length - 1,
  };
}

/**
 * Why a translated text does not fit its French original; empty when it does. A
 * plural form that stands for a single count (the Arabic dual, "وثيقتان") may name
 * it in words and leave out "{n}".
 */
export function defautsTexte(francais: string, traduit: unknown, sansCompte = false): string[] {
  if (typeof traduit !== 'string' || traduit.trim() === '') return ['texte vide'];
  const attendu = formeTexte(francais);
  const trouve = formeTexte(traduit);
  if (sansCompte && !/\{n\}/.test(traduit))
    attendu.balises = attendu.balises.replace(/(^| )n( |$)/, '$1').trim();
  const defauts: string[] = [];
  if (attendu.balises !== trouve.balises) {
    defauts.push(`balises « ${trouve.balises} » au lieu de « ${attendu.balises} »`);
  }
  if (attendu.gras !== trouve.gras) defauts.push(`${trouve.gras} marques ** au lieu de ${attendu.gras}`);
  if (attendu.lignes !== trouve.lignes)
    defauts.push(`${trouve.lignes} sauts de ligne au lieu de ${attendu.lignes}`);
  return defauts;
}

export interface BilanLangue {
  /** Keys the translation holds whose French text changed since (or was never recorded). */
  readonly perimees: string[];
  /** French keys the translation lacks (the French-only keys excepted). */
  readonly manquantes: string[];
  /** Sections or keys French does not have, or keeps for itself. */
  readonly enTrop: string[];
  /** Recorded fingerprints of keys the translation does not hold. */
  readonly empreintesOrphelines: string[];
  /** "key: fault" for every text that does not fit its French original. */
  readonly defauts: string[];
  /** Whether `mois` is a list of twelve names. */
  readonly moisValides: boolean;
  /** How many texts the translation holds. */
  readonly traduites: number;
}

/**
 * Holds one translated dictionary and its recorded fingerprints against the French tree.
 * `code` is the language's, for its plural forms: a form of a category its whole counts
 * never reach is extra, and a family with some forms must have all the others.
 */
export function bilanLangue(
  francais: Dictionnaire,
  traduit: Dictionnaire,
  empreintes: Readonly<Record<string, string>>,
  code?: string,
): BilanLangue {
  const fr = entreesDictionnaire(francais);
  const tr = entreesDictionnaire(traduit);
  const seulementFr = new Set(clesFrancaisSeulement);
  const enTrop: string[] = [];
  for (const [section, contenu] of Object.entries(traduit)) {
    if (section === 'mois') continue;
    const estSection = typeof contenu === 'object' && contenu !== null && !Array.isArray(contenu);
    if (!Object.hasOwn(francais, section) || !estSection) enTrop.push(section);
  }
  const perimees: string[] = [];
  const defauts: string[] = [];
  const categories = code ? categoriesEntieres(code) : null;
  const familles = new Map<string, Set<string>>();
  for (const [cle, texte] of tr) {
    const cleFr = cleFrancaise(cle, fr);
    const original = fr.get(cleFr);
    const forme = cleFr !== cle ? categorieDe(cle) : null;
    const horsLangue = forme !== null && categories !== null && !categories.includes(forme.categorie);
    if (typeof original !== 'string' || seulementFr.has(cle) || horsLangue) {
      if (!enTrop.includes(cle.slice(0, cle.indexOf('.')))) enTrop.push(cle);
      continue;
    }
    if (forme) familles.set(forme.base, (familles.get(forme.base) ?? new Set()).add(forme.categorie));
    if (!Object.hasOwn(empreintes, cle) || empreintes[cle] !== empreinte(original)) perimees.push(cle);
    const sansCompte = forme !== null && code !== undefined && categorieUnique(code, forme.categorie);
    for (const defaut of defautsTexte(original, texte, sansCompte)) defauts.push(`${cle} : ${defaut}`);
  }
  // "one" is the singular key's and "other" the plural key's: the forms between are required.
  const requises = (categories ?? []).filter((c) => c !== 'one' && c !== 'other');
  for (const [base, presentes] of familles) {
    const absentes = requises.filter((c) => !presentes.has(c));
    if (absentes.length > 0) defauts.push(`${base} : formes plurielles absentes : ${absentes.join(', ')}`);
  }
  const manquantes = [...fr.keys()].filter((cle) => !seulementFr.has(cle) && !tr.has(cle));
  const empreintesOrphelines = Object.keys(empreintes).filter((cle) => !tr.has(cle));
  const mois = traduit.mois;
  const moisValides =
    Array.isArray(mois) && mois.length === 12 && mois.every((m) => typeof m === 'string' && m.trim() !== '');
  return {
    perimees,
    manquantes,
    enTrop,
    empreintesOrphelines,
    defauts,
    moisValides,
    traduites: tr.size,
  };
}
