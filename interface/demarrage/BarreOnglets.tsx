import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import {
  adoucir,
  decalageVersActif,
  ombresBande,
  planSurvol,
  profondeurOnglet,
  roueDefileBande,
  seuilGlisser,
} from './barreOnglets';

export interface BarreOngletsProps {
  /** The current screen: the active tab is kept in view when it changes. */
  actif: string;
  /** Accessible name of the strip (a navigation landmark). */
  aria?: string;
  children?: ReactNode;
}

const estRtl = (el: HTMLElement) => getComputedStyle(el).direction === 'rtl';

/** The width hidden on the left, whatever the writing direction. */
function caches(bande: HTMLElement): number {
  const x = bande.scrollLeft;
  return estRtl(bande) ? bande.scrollWidth - bande.clientWidth + x : x;
}

function reduireMouvement(): boolean {
  try {
    return window.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
  } catch {
    return false;
  }
}

/** The scrolling strip of tabs: depth effect, edge shading, wheel, drag and a one-time hint. */
export function BarreOnglets({ actif, aria, children }: BarreOngletsProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [ombres, setOmbres] = useState({ fl: false, fr: false });
  const [glisse, setGlisse] = useState(false);
  const premier = useRef(true);
  const survol = useRef<{ arrete: boolean; trame: number | null }>({ arrete: false, trame: null });

  const arreterSurvol = () => {
    survol.current.arrete = true;
    if (survol.current.trame !== null) cancelAnimationFrame(survol.current.trame);
    survol.current.trame = null;
  };

  // Depth and shading, on scroll, on resize, on mount and when the screen changes.
  useLayoutEffect(() => {
    const bande = ref.current;
    if (!bande) return;
    const dessiner = () => {
      const r = bande.getBoundingClientRect();
      const centre = r.left + r.width / 2;
      for (const onglet of bande.querySelectorAll<HTMLElement>('.tab')) {
        const o = onglet.getBoundingClientRect();
        const { echelle, opacite } = profondeurOnglet(
          o.left + o.width / 2,
          centre,
          r.width / 2,
          onglet.classList.contains('on'),
        );
        onglet.style.transform = `scale(${echelle})`;
        onglet.style.opacity = String(opacite);
      }
      const { fl, fr } = ombresBande(caches(bande), bande.scrollWidth, bande.clientWidth);
      setOmbres((o) => (o.fl === fl && o.fr === fr ? o : { fl, fr }));
    };
    dessiner();
    bande.addEventListener('scroll', dessiner, { passive: true });
    window.addEventListener('resize', dessiner);
    return () => {
      bande.removeEventListener('scroll', dessiner);
      window.removeEventListener('resize', dessiner);
    };
  }, [actif]);

  // The active tab brought into view when the screen changes (not at the first render).
  useEffect(() => {
    if (premier.current) {
      premier.current = false;
      return;
    }
    const bande = ref.current;
    const onglet = bande?.querySelector<HTMLElement>('.tab.on');
    if (!bande || !onglet) return;
    const decalage = decalageVersActif(onglet.getBoundingClientRect(), bande.getBoundingClientRect());
    if (decalage !== 0) bande.scrollBy?.({ left: decalage, behavior: 'smooth' });
  }, [actif]);

  // The wheel scrolls the strip sideways (the page stays still).
  useEffect(() => {
    const bande = ref.current;
    if (!bande) return;
    const roue = (e: WheelEvent) => {
      arreterSurvol();
      if (!roueDefileBande(e, bande.scrollWidth, bande.clientWidth)) return;
      e.preventDefault();
      bande.scrollLeft += estRtl(bande) ? -e.deltaY : e.deltaY;
    };
    bande.addEventListener('wheel', roue, { passive: false });
    return () => bande.removeEventListener('wheel', roue);
  }, []);

  // The hint: once, 700 ms after mount, the strip glides to its end and back.
  useEffect(() => {
    const bande = ref.current;
    if (!bande || reduireMouvement()) return;
    const etat = survol.current;
    const depart = setTimeout(() => {
      if (etat.arrete) return;
      const fin = bande.scrollWidth - bande.clientWidth;
      const rtl = estRtl(bande);
      const position = () => (rtl ? -bande.scrollLeft : bande.scrollLeft);
      const placer = (p: number) => {
        bande.scrollLeft = rtl ? -p : p;
      };
      const etapes = planSurvol(position(), bande.scrollWidth, bande.clientWidth);
      let i = 0;
      const suivante = () => {
        if (etat.arrete || i >= etapes.length) return;
        const etape = etapes[i++];
        const debut = performance.now();
        const de = position();
        const pas = (t: number) => {
          if (etat.arrete) return;
          const y = Math.min(1, (t - debut) / etape.duree);
          if (etape.genre === 'glisser') placer(de + (etape.vers - de) * adoucir(y));
          if (y < 1) etat.trame = requestAnimationFrame(pas);
          else suivante();
        };
        etat.trame = requestAnimationFrame(pas);
      };
      if (fin > 4) suivante();
    }, 700);
    return () => {
      clearTimeout(depart);
      etat.arrete = true;
      if (etat.trame !== null) cancelAnimationFrame(etat.trame);
    };
  }, []);

  // Dragging with a mouse or a pen scrolls the strip; a real drag never activates a tab.
  useEffect(() => {
    const bande = ref.current;
    if (!bande) return;
    let prise: { x: number; gauche: number; id: number; loin: boolean } | null = null;
    let avaler = false;
    const bas = (e: PointerEvent) => {
      arreterSurvol();
      if (e.pointerType === 'touch' || e.button !== 0) return;
      prise = { x: e.clientX, gauche: bande.scrollLeft, id: e.pointerId, loin: false };
    };
    const bouge = (e: PointerEvent) => {
      if (!prise || e.pointerId !== prise.id) return;
      const dx = e.clientX - prise.x;
      if (!prise.loin && Math.abs(dx) > seuilGlisser) {
        prise.loin = true;
        setGlisse(true);
        try {
          bande.setPointerCapture(e.pointerId);
        } catch {
          // the drag goes on without capture
        }
      }
      if (prise.loin) bande.scrollLeft = prise.gauche - dx;
    };
    const haut = (e: PointerEvent) => {
      if (!prise || e.pointerId !== prise.id) return;
      avaler = prise.loin;
      prise = null;
      setGlisse(false);
    };
    const clic = (e: MouseEvent) => {
      if (!avaler) return;
      avaler = false;
      e.preventDefault();
      e.stopPropagation();
    };
    bande.addEventListener('pointerdown', bas);
    bande.addEventListener('pointermove', bouge);
    bande.addEventListener('pointerup', haut);
    bande.addEventListener('pointercancel', haut);
    bande.addEventListener('click', clic, true);
    return () => {
      bande.removeEventListener('pointerdown', bas);
      bande.removeEventListener('pointermove', bouge);
      bande.removeEventListener('pointerup', haut);
      bande.removeEventListener('pointercancel', haut);
      bande.removeEventListener('click', clic, true);
    };
  }, []);

  return (
    <nav className="tabwrap" aria-label={aria}>
      <div ref={ref} className={'tabbar' + (glisse ? ' drag' : '')}>
        {children}
      </div>
      {ombres.fl ? <span className="fl" aria-hidden="true" /> : null}
      {ombres.fr ? <span className="fr" aria-hidden="true" /> : null}
    </nav>
  );
}
