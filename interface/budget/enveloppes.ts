// The rules of the envelopes screen: the safety cushion's movements, the envelopes
// (the record's `objectifs`) and what is put into or taken out of them, and the loan
// simulator that sets the monthly payment against the average rest of the last months.
// An envelope's `actuel` is its own counter: it never moves the savings balance.

import { moisSaisis, moyennesDouzeMois } from '../modele/bilan';
import { arrondiCentimes, estObjet } from '../modele/commun';
import { indexMois } from '../modele/dates';
import { ajouterMouvementEpargne, calculerPret, type Pret } from '../modele/epargne';
import { idCourt, instant, type Environnement } from '../modele/horloge';
import { statutMois, type StatutMois } from '../modele/statut';
import type { Epargne, Objectif } from '../modele/types';
import { montantTape } from './saisieMontant';

/** The absolute typed amount, or null when it is 0 or reads as no number. */
export function montantAbsolu(texte: unknown): number | null {
  const n = montantTape(texte);
  return n === null || n === 0 ? null : Math.abs(n);
}

/** The savings with a deposit (or a withdrawal, limited to the balance) of the typed amount. */
export function mouvementMatelas(
  epargne: Epargne | null | undefined,
  texte: unknown,
  retrait: boolean,
  date: string,
  env?: Environnement,
): Epargne | null {
  const n = montantAbsolu(texte);
  if (n === null) return null;
  return ajouterMouvementEpargne(epargne, retrait ? -n : n, date, env);
}

/** The label of a new envelope: the fixed label, with the name in parentheses when one is typed. */
export function libelleEnveloppe(fixe: string | undefined, nom: string): string {
  const n = nom.trim();
  if (!fixe) return n;
  return n ? `${fixe} (${n})` : fixe;
}

/** A new envelope, or null when it has no label or a budget that is not above 0. */
export function nouvelleEnveloppe(
  libelle: string,
  budget: unknown,
  echeance: string,
  env?: Environnement,
): Objectif | null {
  const cible = montantTape(budget);
  if (!libelle.trim() || cible === null || !(cible > 0)) return null;
  return { id: `o_${idCourt(env)}`, libelle: libelle.trim(), cible, actuel: 0, echeance: echeance.trim() };
}

function nombre(v: unknown): number {
  const n = typeof v === 'number' ? v : Number(v);
  return Number.isFinite(n) ? n : 0;
}

/** The envelopes with the typed amount put into (or taken out of) one of them; the same list when nothing moves. */
export function mouvementEnveloppe(
  objectifs: readonly Objectif[],
  id: string,
  texte: unknown,
  retrait: boolean,
): Objectif[] {
  const n = montantAbsolu(texte);
  if (n === null) return objectifs as Objectif[];
  let change = false;
  const r = objectifs.map((o) => {
    if (!estObjet(o) || o.id !== id) return o;
    const actuel = nombre(o.actuel);
    const neuf = arrondiCentimes(retrait ? actuel - Math.min(actuel, n) : actuel + n);
    if (neuf === o.actuel) return o;
    change = true;
    return { ...o, actuel: neuf };
  });
  return change ? r : (objectifs as Objectif[]);
}

/** The envelopes with one deadline changed (an empty month removes it). */
export function changerEcheance(objectifs: readonly Objectif[], id: string, mois: string): Objectif[] {
  const m = mois.trim();
  let change = false;
  const r = objectifs.map((o) => {
    if (!estObjet(o) || o.id !== id) return o;
    if (m ? o.echeance === m : o.echeance === undefined) return o;
    change = true;
    if (m) return { ...o, echeance: m };
    const { echeance: _, ...reste } = o;
    return reste;
  });
  return change ? r : (objectifs as Objectif[]);
}

/** The progress bar's width in whole percent: min(1, saved ÷ target). */
export function progressionEnveloppe(o: Objectif): number {
  const cible = nombre(o.cible);
  if (!(cible > 0)) return 0;
  return Math.round(Math.min(1, Math.max(0, nombre(o.actuel) / cible)) * 100);
}

