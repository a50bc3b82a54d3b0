// Savings held as dated movements in cents, the monthly payment of a loan, and
// the monthly effort a savings goal needs to reach its target in time.

import { arrondiCentimes, enNombre, enTexte, estObjet, sansVides } from './commun';
import { indexMoisTexte, texteMoisDate } from './dates';
import { chiffresBase36, instant, type Environnement } from './horloge';
import { lireMontant } from './montants';
import type { Epargne, MouvementEpargne, Objectif } from './types';

/** The movements without empty items, or [] without a list. */
export function mouvementsEpargne(epargne: unknown): MouvementEpargne[] {
  const m = estObjet(epargne) ? epargne.mouvements : undefined;
  return Array.isArray(m) ? sansVides(m as (MouvementEpargne | null)[]) : [];
}

function montantMouvement(m: unknown): number {
  const v = estObjet(m) ? m.montant : undefined;
  return typeof v === 'number' && Number.isFinite(v) ? v : 0;
}

function sommeMouvements(mouvements: readonly unknown[]): number {
  let s = 0;
  for (const m of mouvements) s += montantMouvement(m);
  return arrondiCentimes(s);
}

/** The balance: the sum of the movements, rounded to cents. */
export function soldeEpargne(epargne: unknown): number {
  return sommeMouvements(mouvementsEpargne(epargne));
}

/**
 * A deposit (positive amount) or a withdrawal (negative). A withdrawal takes at
 * most what the movements hold, and never turns into a deposit when the balance
 * is zero or negative; a movement of 0 is not recorded.
 */
export function ajouterMouvementEpargne(
  epargne: Epargne | null | undefined,
  montant: number,
  date: string,
  env?: Environnement,
): Epargne {
  const base: Epargne = epargne ?? { montant: 0, mouvements: [] };
  if (typeof montant !== 'number' || !Number.isFinite(montant) || montant === 0) return base;
  const mouvements = mouvementsEpargne(base);
  const solde = sommeMouvements(mouvements);
  const voulu = montant < 0 ? -Math.min(Math.max(solde, 0), -montant) : montant;
  const valeur = arrondiCentimes(voulu);
  if (valeur === 0) return base;
  const mouvement: MouvementEpargne = {
    id: `mvt_${chiffresBase36(7, env)}`,
    date: enTexte(date ?? '').slice(0, 10),
    montant: valeur,
  };
  const liste = [...mouvements, mouvement];
  return { ...base, mouvements: liste, montant: sommeMouvements(liste) };
}

/** Removes a movement and recomputes the balance (which may then be negative). */
export function retirerMouvementEpargne(epargne: Epargne, id: string): Epargne {
  const mouvements = mouvementsEpargne(epargne);
  const liste = mouvements.filter((m) => !(estObjet(m) && m.id === id));
  if (liste.length === mouvements.length) return epargne;
  return { ...epargne, mouvements: liste, montant: sommeMouvements(liste) };
}

/**
 * Brings a stored savings record to its movement form: an amount without any
 * movement becomes one movement dated today; otherwise `montant` is the sum of
 * the movements. A non-object is returned unchanged.
 */
export function amorcerEpargne<T>(epargne: T, date: string, env?: Environnement): T | Epargne {
  if (!estObjet(epargne)) return epargne;
  const e = epargne as unknown as Epargne;
  const mouvements = mouvementsEpargne(e);
  const stocke = lireMontant(e.montant);
  const initial = arrondiCentimes(Number.isFinite(stocke) ? stocke : 0);
  if (mouvements.length === 0 && initial !== 0) {
    const vide: Epargne =
      Array.isArray(e.mouvements) && e.mouvements.length === 0 ? e : { ...e, mouvements: [] };
    return ajouterMouvementEpargne(vide, initial, date, env);
  }
  const solde = sommeMouvements(mouvements);
  if (e.mouvements === mouvements && e.montant === solde) return e;
  return { ...e, mouvements, montant: solde };
}

export interface Pret {
  mensualite: number;
  total: number;
  interets: number;
  n: number;
}

/** Monthly payment of a loan of `montant` over `duree` months at `tauxAnnuel` percent a year. */
export function calculerPret(montant: unknown, duree: unknown, tauxAnnuel: unknown): Pret | null {
  const p = lireMontant(montant);
  const P = Number.isFinite(p) ? p : 0;
  const d = lireMontant(duree);
  const N = Number.isFinite(d) ? Math.round(d) : 0;
  const t = lireMontant(tauxAnnuel);
  const r = (Number.isFinite(t) ? t : 0) / 100 / 12;
  if (P <= 0 || N <= 0) return null;
  // A zero or negative rate means no interest.
  const mensualite = r > 0 ? (P * r) / (1 - (1 + r) ** -N) : P / N;
  const total = mensualite * N;
  return { mensualite, total, interets: total - P, n: N };
}

/** The current month as YYYY-MM with the month 01 to 12 (the form of a goal's deadline). */
export function moisCourantCle(env?: Environnement): string {
  return texteMoisDate(instant(env));
}

function nombreOuZero(v: unknown): number {
  const n = enNombre(v);
  return Number.isFinite(n) ? n : 0;
}

/** Months left before a goal's deadline and the whole euros to put aside each month, or null. */
export function mensualiteObjectif(
  objectif: Objectif,
  moisCourant: string = moisCourantCle(),
): { mois: number; parMois: number } | null {
  if (!objectif?.echeance) return null;
  const echeance = indexMoisTexte(enTexte(objectif.echeance).slice(0, 7));
  const courant = indexMoisTexte(enTexte(moisCourant).slice(0, 7));
  if (echeance === null || courant === null || echeance <= courant) return null;
  const reste = Math.max(0, nombreOuZero(objectif.cible) - nombreOuZero(objectif.actuel));
  if (reste === 0) return null;
  const mois = echeance - courant;
  return { mois, parMois: Math.ceil(enNombre((reste / mois).toPrecision(12))) };
}
