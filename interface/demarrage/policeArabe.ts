// The Arabic face is carried by the interface but fetched only once Arabic is shown:
// a start in another language loads neither its stylesheet nor its font files.

import { ecouterLangue, langueCourante } from './langue';

/** Loads the Arabic face now if Arabic is shown, else as soon as it is chosen. */
export function suivrePoliceArabe(
  charger: () => Promise<unknown> = () => import('./policeArabe.css'),
  courante: () => string = langueCourante,
  ecouter: (ecouteur: (code: string) => void) => () => void = ecouterLangue,
): void {
  let chargee = false;
  const siArabe = (code: string) => {
    if (code !== 'ar' || chargee) return;
    chargee = true;
    charger().catch(() => {
      // the text falls back on the system's faces; the next choice of Arabic tries again
      chargee = false;
    });
  };
  siArabe(courante());
  ecouter(siArabe);
}
