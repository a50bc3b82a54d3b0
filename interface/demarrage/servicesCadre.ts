// What the frame takes from outside: the storage, the clock and random source (which
// also time the refusal notice), and the delays of the durable mirror. The page uses
// the defaults; a test builds its own.

import type { Environnement } from '../modele/horloge';
import { stockageParDefaut, type Stockage } from '../services/stockage';
import type { ServicesSauvegarde } from '../services/apiSauvegarde';
import { servicesSauvegarde } from './servicesSauvegarde';

export interface ServicesCadre {
  readonly stockage: Stockage | null;
  /** Clock and random source of the record rules (the real ones when absent). */
  readonly env?: Environnement;
  /**
   * Quiet time after a saved change before the durable mirror is rewritten: a burst
   * of changes (typing) gives one mirror, never one per keystroke.
   */
  readonly delaiMiroir: number;
  /**
   * The longest a mirror waits while changes keep coming. None by default: the mirror of
   * many records is a long task that would stop the typing, so a pause in the changes, or
   * the window's close, writes it.
   */
  readonly attenteMaxMiroir: number;
  /** The backup folder and run. */
  readonly sauvegarde: ServicesSauvegarde;
}

/** The page's own services, with the given ones in their place. */
export function servicesCadre(donnes: Partial<ServicesCadre> = {}): ServicesCadre {
  const stockage = donnes.stockage === undefined ? stockageParDefaut() : donnes.stockage;
  return {
    stockage,
    delaiMiroir: 800,
    attenteMaxMiroir: Number.POSITIVE_INFINITY,
    sauvegarde: servicesSauvegarde(stockage),
    ...donnes,
  };
}
