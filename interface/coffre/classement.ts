// Rules of the classification dialog: its first values (from the guess, or from the
// entry being corrected), the options of its selects, the income lines it offers to
// tick, a label typed into "+ Créer une catégorie…", and the fields it returns.

import { estObjet } from '../modele/commun';
import type { LigneJournal, PieceCoffre } from '../modele/types';
import { nettoyerCategorie } from '../persistance/categories';
import { lignesLiees } from '../persistance/liensPieces';
import type { ChampsClassement, FichierEnAttente, Personne } from './documents';
import {
  categoriesDocuments,
  typeDuMenu,
  libelleSourceDocument,
  libelleTypeDocument,
  lirePeriode,
  moisFrancais,
} from './vocabulaire';

export interface EtatClassement {
  source: string;
  type: string;
  annee: string;
  /** A French month name, or '' for the whole year. */
  mois: string;
  montant: string;
  note: string;
  personneId: string | null;
  /** Ticked line ids, in ticking order. */
  coches: string[];
}

const texte = (v: unknown): string => (typeof v === 'string' ? v : v == null ? '' : String(v));

/** The dialog's first values: from the file's guess, or in edition mode from the entry. */
export function etatInitial(
  element: FichierEnAttente | PieceCoffre,
  edition: boolean,
  anneeCourante: number,
): EtatClassement {
  if (edition) {
    const piece = element as PieceCoffre;
    const { annee, mois } = lirePeriode(piece.periode);
    const personne = piece.personneId;
    return {
      source: texte(piece.source),
      type: typeDuMenu(texte(piece.type)),
      annee: annee || String(anneeCourante),
      mois: moisFrancais.includes(mois) ? mois : '',
      montant: texte(piece.montant),
      note: texte(piece.note),
      personneId: typeof personne === 'string' && personne !== '' ? personne : null,
      coches: lignesLiees(piece).map(String),
    };
  }
  const d = (element as FichierEnAttente).devinette;
  return {
    source: d.source,
    type: typeDuMenu(d.type),
    annee: d.annee || String(anneeCourante),
    mois: d.mois,
    montant: '',
    note: '',
    personneId: null,
    coches: [],
  };
}

/** The fields handed to the screen: "Autre" for an issuer or type left empty, texts trimmed. */
export function champsClassement(etat: EtatClassement): ChampsClassement {
  return {
    source: etat.source || 'Autre',
    type: etat.type || 'Autre',
    periode: { annee: etat.annee, mois: etat.mois },
    montant: etat.montant.trim(),
    note: etat.note.trim(),
    personneId: etat.personneId,
    ecritureIds: [...etat.coches],
    ecritureId: etat.coches[0] ?? null,
  };
}

/** The current year and the ten before it, newest first, with the chosen year when it lies outside. */
export function anneesDuDialogue(anneeCourante: number, choisie: string): string[] {
  const annees = Array.from({ length: 11 }, (_, i) => String(anneeCourante - i));
  return choisie !== '' && !annees.includes(choisie) ? [choisie, ...annees] : annees;
}

// ---------------------------------------------------------------------------
// Selects

export interface OptionSelect {
  valeur: string;
  libelle: string;
}

export interface GroupeOptions {
  /** Dictionary key of the group's label; null for options outside any group. */
  groupe: string | null;
  options: OptionSelect[];
}

/** The value carried by a followed record's option in the workspace's issuer select. */
export const prefixeDossierSuivi = '__dossier__';

const plie = (t: string) => t.toLocaleLowerCase('fr-FR');

/**
 * The issuer select (after "Choisir…"): the offered issuers (in workspace mode grouped,
 * followed by the open followed records), the user's sources not offered, and the
 * current issuer when it is in neither.
 */
