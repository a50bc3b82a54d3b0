// The composer's motion: the one-time scroll hint of the left column, the add form
// unfolding from its button and folding back, and the pop of a new recipient's pill.
// All of it is skipped, but the pill's halo, when the system asks for reduced motion.

export function mouvementReduit(): boolean {
  return globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
}

const adoucir = (x: number) => (x < 0.5 ? 2 * x * x : 1 - (-2 * x + 2) ** 2 / 2);

/** Scrolls the element to `cible` over `duree` ms (ease-in-out); resolves false when stopped. */
function defiler(el: HTMLElement, cible: number, duree: number, arrete: () => boolean): Promise<boolean> {
  const depart = el.scrollTop;
  const debut = performance.now();
  return new Promise((fin) => {
    const pas = (maintenant: number) => {
      if (arrete()) return fin(false);
      const x = Math.min(1, (maintenant - debut) / duree);
      el.scrollTop = depart + (cible - depart) * adoucir(x);
      if (x < 1) requestAnimationFrame(pas);
      else fin(true);
    };
    requestAnimationFrame(pas);
  });
}

const attendre = (ms: number) => new Promise((fin) => setTimeout(fin, ms));

/**
 * Once, 700 ms after the composer opens: when the column overflows, its content goes
 * to the end and back, so the person sees there is more below. Any press, wheel or
 * touch in the column stops it. Returns the function that cancels it.
 */
export function indiceDefilement(colonne: HTMLElement | null): () => void {
  if (!colonne || mouvementReduit() || typeof requestAnimationFrame !== 'function') return () => {};
  let arret = false;
  const stop = () => {
    arret = true;
  };
  const evenements = ['pointerdown', 'wheel', 'touchstart'] as const;
  for (const ev of evenements) colonne.addEventListener(ev, stop, { passive: true });
  const minuterie = setTimeout(async () => {
    if (arret || colonne.scrollHeight - colonne.clientHeight <= 4) return;
    const origine = colonne.scrollTop;
    const arrete = () => arret;
    if (!(await defiler(colonne, colonne.scrollHeight - colonne.clientHeight, 650, arrete))) return;
    await attendre(140);
    if (arret || !(await defiler(colonne, 0, 800, arrete))) return;
    await attendre(120);
    if (!arret) await defiler(colonne, origine, 450, arrete);
  }, 700);
  return () => {
    stop();
    clearTimeout(minuterie);
    for (const ev of evenements) colonne.removeEventListener(ev, stop);
  };
}

function peutAnimer(el: Element | null): el is HTMLElement {
  return el instanceof HTMLElement && typeof el.animate === 'function';
}

/** The transform that puts the card over the given rectangle. */
function versRectangle(carte: DOMRect, cible: DOMRect): string {
  const sx = cible.width / Math.max(1, carte.width);
  const sy = cible.height / Math.max(1, carte.height);
  return `translate(${cible.left - carte.left}px, ${cible.top - carte.top}px) scale(${sx}, ${sy})`;
}

/** The add form's card unfolds from the add button. */
export function deplier(carte: HTMLElement | null, depuis: HTMLElement | null): void {
  if (!peutAnimer(carte) || !depuis || mouvementReduit()) return;
  carte.style.transformOrigin = '0 0';
  carte.animate(
    [
      {
        transform: versRectangle(carte.getBoundingClientRect(), depuis.getBoundingClientRect()),
        opacity: 0.3,
      },
      { transform: 'none', opacity: 1 },
    ],
    { duration: 460, easing: 'cubic-bezier(.2,.8,.2,1)' },
  );
}

/** A copy of the closing card folds into the target (the add button, or the new pill). */
export function replier(carte: HTMLElement | null, vers: HTMLElement | null, duree: number): void {
  if (!peutAnimer(carte) || !vers || mouvementReduit()) return;
  const rect = carte.getBoundingClientRect();
  const copie = carte.cloneNode(true) as HTMLElement;
  copie.setAttribute('aria-hidden', 'true');
  copie.removeAttribute('id');
  Object.assign(copie.style, {
    position: 'fixed',
    left: `${rect.left}px`,
    top: `${rect.top}px`,
    width: `${rect.width}px`,
    height: `${rect.height}px`,
    margin: '0',
    zIndex: '10000',
    pointerEvents: 'none',
    transformOrigin: '0 0',
  });
  (vers.closest('.tlume') ?? document.body).appendChild(copie);
  const animation = copie.animate(
    [
      { transform: 'none', opacity: 1 },
      { transform: versRectangle(rect, vers.getBoundingClientRect()), opacity: 0.2 },
    ],
    { duration: duree, easing: 'cubic-bezier(.5,0,.75,0)' },
  );
  animation.onfinish = () => copie.remove();
  animation.oncancel = () => copie.remove();
}

/** The new recipient's pill pops, then an orange halo fades around it. */
export function eclore(pastille: HTMLElement | null): void {
  if (!peutAnimer(pastille)) return;
  const halo = [{ boxShadow: '0 0 0 0 rgba(232,111,26,.6)' }, { boxShadow: '0 0 0 12px rgba(232,111,26,0)' }];
  if (mouvementReduit()) {
    pastille.animate(halo, { duration: 900 });
    return;
  }
  pastille.animate(
    [{ transform: 'scale(.55)' }, { transform: 'scale(1.12)', offset: 0.6 }, { transform: 'scale(1)' }],
    { duration: 420, easing: 'ease-out' },
  );
  pastille.animate(halo, { duration: 1100, delay: 250 });
}
