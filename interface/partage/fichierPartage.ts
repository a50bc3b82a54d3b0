// The share file and the recipients it is made for: the four built-in recipients,
// the personal ones the person adds, the screen's memory of what was ticked for
// whom, the file's content (keys in a fixed order) and its name.

import { enTexte } from '../modele/commun';
import { instant, type Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { nomTitulaire, type DestinatairePartage } from './extrait';
import { slugFichier } from '../modele/textes';

/** The built-in recipients, in the order the composer offers them. */
export const destinatairesPro: readonly DestinatairePartage[] = [
  { cle: 'medecin_travail', role: 'medecin_travail', employeur: false, paie: false, trace: true },
  { cle: 'assistant_social', role: 'assistant_social', employeur: false, paie: false, trace: true },
  {
    cle: 'correspondant_handicap',
    role: 'correspondant_handicap',
    employeur: true,
    paie: false,
    trace: false,
  },
  { cle: 'rh_paie', role: 'rh_paie', employeur: true, paie: true, trace: false },
];

/** A recipient the person added on the share screen. */
export interface DestinatairePerso {
  cle: string;
  nom: string;
  employeur: boolean;
  trace: boolean;
}

/** A personal recipient made on the screen: "perso-" and the time in base 36, its name trimmed. */
export function nouveauDestinatairePerso(
  nom: string,
  employeur: boolean,
  trace: boolean,
  env?: Environnement,
): DestinatairePerso {
  return { cle: `perso-${instant(env).getTime().toString(36)}`, nom: nom.trim(), employeur, trace };
}

/** A personal recipient as the composer reads it: the most restrictive role. */
export function versDestinataire(perso: DestinatairePerso): DestinatairePartage {
  return { ...perso, perso: true, role: 'lecteur_referent' };
}

/** What the share screen remembers while it stays mounted. */
export interface MemoirePartage {
  perso: DestinatairePerso[];
  /** Recipient key → the lines ticked when the last file was made for it. */
  coches: Record<string, string[]>;
  /** Recipient key → the trace choice of that file. */
  traces: Record<string, boolean>;
}

export const memoireVide = (): MemoirePartage => ({ perso: [], coches: {}, traces: {} });

export function memoireApresCreation(
  memoire: MemoirePartage,
  cle: string,
  coches: readonly string[],
  trace: boolean,
): MemoirePartage {
  return {
    ...memoire,
    coches: { ...memoire.coches, [cle]: [...coches] },
    traces: { ...memoire.traces, [cle]: trace },
  };
}

export function memoireApresAjout(memoire: MemoirePartage, perso: DestinatairePerso): MemoirePartage {
  return { ...memoire, perso: [...memoire.perso, perso] };
}

/** Without those recipients and their remembered ticks; their trace choices stay. */
export function memoireApresRetrait(memoire: MemoirePartage, cles: Iterable<string>): MemoirePartage {
  const retires = new Set(cles);
  const coches: Record<string, string[]> = {};
  for (const [cle, liste] of Object.entries(memoire.coches)) if (!retires.has(cle)) coches[cle] = liste;
  return { ...memoire, perso: memoire.perso.filter((p) => !retires.has(p.cle)), coches };
}

/** The trace default of a recipient: the choice of its last file, else its own. */
export function traceParDefaut(memoire: MemoirePartage, destinataire: DestinatairePartage): boolean {
  const memo = memoire.traces[destinataire.cle];
  return typeof memo === 'boolean' ? memo : destinataire.trace;
}

/** The share file, keys in the order the receiving side expects. */
export interface FichierPartage {
  app: string;
  type: 'dossier-partage';
  version: string;
  date: string;
  role: string;
  titulaireLibelle: string;
  perimetre: null;
  titreDeclare: false;
  consultation: boolean;
  dossier: Dossier;
}

export interface ProduitPartage {
  /** The product short name. */
  app: string;
  version: string;
}

export function construireFichierPartage(
  extrait: Dossier,
  source: Dossier,
  destinataire: DestinatairePartage,
  trace: boolean,
  produit: ProduitPartage,
  env?: Environnement,
): FichierPartage {
  return {
    app: produit.app,
    type: 'dossier-partage',
    version: produit.version,
    date: instant(env).toISOString(),
    role: destinataire.perso ? 'lecteur_referent' : destinataire.role,
    titulaireLibelle: nomTitulaire(source.profil),
    perimetre: null,
    titreDeclare: false,
    consultation: !trace,
    dossier: extrait,
  };
}

/** The file's text: JSON indented by two spaces. */
export function texteFichierPartage(fichier: FichierPartage): string {
  return JSON.stringify(fichier, null, 2);
}

/** "partage-", the recipient, "-", the holder ("dossier" when nameless), ".orv.json". */
export function nomFichierPartage(destinataire: DestinatairePartage, source: Dossier): string {
  const pour = slugFichier(destinataire.perso ? enTexte(destinataire.nom ?? '') : destinataire.role);
  const de = slugFichier(nomTitulaire(source.profil)) || 'dossier';
  return `partage-${pour}-${de}.orv.json`;
}
