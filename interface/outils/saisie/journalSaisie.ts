// Rules of the income journal screen: which lines are shown and in which years,
// the rows of a year (payments and received letters), the year totals, the proof
// state of each line, the bars of the chart and the split by person. Pure: the
// record, the selection and the screen's choices come in as arguments.

import { lignesDuFoyer, netDeLigne } from '../../modele/bilan';
import { estObjet } from '../../modele/commun';
import type { Environnement } from '../../modele/horloge';
import { lireMontant } from '../../modele/montants';
import { sourceDe, sourcesRevenus } from '../../modele/sources';
import type { Dossier, LigneJournal, PieceCoffre } from '../../modele/types';
import { lignesLiees } from '../../persistance/liensPieces';
import type { CourrierRecu as CourrierRecuComplet } from '../../coffre/courriersRecus';

/** The documents of each income line, by the line id's text form. */
export type DocumentsParLigne = ReadonlyMap<string, readonly PieceCoffre[]>;

const AUCUN: readonly PieceCoffre[] = Object.freeze([]);

/**
 * One walk over the documents gives every line its proofs, in `coffre` order:
 * the journal then never scans the documents once per line.
 */
export function documentsParLigne(coffre: unknown): DocumentsParLigne {
  const carte = new Map<string, PieceCoffre[]>();
  if (!Array.isArray(coffre)) return carte;
  for (const doc of coffre) {
    if (!estObjet(doc)) continue;
    for (const id of lignesLiees(doc)) {
      const cle = String(id);
      const liste = carte.get(cle);
      if (liste) liste.push(doc as PieceCoffre);
      else carte.set(cle, [doc as PieceCoffre]);
    }
  }
  return carte;
}

export function documentsDeLaLigne(carte: DocumentsParLigne, ligne: LigneJournal): readonly PieceCoffre[] {
  return ligne.id == null || ligne.id === '' ? AUCUN : (carte.get(String(ligne.id)) ?? AUCUN);
}

/** The gross of a line when it reads as a finite number; an empty text or nothing means none. */
export function brutDuJournal(ligne: LigneJournal): number | null {
  const v = ligne.montantBrut;
  if (v == null || v === '') return null;
  const n = lireMontant(v);
  return Number.isFinite(n) ? n : null;
}

/** Whether a line without a gross deserves the reminder that points to the payslip or the turnover. */
export function rappelBrut(ligne: LigneJournal): boolean {
  if (sourceDe(ligne.sourceKey)?.bulletin) return true;
  return ligne.sourceKey === 'activite' && ligne.regime !== 'Réel / autre';
}

/** Lines of the free source and of sources outside the table always expect a proof. */
export function justificatifAttendu(ligne: LigneJournal): boolean {
  const source = sourceDe(ligne.sourceKey);
  return source ? source.justifParVersement === true : true;
}

export type EtatPreuve = 'ok' | 'neutre' | 'non';

export function etatPreuve(ligne: LigneJournal, documents: readonly PieceCoffre[]): EtatPreuve {
  if (documents.length > 0) return 'ok';
  return justificatifAttendu(ligne) ? 'non' : 'neutre';
}

export function comparateurTextes(locale: string): (a: string, b: string) => number {
  const collator = new Intl.Collator(locale);
  return (a, b) => collator.compare(a, b);
}

/** The journal filtered by source (exact key; empty = all), by month then label in locale order. */
export function lignesAffichees(
  journal: readonly unknown[],
  filtre: string,
  comparer: (a: string, b: string) => number,
): LigneJournal[] {
  const lignes = journal.filter(
    (l): l is LigneJournal => estObjet(l) && (filtre === '' || l.sourceKey === filtre),
  );
  return lignes.sort(
    (a, b) => Number(a.mois ?? 0) - Number(b.mois ?? 0) || comparer(String(a.ref ?? ''), String(b.ref ?? '')),
  );
}

/** The selected year and every year of a shown line, newest first. */
export function anneesListees(lignes: readonly LigneJournal[], anneeSelectionnee: number): number[] {
  const annees = new Set<number>([anneeSelectionnee]);
  for (const l of lignes) if (typeof l.annee === 'number' && Number.isFinite(l.annee)) annees.add(l.annee);
  return [...annees].sort((a, b) => b - a);
}

/** A year is open when the user toggled it so; otherwise only the newest listed year is. */
export function anneeOuverte(
  annee: number,
  bascules: ReadonlyMap<number, boolean>,
  annees: readonly number[],
): boolean {
  return bascules.get(annee) ?? annee === annees[0];
}

/** A received letter as the journal reads it: any of its fields may be missing in an older record. */
export type CourrierRecu = Partial<CourrierRecuComplet>;

const DATE_RECEPTION = /^\s*(\d{4})(?:-(\d{1,2}))?/;

/** Year and 0-based month of a letter; a missing or invalid month gives January. */
export function moisDuCourrier(courrier: CourrierRecu): { annee: number; mois: number } | null {
  const m = DATE_RECEPTION.exec(String(courrier.dateReception ?? ''));
  if (!m) return null;
  const mois = m[2] === undefined ? 0 : Number(m[2]) - 1;
  return { annee: Number(m[1]), mois: mois >= 0 && mois <= 11 ? mois : 0 };
}

export type RangeeJournal =
  | {
      type: 'ligne';
      mois: number;
      ligne: LigneJournal;
      documents: readonly PieceCoffre[];
      preuve: EtatPreuve;
    }
  | { type: 'courrier'; mois: number; courrier: CourrierRecu };

