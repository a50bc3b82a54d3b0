// Complete-record archives leaving for files the user handles: one record with
// its documents (file screen, workspace sharing screen), one household member's
// personal archive, and every real record into one chosen folder (records
// station). Inside the desktop shell a file goes through the save or folder
// dialog and the raw file write; in a plain browser it becomes a download.

import { dictionnaireFr } from '../langues/fr';
import { traduireOu } from '../services/langue';
import {
  cleDossierCoffre,
  ecrireFichier,
  estNatif,
  invoquer,
  libelleOuDossier,
  lireDocumentCoffre,
  listerDocumentsCoffre,
  migrerCoffreParId,
} from '../services/pontNatif';
import { enTexte, estObjet } from '../modele/commun';
import type { Environnement } from '../modele/horloge';
import { instant } from '../modele/horloge';
import {
  construireDossierComplet,
  horodatageFichier,
  lirePiecesCoffre,
  nomFichierDossier,
  tailleArchiveMax,
  type Document,
} from './dossierComplet';
import { idNomGeneration } from './nomsGenerations';
import { telechargerFichier } from './telechargement';

const station = dictionnaireFr.station;

export interface DossierCompletPrepare {
  bytes: Uint8Array;
  /** Above the 200 MiB an archive may have to be read back. */
  tropVolumineux: boolean;
  nbDocuments: number;
  /** Vault names listed but not put in (unreadable or empty). */
  manquants: string[];
}

export type ResultatExport =
  | { annule: true; ok?: undefined }
  | { ok: false; annule?: undefined }
  | {
      ok: true;
      annule?: undefined;
      nbDocuments: number;
      manquants: string[];
      tropVolumineux?: boolean;
      /** Handed to the web view as a download. */
      web?: true;
    };

export type ResultatExportPersonnel =
  | { annule: true; ok?: undefined }
  | { ok: false; annule?: undefined }
  | {
      ok: true;
      annule?: undefined;
      nbDocuments: number;
      manquants: string[];
      tropVolumineux?: boolean;
      /** The file's name. */
      nom: string;
      /** Inside the shell: the full path chosen. */
      chemin?: string;
      web?: true;
    };

/** A record's archive with the documents of its vault folder (the record alone outside the shell). */
export async function preparerDossierComplet(
  dossier: unknown,
  version: string,
  env?: Environnement,
): Promise<DossierCompletPrepare> {
  const { docs, manquants } = await lirePiecesCoffre(dossier);
  const bytes = construireDossierComplet(dossier, docs, version, env);
  return { bytes, tropVolumineux: bytes.length > tailleArchiveMax, nbDocuments: docs.length, manquants };
}

function suffixeDocuments(n: number): string {
  return `_${n}-doc${n >= 2 ? 's' : ''}.zip`;
}

/** "<name>_dossier-complet_<stamp>_<n>-doc(s).zip" */
export function nomExportComplet(dossier: unknown, nbDocuments: number, moment: Date): string {
  return `${nomFichierDossier(dossier)}_dossier-complet_${horodatageFichier(moment)}${suffixeDocuments(nbDocuments)}`;
}

/** "<member's name>_dossier-personnel_<stamp>_<n>-doc(s).zip" */
export function nomExportPersonnel(extrait: unknown, nbDocuments: number, moment: Date): string {
  return `${nomFichierDossier(extrait)}_dossier-personnel_${horodatageFichier(moment)}${suffixeDocuments(nbDocuments)}`;
}

type Enregistrement = { annule: true } | { ok: false } | { ok: true; chemin?: string; web?: true };

/** Saves an archive: the save dialog and the raw write in the shell (a failed write shows its dialog), a download outside. */
async function enregistrerArchive(bytes: Uint8Array, nom: string): Promise<Enregistrement> {
  if (!estNatif()) {
    try {
      telechargerFichier(nom, bytes as Uint8Array<ArrayBuffer>, 'application/zip');
      return { ok: true, web: true };
    } catch {
      return { ok: false };
    }
  }
  let chemin: string | null;
  try {
    chemin = await invoquer('plugin:dialog|save', {
      defaultPath: nom,
      filters: [
        {
          name: traduireOu('station.filtreDossierComplet', station.filtreDossierComplet),
          extensions: ['zip'],
        },
      ],
    });
  } catch {
    return { ok: false };
  }
  if (typeof chemin !== 'string' || chemin === '') return { annule: true };
  return (await ecrireFichier(chemin, bytes, false)) ? { ok: true, chemin } : { ok: false };
}

/** Exports the open record's complete archive. */
export async function exporterDossierComplet(
  dossier: unknown,
  version: string,
  env?: Environnement,
): Promise<ResultatExport> {
  try {
    const prepare = await preparerDossierComplet(dossier, version, env);
    const nom = nomExportComplet(dossier, prepare.nbDocuments, instant(env));
    const issue = await enregistrerArchive(prepare.bytes, nom);
    if (!('ok' in issue) || !issue.ok) return issue;
    const { nbDocuments, manquants, tropVolumineux } = prepare;
    return { ok: true, nbDocuments, manquants, tropVolumineux, ...(issue.web ? { web: true as const } : {}) };
  } catch {
    return { ok: false };
  }
}

/**
 * Exports a household member's personal archive: the extract as its record, with
 * the documents its `coffre` names, read from the vault folder of the record the
 * member belongs to.
 */
