// The complete-record archive: one record and its documents in a stored ZIP.
// The complete variant carries the documents; the library variant, written by
// the backup run, names them in its manifest (size and fingerprint) and leaves
// them in the backup folder's "documents" sub-folder, laid out like the vault.

import {
  cleDossierCoffre,
  ecrireDocumentCoffre,
  estNatif,
  libelleOuDossier,
  lireDocumentCoffre,
  listerDocumentsCoffre,
  migrerCoffreParId,
} from '../services/pontNatif';
import { traduireOu } from '../services/langue';
import { nomCourtProduit } from '../services/marqueProduit';
import { dictionnaireFr } from '../langues/fr';
import { enNombre, enTexte, estObjet, tropProfond } from '../modele/commun';
import { instant, type Environnement } from '../modele/horloge';
import { lireDossierSauvegarde } from './dossierSauvegarde';
import { crc32, ecrireZip, lireZip } from './zip';

/** Archives larger than this (200 MiB) are never read back. */
export const tailleArchiveMax = 209_715_200;

export const nomManifesteComplet = 'orv-dossier.json';
export const nomManifesteBibliotheque = 'orv-dossier-bibliotheque.json';
const NOMS_MANIFESTE = [nomManifesteComplet, nomManifesteBibliotheque, 'velaune.json'];
const PREFIXE_DOCUMENTS = 'documents/';

export const messagesDossierComplet = {
  vide: 'Fichier vide.',
  tropVolumineux: 'Fichier trop volumineux (plus de 200 Mo).',
  pasUnDossierComplet: `Ce fichier n'est pas un dossier complet ${nomCourtProduit}.`,
  manifesteIllisible: 'Manifeste illisible.',
  aucunDossier: 'Aucun dossier dans ce fichier.',
} as const;

export interface Document {
  readonly nom: string;
  readonly data: Uint8Array;
}

/** A document as a manifest lists it. */
export interface LigneManifeste {
  nom: string;
  taille: number;
  empreinte: number;
  /** Library variant: the name the backup folder stored it under, when it differs from `nom`. */
  fichier?: string;
}

export interface ManifesteComplet {
  app: 'velaune';
  type: 'dossier-complet';
  schema: 'velaune/dossier-complet';
  version: string;
  date: string;
  bibliotheque?: true;
  nbDocuments: number;
  documents: LigneManifeste[];
  dossier: unknown;
}

// ---------------------------------------------------------------------------
// Names

/** A piece name that can never name a folder or reach outside one: no "/", "\" or "..". */
export function nettoyerNomPiece(nom: unknown): string {
  const texte = typeof nom === 'string' ? nom : nom == null ? '' : enTexte(nom);
  const propre = texte.replace(/[/\\]/g, '_').replace(/\.\./g, '_').trim().slice(0, 180);
  return propre === '' ? 'document' : propre;
}

