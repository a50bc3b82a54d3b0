// Interface-wide constants and the two small helpers every screen shares.

import type { CSSProperties } from 'react';
import { version } from '../../package.json';
import urlIcone from '../../assets/icone.png';
import { idLigneCharge } from '../modele/charges';
import { formaterEurosCentimes } from '../modele/montants';

/** Written into exported files and shown in the about box and the terms dialog (package.json's, at build time). */
export const versionApp: string = version;
/** The 512 × 512 application icon among the embedded files. */
export const cheminIcone: string = urlIcone;

export const couleurAccent = 'var(--blue2)';
export const couleurTexte = 'var(--slate)';
export const couleurDiscrete = 'var(--muted)';
export const couleurPale = 'var(--faint)';
/** The product's accent colour. */
export const couleurMarque = '#E86F1A';

/** Subtitle of the screens. */
export const styleSousTitre: CSSProperties = {
  color: 'var(--muted)',
  fontSize: 13,
  marginTop: 4,
  marginBottom: 18,
  lineHeight: 1.5,
};

/** An amount with exactly two decimals in the fr-FR form, then " €" (0 when not a number). */
export function formatMontant(valeur: unknown): string {
  return formaterEurosCentimes(valeur, true);
}

/** A new charge line id: "d_", the time in base 36, 3 random base-36 characters. */
export const nouvelIdCharge: typeof idLigneCharge = idLigneCharge;
