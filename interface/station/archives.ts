// Archived records: the keep-until date arithmetic, when an archive is due, the
// drawer's order, and the record changes of archiving and taking out, which
// only take effect once storage holds them.

import { estObjet } from '../modele/commun';
import { aujourdhui } from '../modele/dates';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';

export type OrdreArchives = 'proche' | 'lointaine';

/** The durations the dialogs offer as pills. */
export const dureesProposees: readonly number[] = [2, 5, 10];

/** A real record (not a demonstration) that carries an archive. */
export function estArchive(dossier: unknown): boolean {
  return estObjet(dossier) && dossier.demo !== true && estObjet(dossier.archive);
}

/** The keep-until date of an archived record, or null. */
export function jusquaArchive(dossier: unknown): string | null {
  if (!estArchive(dossier)) return null;
  const jusqua = (dossier as Dossier).archive?.jusqua;
  return typeof jusqua === 'string' && jusqua !== '' ? jusqua : null;
}

/** Whole years from 1 to 99; anything unreadable counts as 1. */
export function anneesValides(annees: unknown): number {
  const n = Math.round(Number(annees));
  if (!Number.isFinite(n)) return 1;
  return Math.min(99, Math.max(1, n));
}

function estBissextile(annee: number): boolean {
  return (annee % 4 === 0 && annee % 100 !== 0) || annee % 400 === 0;
}

/**
 * The date that many years later; 29 February becomes 28 February in a year
 * that is not a leap year. An unreadable date gives "".
 */
export function ajouterAnnees(date: string, annees: unknown): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date.trim());
  if (!m) return '';
  const annee = Number(m[1]) + anneesValides(annees);
  const mois = m[2]!;
  let jour = m[3]!;
  if (mois === '02' && jour === '29' && !estBissextile(annee)) jour = '28';
  return `${String(annee).padStart(4, '0')}-${mois}-${jour}`;
}

/** True when the record is archived, not a demonstration, and its keep-until date is before `date`. */
export function archiveEchue(dossier: unknown, date: string): boolean {
  const jusqua = jusquaArchive(dossier);
  return jusqua !== null && jusqua < date;
}

/** By keep-until date, nearest first ("proche") or furthest first; entries without a date last. */
export function trierArchives<T>(
  liste: readonly T[],
  ordre: OrdreArchives = 'proche',
  dossierDe: (x: T) => unknown = (x) => x,
): T[] {
  const sens = ordre === 'lointaine' ? -1 : 1;
  return liste
    .map((x, i) => ({ x, i, d: jusquaArchive(dossierDe(x)) }))
    .sort((a, b) => {
      if (a.d === null || b.d === null) return (a.d === null ? 1 : 0) - (b.d === null ? 1 : 0) || a.i - b.i;
      return (a.d < b.d ? -1 : a.d > b.d ? 1 : 0) * sens || a.i - b.i;
    })
    .map((e) => e.x);
}

/** The duration an archive dialog opens with: the default of the options, or 5 outside 1 to 99. */
export function dureeInitiale(defaut: unknown): number {
  const n = Math.round(Number(defaut));
  return Number.isFinite(n) && n >= 1 && n <= 99 ? n : 5;
}

/** A typed free duration when it is a whole number from 1 to 99, else null (the input is ignored). */
export function lireDureeLibre(saisie: string): number | null {
  if (!/^\s*\d+\s*$/.test(saisie)) return null;
  const n = Number(saisie);
  return n >= 1 && n <= 99 ? n : null;
}

/** "2029-02-28" as "28/02/2029"; anything else unchanged. */
export function dateFrancaise(date: string | null | undefined): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(date ?? '');
  return m ? `${m[3]}/${m[2]}/${m[1]}` : (date ?? '');
}

export interface ChangementListe {
  /** The new list when the change took effect, else null. */
  dossiers: Dossier[] | null;
  /** The write failed: storage still holds the record as it was. */
  echec: boolean;
}

type Ecrire = (id: string, dossier: Dossier) => boolean;

function remplacer(
  dossiers: readonly Dossier[],
  index: number,
  neuf: Dossier,
  ecrire: Ecrire,
): ChangementListe {
  const id = typeof neuf.id === 'string' ? neuf.id : '';
  if (id && !ecrire(id, neuf)) return { dossiers: null, echec: true };
  const liste = dossiers.slice();
  liste[index] = neuf;
  return { dossiers: liste, echec: false };
}

/**
 * Puts the record at `index` into the archives for `annees` years from today:
 * the normalised record with {depuis, jusqua}, written at once. Nothing for a
 * missing or demonstration record; a refused write leaves the list unchanged.
 */
export function archiverDansListe(
  dossiers: readonly Dossier[],
  index: number,
  annees: unknown,
  ecrire: Ecrire,
  env?: Environnement,
): ChangementListe {
  const dossier = dossiers[index];
  if (!estObjet(dossier) || dossier.demo === true) return { dossiers: null, echec: false };
  const depuis = aujourdhui(env);
  const neuf = normaliserDossier(
    { ...dossier, archive: { depuis, jusqua: ajouterAnnees(depuis, annees) } },
    env,
  );
  return remplacer(dossiers, index, neuf, ecrire);
}

/** Takes the record at `index` out of the archives; nothing when it is not archived. */
export function ressortirDansListe(
  dossiers: readonly Dossier[],
  index: number,
  ecrire: Ecrire,
  env?: Environnement,
): ChangementListe {
  const dossier = dossiers[index];
  if (!estArchive(dossier)) return { dossiers: null, echec: false };
  const neuf = normaliserDossier({ ...dossier, archive: null }, env);
  return remplacer(dossiers, index, neuf, ecrire);
}
