// Debts and their repayment plans: whole-cent instalments that add up exactly to
// the total, the remaining due, ticking an instalment paid, and the agreement note
// written when a plan is made. Arithmetic on what the user typed, nothing more.

import { arrondiCentimes, estObjet, nombreOu } from '../modele/commun';
import { aujourdhui, dateEnLettres, lireDate } from '../modele/dates';
import { idCourt, type Environnement } from '../modele/horloge';
import { traduireAvecRepli } from '../modele/foyer';
import { formaterEuros } from '../modele/montants';
import type { FonctionTraduction, Inconnu } from '../modele/types';
import { dictionnaireFr } from '../langues/fr';

export interface Mensualite extends Inconnu {
  /** ISO day text. */
  date: string;
  /** Euros. */
  montant: number;
  fait: boolean;
}

export interface Dette extends Inconnu {
  id: string;
  creancier: string;
  personneId: string | null;
  montantInitial: number;
  note: string;
  noteId: string | null;
  echeancier: Mensualite[];
  /** The day the last open instalment was ticked; null while one is open. */
  cloture: string | null;
}

/** A dated note of the profile's `suiviSocial`. */
export interface NoteDatee extends Inconnu {
  id: string;
  date: string;
  auteur: string;
  texte: string;
}

/**
 * The most instalments a plan may have: fifty years of monthly payments. A total
 * and an instalment that would need more are refused rather than stored.
 */
export const MENSUALITES_MAX = 600;

