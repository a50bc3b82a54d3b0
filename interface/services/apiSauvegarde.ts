// The backup folder as the frame uses it: the operations handed to the file screen,
// and the backup run the frame starts at close, after a first folder is chosen and
// on demand. The run itself (archives, documents, verification, pruning) lives with
// persistence; the frame only reaches it through `ServicesSauvegarde`.

import type { Dossier } from '../modele/types';

/** What a backup run reports. */
export interface BilanSauvegarde {
  readonly ok: boolean;
  /** When not ok: "web", "non-configure", "ecriture", "introuvable", or another reason. */
  readonly raison?: string;
  readonly total?: number;
  readonly ecrits?: number;
  /** Names of the records whose archive was not written or not read back identical. */
  readonly echecs?: readonly string[];
  /** Per record, the documents that could not be copied. */
  readonly manquants?: readonly { readonly dossier: string; readonly docs: readonly unknown[] }[];
  /** Names of the records whose archive exceeds 200 MiB (not written). */
  readonly volumineux?: readonly string[];
  readonly inchanges?: number;
}

/** The backup operations the file screen receives, inside the desktop shell. */
export interface ApiSauvegarde {
  /** The folder set, or null. */
  lire(): string | null;
  /** Sets the folder (null forgets it); does not mark it. */
  definir(chemin: string | null): void;
  /** The folder dialog; the folder chosen (stored and marked), or null. */
  choisir(): Promise<string | null>;
  /** Backup folders found on this computer, shortest path first. */
  chercher(): Promise<string[]>;
  /** Whether the folder's own name gives away what it holds. */
  nomTrahit(chemin: string): boolean;
  /** Backs up the real records of the frame's latest list now. */
  rafraichir(): Promise<BilanSauvegarde>;
}

/** The backup run: every real record into the backup folder. */
export type CourseSauvegarde = (dossiers: readonly Dossier[], version: string) => Promise<BilanSauvegarde>;

/** What the frame needs of persistence's backup folder and run. */
export interface ServicesSauvegarde {
  lire(): string | null;
  definir(chemin: string | null): void;
  choisir(): Promise<string | null>;
  /** Discovery and the name check; null while they are not part of the build. */
  chercher: (() => Promise<string[]>) | null;
  nomTrahit: ((chemin: string) => boolean) | null;
  /** The run; null while it is not part of the build (the close then only closes). */
  sauvegarderTout: CourseSauvegarde | null;
}

/** The file screen's object over the frame's services and latest records; null when incomplete. */
export function apiSauvegarde(
  services: ServicesSauvegarde,
  dossiersReels: () => readonly Dossier[],
  version: string,
): ApiSauvegarde | null {
  const { chercher, nomTrahit, sauvegarderTout } = services;
  if (!chercher || !nomTrahit || !sauvegarderTout) return null;
  return {
    lire: () => services.lire(),
    definir: (chemin) => services.definir(chemin),
    choisir: () => services.choisir(),
    chercher,
    nomTrahit,
    rafraichir: () => sauvegarderTout(dossiersReels(), version),
  };
}
