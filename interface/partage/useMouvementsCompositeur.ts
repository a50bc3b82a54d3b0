// The composer's movements: the scroll hint of the left column, the add form that
// unfolds from its button and folds back into it (or into the new recipient's pill),
// and the new pill's bloom. It holds the elements they move between.

import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { deplier, eclore, indiceDefilement, replier } from './mouvementsCompositeur';
import type { EtatCompositeur } from './useCompositeur';

export function useMouvementsCompositeur(etat: EtatCompositeur) {
  const colonne = useRef<HTMLDivElement | null>(null);
  const boutonAjout = useRef<HTMLButtonElement | null>(null);
  const carteAjout = useRef<HTMLDivElement | null>(null);
  const pastilles = useRef(new Map<string, HTMLButtonElement>());
  const [nouveau, setNouveau] = useState<string | null>(null);

  useEffect(() => indiceDefilement(colonne.current), []);
  useLayoutEffect(() => {
    if (etat.ajout) deplier(carteAjout.current, boutonAjout.current);
    // Only when the form opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [etat.ajout !== null]);
  useEffect(() => {
    if (nouveau) {
      eclore(pastilles.current.get(nouveau) ?? null);
      setNouveau(null);
    }
  }, [nouveau]);

  /** Keeps each recipient's pill, so the form can fold into a new one. */
  const pastille = (cle: string) => (el: HTMLButtonElement | null) => {
    if (el) pastilles.current.set(cle, el);
    else pastilles.current.delete(cle);
  };
  const annulerAjout = () => {
    replier(carteAjout.current, boutonAjout.current, 540);
    etat.annulerAjout();
  };
  const confirmerAjout = () => {
    const carte = carteAjout.current;
    const cree = etat.confirmerAjout();
    if (!cree) return;
    // The pill exists once the list is drawn again.
    requestAnimationFrame(() => replier(carte, pastilles.current.get(cree.cle) ?? null, 460));
    setNouveau(cree.cle);
  };

  return { colonne, boutonAjout, carteAjout, pastille, annulerAjout, confirmerAjout };
}
