// Run inside the page (Playwright's evaluate, or WebDriver's execute as a function's
// text): what a person could not reach or read on the screen drawn. Kept free of any
// import so that both drivers can hand it to the page as it is.

/**
 * Walks the page from top to bottom and returns { debordement, couverts }:
 * - debordement: how many CSS pixels the page runs past the window sideways;
 * - couverts: "control ← what is drawn over it" for every visible, enabled control
 *   that is not itself (or inside itself) the element found at its own centre, and
 *   for every control of the page that scrolls and reaches, sideways, into the strip
 *   the floating discs hold (at some scroll it would pass under them).
 * Each control is looked at once, scrolled so that its bottom edge sits on the
 * window's bottom edge where the page can scroll that far (where the floating discs
 * are), and only where it is wholly in view under the sticky bars; a control its own
 * scrolling box has scrolled out of view is left aside.
 */
export async function controlesCouverts() {
  const SELECTEUR = [
    'button:not([disabled])',
    'a[href]',
    'input:not([disabled]):not([type="hidden"])',
    'select:not([disabled])',
    'textarea:not([disabled])',
    'summary',
    '[role="button"]',
    '[role="tab"]',
    // A scrolling region takes the focus for the keyboard's arrows: a box, not a control.
    '[tabindex="0"]:not([role="region"])',
  ].join(',');
  const image = () => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
  const decrire = (e) => {
    if (!e) return 'rien';
    const texte = (e.getAttribute('aria-label') || e.textContent || e.getAttribute('title') || '')
      .trim()
      .replace(/\s+/g, ' ')
      .slice(0, 40);
    const classe = typeof e.className === 'string' && e.className ? '.' + e.className.split(' ')[0] : '';
    return `${e.tagName.toLowerCase()}${classe}${texte ? ` « ${texte} »` : ''}`;
  };
  const visible = (e) => {
    if (!e.checkVisibility({ opacityProperty: true, visibilityProperty: true })) return false;
    const r = e.getBoundingClientRect();
    return r.width > 1 && r.height > 1;
  };
  // The bars that stay at the top while the page scrolls.
  const haut = () => {
    let bas = 0;
    for (const e of document.querySelectorAll('body *')) {
      const position = getComputedStyle(e).position;
      if (position !== 'sticky' && position !== 'fixed') continue;
      const r = e.getBoundingClientRect();
      if (r.top <= 1 && r.width > innerWidth / 2 && r.bottom < innerHeight / 2) bas = Math.max(bas, r.bottom);
    }
    return bas;
  };
  // Whether a point lies inside every box that clips the control.
  const dansSesBoites = (e, x, y) => {
    for (let p = e.parentElement; p && p !== document.body; p = p.parentElement) {
      const s = getComputedStyle(p);
      if (s.overflowX === 'visible' && s.overflowY === 'visible') continue;
      const r = p.getBoundingClientRect();
      if (x < r.left || x > r.right || y < r.top || y > r.bottom) return false;
    }
    return true;
  };
  const couverts = [];
  const essayer = (e, limite) => {
    const r = e.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    if (x < 0 || x > innerWidth || y < limite || y > innerHeight || !dansSesBoites(e, x, y)) return;
    const trouve = document.elementFromPoint(x, y);
    const siens = [e, ...(e.labels ?? [])];
    if (trouve && siens.some((s) => s === trouve || s.contains(trouve))) return;
    couverts.push(`${decrire(e)} ← ${decrire(trouve)}`);
  };

  // The floating discs keep their strip of the window; what scrolls must stay beside it.
  const disques = [...document.querySelectorAll('.disque-metal, .bl-replie, .bl-colonne')]
    .filter(visible)
    .map((d) => d.getBoundingClientRect());
  const fixe = (e) => {
    for (let p = e; p; p = p.parentElement) {
      const position = getComputedStyle(p).position;
      if (position === 'fixed' || position === 'sticky') return true;
    }
    return false;
  };
  const partVue = (e) => {
    const r = e.getBoundingClientRect();
    let [gauche, droite] = [r.left, r.right];
    for (let p = e.parentElement; p && p !== document.body; p = p.parentElement) {
      const s = getComputedStyle(p);
      if (s.overflowX === 'visible') continue;
      const b = p.getBoundingClientRect();
      gauche = Math.max(gauche, b.left);
      droite = Math.min(droite, b.right);
    }
    return [gauche, droite];
  };
  for (const e of document.querySelectorAll(SELECTEUR)) {
    if (!visible(e) || fixe(e)) continue;
    const [gauche, droite] = partVue(e);
    if (droite - gauche < 1) continue;
    if (disques.some((d) => gauche < d.right - 0.5 && droite > d.left + 0.5))
      couverts.push(`${decrire(e)} ← la place des disques`);
  }

  const depart = scrollY;
  const bas = (e) => e.getBoundingClientRect().bottom + scrollY;
  const restants = [...document.querySelectorAll(SELECTEUR)].filter(visible).sort((a, b) => bas(a) - bas(b));
  const vus = new Set();
  for (const suivant of restants) {
    if (vus.has(suivant) || !suivant.isConnected) continue;
    window.scrollTo({ top: Math.max(0, bas(suivant) - innerHeight), behavior: 'instant' });
    await image();
    const limite = haut();
    for (const e of restants) {
      if (vus.has(e)) continue;
      const r = e.getBoundingClientRect();
      if (r.top >= limite - 0.5 && r.bottom <= innerHeight + 0.5) {
        vus.add(e);
        essayer(e, limite);
      }
    }
    if (!vus.has(suivant)) {
      // Taller than the window, or under the bars wherever it is scrolled: its centre.
      vus.add(suivant);
      essayer(suivant, limite);
    }
  }
  window.scrollTo({ top: depart, behavior: 'instant' });
  await image();
  return {
    debordement: Math.max(0, document.documentElement.scrollWidth - innerWidth),
    couverts: [...new Set(couverts)],
  };
}
