// The appointment preparation card: its quick periods and the printed page made from
// the plain text, line by line (every text escaped for the page).

import { echapperHtml } from '../courriers/impression';
import { decalerMois, type Periode } from '../courriers/extractionRevenus';
import { moisCourantCle } from '../modele/epargne';
import type { Environnement } from '../modele/horloge';

export type PeriodeRapide = 'courant' | 'precedent' | 'trois';

/** The three quick periods: this month, last month, and the last three months up to this one. */
export function periodesRapides(env?: Environnement): Record<PeriodeRapide, Periode> {
  const c = moisCourantCle(env);
  const p = decalerMois(c, -1);
  return {
    courant: { debut: c, fin: c },
    precedent: { debut: p, fin: p },
    trois: { debut: decalerMois(c, -2), fin: c },
  };
}

/** A heading line: only capitals (A to Z, É, È, À, Ç), apostrophes, spaces and commas, longer than 3 once trimmed. */
export function estTitreRecap(ligne: string): boolean {
  return /^[A-ZÉÈÀÇ' ,’]+$/.test(ligne) && ligne.trim().length > 3;
}

/** The page body of the preparation text: gaps, headings and blocks that keep their spaces. */
export function corpsImpressionPreparation(texte: string): string {
  return texte
    .split('\n')
    .map((ligne) => {
      if (ligne.trim() === '') return '<div style="height:8px"></div>';
      if (estTitreRecap(ligne)) return `<h2>${echapperHtml(ligne.trim())}</h2>`;
      const retrait = /^ {4,}/.test(ligne);
      const style = `white-space:pre-wrap;margin:0${retrait ? ';padding-left:18px;color:#55606B' : ''}`;
      return `<div style="${style}">${echapperHtml(ligne)}</div>`;
    })
    .join('');
}
