// Comparing the backup folder with this computer: the newest archive of each
// record found there against the local record of the same id, sorted into seven
// states, and taking back those newer there or missing here through the frame's
// file intake, exactly as if the user had picked the file. The rules below are
// pure; the two last functions read the folder through the shell.

import type { Generation } from '../services/commandes';
import { traduireNombre, type TraduireNombre } from '../services/langue';
import { lireGeneration, listerGenerations } from '../services/pontNatif';
import { enTexte, estObjet } from '../modele/commun';
import type { FonctionTraduction } from '../modele/types';
import { ouvrirDossierComplet } from './dossierComplet';
import { comparerVersions, estPlusPauvre } from './importation';

export type EtatSync =
  'la-bas' | 'absent-ici' | 'appauvrirait' | 'meme-date-autre-contenu' | 'indecidable' | 'ici' | 'identique';

/** Each state's place in the display order and its label's key. */
export const etatsSync: Readonly<Record<EtatSync, { readonly place: number; readonly cle: string }>> = {
  'la-bas': { place: 0, cle: 'sync.etatLaBas' },
  'absent-ici': { place: 1, cle: 'sync.etatAbsent' },
  appauvrirait: { place: 2, cle: 'sync.etatAppauvrit' },
  'meme-date-autre-contenu': { place: 3, cle: 'sync.etatMemeDate' },
  indecidable: { place: 4, cle: 'sync.etatIndecidable' },
  ici: { place: 5, cle: 'sync.etatIci' },
  identique: { place: 6, cle: 'sync.etatIdentique' },
};

export interface LigneSync {
  /** The id of the record read from the archive. */
  readonly id: string;
  readonly nom: string;
  readonly etat: EtatSync;
  readonly generation: Generation;
  readonly distant: Record<string, unknown>;
  readonly local: Record<string, unknown> | null;
}

export interface AnalyseSync {
  readonly lignes: readonly LigneSync[];
  /** Rows newer there or missing here. */
  readonly aRecuperer: number;
  /** Archives that could not be read. */
  readonly illisibles: readonly string[];
}

/** For each id part of the names, the archive with the greatest stamp (the first listed among equals). */
export function dernieresGenerations(generations: readonly Generation[]): Generation[] {
  const dernieres = new Map<string, Generation>();
  for (const g of generations) {
    if (!g?.id || !g.stamp) continue;
    const connue = dernieres.get(g.id);
    if (!connue || g.stamp > connue.stamp) dernieres.set(g.id, g);
  }
  return [...dernieres.values()];
}

export function peutEtreRecuperee(etat: EtatSync): boolean {
  return etat === 'la-bas' || etat === 'absent-ici';
}

/** The state of a record: the archive's version against the local one. */
export function etatSync(local: unknown, distant: unknown): EtatSync {
  if (!estObjet(distant)) return 'indecidable';
  if (!estObjet(local)) return distant.dateModif ? 'absent-ici' : 'indecidable';
  switch (comparerVersions(distant, local)) {
    case 'inconnu':
      return 'indecidable';
    case 'cible-plus-recente':
      return 'ici';
    case 'egal':
      return estPlusPauvre(distant, local) || estPlusPauvre(local, distant)
        ? 'meme-date-autre-contenu'
        : 'identique';
    default:
      return estPlusPauvre(distant, local) ? 'appauvrirait' : 'la-bas';
  }
}

function idDe(dossier: Record<string, unknown>): string | null {
  return dossier.id != null && dossier.id !== '' ? enTexte(dossier.id) : null;
}

/** An archive of the folder and the record it holds. */
export interface ArchiveLue {
  readonly generation: Generation;
  readonly dossier: Record<string, unknown>;
}

/** What a comparison read from the folder: kept, so that rows follow the local records as they change. */
export interface LectureSync {
  readonly archives: readonly ArchiveLue[];
  readonly illisibles: readonly string[];
}

/** Reads each newest archive's record, one after the other. */
export async function lireArchives(
  dernieres: readonly Generation[],
  lire: (generation: Generation) => Promise<unknown>,
): Promise<LectureSync> {
  const archives: ArchiveLue[] = [];
  const illisibles: string[] = [];
  for (const generation of dernieres) {
    const dossier = await lire(generation);
    if (estObjet(dossier)) archives.push({ generation, dossier });
    else illisibles.push(generation.nom || generation.fichier);
  }
  return { archives, illisibles };
}

/**
 * The rows of the archives read against the local records. Rows and tombstones go
 * by the id of the record each archive holds, not by the id part of its name (a
 * label holding "__" moves that part): a record whose archives came under two id
 * parts gets one row, from its newest archive. A record deleted here, still in the
 * folder, gets none.
 */
