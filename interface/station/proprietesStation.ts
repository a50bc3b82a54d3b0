// What the frame hands the station, and the shapes of the demonstration catalogue
// and of a change to a personal flag.

import type { ReactNode } from 'react';
import type { IdEcran } from '../services/contexteEcran';
import type { Environnement } from '../modele/horloge';
import type { Dossier, Inconnu } from '../modele/types';
import type { OptionsArchives } from '../persistance/reglages';
import type { EvenementAgenda } from './dossierPro';
import type { ResultatExportTout } from './messagesStation';

/** An entry of the demonstration catalogue, as the showcase draws it. */
export interface EntreeDemo {
  id: string;
  icone: string;
  titre: string;
  sousTitre: string;
  disponible: boolean;
  /** What the frame's "open a demonstration" receives for this entry. */
  recette: Inconnu;
}

/** Changes to one personal flag. */
export interface ChangementDrapeauPerso {
  readonly nom?: string;
  readonly couleur?: string;
}

/** What the frame hands the station; every change of a record goes back through these functions. */
export interface StationDossiersProps {
  /** Every record of this device, in load order (indexes below are positions in it). */
  readonly dossiers: readonly Dossier[];
  /** The records are still being loaded: the station shows its empty state meanwhile. */
  readonly chargement?: boolean;
  readonly onOuvrir: (index: number) => void;
  /** Opens the record on "profil", where its identity is edited. */
  readonly onRenommer: (index: number) => void;
  /** Opens the new-record wizard. */
  readonly onNouveau: () => void;
  /** A demonstration is removed at once; a real record opens the delete dialog (held by the frame). */
  readonly onSupprimer: (index: number, estDemo: boolean) => void;
  /** The frame's list intake of a picked file; a message for the user, or nothing. */
  readonly accueillir: (fichier: File) => Promise<string | void>;
  /** The frame's portfolio import; its message. */
  readonly onImporterPortefeuille?: (dossiers: readonly Dossier[], ignores: number) => Promise<string | void>;
  /** The export of every complete archive (inside the desktop shell). */
  readonly exporterTousComplets?: (dossiers: Dossier[], version: string) => Promise<ResultatExportTout>;
  readonly nbCorbeille: number;
  readonly onOuvrirCorbeille: () => void;
  /** Opens the workspace on a screen ("pro" by default, "calendrier" from the agenda box). */
  readonly onOuvrirPro: (ecran?: IdEcran) => void;
  /** Demonstrations: a recipe, or null for the earlier single record; absent while none are built. */
  readonly onOuvrirDemo?: (recette: Inconnu | null) => void;
  readonly onBasculerDemos?: () => void;
  readonly demosToutesPresentes?: boolean;
  readonly catalogueDemos?: readonly EntreeDemo[];
  /** Opens the archive dialog, or the un-archive dialog, for an index. */
  readonly onArchiver?: (index: number) => void;
  readonly onRessortir?: (index: number) => void;
  readonly optionsArchives: OptionsArchives;
  readonly onOptionsArchives?: (options: OptionsArchives) => void;
  /** The workspace home asked for the archives drawer; the station says when it opened it. */
  readonly ouvrirTiroirArchives?: boolean;
  readonly onTiroirArchivesOuvert?: () => void;
  /** The workspace record: its `drapeaux` hold the flags, its calendar gives the agenda box. */
  readonly dossierPro: Dossier | null;
  /** The calendar events of a record (default: its calendar's). */
  readonly evenements?: (dossier: Dossier) => readonly EvenementAgenda[];
  readonly onCyclerDrapeau?: (cle: string) => void;
  readonly onCyclerDrapeauPerso?: (cle: string) => void;
  readonly onAjouterDrapeauPerso?: (nom: string) => void;
  readonly onModifierDrapeauPerso?: (id: string, changement: ChangementDrapeauPerso) => void;
  readonly onRetirerDrapeauPerso?: (id: string) => void;
  /** The synchronisation notice of the backup folder. */
  readonly sync?: ReactNode;
  /** The legal notices, drawn while open. */
  readonly mentions?: (fermer: () => void) => ReactNode;
  readonly env?: Environnement;
}
