// Rules of the documents screen: the files of the record's folder compared with its
// entries, picked and dropped paths, the issuers known to the record, the filters, the
// badges of a card, and the entries written when a file is classified. Pure: the
// clock and the random source come from an `Environnement`.

import { estObjet } from '../modele/commun';
import { anciensMembres, personnesDuDossier } from '../modele/foyer';
import { instant, type Environnement } from '../modele/horloge';
import type { DossierSuivi } from '../services/contexteEcran';
import type { LigneJournal, PieceCoffre } from '../modele/types';
import { lignesLiees } from '../persistance/liensPieces';
import { devinerClassement, plier, type Devinette } from './devinerClassement';
import { courrierDuDocument, type CourrierRecu } from './courriersRecus';
import {
  categoriesDocuments,
  typeDuMenu,
  emetteursParDefaut,
  libellePeriode,
  libelleSourceDocument,
  libelleTypeDocument,
} from './vocabulaire';

// ---------------------------------------------------------------------------
// Files

/** The extensions a picked or dropped file may have. */
export const extensionsDocuments = ['pdf', 'jpg', 'jpeg', 'png', 'heic', 'webp'] as const;

/** The last component of a path ("/" or "\" separated); the whole path when it is empty. */
export function nomDeChemin(chemin: string): string {
  const nom = chemin.slice(Math.max(chemin.lastIndexOf('/'), chemin.lastIndexOf('\\')) + 1);
  return nom === '' ? chemin : nom;
}

/** Whether the text after the path's last "." is one of the six extensions, in any case. */
export function extensionAcceptee(chemin: string): boolean {
  const point = chemin.lastIndexOf('.');
  if (point < 0) return false;
  const extension = chemin.slice(point + 1).toLowerCase();
  return (extensionsDocuments as readonly string[]).includes(extension);
}

/** A file waiting for the classification dialog. */
export interface FichierEnAttente {
  /** The full path of a picked or dropped file; absent for a file already in the folder. */
  chemin?: string;
  nomFichier: string;
  devinette: Devinette;
  dejaPresent?: true;
}

export function fichiersChoisis(chemins: readonly string[], connus: readonly string[]): FichierEnAttente[] {
  return chemins.map((chemin) => {
    const nomFichier = nomDeChemin(chemin);
    return { chemin, nomFichier, devinette: devinerClassement(nomFichier, connus) };
  });
}

/** The dropped paths that are documents (none may be left). */
export function fichiersDeposes(chemins: readonly string[], connus: readonly string[]): FichierEnAttente[] {
  return fichiersChoisis(chemins.filter(extensionAcceptee), connus);
}

export interface EtatDossier {
  /** The folder's files no entry names, in listing order, each with its guess. */
  aClasser: FichierEnAttente[];
  /** The file names of entries the listing does not hold. */
  manquants: ReadonlySet<string>;
}

const nomPiece = (p: unknown): string =>
  estObjet(p) && typeof p.nomFichier === 'string' ? p.nomFichier : '';

/** The folder's listing against the entries (exact names, one set each way). */
export function comparerDossier(
  coffre: readonly PieceCoffre[],
  listing: readonly string[],
  connus: readonly string[],
): EtatDossier {
  const nommes = new Set<string>();
  for (const p of coffre) nommes.add(nomPiece(p));
  const listes = new Set(listing);
  const aClasser: FichierEnAttente[] = [];
  for (const nomFichier of listing) {
    if (nommes.has(nomFichier)) continue;
    aClasser.push({ nomFichier, devinette: devinerClassement(nomFichier, connus), dejaPresent: true });
  }
  const manquants = new Set<string>();
  for (const nom of nommes) if (!listes.has(nom)) manquants.add(nom);
  return { aClasser, manquants };
}

// ---------------------------------------------------------------------------
// Issuers and persons

const texteNonVide = (v: unknown): string => (typeof v === 'string' && v.trim() !== '' ? v : '');