export function optionsSource(
  proposes: readonly string[],
  persos: readonly string[],
  courant: string,
  dossiers: readonly Personne[] = [],
): GroupeOptions[] {
  const emetteurs = proposes.map((e) => ({ valeur: e, libelle: libelleSourceDocument(e) }));
  const dejaVus = new Set(proposes);
  const enPlus: OptionSelect[] = [];
  for (const p of persos) {
    if (dejaVus.has(p)) continue;
    dejaVus.add(p);
    enPlus.push({ valeur: p, libelle: p });
  }
  if (courant !== '' && !dejaVus.has(courant)) enPlus.push({ valeur: courant, libelle: courant });
  if (dossiers.length === 0) return [{ groupe: null, options: [...emetteurs, ...enPlus] }];
  return [
    { groupe: 'proLume.docGrpOrganismes', options: emetteurs },
    {
      groupe: 'proLume.docGrpDossiers',
      options: dossiers.map((d) => ({ valeur: prefixeDossierSuivi + d.id, libelle: d.libelle })),
    },
    { groupe: null, options: enPlus },
  ];
}

/** The type select (after "Choisir…"): the categories, the user's types, then the current type. */
export function optionsTypeClassement(persos: readonly string[], courant: string): OptionSelect[] {
  const valeurs = [...categoriesDocuments];
  for (const p of persos) if (!valeurs.includes(p)) valeurs.push(p);
  const options = valeurs.map((v) => ({
    valeur: v,
    libelle: categoriesDocuments.includes(v) ? libelleTypeDocument(v) : v,
  }));
  if (courant !== '' && !valeurs.includes(courant)) options.push({ valeur: courant, libelle: courant });
  return options;
}

/**
 * A label typed into "+ Créer une catégorie…": the element of `liste` it names (by
 * value or label, ignoring case; "courriers" stands for "Courrier"), or the cleaned
 * text to add to the user's list; null when nothing is left of it.
 */
export function categorieSaisie(
  saisie: unknown,
  liste: readonly string[],
  libelle: (valeur: string) => string,
): { valeur: string; nouveau: boolean } | null {
  const propre = nettoyerCategorie(saisie);
  if (propre === null) return null;
  const cible = plie(propre);
  const trouve = liste.find((v) => plie(v) === cible || plie(libelle(v)) === cible);
  if (trouve !== undefined) return { valeur: trouve, nouveau: false };
  if (cible === 'courriers') return { valeur: 'Courrier', nouveau: false };
  return { valeur: propre, nouveau: true };
}

// ---------------------------------------------------------------------------
// Income lines

export interface LigneProposee {
  id: string;
  annee: number;
  mois: number;
  ligne: LigneJournal;
}

const nombreOu = (v: unknown, defaut: number) => (typeof v === 'number' && Number.isFinite(v) ? v : defaut);

/**
 * The journal lines with an id, of the chosen year unless all years are shown (a line
 * without a year counts as the current one); newest first, then by reference.
 */
export function lignesProposees(
  journal: readonly LigneJournal[],
  annee: string,
  toutesAnnees: boolean,
  anneeCourante: number,
): LigneProposee[] {
  const voulue = Number(annee);
  const lignes: LigneProposee[] = [];
  for (const l of journal) {
    if (!estObjet(l) || l.id == null || l.id === '') continue;
    const a = nombreOu(l.annee, anneeCourante);
    if (!toutesAnnees && a !== voulue) continue;
    lignes.push({ id: String(l.id), annee: a, mois: nombreOu(l.mois, 0), ligne: l });
  }
  return lignes.sort(
    (x, y) => y.annee - x.annee || y.mois - x.mois || texte(x.ligne.ref).localeCompare(texte(y.ligne.ref)),
  );
}

/** Ticks or unticks a line; ticks keep their order. */
export function basculerCoche(coches: readonly string[], id: string): string[] {
  return coches.includes(id) ? coches.filter((c) => c !== id) : [...coches, id];
}

/** The listed lines of that month and year ("Tout {mois} {annee}"). */
export function lignesDuMois(lignes: readonly LigneProposee[], annee: string, mois: string): LigneProposee[] {
  const i = moisFrancais.indexOf(mois);
  if (i < 0) return [];
  return lignes.filter((l) => l.annee === Number(annee) && l.mois === i);
}

/** Adds ids to the ticks, those already ticked staying where they are. */
export function cocherAussi(coches: readonly string[], ids: readonly string[]): string[] {
  const r = [...coches];
  for (const id of ids) if (!r.includes(id)) r.push(id);
  return r;
}
