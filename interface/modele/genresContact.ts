// The kinds of contact a profile's `organismes` holds: organisations (employer, tax
// office, family-benefits office…) and the people who accompany the person (social
// worker, guardian, association…). Labels come from the dictionary section `orgLume`.

import { estObjet } from './commun';
import { traduireAvecRepli } from './foyer';
import type { FonctionTraduction } from './types';

export interface GenreContact {
  cle: string;
  icone: string;
  /** French label (the fallback of orgLume.org_<key>). */
  libelle: string;
}

/** The organisation kinds, in the order the screens offer them. */
export const clesOrganismes: readonly GenreContact[] = [
  { cle: 'employeur', icone: 'salaire', libelle: 'Employeur' },
  { cle: 'impots', icone: 'institution', libelle: 'Impôts' },
  { cle: 'caf', icone: 'famille_aides', libelle: 'CAF' },
  { cle: 'maladie', icone: 'medical', libelle: 'Assurance maladie' },
  { cle: 'mutuelle', icone: 'mutuelle', libelle: 'Mutuelle' },
  { cle: 'franceTravail', icone: 'toolbox', libelle: 'France Travail' },
  { cle: 'banque', icone: 'euro', libelle: 'Banque' },
  { cle: 'bailleur', icone: 'maison', libelle: 'Bailleur / propriétaire' },
  { cle: 'energie', icone: 'eclair', libelle: 'Énergie' },
  { cle: 'eau', icone: 'eau', libelle: 'Eau' },
  { cle: 'telecom', icone: 'ondes', libelle: 'Téléphone / internet' },
  { cle: 'assurance', icone: 'gilet', libelle: 'Assurance' },
  { cle: 'ecole', icone: 'lexique', libelle: 'École' },
  { cle: 'medecin', icone: 'pansement', libelle: 'Médecin' },
  { cle: 'autre', icone: 'epingle', libelle: 'Autre' },
];

/** The accompaniment kinds, in the order the screens offer them. */
export const clesAccompagnants: readonly GenreContact[] = [
  { cle: 'acc_social', icone: 'poignee', libelle: 'Assistante ou assistant social' },
  { cle: 'acc_insertion', icone: 'toolbox', libelle: 'Conseiller ou conseillère en insertion' },
  { cle: 'acc_educateur', icone: 'famille', libelle: 'Éducateur ou éducatrice' },
  { cle: 'acc_tutelle', icone: 'regle', libelle: 'Tutelle ou curatelle' },
  { cle: 'acc_aidant', icone: 'famille_aides', libelle: 'Aidant familial' },
  { cle: 'acc_association', icone: 'monde', libelle: 'Association' },
  { cle: 'acc_autre', icone: 'epingle', libelle: 'Autre accompagnant' },
];

const GENRES = new Map([...clesOrganismes, ...clesAccompagnants].map((g) => [g.cle, g]));

/** The type older records gave their social-support contact. */
export const TYPE_ACCOMPAGNEMENT_SOCIAL = 'Accompagnement social';
/** The `famille` of an accompaniment contact. */
export const FAMILLE_ACCOMPAGNANT = 'accompagnant';

/** The text fields of a contact, in the order the screens show them. */
export const champsContact = [
  'nom',
  'interlocuteur',
  'tel',
  'portable',
  'email',
  'site',
  'adresse',
  'refClient',
  'horaires',
  'note',
] as const;

export type ChampContact = (typeof champsContact)[number];

export type Contact = Record<string, unknown> & { type: string } & Record<ChampContact, string>;

/** A new contact: type "autre" and every text field empty. */
export function contactVide(): Contact {
  const c: Record<string, unknown> = { type: 'autre' };
  for (const champ of champsContact) c[champ] = '';
  return c as Contact;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

/** The French labels of older records and the kinds they stand for. */
const ANCIENS_TYPES: Readonly<Record<string, string>> = {
  CAF: 'caf',
  Employeur: 'employeur',
  Impôts: 'impots',
  Énergie: 'energie',
  Banque: 'banque',
  Bailleur: 'bailleur',
  Mutuelle: 'mutuelle',
  Médecin: 'medecin',
  Autre: 'autre',
};

/** The kind key of an older French label, else the type trimmed. */
export function typeNormalise(type: unknown): string {
  const t = texte(type).trim();
  return Object.hasOwn(ANCIENS_TYPES, t) ? ANCIENS_TYPES[t] : t;
}

/**
 * Whether a contact (or a type text) belongs to the accompaniment family: a contact
 * with a `famille` belongs exactly when it is "accompagnant"; otherwise its type
 * decides: empty, a key starting with "acc_", or the older "Accompagnement social".
 */
export function estAccompagnant(contact: unknown): boolean {
  if (estObjet(contact)) {
    if (contact.famille !== undefined && contact.famille !== null)
      return contact.famille === FAMILLE_ACCOMPAGNANT;
    return estAccompagnant(texte(contact.type));
  }
  const t = texte(contact).trim();
  return t === '' || t.startsWith('acc_') || t === TYPE_ACCOMPAGNEMENT_SOCIAL;
}

/** The kind a type is drawn with: its own, else "Autre accompagnant" or "Autre". */
export function genreContact(type: unknown): GenreContact {
  const genre = GENRES.get(typeNormalise(type));
  if (genre) return genre;
  return GENRES.get(estAccompagnant(texte(type)) ? 'acc_autre' : 'autre')!;
}

/** "" for an empty type, the type itself when it is no kind key, else the kind's translated label. */
export function libelleTypeOrganisme(t: FonctionTraduction | undefined, type: unknown): string {
  if (type == null || type === '') return '';
  const cle = String(type);
  const genre = GENRES.get(cle);
  return genre ? traduireAvecRepli(t, `orgLume.org_${cle}`, genre.libelle) : cle;
}

/** A contact's trimmed name, else the label of its type. */
export function nomContactTraduit(t: FonctionTraduction | undefined, contact: unknown): string {
  const c = estObjet(contact) ? contact : {};
  return texte(c.nom).trim() || libelleTypeOrganisme(t, c.type);
}

/** True when at least one of the contact's text fields is not blank. */
export function contactRenseigne(contact: unknown): boolean {
  if (!estObjet(contact)) return false;
  return champsContact.some((champ) => texte(contact[champ]).trim() !== '');
}

/** The kinds no contact uses yet, without the "other" ones: the screens offer them as quick additions. */
export function typesLibres(
  contacts: readonly unknown[],
  genres: readonly GenreContact[] = clesOrganismes,
): GenreContact[] {
  const pris = new Set(contacts.filter(estObjet).map((c) => typeNormalise(c.type)));
  return genres.filter((g) => g.cle !== 'autre' && !g.cle.endsWith('_autre') && !pris.has(g.cle));
}
