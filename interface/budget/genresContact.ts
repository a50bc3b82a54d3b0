// The kinds of contact a profile's `organismes` holds: organisations (employer, tax
// office, family-benefits office…) and the people who accompany the person (social
// worker, guardian, association…). Labels come from the dictionary section `orgLume`.

import { traduireAvecRepli } from '../modele/foyer';
import type { FonctionTraduction } from '../modele/types';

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

/** "" for an empty type, the type itself when it is no kind key, else the kind's translated label. */
export function libelleTypeOrganisme(t: FonctionTraduction | undefined, type: unknown): string {
  if (type == null || type === '') return '';
  const cle = String(type);
  const genre = GENRES.get(cle);
  return genre ? traduireAvecRepli(t, `orgLume.org_${cle}`, genre.libelle) : cle;
}
