// The documents list of "Mes documents": the entries indexed, those the filters
// keep (newest first), the filter choices, and the lots of cards drawn so far.

import { useEffect, useMemo, useRef, useState } from 'react';
import type { PieceCoffre } from '../modele/types';
import { lireCategoriesPerso } from '../persistance/categories';
import {
  filtrerPieces,
  indexerPieces,
  optionsTypeFiltre,
  sourcesDistinctes,
  type Filtres,
  type Personne,
} from './documents';

/** Cards drawn at first, and added each time the end of the list comes near. */
const CARTES_PAR_LOT = 40;

export function useListeDocuments(
  coffre: readonly PieceCoffre[],
  personnes: readonly Personne[],
  filtres: Filtres,
  docEnEvidence: string | null,
) {
  const [typesPerso, setTypesPerso] = useState(() => lireCategoriesPerso().docTypes);

  const index = useMemo(() => indexerPieces(coffre, personnes), [coffre, personnes]);
  const listees = useMemo(() => filtrerPieces(index, filtres), [index, filtres]);
  const optionsType = useMemo(
    () => optionsTypeFiltre(index, filtres, typesPerso),
    [index, filtres, typesPerso],
  );
  const sources = useMemo(() => sourcesDistinctes(index), [index]);
  const enOrdre = useMemo(() => [...listees].reverse(), [listees]);

  // The list grows by lots as its end comes into view, so that a record of thousands of
  // documents draws at once; the highlighted card is always among those drawn.
  const [limite, setLimite] = useState(CARTES_PAR_LOT);
  const rangEvidence = docEnEvidence === null ? -1 : enOrdre.findIndex((p) => p.piece.id === docEnEvidence);
  const nbDessinees = Math.min(enOrdre.length, Math.max(limite, rangEvidence + 1));
  const suite = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    const bouton = suite.current;
    if (!bouton || typeof IntersectionObserver !== 'function') return;
    const observateur = new IntersectionObserver(
      (entrees) => {
        if (entrees.some((e) => e.isIntersecting)) setLimite((l) => l + CARTES_PAR_LOT);
      },
      { rootMargin: '600px' },
    );
    observateur.observe(bouton);
    return () => observateur.disconnect();
  }, [nbDessinees, enOrdre.length]);

  return {
    /** The number of entries the filters keep. */
    nbListees: listees.length,
    optionsType,
    sources,
    /** The entries kept, newest first. */
    enOrdre,
    nbDessinees,
    /** The "show more" button, watched to draw the next lot as it comes near. */
    suite,
    afficherSuite: () => setLimite((l) => l + CARTES_PAR_LOT),
    /** A type was added in the filter band: its list is read again. */
    relireTypesPerso: () => setTypesPerso(lireCategoriesPerso().docTypes),
  };
}
