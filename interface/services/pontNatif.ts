// The one way from the interface to the native shell. Each wrapper builds its
// command's arguments under their exact keys, maps the reply to a plain value and
// turns every failure into a neutral value (some after a native error dialog): no
// native failure ever reaches the caller as an exception. Outside the shell (a plain
// browser) the wrappers call nothing and return their neutral value.

import type {
  ArgsCommande,
  Evenements,
  Generation,
  NomCommandeJson,
  NomEvenement,
  ObjetPontNatif,
  PieceSauvegardee,
  ReponseCommande,
} from './commandes';
import { dictionnaireFr } from '../langues/fr';
import { estObjet } from '../modele/commun';
import { cleRacineCoffre } from './cles';
import { stockageParDefaut } from './stockage';
import { traduireOu, type ValeursTexte } from './langue';
import { nomCourtProduit } from './marqueProduit';

function objetPont(): ObjetPontNatif | undefined {
  try {
    return globalThis.__ORV_NATIF__ ?? undefined;
  } catch {
    return undefined;
  }
}

/** True inside the desktop shell: its bridge object is on the page. */
export function estNatif(): boolean {
  return objetPont() !== undefined;
}

type ArgsOptionnels<N extends NomCommandeJson> =
  ArgsCommande<N> extends Record<string, never> ? [args?: ArgsCommande<N>] : [args: ArgsCommande<N>];

/**
 * Sends a command and resolves with its reply, typed by the command map (the shell is
 * trusted to answer in that type); rejects with the error text. For the callers that
 * need no wrapper (durable space, dialogs, zoom, window).
 */
export async function invoquer<N extends NomCommandeJson>(
  nom: N,
  ...args: ArgsOptionnels<N>
): Promise<ReponseCommande<N>> {
  const pont = objetPont();
  if (!pont) throw new Error('pont natif absent');
  return (await pont.invoquer(nom, ...args)) as ReponseCommande<N>;
}

/** Listens to an event of the shell; returns the function that stops listening. */
export function ecouter<E extends NomEvenement>(
  evenement: E,
  rappel: (charge: Evenements[E]) => void,
): () => void {
  const pont = objetPont();
  if (!pont) return () => {};
  try {
    const arreter = pont.ecouter(evenement, rappel as (charge: unknown) => void);
    return () => {
      try {
        if (typeof arreter === 'function') arreter();
      } catch {
        // already stopped on the native side
      }
    };
  } catch {
    return () => {};
  }
}

/** The text of a failure: its message when it has one, else the failure as text. */
export function texteErreur(erreur: unknown): string {
  try {
    const message = (erreur as { message?: unknown } | null | undefined)?.message;
    if (typeof message === 'string' && message !== '') return message;
    return String(erreur);
  } catch {
    return '';
  }
}

/** Addresses handed to the system's default handler; anything else could launch local programs. */
const LIEN_EXTERNE = /^(?:https?|mailto|tel):/i;
export function estLienExterne(adresse: string): boolean {
  return LIEN_EXTERNE.test(adresse);
}

// The French texts of the error dialogs, also the fallback when a translation lacks them.
const REPLIS_ERREURS = {
  errLien: dictionnaireFr.pont.errLien,
  errImportDoc: dictionnaireFr.pont.errImportDoc,
  errOuvrirDoc: dictionnaireFr.pont.errOuvrirDoc,
  errOuvrirCoffre: dictionnaireFr.pont.errOuvrirCoffre,
  errCorbeille: dictionnaireFr.pont.errCorbeille,
  errEcriture: dictionnaireFr.pont.errEcriture,
} as const;
type CleErreur = keyof typeof REPLIS_ERREURS;

async function signalerErreur(cle: CleErreur, valeurs: ValeursTexte): Promise<void> {
  try {
    await invoquer('plugin:dialog|message', {
      message: traduireOu(`pont.${cle}`, REPLIS_ERREURS[cle], valeurs),
      title: nomCourtProduit,
      kind: 'error',
    });
  } catch {
    // a dialog that cannot be shown changes nothing
  }
}

