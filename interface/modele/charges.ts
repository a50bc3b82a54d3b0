// Charge posts, the charges model and its month snapshots, and the edits that
// change the present and the future without rewriting past months: before the
// model changes, every past month without a snapshot gets one holding the
// charges it had.

import { enTexte, estObjet, mapPartage } from './commun';
import { cleMois, indexMois, lireCleMois, moisDeIndex } from './dates';
import { chiffresBase36, instant, type Environnement } from './horloge';
import { lireMontant } from './montants';
import type { Depenses, FonctionTraduction, LigneCharge, LigneInstantane } from './types';

export interface PosteCharge {
  cle: string;
  emoji: string;
  libelle: string;
  compteDefaut: boolean;
}

export const postesCharges: readonly PosteCharge[] = [
  { cle: 'loyer', emoji: '🏠', libelle: 'Loyer / prêt', compteDefaut: true },
  { cle: 'energie', emoji: '⚡', libelle: 'Énergie, eau', compteDefaut: true },
  { cle: 'telecom', emoji: '📶', libelle: 'Tél., internet', compteDefaut: true },
  { cle: 'assur', emoji: '🛡️', libelle: 'Assurances, mutuelle', compteDefaut: true },
  { cle: 'transport', emoji: '🚗', libelle: 'Transport', compteDefaut: false },
  { cle: 'alim', emoji: '🧺', libelle: 'Alimentation', compteDefaut: false },
  { cle: 'credits', emoji: '💳', libelle: 'Crédits, dettes', compteDefaut: true },
  { cle: 'autres', emoji: '➕', libelle: 'Autres', compteDefaut: true },
];

const postesParCle = new Map(postesCharges.map((p) => [p.cle, p]));

/** Identifier of a charge line added by hand: "d_", the time in base 36, 3 random base-36 digits. */
export function idLigneCharge(env?: Environnement): string {
  return `d_${instant(env).getTime().toString(36)}${chiffresBase36(3, env)}`;
}

/** The translated post name for a line still labelled with its post's French label, else its label. */
export function libelleCharge(
  t: FonctionTraduction | undefined,
  ligne: { id?: unknown; libelle?: unknown },
): string {
  const libelle = typeof ligne?.libelle === 'string' ? ligne.libelle : '';
  const cle = enTexte(ligne?.id ?? '').replace(/^(d_|chg_)/, '');
  const poste = postesParCle.get(cle);
  if (poste && cle !== 'autres' && libelle.trim() === poste.libelle) {
    const traduit = t?.(`poste.${cle}`);
    if (typeof traduit === 'string' && traduit && traduit !== `poste.${cle}`) return traduit;
    return poste.libelle;
  }
  return libelle;
}

/** A model or snapshot line reduced to what a month reads: `montant` (else `montantDefaut`), `compte`. */
export function ligneDuMois(ligne: Partial<LigneCharge>): LigneInstantane {
  const m = lireMontant(ligne.montant ?? ligne.montantDefaut);
  return {
    id: ligne.id as string,
    libelle: ligne.libelle as string,
    montant: Number.isFinite(m) ? m : 0,
    compte: Boolean(ligne.compte),
  };
}

function estListeCharges(v: unknown): v is Partial<LigneCharge>[] {
  return Array.isArray(v);
}

/**
 * The charge lines of a month: its snapshot when that is a list (even an empty
 * one), else the model's lines.
 */
export function chargesDeDepenses(depenses: unknown, annee: number, mois: number): LigneInstantane[] {
  if (!estObjet(depenses)) return [];
  const snapshots = depenses.snapshots;
  const instantane = estObjet(snapshots) ? snapshots[cleMois(annee, mois)] : undefined;
  const lignes = estListeCharges(instantane)
    ? instantane
    : estListeCharges(depenses.modele)
      ? depenses.modele
      : [];
  const r: LigneInstantane[] = [];
  for (const l of lignes) if (estObjet(l)) r.push(ligneDuMois(l));
  return r;
}

/** True when the month is before the date's month. */
export function estMoisPasse(annee: number, mois: number, date: Date = new Date()): boolean {
  return indexMois(annee, mois) < indexMois(date.getFullYear(), date.getMonth());
}

export interface MoisDonnees {
  annee: number;
  mois: number; // 0-based
}

/** The earliest month holding a journal line or a charge snapshot, or null. */
export function premierMoisDonnees(dossier: unknown): MoisDonnees | null {
  if (!estObjet(dossier)) return null;
  let min = Infinity;
  if (Array.isArray(dossier.journal)) {
    for (const l of dossier.journal) {
      if (!estObjet(l)) continue;
      const { annee, mois } = l;
      if (typeof annee === 'number' && Number.isFinite(annee) && Number.isInteger(mois)) {
        const m = mois as number;
        if (m >= 0 && m <= 11) min = Math.min(min, indexMois(annee, m));
      }
    }
  }
  const depenses = dossier.depenses;
  if (estObjet(depenses) && estObjet(depenses.snapshots)) {
    for (const cle of Object.keys(depenses.snapshots)) {
      const m = lireCleMois(cle);
      if (m) min = Math.min(min, indexMois(m.annee, m.mois));
    }
  }
  return Number.isFinite(min) ? moisDeIndex(min) : null;
}

/** The longest stretch of past months that are ever frozen at once (50 years). */
export const moisFigesMaximum = 600;

function snapshotsDe(depenses: Depenses): Record<string, LigneInstantane[] | null> {
  return estObjet(depenses.snapshots) ? depenses.snapshots : {};
}