/** The profile's organisations, then its self-employed activities' aliases, without repeats. */
export function emetteursConnus(profil: unknown): string[] {
  const p = estObjet(profil) ? profil : {};
  const noms = [
    ...(Array.isArray(p.organismes) ? p.organismes : []).map((o) => (estObjet(o) ? texteNonVide(o.nom) : '')),
    ...(Array.isArray(p.activites) ? p.activites : []).map((a) => (estObjet(a) ? texteNonVide(a.alias) : '')),
  ];
  return [...new Set(noms.filter((n) => n !== ''))];
}

/** The issuers the dialog offers: the known ones, then the default issuers not among them. */
export function emetteursProposes(connus: readonly string[]): string[] {
  const deja = new Set(connus);
  return [...connus, ...emetteursParDefaut.filter((e) => !deja.has(e))];
}

export interface Personne {
  id: string;
  libelle: string;
}

/**
 * The persons of the filter: the household's (holder, present members, the former
 * members, then "foyer"); in workspace mode with followed records, those records.
 */
export function personnesDuFiltre(
  profil: unknown,
  dossiersSuivis: readonly DossierSuivi[],
  env?: Environnement,
): Personne[] {
  if (dossiersSuivis.length > 0) return dossiersSuivis.map((d) => ({ id: d.id, libelle: d.libelle }));
  const presents = personnesDuDossier(profil, undefined, env);
  const foyer = estObjet(profil) ? profil.foyer : undefined;
  const vus = new Set(presents.map((p) => p.id));
  const anciens = anciensMembres(foyer, env)
    .filter((m) => m.id && !vus.has(m.id))
    .map((m) => ({ id: m.id, libelle: [m.prenom, m.nom].filter(Boolean).join(' ') || m.id }));
  const iFoyer = presents.findIndex((p) => p.id === 'foyer');
  return [...presents.slice(0, iFoyer), ...anciens, ...presents.slice(iFoyer)];
}

/** The persons the dialog offers: the household without its former members, or the open followed records. */
export function personnesDuDialogue(
  profil: unknown,
  dossiersSuivis: readonly DossierSuivi[],
  env?: Environnement,
): Personne[] {
  if (dossiersSuivis.length > 0)
    return dossiersSuivis.filter((d) => !d.ancien).map((d) => ({ id: d.id, libelle: d.libelle }));
  return personnesDuDossier(profil, undefined, env);
}

// ---------------------------------------------------------------------------
// Filters

export interface Filtres {
  recherche: string;
  personne: string;
  type: string;
  source: string;
}

export const filtresVides: Filtres = { recherche: '', personne: '', type: '', source: '' };

/** Trimmed, lower case, without diacritics. */
export function plierRecherche(texte: string): string {
  return plier(texte.trim());
}

const champTexte = (p: PieceCoffre, cle: string): string => {
  const v = p[cle];
  return typeof v === 'string' ? v : v == null ? '' : String(v);
};

/** An entry with what the filters compare, folded once. */
export interface PieceIndexee {
  piece: PieceCoffre;
  /** Position in `coffre`. */
  position: number;
  type: string;
  source: string;
  personneId: string;
  /** File name, issuer, note and person label, folded, each on its own line. */
  texte: string;
}

export function indexerPieces(
  coffre: readonly PieceCoffre[],
  personnes: readonly Personne[],
): PieceIndexee[] {
  const libelles = new Map(personnes.map((p) => [p.id, p.libelle]));
  return coffre.map((piece, position) => {
    const personneId = champTexte(piece, 'personneId');
    const texte = [
      champTexte(piece, 'nomFichier'),
      champTexte(piece, 'source'),
      champTexte(piece, 'note'),
      libelles.get(personneId) ?? '',
    ]
      .map(plier)
      .join('\n');
    return {
      piece,
      position,
      type: typeDuMenu(champTexte(piece, 'type')),
      source: champTexte(piece, 'source'),
      personneId,
      texte,
    };
  });
}

