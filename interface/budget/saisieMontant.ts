// Amounts typed in the budget and household screens. Every field is read through the
// model's tolerant reader, so "1 234,56", "1,234.56" and "12,50 €" all mean what
// they say; a text that reads as no number never becomes NaN in the record.

import { lireMontant } from '../modele/montants';

/** The typed amount as a finite number, or null when nothing numeric can be read. */
export function montantTape(texte: unknown): number | null {
  const n = lireMontant(texte);
  return Number.isFinite(n) ? n : null;
}

/** The typed amount, or `defaut` (0) when it reads as no finite number. */
export function montantOuZero(texte: unknown, defaut = 0): number {
  return montantTape(texte) ?? defaut;
}
