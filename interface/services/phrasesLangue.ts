// Months and dates put into a sentence, in the language the interface shows (French
// while a printed or copied document is made).

import { dansMoisAnnee, majusculeDebut, moisAnnee, nomMoisPhrase } from '../modele/formesLangue';
import { localeLangue, nomsMois } from './langue';

/** A month name as running text writes it: "juin", "June", "июнь". */
export function moisEnPhrase(mois: number): string {
  return nomMoisPhrase(nomsMois(), localeLangue(), mois);
}

/** A month and its year as a label: "juin 2025", "junio de 2025", "2025. június". */
export function moisAnneeEnPhrase(annee: number, mois: number): string {
  return moisAnnee(nomsMois(), localeLangue(), annee, mois);
}

/** "in <month> <year>": "en juin 2025", "в июне 2025 г.", "2025 júniusában". */
export function dansMois(annee: number, mois: number): string {
  return dansMoisAnnee(nomsMois(), localeLangue(), annee, mois);
}

/** A text that may begin with a month name in lower case, its first letter raised there. */
export function commenceParMois(texte: string, nomMois: string): string {
  return nomMois !== '' && texte.startsWith(nomMois) ? majusculeDebut(texte, localeLangue()) : texte;
}
