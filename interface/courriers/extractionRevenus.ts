// How much was earned over a period of whole months, from the income journal: per
// person of the household and per income type, the gross as typed, the net
// received, the lines that lack their net, the net of each month, and the vault
// documents of the period. No tax and no entitlement is computed: the figures are
// what was typed, to be copied into a form or brought to an appointment.

import { lignesDuFoyer, netDeLigne } from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { moisMinuscules } from '../modele/dates';
import { moisCourantCle } from '../modele/epargne';
import { moisAnnee } from '../modele/formesLangue';
import type { Environnement } from '../modele/horloge';
import { brutDeLigne } from '../modele/montants';
import type { Dossier } from '../modele/types';

/** A period: two month keys YYYY-MM, the month from 01 to 12. */
export interface Periode {
  debut: string;
  fin: string;
}

/** The longest range an extraction covers, in months. */
export const MOIS_EXTRACTION_MAX = 24;

/** The month index (year × 12 + month − 1) of a key YYYY-MM; null when unreadable. */
export function indexCleMois(cle: unknown): number | null {
  const m = typeof cle === 'string' ? /^(\d{4})-(\d{2})$/.exec(cle.trim()) : null;
  if (!m) return null;
  const mois = Number(m[2]);
  if (mois < 1 || mois > 12) return null;
  return Number(m[1]) * 12 + mois - 1;
}

/** The key of a month index. */
export function cleDeIndex(index: number): string {
  const annee = Math.floor(index / 12);
  return `${String(annee).padStart(4, '0')}-${String(index - annee * 12 + 1).padStart(2, '0')}`;
}

/** The key n months later; an unreadable key comes back unchanged. */
export function decalerMois(cle: string, n: number): string {
  const i = indexCleMois(cle);
  return i === null ? cle : cleDeIndex(i + n);
}

/** The period a screen starts on, by use. */
export function periodeParDefaut(usage: string, env?: Environnement): Periode {
  const c = moisCourantCle(env);
  switch (usage) {
    case 'impots': {
      const annee = Number(c.slice(0, 4)) - 1;
      return { debut: `${annee}-01`, fin: `${annee}-12` };
    }
    case 'caf':
      return { debut: decalerMois(c, -3), fin: decalerMois(c, -1) };
    case 'as':
      return { debut: c, fin: c };
    default:
      return { debut: decalerMois(c, -2), fin: c };
  }
}

/** The civil quarter n quarters away from the current one, as its first and third months. */
export function trimestreCivil(n: number, env?: Environnement): Periode {
  const i = indexCleMois(moisCourantCle(env))!;
  const debut = i - (i % 3) + 3 * n;
  return { debut: cleDeIndex(debut), fin: cleDeIndex(debut + 2) };
}

/**
 * "janvier 2025 → mars 2025", each bound as the language of `locale` labels a month
 * ("Januar 2025", "2025. január", "2025年1月"); an unreadable bound reads "—".
 */
export function libellePlageMois(
  debut: unknown,
  fin: unknown,
  nomsMois: readonly string[],
  locale: string,
): string {
  const borne = (cle: unknown) => {
    const i = indexCleMois(cle);
    if (i === null) return '—';
    return moisAnnee(nomsMois, locale, Math.floor(i / 12), i % 12);
  };
  return `${borne(debut)} → ${borne(fin)}`;
}

export interface TypeExtrait {
  label: string;
  libre: boolean;
  brut: number;
  net: number;
  n: number;
  nSansNet: number;
  nSansBrut: number;
}

export interface PersonneExtraite {
  id: string;
  types: TypeExtrait[];
  brut: number;
  net: number;
  n: number;
  nSansNet: number;
  nSansBrut: number;
  /** Net received per month of the range. */
  parMois: number[];
  /** Lines without net per month of the range. */
  parMoisSansNet: number[];
}

export interface Extraction {
  ok: true;
  ia: number;
  ib: number;
  moisList: { annee: number; mois: number }[];
  personnes: PersonneExtraite[];
  nbEntrees: number;
  moisRenseignes: boolean[];
  totBrut: number;
  totNet: number;
  totSansNet: number;
  totSansBrut: number;
  docs: Record<string, unknown>[];
  docsSansDate: number;
}

