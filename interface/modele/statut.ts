// A month's verdict at a glance: the status word and its colour class, the
// budget indicators, and the fixed colours of categories and statuses.

import { enNombre, enTexte, estObjet } from './commun';
import {
  calculerMois,
  chargesComptees,
  chargesDuMois,
  compterNets,
  lignesDuFoyer,
  lignesDuMois,
  moisSaisis,
  type BilanMois,
} from './bilan';
import { indexMois, moisDeIndex } from './dates';
import { figerMaintenant, type Environnement } from './horloge';
import type { FonctionTraduction, Objectif } from './types';

export type ClasseStatut = 'ok' | 'warn' | 'bad';

export interface StatutMois {
  cls: ClasseStatut;
  cle: string;
  mot: string;
  /** Charges ÷ income, or null without income. */
  part: number | null;
}

/** The status words, by dictionary key of section `cadran`. */
export const motsStatut = {
  'cadran.motTient': 'ça tient',
  'cadran.motMargeSerree': 'ça tient, marge serrée',
  'cadran.motAbsorbent': 'vos charges absorbent presque tout',
  'cadran.motNonCouvertes': 'vos revenus ne couvrent pas vos charges fixes',
  'cadran.motSansRevenuSaisi': 'aucun revenu saisi ce mois-ci',
  'cadran.motIncomplet': "mois incomplet : un revenu n'a pas son net",
  'cadran.motEnCours': 'mois en cours',
} as const;

type CleStatut = keyof typeof motsStatut;

function statut(cls: ClasseStatut, cle: CleStatut, part: number | null): StatutMois {
  return { cls, cle, mot: motsStatut[cle], part };
}

export interface OptionsStatut {
  /** The month has a line with a usable net. */
  revenuConnu?: boolean;
  /** Some line of the month lacks its net. */
  incomplet?: boolean;
  /** The month is the current one. */
  enCours?: boolean;
}

/**
 * The status of a month from its income and counted charges. The thresholds
 * are strict: a share of exactly 0.85 is a tight margin, exactly 0.7 holds.
 * A bad outcome is softened to a warning when the month is incomplete or current.
 */
export function statutMois(revenus: number, charges: number, options: OptionsStatut = {}): StatutMois {
  const adoucir = (s: StatutMois): StatutMois =>
    options.incomplet
      ? statut('warn', 'cadran.motIncomplet', s.part)
      : options.enCours
        ? statut('warn', 'cadran.motEnCours', s.part)
        : s;
  if (!(revenus > 0)) {
    if (options.revenuConnu && charges > 0) return adoucir(statut('bad', 'cadran.motNonCouvertes', null));
    return statut('warn', 'cadran.motSansRevenuSaisi', null);
  }
  const part = charges / revenus;
  if (charges > revenus) return adoucir(statut('bad', 'cadran.motNonCouvertes', part));
  if (part > 0.85) return adoucir(statut('bad', 'cadran.motAbsorbent', part));
  if (part > 0.7) return statut('warn', 'cadran.motMargeSerree', part);
  return statut('ok', 'cadran.motTient', part);
}

/** The status word in the interface language. */
export function motStatut(
  t: FonctionTraduction | undefined,
  s: Partial<StatutMois> | null | undefined,
): string {
  if (!s) return '';
  if (!s.cle) return s.mot ?? '';
  const r = t?.(s.cle);
  return typeof r === 'string' && r !== '' && r !== s.cle ? r : (s.mot ?? '');
}

const LIBELLE_LOYER = 'Loyer / prêt';

/** The share of the month's income that counted rent lines take; 0 without income. */
export function tauxLogement(
  dossier: unknown,
  annee: number,
  mois: number,
  bilan?: BilanMois,
  env?: Environnement,
): number {
  const b = bilan ?? calculerMois(dossier, annee, mois, env);
  if (!(b.ressources > 0)) return 0;
  let loyer = 0;
  for (const c of chargesDuMois(dossier, annee, mois)) {
    if (c.compte && (c.libelle === LIBELLE_LOYER || c.id === 'chg_loyer')) loyer += c.montant;
  }
  return loyer / b.ressources;
}

/** The mean counted charges over every month that has journal lines, else the given month's. */
export function chargesMoyennes(dossier: unknown, annee: number, mois: number): number {
  const liste = moisSaisis(dossier);
  if (liste.length === 0) return chargesComptees(dossier, annee, mois);
  let somme = 0;
  for (const x of liste) somme += chargesComptees(dossier, x.a, x.m);
  return somme / liste.length;
}

