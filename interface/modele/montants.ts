// Reading and writing amounts. People type amounts the French way (1 234,56),
// the English way (1,234.56) or any mix, and older records hold them as texts:
// every amount goes through `lireMontant`, and is shown in the fr-FR form.

import { arrondiCentimes, arrondir, enTexte } from './commun';

const NOTATION_SCIENTIFIQUE = /^[+-]?(\d+\.?\d*|\.\d+)[eE][+-]?\d/;
const PREFIXE_NUMERIQUE = /^[+-]?[0-9.,]+/;
const MILLIERS_POINTS = /^[+-]?[1-9]\d{0,2}(\.\d{3})+$/;
const MILLIERS_VIRGULES = /^[+-]?[1-9]\d{0,2}(,\d{3}){2,}$/;

/**
 * The one tolerant amount reader: a number as it is, or a text read the French
 * or the English way; NaN when nothing numeric can be read. A single group of
 * three digits after a point is thousands (1.234 → 1234), after a comma decimals
 * (1,234 → 1.234).
 */
export function lireMontant(valeur: unknown): number {
  if (typeof valeur === 'number') return valeur === 0 ? 0 : valeur;
  const texte = (valeur == null ? '' : enTexte(valeur)).replace(/\s+/g, '');
  let n: number;
  if (NOTATION_SCIENTIFIQUE.test(texte)) {
    n = Number.parseFloat(texte);
  } else {
    const m = PREFIXE_NUMERIQUE.exec(texte);
    if (!m) {
      n = Number.parseFloat(texte);
    } else {
      let p = m[0];
      const point = p.lastIndexOf('.');
      const virgule = p.lastIndexOf(',');
      if (point >= 0 && virgule >= 0) {
        p = point > virgule ? p.replace(/,/g, '') : p.replace(/\./g, '').replace(',', '.');
      } else if (point >= 0) {
        if (MILLIERS_POINTS.test(p)) p = p.replace(/\./g, '');
      } else if (virgule >= 0) {
        p = MILLIERS_VIRGULES.test(p) ? p.replace(/,/g, '') : p.replace(',', '.');
      }
      n = Number.parseFloat(p);
    }
  }
  return n === 0 ? 0 : n;
}

/** The gross of an income line: `montantBrut`, else the legacy `montant`, read as an amount. */
export function brutDeLigne(ligne: unknown): number {
  if (typeof ligne !== 'object' || ligne === null) return NaN;
  const l = ligne as { montantBrut?: unknown; montant?: unknown };
  return lireMontant(l.montantBrut ?? l.montant);
}

/** The net of an income line as typed: `montantNet`, else the legacy `net` (not parsed). */
export function netSaisi(ligne: unknown): unknown {
  if (typeof ligne !== 'object' || ligne === null) return undefined;
  const l = ligne as { montantNet?: unknown; net?: unknown };
  return l.montantNet ?? l.net;
}

const formats = new Map<string, Intl.NumberFormat>();

function formatFr(min: number, max: number): Intl.NumberFormat {
  const cle = `${min}-${max}`;
  let f = formats.get(cle);
  if (!f) {
    f = new Intl.NumberFormat('fr-FR', { minimumFractionDigits: min, maximumFractionDigits: max });
    formats.set(cle, f);
  }
  return f;
}

function nombreLu(valeur: unknown): number {
  const n = lireMontant(valeur);
  return Number.isFinite(n) ? n : 0;
}

/**
 * An amount in the fr-FR form (thousands grouped by the locale's narrow no-break
 * space) followed by " €": rounded to the euro, or with exactly 2 decimals.
 * The value is rounded first so that a tiny negative amount never reads "-0 €".
 */
export function formaterEuros(valeur: unknown, centimes = false): string {
  const d = centimes ? 2 : 0;
  return `${formatFr(d, d).format(arrondir(nombreLu(valeur), d))} €`;
}

/** An amount rounded to cents with 2 decimals; in the mode "auto" a whole amount has none. */
export function formaterEurosCentimes(valeur: unknown, mode: boolean | 'auto' = true): string {
  const n = arrondiCentimes(nombreLu(valeur));
  const d = mode === 'auto' && Number.isInteger(n) ? 0 : 2;
  return `${formatFr(d, d).format(n)} €`;
}

/** A typed amount rewritten in the fr-FR form (at most 2 decimals), or the trimmed text when unreadable. */
export function formaterSaisieMontant(texte: unknown): string {
  const n = lireMontant(texte);
  if (Number.isFinite(n)) return formatFr(0, 2).format(arrondir(n, 2));
  return (texte == null ? '' : enTexte(texte)).trim();
}

/** A number in the fr-FR form. */
export function formaterNombre(n: number): string {
  return formatFr(0, 3).format(n === 0 ? 0 : n);
}
