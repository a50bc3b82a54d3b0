// A wheel's track that draws only a sliding window of its items: the window's first
// item, and the translation that puts the position under the lens. When the window
// moves, the track first jumps, without transition, to where the previous position
// lies in the new window, then slides on to the new position.

import { useLayoutEffect, useRef, useState } from 'react';
import { debutFenetre, translationPiste } from './moletteMois';

interface Etat {
  debut: number;
  position: number;
  dernier: number;
  /** The previous position while the track jumps into a new window. */
  sautDepuis: number | null;
}

export function usePisteFenetree(position: number, dernier: number, largeur: number) {
  const piste = useRef<HTMLDivElement>(null);
  const [etat, setEtat] = useState<Etat>(() => ({
    debut: debutFenetre(position, -1, dernier),
    position,
    dernier,
    sautDepuis: null,
  }));
  let courant = etat;
  if (etat.position !== position || etat.dernier !== dernier) {
    const debut = debutFenetre(position, etat.dernier === dernier ? etat.debut : -1, dernier);
    courant = {
      debut,
      position,
      dernier,
      sautDepuis: debut !== etat.debut && etat.dernier === dernier ? etat.position : null,
    };
    setEtat(courant);
  }

  useLayoutEffect(() => {
    if (etat.sautDepuis === null) return;
    // The jumped place is laid out first, so that the slide starts from it.
    piste.current?.getBoundingClientRect();
    setEtat((e) => ({ ...e, sautDepuis: null }));
  }, [etat]);

  const saute = courant.sautDepuis !== null;
  return {
    piste,
    debut: courant.debut,
    translation: translationPiste(saute ? (courant.sautDepuis as number) : position, courant.debut, largeur),
    transition: !saute,
  };
}
