// What the frame hands the records station (and the new-record wizard) when no
// record is open. The station owns no record: every change goes back through these
// functions, which the frame carries out on its latest list and saves.
//
// Types the station defines itself (the demonstration recipe) are written here in
// their plain shape; the station's own modules may narrow them.

import type { Dossier, Inconnu } from '../modele/types';
import type { OptionsArchives } from '../persistance/reglages';
import type { IdEcran } from './contexteEcran';

/** A demonstration recipe of the catalogue (null: the earlier single demonstration record). */
export type RecetteDemo = Inconnu | null;

/** Changes to one personal flag. */
export interface ChangementDrapeauPerso {
  readonly nom?: string;
  readonly couleur?: string;
}

export interface ProprietesStation {
  /** Every record of this device, in load order (indexes below are positions in it). */
  readonly dossiers: readonly Dossier[];
  /** The records are still being loaded: the station shows its empty state meanwhile. */
  readonly chargement: boolean;

  /** Opens the record on its dashboard. */
  readonly onOuvrir: (index: number) => void;
  /** Opens the record on "profil", where its identity is edited. */
  readonly onRenommer: (index: number) => void;
  /** Opens the new-record wizard in place of the station. */
  readonly onNouveau: () => void;
  /** A demonstration is removed at once; a real record opens the delete dialog (held by the frame). */
  readonly onSupprimer: (index: number, estDemo: boolean) => void;

  /** The list intake of a picked file: a message when it failed, nothing when the record opened. */
  readonly accueillir: (fichier: File) => Promise<string | void>;
  /** Brings in the records a portfolio reader returned, with the count of entries it ignored. */
  readonly onImporterPortefeuille: (dossiers: readonly Dossier[], ignores: number) => Promise<string>;

  /** Number of records in the bin, and the action that opens the bin dialog. */
  readonly nbCorbeille: number;
  readonly onOuvrirCorbeille: () => void;

  /** Opens the workspace on a screen ("pro" by default, "calendrier" from the agenda box). */
  readonly onOuvrirPro: (ecran?: IdEcran) => void;

  /** Demonstrations; absent while the demonstration records are not part of this version. */
  readonly onOuvrirDemo?: (recette: RecetteDemo) => void;
  readonly onBasculerDemos?: () => void;
  readonly demosToutesPresentes?: boolean;

  /**
   * Archives and flags. The frame carries them out on its latest list and workspace
   * record with the station's own rules (archive dates, flags model), wired here
   * when those rules are part of the build; absent until then.
   */
  readonly onArchiver?: (index: number) => void;
  readonly onRessortir?: (index: number) => void;
  readonly optionsArchives: OptionsArchives;
  readonly onOptionsArchives?: (options: OptionsArchives) => void;
  /** The workspace home asked for the archives drawer; the station says when it opened it. */
  readonly ouvrirTiroirArchives: boolean;
  readonly onTiroirArchivesOuvert: () => void;

  /** The workspace record: its `drapeaux` hold the flags, its calendar gives the station's agenda. */
  readonly dossierPro: Dossier;
  readonly onCyclerDrapeau?: (cle: string) => void;
  readonly onCyclerDrapeauPerso?: (cle: string) => void;
  readonly onAjouterDrapeauPerso?: (nom: string) => void;
  readonly onModifierDrapeauPerso?: (id: string, changement: ChangementDrapeauPerso) => void;
  readonly onRetirerDrapeauPerso?: (id: string) => void;
}

/** What the wizard receives. */
export interface ProprietesAssistant {
  /** The record the wizard built; the frame normalises, identifies, saves and opens it. */
  readonly onCreer: (dossier: Dossier) => void;
  readonly onAnnuler: () => void;
}
