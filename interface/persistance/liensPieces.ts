// Links between a record's documents and the income lines they prove, held by
// the document (`ecritureIds`, and its first id in `ecritureId`), and the extract
// of one household member's documents for the sibling product. Pure functions:
// an entry a change does not concern comes back as the very same object.

import { enNombre, enTexte, estObjet } from '../modele/commun';
import { identifierDossier } from '../modele/dossier';
import { aujourdhui } from '../modele/dates';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, LigneJournal, PieceCoffre } from '../modele/types';

type Id = string | number;

const vide = (v: unknown) => v == null || v === '';
const texte = (v: unknown) => enTexte(v);

/** The ids without empty values and without repeats by text form, first occurrences kept as stored. */
function idsPropres(ids: unknown): Id[] {
  if (!Array.isArray(ids)) return [];
  const vus = new Set<string>();
  const propres: Id[] = [];
  for (const id of ids) {
    if (vide(id) || vus.has(texte(id))) continue;
    vus.add(texte(id));
    propres.push(id as Id);
  }
  return propres;
}

/** The income-line ids a document is linked to. */
export function lignesLiees(document: unknown): Id[] {
  if (!estObjet(document)) return [];
  const ids = idsPropres(document.ecritureIds);
  if (ids.length > 0) return ids;
  return vide(document.ecritureId) ? [] : [document.ecritureId as Id];
}

export function documentLieA(document: unknown, ligneId: unknown): boolean {
  if (!estObjet(document) || vide(ligneId)) return false;
  return lignesLiees(document).some((id) => texte(id) === texte(ligneId));
}

export function documentsDeLigne<T>(coffre: readonly T[] | unknown, ligneId: unknown): T[] {
  if (!Array.isArray(coffre) || vide(ligneId)) return [];
  return (coffre as T[]).filter((d) => documentLieA(d, ligneId));
}

export function premierDocumentDeLigne<T>(coffre: readonly T[] | unknown, ligneId: unknown): T | null {
  return documentsDeLigne<T>(coffre, ligneId)[0] ?? null;
}

export function sansLien(document: unknown): boolean {
  return lignesLiees(document).length === 0;
}

/** A copy of the document linked to exactly these lines. */
export function avecLiens<T extends object>(
  document: T,
  ids: unknown,
): T & Pick<PieceCoffre, 'ecritureIds' | 'ecritureId'> {
  const propres = idsPropres(ids) as string[];
  return { ...document, ecritureIds: propres, ecritureId: propres[0] ?? null };
}

/** The `coffre` with the links of the document of that id set to the ids. */
export function lierDocument<T>(coffre: readonly T[] | unknown, documentId: unknown, ids: unknown): T[] {
  if (!Array.isArray(coffre)) return [];
  return (coffre as T[]).map((d) => (estObjet(d) && d.id === documentId ? (avecLiens(d, ids) as T) : d));
}

/** The `coffre` in which no document is linked to that line any more. */
export function delierLigne<T>(coffre: readonly T[] | unknown, ligneId: unknown): T[] {
  if (!Array.isArray(coffre)) return [];
  return (coffre as T[]).map((d) => {
    if (!estObjet(d) || !documentLieA(d, ligneId)) return d;
    return avecLiens(
      d,
      lignesLiees(d).filter((id) => texte(id) !== texte(ligneId)),
    ) as T;
  });
}

/**
 * An income line saved from its entry dialog: its proof fields (`_justifDocIds`, else
 * `_justifDocId`) become links of the chosen documents, and leave the line. A line
 * without either field leaves every link as it was.
 */
export function relierLigne<T>(
  coffre: readonly T[],
  ligne: LigneJournal,
  nouvelId: () => string,
): { coffre: T[]; ligne: LigneJournal } {
  const aChoix = '_justifDocIds' in ligne || '_justifDocId' in ligne;
  if (!aChoix) return { coffre: coffre as T[], ligne };
  const choisis =
    '_justifDocIds' in ligne
      ? Array.isArray(ligne._justifDocIds)
        ? (ligne._justifDocIds as unknown[])
        : []
      : vide(ligne._justifDocId)
        ? []
        : [ligne._justifDocId];
  const { _justifDocIds: _ids, _justifDocId: _id, ...reste } = ligne;
  const propre: LigneJournal = vide(reste.id) ? { ...reste, id: nouvelId() } : reste;
  let resultat = delierLigne<T>(coffre, propre.id);
  for (const docId of choisis) {
    const doc = resultat.find((d) => estObjet(d) && d.id === docId);
    if (doc === undefined) continue;
    resultat = lierDocument<T>(resultat, docId, [...lignesLiees(doc), propre.id]);
  }
  return { coffre: resultat, ligne: propre };
}

// ---------------------------------------------------------------------------
// The member extract

export interface PiecesMembre {
  /** The member's income lines. */
  journal: LigneJournal[];
  /** The member's expected incomes. */
  revModele: Record<string, unknown>[];
  /** Income lines attributed to nobody. */
  sansPersonne: number;
  dOffice: PieceCoffre[];
  aPreciser: PieceCoffre[];
  coffre: PieceCoffre[];
}