type Critere = 'recherche' | 'personne' | 'type' | 'source';

function passe(p: PieceIndexee, f: Filtres, recherche: string, sauf?: Critere): boolean {
  if (sauf !== 'recherche' && recherche !== '' && !p.texte.includes(recherche)) return false;
  if (sauf !== 'personne' && f.personne !== '' && p.personneId !== f.personne) return false;
  if (sauf !== 'type' && f.type !== '' && p.type !== f.type) return false;
  if (sauf !== 'source' && f.source !== '' && p.source !== f.source) return false;
  return true;
}

/** The entries every active filter lets through, in `coffre` order. */
export function filtrerPieces(index: readonly PieceIndexee[], filtres: Filtres): PieceIndexee[] {
  const recherche = plierRecherche(filtres.recherche);
  return index.filter((p) => passe(p, filtres, recherche));
}

export function filtreActif(filtres: Filtres): boolean {
  return (
    filtres.recherche.trim() !== '' || filtres.personne !== '' || filtres.type !== '' || filtres.source !== ''
  );
}

export interface OptionType {
  valeur: string;
  /** Entries of this type that pass the search, person and issuer filters. */
  nombre: number;
}

/** The type filter's options: the categories, the user's types, then the types found, without repeats. */
export function optionsTypeFiltre(
  index: readonly PieceIndexee[],
  filtres: Filtres,
  typesPerso: readonly string[],
): OptionType[] {
  const recherche = plierRecherche(filtres.recherche);
  const nombres = new Map<string, number>();
  const presents: string[] = [];
  for (const p of index) {
    if (!nombres.has(p.type)) {
      nombres.set(p.type, 0);
      presents.push(p.type);
    }
    if (passe(p, filtres, recherche, 'type')) nombres.set(p.type, nombres.get(p.type)! + 1);
  }
  const valeurs = [...new Set([...categoriesDocuments, ...typesPerso, ...presents.filter((t) => t !== '')])];
  return valeurs.map((valeur) => ({ valeur, nombre: nombres.get(valeur) ?? 0 }));
}

/** The distinct non-empty issuers of the entries, in code-unit order. */
export function sourcesDistinctes(index: readonly PieceIndexee[]): string[] {
  const sources = new Set<string>();
  for (const p of index) if (p.source !== '') sources.add(p.source);
  return [...sources].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}

/** How the issuer filter shows: nothing below 2 issuers, chips up to 8, a select beyond. */
export function formeFiltreSources(nombre: number): 'aucun' | 'puces' | 'liste' {
  return nombre < 2 ? 'aucun' : nombre <= 8 ? 'puces' : 'liste';
}

// ---------------------------------------------------------------------------
// Card badges

export type BadgeLien =
  | { genre: 'simple' }
  | { genre: 'mois'; mois: string[] }
  | { genre: 'plage'; n: number; du: string; au: string };

/**
 * The link badge: the linked lines found in the journal, newest first, each named by
 * `nommer` (year, 0-based month); null when the entry has no link.
 */
export function badgeLien(
  piece: PieceCoffre,
  journal: readonly LigneJournal[],
  anneeCourante: number,
  nommer: (annee: number, mois: number) => string,
): BadgeLien | null {
  const ids = lignesLiees(piece);
  if (ids.length === 0) return null;
  const voulus = new Set(ids.map(String));
  const lignes: { annee: number; mois: number }[] = [];
  for (const l of journal) {
    if (!estObjet(l) || l.id == null || !voulus.has(String(l.id))) continue;
    const annee = typeof l.annee === 'number' && Number.isFinite(l.annee) ? l.annee : anneeCourante;
    const mois = typeof l.mois === 'number' && Number.isFinite(l.mois) ? l.mois : 0;
    lignes.push({ annee, mois });
  }
  if (lignes.length === 0) return { genre: 'simple' };
  lignes.sort((a, b) => b.annee - a.annee || b.mois - a.mois);
  const noms = lignes.map((l) => nommer(l.annee, l.mois));
  if (noms.length <= 2) return { genre: 'mois', mois: noms };
  return { genre: 'plage', n: noms.length, du: noms[noms.length - 1], au: noms[0] };
}

