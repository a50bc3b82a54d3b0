// Interface-wide constants and the two small helpers every screen shares.

import { version } from '../../package.json';
import urlIcone from '../../assets/icone.png';
import { idLigneCharge } from '../modele/charges';
import { formaterEurosCentimes } from '../modele/montants';

/** Written into exported files and shown in the about box and the terms dialog (package.json's, at build time). */
export const versionApp: string = version;
/** The 512 × 512 application icon among the embedded files. */
export const cheminIcone: string = urlIcone;

/** The product's accent colour. */
export const couleurMarque = '#E86F1A';

/** An amount with exactly two decimals in the fr-FR form, then " €" (0 when not a number). */
export function formatMontant(valeur: unknown): string {
  return formaterEurosCentimes(valeur, true);
}

/** A new charge line id: "d_", the time in base 36, 3 random base-36 characters. */
export const nouvelIdCharge: typeof idLigneCharge = idLigneCharge;
