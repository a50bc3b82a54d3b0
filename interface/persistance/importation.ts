// What may enter the program from a file, and in what form: the refusals and
// their reasons, received shares turned into records, how an incoming version
// compares with the local one, and the triage of health documents.

import { dictionnaireFr } from '../langues/fr';
import { traduireOu } from '../services/langue';
import { enNombre, enTexte, estObjet } from '../modele/commun';
import { estProfilEtendu, natureDossierPartage, verifierSchema } from '../modele/dossier';
import type { PieceCoffre } from '../modele/types';
import { nettoyerNomPiece } from './dossierComplet';

export type RaisonRefus = 'format' | 'partage' | 'portefeuille' | 'futur' | 'sorelle';
export type Verdict<T> = { ok: true; dossier: T } | { ok: false; raison: RaisonRefus };

type Objet = Record<string, unknown>;

const LIBELLE_PRO = 'Mon dossier pro';

/** A workspace record made into an ordinary one: no `pro`, `id` or `drapeaux`, and no default workspace label. */
export function sansMarquesPro<T extends Objet>(dossier: T): T {
  const { pro: _pro, id: _id, drapeaux: _drapeaux, ...reste } = dossier;
  if (reste.libelle === LIBELLE_PRO) delete reste.libelle;
  return reste as T;
}

/** True for a record whose profile carries a field only the sibling product ORV Sorelle writes. */
export function aProfilEtendu(dossier: unknown): boolean {
  return estObjet(dossier) && estObjet(dossier.profil) && estProfilEtendu(dossier.profil);
}

function estPortefeuille(v: Objet): boolean {
  return (v.type === 'portefeuille' || v.schema === 'velaune/portefeuille') && Array.isArray(v.dossiers);
}

export interface OptionsValidation {
  /** Refuses records of ORV Sorelle (every import of this product asks for it). */
  refuserSorelle?: boolean;
}

/** Judges the content of a JSON file, or the record of an archive, before it may enter. */
export function validerImport(candidat: unknown, options: OptionsValidation = {}): Verdict<Objet> {
  if (!estObjet(candidat)) return { ok: false, raison: 'format' };
  if (candidat.type === 'dossier-partage' || candidat.partageVue != null)
    return { ok: false, raison: 'partage' };
  if (estPortefeuille(candidat)) return { ok: false, raison: 'portefeuille' };
  const dossier = candidat.dossier != null ? candidat.dossier : candidat;
  if (natureDossierPartage(dossier) !== null) return { ok: false, raison: 'partage' };
  const schema = verifierSchema(dossier);
  if (!schema.ok) return { ok: false, raison: schema.raison };
  const d = dossier as Objet;
  if ((options.refuserSorelle ?? true) && aProfilEtendu(d)) return { ok: false, raison: 'sorelle' };
  return { ok: true, dossier: d.pro === true ? sansMarquesPro(d) : d };
}

/** The user's message for a refusal. */
export function messageRefus(raison: string): string {
  const coque = dictionnaireFr.coque;
  switch (raison) {
    case 'futur':
      return traduireOu('coque.msgRefusFutur', coque.msgRefusFutur);
    case 'sorelle':
      return traduireOu('coque.msgRefusSorelle', coque.msgRefusSorelle);
    case 'partage':
      return traduireOu('coque.msgRefusPartage', coque.msgRefusPartage);
    case 'portefeuille':
      return traduireOu('coque.msgEstPortefeuille', coque.msgEstPortefeuille);
    default:
      return traduireOu('coque.msgRefusPasDossier', coque.msgRefusPasDossier);
  }
}

/** True when text read from a file meant as JSON is in fact a ZIP archive. */
export function estZipDeguise(texte: unknown): boolean {
  return typeof texte === 'string' && texte.startsWith('PK');
}

/** A share file, or a shared extract. */
export function estPartage(valeur: unknown): boolean {
  return estObjet(valeur) && (valeur.type === 'dossier-partage' || valeur.partageVue != null);
}

/** A share this product made: its record carries the share stamp, or the file names the product. */
export function estPartageDuProduit(valeur: unknown): boolean {
  if (!estObjet(valeur)) return false;
  const fichier = valeur.type === 'dossier-partage';
  const dossier = fichier ? valeur.dossier : valeur;
  if (estObjet(dossier) && dossier.partageVue != null) return true;
  return (
    fichier &&
    enTexte(valeur.app ?? '')
      .toLowerCase()
      .includes('lumesse')
  );
}

export interface OptionsPartage {
  /** Id of the new record: "recu-" and the reception time in base 36. */
  idNeuf: string;
  /** Reception time, ISO text. */
  dateISO: string;
}

const texteOu = (...valeurs: unknown[]) => {
  for (const v of valeurs) if (typeof v === 'string' && v !== '') return v;
  return undefined;
};

