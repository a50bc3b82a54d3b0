// Rules of the station's screen: which found records pass the flag filters, in which
// places the cards are listed, the counters of the list and the note about the
// demonstrations. Pure: the records, the flags and the texts come in as arguments.

import { categorieCarte, type ResumeCarte } from './carte';
import { cleDossierStation, passeFiltres, type ModeleDrapeaux } from './drapeaux';
import type { NiveauDrapeau } from '../persistance/reglages';
import { estDemo, type EntreeStation, type Resultat } from './recherche';

type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

/** The entries that pass the level and personal flag filters; all of them without a flags model. */
export function filtrerParDrapeaux<T extends EntreeStation>(
  entrees: T[],
  modele: ModeleDrapeaux | null,
  niveau: NiveauDrapeau,
  perso: string | null,
): T[] {
  return modele
    ? entrees.filter((e) => passeFiltres(modele, cleDossierStation(e.dossier), niveau, perso))
    : entrees;
}

export interface PlaceCarte {
  r: Resultat;
  /** Its position among the found records. */
  i: number;
  v: number;
}

/**
 * Cards keep their listed place: only an exact reference moves ahead (and the
 * demonstrations after the real records), so a keystroke moves almost nothing in the page.
 */
export function placesDesCartes(montres: readonly Resultat[]): PlaceCarte[] {
  return montres
    .map((r, i) => {
      const exacte = r.trouve?.par === 'ref' && r.trouve.exacte;
      return { r, i, v: (estDemo(r.dossier) ? 2 : 0) + (exacte ? 0 : 1) };
    })
    .sort((x, y) => x.v - y.v || x.i - y.i);
}

export interface ComptesStation {
  serre: number;
  tendu: number;
  inconnu: number;
  demos: number;
  consultations: number;
}

/** The counters of the list: records by category of their card, demonstrations and consultations. */
export function comptesStation(
  comptes: readonly EntreeStation[],
  resumeDe: (dossier: EntreeStation['dossier']) => ResumeCarte | null,
): ComptesStation {
  const c = { serre: 0, tendu: 0, inconnu: 0, demos: 0, consultations: 0 };
  for (const e of comptes) {
    const cat = categorieCarte(resumeDe(e.dossier));
    if (cat) c[cat]++;
    if (estDemo(e.dossier)) {
      if (e.dossier.consultation === true) c.consultations++;
      else c.demos++;
    }
  }
  return c;
}

/** The note under the counters: how many demonstrations and consultations they include; empty for none. */
export function noteDemos(comptes: ComptesStation, t: Traduction): string {
  return [
    comptes.demos > 0
      ? comptes.demos === 1
        ? t('station.casAvecDemos')
        : t('station.casAvecDemosN', { n: comptes.demos })
      : null,
    comptes.consultations > 0
      ? comptes.consultations === 1
        ? t('station.casAvecConsult')
        : t('station.casAvecConsultN', { n: comptes.consultations })
      : null,
  ]
    .filter(Boolean)
    .join(' · ');
}
