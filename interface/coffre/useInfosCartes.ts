// What each document card shows besides the entry (the journal lines and letters it
// proves, its period), computed when the card is first drawn and kept while its
// sources stay, so that a filter keystroke only draws the new cards.

import { useCallback, useMemo } from 'react';
import { moisAnneeEnPhrase } from '../services/phrasesLangue';
import type { LigneJournal, PieceCoffre } from '../modele/types';
import { infosCarte, type InfosCarte } from './documents';

export function useInfosCartes(
  journal: readonly LigneJournal[],
  courriers: readonly unknown[],
  anneeCourante: number,
  langue: string,
): (piece: PieceCoffre) => InfosCarte {
  const nommerMois = useCallback(
    (annee: number, mois: number) => moisAnneeEnPhrase(annee, mois),
    // The month names come from the language service: drawn again when it changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [langue],
  );
  return useMemo(() => {
    const connues = new WeakMap<PieceCoffre, InfosCarte>();
    return (piece: PieceCoffre): InfosCarte => {
      let infos = connues.get(piece);
      if (!infos) {
        infos = infosCarte(piece, journal, courriers, anneeCourante, nommerMois);
        connues.set(piece, infos);
      }
      return infos;
    };
  }, [journal, courriers, anneeCourante, nommerMois]);
}
