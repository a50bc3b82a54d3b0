import type { ReactNode } from 'react';
import { BarreHaut } from '../design/BarreHaut';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { nomCourtProduit } from '../services/marqueProduit';
import type { Cadre } from './useCadre';

export interface VueStationProps {
  cadre: Cadre;
  /** The records station, or the new-record wizard while it is open. */
  contenu: ReactNode;
  /** The dialogs of the station's operations (delete, bin, archives). */
  dialogues?: ReactNode;
}

/** No record open: the top bar, then the records station or the wizard. */
export function VueStation({ cadre, contenu, dialogues }: VueStationProps) {
  return (
    <>
      <BarreHaut nom={nomCourtProduit} onAccueil={cadre.allerAccueil} />
      <HoteConfirmation />
      <main className="wrap cadre-station">{contenu}</main>
      {dialogues}
    </>
  );
}
