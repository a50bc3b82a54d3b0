// The person's profile and the product that made a record.

import { instant, type Environnement } from './horloge';
import type { Profil } from './types';

/** This product's identifier; it selects the profile factory below. */
export const idProduit = 'lumesse';

/** A fresh profile (new lists and objects at each call); `annee` is the current year. */
export function profilParDefaut(env?: Environnement): Profil {
  return {
    civilite: '',
    nom: '',
    prenom: '',
    refDossier: '',
    nss: '',
    srcSalaire: false,
    srcInterim: false,
    srcIndep: false,
    srcChomage: false,
    annee: instant(env).getFullYear(),
    activites: [],
    organismes: [],
    charges: {},
    tailleFoyer: 1,
    courriersRecus: [],
  };
}

/** The profile keys that only the sibling product ORV Sorelle's extended profile has. */
export const clesProfilEtendu: readonly string[] = [
  'dateReco',
  'regimeSocial',
  'caisse',
  'cat',
  'pensionOrigine',
  'srcAAH',
  'srcPrevoyance',
  'prevoyanceType',
  'asi',
  'smc',
  'smab',
  'pensionMensuelle',
  'situationPeriodes',
  'asiPeriodes',
  'plafonds',
  'tropPercus',
];

/** True for a profile made by ORV Sorelle: one of its own keys holds a value. */
export function estProfilEtendu(profil: unknown): boolean {
  if (typeof profil !== 'object' || profil === null) return false;
  const p = profil as Record<string, unknown>;
  return clesProfilEtendu.some((cle) => p[cle] !== undefined);
}