// ---------------------------------------------------------------------------
// The loan simulator

/** The simulator's three fields as typed. */
export interface ChampsCredit {
  montant: string;
  duree: string;
  taux: string;
}

/** The fields read: the amount, the rounded duration and the rate; 0 for anything that reads as no number. */
export function lireCredit(c: ChampsCredit): { montant: number; duree: number; taux: number } {
  return {
    montant: montantTape(c.montant) ?? 0,
    duree: Math.round(montantTape(c.duree) ?? 0),
    taux: montantTape(c.taux) ?? 0,
  };
}

/** The field after a minus or plus button: the amount by 100, the duration by 1 (never below 1), the rate by 0.1 with a decimal comma. */
export function pasCredit(champ: keyof ChampsCredit, valeur: string, sens: 1 | -1): string {
  const n = montantTape(valeur) ?? 0;
  switch (champ) {
    case 'montant':
      return String(Math.max(0, n + 100 * sens));
    case 'duree':
      return String(Math.max(1, Math.round(n) + sens));
    case 'taux': {
      const r = Math.max(0, Math.round((n + 0.1 * sens) * 10) / 10);
      return r.toFixed(1).replace('.', ',');
    }
  }
}

export interface ComparaisonCredit {
  /** Average income, counted charges and rest of the last months with data. */
  ressources: number;
  charges: number;
  avant: number;
  apres: number;
  statut: StatutMois;
  /** The deficit banner: the payment leaves less than nothing. */
  deficit: boolean;
  /** The absorption banner's share, in whole percent, when the status is bad without deficit. */
  partAbsorbee: number | null;
  /** Bar widths in percent of max(before, 1). */
  largeurApres: number;
  largeurMensualite: number;
}

/** The before/after comparison of a loan against the averages. */
export function comparerCredit(
  pret: Pret,
  moyennes: { ressources: number; charges: number; reste: number },
): ComparaisonCredit {
  const { ressources, charges, reste: avant } = moyennes;
  const apres = avant - pret.mensualite;
  const statut = statutMois(ressources, charges + pret.mensualite);
  const deficit = apres < 0;
  const base = Math.max(avant, 1);
  return {
    ressources,
    charges,
    avant,
    apres,
    statut,
    deficit,
    partAbsorbee:
      !deficit && statut.cls === 'bad'
        ? Math.round(((charges + pret.mensualite) / Math.max(1, ressources)) * 100)
        : null,
    largeurApres: Math.max(0, (apres / base) * 100),
    largeurMensualite: apres >= 0 ? Math.min(100, (pret.mensualite / base) * 100) : 0,
  };
}

export interface Simulation {
  pret: Pret | null;
  comparaison: ComparaisonCredit | null;
  /** Only the current month has journal lines: the averages come once a month is over. */
  pasDeMoisTermine: boolean;
}

/** Everything the simulator shows for the typed fields, on the averages up to the selected month. */
export function simulerCredit(
  dossier: unknown,
  annee: number,
  mois: number,
  champs: ChampsCredit,
  env?: Environnement,
): Simulation {
  const { montant, duree, taux } = lireCredit(champs);
  const pret = calculerPret(montant, duree, taux);
  if (!pret) return { pret: null, comparaison: null, pasDeMoisTermine: false };
  const auj = instant(env);
  const moyennes = moyennesDouzeMois(dossier, annee, mois, { auj });
  if (moyennes) return { pret, comparaison: comparerCredit(pret, moyennes), pasDeMoisTermine: false };
  const jusqua = indexMois(annee, mois);
  const saisis = moisSaisis(dossier).filter((m) => indexMois(m.a, m.m) <= jusqua);
  const seul =
    saisis.length === 1 &&
    indexMois(saisis[0].a, saisis[0].m) === indexMois(auj.getFullYear(), auj.getMonth());
  return { pret, comparaison: null, pasDeMoisTermine: seul };
}
