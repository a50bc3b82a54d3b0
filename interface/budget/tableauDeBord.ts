// Rules of the dashboard: which month the signals read, the personal charges, the
// social-worker banner and its cause, overdue items, the next deadline, the four
// indicator tiles and the goals. Pure: the record, the selected month, today and
// the calendar events come in as arguments.

import {
  calculerMois,
  chargesDuMois,
  dernierMoisSaisi,
  estMoisCourant,
  lignesDuMois,
  moisPrecedent,
  type BilanMois,
  type MoisAM,
} from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { indexMoisTexte, moisDeIndex } from '../modele/dates';
import { figerMaintenant, instant, type Environnement } from '../modele/horloge';
import { statutMois, tauxLogement, type StatutMois } from '../modele/statut';
import type { Objectif } from '../modele/types';

/** What the dashboard reads of a calendar event. */
export interface EvenementTableau {
  id: string;
  date: string | null;
  origine: string;
  titre: string;
  fait?: boolean;
}

/**
 * The month the signals (banner, hints) read: for the current month, the latest
 * earlier month with lines (else the previous month), since the current one is
 * not over; otherwise the selected month.
 */
export function moisDesSignaux(dossier: unknown, annee: number, mois: number, maintenant: Date): MoisAM {
  if (!estMoisCourant(annee, mois, maintenant)) return { a: annee, m: mois };
  return dernierMoisSaisi(dossier, maintenant) ?? moisPrecedent(maintenant);
}

/** The charges of the month not counted in the rest to live on. */
export function chargesPersonnelles(dossier: unknown, annee: number, mois: number): number {
  let total = 0;
  for (const c of chargesDuMois(dossier, annee, mois)) if (!c.compte) total += c.montant;
  return total;
}

/** The status of a month's figures, with the journal's own softenings. */
export function statutDesChiffres(b: BilanMois, enCours = false): StatutMois {
  return statutMois(b.ressources, b.chargesComptees, {
    revenuConnu: b.lignesAvecNet > 0,
    incomplet: b.lignesSansNet > 0,
    enCours,
  });
}

export function moisAvecLignes(dossier: unknown, annee: number, mois: number, env?: Environnement): boolean {
  const journal = estObjet(dossier) && Array.isArray(dossier.journal) ? dossier.journal : [];
  return lignesDuMois(journal, annee, mois, env).length > 0;
}

const ORIGINES_RETARD = new Set(['dette', 'facture', 'paye']);

/** Events not done, dated before today and not before the limit day, of a debt, a bill or a payday. */
export function echeancesEnRetard<E extends EvenementTableau>(
  evenements: readonly E[],
  aujourdhui: string,
  limite: string,
): E[] {
  return evenements.filter(
    (e) =>
      !e.fait && e.date !== null && e.date < aujourdhui && e.date >= limite && ORIGINES_RETARD.has(e.origine),
  );
}

/** The first event not done dated today or later. */
export function prochaineEcheance<E extends EvenementTableau>(
  evenements: readonly E[],
  aujourdhui: string,
): E | null {
  return evenements.find((e) => !e.fait && e.date !== null && e.date >= aujourdhui) ?? null;
}

export type CauseBanniere =
  'tableauLume.asCauseDette' | 'tableauLume.asCauseNonCouvert' | 'tableauLume.asCauseAbsorbe';

/**
 * Whether the social-worker banner shows, and why: a bad status of the signals'
 * month, or an overdue instalment of a debt while the selected month has lines.
 */
export function banniereAccompagnement(
  chiffresSignaux: BilanMois,
  moisSelectionneSaisi: boolean,
  retards: readonly EvenementTableau[],
): CauseBanniere | null {
  const mauvais = statutDesChiffres(chiffresSignaux).cls === 'bad';
  const dette = moisSelectionneSaisi && retards.some((e) => e.origine === 'dette');
  if (!mauvais && !dette) return null;
  if (!mauvais) return 'tableauLume.asCauseDette';
  return chiffresSignaux.chargesComptees > chiffresSignaux.ressources
    ? 'tableauLume.asCauseNonCouvert'
    : 'tableauLume.asCauseAbsorbe';
}