type Issue = { readonly ok: true; readonly reponse: unknown } | { readonly ok: false };

interface Signalement {
  readonly cle: CleErreur;
  readonly valeurs?: ValeursTexte;
}

/** Runs one native call; on failure shows the dialog, if any, before answering. */
async function executer(envoi: () => Promise<unknown>, signalement?: Signalement): Promise<Issue> {
  try {
    return { ok: true, reponse: await envoi() };
  } catch (erreur) {
    if (signalement)
      await signalerErreur(signalement.cle, { ...signalement.valeurs, err: texteErreur(erreur) });
    return { ok: false };
  }
}

function appeler<N extends NomCommandeJson>(
  nom: N,
  args: ArgsCommande<N> | undefined,
  signalement?: Signalement,
): Promise<Issue> {
  return executer(
    () => (args === undefined ? objetPont()!.invoquer(nom) : objetPont()!.invoquer(nom, args)),
    signalement,
  );
}

// Between this page and its own shell, documents cross the bridge as bytes: a
// reply asked as raw bytes, and bytes sent as the raw body with the command's
// other arguments in a header. The shell still speaks the JSON forms to any other caller.

function appelerOctets<N extends 'lire_document_coffre' | 'lire_generation'>(
  nom: N,
  args: ArgsCommande<N>,
): Promise<Issue> {
  return executer(() => objetPont()!.invoquerOctets(nom, args));
}

function appelerAvecOctets<N extends 'ecrire_document_coffre'>(
  nom: N,
  args: Omit<ArgsCommande<N>, 'octets'>,
  octets: Uint8Array | ArrayLike<number>,
): Promise<Issue> {
  const corps = octets instanceof Uint8Array ? octets : Uint8Array.from(octets);
  return executer(() =>
    objetPont()!.invoquerBrut(nom, corps, { 'x-orv-arguments': encodeURIComponent(JSON.stringify(args)) }),
  );
}

function racineStockee(): string | undefined {
  try {
    const valeur = stockageParDefaut()?.getItem(cleRacineCoffre);
    return typeof valeur === 'string' && valeur !== '' ? valeur : undefined;
  } catch {
    return undefined;
  }
}

/** Adds `racine` (the caller's, else the stored one) or leaves the key out entirely. */
function avecRacine<A extends object>(args: A, racine?: string | null): A & { racine?: string } {
  const choisie = typeof racine === 'string' && racine !== '' ? racine : racineStockee();
  return choisie === undefined ? args : { ...args, racine: choisie };
}

function listeOuVide<T>(issue: Issue): T[] {
  return issue.ok && Array.isArray(issue.reponse) ? (issue.reponse as T[]) : [];
}

/** The replied bytes, raw or as a list of byte values; null when they are neither. */
function octetsDeReponse(issue: Issue): Uint8Array | null {
  if (issue.ok && issue.reponse instanceof Uint8Array) return issue.reponse;
  if (!issue.ok || !Array.isArray(issue.reponse)) return null;
  const liste: unknown[] = issue.reponse;
  for (const n of liste) {
    if (typeof n !== 'number' || !Number.isInteger(n) || n < 0 || n > 255) return null;
  }
  return Uint8Array.from(liste as number[]);
}

// ---------------------------------------------------------------------------
// Wrappers

/** Opens a web, mail or telephone address with the system's handler (a new tab outside the shell). */
export async function ouvrirLien(url: string): Promise<void> {
  if (!url || !estLienExterne(url)) return;
  if (!estNatif()) {
    try {
      globalThis.open?.(url, '_blank', 'noopener,noreferrer');
    } catch {
      // a refused pop-up changes nothing
    }
    return;
  }
  await appeler('ouvrir_lien', { url }, { cle: 'errLien', valeurs: { url } });
}

