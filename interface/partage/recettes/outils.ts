// What every demonstration recipe builds with: dates counted back from today, and
// small makers of income lines, charge lines, documents and done-marks, so that a
// recipe reads as its table of numbers. Everything here is fictitious content.

import { arrondiCentimes } from '../../modele/commun';
import { cleMois } from '../../modele/dates';
import { instant, type Environnement } from '../../modele/horloge';
import { moisFrancais } from '../../coffre/vocabulaire';
import type { Inconnu } from '../../modele/types';

const deux = (n: number) => String(n).padStart(2, '0');

/** Dates relative to today: "n ago" counts whole months back from today's month (negative n goes forward). */
export class Calendrier {
  readonly auj: Date;
  constructor(env?: Environnement) {
    this.auj = instant(env);
  }

  /** Year and 0-based month of the month n months ago. */
  mois(n: number): { annee: number; mois: number } {
    const d = new Date(this.auj.getFullYear(), this.auj.getMonth() - n, 1);
    return { annee: d.getFullYear(), mois: d.getMonth() };
  }

  /** Day d of the month n months ago, the day written unchanged (recipes use 1 to 30). */
  jour(n: number, d: number): string {
    const { annee, mois } = this.mois(n);
    return `${annee}-${deux(mois + 1)}-${deux(d)}`;
  }

  /** Day d of the month n months ago, limited to that month's length. */
  jourBorne(n: number, d: number): string {
    const { annee, mois } = this.mois(n);
    const longueur = new Date(annee, mois + 1, 0).getDate();
    return `${annee}-${deux(mois + 1)}-${deux(Math.min(d, longueur))}`;
  }

  /** The calendar month n months ago, YYYY-MM with the month 01 to 12. */
  cle(n: number): string {
    const { annee, mois } = this.mois(n);
    return `${annee}-${deux(mois + 1)}`;
  }

  /** The charge-snapshot key of the month n months ago (0-based month). */
  cleInstantane(n: number): string {
    const { annee, mois } = this.mois(n);
    return cleMois(annee, mois);
  }

  /** A birth date for someone aged a this year, on a fixed month and day ("MM-DD"). */
  naissance(age: number, moisJour: string): string {
    return `${this.auj.getFullYear() - age}-${moisJour}`;
  }

  /** How many months ago the latest 0-based calendar month m was (0 to 11). */
  depuisDernier(m: number): number {
    for (let k = 0; k < 12; k++) if (this.mois(k).mois === m) return k;
    return 0;
  }

  /** The next occurrence of the 0-based calendar month m, as YYYY-MM. */
  prochain(m: number): string {
    const annee = m >= this.auj.getMonth() ? this.auj.getFullYear() : this.auj.getFullYear() + 1;
    return `${annee}-${deux(m + 1)}`;
  }

  /** Today plus d days, YYYY-MM-DD. */
  dansJours(d: number): string {
    const x = new Date(this.auj.getFullYear(), this.auj.getMonth(), this.auj.getDate() + d);
    return `${x.getFullYear()}-${deux(x.getMonth() + 1)}-${deux(x.getDate())}`;
  }

  /** The French month name (lower case) and year of the month n months ago, as a document period. */
  periode(n: number): { mois: string; annee: string } {
    const { annee, mois } = this.mois(n);
    return { mois: moisFrancais[mois], annee: String(annee) };
  }

  aujourdhui(): string {
    return this.dansJours(0);
  }

  /** A YYYY-MM-DD date moved back i months (forward when negative), the day limited to the month's length. */
  decaler(date: string, i: number): string {
    const [a, m, j] = date.split('-').map(Number);
    const cible = new Date(a, m - 1 - i, 1);
    const longueur = new Date(cible.getFullYear(), cible.getMonth() + 1, 0).getDate();
    return `${cible.getFullYear()}-${deux(cible.getMonth() + 1)}-${deux(Math.min(j, longueur))}`;
  }
}

/** An income line of the month n months ago. */
export function ligne(
  cal: Calendrier,
  n: number,
  champs: {
    id: string;
    sourceKey: string;
    personne: string;
    ref: string;
    brut?: number | null;
    net?: number | null;
    jour?: number;
    autreLabel?: string;
  },
): Inconnu {
  const { annee, mois } = cal.mois(n);
  const l: Inconnu = {
    id: champs.id,
    sourceKey: champs.sourceKey,
    annee,
    mois,
    date: cal.jour(n, champs.jour ?? 28),
    ref: champs.ref,
    personne: champs.personne,
  };
  if (champs.brut != null) l.montantBrut = champs.brut;
  if (champs.net != null) l.montantNet = champs.net;
  if (champs.autreLabel) l.autreLabel = champs.autreLabel;
  return l;
}

/** Gross from a net at a given rate, rounded to the euro. */
export const brutDe = (net: number, taux: number) => Math.round(net / taux);