/** Turns a received share into a record of this program (never the workspace record); nothing is stored. */
export function accueillirPartage(valeur: unknown, options: OptionsPartage): Verdict<Objet> {
  if (!estPartage(valeur)) return { ok: false, raison: 'format' };
  if (!estPartageDuProduit(valeur)) return { ok: false, raison: 'sorelle' };
  const v = valeur as Objet;
  const fichier = v.type === 'dossier-partage';
  const partage = fichier ? v.dossier : v;
  const schema = verifierSchema(partage);
  if (!schema.ok) return { ok: false, raison: schema.raison };
  const d = partage as Objet;
  const vue = estObjet(d.partageVue) ? d.partageVue : {};
  const role = texteOu(fichier ? v.role : undefined, vue.role) ?? 'lecteur_referent';
  const titulaireLibelle = texteOu(fichier ? v.titulaireLibelle : undefined, vue.de) ?? '';
  const consultation = fichier && v.consultation === true;
  const date = texteOu(fichier ? v.date : undefined, vue.date) ?? options.dateISO;
  // A received share is never the workspace record, whatever its record says.
  const {
    partageVue: _vue,
    lectureSeule: _ls,
    partageDe: _de,
    role: _role,
    id: _id,
    pro: _pro,
    drapeaux: _drapeaux,
    ...reste
  } = d;
  return {
    ok: true,
    dossier: {
      ...reste,
      id: options.idNeuf,
      demo: consultation,
      consultation,
      lectureSeule: consultation,
      role,
      partageDe: { role, titulaireLibelle, date, perimetre: null },
    },
  };
}

// ---------------------------------------------------------------------------
// Comparing versions

export type ComparaisonVersions = 'fichier-plus-recent' | 'cible-plus-recente' | 'egal' | 'inconnu';

function instantModif(dossier: unknown): number {
  const date = estObjet(dossier) ? dossier.dateModif : undefined;
  return typeof date === 'string' ? Date.parse(date) : NaN;
}

function revision(dossier: unknown): number {
  const n = estObjet(dossier) ? enNombre(dossier.revision ?? 0) : 0;
  return Number.isFinite(n) ? n : 0;
}

/** The incoming version against the local one: by `dateModif`, then by `revision`. */
export function comparerVersions(fichier: unknown, cible: unknown): ComparaisonVersions {
  const a = instantModif(fichier);
  const b = instantModif(cible);
  if (Number.isNaN(a) || Number.isNaN(b)) return 'inconnu';
  const ecart = a !== b ? a - b : revision(fichier) - revision(cible);
  return ecart > 0 ? 'fichier-plus-recent' : ecart < 0 ? 'cible-plus-recente' : 'egal';
}

const longueur = (v: unknown) => (Array.isArray(v) ? v.length : 0);
const present = (v: unknown) => (v != null && enTexte(v).trim() !== '' ? 1 : 0);
const CHAMPS_CLES = [
  'smc',
  'smab',
  'pensionMensuelle',
  'taux',
  'nss',
  'naissance',
  'adresse',
  'tel',
  'email',
];

export interface RichesseDossier {
  saisies: number;
  documents: number;
  notes: number;
  organismes: number;
  activites: number;
  periodes: number;
  tropPercus: number;
  plafonds: number;
  courriersRecus: number;
  contacts: number;
  depenses: number;
  budgetsMensuels: number;
  dettes: number;
  contrats: number;
  objectifs: number;
  mouvementsEpargne: number;
  courriersEnvoyes: number;
  modelesCourriers: number;
  archive: number;
  champsCles: number;
}

/** Twenty counts of a record's contents. */
export function richesseDossier(dossier: unknown): RichesseDossier {
  const d = estObjet(dossier) ? dossier : {};
  const p = estObjet(d.profil) ? d.profil : {};
  const depenses = estObjet(d.depenses) ? d.depenses : {};
  const epargne = estObjet(d.epargne) ? d.epargne : {};
  const archive = estObjet(d.archive) ? d.archive : {};
  return {
    saisies: longueur(d.journal),
    documents: longueur(d.coffre),
    notes: longueur(p.suiviSocial),
    organismes: longueur(p.organismes),
    activites: longueur(p.activites),
    periodes: longueur(p.situationPeriodes),
    tropPercus: longueur(p.tropPercus),
    plafonds: longueur(p.plafonds),
    courriersRecus: longueur(p.courriersRecus),
    contacts: longueur(p.contacts),
    depenses: longueur(depenses.modele),
    budgetsMensuels: estObjet(depenses.snapshots) ? Object.keys(depenses.snapshots).length : 0,
    dettes: longueur(d.dettes),
    contrats: longueur(d.contrats),
    objectifs: longueur(d.objectifs),
    mouvementsEpargne: longueur(epargne.mouvements),
    courriersEnvoyes: longueur(d.courriersEnvoyes),
    modelesCourriers: longueur(d.modelesCourriers),
    archive: present(archive.jusqua),
    champsCles: CHAMPS_CLES.reduce((n, champ) => n + present(p[champ]), 0),
  };
}

