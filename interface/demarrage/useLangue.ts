import { useSyncExternalStore } from 'react';
import {
  ecouterLangue,
  estAutoCourante,
  langueCourante,
  revisionLangue,
  setLangue,
  traduire,
} from './langue';

/** The translation function and the interface language; the component draws again at every change. */
export function useLangue() {
  useSyncExternalStore(ecouterLangue, revisionLangue);
  return { t: traduire, langue: langueCourante(), setLangue, estAuto: estAutoCourante() };
}
