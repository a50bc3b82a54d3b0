// Keeps the web view's history in step with the view: a new entry for each view the
// user moves to, and back and forward (in the window or with the mouse's side
// buttons) bring the view of the entry back.

import { useEffect, useRef } from 'react';
import {
  cibleHistorique,
  cleHistorique,
  enCorrection,
  etatHistorique,
  gesteHistorique,
  type EtatHistorique,
} from './historique';
import type { Cadre } from './useCadre';

/** Mouse buttons 3 and 4 are the side buttons: back and forward. */
const BOUTON_RETOUR = 3;
const BOUTON_AVANCE = 4;

export function useHistorique(cadre: Cadre) {
  const ref = useRef(cadre);
  ref.current = cadre;
  const premier = useRef(true);
  const retour = useRef(false);

  const { pro, onglet } = cadre;
  const dossierId = etatHistorique(pro, cadre.dossierOuvert, onglet).dossierId;

  useEffect(() => {
    if (enCorrection(pro, onglet)) return;
    const etat: EtatHistorique = { orv: 'lumesse', pro, dossierId, onglet };
    let courant: unknown = null;
    try {
      courant = window.history.state;
    } catch {
      // read as no state
    }
    const geste = gesteHistorique({ etat, premier: premier.current, retour: retour.current, courant });
    premier.current = false;
    retour.current = false;
    try {
      if (geste === 'remplacer') window.history.replaceState(etat, '');
      else if (geste === 'empiler') window.history.pushState(etat, '');
    } catch {
      // a history that refuses changes nothing on screen
    }
  }, [pro, dossierId, onglet]);

  useEffect(() => {
    const surRetour = (e: PopStateEvent) => {
      const c = ref.current;
      const cible = cibleHistorique(e.state, c.refListe.current.dossiers);
      if (!cible) return;
      const { dossiers, actif } = c.refListe.current;
      const actuel = cleHistorique(
        etatHistorique(c.refModePro.current, actif === null ? null : dossiers[actif], c.refOnglet.current),
      );
      if (cible.cle === actuel) return;
      retour.current = true;
      c.setAssistantOuvert(false);
      c.setPro(cible.pro);
      c.definirListe(dossiers, cible.index);
      c.setOnglet(cible.onglet);
    };
    // The side buttons move through the history as the window's own back and forward do.
    const surBouton = (e: MouseEvent) => {
      if (e.button !== BOUTON_RETOUR && e.button !== BOUTON_AVANCE) return;
      e.preventDefault();
      try {
        if (e.button === BOUTON_RETOUR) window.history.back();
        else window.history.forward();
      } catch {
        // ignored
      }
    };
    window.addEventListener('popstate', surRetour);
    window.addEventListener('mouseup', surBouton);
    return () => {
      window.removeEventListener('popstate', surRetour);
      window.removeEventListener('mouseup', surBouton);
    };
  }, []);
}