/** Copies a picked file into the vault; the final file name, or null. */
export async function importerDocument(
  source: string,
  sousDossier: string,
  nomCible: string,
): Promise<string | null> {
  if (!estNatif()) return null;
  const issue = await appeler('importer_document', avecRacine({ source, sousDossier, nomCible }), {
    cle: 'errImportDoc',
  });
  return issue.ok && typeof issue.reponse === 'string' ? issue.reponse : null;
}

export async function ouvrirDocument(sousDossier: string, nom: string): Promise<void> {
  if (!estNatif()) return;
  await appeler('ouvrir_document', avecRacine({ sousDossier, nom }), { cle: 'errOuvrirDoc' });
}

export async function listerDocumentsCoffre(sousDossier: string, racine?: string | null): Promise<string[]> {
  if (!estNatif()) return [];
  return listeOuVide<string>(await appeler('lister_documents_coffre', avecRacine({ sousDossier }, racine)));
}

export async function cheminCoffre(sousDossier: string): Promise<string> {
  if (!estNatif()) return '';
  const issue = await appeler('chemin_coffre', avecRacine({ sousDossier }));
  return issue.ok && typeof issue.reponse === 'string' ? issue.reponse : '';
}

export async function ouvrirCoffre(sousDossier: string): Promise<void> {
  if (!estNatif()) return;
  await appeler('ouvrir_coffre', avecRacine({ sousDossier }), { cle: 'errOuvrirCoffre' });
}

export async function corbeilleDocument(sousDossier: string, nom: string): Promise<boolean> {
  if (!estNatif()) return false;
  return (await appeler('corbeille_document', avecRacine({ sousDossier, nom }), { cle: 'errCorbeille' })).ok;
}

export async function lireDocumentCoffre(
  sousDossier: string,
  nom: string,
  racine?: string | null,
): Promise<Uint8Array | null> {
  if (!estNatif()) return null;
  return octetsDeReponse(
    await appelerOctets('lire_document_coffre', avecRacine({ sousDossier, nom }, racine)),
  );
}

export async function marquerDossierSauvegarde(chemin: string): Promise<boolean> {
  if (!estNatif() || !chemin) return false;
  return (await appeler('marquer_dossier_sauvegarde', { chemin })).ok;
}

export async function retrouverSauvegardes(): Promise<string[]> {
  if (!estNatif()) return [];
  return listeOuVide<string>(await appeler('retrouver_sauvegardes', undefined));
}

export async function dossierExiste(chemin: string): Promise<boolean> {
  if (!estNatif() || !chemin) return false;
  const issue = await appeler('dossier_existe', { chemin });
  return issue.ok && issue.reponse === true;
}

/**
 * Writes `octets` to the absolute path `chemin` (atomic on the native side). The bytes
 * travel as the raw request body and the path, percent-encoded, in "x-orv-chemin".
 */
export async function ecrireFichier(
  chemin: string,
  octets: Uint8Array | ArrayBuffer | ArrayLike<number>,
  silencieux = false,
): Promise<boolean> {
  if (!estNatif()) return false;
  const issue = await executer(
    () => {
      const corps =
        octets instanceof Uint8Array || octets instanceof ArrayBuffer ? octets : Uint8Array.from(octets);
      return objetPont()!.invoquerBrut('ecrire_fichier', corps, {
        'x-orv-chemin': encodeURIComponent(chemin),
      });
    },
    silencieux ? undefined : { cle: 'errEcriture' },
  );
  return issue.ok;
}

/** Renames a record's vault folder; failures are ignored. */
export async function renommerCoffre(ancien: string, nouveau: string): Promise<void> {
  if (!estNatif()) return;
  await appeler('renommer_coffre', avecRacine({ ancien, nouveau }));
}

/** Moves a record's vault folder to its key; failures are ignored. */
export async function migrerCoffreParId(
  id: string,
  cleCible: string,
  ancienLibelle?: string | null,
): Promise<void> {
  if (!estNatif()) return;
  await appeler('migrer_coffre_par_id', avecRacine({ id, cleCible, ancienLibelle: ancienLibelle || null }));
}

