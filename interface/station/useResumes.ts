// The card summaries, computed once per record revision and language texts.

import { useCallback, useRef } from 'react';
import { revisionLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import { resumeCarte, type ResumeCarte } from './carte';

export function useResumes(langue: string, jour: string, env?: Environnement) {
  const cache = useRef(new WeakMap<Dossier, { cle: string; resume: ResumeCarte | null }>());
  const { t, locale } = useLangue();
  return useCallback(
    (dossier: Dossier): ResumeCarte | null => {
      // The revision, not the code alone: a language's texts arrive after it is chosen,
      // and a summary made before its dictionary came in must be made again.
      const cle = `${langue}|${revisionLangue()}|${jour}`;
      const connu = cache.current.get(dossier);
      if (connu && connu.cle === cle) return connu.resume;
      const resume = resumeCarte(dossier, t, env, locale);
      cache.current.set(dossier, { cle, resume });
      return resume;
    },
    [langue, jour, t, env, locale],
  );
}
