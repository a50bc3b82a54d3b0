// What the application frame hands the screen of an open record (or of the workspace).
// The frame builds one `ContexteEcran` per render; each screen's entry in
// `ecransMontes.tsx` picks from it the props that screen takes, under the names its
// own module gives them. Screens never reach the frame any other way.

import type { ApiSauvegarde } from './apiSauvegarde';
import type {
  Dossier,
  Depenses,
  Epargne,
  Inconnu,
  LigneJournal,
  Objectif,
  PieceCoffre,
  Profil,
  Reglages,
} from '../modele/types';

/** The 20 screens the frame mounts (`ecransMontes`). */
export const idsEcrans = [
  'documents',
  'net',
  'suivi',
  'saisie',
  'dashboard',
  'profil',
  'organismes',
  'coach',
  'calendrier',
  'dettes',
  'as',
  'courriers',
  'contrats',
  'demarches',
  'impots',
  'caf',
  'fichier',
  'partage',
  'pro',
  'partagePro',
] as const;

export type IdEcran = (typeof idsEcrans)[number];

/** A field setter: a new value, or a function of the field's current value. */
export type Modificateur<T> = (valeur: T | ((actuel: T) => T)) => void;

/** The one update path of the open record: f receives the current record. */
export type MiseAJourDossier = (f: (ancien: Dossier) => Dossier) => void;

/** A request from another screen to prepare a letter on the letters screen. */
export interface IntentionCourrier {
  dest: string;
  motif?: string;
  libreNom?: string;
  libreRef?: string;
  /** A date already written in words. */
  dateRdv?: string;
  heure?: string;
}

/** A record followed from the workspace, as the documents screen lists it. */
export interface DossierSuivi {
  id: string;
  libelle: string;
  ancien: boolean;
}

/** An appointment handed to the workspace from a record's calendar. */
export type RendezVousEnvoye = Inconnu & { depuisRdvId?: string };

/** What an import into the open record, or the restore of the version kept before it, reports. */
export interface ResultatImport {
  ok: boolean;
  texte: string;
}

/** The frame's file actions, as the file screen receives them. */
export interface ActionsFichier {
  /** JSON export of the open record, as a download; `nom` is the file name given. */
  onExporter: () => Promise<{ ok: boolean; nom?: string }>;
  /** Import over the open record; nothing at all (no message) for an archived record. */
  onImporter: (fichier: File) => Promise<ResultatImport | undefined>;
  /** The complete archive of the open record (its result as the export gives it); null while not built. */
  onExporterComplet: (() => Promise<unknown>) | null;
  /** The extract of one household member (member id, extra document ids); null while not built. */
  onPreparerVolet: ((membreId: string, enPlus: readonly string[]) => Promise<unknown>) | null;
  onRestaurerAvantImport: () => Promise<ResultatImport>;
  /** A version kept before the last import exists for the open record. */
  photoDisponible: boolean;
  /** The frame's file intake; resolves to a message for the user, or nothing. */
  accueillir: (fichier: File) => Promise<string | void>;
  /** The backup folder operations (null outside the desktop shell, or while no backup run is built). */
  sauvegarde: ApiSauvegarde | null;
}

/** The current record and the update path with its field setters. */
export interface ContexteDossier {
  /** The current record: the workspace record in workspace mode. */
  dossier: Dossier;
  /** Every record of this device, in load order. */
  dossiers: Dossier[];
  /** Workspace mode. */
  pro: boolean;
  /** Outside workspace mode: archived (not a demonstration) or received read-only. */
  lectureSeule: boolean;

  setDossier: MiseAJourDossier;
  setProfil: Modificateur<Profil>;
  setCoffre: Modificateur<PieceCoffre[]>;
  setDepenses: Modificateur<Depenses>;
  setDettes: Modificateur<Inconnu[]>;
  setContrats: Modificateur<Inconnu[]>;
  setObjectifs: Modificateur<Objectif[]>;
  setEpargne: Modificateur<Epargne>;
  setReglages: Modificateur<Reglages>;
  setCourriersEnvoyes: Modificateur<Inconnu[]>;
  setModelesCourriers: Modificateur<Inconnu[]>;
  setProprietaire: Modificateur<string | null>;
}

