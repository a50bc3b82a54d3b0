// Dates and months. Two month conventions live side by side and never mix:
// journal lines, the budget functions and the charge-snapshot keys count months
// from 0 ("2025-00" is January 2025), while presence periods, goal deadlines,
// milestones and month inputs write calendar months 01 to 12 ("2025-01").
// Both become the same month index, year × 12 + 0-based month.

import { dictionnaireFr } from '../langues/fr';
import { instant, type Environnement } from './horloge';

/** The French month names with a capital, January first (those of the French dictionary). */
export const moisFr: readonly string[] = dictionnaireFr.mois;

export const moisMinuscules: readonly string[] = moisFr.map((m) => m.toLocaleLowerCase('fr-FR'));

/** Month index of a (year, 0-based month) pair. */
export function indexMois(annee: number, mois: number): number {
  return annee * 12 + mois;
}

/** The (year, 0-based month) pair of a month index. */
export function moisDeIndex(index: number): { annee: number; mois: number } {
  const annee = Math.floor(index / 12);
  return { annee, mois: index - annee * 12 };
}

/** Charge-snapshot key of a (year, 0-based month) pair: January 2025 is "2025-00". */
export function cleMois(annee: number, mois: number): string {
  return `${annee}-${String(mois).padStart(2, '0')}`;
}

const CLE_MOIS = /^(\d{4})-(\d{2})$/;

/** The (year, 0-based month) pair of a charge-snapshot key, or null. */
export function lireCleMois(cle: unknown): { annee: number; mois: number } | null {
  if (typeof cle !== 'string') return null;
  const m = CLE_MOIS.exec(cle);
  if (!m || Number(m[2]) > 11) return null;
  return { annee: Number(m[1]), mois: Number(m[2]) };
}

const MOIS_CALENDAIRE = /^(\d{4})-(0[1-9]|1[0-2])$/;

/** Month index of a calendar-month text YYYY-MM (01 to 12), or null when it is not one. */
export function indexMoisTexte(texte: unknown): number | null {
  if (typeof texte !== 'string') return null;
  const m = MOIS_CALENDAIRE.exec(texte);
  return m ? Number(m[1]) * 12 + Number(m[2]) - 1 : null;
}

/** The calendar-month text YYYY-MM (01 to 12) of a month index. */
export function texteMoisIndex(index: number): string {
  const { annee, mois } = moisDeIndex(index);
  return `${String(annee).padStart(4, '0')}-${String(mois + 1).padStart(2, '0')}`;
}

/** The calendar-month text of a date: "2025-01" for January 2025. */
export function texteMoisDate(date: Date): string {
  return texteMoisIndex(indexMois(date.getFullYear(), date.getMonth()));
}

/** Year-month-day of a date in local time, YYYY-MM-DD. */
export function dateIso(date: Date): string {
  return [
    String(date.getFullYear()).padStart(4, '0'),
    String(date.getMonth() + 1).padStart(2, '0'),
    String(date.getDate()).padStart(2, '0'),
  ].join('-');
}

/** Today's local date, YYYY-MM-DD. */
export function aujourdhui(env?: Environnement): string {
  return dateIso(instant(env));
}

interface DateLue {
  annee: number;
  mois: number; // 0-based
  jour: number;
}

const DATE_ISO = /^\s*(\d{4})-(\d{1,2})-(\d{1,2})/;

/** A date text read as a local calendar date, or null when it is not a valid date. */
export function lireDate(texte: unknown): DateLue | null {
  if (texte instanceof Date) {
    return Number.isNaN(texte.getTime())
      ? null
      : { annee: texte.getFullYear(), mois: texte.getMonth(), jour: texte.getDate() };
  }
  if (typeof texte !== 'string' || !texte.trim()) return null;
  const m = DATE_ISO.exec(texte);
  if (m) {
    const annee = Number(m[1]);
    const mois = Number(m[2]) - 1;
    const jour = Number(m[3]);
    const d = new Date(annee, mois, jour);
    if (d.getFullYear() !== annee || d.getMonth() !== mois || d.getDate() !== jour) return null;
    return { annee, mois, jour };
  }
  const t = Date.parse(texte);
  if (Number.isNaN(t)) return null;
  const d = new Date(t);
  return { annee: d.getFullYear(), mois: d.getMonth(), jour: d.getDate() };
}

/** The year of a date text, or null when it is not a valid date. */
export function anneeDe(texte: unknown): number | null {
  return lireDate(texte)?.annee ?? null;
}

/** Age in whole years today: one less while this year's birthday is still to come. */
export function ageEnAnnees(naissance: unknown, env?: Environnement): number | null {
  const d = lireDate(naissance);
  if (!d) return null;
  const auj = instant(env);
  let age = auj.getFullYear() - d.annee;
  if (auj.getMonth() < d.mois || (auj.getMonth() === d.mois && auj.getDate() < d.jour)) age -= 1;
  return age;
}

/** The 11 years from ten years before the given date to its year, ascending. */
export function anneesProposeesAu(date: Date): number[] {
  const fin = date.getFullYear();
  return Array.from({ length: 11 }, (_, i) => fin - 10 + i);
}

/** The years offered by the year selectors: the eleven up to the current one (fix it once per screen). */
export function anneesProposees(env?: Environnement): number[] {
  return anneesProposeesAu(instant(env));
}

/**
 * The day and the long month name, and the year when asked, in the given locale
 * (the interface's, `localeLangue`; "fr-FR" when empty; in French the first day
 * reads "1er"); when the locale cannot format, the day and the French month name.
 */
export function dateEnLettres(
  date: Date | string,
  locale: string,
  options: { annee?: boolean } = {},
): string {
  const d = lireDate(date);
  if (!d) return '';
  const jour = new Date(d.annee, d.mois, d.jour);
  locale ||= 'fr-FR';
  try {
    const f = new Intl.DateTimeFormat(locale, {
      day: 'numeric',
      month: 'long',
      ...(options.annee ? { year: 'numeric' } : {}),
    });
    const francais = f.resolvedOptions().locale.toLowerCase().startsWith('fr');
    return f
      .formatToParts(jour)
      .map((p) => (p.type === 'day' && francais && p.value === '1' ? '1er' : p.value))
      .join('');
  } catch {
    return `${d.jour} ${moisMinuscules[d.mois]}${options.annee ? ` ${d.annee}` : ''}`;
  }
}