export interface BlocAnnee {
  annee: number;
  /** The year's shown lines (before the without-proof-only mode). */
  nbLignes: number;
  nbSansJustificatif: number;
  nbCourriers: number;
  rangees: RangeeJournal[];
  brut: number;
  net: number;
}

export interface ChoixJournal {
  filtre: string;
  /** The year shown in without-proof-only mode, or null. */
  anneeSansJustif: number | null;
}

/** Lines counted in the figures: the journal less the lines of persons absent that month. */
export function lignesComptees(dossier: Dossier, env?: Environnement): ReadonlySet<LigneJournal> {
  return new Set(lignesDuFoyer(dossier, env));
}

/** The block of one year: its rows (payments before letters within a month) and its totals. */
export function blocAnnee(
  annee: number,
  lignes: readonly LigneJournal[],
  courriers: readonly unknown[],
  choix: ChoixJournal,
  comptees: ReadonlySet<LigneJournal>,
  carte: DocumentsParLigne,
): BlocAnnee {
  const siennes = lignes.filter((l) => l.annee === annee);
  const avecPreuve = siennes.map((ligne) => {
    const documents = documentsDeLaLigne(carte, ligne);
    return { ligne, documents, preuve: etatPreuve(ligne, documents) };
  });
  const manquantes = avecPreuve.filter((x) => x.preuve === 'non');
  const sansJustifSeul = choix.anneeSansJustif === annee;

  const lettres: { courrier: CourrierRecu; mois: number; date: string }[] = [];
  if (!sansJustifSeul && choix.filtre === '') {
    for (const c of courriers) {
      if (!estObjet(c)) continue;
      const m = moisDuCourrier(c as CourrierRecu);
      if (m && m.annee === annee)
        lettres.push({ courrier: c as CourrierRecu, mois: m.mois, date: String(c.dateReception) });
    }
    lettres.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  }

  const rangees: RangeeJournal[] = [
    ...(sansJustifSeul ? manquantes : avecPreuve).map((x): RangeeJournal => ({
      type: 'ligne',
      mois: Number(x.ligne.mois ?? 0),
      ...x,
    })),
    ...lettres.map((x): RangeeJournal => ({ type: 'courrier', mois: x.mois, courrier: x.courrier })),
  ];
  // A stable sort by month keeps payments (listed first) before the letters of the same month.
  rangees.sort((a, b) => a.mois - b.mois);

  let brut = 0;
  let net = 0;
  for (const l of siennes) {
    if (!comptees.has(l)) continue;
    brut += brutDuJournal(l) ?? 0;
    net += netDeLigne(l) ?? 0;
  }
  return {
    annee,
    nbLignes: siennes.length,
    nbSansJustificatif: manquantes.length,
    nbCourriers: lettres.length,
    rangees,
    brut,
    net,
  };
}

/** Activating the without-proof chip of a year: on there (moving the mode), or off when it was there. */
export function basculerSansJustif(actuelle: number | null, annee: number): number | null {
  return actuelle === annee ? null : annee;
}

export interface BarreMois {
  mois: number;
  valeur: number;
  /** Height in pixels, out of 120. */
  hauteur: number;
}

export const HAUTEUR_BARRES = 120;

/** The twelve bars of a year: the net of the counted lines of each month, scaled to the largest. */
export function barresAnnee(comptees: Iterable<LigneJournal>, annee: number): BarreMois[] {
  const valeurs = new Array<number>(12).fill(0);
  for (const l of comptees) {
    if (l.annee !== annee || typeof l.mois !== 'number' || l.mois < 0 || l.mois > 11) continue;
    valeurs[l.mois] += netDeLigne(l) ?? 0;
  }
  const max = Math.max(1, ...valeurs);
  // A month whose net is negative (a repayment) draws no bar rather than a negative height.
  return valeurs.map((valeur, mois) => ({
    mois,
    valeur,
    hauteur: Math.max(0, Math.round((valeur / max) * HAUTEUR_BARRES)),
  }));
}

export interface PartPersonne {
  /** Person id, or '' for lines without a person. */
  personne: string;
  net: number;
}

/** The net of the selected month by person, in the order persons are met; empty when no line has a person. */
export function parPersonne(comptees: Iterable<LigneJournal>, annee: number, mois: number): PartPersonne[] {
  const parts = new Map<string, number>();
  let avecPersonne = false;
  for (const l of comptees) {
    if (l.annee !== annee || l.mois !== mois) continue;
    const p = typeof l.personne === 'string' ? l.personne : '';
    if (p) avecPersonne = true;
    parts.set(p, (parts.get(p) ?? 0) + (netDeLigne(l) ?? 0));
  }
  if (!avecPersonne) return [];
  return [...parts].map(([personne, net]) => ({ personne, net }));
}

/** The net of the counted lines of one month. */
export function netDuMois(comptees: Iterable<LigneJournal>, annee: number, mois: number): number {
  let total = 0;
  for (const l of comptees) if (l.annee === annee && l.mois === mois) total += netDeLigne(l) ?? 0;
  return total;
}

/** The table's source keys met in the journal, sorted by their label in locale order. */
export function sourcesDuJournal(
  journal: readonly unknown[],
  libelle: (cle: string) => string,
  comparer: (a: string, b: string) => number,
): string[] {
  const cles = new Set<string>();
  for (const l of journal) {
    if (estObjet(l) && typeof l.sourceKey === 'string' && Object.hasOwn(sourcesRevenus, l.sourceKey))
      cles.add(l.sourceKey);
  }
  return [...cles].sort((a, b) => comparer(libelle(a), libelle(b)));
}
