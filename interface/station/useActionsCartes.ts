// The actions of the station's cards, the same functions from one render to the next
// and given the record rather than its index in the frame's list, so that a memoised
// card is drawn again only when what it shows changes. The frame makes its callbacks
// anew at each of its renders (each step of a dialog), and a deletion moves the index
// of every record after it: either way every card drawn was drawn again. The index is
// looked up when the action is taken, in the list last drawn.

import { useLayoutEffect, useMemo, useRef } from 'react';
import type { Dossier } from '../modele/types';
import type { StationDossiersProps } from './proprietesStation';

type Actions = Pick<
  StationDossiersProps,
  'onOuvrir' | 'onRenommer' | 'onSupprimer' | 'onArchiver' | 'onRessortir' | 'onCyclerDrapeau'
> & {
  /** The personal flag's button: cycles it, or opens the flags dialog while none exists. */
  clicPerso: (cle: string) => void;
};

export interface ActionsCartes {
  ouvrir: (dossier: Dossier) => void;
  renommer: (dossier: Dossier) => void;
  supprimer: (dossier: Dossier, demo: boolean) => void;
  archiver: (dossier: Dossier) => void;
  ressortir: (dossier: Dossier) => void;
  cyclerNiveau: (cle: string) => void;
  clicPerso: (cle: string) => void;
}

export function useActionsCartes(dossiers: readonly Dossier[], actions: Actions): ActionsCartes {
  const indices = useMemo(() => new Map(dossiers.map((d, i) => [d, i])), [dossiers]);
  const courant = useRef({ indices, actions });
  useLayoutEffect(() => {
    courant.current = { indices, actions };
  });
  return useMemo(() => {
    const avecIndex =
      <A extends unknown[]>(agir: (a: Actions, index: number, ...reste: A) => void) =>
      (dossier: Dossier, ...reste: A) => {
        const { indices, actions } = courant.current;
        const index = indices.get(dossier);
        if (index !== undefined) agir(actions, index, ...reste);
      };
    return {
      ouvrir: avecIndex((a, i) => a.onOuvrir(i)),
      renommer: avecIndex((a, i) => a.onRenommer(i)),
      supprimer: avecIndex((a, i, demo: boolean) => a.onSupprimer(i, demo)),
      archiver: avecIndex((a, i) => a.onArchiver?.(i)),
      ressortir: avecIndex((a, i) => a.onRessortir?.(i)),
      cyclerNiveau: (cle: string) => courant.current.actions.onCyclerDrapeau?.(cle),
      clicPerso: (cle: string) => courant.current.actions.clicPerso(cle),
    };
  }, []);
}