/** Where the frame is: the shared month, the screens, and the way back to the station. */
export interface ContexteNavigation {
  /** Selected month, shared by every screen; `mois` counts from 0. */
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;

  setOnglet: (id: IdEcran) => void;
  /** The screen ids that exist (a link to a screen shows only when it is here). */
  onglets: ReadonlySet<IdEcran>;

  /** Documents screen: the document to bring forward (cleared when leaving it). */
  docEnEvidence: string | null;
  onVoirDocument: (idDocument: string) => void;

  /** Leaves the record or the workspace for the station. */
  allerAccueil: () => void;
}

/** The journal and the letters: the frame's dialogs and the letter intent. */
export interface ContexteJournal {
  /** Stores the letter intent and shows the letters screen. */
  ecrireCourrier: (intention: IntentionCourrier) => void;
  intentionCourrier: IntentionCourrier | null;
  effacerIntentionCourrier: () => void;

  /** Journal screen: amounts with cents, and the entry mode. */
  centimes: boolean;
  setCentimes: (centimes: boolean) => void;
  modeSaisie: 'guidee' | 'rapide';
  setModeSaisie: (mode: 'guidee' | 'rapide') => void;
  /** Journal actions: the entry dialog and the received-letter editor are the frame's. */
  onAjouterLigne: () => void;
  onModifierLigne: (ligne: Inconnu) => void;
  onSupprimerLigne: (idLigne: string) => void;
  onAjouterCourrierRecu: () => void;
  onModifierCourrierRecu: (courrier: Inconnu) => void;
}

/** Between a record and the workspace: followed records, appointments, the workspace's home and sharing. */
export interface ContexteEspacePro {
  /** Workspace mode: the real records with an id, archived ones last. */
  dossiersSuivis: DossierSuivi[];

  /** Calendar: copy an appointment into the workspace; true once saved there. */
  onEnvoyerVersPro: ((rdv: RendezVousEnvoye) => boolean) | null;
  /** The `depuisRdvId` of the workspace's appointments. */
  rdvDansPro: ReadonlySet<string>;

  /** Workspace home: the number of followed records (real, not archived). */
  nbDossiersSuivis: number;
  /** Workspace home: real records whose archive is due today, and the way to the station's drawer. */
  nbArchivesEchues: number;
  voirArchives: () => void;
  /** Workspace home: the workspace's calendar events from today. */
  evenementsPro: () => readonly EvenementPro[];
  /** Workspace sharing: the re-import of an extraction (its message), and the way back to the one before. */
  reimporterPro: (fichier: File) => Promise<string | null>;
  reprendreProAvant: () => string;
  avantProDisponible: boolean;
}

/** Everything a screen's entry may pick from. */
export interface ContexteEcran
  extends ActionsFichier, ContexteDossier, ContexteNavigation, ContexteJournal, ContexteEspacePro {}

/** A workspace calendar event as its home lists it. */
export interface EvenementPro {
  id: string;
  date: string;
  titre: string;
  sousTitre?: string;
  fait?: boolean;
}

/** What the frame hands the income entry dialog while it is open. */
export interface ContexteDialogueRevenu {
  profil: Profil;
  coffre: PieceCoffre[];
  /** The line edited; null for a new line. */
  ligne: LigneJournal | null;
  /** One question at a time (new lines only, by the entry mode). */
  guide: boolean;
  /** Switches to quick entry for good (the record's entry mode becomes "rapide"). */
  onPasserRapide: () => void;
  onFermer: () => void;
  /** The finished line (with `_justifDocIds`, the proof documents) and whether to stay open for another. */
  onEnregistrer: (ligne: LigneJournal, garderOuvert: boolean) => void;
}

/** What the frame hands the received-mail editor while it is open. */
export interface ContexteEditeurCourrierRecu {
  p: Profil;
  coffre: PieceCoffre[];
  /** The letter edited; null for a new one. */
  courrier: Inconnu | null;
  onClose: () => void;
  onSave: (courrier: Inconnu) => void;
  onDelete: (id: string) => void;
}