export function comparerLus(
  lecture: LectureSync,
  dossiers: readonly unknown[],
  tombes: ReadonlySet<string>,
): AnalyseSync {
  const locaux = new Map<string, Record<string, unknown>>();
  for (const d of dossiers) {
    if (!estObjet(d) || d.demo === true) continue;
    const id = idDe(d);
    if (id !== null) locaux.set(id, d);
  }
  const parId = new Map<string, LigneSync>();
  for (const { generation, dossier } of lecture.archives) {
    const id = idDe(dossier) ?? generation.id;
    const local = locaux.get(id) ?? null;
    if (tombes.has(id) && !local) continue;
    const connue = parId.get(id);
    if (connue && connue.generation.stamp >= generation.stamp) continue;
    const libelle = local && typeof local.libelle === 'string' ? local.libelle : '';
    parId.set(id, {
      id,
      nom: libelle || generation.nom || generation.fichier,
      etat: etatSync(local, dossier),
      generation,
      distant: dossier,
      local,
    });
  }
  const lignes = [...parId.values()].sort(
    (a, b) => etatsSync[a.etat].place - etatsSync[b.etat].place || a.nom.localeCompare(b.nom),
  );
  return {
    lignes,
    aRecuperer: lignes.filter((l) => peutEtreRecuperee(l.etat)).length,
    illisibles: lecture.illisibles,
  };
}

/** Compares the newest archives, read with `lire`, with the local records. */
export async function comparerSauvegarde(
  dernieres: readonly Generation[],
  dossiers: readonly unknown[],
  lire: (generation: Generation) => Promise<unknown>,
  tombes: ReadonlySet<string>,
): Promise<AnalyseSync> {
  return comparerLus(await lireArchives(dernieres, lire), dossiers, tombes);
}

/** The rows that can be taken back, in display order. */
export function lignesARecuperer(analyse: AnalyseSync | null | undefined): LigneSync[] {
  return (analyse?.lignes ?? []).filter((l) => peutEtreRecuperee(l.etat));
}

// ---------------------------------------------------------------------------
// What a row shows of each version

const deux = (n: number) => String(n).padStart(2, '0');

/** A date as "DD/MM/YYYY à HHhMM" in local time; "" when missing or not a date. */
export function dateSync(valeur: unknown): string {
  if (typeof valeur !== 'string' || valeur === '') return '';
  const d = new Date(valeur);
  if (Number.isNaN(d.getTime())) return '';
  return `${deux(d.getDate())}/${deux(d.getMonth() + 1)}/${d.getFullYear()} à ${deux(d.getHours())}h${deux(d.getMinutes())}`;
}

/** "3 saisies · 1 document", then the date when there is one. */
export function resumeCote(dossier: Record<string, unknown>, tn: TraduireNombre = traduireNombre): string {
  const nb = Array.isArray(dossier.journal) ? dossier.journal.length : 0;
  const docs = Array.isArray(dossier.coffre) ? dossier.coffre.length : 0;
  const texte = `${tn(nb, 'sync.saisie', 'sync.saisies')} · ${tn(docs, 'sync.document', 'sync.documents')}`;
  const date = dateSync(dossier.dateModif);
  return date ? `${texte} · ${date}` : texte;
}

/** The summary of a recovery: who came back, what the intake said, what could not be taken. */
export function bilanRecuperation(
  repris: readonly string[],
  messages: readonly string[],
  rates: readonly string[],
  t: FonctionTraduction,
  tn: TraduireNombre = traduireNombre,
): string {
  const noms = repris.join(', ');
  let texte =
    repris.length === 0
      ? String(t('sync.bilanAucun'))
      : tn(repris.length, 'sync.bilanUn', 'sync.bilanPlusieurs', { noms });
  if (messages.length > 0) texte += ' ' + messages.join(' ');
  if (rates.length > 0) texte += ' ' + String(t('sync.bilanRates', { noms: rates.join(', ') }));
  return texte;
}

// ---------------------------------------------------------------------------
// Through the shell

/** The record an archive of the folder holds, or null when it cannot be read. */
async function lireDossierArchive(dossierSauvegarde: string, generation: Generation): Promise<unknown> {
  const octets = await lireGeneration(dossierSauvegarde, generation.fichier);
  if (!octets) return null;
  try {
    return ouvrirDossierComplet(octets).dossier;
  } catch {
    return null;
  }
}

/** Reads the newest archive of each record of the folder. */
export async function lireSauvegarde(dossierSauvegarde: string): Promise<LectureSync> {
  const dernieres = dernieresGenerations(await listerGenerations(dossierSauvegarde));
  return lireArchives(dernieres, (g) => lireDossierArchive(dossierSauvegarde, g));
}

/** The frame's intake of a file: its message for the user, or nothing. */
export type Accueil = (fichier: File) => Promise<string | void | null | undefined>;

/** Hands each chosen row's archive, read again, to the intake, in display order; the summary. */
export async function recupererLignes(
  dossierSauvegarde: string,
  lignes: readonly LigneSync[],
  accueillir: Accueil,
  t: FonctionTraduction,
): Promise<string> {
  const repris: string[] = [];
  const messages: string[] = [];
  const rates: string[] = [];
  for (const ligne of lignes) {
    const octets = await lireGeneration(dossierSauvegarde, ligne.generation.fichier);
    if (!octets) {
      rates.push(ligne.nom);
      continue;
    }
    const fichier = new File([octets as Uint8Array<ArrayBuffer>], ligne.generation.fichier, {
      type: 'application/zip',
    });
    try {
      const message = await accueillir(fichier);
      repris.push(ligne.nom);
      if (message) messages.push(message);
    } catch {
      rates.push(ligne.nom);
    }
  }
  return bilanRecuperation(repris, messages, rates, t);
}
