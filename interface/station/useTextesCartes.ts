// The cards' texts, composed once per record revision, summary and language texts: a
// search that shows a record again, in whichever place, finds them made.

import { useCallback, useRef } from 'react';
import { revisionLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import type { Dossier } from '../modele/types';
import { textesCarte, type ResumeCarte, type TextesCarte } from './carte';

interface TextesConnus {
  cle: string;
  resume: ResumeCarte | null;
  textes: TextesCarte;
}

export function useTextesCartes(langue: string, jour: string) {
  const cache = useRef(new WeakMap<Dossier, TextesConnus>());
  const { t } = useLangue();
  return useCallback(
    (dossier: Dossier, resume: ResumeCarte | null): TextesCarte => {
      // The revision, not the code alone: a language's texts arrive after it is chosen.
      const cle = `${langue}|${revisionLangue()}|${jour}`;
      const connu = cache.current.get(dossier);
      if (connu && connu.cle === cle && connu.resume === resume) return connu.textes;
      const textes = textesCarte(dossier, resume, t);
      cache.current.set(dossier, { cle, resume, textes });
      return textes;
    },
    [langue, jour, t],
  );
}