function listeDe(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

/** The instalments of a debt as stored (anything but a list reads as none). */
export function echeancierDe(dette: unknown): unknown[] {
  return estObjet(dette) ? listeDe(dette.echeancier) : [];
}

/** The initial amount minus the paid instalments, never below 0. */
export function restantDu(dette: unknown): number {
  if (!estObjet(dette)) return 0;
  let paye = 0;
  for (const m of echeancierDe(dette)) {
    if (estObjet(m) && m.fait === true) paye += nombreOu(m.montant, 0);
  }
  return Math.max(0, arrondiCentimes(nombreOu(dette.montantInitial, 0) - paye));
}

/** The amount in whole cents (a non-number counts as 0). */
export function enCentimes(montant: unknown): number {
  const n = typeof montant === 'number' ? montant : Number.NaN;
  return Number.isFinite(n) ? Math.round(n * 100) : 0;
}

/** How many instalments pay the total: 0 unless both amounts are above 0. */
export function nombreMensualites(total: unknown, mensualite: unknown): number {
  const t = enCentimes(total);
  const m = enCentimes(mensualite);
  return t > 0 && m > 0 ? Math.ceil(t / m) : 0;
}

const DATE_AMJ = /^(-?\d+)-(\d+)-(\d+)/;

function joursDuMois(annee: number, mois0: number): number {
  return new Date(annee, mois0 + 1, 0).getDate();
}

/** The same day n months later, cut to the target month's length; a date without year, month or day comes back unchanged. */
export function ajouterMoisDate(date: string, n: number): string {
  const m = typeof date === 'string' ? DATE_AMJ.exec(date.trim()) : null;
  if (!m) return date;
  const index = Number(m[1]) * 12 + Number(m[2]) - 1 + n;
  const annee = Math.floor(index / 12);
  const mois0 = index - annee * 12;
  const jour = Math.min(Number(m[3]), joursDuMois(annee, mois0));
  return `${String(annee).padStart(4, '0')}-${String(mois0 + 1).padStart(2, '0')}-${String(jour).padStart(2, '0')}`;
}

/**
 * A day written out in the locale given: "1er mars 2026", "15. März 2026", "15 марта 2026 г.";
 * "—" for an empty text, anything else not a date unchanged.
 */
export function dateLongue(date: unknown, locale = 'fr-FR'): string {
  if (date == null || date === '') return '—';
  const texte = String(date);
  const m = /^(\d+)-(\d+)-(\d+)$/.exec(texte.trim());
  if (!m || !lireDate(texte)) return texte;
  return dateEnLettres(texte, locale, { annee: true });
}

/**
 * The instalments of a plan, all of the instalment amount but the last, which
 * takes what is left, each dated from the first date (a first on the 31st gives
 * the 31st again in long months). Empty when the amounts make no plan or one of
 * more than `MENSUALITES_MAX` instalments.
 */
export function planRemboursement(total: unknown, mensualite: unknown, premiere: string): Mensualite[] {
  const t = enCentimes(total);
  const m = enCentimes(mensualite);
  const n = nombreMensualites(total, mensualite);
  if (n === 0 || n > MENSUALITES_MAX) return [];
  const plan: Mensualite[] = [];
  for (let i = 0; i < n; i++) {
    plan.push({
      date: ajouterMoisDate(premiere, i),
      montant: (i === n - 1 ? t - (n - 1) * m : m) / 100,
      fait: false,
    });
  }
  return plan;
}

/** The assistant's form. */
export interface FormulaireDette {
  creancier?: unknown;
  montant?: unknown;
  mensualite?: unknown;
  personneId?: unknown;
  premiere?: unknown;
  consigner?: unknown;
  /** The household's average rest-to-live per month, when known. */
  ravM?: unknown;
  /** The average counted charges per month, when known. */
  chargesMoy?: unknown;
}

export type ResultatDette = { dette: Dette; noteAuto: NoteDatee | null } | { erreur: string } | null;

function nombreLu(v: unknown): number {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : Number.NaN;
  return Number.isFinite(n) ? n : 0;
}

const TEXTES = dictionnaireFr.dettes;

/**
 * The French message refusing a plan of too many instalments, or null when the
 * amounts stay within the bound (or make no plan at all).
 */
export function refusPlan(total: unknown, mensualite: unknown, t?: FonctionTraduction): string | null {
  const n = nombreMensualites(total, mensualite);
  if (n <= MENSUALITES_MAX) return null;
  return traduireAvecRepli(t, 'dettes.tropDeMensualites', TEXTES.tropDeMensualites, {
    total: formaterEuros(total, true),
    mensualite: formaterEuros(mensualite, true),
    n: n.toLocaleString('fr-FR'),
    max: MENSUALITES_MAX,
  });
}

/**
 * A new debt from the assistant's form, with its agreement note when asked:
 * null for a form that makes no debt (blank creditor, amounts not above 0 or
 * below half a cent), the refusal message for a plan of too many instalments.
 */
export function creerDette(
  form: FormulaireDette,
  locale: string,
  env?: Environnement,
  t?: FonctionTraduction,
): ResultatDette {
  const creancier = typeof form.creancier === 'string' ? form.creancier.trim() : '';
  const total = nombreLu(form.montant);
  const mensualite = nombreLu(form.mensualite);
  if (!creancier || total <= 0 || mensualite <= 0 || enCentimes(total) <= 0 || enCentimes(mensualite) <= 0) {
    return null;
  }
  const refus = refusPlan(total, mensualite, t);
  if (refus) return { erreur: refus };
  const premiere = typeof form.premiere === 'string' && form.premiere ? form.premiere : aujourdhui(env);
  const echeancier = planRemboursement(total, mensualite, premiere);
  const personne = typeof form.personneId === 'string' && form.personneId ? form.personneId : 'foyer';
  const dette: Dette = {
    id: 'det_' + idCourt(env),
    creancier,
    personneId: personne === 'foyer' ? null : personne,
    montantInitial: total,
    note: '',
    noteId: null,
    echeancier,
    cloture: null,
  };
  if (form.consigner !== true) return { dette, noteAuto: null };
  const n = echeancier.length;
  const plusieurs = n > 1;
  let texte = traduireAvecRepli(
    t,
    plusieurs ? 'dettes.noteAccordPl' : 'dettes.noteAccord',
    plusieurs ? TEXTES.noteAccordPl : TEXTES.noteAccord,
    {
      creancier,
      total: formaterEuros(total, true),
      n,
      mensualite: formaterEuros(mensualite, true),
      date: dateLongue(echeancier[0].date, locale),
    },
  );
  const { ravM, chargesMoy } = form;
  if (
    typeof ravM === 'number' &&
    Number.isFinite(ravM) &&
    typeof chargesMoy === 'number' &&
    Number.isFinite(chargesMoy)
  ) {
    texte += traduireAvecRepli(t, 'dettes.noteAccordRav', TEXTES.noteAccordRav, {
      ravM: formaterEuros(ravM, true),
      chargesMoy: formaterEuros(chargesMoy, true),
    });
  }
  texte += traduireAvecRepli(t, 'dettes.noteAccordSuivi', TEXTES.noteAccordSuivi, {});
  const noteAuto: NoteDatee = {
    id: 'sn_' + idCourt(env),
    date: aujourdhui(env),
    auteur: traduireAvecRepli(t, 'dettes.noteAuteur', TEXTES.noteAuteur, {}),
    texte,
  };
  return { dette: { ...dette, noteId: noteAuto.id }, noteAuto };
}

/**
 * Ticks or unticks one instalment of one debt. The debt closes on the day its
 * last open instalment is ticked (a day already stored stays) and reopens when
 * any instalment is unticked. Every other debt, and the list itself when nothing
 * matches, come back unchanged.
 */
export function basculerMensualite<T>(
  dettes: readonly T[],
  id: string,
  idx: number,
  env?: Environnement,
): T[] {
  let change = false;
  const r = dettes.map((d) => {
    if (!estObjet(d) || d.id !== id) return d;
    const echeancier = echeancierDe(d);
    const m = echeancier[idx];
    if (!estObjet(m)) return d;
    change = true;
    const nouvel = echeancier.slice();
    nouvel[idx] = { ...m, fait: m.fait !== true };
    const toutPaye = nouvel.length > 0 && nouvel.every((x) => estObjet(x) && x.fait === true);
    const cloture = toutPaye
      ? typeof d.cloture === 'string' && d.cloture
        ? d.cloture
        : aujourdhui(env)
      : null;
    return { ...d, echeancier: nouvel, cloture } as T;
  });
  return change ? r : (dettes as T[]);
}
