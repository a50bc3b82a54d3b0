// Whether the person has accepted the terms on this device. Kept in the web view's
// storage only: the durable mirror leaves this key out, so a new profile asks again.

import { cleAvertissement } from '../services/cles';
import { ecrireTexte, type Stockage } from '../services/stockage';

/** Accepted when the key holds exactly "1"; a storage that cannot be read counts as accepted. */
export function lireAcceptation(stockage: Stockage | null): boolean {
  if (!stockage) return true;
  try {
    return stockage.getItem(cleAvertissement) === '1';
  } catch {
    return true;
  }
}

/** Records the acceptance; a failed write is ignored (the terms are asked again at the next start). */
export function ecrireAcceptation(stockage: Stockage | null): void {
  ecrireTexte(stockage, cleAvertissement, '1');
}
