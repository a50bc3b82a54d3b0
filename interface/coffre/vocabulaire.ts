// The vocabulary of document entries: the stored values of `type` and `source`, their
// display in the interface language, and the French month names of a period. Stored
// values are always the French texts below; only their display is translated.

import { localeLangue, nomsMois, traduireOu } from '../services/langue';
import { dictionnaireFr } from '../langues/fr';
import { moisAnnee, nomMoisPhrase } from '../modele/formesLangue';

/** What the display functions read from the language service (a test passes its own). */
export interface LangueDocuments {
  traduireOu(cle: string, repli: string): string;
  nomsMois(): readonly string[];
  localeLangue(): string;
}

export const langueInterface: LangueDocuments = { traduireOu, nomsMois, localeLangue };

type CleDoc = keyof typeof dictionnaireFr.doc;

/** The eight document types, with their dictionary key; "Autre" is the default. */
const TYPES: ReadonlyArray<readonly [string, CleDoc]> = [
  ['Fiche de paye', 'typeFiche'],
  ['Notification / décision', 'typeNotif'],
  ['Attestation', 'typeAttest'],
  ["Avis d'imposition", 'typeAvis'],
  ['Relevé / décompte', 'typeReleve'],
  ['Courrier', 'typeCourrier'],
  ['Justificatif', 'typeJustif'],
  ['Autre', 'typeAutre'],
];

const CATEGORIES: ReadonlyArray<readonly [string, CleDoc]> = [
  ['Fiches de paye', 'tlumeFichesPaye'],
  ['Banque', 'tlumeBanque'],
  ['Logement', 'tlumeLogement'],
  ['Énergie', 'tlumeEnergie'],
  ['Impôts', 'tlumeImpots'],
  ['CAF', 'tlumeCaf'],
  ['Santé / mutuelle', 'tlumeSante'],
  ['Contrats & assurances', 'tlumeContrats'],
  ['Courriers', 'tlumeCourriers'],
  ['Autres', 'tlumeAutres'],
];

const EMETTEURS_TRADUITS: ReadonlyArray<readonly [string, CleDoc]> = [
  ['Impôts', 'srcImpots'],
  ['Employeur', 'srcEmployeur'],
  ['Autre', 'srcAutre'],
  ['Banque', 'srcBanque'],
  ['Bailleur', 'srcBailleur'],
  ['Mutuelle', 'srcMutuelle'],
];

/** The ten categories, in the order the menus offer them. */
export const categoriesDocuments: readonly string[] = CATEGORIES.map(([v]) => v);

/**
 * A stored type as the type menus list it: the default type "Autre" (a document left
 * unclassified) is one entry with the category "Autres", never a second "other".
 */
export function typeDuMenu(type: string): string {
  return type === 'Autre' ? 'Autres' : type;
}

export const emetteursParDefaut: readonly string[] = [
  'CAF',
  'Impôts',
  'Employeur',
  'Banque',
  'Bailleur',
  'Mutuelle',
  'France Travail',
  'URSSAF',
  'Autre',
];

const clesTypes = new Map<string, CleDoc>([...TYPES, ...CATEGORIES]);
const clesEmetteurs = new Map<string, CleDoc>(EMETTEURS_TRADUITS);

function libelle(table: ReadonlyMap<string, CleDoc>, valeur: unknown, langue: LangueDocuments): string {
  const texte = typeof valeur === 'string' ? valeur : valeur == null ? '' : String(valeur);
  const cle = table.get(texte);
  return cle ? langue.traduireOu(`doc.${cle}`, texte) : texte;
}

/** A stored type or category as shown; any other text unchanged. */
export function libelleTypeDocument(type: unknown, langue: LangueDocuments = langueInterface): string {
  return libelle(clesTypes, type, langue);
}

/** A stored issuer as shown; issuers without a key ("CAF", user labels…) unchanged. */
export function libelleSourceDocument(source: unknown, langue: LangueDocuments = langueInterface): string {
  return libelle(clesEmetteurs, source, langue);
}

/** The twelve French month names in lower case, January first: the stored form of a period. */
export const moisFrancais: readonly string[] = dictionnaireFr.mois.map((m) => m.toLocaleLowerCase('fr-FR'));

/** A stored French month name in the interface language, as running text writes it; anything else unchanged. */
export function moisTraduit(mois: unknown, langue: LangueDocuments = langueInterface): string {
  const texte = typeof mois === 'string' ? mois : mois == null ? '' : String(mois);
  const i = moisFrancais.indexOf(texte);
  const nom = i < 0 ? '' : nomMoisPhrase(langue.nomsMois(), langue.localeLangue(), i);
  return nom === '' ? texte : nom;
}

/** The French month of a 0-based month number in the interface language ("" outside 0 to 11). */
export function nomMoisLigne(mois: unknown, langue: LangueDocuments = langueInterface): string {
  const n = typeof mois === 'number' ? mois : Number(mois);
  return Number.isInteger(n) && n >= 0 && n < 12 ? moisTraduit(moisFrancais[n], langue) : '';
}

const texteDe = (v: unknown): string =>
  typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '';

/** The month and year of a stored period, as texts ('' when absent). */
export function lirePeriode(periode: unknown): { mois: string; annee: string } {
  const p = typeof periode === 'object' && periode !== null ? (periode as Record<string, unknown>) : {};
  return { mois: texteDe(p.mois), annee: texteDe(p.annee) };
}

/** "mars 2024", "année 2024", or nothing without a year. */
export function libellePeriode(periode: unknown, langue: LangueDocuments = langueInterface): string {
  const { mois, annee } = lirePeriode(periode);
  if (!annee) return '';
  const i = moisFrancais.indexOf(mois);
  if (i >= 0 && /^\d{4}$/.test(annee))
    return moisAnnee(langue.nomsMois(), langue.localeLangue(), Number(annee), i);
  if (mois) return `${moisTraduit(mois, langue)} ${annee}`;
  return `${langue.traduireOu('doc.anneeMot', dictionnaireFr.doc.anneeMot)} ${annee}`;
}