/** A phone number kept to "+" and digits, for a call link. */
export function numeroAppel(tel: unknown): string {
  return String(tel ?? '').replace(/[^+\d]/g, '');
}

export interface TuileLogement {
  /** The rate (0 without a month). */
  taux: number;
  /** null shows "—". */
  mois: MoisAM | null;
  pied:
    | 'tableauLume.kpiLogementPied'
    | 'tableauLume.kpiLogementPiedSaisi'
    | 'tableauLume.kpiPasDeMoisTermine'
    | 'tableauLume.kpiLogementFormule';
}

/** The housing tile: for the current month, the latest finished month with lines; else the selected month. */
export function tuileLogement(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): TuileLogement {
  const e = figerMaintenant(env);
  const maintenant = instant(e);
  if (!estMoisCourant(annee, mois, maintenant)) {
    return {
      taux: tauxLogement(dossier, annee, mois, undefined, e),
      mois: { a: annee, m: mois },
      pied: 'tableauLume.kpiLogementFormule',
    };
  }
  const dernier = dernierMoisSaisi(dossier, maintenant);
  if (!dernier) return { taux: 0, mois: null, pied: 'tableauLume.kpiPasDeMoisTermine' };
  const prec = moisPrecedent(maintenant);
  return {
    taux: tauxLogement(dossier, dernier.a, dernier.m, undefined, e),
    mois: dernier,
    pied:
      dernier.a === prec.a && dernier.m === prec.m
        ? 'tableauLume.kpiLogementPied'
        : 'tableauLume.kpiLogementPiedSaisi',
  };
}

/** A tile's bar: min(1, max(0, ratio)). */
export function largeurBarre(ratio: number): number {
  return Math.min(1, Math.max(0, Number.isFinite(ratio) ? ratio : 0));
}

/** Ratio of the next-deadline tile: 1 today, fading to 0 over 30 days. */
export function ratioEcheance(jours: number | null): number {
  return jours === null ? 0 : Math.max(0, 1 - jours / 30);
}

export interface LigneObjectif {
  id: string;
  libelle: string;
  actuel: number;
  cible: number;
  /** The deadline as month index, or its raw text when it does not parse, or null. */
  echeance: { annee: number; mois: number } | string | null;
  progression: number;
}

function nombre(v: unknown, defaut: number): number {
  const n = typeof v === 'number' ? v : Number(v);
  return Number.isFinite(n) ? n : defaut;
}

/** A goal's deadline as a month, its raw text when it does not read as one, or null when it has none. */
export function echeanceObjectif(echeance: unknown): LigneObjectif['echeance'] {
  if (typeof echeance !== 'string' || echeance === '') return null;
  const index = indexMoisTexte(echeance.slice(0, 7));
  return index === null ? echeance : moisDeIndex(index);
}

/** The goals as the goals card lists them. */
export function lignesObjectifs(objectifs: readonly Objectif[]): LigneObjectif[] {
  return objectifs.filter(estObjet).map((o, i) => {
    const actuel = nombre(o.actuel, 0);
    const cibleLue = nombre(o.cible, 0);
    const echeance = echeanceObjectif(o.echeance);
    return {
      id: typeof o.id === 'string' ? o.id : `objectif-${i}`,
      libelle: typeof o.libelle === 'string' ? o.libelle : '',
      actuel,
      cible: cibleLue,
      echeance,
      progression: Math.min(1, actuel / (cibleLue || 1)),
    };
  });
}

/** The figures of the signals' month: those of the selected month unless it is the current one. */
export function chiffresDesSignaux(
  dossier: unknown,
  annee: number,
  mois: number,
  chiffresDuMois: BilanMois,
  env?: Environnement,
): { mois: MoisAM; chiffres: BilanMois } {
  const e = figerMaintenant(env);
  const signaux = moisDesSignaux(dossier, annee, mois, instant(e));
  const courant = estMoisCourant(annee, mois, instant(e));
  return {
    mois: signaux,
    chiffres: courant ? calculerMois(dossier, signaux.a, signaux.m, e) : chiffresDuMois,
  };
}