/** The base of every file named after a record: its holder's names, else its label, else "dossier". */
export function nomFichierDossier(dossier: unknown): string {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const texte = (v: unknown) => (typeof v === 'string' ? v : '');
  const noms = [texte(profil.nom), texte(profil.prenom)]
    .filter((x) => x !== '')
    .join(' ')
    .trim();
  const base = noms || texte(d.libelle) || 'dossier';
  const propre = base
    .replace(/[\\/:*?"<>|\u0000-\u001f]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/^[.\s]+/, '')
    .slice(0, 60)
    .trim();
  return propre || 'dossier';
}

const deux = (n: number) => enTexte(n).padStart(2, '0');

/** The local stamp YYYY-MM-DD_HHhMMmSS of a moment (now by default). */
export function horodatageFichier(date: Date = new Date()): string {
  return (
    `${enTexte(date.getFullYear()).padStart(4, '0')}-${deux(date.getMonth() + 1)}-${deux(date.getDate())}` +
    `_${deux(date.getHours())}h${deux(date.getMinutes())}m${deux(date.getSeconds())}`
  );
}

/** The backup folder's "documents" sub-folder, the root its record folders live under. */
export function racineDocumentsSauvegarde(dossierSauvegarde: string): string {
  return dossierSauvegarde.replace(/[/\\]+$/, '') + '/documents';
}

// ---------------------------------------------------------------------------
// Building

const encodeur = new TextEncoder();

function manifeste(
  dossier: unknown,
  documents: LigneManifeste[],
  version: string,
  bibliotheque: boolean,
  env?: Environnement,
): ManifesteComplet {
  return {
    app: 'velaune',
    type: 'dossier-complet',
    schema: 'velaune/dossier-complet',
    version,
    date: instant(env).toISOString(),
    ...(bibliotheque ? { bibliotheque: true as const } : {}),
    nbDocuments: documents.length,
    documents,
    dossier,
  };
}

/** The bytes of a complete archive: the manifest, then each document under "documents/". */
export function construireDossierComplet(
  dossier: unknown,
  documents: unknown,
  version = '',
  env?: Environnement,
): Uint8Array {
  const docs = Array.isArray(documents) ? (documents as Document[]) : [];
  const lignes = docs.map((d) => ({
    nom: nettoyerNomPiece(d.nom),
    taille: d.data.length,
    empreinte: crc32(d.data),
  }));
  return ecrireZip([
    {
      nom: nomManifesteComplet,
      data: encodeur.encode(JSON.stringify(manifeste(dossier, lignes, version, false, env))),
    },
    ...docs.map((d, i) => ({ nom: PREFIXE_DOCUMENTS + lignes[i].nom, data: d.data })),
  ]);
}

const nombreOuZero = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

/**
 * The name a document lies under in the backup folder: the one the caller gives
 * (the name the vault stored it under), else its own name. It is kept as it is,
 * ".." and all, since the file bears exactly that name; only a name that could
 * not be a file of the folder is cleaned.
 */
function nomStocke(ligne: Partial<LigneManifeste>): string | null {
  const nom = typeof ligne.fichier === 'string' && ligne.fichier !== '' ? ligne.fichier : ligne.nom;
  if (typeof nom !== 'string' || nom === '') return null;
  return /[/\\]/.test(nom) ? nettoyerNomPiece(nom) : nom;
}

/**
 * The bytes of a library archive: the manifest alone, its lines taken from the
 * caller. A line names its stored file (`fichier`) whenever that name is not its
 * cleaned `nom`, so a document whose name the cleaning changed is found again.
 */
export function construireColisBibliotheque(
  dossier: unknown,
  lignes: readonly Partial<LigneManifeste>[],
  version = '',
  env?: Environnement,
): Uint8Array {
  const documents = lignes.map((l) => {
    const nom = nettoyerNomPiece(l.nom);
    const ligne: LigneManifeste = {
      nom,
      taille: nombreOuZero(l.taille),
      empreinte: nombreOuZero(l.empreinte),
    };
    const fichier = nomStocke(l);
    if (fichier !== null && fichier !== nom) ligne.fichier = fichier;
    return ligne;
  });
  const texte = JSON.stringify(manifeste(dossier, documents, version, true, env));
  return ecrireZip([{ nom: nomManifesteBibliotheque, data: encodeur.encode(texte) }]);
}

/** A library archive with the names the backup folder stored each document under; flags an archive over 200 MiB. */
export function preparerColisBibliotheque(
  dossier: unknown,
  lignes: readonly LigneManifeste[],
  places: ReadonlyMap<string, string> | null | undefined,
  version = '',
  env?: Environnement,
): { bytes: Uint8Array; tropVolumineux: boolean } {
  const placees = lignes.map((l) => {
    const place = places?.get(l.nom);
    return place !== undefined && place !== l.nom ? { ...l, fichier: place } : l;
  });
  const bytes = construireColisBibliotheque(dossier, placees, version, env);
  return { bytes, tropVolumineux: bytes.length > tailleArchiveMax };
}

// ---------------------------------------------------------------------------
// Reading

export interface DossierCompletLu {
  dossier: unknown;
  manifeste: Record<string, unknown>;
  documents: Document[];
  bibliotheque: boolean;
  /** The manifest's lines of a library archive; empty otherwise. */
  fiches: unknown[];
}

const decodeurStrict = new TextDecoder('utf-8', { fatal: true });

/** An entry name kept as a document name only when it names a file directly under "documents/". */
function nomDocument(nom: string): string | null {
  if (!nom.startsWith(PREFIXE_DOCUMENTS)) return null;
  const reste = nom.slice(PREFIXE_DOCUMENTS.length);
  return reste === '' || reste.includes('..') || reste.includes('/') || reste.includes('\\') ? null : reste;
}

/** Reads the bytes of an archive; fails with a fixed French message. */
export function ouvrirDossierComplet(octets: Uint8Array | null | undefined): DossierCompletLu {
  if (!octets || octets.length === 0) throw new Error(messagesDossierComplet.vide);
  if (octets.length > tailleArchiveMax) throw new Error(messagesDossierComplet.tropVolumineux);
  const entrees = lireZip(octets);
  const entreeManifeste = entrees.find((e) => NOMS_MANIFESTE.includes(e.nom));
  if (!entreeManifeste) throw new Error(messagesDossierComplet.pasUnDossierComplet);
  let valeur: unknown;
  try {
    valeur = JSON.parse(decodeurStrict.decode(entreeManifeste.data));
  } catch {
    throw new Error(messagesDossierComplet.manifesteIllisible);
  }
  // Nested deeper than any record: nothing of it could be stored.
  if (tropProfond(valeur)) throw new Error(messagesDossierComplet.manifesteIllisible);
  const lu = valeur as Record<string, unknown> | null;
  if (lu === null || typeof lu !== 'object' || !lu.dossier)
    throw new Error(messagesDossierComplet.aucunDossier);
  const documents: Document[] = [];
  for (const entree of entrees) {
    if (NOMS_MANIFESTE.includes(entree.nom)) continue;
    const nom = nomDocument(entree.nom);
    if (nom !== null) documents.push({ nom, data: entree.data });
  }
  const bibliotheque = lu.bibliotheque === true;
  return {
    dossier: lu.dossier,
    manifeste: lu,
    documents,
    bibliotheque,
    fiches: bibliotheque && Array.isArray(lu.documents) ? lu.documents : [],
  };
}

export type VerdictPiece = 'absente' | 'taille' | 'empreinte' | 'ok';

/** Checks bytes found for a manifest line; a size or fingerprint of 0 or missing is not compared. */
export function verifierPiece(ligne: unknown, octets: Uint8Array | null | undefined): VerdictPiece {
  if (!octets || octets.length === 0) return 'absente';
  const l = estObjet(ligne) ? ligne : {};
  const taille = enNombre(l.taille);
  if (taille > 0 && taille !== octets.length) return 'taille';
  const empreinte = enNombre(l.empreinte);
  if (empreinte > 0 && empreinte !== crc32(octets)) return 'empreinte';
  return 'ok';
}

export interface PiecesBibliotheque {
  documents: Document[];
  manquantes: string[];
  abimees: { nom: string; cause: 'taille' | 'empreinte' }[];
}

/**
 * Fetches the documents a library archive names from the backup folder (the stored
 * one unless given), under the archive's own record folder. A piece that does not
 * match its line is left out, so that an import never replaces a correct document
 * by a corrupt one.
 */
export async function chargerPiecesBibliotheque(
  dossier: unknown,
  lignes: readonly unknown[],
  dossierSauvegarde?: string | null,
): Promise<PiecesBibliotheque> {
  const resultat: PiecesBibliotheque = { documents: [], manquantes: [], abimees: [] };
  const valides = lignes.filter((l): l is Record<string, unknown> => estObjet(l) && !!l.nom);
  const chemin = dossierSauvegarde || lireDossierSauvegarde();
  if (!estNatif() || !chemin) {
    resultat.manquantes = valides.map((l) => enTexte(l.nom));
    return resultat;
  }
  const racine = racineDocumentsSauvegarde(chemin);
  const cle = cleDossierCoffre(estObjet(dossier) ? dossier : null);
  for (const ligne of valides) {
    const nom = enTexte(ligne.nom);
    const fichier = typeof ligne.fichier === 'string' && ligne.fichier !== '' ? ligne.fichier : nom;
    const octets = await lireDocumentCoffre(cle, fichier, racine);
    const verdict = verifierPiece(ligne, octets);
    if (verdict === 'ok') resultat.documents.push({ nom, data: octets! });
    else if (verdict === 'absente') resultat.manquantes.push(nom);
    else resultat.abimees.push({ nom, cause: verdict });
  }
  return resultat;
}

/** A file the user picked (or one built from dropped bytes). */
export type FichierChoisi = Pick<File, 'name' | 'size' | 'arrayBuffer' | 'text'>;

export interface FichierCompletLu {
  dossier: unknown;
  documents: Document[];
  manifeste: Record<string, unknown>;
  bibliotheque: boolean;
  piecesManquantes: string[];
  piecesAbimees: { nom: string; cause: 'taille' | 'empreinte' }[];
}

export function messageLectureFichier(): string {
  return traduireOu('station.errLectureFichier', dictionnaireFr.station.errLectureFichier);
}

/** Reads a picked complete-record archive, with the backup folder's documents for a library archive. */
export async function lireFichierComplet(fichier: FichierChoisi): Promise<FichierCompletLu> {
  // A file over the limit is not even read: the limit bounds what an import may hold in memory.
  if (fichier.size > tailleArchiveMax) throw new Error(messagesDossierComplet.tropVolumineux);
  let octets: Uint8Array;
  try {
    octets = new Uint8Array(await fichier.arrayBuffer());
  } catch {
    throw new Error(messageLectureFichier());
  }
  const lu = ouvrirDossierComplet(octets);
  if (!lu.bibliotheque) {
    return { ...sansFiches(lu), piecesManquantes: [], piecesAbimees: [] };
  }
  const pieces = await chargerPiecesBibliotheque(lu.dossier, lu.fiches);
  return {
    ...sansFiches(lu),
    documents: pieces.documents,
    piecesManquantes: pieces.manquantes,
    piecesAbimees: pieces.abimees,
  };
}

function sansFiches(lu: DossierCompletLu): Omit<FichierCompletLu, 'piecesManquantes' | 'piecesAbimees'> {
  return {
    dossier: lu.dossier,
    documents: lu.documents,
    manifeste: lu.manifeste,
    bibliotheque: lu.bibliotheque,
  };
}

/** The fixed French notice appended to an import message when a backup lacked documents; "" otherwise. */
export function avisPiecesManquantes(
  lu: Pick<FichierCompletLu, 'bibliotheque' | 'piecesManquantes' | 'piecesAbimees'> | null | undefined,
): string {
  if (!lu?.bibliotheque) return '';
  const m = lu.piecesManquantes?.length ?? 0;
  const d = lu.piecesAbimees?.length ?? 0;
  if (m === 0 && d === 0) return '';
  let avis = '\n\nAttention : cette sauvegarde ne contient pas la totalité de vos documents.\n\n';
  if (m > 0) {
    avis +=
      `· ${m} ${m === 1 ? 'document est introuvable' : 'documents sont introuvables'} dans le dossier de ` +
      'sauvegarde. Si vos fichiers sont sur un cloud, laissez-le finir de se synchroniser, puis rechargez.\n';
  }
  if (d > 0) {
    avis +=
      `· ${d} ${d === 1 ? 'document est arrivé abîmé' : 'documents sont arrivés abîmés'} (leur contenu ne ` +
      "correspond pas à ce qui avait été enregistré). Ils n'ont pas été restaurés, pour ne pas remplacer un " +
      'fichier correct par un fichier corrompu.\n';
  }
  return avis + "\nVos données, elles, sont complètes. Les documents d'origine restent là où ils étaient.";
}

// ---------------------------------------------------------------------------
// The vault side of a backup

export interface DocumentsCoffre {
  docs: Document[];
  fiches: LigneManifeste[];
  manquants: string[];
}

/** The names of a record's vault documents, its folder brought up to date first. */
export async function listerPiecesCoffre(dossier: Record<string, unknown>): Promise<string[]> {
  const cle = cleDossierCoffre(dossier);
  const id = typeof dossier.id === 'string' ? dossier.id : '';
  await migrerCoffreParId(id, cle, libelleOuDossier(dossier));
  return listerDocumentsCoffre(cle);
}

/**
 * Walks a record's vault folder (brought up to date first) one document after the
 * other: each non-empty one is handed to `traiter` with its manifest line before the
 * next is read, so a caller that keeps nothing holds one document at a time.
 * Gives the names that could not be read or were empty.
 */
export async function parcourirPiecesCoffre(
  dossier: unknown,
  traiter: (document: Document, ligne: LigneManifeste) => Promise<void> | void,
): Promise<string[]> {
  const manquants: string[] = [];
  if (!estNatif() || !estObjet(dossier)) return manquants;
  const cle = cleDossierCoffre(dossier);
  for (const nom of await listerPiecesCoffre(dossier)) {
    const data = await lireDocumentCoffre(cle, nom);
    if (!data || data.length === 0) {
      manquants.push(nom);
      continue;
    }
    await traiter({ nom, data }, { nom, taille: data.length, empreinte: crc32(data) });
  }
  return manquants;
}

/** Reads every document of a record's vault folder (brought up to date first), with its manifest line. */
export async function lirePiecesCoffre(dossier: unknown): Promise<DocumentsCoffre> {
  const docs: Document[] = [];
  const fiches: LigneManifeste[] = [];
  const manquants = await parcourirPiecesCoffre(dossier, (doc, ligne) => {
    docs.push(doc);
    fiches.push(ligne);
  });
  return { docs, fiches, manquants };
}

export interface Depot {
  /** Names written. */
  ecrits: number;
  echecs: string[];
  renommes: { avant: string; apres: string }[];
  /** Each name given → the name it was stored under. */
  places: Map<string, string>;
}

/**
 * Writes documents into a record folder of a vault (the user's, or the one `racine`
 * names), one after the other. The native side cleans every name and never
 * overwrites: a name already taken by other bytes gives a free name, reported.
 */
export async function deposerDans(
  cle: string,
  documents: readonly Partial<Document>[],
  racine?: string,
): Promise<Depot> {
  const depot = depotVide();
  if (!estNatif()) return depot;
  for (const doc of documents) await deposerUn(depot, cle, doc, racine);
  return depot;
}

export function depotVide(): Depot {
  return { ecrits: 0, echecs: [], renommes: [], places: new Map() };
}

/**
 * Writes one document into `depot`'s account. `sous` is the name to store it
 * under when that is not its own (a name the folder already holds these bytes
 * under); the document keeps its own name in the account.
 */
export async function deposerUn(
  depot: Depot,
  cle: string,
  doc: Partial<Document> | null | undefined,
  racine?: string,
  sous?: string,
): Promise<void> {
  if (!doc?.nom) return;
  const place = doc.data ? await ecrireDocumentCoffre(cle, sous ?? doc.nom, doc.data, racine) : null;
  noterDepot(depot, doc.nom, place, sous);
}

/**
 * Enters in `depot` where the document `nom` was stored (null: its copy failed),
 * `sous` being the name it was asked to go under when that is not its own.
 */
export function noterDepot(depot: Depot, nom: string, place: string | null, sous?: string): void {
  if (place === null) {
    depot.echecs.push(nom);
    return;
  }
  depot.ecrits++;
  depot.places.set(nom, place);
  // Back under the name it was given before is no renaming of this pass.
  if (place !== nom && place !== sous) depot.renommes.push({ avant: nom, apres: place });
}

/** Copies a record's documents into the backup folder's "documents" sub-folder. */
export async function deposerPiecesSauvegarde(
  dossierSauvegarde: string,
  dossier: unknown,
  documents: readonly Partial<Document>[],
): Promise<Omit<Depot, 'ecrits'>> {
  const { echecs, renommes, places } = await deposerDans(
    cleDossierCoffre(estObjet(dossier) ? dossier : null),
    documents,
    racineDocumentsSauvegarde(dossierSauvegarde),
  );
  return { echecs, renommes, places };
}