/** Prunes the dated archives; the number of files removed. */
export async function elaguerGenerations(
  dossier: string,
  prefixe: string,
  garderRecentes: number,
  garderJours: number,
): Promise<number> {
  if (!estNatif()) return 0;
  const issue = await appeler('elaguer_generations', { dossier, prefixe, garderRecentes, garderJours });
  return issue.ok && typeof issue.reponse === 'number' && Number.isFinite(issue.reponse) ? issue.reponse : 0;
}

export async function listerGenerations(dossier: string): Promise<Generation[]> {
  if (!estNatif()) return [];
  return listeOuVide<Generation>(await appeler('lister_generations', { dossier }));
}

export async function lireGeneration(dossier: string, fichier: string): Promise<Uint8Array | null> {
  if (!estNatif()) return null;
  return octetsDeReponse(await appelerOctets('lire_generation', { dossier, fichier }));
}

/** Writes a document into the vault; the name actually used, or null. */
export async function ecrireDocumentCoffre(
  sousDossier: string,
  nom: string,
  octets: Uint8Array | ArrayLike<number>,
  racine?: string | null,
): Promise<string | null> {
  if (!estNatif()) return null;
  const issue = await appelerAvecOctets(
    'ecrire_document_coffre',
    avecRacine({ sousDossier, nom }, racine),
    octets,
  );
  if (!issue.ok) return null;
  return typeof issue.reponse === 'string' && issue.reponse !== '' ? issue.reponse : nom;
}

/**
 * Copies a vault document of the record folder `sousDossier` (from the vault root
 * in use) into the same record folder under `racineSauvegarde`, under `precedente`'s
 * name when the bytes have its size and CRC-32. The bytes stay in the shell: only
 * their size, CRC-32 and stored name come back. Null when the document cannot be read.
 */
export async function copierDocumentSauvegarde(
  sousDossier: string,
  nom: string,
  racineSauvegarde: string,
  precedente?: { readonly fichier: string; readonly taille: number; readonly empreinte: number },
): Promise<PieceSauvegardee | null> {
  if (!estNatif()) return null;
  const issue = await appeler(
    'copier_document_sauvegarde',
    avecRacine({
      sousDossier,
      nom,
      racineSauvegarde,
      ...(precedente
        ? {
            fichierPrecedent: precedente.fichier,
            taillePrecedente: precedente.taille,
            empreintePrecedente: precedente.empreinte,
          }
        : {}),
    }),
  );
  if (!issue.ok || !estObjet(issue.reponse)) return null;
  const { taille, empreinte, fichier, erreur } = issue.reponse;
  if (typeof taille !== 'number' || typeof empreinte !== 'number') return null;
  return {
    taille,
    empreinte,
    fichier: typeof fichier === 'string' && fichier !== '' ? fichier : null,
    erreur: typeof erreur === 'string' ? erreur : '',
  };
}

// ---------------------------------------------------------------------------
// Vault folder keys

interface DossierCoffre {
  readonly libelle?: unknown;
  readonly id?: unknown;
}

/** The record's trimmed label, or "dossier". */
export function libelleOuDossier(dossier: DossierCoffre | null | undefined): string {
  const libelle = dossier?.libelle;
  return (typeof libelle === 'string' ? libelle.trim() : '') || 'dossier';
}

/** The record's vault sub-folder: its label, then "__" and its id reduced to safe characters. */
export function cleDossierCoffre(dossier: DossierCoffre | null | undefined): string {
  const id = dossier?.id;
  const idTexte = typeof id === 'string' || typeof id === 'number' ? String(id) : '';
  const idReduit = idTexte.replace(/[^A-Za-z0-9_-]/g, '');
  const libelle = libelleOuDossier(dossier);
  return idReduit === '' ? libelle : `${libelle}__${idReduit}`;
}
