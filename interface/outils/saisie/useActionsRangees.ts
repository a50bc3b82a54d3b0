// What a row of the journal can do, as one object that keeps its identity across
// renders: the memoised rows then draw again only when their own data change, even
// when the frame hands new functions at each of its renders.

import { useLayoutEffect, useMemo, useRef } from 'react';
import type { Inconnu, LigneJournal } from '../../modele/types';

export interface RappelsRangees {
  onModifierLigne: (ligne: Inconnu) => void;
  onSupprimerLigne: (idLigne: string) => void;
  onModifierCourrierRecu: (courrier: Inconnu) => void;
  /** Opens a document; null where documents cannot be opened (the line's dialog opens instead). */
  onVoirDocument: ((idDocument: string) => void) | null;
  /** The hovered or focused document, whose lines are highlighted; null for none. */
  survoler: (idDocument: string | null) => void;
  /** Opens the pop-up about a line's missing gross. */
  ouvrirBrut: (ligne: LigneJournal) => void;
}

export interface ActionsRangees {
  modifierLigne: (ligne: LigneJournal) => void;
  supprimerLigne: (idLigne: string) => void;
  modifierCourrier: (courrier: Inconnu) => void;
  voirDocument: (idDocument: string, ligne: LigneJournal) => void;
  survoler: (idDocument: string | null) => void;
  ouvrirBrut: (ligne: LigneJournal) => void;
}

export function useActionsRangees(rappels: RappelsRangees): ActionsRangees {
  const courants = useRef(rappels);
  useLayoutEffect(() => {
    courants.current = rappels;
  });
  return useMemo(
    () => ({
      modifierLigne: (ligne) => courants.current.onModifierLigne(ligne),
      supprimerLigne: (id) => courants.current.onSupprimerLigne(id),
      modifierCourrier: (courrier) => courants.current.onModifierCourrierRecu(courrier),
      voirDocument: (id, ligne) => {
        const voir = courants.current.onVoirDocument;
        if (voir) voir(id);
        else courants.current.onModifierLigne(ligne);
      },
      survoler: (id) => courants.current.survoler(id),
      ouvrirBrut: (ligne) => courants.current.ouvrirBrut(ligne),
    }),
    [],
  );
}
