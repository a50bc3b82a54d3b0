import { useSyncExternalStore } from 'react';
import {
  ecouterLangue,
  estAutoCourante,
  langueCourante,
  localeLangue,
  revisionLangue,
  setLangue,
  traduire,
} from './langue';

/**
 * The translation function, the interface language and its locale tag (for the
 * date and number helpers); the component draws again at every change.
 */
export function useLangue() {
  useSyncExternalStore(ecouterLangue, revisionLangue);
  return {
    t: traduire,
    langue: langueCourante(),
    locale: localeLangue(),
    setLangue,
    estAuto: estAutoCourante(),
  };
}
