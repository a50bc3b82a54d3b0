// Shapes of a record (`Dossier`) and of its parts. Records are plain JSON:
// every object may carry fields of older or newer versions, which the rules
// keep as they are, hence the open index signatures.

export type Inconnu = Record<string, unknown>;

export interface PeriodePresence {
  de: string | null;
  a: string | null;
  garde?: string | null;
}

export interface MembreFoyer extends Inconnu {
  id?: string;
  civilite?: string;
  prenom?: string;
  nom?: string;
  naissance?: string | null;
  tel?: string;
  email?: string;
  adresse?: string;
  periodes?: PeriodePresence[];
  /** Legacy arrival month of members written before presence periods. */
  entree?: string | null;
  /** Second adult. */
  lien?: string;
  revenusAuJournal?: boolean;
  /** Child: custody of the open period. */
  garde?: string;
  /** Other person: only false means not dependent. */
  aCharge?: boolean;
  ancienDeuxiemeAdulte?: boolean;
}

export interface AncienMembre extends Inconnu {
  id?: string;
  prenom?: string;
  nom?: string;
  naissance?: string | null;
  entree?: string | null;
  depuis?: string | null;
  poids?: number;
}

export interface Foyer extends Inconnu {
  situation: string | null;
  adulte2: MembreFoyer | null;
  enfants: MembreFoyer[];
  autresPersonnes: MembreFoyer[];
  tailleManuelle: number | null;
  horsStructure?: number;
  notes: string;
  anciens: AncienMembre[];
  montrerLesPartis?: boolean;
}

export interface Profil extends Inconnu {
  civilite: string;
  nom: string;
  prenom: string;
  refDossier: string;
  nss: string;
  srcSalaire: boolean;
  srcInterim: boolean;
  srcIndep: boolean;
  srcChomage: boolean;
  annee: number;
  activites: Inconnu[];
  organismes: unknown[];
  charges: Inconnu;
  tailleFoyer: number;
  courriersRecus: unknown[];
  naissance?: string | null;
  tel?: string;
  email?: string;
  adresse?: string;
  logement?: string;
  foyer?: Partial<Foyer> | null;
  situationFam?: string;
}

export interface LigneJournal extends Inconnu {
  id?: string;
  sourceKey?: string;
  annee?: number;
  /** 0 = January. */
  mois?: number;
  date?: string;
  ref?: string;
  montantBrut?: number | string | null;
  montantNet?: number | string | null;
  personne?: string;
  regime?: string;
  activite?: string;
  couleur?: string;
  autreLabel?: string;
}

export interface PieceCoffre extends Inconnu {
  id?: string;
  nomFichier?: string;
  sousDossier?: string;
  source?: string;
  type?: string;
  periode?: unknown;
  montant?: unknown;
  note?: string;
  personneId?: string;
  ecritureIds?: string[];
  ecritureId?: string | null;
  dateAjout?: string;
}

export interface LigneCharge extends Inconnu {
  id: string;
  cle?: string;
  libelle: string;
  montantDefaut?: number;
  /** Snapshot lines carry `montant` instead of `montantDefaut`. */
  montant?: number;
  compte: boolean;
  jourPrelevement?: number | null;
  partageable?: boolean;
}

/** A charge line of one month, as the month computation reads it. */
export interface LigneInstantane {
  id: string;
  libelle: string;
  montant: number;
  compte: boolean;
}

export interface Depenses extends Inconnu {
  modele: LigneCharge[];
  /** Keyed by year, "-", 0-based month on two digits ("2025-00" = January 2025). */
  snapshots: Record<string, LigneInstantane[] | null>;
  chargesMigrees?: boolean;
}

export interface MouvementEpargne extends Inconnu {
  id: string;
  date: string;
  montant: number;
}

export interface Epargne extends Inconnu {
  montant: number;
  mouvements: MouvementEpargne[];
}

export interface Objectif extends Inconnu {
  id?: string;
  libelle?: string;
  cible?: number;
  actuel?: number;
  /** Deadline month YYYY-MM, month 01 to 12. */
  echeance?: string;
}

export interface Reglages extends Inconnu {
  modeSaisie?: 'guidee' | 'rapide';
  modeRappelPause: unknown;
  carte: { partage: unknown; dest: unknown };
  courriers?: { coordonneesEnTete: boolean };
}

export interface Dossier extends Inconnu {
  id?: string;
  libelle?: string;
  dateModif?: string;
  revision?: number;
  schema?: number;
  schemaAdditif?: number;
  profil: Profil;
  journal: LigneJournal[];
  coffre: PieceCoffre[];
  revModele?: Inconnu[];
  depenses: Depenses;
  epargne?: Epargne;
  objectifs?: Objectif[];
  contrats?: Inconnu[];
  dettes?: Inconnu[];
  courriersEnvoyes?: Inconnu[];
  modelesCourriers?: Inconnu[];
  agenda?: Inconnu[];
  reglages: Reglages;
  proprietaire: string | null;
  archive: { depuis?: string; jusqua?: string } | null;
  demo: boolean;
  passagesInvalidite?: Record<string, unknown>;
  pro?: boolean;
  drapeaux?: Inconnu;
}

/** The translation function of the interface (`traduire`); it returns the key itself when missing. */
export type FonctionTraduction = (cle: string, valeurs?: Record<string, unknown>) => unknown;