export async function exporterDossierPersonnel(
  dossier: unknown,
  extrait: unknown,
  version: string,
  env?: Environnement,
): Promise<ResultatExportPersonnel> {
  try {
    const coffre = estObjet(extrait) && Array.isArray(extrait.coffre) ? extrait.coffre : [];
    const noms = [
      ...new Set(
        coffre
          .map((p) => (estObjet(p) && typeof p.nomFichier === 'string' ? p.nomFichier : ''))
          .filter((n) => n !== ''),
      ),
    ];
    const documents: Document[] = [];
    const manquants: string[] = [];
    if (estNatif() && noms.length > 0) {
      const source = estObjet(dossier) ? dossier : null;
      const cle = cleDossierCoffre(source);
      await migrerCoffreParId(source?.id != null ? enTexte(source.id) : '', cle, libelleOuDossier(source));
      const presents = new Set(await listerDocumentsCoffre(cle));
      for (const nom of noms) {
        const data = presents.has(nom) ? await lireDocumentCoffre(cle, nom) : null;
        if (data && data.length > 0) documents.push({ nom, data });
        else manquants.push(nom);
      }
    }
    const bytes = construireDossierComplet(extrait, documents, version, env);
    const nomDefaut = nomExportPersonnel(extrait, documents.length, instant(env));
    const issue = await enregistrerArchive(bytes, nomDefaut);
    if (!('ok' in issue) || !issue.ok) return issue;
    const commun = {
      ok: true as const,
      nbDocuments: documents.length,
      manquants,
      tropVolumineux: bytes.length > tailleArchiveMax,
    };
    if (issue.web) return { ...commun, nom: nomDefaut, web: true };
    const chemin = issue.chemin ?? '';
    const nom = chemin.split(/[/\\]/).pop() || nomDefaut;
    return { ...commun, nom, chemin };
  } catch {
    return { ok: false };
  }
}

// ---------------------------------------------------------------------------
// Every record into one folder

export interface EcritureTous {
  ecrits: number;
  /** Records whose file was not written. */
  echecs: string[];
  /** Per record written, the vault names that were listed but not put in. */
  manquants: { dossier: string; docs: string[] }[];
  /** Records whose written archive exceeds 200 MiB (written all the same). */
  volumineux: string[];
}

export type ResultatExportTous =
  | { ok: false; raison?: 'web' | 'vide'; annule?: undefined }
  | { annule: true; ok?: undefined }
  | ({ ok: true; annule?: undefined; total: number } & EcritureTous);

function nomDossier(dossier: unknown): string {
  if (!estObjet(dossier)) return '?';
  if (typeof dossier.libelle === 'string' && dossier.libelle !== '') return dossier.libelle;
  return dossier.id != null && dossier.id !== '' ? enTexte(dossier.id) : '?';
}

/**
 * The record's file name in an export of every record, "<name>__<id part>.zip",
 * with "_1", "_2", … before the extension when another record of the same export
 * already took it (ignoring letter case): no record's file replaces another's.
 */
function nomExportTous(dossier: unknown, pris: Set<string>): string {
  const base = `${nomFichierDossier(dossier)}__${idNomGeneration(dossier)}`;
  let nom = `${base}.zip`;
  for (let n = 1; pris.has(nom.toLowerCase()); n++) nom = `${base}_${n}.zip`;
  pris.add(nom.toLowerCase());
  return nom;
}

/** Writes one complete archive per record into the folder, one record after the other. */
export async function ecrireTousComplets(
  dossiers: readonly unknown[],
  dossierChoisi: string,
  version: string,
  env?: Environnement,
): Promise<EcritureTous> {
  const base = dossierChoisi.replace(/[/\\]+$/, '');
  const resultat: EcritureTous = { ecrits: 0, echecs: [], manquants: [], volumineux: [] };
  const pris = new Set<string>();
  for (const dossier of dossiers) {
    try {
      const prepare = await preparerDossierComplet(dossier, version, env);
      if (!(await ecrireFichier(`${base}/${nomExportTous(dossier, pris)}`, prepare.bytes, false))) {
        resultat.echecs.push(nomDossier(dossier));
        continue;
      }
      resultat.ecrits++;
      if (prepare.manquants.length > 0)
        resultat.manquants.push({ dossier: nomDossier(dossier), docs: prepare.manquants });
      if (prepare.tropVolumineux) resultat.volumineux.push(nomDossier(dossier));
    } catch {
      resultat.echecs.push(nomDossier(dossier));
    }
  }
  return resultat;
}

/** Asks for a folder and writes every real record's complete archive there. */
export async function exporterTousComplets(
  dossiers: readonly unknown[],
  version: string,
  env?: Environnement,
): Promise<ResultatExportTous> {
  if (!estNatif()) return { ok: false, raison: 'web' };
  const reels = dossiers.filter((d) => estObjet(d) && d.demo !== true);
  if (reels.length === 0) return { ok: false, raison: 'vide' };
  let choix: unknown;
  try {
    choix = await invoquer('plugin:dialog|open', {
      title: traduireOu('station.titreExportTout', station.titreExportTout),
      directory: true,
      multiple: false,
    });
  } catch {
    return { ok: false };
  }
  if (typeof choix !== 'string' || choix === '') return { annule: true };
  return { ok: true, total: reels.length, ...(await ecrireTousComplets(reels, choix, version, env)) };
}