/** The documents that leave with a member by default, those to settle, and the chosen set. */
export function piecesDuMembre(
  dossier: unknown,
  membreId: string,
  enPlus: readonly unknown[] = [],
): PiecesMembre {
  const d = estObjet(dossier) ? dossier : {};
  const journal = (Array.isArray(d.journal) ? d.journal : []).filter(estObjet) as LigneJournal[];
  const coffre = (Array.isArray(d.coffre) ? d.coffre : []).filter(estObjet) as PieceCoffre[];
  const siennes = journal.filter((l) => l.personne === membreId);
  const lignesMembre = new Set(siennes.map((l) => texte(l.id)));
  const lignesAutres = new Set(
    journal
      .filter((l) => !vide(l.personne) && l.personne !== membreId && l.personne !== 'foyer')
      .map((l) => texte(l.id)),
  );
  const preuves = new Set<string>();
  for (const l of siennes) {
    for (const id of Array.isArray(l._justifDocIds) ? l._justifDocIds : [])
      if (!vide(id)) preuves.add(texte(id));
    if (!vide(l._justifDocId)) preuves.add(texte(l._justifDocId));
  }
  const sansPersonne = (p: PieceCoffre) => vide(p.personneId);
  const dOffice = coffre.filter(
    (p) =>
      p.personneId === membreId ||
      (sansPersonne(p) &&
        (lignesLiees(p).some((id) => lignesMembre.has(texte(id))) ||
          (!vide(p.id) && preuves.has(texte(p.id))))),
  );
  const dejaPris = new Set(dOffice);
  const aPreciser = coffre.filter(
    (p) => sansPersonne(p) && !dejaPris.has(p) && !lignesLiees(p).some((id) => lignesAutres.has(texte(id))),
  );
  const ajoutes = new Set(enPlus.map(texte));
  const revModele = (Array.isArray(d.revModele) ? d.revModele : []).filter(
    (r): r is Record<string, unknown> => estObjet(r) && r.personne === membreId,
  );
  return {
    journal: siennes,
    revModele,
    sansPersonne: journal.filter((l) => vide(l.personne)).length,
    dOffice,
    aPreciser,
    coffre: [...dOffice, ...aPreciser.filter((p) => !vide(p.id) && ajoutes.has(texte(p.id)))],
  };
}

const TYPES_EXTRAIT: Readonly<Record<string, string>> = {
  'Fiches de paye': 'Fiche de paye',
  Banque: 'Relevé / décompte',
  Logement: 'Justificatif',
  Énergie: 'Justificatif',
  Impôts: "Avis d'imposition",
  CAF: 'Notification / décision',
  'Santé / mutuelle': 'Attestation',
  'Contrats & assurances': 'Justificatif',
  Courriers: 'Courrier',
  Autres: 'Autre',
};

function typeExtrait(type: unknown): string {
  if (vide(type)) return 'Autre';
  const t = texte(type);
  return TYPES_EXTRAIT[t] ?? t;
}

const CHAMPS_PIECE = ['id', 'nomFichier', 'nom', 'type', 'source', 'periode', 'dateAjout', 'note'] as const;

function nomDuMembre(profil: Record<string, unknown>, membreId: string): { prenom: string; nom: string } {
  const noms = (p: unknown) => {
    const o = estObjet(p) ? p : {};
    return {
      prenom: typeof o.prenom === 'string' ? o.prenom : '',
      nom: typeof o.nom === 'string' ? o.nom : '',
    };
  };
  if (membreId === 'adulte1') return noms(profil);
  const foyer = estObjet(profil.foyer) ? profil.foyer : {};
  const adulte2 = foyer.adulte2;
  if (estObjet(adulte2) && (membreId === 'adulte2' || adulte2.id === membreId)) return noms(adulte2);
  for (const liste of [foyer.enfants, foyer.autresPersonnes, foyer.anciens]) {
    const membre = (Array.isArray(liste) ? liste : []).find((m) => estObjet(m) && m.id === membreId);
    if (membre) return noms(membre);
  }
  return { prenom: '', nom: '' };
}

export interface OptionsExtrait {
  /** The day of the extract, YYYY-MM-DD (today by default). */
  aujourdhui?: string;
  /** Ids of unattributed documents the user added. */
  enPlus?: readonly unknown[];
  env?: Environnement;
}

/** A new record in the member's name holding only the member's documents. */
export function extrairePersonne(dossier: unknown, membreId: string, options: OptionsExtrait = {}): Dossier {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const { coffre } = piecesDuMembre(d, membreId, options.enPlus);
  const pieces = coffre.map((source) => {
    const piece: Record<string, unknown> = {};
    for (const champ of CHAMPS_PIECE) if (champ in source) piece[champ] = source[champ];
    piece.personneId = 'adulte1';
    piece.typeOrigineLumesse = source.type;
    piece.type = typeExtrait(source.type);
    return piece;
  });
  const extrait = {
    profil: nomDuMembre(profil, membreId),
    journal: [],
    revModele: [],
    depenses: { modele: [], snapshots: {} },
    coffre: pieces,
    extraitDe: {
      dossierId: vide(d.id) ? null : d.id,
      dossierLibelle: typeof d.libelle === 'string' ? d.libelle : '',
      personneId: membreId,
      le: options.aujourdhui ?? aujourdhui(options.env),
    },
  };
  return identifierDossier(normaliserDossier(extrait, options.env), options.env);
}

export interface BilanExtraction {
  ton: 'ok' | 'warn';
  cle: string;
  n?: number;
}

/** The tone and dictionary key of the outcome of a personal export. */
export function bilanExtraction(resultat: unknown): BilanExtraction {
  const r = estObjet(resultat) ? resultat : null;
  if (!r || r.ok !== true) return { ton: 'warn', cle: 'fichierLume.msgExportEchec' };
  if (r.web === true) return { ton: 'warn', cle: 'fichierLume.passerFaitWeb' };
  const n = enNombre(r.nbDocuments);
  if (n > 0) {
    const manquants = Array.isArray(r.manquants) && r.manquants.length > 0;
    return { ton: manquants ? 'warn' : 'ok', cle: 'fichierLume.passerFait', n };
  }
  return { ton: 'warn', cle: 'fichierLume.passerFaitVide', n: 0 };
}
