// A folding explanatory note with an info icon; its title defaults to "En savoir plus".

import type { ReactNode } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';

export function NoteEnSavoirPlus({ titre, children }: { titre?: ReactNode; children?: ReactNode }) {
  const { t } = useLangue();
  return (
    <details className="note-info">
      <summary>
        <Icone nom="info" taille={15} /> {titre ?? t('communs.enSavoirPlus')}
      </summary>
      <div>{children}</div>
    </details>
  );
}
