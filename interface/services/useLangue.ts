import { useSyncExternalStore } from 'react';
import {
  ecouterLangue,
  estAutoCourante,
  langueCourante,
  localeLangue,
  revisionLangue,
  setLangue,
  traduire,
  traduireNombre,
} from './langue';

/**
 * The translation function, the counted-text one, the interface language and its
 * locale tag (for the date and number helpers); the component draws again at every change.
 */
export function useLangue() {
  useSyncExternalStore(ecouterLangue, revisionLangue);
  return {
    t: traduire,
    tn: traduireNombre,
    langue: langueCourante(),
    locale: localeLangue(),
    setLangue,
    estAuto: estAutoCourante(),
  };
}