export interface IndicateursBudget {
  rav: BilanMois;
  tauxLogement: number;
  matelas: number;
  epargne: number;
  chMoy: number;
  completude: number;
  remplis: number;
  avancement: number | null;
  objs: Objectif[];
}

function nombre(v: unknown, defaut: number): number {
  const n = enNombre(v);
  return Number.isFinite(n) ? n : defaut;
}

/** The indicators of the dashboard for a month. */
export function indicateursBudget(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): IndicateursBudget {
  const e = figerMaintenant(env);
  const d = estObjet(dossier) ? dossier : {};
  const rav = calculerMois(dossier, annee, mois, e);
  const chMoy = chargesMoyennes(dossier, annee, mois);
  const epargne = estObjet(d.epargne) ? nombre(d.epargne.montant, 0) : 0;
  const lignes = lignesDuFoyer(dossier, e);
  let remplis = 0;
  for (let k = 0; k < 12; k++) {
    const m = moisDeIndex(indexMois(annee, mois) - k);
    if (compterNets(lignesDuMois(lignes, m.annee, m.mois, e)).total > 0) remplis += 1;
  }
  const objs = (Array.isArray(d.objectifs) ? d.objectifs : []) as Objectif[];
  let avancement: number | null = null;
  if (objs.length > 0) {
    let somme = 0;
    for (const o of objs) {
      const actuel = nombre(o?.actuel, 0);
      const cible = nombre(o?.cible, 1) || 1;
      somme += Math.min(1, actuel / cible);
    }
    avancement = somme / objs.length;
  }
  return {
    rav,
    tauxLogement: tauxLogement(dossier, annee, mois, rav),
    matelas: chMoy > 0 ? epargne / chMoy : 0,
    epargne,
    chMoy,
    completude: remplis / 12,
    remplis,
    avancement,
    objs,
  };
}

const PALETTE: readonly (readonly [couleur: string, cles: readonly string[]])[] = [
  ['#55606B', ['loyer', 'impots', 'bailleur', 'location', 'aide_logement', 'securite', 'habitation']],
  ['#B8863A', ['energie', 'fournisseur']],
  ['#2389A5', ['telecom', 'banque', 'credit', 'calendrier', 'tel', 'internet', 'eau', 'bilan']],
  ['#6E7A47', ['assur', 'employeur', 'medecin', 'sante', 'fait']],
  ['#A85A63', ['transport', 'mutuelle', 'auto']],
  ['#8A8570', ['alim', 'document']],
  ['#B44B26', ['credits', 'as', 'dette']],
  ['#5B6B84', ['autres', 'libre', 'dossier', 'abonnement', 'autre', 'recherche']],
  ['#0E7490', ['caf', 'revenus']],
];

/** The colour of each of the 38 category keys. */
export const paletteCategories: ReadonlyMap<string, string> = new Map(
  PALETTE.flatMap(([couleur, cles]) => cles.map((cle) => [cle, couleur] as const)),
);

/** Warnings and the charges marker. */
export const couleurOrange = '#c2410c';
/** The all-charges marker. */
export const couleurAmbre = '#eab308';
/** Status colours of the gauge. */
export const couleursStatut: Readonly<Record<ClasseStatut, string>> = {
  ok: '#10b981',
  warn: '#f59e0b',
  bad: '#ef4444',
};

/** The colour of a category key, one leading "d_", "chg_" or "budget_" removed; that of `autres` otherwise. */
export function couleurCategorie(cle: unknown): string {
  const nue = enTexte(cle ?? '').replace(/^(d_|chg_|budget_)/, '');
  return paletteCategories.get(nue) ?? (paletteCategories.get('autres') as string);
}

/** Mixes two #RRGGBB colours: first × (1 − f) + second × f, each channel rounded. */
export function melangerCouleurs(premiere: string, seconde: string, f: number): string {
  const canal = (c: string, i: number) => parseInt(c.slice(1 + 2 * i, 3 + 2 * i), 16);
  let r = '#';
  for (let i = 0; i < 3; i++) {
    const v = Math.round(canal(premiere, i) * (1 - f) + canal(seconde, i) * f);
    r += Math.min(255, Math.max(0, v)).toString(16).padStart(2, '0');
  }
  return r;
}
