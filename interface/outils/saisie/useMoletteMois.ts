// State of the month wheel: the range, the selection kept within it, the drag
// and the wheel over the window, and the direct-choice pop-up.

import { useEffect, useMemo, useRef, useState } from 'react';
import { indexMois, moisDeIndex } from '../../modele/dates';
import {
  anneesDePlage,
  borner,
  pasMolette,
  plageAffichee,
  plageMolette,
  SEUIL_GLISSE,
  selectionGlissee,
} from './moletteMois';

export interface ProprietesMolette {
  journal: readonly unknown[];
  annee: number;
  mois: number;
  setAnnee: (annee: number) => void;
  setMois: (mois: number) => void;
  maintenant?: () => Date;
}

interface Glisse {
  x: number;
  auDepart: number;
  pointeur: number;
  actif: boolean;
}

export function useMoletteMois({ journal, annee, mois, setAnnee, setMois, maintenant }: ProprietesMolette) {
  const auj = maintenant ? maintenant() : new Date();
  const courant = indexMois(auj.getFullYear(), auj.getMonth());
  // The range changes with the journal and with the month of today, not with each instant.
  const plage = useMemo(() => plageMolette(journal, auj), [journal, courant]);
  const selection = indexMois(annee, mois);
  const affichee = plageAffichee(plage, selection);

  const choisir = (index: number) => {
    const i = borner(index, plage.min, plage.max);
    if (i === selection) return;
    const m = moisDeIndex(i);
    if (m.annee !== annee) setAnnee(m.annee);
    if (m.mois !== mois) setMois(m.mois);
  };
  const pas = (n: number) => choisir(selection + n);

  // Drag: a press becomes a drag past a few pixels; the click that ends it is swallowed.
  const glisse = useRef<Glisse | null>(null);
  const avalerClic = useRef(false);
  const fenetre = useRef<HTMLDivElement>(null);
  const dernier = useRef({ choisir, selection });
  dernier.current = { choisir, selection };

  const surPression = (e: React.PointerEvent) => {
    if (e.button !== 0) return;
    glisse.current = { x: e.clientX, auDepart: selection, pointeur: e.pointerId, actif: false };
  };
  const surMouvement = (e: React.PointerEvent) => {
    const g = glisse.current;
    if (!g || g.pointeur !== e.pointerId) return;
    const dx = e.clientX - g.x;
    if (!g.actif) {
      if (Math.abs(dx) <= SEUIL_GLISSE) return;
      g.actif = true;
      fenetre.current?.setPointerCapture?.(e.pointerId);
    }
    choisir(selectionGlissee(g.auDepart, dx, plage));
  };
  const finir = () => {
    if (glisse.current?.actif) avalerClic.current = true;
    glisse.current = null;
  };
  const surCapturePerdue = (e: React.PointerEvent) => {
    if (glisse.current?.actif && glisse.current.pointeur === e.pointerId)
      fenetre.current?.setPointerCapture?.(e.pointerId);
  };
  const surClicCapture = (e: React.MouseEvent) => {
    if (!avalerClic.current) return;
    avalerClic.current = false;
    e.stopPropagation();
    e.preventDefault();
  };

  useEffect(() => {
    const el = fenetre.current;
    if (!el) return;
    // A listener of our own: the page must not scroll under the wheel.
    const molette = (e: WheelEvent) => {
      const n = pasMolette(e.deltaX, e.deltaY);
      if (n === 0) return;
      e.preventDefault();
      const { choisir: c, selection: s } = dernier.current;
      c(s + n);
    };
    const perte = () => {
      glisse.current = null;
    };
    el.addEventListener('wheel', molette, { passive: false });
    window.addEventListener('blur', perte);
    return () => {
      el.removeEventListener('wheel', molette);
      window.removeEventListener('blur', perte);
    };
  }, []);

  // The direct-choice pop-up.
  const [popOuverte, setPopOuverte] = useState(false);
  const [anneePop, setAnneePop] = useState(annee);
  const { premiere, derniere } = anneesDePlage(plage);
  const basculerPop = () => {
    setAnneePop(borner(annee, premiere, derniere));
    setPopOuverte((o) => !o);
  };
  const choisirDansPop = (index: number) => {
    choisir(index);
    setPopOuverte(false);
  };

  return {
    plage,
    affichee,
    selection,
    courant,
    choisir,
    precedent: () => pas(-1),
    suivant: () => pas(1),
    peutReculer: selection > plage.min,
    peutAvancer: selection < plage.max,
    fenetre,
    evenementsFenetre: {
      onPointerDown: surPression,
      onPointerMove: surMouvement,
      onPointerUp: finir,
      onPointerCancel: finir,
      onLostPointerCapture: surCapturePerdue,
      onClickCapture: surClicCapture,
    },
    pop: {
      ouverte: popOuverte,
      basculer: basculerPop,
      fermer: () => setPopOuverte(false),
      annee: anneePop,
      anneePrecedente: anneePop > premiere ? () => setAnneePop((a) => a - 1) : null,
      anneeSuivante: anneePop < derniere ? () => setAnneePop((a) => a + 1) : null,
      choisir: choisirDansPop,
      ceMois: () => choisirDansPop(courant),
    },
  };
}