export interface OptionsExtraction {
  /** The month names documents may carry besides the French ones. */
  nomsMois: readonly string[];
  /** The label of an income line's source key. */
  libelleSource: (cle: unknown) => string;
  /** Person ids in household order (holder, second adult, members, "foyer"). */
  ordre: readonly string[];
  env?: Environnement;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

function moisDocument(mois: unknown, noms: readonly string[]): number | null {
  const t = texte(mois).trim().toLocaleLowerCase();
  if (!t) return null;
  let i = moisMinuscules.indexOf(t);
  if (i < 0) i = noms.findIndex((n) => typeof n === 'string' && n.toLocaleLowerCase() === t);
  return i < 0 ? null : i;
}

function anneeDocument(annee: unknown): number {
  const n = typeof annee === 'number' ? annee : typeof annee === 'string' ? Number(annee.trim()) : NaN;
  return Number.isFinite(n) ? n : 0;
}

/** The income extraction over the period; {ok: false} when a bound cannot be read. */
export function extraireRevenus(
  dossier: Dossier | unknown,
  debut: unknown,
  fin: unknown,
  options: OptionsExtraction,
): Extraction | { ok: false } {
  const a = indexCleMois(debut);
  const b = indexCleMois(fin);
  if (a === null || b === null) return { ok: false };
  const c = Math.min(a, b);
  const d = Math.min(Math.max(a, b), c + MOIS_EXTRACTION_MAX - 1);
  const nb = d - c + 1;
  const moisList = Array.from({ length: nb }, (_, k) => ({
    annee: Math.floor((c + k) / 12),
    mois: (c + k) % 12,
  }));
  const moisRenseignes = new Array<boolean>(nb).fill(false);
  const parId = new Map<string, PersonneExtraite & { typesParLabel: Map<string, TypeExtrait> }>();
  let nbEntrees = 0;
  const anneeCourante = (options.env?.maintenant?.() ?? new Date()).getFullYear();

  for (const ligne of lignesDuFoyer(dossier, options.env)) {
    if (!estObjet(ligne)) continue;
    const annee = typeof ligne.annee === 'number' ? ligne.annee : ligne.annee == null ? anneeCourante : NaN;
    const mois = ligne.mois;
    if (typeof mois !== 'number' || !Number.isInteger(mois) || !Number.isFinite(annee)) continue;
    const k = annee * 12 + mois - c;
    if (k < 0 || k >= nb) continue;
    nbEntrees++;
    const id = texte(ligne.personne) || '_foyer';
    let p = parId.get(id);
    if (!p) {
      p = {
        id,
        types: [],
        typesParLabel: new Map(),
        brut: 0,
        net: 0,
        n: 0,
        nSansNet: 0,
        nSansBrut: 0,
        parMois: new Array<number>(nb).fill(0),
        parMoisSansNet: new Array<number>(nb).fill(0),
      };
      parId.set(id, p);
    }
    const etiquette = texte(ligne.etiquette).trim();
    const autre = texte(ligne.autreLabel).trim();
    const label = etiquette || autre || options.libelleSource(ligne.sourceKey);
    let type = p.typesParLabel.get(label);
    if (!type) {
      type = { label, libre: !etiquette && !!autre, brut: 0, net: 0, n: 0, nSansNet: 0, nSansBrut: 0 };
      p.typesParLabel.set(label, type);
      p.types.push(type);
    }
    const brut = brutDeLigne(ligne);
    if (Number.isFinite(brut)) {
      type.brut += brut;
      p.brut += brut;
    } else {
      type.nSansBrut++;
      p.nSansBrut++;
    }
    type.n++;
    p.n++;
    moisRenseignes[k] = true;
    const net = netDeLigne(ligne);
    if (net === null) {
      type.nSansNet++;
      p.nSansNet++;
      p.parMoisSansNet[k]++;
    } else {
      type.net += net;
      p.net += net;
      p.parMois[k] += net;
    }
  }

  const rang = (id: string) => {
    const i = options.ordre.indexOf(id === '_foyer' ? 'foyer' : id);
    return i < 0 ? 999 : i;
  };
  const personnes = [...parId.values()]
    .map((p, i) => ({ p, i }))
    .sort((x, y) => rang(x.p.id) - rang(y.p.id) || x.i - y.i)
    .map(({ p }) => {
      const { typesParLabel: _, ...reste } = p;
      return reste;
    });

  const docs: Record<string, unknown>[] = [];
  let docsSansDate = 0;
  const coffre = estObjet(dossier) && Array.isArray(dossier.coffre) ? dossier.coffre : [];
  for (const piece of coffre) {
    if (!estObjet(piece)) continue;
    const periode = estObjet(piece.periode) ? piece.periode : {};
    const annee = anneeDocument(periode.annee);
    if (!annee) {
      docsSansDate++;
      continue;
    }
    const m = moisDocument(periode.mois, options.nomsMois);
    const dedans =
      m === null ? annee * 12 + 11 >= c && annee * 12 <= d : annee * 12 + m >= c && annee * 12 + m <= d;
    if (dedans) docs.push(piece);
  }

  const somme = (f: (p: PersonneExtraite) => number) => personnes.reduce((s, p) => s + f(p), 0);
  return {
    ok: true,
    ia: c,
    ib: d,
    moisList,
    personnes,
    nbEntrees,
    moisRenseignes,
    totBrut: somme((p) => p.brut),
    totNet: somme((p) => p.net),
    totSansNet: somme((p) => p.nSansNet),
    totSansBrut: somme((p) => p.nSansBrut),
    docs,
    docsSansDate,
  };
}

/** A document's name: its file name, else its name, trimmed; "(document sans nom)" when none. */
export function nomDocument(piece: unknown): string {
  const p = estObjet(piece) ? piece : {};
  return texte(p.nomFichier).trim() || texte(p.nom).trim() || '(document sans nom)';
}

/** A document's category as shown: its type, else "Autre", pay slips spelt the modern way. */
export function categorieDocumentAffichee(piece: unknown): string {
  const type = (estObjet(piece) ? texte(piece.type) : '').trim() || 'Autre';
  if (type === 'Fiches de paye') return 'Fiches de paie';
  if (type === 'Fiche de paye') return 'Fiche de paie';
  return type;
}

/** A document's period: month and year, the year alone, or "—". */
export function periodeDocument(piece: unknown): string {
  const periode = estObjet(piece) && estObjet(piece.periode) ? piece.periode : {};
  const annee = anneeDocument(periode.annee);
  if (!annee) return '—';
  const mois = texte(periode.mois).trim();
  return mois ? `${mois} ${annee}` : String(annee);
}
