import { useCallback, useEffect, useRef, useState } from 'react';
import { cleLangueTravail } from '../services/cles';
import { stockageParDefaut } from '../services/stockage';
import {
  BAS_DISQUES_PX,
  barrePeutParaitre,
  DELAI_DEPLIER_MS,
  DELAI_REPLIER_MS,
  DUREE_AVIS_MS,
  langueBasculee,
  langueTravailInitiale,
  PAS_APPARITION_MS,
} from './barreLangues';
import { tableLangues, type CodeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';

/**
 * Whether the bar has come up, and since when it waits: for the whole run, so a bar
 * drawn again (another screen, another frame) neither hides nor waits again.
 */
export const etatBarreLangues: { montree: boolean; debut: number | null } = { montree: false, debut: null };

function lireTravail(): unknown {
  try {
    return stockageParDefaut()?.getItem(cleLangueTravail);
  } catch {
    return null;
  }
}

function ecrireTravail(code: CodeLangue): void {
  try {
    stockageParDefaut()?.setItem(cleLangueTravail, code);
  } catch {
    // not stored: the working language holds for this run only
  }
}

/** State, timers and actions of the language bar. */
export function useBarreLangues() {
  const { t, langue, setLangue } = useLangue();
  const [montree, setMontree] = useState(etatBarreLangues.montree);
  // The fade plays only when the bar comes up while this component is drawn.
  const [fondu, setFondu] = useState(false);
  const [travail, setTravail] = useState<CodeLangue>(() =>
    langueTravailInitiale(lireTravail(), langue, tableLangues),
  );
  const [deplie, setDeplie] = useState(false);
  const [eventail, setEventail] = useState(false);
  const [avis, setAvis] = useState<CodeLangue | null>(null);
  const racine = useRef<HTMLDivElement>(null);
  const minuterieDeplier = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const minuterieReplier = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const langueVue = useRef(langue);
  // Where the keyboard's focus goes once the bar has drawn its new state: the button
  // marked data-bl with that name (the one that took the place of the one pressed).
  const focusApres = useRef<'francais' | 'travail' | 'replie' | null>(null);
  useEffect(() => {
    const cible = focusApres.current;
    if (cible === null) return;
    focusApres.current = null;
    racine.current?.querySelector<HTMLElement>(`[data-bl="${cible}"]`)?.focus();
  });

  // Appearance: a look every 200 ms until a card has been on the page long enough.
  useEffect(() => {
    if (etatBarreLangues.montree) return;
    etatBarreLangues.debut ??= Date.now();
    const minuterie = setInterval(() => {
      const carte = document.querySelector('.card') !== null;
      if (!barrePeutParaitre(Date.now() - (etatBarreLangues.debut ?? Date.now()), carte)) return;
      etatBarreLangues.montree = true;
      clearInterval(minuterie);
      setMontree(true);
      setFondu(true);
    }, PAS_APPARITION_MS);
    return () => clearInterval(minuterie);
  }, []);

  // The notice: at each change of language after the first drawing, for a translation only.
  useEffect(() => {
    if (langue === langueVue.current) return;
    langueVue.current = langue;
    if (langue === 'fr') {
      setAvis(null);
      return;
    }
    setAvis(langue);
    const minuterie = setTimeout(() => setAvis(null), DUREE_AVIS_MS);
    return () => clearTimeout(minuterie);
  }, [langue]);

  const annulerMinuteries = useCallback(() => {
    clearTimeout(minuterieDeplier.current);
    clearTimeout(minuterieReplier.current);
  }, []);
  useEffect(() => annulerMinuteries, [annulerMinuteries]);

  const replier = useCallback(() => {
    annulerMinuteries();
    setEventail(false);
    setDeplie(false);
  }, [annulerMinuteries]);

  const ouvert = deplie || eventail;

  // Once up, the bar takes the corner: the text-size dial and the veil's button stand
  // above it, and above the open column while it is open.
  useEffect(() => {
    if (!montree) return;
    const style = document.documentElement.style;
    style.setProperty('--cl-bas', `${ouvert ? BAS_DISQUES_PX.deplie : BAS_DISQUES_PX.replie}px`);
  }, [montree, ouvert]);
  useEffect(
    () => () => {
      document.documentElement.style.removeProperty('--cl-bas');
    },
    [],
  );

  // A click outside the bar, or the focus leaving it, closes the fan and collapses the column.
  useEffect(() => {
    if (!ouvert) return;
    const dehors = (e: Event) => {
      const cible = e.target;
      if (cible instanceof Node && racine.current?.contains(cible)) return;
      replier();
    };
    const echap = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      // Closed from inside, the bar keeps the focus on its collapsed button.
      if (racine.current?.contains(document.activeElement)) focusApres.current = 'replie';
      replier();
    };
    document.addEventListener('pointerdown', dehors, true);
    document.addEventListener('focusin', dehors, true);
    document.addEventListener('keydown', echap);
    return () => {
      document.removeEventListener('pointerdown', dehors, true);
      document.removeEventListener('focusin', dehors, true);
      document.removeEventListener('keydown', echap);
    };
  }, [ouvert, replier]);

  const entrer = useCallback(() => {
    clearTimeout(minuterieReplier.current);
    if (!deplie && !eventail) {
      clearTimeout(minuterieDeplier.current);
      minuterieDeplier.current = setTimeout(() => setDeplie(true), DELAI_DEPLIER_MS);
    }
  }, [deplie, eventail]);

  const sortir = useCallback(() => {
    clearTimeout(minuterieDeplier.current);
    if (deplie && !eventail) {
      clearTimeout(minuterieReplier.current);
      minuterieReplier.current = setTimeout(() => setDeplie(false), DELAI_REPLIER_MS);
    }
  }, [deplie, eventail]);

  return {
    t,
    langue,
    travail,
    montree,
    fondu,
    deplie,
    eventail,
    avis,
    racine,
    entrer,
    sortir,
    deplier: () => {
      annulerMinuteries();
      focusApres.current = 'francais';
      setDeplie(true);
    },
    choisirFrancais: () => {
      setLangue('fr');
      setEventail(false);
    },
    basculer: () => setLangue(langueBasculee(langue, travail)),
    basculerEventail: () => setEventail((e) => !e),
    choisir: (code: CodeLangue) => {
      setTravail(code);
      ecrireTravail(code);
      setLangue(code);
      setEventail(false);
      // The column stays, with the focus on the list's own button.
      setDeplie(true);
      focusApres.current = 'travail';
    },
  };
}
