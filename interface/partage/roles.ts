// Who may receive an extract of a record, and what each kind of recipient may see:
// the recipient roles and their rights, the shareable categories, the inclusion
// rule of a category, a document or a letter, and the vocabulary of the share
// composer's lines. Pure: nothing here reads the clock or storage.

import { enTexte, estObjet } from '../modele/commun';

export type ModeRole = 'proprietaire' | 'delegue' | 'professionnel';

export interface RolePartage {
  readonly cle: string;
  readonly mode: ModeRole;
}

/** The recipient roles; the last one, the most restrictive, stands in for an unknown key. */
export const rolesPartage: readonly RolePartage[] = [
  { cle: 'personne', mode: 'proprietaire' },
  { cle: 'aidant', mode: 'delegue' },
  { cle: 'medecin_travail', mode: 'professionnel' },
  { cle: 'assistant_social', mode: 'professionnel' },
  { cle: 'rh_paie', mode: 'professionnel' },
  { cle: 'correspondant_handicap', mode: 'professionnel' },
  { cle: 'manager', mode: 'professionnel' },
  { cle: 'lecteur_referent', mode: 'professionnel' },
];

export interface DroitsRole {
  readonly medical: string;
  readonly statut: string;
  /** The one right the extract reads: "oui", "herite", "paie" or "non". */
  readonly financier: string;
  readonly saisie: boolean;
  readonly exporte: string;
}

const droit = (medical: string, statut: string, financier: string, saisie: boolean, exporte: string) =>
  Object.freeze({ medical, statut, financier, saisie, exporte });

/** The rights of each role (only `financier` drives an extract; the others are declared values). */
export const droitsParRole: Readonly<Record<string, DroitsRole>> = Object.freeze({
  personne: droit('oui', 'oui', 'oui', true, 'tout'),
  aidant: droit('herite', 'herite', 'herite', true, 'restreint'),
  medecin_travail: droit('silo', 'avis', 'non', true, 'avis'),
  assistant_social: droit('non', 'partage', 'oui', true, 'social'),
  rh_paie: droit('non', 'avis', 'paie', false, 'aucun'),
  correspondant_handicap: droit('non', 'partage', 'non', false, 'aucun'),
  manager: droit('non', 'avis', 'non', false, 'aucun'),
  lecteur_referent: droit('non', 'partage', 'non', false, 'aucun'),
});

/** Roles that never receive a medical document. */
export const rolesSansMedical: ReadonlySet<string> = new Set([
  'rh_paie',
  'correspondant_handicap',
  'manager',
]);

export type NatureCategorie = 'neutre' | 'financier' | 'element';

export interface CategoriePartage {
  readonly id: string;
  readonly nature: NatureCategorie;
  readonly toujours: boolean;
}

export const categoriesPartage: readonly CategoriePartage[] = [
  { id: 'identite', nature: 'neutre', toujours: true },
  { id: 'foyer', nature: 'neutre', toujours: false },
  { id: 'revenus', nature: 'financier', toujours: false },
  { id: 'budget', nature: 'financier', toujours: false },
  { id: 'documents', nature: 'element', toujours: false },
  { id: 'contrats', nature: 'financier', toujours: false },
  { id: 'courriers', nature: 'element', toujours: false },
  { id: 'social', nature: 'financier', toujours: false },
];

const aCle = (o: object, cle: string) => Object.prototype.hasOwnProperty.call(o, cle);

/** The role row of a key; an unknown key gets the most restrictive role. */
export function roleDePartage(cle: unknown): RolePartage {
  return rolesPartage.find((r) => r.cle === cle) ?? rolesPartage[rolesPartage.length - 1];
}

/** The rights of a role key; an unknown key gets those of the most restrictive role. */
export function droitsDuRole(cle: unknown): DroitsRole {
  return typeof cle === 'string' && aCle(droitsParRole, cle)
    ? droitsParRole[cle]
    : droitsParRole.lecteur_referent;
}

/** What is included: two maps from an inclusion key to true. */
export interface ChoixPartage {
  readonly inclus?: Readonly<Record<string, boolean>>;
  readonly exclus?: Readonly<Record<string, boolean>>;
}

export type ModeInclusion = 'oui' | 'choix' | 'element' | 'jamais' | 'non';

/** The health insurer of the document vocabulary, and the category it files under. */
const SOURCE_MEDICALE = 'mutuelle';
const CATEGORIE_SANTE = 'Santé / mutuelle';

/**
 * A document is medical when its issuer is the health insurer. Its filed type does
 * not make it less so, but a document filed under the health category is medical
 * whatever its issuer says.
 */
export function natureDocument(piece: unknown): 'medical' | 'autre' {
  if (!estObjet(piece)) return 'autre';
  const source = enTexte(piece.source ?? '')
    .trim()
    .toLowerCase();
  const type = enTexte(piece.type ?? '').trim();
  return source === SOURCE_MEDICALE || type === CATEGORIE_SANTE ? 'medical' : 'autre';
}

/** The mode of a category id. */
export function modeCategorie(id: string): ModeInclusion {
  const categorie = categoriesPartage.find((c) => c.id === id);
  if (!categorie) return 'non';
  if (categorie.toujours) return 'oui';
  return categorie.nature === 'element' ? 'element' : 'choix';
}

/** The mode of a document for a role: never a medical document to a role that may not see one. */
export function modeDocument(piece: unknown, role: string): ModeInclusion {
  return rolesSansMedical.has(role) && natureDocument(piece) === 'medical' ? 'jamais' : 'choix';
}

/** Whether a key of that mode is included by the choice (a missing choice counts as two empty maps). */
export function estInclus(mode: ModeInclusion, cle: string, choix?: ChoixPartage | null): boolean {
  const inclus = choix?.inclus ?? {};
  const exclus = choix?.exclus ?? {};
  switch (mode) {
    case 'oui':
      return !(aCle(exclus, cle) && exclus[cle]);
    case 'choix':
    case 'element':
      return aCle(inclus, cle) && inclus[cle] === true;
    default:
      return false;
  }
}

/** The fields of a document entry an extract may carry, in this order (never amount, note or folder). */
export const champsPiecePartages = [
  'id',
  'nomFichier',
  'nom',
  'type',
  'source',
  'periode',
  'dateAjout',
  'ecritureId',
  'ecritureIds',
  'personneId',
] as const;

/** The fields of a household member an extract may carry. */
export const champsMembrePartages = [
  'id',
  'prenom',
  'nom',
  'naissance',
  'lien',
  'garde',
  'aCharge',
  'revenusAuJournal',
  'periodes',
] as const;

/** The household keys of the reduced form. */
export const clesFoyerReduit = [
  'situation',
  'adulte2',
  'enfants',
  'autresPersonnes',
  'tailleManuelle',
  'horsStructure',
] as const;

/** A composer line id split at its first colon ("src:salaire" → "src", "salaire"). */
export function decouperIdLigne(id: string): { prefixe: string; reste: string } {
  const i = id.indexOf(':');
  return i < 0 ? { prefixe: id, reste: '' } : { prefixe: id.slice(0, i), reste: id.slice(i + 1) };
}

/** The holder of the record: a person id that is empty or "adulte1". */
export function estTitulaire(personne: unknown): boolean {
  return personne == null || personne === '' || personne === 'adulte1';
}
