// The script faces the interface carries for languages the usual faces do not draw:
// each is fetched only once its language is shown, so a start in any other language
// loads neither its stylesheet nor its font files.

import { ecouterLangue, langueCourante, type CodeLangue } from '../services/langue';

export type ChargeursPolices = Readonly<Partial<Record<CodeLangue, () => Promise<unknown>>>>;

/** The stylesheet of each language's face, by language code. */
export const policesLangues: ChargeursPolices = {
  ar: () => import('./polices/arabe.css'),
  zh: () => import('./polices/chinois.css'),
  hi: () => import('./polices/devanagari.css'),
  ta: () => import('./polices/tamoul.css'),
};

/** Loads the shown language's face now, and each other one as soon as it is chosen. */
export function suivrePolicesLangues(
  chargeurs: ChargeursPolices = policesLangues,
  courante: () => string = langueCourante,
  ecouter: (ecouteur: (code: string) => void) => () => void = ecouterLangue,
): void {
  const chargees = new Set<string>();
  const charger = (code: string) => {
    const chargeur = Object.hasOwn(chargeurs, code) ? chargeurs[code as CodeLangue] : undefined;
    if (!chargeur || chargees.has(code)) return;
    chargees.add(code);
    chargeur().catch(() => {
      // the text falls back on the system's faces; the next choice of the language tries again
      chargees.delete(code);
    });
  };
  charger(courante());
  ecouter(charger);
}