/**
 * Gives every past month from the first month with data (at most 600 months
 * back) that has no snapshot one holding the model's lines. The current month
 * is never frozen. The very same charges when nothing was frozen.
 */
export function figerMoisPasses<T extends Depenses | null | undefined>(
  depenses: T,
  depuis: MoisDonnees | null | undefined,
  date: Date = new Date(),
): T {
  if (!depuis || !depenses || !Array.isArray(depenses.modele) || depenses.modele.length === 0)
    return depenses;
  const N = indexMois(date.getFullYear(), date.getMonth());
  const debut = Math.max(indexMois(depuis.annee, depuis.mois), N - moisFigesMaximum);
  if (!Number.isFinite(debut) || debut >= N) return depenses;
  const snapshots = snapshotsDe(depenses);
  let nouveaux: Record<string, LigneInstantane[] | null> | null = null;
  for (let i = debut; i < N; i++) {
    const { annee, mois } = moisDeIndex(i);
    const cle = cleMois(annee, mois);
    if (Array.isArray(snapshots[cle])) continue;
    nouveaux ??= { ...snapshots };
    nouveaux[cle] = chargesDeDepenses({ modele: depenses.modele }, annee, mois);
  }
  return nouveaux ? { ...depenses, snapshots: nouveaux } : depenses;
}

/** The month shown by the screen that edits charges. */
export interface ContexteCharges {
  annee: number;
  mois: number; // 0-based
  /** The month is before the current month (`estMoisPasse`). */
  passe: boolean;
  /** The first month with data of the record (`premierMoisDonnees`). */
  depuis: MoisDonnees | null;
}

/**
 * Applies an edit to one month's snapshot, made from the model first when the
 * month has none; the very same charges when the edit returns its list unchanged.
 */
export function modifierInstantane(
  depenses: Depenses,
  annee: number,
  mois: number,
  edition: (lignes: LigneInstantane[]) => LigneInstantane[],
): Depenses {
  const snapshots = snapshotsDe(depenses);
  const cle = cleMois(annee, mois);
  const existant = snapshots[cle];
  const lignes = Array.isArray(existant)
    ? existant
    : chargesDeDepenses({ modele: depenses.modele }, annee, mois);
  const apres = edition(lignes);
  if (apres === lignes) return depenses;
  return { ...depenses, snapshots: { ...snapshots, [cle]: apres } };
}

const champsDuMois = new Set(['montantDefaut', 'compte', 'libelle']);

/** Changes the model; when `figer`, every past month keeps the charges it had first. */
function modifierModele(
  depenses: Depenses,
  contexte: ContexteCharges,
  edition: (lignes: LigneCharge[]) => LigneCharge[],
  figer: boolean,
  env?: Environnement,
): Depenses {
  const modele = Array.isArray(depenses.modele) ? depenses.modele : [];
  const apres = edition(modele);
  if (apres === modele) return depenses;
  const base = figer ? figerMoisPasses(depenses, contexte.depuis, instant(env)) : depenses;
  return { ...base, modele: apres };
}

function estLigne(l: unknown, id: string): boolean {
  return estObjet(l) && l.id === id;
}

function avecChamp(id: string, champ: string, valeur: unknown) {
  return <L>(lignes: L[]): L[] =>
    mapPartage(lignes, (l) =>
      estLigne(l, id) && (l as Record<string, unknown>)[champ] !== valeur ? { ...l, [champ]: valeur } : l,
    );
}

function sansLigne(id: string) {
  return <L>(lignes: L[]): L[] =>
    lignes.some((l) => estLigne(l, id)) ? lignes.filter((l) => !estLigne(l, id)) : lignes;
}

/**
 * Edits one field of a charge line. Amount, counting and label belong to a
 * month: in a past month they change that month's snapshot only; otherwise the
 * past months are frozen first and the model changes. Other fields (debit day,
 * shareable) change the model alone. The very same charges when the line
 * already holds that value.
 */
export function modifierCharge(
  depenses: Depenses,
  contexte: ContexteCharges,
  id: string,
  champ: string,
  valeur: unknown,
  env?: Environnement,
): Depenses {
  const duMois = champsDuMois.has(champ);
  if (contexte.passe && duMois) {
    const cible = champ === 'montantDefaut' ? 'montant' : champ;
    return modifierInstantane(depenses, contexte.annee, contexte.mois, avecChamp(id, cible, valeur));
  }
  return modifierModele(depenses, contexte, avecChamp(id, champ, valeur), duMois, env);
}

/** Adds an empty counted line: to the month's snapshot in a past month, else to the model (past frozen first). */
export function ajouterCharge(
  depenses: Depenses,
  contexte: ContexteCharges,
  id: string,
  env?: Environnement,
): Depenses {
  if (contexte.passe) {
    return modifierInstantane(depenses, contexte.annee, contexte.mois, (lignes) => [
      ...lignes,
      { id, libelle: '', montant: 0, compte: true },
    ]);
  }
  const ligne: LigneCharge = { id, libelle: '', montantDefaut: 0, compte: true };
  return modifierModele(depenses, contexte, (lignes) => [...lignes, ligne], true, env);
}

/** Removes a line: from the month's snapshot in a past month, else from the model (past frozen first). */
export function supprimerCharge(
  depenses: Depenses,
  contexte: ContexteCharges,
  id: string,
  env?: Environnement,
): Depenses {
  if (contexte.passe) return modifierInstantane(depenses, contexte.annee, contexte.mois, sansLigne(id));
  return modifierModele(depenses, contexte, sansLigne(id), true, env);
}
