// A goal's deadline as the screens write it, in the interface language.

import { moisAnneeEnPhrase } from '../services/phrasesLangue';
import type { LigneObjectif } from './tableauDeBord';

/** "juillet 2027" for a deadline that reads as a month; the stored text as it is otherwise. */
export function texteEcheance(echeance: NonNullable<LigneObjectif['echeance']>): string {
  return typeof echeance === 'string' ? echeance : moisAnneeEnPhrase(echeance.annee, echeance.mois);
}