/** What a card shows besides the entry's own texts, in the interface language. */
export interface InfosCarte {
  source: string;
  type: string;
  periode: string;
  lien: BadgeLien | null;
  /** The letter the entry is filed with. */
  courrier: CourrierRecu | null;
}

export function infosCarte(
  piece: PieceCoffre,
  journal: readonly LigneJournal[],
  courriers: unknown,
  anneeCourante: number,
  nommer: (annee: number, mois: number) => string,
): InfosCarte {
  const source = champTexte(piece, 'source');
  return {
    source: source ? libelleSourceDocument(source) : '',
    type: libelleTypeDocument(champTexte(piece, 'type')),
    periode: libellePeriode(piece.periode),
    lien: badgeLien(piece, journal, anneeCourante, nommer),
    courrier: courrierDuDocument(courriers, piece.id),
  };
}

// ---------------------------------------------------------------------------
// Entries

/** "doc_", the time in base 36, then up to four base-36 digits of a random fraction. */
export function nouvelIdPiece(env?: Environnement): string {
  const tirage = (env?.aleatoire ?? Math.random)();
  return `doc_${instant(env).getTime().toString(36)}${tirage.toString(36).slice(2, 6)}`;
}

/** What the classification dialog returns. */
export interface ChampsClassement {
  source: string;
  type: string;
  periode: { annee: string; mois: string };
  montant: string;
  note: string;
  personneId: string | null;
  ecritureIds: string[];
  ecritureId: string | null;
}

/** The classification fields of an entry, in their stored order. */
function classement(champs: ChampsClassement): Partial<PieceCoffre> {
  return {
    source: champs.source,
    type: champs.type,
    periode: { annee: champs.periode.annee, mois: champs.periode.mois },
    montant: champs.montant,
    note: champs.note,
    personneId: champs.personneId as string | undefined,
    ecritureIds: [...champs.ecritureIds],
    ecritureId: champs.ecritureId,
  };
}

/** The entry written for a classified file, its fields in their order. */
export function pieceClassee(
  nomFichier: string,
  sousDossier: string,
  champs: ChampsClassement,
  env?: Environnement,
): PieceCoffre {
  return {
    id: nouvelIdPiece(env),
    nomFichier,
    sousDossier,
    ...classement(champs),
    dateAjout: instant(env).toISOString(),
  };
}

/** The entry with its classification replaced; its id, file, folder, date and place unchanged. */
export function pieceModifiee(piece: PieceCoffre, champs: ChampsClassement): PieceCoffre {
  return {
    ...piece,
    ...classement(champs),
  };
}

/** `coffre` with the entry of that id replaced by `f` of it. */
export function remplacerPiece(
  coffre: readonly PieceCoffre[],
  id: unknown,
  f: (p: PieceCoffre) => PieceCoffre,
): PieceCoffre[] {
  return coffre.map((p) => (estObjet(p) && p.id === id ? f(p) : p));
}

export function retirerPiece(coffre: readonly PieceCoffre[], id: unknown): PieceCoffre[] {
  return coffre.filter((p) => !(estObjet(p) && p.id === id));
}

/** Puts a removed entry back at the end, unless an entry of that id is there already. */
export function remettrePiece(coffre: readonly PieceCoffre[], piece: PieceCoffre): PieceCoffre[] {
  return coffre.some((p) => estObjet(p) && p.id === piece.id)
    ? (coffre as PieceCoffre[])
    : [...coffre, piece];
}