export interface PosteDemo {
  id: string;
  libelle: string;
  compte: boolean;
  jour?: number;
  partageable?: boolean;
}

/** The charge model: each post with its amount of the current month (a post without one is left out). */
export function modeleCharges(
  postes: readonly PosteDemo[],
  montants: (id: string) => number | null,
): Inconnu[] {
  const r: Inconnu[] = [];
  for (const p of postes) {
    const m = montants(p.id);
    if (m === null) continue;
    const l: Inconnu = { id: p.id, libelle: p.libelle, montantDefaut: arrondiCentimes(m), compte: p.compte };
    if (p.jour) l.jourPrelevement = p.jour;
    if (p.partageable) l.partageable = true;
    r.push(l);
  }
  return r;
}

/** Month snapshots from `de` to `a` months ago, each post with its amount of that month. */
export function instantanes(
  cal: Calendrier,
  postes: readonly PosteDemo[],
  de: number,
  a: number,
  montants: (n: number, id: string) => number | null,
  sauf: (n: number) => boolean = () => false,
): Record<string, Inconnu[]> {
  const r: Record<string, Inconnu[]> = {};
  for (let n = a; n >= de; n--) {
    if (sauf(n)) continue;
    const lignes: Inconnu[] = [];
    for (const p of postes) {
      const m = montants(n, p.id);
      if (m !== null)
        lignes.push({ id: p.id, libelle: p.libelle, montant: arrondiCentimes(m), compte: p.compte });
    }
    r[cal.cleInstantane(n)] = lignes;
  }
  return r;
}

/** A document entry of the vault (no file behind it: a demonstration names documents only). */
export function piece(champs: {
  id: string;
  nomFichier: string;
  type: string;
  source: string;
  periode?: { mois: string; annee: string };
  personneId?: string | null;
  ecritureIds?: string[];
  dateAjout: string;
  note?: string;
}): Inconnu {
  return {
    id: champs.id,
    nomFichier: champs.nomFichier,
    type: champs.type,
    source: champs.source,
    periode: champs.periode ?? { mois: '', annee: '' },
    personneId: champs.personneId ?? null,
    ecritureIds: champs.ecritureIds ?? [],
    ecritureId: champs.ecritureIds?.[0] ?? null,
    dateAjout: champs.dateAjout,
    note: champs.note ?? '',
  };
}

/** Done-marks of the current month's debits and paydays, as the calendar stores them. */
export function marquesDuMois(
  cal: Calendrier,
  evenements: readonly { id: string; jour: number; titre: string }[],
  seulementPasses = false,
): Record<string, Inconnu> {
  const r: Record<string, Inconnu> = {};
  for (const e of evenements) {
    if (seulementPasses && e.jour >= cal.auj.getDate()) continue;
    r[`${e.id}@${cal.jourBorne(0, e.jour)}`] = {
      fait: true,
      le: cal.aujourdhui(),
      faitLe: cal.auj.getTime(),
      t: e.titre,
    };
  }
  return r;
}

/** A repayment plan: `nombre` instalments of `montant` on day `jour`, the first `premier` months ago. */
export function echeancier(
  cal: Calendrier,
  premier: number,
  nombre: number,
  montant: number,
  jour: number,
  payees: (i: number, n: number) => boolean,
  dernier?: number,
): Inconnu[] {
  const r: Inconnu[] = [];
  for (let i = 0; i < nombre; i++) {
    const n = premier - i;
    const m = i === nombre - 1 && dernier !== undefined ? dernier : montant;
    r.push({ date: cal.jour(n, jour), montant: m, fait: payees(i, n) });
  }
  return r;
}

/** The payslip of the month n months ago, linked to its income line. */
export function fichePaie(
  cal: Calendrier,
  n: number,
  champs: { id: string; prefixeFichier: string; personneId: string; ligneId: string; jourAjout: number },
): Inconnu {
  const periode = cal.periode(n);
  return piece({
    id: champs.id,
    nomFichier: `${champs.prefixeFichier}-${periode.mois}-${periode.annee}.pdf`,
    type: 'Fiches de paye',
    source: 'Employeur',
    periode,
    personneId: champs.personneId,
    ecritureIds: [champs.ligneId],
    dateAjout: cal.jour(n, champs.jourAjout),
  });
}

/** A sent letter of the log, with the snapshot of its body. */
export function courrierEnvoye(champs: {
  id: string;
  date: string;
  destinataire: string;
  destinataireNom: string;
  motif: string;
  objet: string;
  statut: 'prepare' | 'envoye' | 'repondu';
  corps: string;
  chiffresJoints?: boolean;
  suivi?: string;
}): Inconnu {
  const { corps, chiffresJoints, suivi, ...reste } = champs;
  const entree: Inconnu = {
    ...reste,
    chiffresJoints: chiffresJoints ?? false,
    lettre: { dest: champs.destinataire, motif: champs.motif, objet: champs.objet, corps },
  };
  if (suivi) entree.suivi = suivi;
  return entree;
}
