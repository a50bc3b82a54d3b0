// The backup run: every real record into the backup folder the user chose, as a
// new dated archive (a library archive: its manifest names the documents, which
// lie once each in the folder's "documents" sub-folder), read back and compared
// before it counts, then the record's older archives pruned. A record unchanged
// since its last backup into the same folder that day is skipped. When nothing
// could be written because the folder has gone, the user is told and asked for
// its new place, and the run goes there.

import {
  cleDossierCoffre,
  copierDocumentSauvegarde,
  dossierExiste,
  ecrireFichier,
  elaguerGenerations,
  estNatif,
  invoquer,
  lireGeneration,
  listerGenerations,
  marquerDossierSauvegarde,
} from '../services/pontNatif';
import type { Generation } from '../services/commandes';
import { nomCourtProduit } from '../services/marqueProduit';
import { enTexte, estObjet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import { instant, type Environnement } from '../modele/horloge';
import { cleDerniereSauvegarde } from '../services/cles';
import {
  depotVide,
  listerPiecesCoffre,
  nettoyerNomPiece,
  noterDepot,
  ouvrirDossierComplet,
  preparerColisBibliotheque,
  racineDocumentsSauvegarde,
  tailleArchiveMax,
  type LigneManifeste,
} from './dossierComplet';
import { choisirDossierSauvegarde, lireDossierSauvegarde } from './dossierSauvegarde';
import { idNomGeneration, nomGenerationLibre, prefixeGeneration } from './nomsGenerations';
import { ecrireTexte, lireJson, stockageParDefaut, type Stockage } from '../services/stockage';
import { crc32 } from './zip';

/** Pruning keeps the 30 most recent archives of a record… */
export const garderRecentes = 30;
/** …and the newest one of each of its 120 most recent days. */
export const garderJours = 120;

export interface ManquantsDossier {
  dossier: string;
  docs: string[];
}

export interface RenommesDossier {
  dossier: string;
  sur: { avant: string; apres: string }[];
}

/** What one pass over the records reports. */
export interface PasseSauvegarde {
  /** Archives written and read back identical. */
  ecrits: number;
  /** Records whose archive was not written, did not read back identical, or whose backup failed. */
  echecs: string[];
  /** Per record written, the documents the backup does not hold. */
  manquants: ManquantsDossier[];
  /** Records whose archive exceeds 200 MiB: nothing written for them. */
  volumineux: string[];
  refuses: number;
  /** Per record, the documents stored under another name in the backup's documents folder. */
  renommes: RenommesDossier[];
  /** Records written while a document's copy failed: their older archives were kept. */
  tenus: string[];
  /** Records skipped: unchanged since their last backup into this folder, that day. */
  inchanges: number;
}

export type RaisonSauvegarde = 'web' | 'non-configure' | 'introuvable' | 'ecriture';

export type BilanSauvegarde =
  | { ok: false; raison: Exclude<RaisonSauvegarde, 'ecriture'> }
  | ({ ok: true; raison?: 'ecriture'; total: number } & PasseSauvegarde);

export interface EtatSauvegarde {
  empreinte: string;
  jour: string;
}

export type Verification = 'ok' | 'illisible' | 'taille' | 'contenu' | 'ouverture';

export interface OptionsSauvegarde {
  env?: Environnement;
  stockage?: Stockage | null;
  /** The size above which an archive is refused (200 MiB; smaller in tests). */
  tailleMax?: number;
}

// ---------------------------------------------------------------------------
// The states of the last backups

/** One key per folder and record: the folder's path in one spelling (separators, case), "|", the id. */
export function cleEtatSauvegarde(dossierSauvegarde: string, id: string): string {
  return dossierSauvegarde.replace(/\\/g, '/').replace(/\/+$/, '').toLowerCase() + '|' + id;
}

/** Every stored state; an empty object when there is none or it cannot be read. */
export function lireEtatsSauvegarde(
  stockage: Stockage | null = stockageParDefaut(),
): Record<string, EtatSauvegarde> {
  const lu = lireJson(stockage, cleDerniereSauvegarde);
  return estObjet(lu) ? (lu as Record<string, EtatSauvegarde>) : {};
}

/** Stores one state; a storage that refuses leaves the next run to write the archive again. */
export function noterSauvegarde(
  cle: string,
  empreinte: string,
  jour: string,
  stockage: Stockage | null = stockageParDefaut(),
): void {
  const etats = { ...lireEtatsSauvegarde(stockage), [cle]: { empreinte, jour } };
  ecrireTexte(stockage, cleDerniereSauvegarde, JSON.stringify(etats));
}

/** True unless the stored state holds this very fingerprint and day. */
export function sauvegardeAFaire(etat: unknown, empreinte: string, jour: string): boolean {
  if (!estObjet(etat)) return true;
  const avant = etat.empreinte;
  const le = etat.jour;
  if (typeof avant !== 'string' || avant === '' || typeof le !== 'string' || le === '') return true;
  return avant !== empreinte || le !== jour || empreinte === '';
}

// ---------------------------------------------------------------------------
// The archive

const encodeur = new TextEncoder();

/**
 * The fingerprint of an archive: the CRC-32 of its manifest without its `date`,
 * as decimal text; "" when the archive cannot be read. Two builds of the same
 * record with the same documents and version give the same fingerprint.
 */
export function empreinteManifeste(octets: Uint8Array | null | undefined): string {
  try {
    const { date: _date, ...reste } = ouvrirDossierComplet(octets).manifeste;
    return String(crc32(encodeur.encode(JSON.stringify(reste))));
  } catch {
    return '';
  }
}

/** Compares an archive written with the bytes read back from the folder. */
export function verifierGeneration(
  ecrits: Uint8Array | null | undefined,
  relus: Uint8Array | null | undefined,
): Verification {
  if (!ecrits || !relus) return 'illisible';
  if (ecrits.length !== relus.length) return 'taille';
  for (let i = 0; i < ecrits.length; i++) if (ecrits[i] !== relus[i]) return 'contenu';
  try {
    ouvrirDossierComplet(relus);
  } catch {
    return 'ouverture';
  }
  return 'ok';
}

// ---------------------------------------------------------------------------
// The run

/** A record as the results name it: its label, else its id. */
function nomDossier(dossier: unknown): string {
  if (!estObjet(dossier)) return '?';
  const libelle = typeof dossier.libelle === 'string' ? dossier.libelle : '';
  if (libelle !== '') return libelle;
  const id = dossier.id;
  return typeof id === 'string' && id !== '' ? id : typeof id === 'number' ? String(id) : '?';
}

function passeVide(): PasseSauvegarde {
  return {
    ecrits: 0,
    echecs: [],
    manquants: [],
    volumineux: [],
    refuses: 0,
    renommes: [],
    tenus: [],
    inchanges: 0,
  };
}

/**
 * The names under which the record's last archive in this folder found its
 * documents, by document name, with the size and fingerprint they had. A
 * document whose bytes the vault still holds goes back under that name instead
 * of being stored once more beside the copy under its plain name.
 */
async function placesPrecedentes(
  dossierSauvegarde: string,
  derniere: Generation | undefined,
): Promise<Map<string, LigneManifeste & { fichier: string }>> {
  const places = new Map<string, LigneManifeste & { fichier: string }>();
  if (!derniere) return places;
  let fiches: unknown[];
  try {
    fiches = ouvrirDossierComplet(await lireGeneration(dossierSauvegarde, derniere.fichier)).fiches;
  } catch {
    return places;
  }
  for (const fiche of fiches) {
    if (!estObjet(fiche) || typeof fiche.nom !== 'string') continue;
    if (typeof fiche.taille !== 'number' || typeof fiche.empreinte !== 'number') continue;
    places.set(fiche.nom, {
      nom: fiche.nom,
      fichier: typeof fiche.fichier === 'string' && fiche.fichier !== '' ? fiche.fichier : fiche.nom,
      taille: fiche.taille,
      empreinte: fiche.empreinte,
    });
  }
  return places;
}

/** The newest archive of each id part of the folder. */
function dernieresParId(generations: readonly Generation[]): Map<string, Generation> {
  const dernieres = new Map<string, Generation>();
  for (const g of generations) {
    const connue = dernieres.get(g.id);
    if (!connue || g.stamp > connue.stamp) dernieres.set(g.id, g);
  }
  return dernieres;
}

interface Passe {
  dossier: string;
  version: string;
  silencieux: boolean;
  pris: Set<string>;
  dernieres: Map<string, Generation>;
  bilan: PasseSauvegarde;
  options: OptionsSauvegarde;
}

async function sauvegarderUn(d: unknown, p: Passe): Promise<void> {
  const { dossier: travail, bilan, options } = p;
  const nom = nomDossier(d);
  const stockage = options.stockage === undefined ? stockageParDefaut() : options.stockage;
  // The documents' copy creates the folders it writes into: a folder gone since
  // (a drive unplugged) must not come back empty at its old place.
  if (!(await dossierExiste(travail))) {
    bilan.echecs.push(nom);
    return;
  }

  // Each document is read once by the shell, which stores those very bytes in the
  // backup and gives back their size and CRC-32: no document crosses the bridge.
  const racine = racineDocumentsSauvegarde(travail);
  const cle = cleDossierCoffre(estObjet(d) ? d : null);
  const depot = depotVide();
  const fiches: LigneManifeste[] = [];
  const manquants: string[] = [];
  if (estObjet(d)) {
    let precedentes: Map<string, LigneManifeste & { fichier: string }> | null = null;
    for (const nomDoc of await listerPiecesCoffre(d)) {
      precedentes ??= await placesPrecedentes(travail, p.dernieres.get(idNomGeneration(d)));
      const avant = precedentes.get(nettoyerNomPiece(nomDoc));
      const piece = await copierDocumentSauvegarde(cle, nomDoc, racine, avant);
      // A document that cannot be read, or is empty, is not in the backup.
      if (!piece || piece.taille === 0) {
        manquants.push(nomDoc);
        continue;
      }
      fiches.push({ nom: nomDoc, taille: piece.taille, empreinte: piece.empreinte });
      const memes = avant && avant.taille === piece.taille && avant.empreinte === piece.empreinte;
      noterDepot(depot, nomDoc, piece.fichier, memes ? avant.fichier : undefined);
    }
  }
  if (depot.renommes.length > 0) bilan.renommes.push({ dossier: nom, sur: depot.renommes });
  const copieRatee = depot.echecs.length > 0;
  manquants.push(...depot.echecs);

  const { bytes } = preparerColisBibliotheque(d, fiches, depot.places, p.version, options.env);
  if (bytes.length > (options.tailleMax ?? tailleArchiveMax)) {
    bilan.volumineux.push(nom);
    bilan.refuses++;
    return;
  }
  const empreinte = empreinteManifeste(bytes);
  const jour = aujourdhui(options.env);
  const cleEtat = cleEtatSauvegarde(travail, estObjet(d) && d.id != null ? enTexte(d.id) : '');
  if (!copieRatee && !sauvegardeAFaire(lireEtatsSauvegarde(stockage)[cleEtat], empreinte, jour)) {
    bilan.inchanges++;
    return;
  }

  const fichier = nomGenerationLibre(d, p.pris, instant(options.env));
  // Every name of the hour taken: an archive is never written over another.
  if (p.pris.has(fichier.toLowerCase())) {
    bilan.echecs.push(nom);
    return;
  }
  const ecrit = await ecrireFichier(`${travail}/${fichier}`, bytes, p.silencieux);
  p.pris.add(fichier.toLowerCase());
  if (!ecrit || verifierGeneration(bytes, await lireGeneration(travail, fichier)) !== 'ok') {
    bilan.echecs.push(nom);
    return;
  }

  bilan.ecrits++;
  noterSauvegarde(cleEtat, empreinte, jour, stockage);
  if (copieRatee) bilan.tenus.push(nom);
  else await elaguerGenerations(travail, prefixeGeneration(d), garderRecentes, garderJours);
  if (manquants.length > 0) bilan.manquants.push({ dossier: nom, docs: manquants });
}

/** One pass over the records, in their order, into one folder. */
export async function ecrireGenerations(
  dossiers: readonly unknown[],
  dossierSauvegarde: string,
  version: string,
  silencieux: boolean,
  options: OptionsSauvegarde = {},
): Promise<PasseSauvegarde> {
  const travail = dossierSauvegarde.replace(/[/\\]+$/, '');
  await marquerDossierSauvegarde(travail);
  const generations = await listerGenerations(travail);
  const passe: Passe = {
    dossier: travail,
    version,
    silencieux,
    pris: new Set(generations.map((g) => String(g.fichier).toLowerCase())),
    dernieres: dernieresParId(generations),
    bilan: passeVide(),
    options,
  };
  for (const d of dossiers) {
    try {
      await sauvegarderUn(d, passe);
    } catch {
      passe.bilan.echecs.push(nomDossier(d));
    }
  }
  return passe.bilan;
}

/** The native warning shown when the backup folder has gone. */
export function messageDossierIntrouvable(chemin: string): string {
  return (
    'Le dossier de sauvegarde est introuvable. Il a peut-être été déplacé ou renommé.\n\n' +
    `Ancien emplacement :\n${chemin}\n\n` +
    "Choisissez son nouvel emplacement à l'écran suivant."
  );
}

async function avertirDossierIntrouvable(chemin: string): Promise<void> {
  try {
    await invoquer('plugin:dialog|message', {
      message: messageDossierIntrouvable(chemin),
      title: nomCourtProduit,
      kind: 'warning',
    });
  } catch {
    // a dialog that cannot be shown changes nothing: the folder is asked for all the same
  }
}

/**
 * Backs up every real record (demonstration records and absent entries are left
 * out) into the backup folder. Never raises: what could not be done is in the result.
 */
export async function sauvegarderTout(
  dossiers: readonly unknown[],
  version: string,
  options: OptionsSauvegarde = {},
): Promise<BilanSauvegarde> {
  if (!estNatif()) return { ok: false, raison: 'web' };
  const stockage = options.stockage === undefined ? stockageParDefaut() : options.stockage;
  const chemin = lireDossierSauvegarde(stockage);
  if (!chemin) return { ok: false, raison: 'non-configure' };
  const gardes = dossiers.filter((d) => estObjet(d) && d.demo !== true);
  const total = gardes.length;

  // Nothing to back up, or a folder still there: the pass runs there first, silent.
  if (total === 0 || (await dossierExiste(chemin))) {
    const premiere = await ecrireGenerations(gardes, chemin, version, true, options);
    const aEcrire = total - premiere.refuses - premiere.inchanges;
    if (aEcrire <= 0 || premiere.ecrits > 0) return { ok: true, total, ...premiere };
    if (await dossierExiste(chemin)) return { ok: true, raison: 'ecriture', total, ...premiere };
  }
  await avertirDossierIntrouvable(chemin);
  const nouveau = await choisirDossierSauvegarde(stockage);
  if (!nouveau) return { ok: false, raison: 'introuvable' };
  return { ok: true, total, ...(await ecrireGenerations(gardes, nouveau, version, false, options)) };
}