/** True when `a` holds fewer items than `b` in at least one of the twenty counts. */
export function estPlusPauvre(a: unknown, b: unknown): boolean {
  const ra = richesseDossier(a);
  const rb = richesseDossier(b);
  return (Object.keys(ra) as (keyof RichesseDossier)[]).some((k) => ra[k] < rb[k]);
}

export function resumeVersion(dossier: unknown): { nb: number; nbDocs: number; dateModif: string | null } {
  const d = estObjet(dossier) ? dossier : {};
  return {
    nb: longueur(d.journal),
    nbDocs: longueur(d.coffre),
    dateModif: typeof d.dateModif === 'string' ? d.dateModif : null,
  };
}

// ---------------------------------------------------------------------------
// Health documents

export const organismesSante: readonly string[] = ['CPAM', 'CNIEG', 'CAMIEG', 'MDPH', 'Prévoyance'];
const SANTE = new Set(organismesSante.map((s) => s.toLowerCase()));

export function estPieceSante(piece: unknown): boolean {
  return (
    estObjet(piece) &&
    SANTE.has(
      enTexte(piece.source ?? '')
        .trim()
        .toLowerCase(),
    )
  );
}

export interface FicheTriee {
  fiche: PieceCoffre;
  /** Position in the incoming `coffre`. */
  i: number;
  sante: boolean;
  garder: boolean;
}

export interface TriSante {
  fiches: FicheTriee[];
  nbSante: number;
}

/** Every document entry of an incoming `coffre`, told health-related or not. */
export function classerFichesSante(coffre: unknown): TriSante {
  const fiches: FicheTriee[] = [];
  (Array.isArray(coffre) ? coffre : []).forEach((fiche, i) => {
    if (!estObjet(fiche)) return;
    const sante = estPieceSante(fiche);
    fiches.push({ fiche: fiche as PieceCoffre, i, sante, garder: !sante });
  });
  return { fiches, nbSante: fiches.filter((f) => f.sante).length };
}

/** The list without the items at the given positions; a value that is not a list comes back unchanged. */
export function retirerIndices<T>(tableau: T, positions: ReadonlySet<number>): T {
  if (!Array.isArray(tableau) || positions.size === 0) return tableau;
  return tableau.filter((_, i) => !positions.has(i)) as T;
}

/**
 * The archive's documents that still belong to the record after the triage: a file
 * is dropped only when entries name it and every one of them was left out.
 */
export function documentsRetenus<D extends { nom: string }>(
  fichiers: readonly D[],
  coffre: unknown,
  ecartes: ReadonlySet<number>,
): D[] {
  const noms = new Map<string, { total: number; ecartes: number }>();
  (Array.isArray(coffre) ? coffre : []).forEach((fiche, i) => {
    if (!estObjet(fiche) || typeof fiche.nomFichier !== 'string') return;
    const compte = noms.get(fiche.nomFichier) ?? { total: 0, ecartes: 0 };
    compte.total++;
    if (ecartes.has(i)) compte.ecartes++;
    noms.set(fiche.nomFichier, compte);
  });
  return fichiers.filter((f) => {
    const compte = noms.get(f.nom);
    return !compte || compte.ecartes < compte.total;
  });
}

/**
 * The `coffre` with every entry naming a file that the vault stored under another
 * name pointed at that name, so no entry names a file it does not describe; the very
 * same list when nothing was renamed.
 */
export function appliquerRenommes<T>(coffre: T, renommes: readonly { avant: string; apres: string }[]): T {
  if (!Array.isArray(coffre) || renommes.length === 0) return coffre;
  const nouveaux = new Map(renommes.map((r) => [r.avant, r.apres]));
  let change = false;
  const resultat = coffre.map((fiche: unknown) => {
    if (!estObjet(fiche) || typeof fiche.nomFichier !== 'string') return fiche;
    const apres = nouveaux.get(fiche.nomFichier);
    if (apres === undefined) return fiche;
    change = true;
    return { ...fiche, nomFichier: apres };
  });
  return (change ? resultat : coffre) as T;
}

/**
 * The `coffre` with every entry whose file an archive carries only under its
 * cleaned piece name ("facture..pdf" travels as "facture_pdf", a name of more
 * than 180 characters cut) pointed at that name, so that once the documents are
 * written each entry names a file the vault holds; the very same list when no
 * entry needs it.
 */
export function suivreNomsDesPieces<T>(coffre: T, documents: readonly { nom: string }[]): T {
  if (!Array.isArray(coffre) || documents.length === 0) return coffre;
  const noms = new Set(documents.map((d) => d.nom));
  let change = false;
  const resultat = coffre.map((fiche: unknown) => {
    if (!estObjet(fiche) || typeof fiche.nomFichier !== 'string' || noms.has(fiche.nomFichier)) return fiche;
    const propre = nettoyerNomPiece(fiche.nomFichier);
    if (!noms.has(propre)) return fiche;
    change = true;
    return { ...fiche, nomFichier: propre };
  });
  return (change ? resultat : coffre) as T;
}
