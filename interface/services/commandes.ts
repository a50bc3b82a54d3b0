// The commands the interface may send to the native shell: each name with its JSON
// arguments (exact keys) and its reply. The bridge and the test fake are both typed by
// this map, so a wrong name or key fails the type check.

/** A dated archive of the backup folder, as the shell lists it. */
export interface Generation {
  readonly fichier: string;
  readonly id: string;
  readonly nom: string;
  /** "AAAA-MM-JJ_HHhMMmSS" */
  readonly stamp: string;
  readonly octets: number;
}

/** A vault document as the backup copied it: its size and CRC-32, and the name stored (null: the copy failed). */
export interface PieceSauvegardee {
  readonly taille: number;
  readonly empreinte: number;
  readonly fichier: string | null;
  readonly erreur: string;
}

/** The records store as read: each key's text, and the keys whose file could not be read. */
export interface StockageLu {
  readonly cles: { readonly [cle: string]: string };
  readonly illisibles: string[];
}

interface Commande<A, R> {
  readonly args: A;
  readonly reponse: R;
}

/** The vault commands take the user's vault root, left out to use the default one. */
interface AvecRacine {
  readonly racine?: string;
}

type Filtres = readonly { readonly name: string; readonly extensions: readonly string[] }[];

export interface Commandes {
  // Program commands
  ouvrir_lien: Commande<{ readonly url: string }, null>;
  chemin_coffre: Commande<{ readonly sousDossier: string } & AvecRacine, string>;
  ouvrir_coffre: Commande<{ readonly sousDossier: string } & AvecRacine, null>;
  /** Every key of the records store (only those beginning with one of `prefixes` when given). */
  lire_stockage: Commande<{ readonly prefixes?: readonly string[] }, StockageLu>;
  /** Raw body and the header "x-orv-chemin": sent only through `invoquerBrut`. */
  ecrire_fichier: Commande<never, null>;
  dossier_existe: Commande<{ readonly chemin: string }, boolean>;
  ouvrir_document: Commande<{ readonly sousDossier: string; readonly nom: string } & AvecRacine, null>;
  /** Writes each key's text to the records store atomically; null removes the key. */
  ecrire_stockage: Commande<
    { readonly ecritures: { readonly [cle: string]: string | null } },
    { readonly ecrites: number }
  >;
  /** The bytes: a JSON array, or a Uint8Array when asked through `invoquerOctets`. */
  lire_generation: Commande<{ readonly dossier: string; readonly fichier: string }, number[] | Uint8Array>;
  renommer_coffre: Commande<{ readonly ancien: string; readonly nouveau: string } & AvecRacine, null>;
  importer_document: Commande<
    { readonly source: string; readonly sousDossier: string; readonly nomCible: string } & AvecRacine,
    string
  >;
  retrouver_coffres: Commande<Record<string, never>, string[]>;
  corbeille_document: Commande<{ readonly sousDossier: string; readonly nom: string } & AvecRacine, null>;
  lister_generations: Commande<{ readonly dossier: string }, Generation[]>;
  elaguer_generations: Commande<
    {
      readonly dossier: string;
      readonly prefixe: string;
      readonly garderRecentes: number;
      readonly garderJours: number;
    },
    number
  >;
  lire_espace_durable: Commande<Record<string, never>, string | null>;
  menu_dossier_ouvert: Commande<{ readonly ouvert: boolean }, null>;
  lire_document_coffre: Commande<
    { readonly sousDossier: string; readonly nom: string } & AvecRacine,
    number[] | Uint8Array
  >;
  migrer_coffre_par_id: Commande<
    { readonly id: string; readonly cleCible: string; readonly ancienLibelle: string | null } & AvecRacine,
    null
  >;
  retrouver_sauvegardes: Commande<Record<string, never>, string[]>;
  ecrire_espace_durable: Commande<{ readonly contenu: string }, null>;
  /** The bytes travel as the raw body, the other arguments in "x-orv-arguments" (`invoquerBrut`). */
  ecrire_document_coffre: Commande<
    { readonly sousDossier: string; readonly nom: string; readonly octets: readonly number[] } & AvecRacine,
    string
  >;
  lister_documents_coffre: Commande<{ readonly sousDossier: string } & AvecRacine, string[]>;
  /** Reads a vault document once and stores those bytes under the backup's documents root. */
  copier_document_sauvegarde: Commande<
    {
      readonly sousDossier: string;
      readonly nom: string;
      readonly racineSauvegarde: string;
      readonly fichierPrecedent?: string;
      readonly taillePrecedente?: number;
      readonly empreintePrecedente?: number;
    } & AvecRacine,
    PieceSauvegardee
  >;
  marquer_dossier_sauvegarde: Commande<{ readonly chemin: string }, null>;

  // Platform commands answered by the shell itself
  'plugin:dialog|message': Commande<
    {
      readonly message: string;
      readonly title?: string;
      readonly kind?: 'info' | 'warning' | 'error';
      readonly buttons?: 'Ok' | 'OkCancel' | 'YesNo';
      readonly okLabel?: string;
      readonly cancelLabel?: string;
    },
    boolean
  >;
  'plugin:dialog|open': Commande<
    {
      readonly title?: string;
      readonly directory?: boolean;
      readonly multiple?: boolean;
      readonly defaultPath?: string;
      readonly filters?: Filtres;
    },
    string | string[] | null
  >;
  'plugin:dialog|save': Commande<
    { readonly title?: string; readonly defaultPath?: string; readonly filters?: Filtres },
    string | null
  >;
  /** `path` must lie below the user's home folder. */
  'plugin:fs|write_text_file': Commande<{ readonly path: string; readonly contents: string }, null>;
  'plugin:webview|set_webview_zoom': Commande<{ readonly value: number }, null>;
  'plugin:window|destroy': Commande<Record<string, never>, null>;
}

export type NomCommande = keyof Commandes;
export type ArgsCommande<N extends NomCommande> = Commandes[N]['args'];
export type ReponseCommande<N extends NomCommande> = Commandes[N]['reponse'];
/** Commands sent with a JSON object (all but the raw file write). */
export type NomCommandeJson = Exclude<NomCommande, 'ecrire_fichier'>;

/** Events the shell sends to the page, with their payload. */
export interface Evenements {
  /** The user asked to close the main window; while someone listens, the page decides. */
  'fenetre:fermeture-demandee': null;
  'fenetre:glisser-deposer': {
    readonly type: 'enter' | 'over' | 'leave' | 'drop';
    readonly chemins: string[];
  };
}
export type NomEvenement = keyof Evenements;

/** The object the shell injects into the page at document start. */
export interface ObjetPontNatif {
  invoquer(nom: string, args?: object): Promise<unknown>;
  /** For a command that replies with bytes: they come as a Uint8Array instead of a JSON array. */
  invoquerOctets(nom: string, args?: object): Promise<unknown>;
  invoquerBrut(
    nom: string,
    octets: Uint8Array | ArrayBuffer,
    entetes: Record<string, string>,
  ): Promise<unknown>;
  ecouter(evenement: string, rappel: (charge: unknown) => void): () => void;
}

declare global {
  var __ORV_NATIF__: ObjetPontNatif | undefined;
}
