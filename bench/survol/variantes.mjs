// Measurement only: the page's scripts that each take one thing away from what the
// pointer's motion costs (or add to it, or tell what runs under it), and the shell's
// environments, for the benchmark at rest's breakdown of the sweep (ORV_BANC_SURVOL
// in bench/repos.mjs). Each script runs once in the page after its first load, then
// again for a while, so that a stylesheet or markup added later (a screen drawn once
// the intro is over) is caught before the sweep. None is for the product: what each
// does changes the look or the behaviour.

/** Runs `faire` now and every half second for the first 14 s (the sweep starts after 15 s). */
const repeter = (faire) => `
  const faire = () => { ${faire} };
  faire();
  const fin = performance.now() + 14000;
  const minuterie = setInterval(() => { faire(); if (performance.now() > fin) clearInterval(minuterie); }, 500);`;

/** Every style rule of the page's stylesheets, within media and support rules too. */
const REGLES = `
  const regles = function* (liste) {
    for (const r of liste) {
      if (r.cssRules && !(r instanceof CSSStyleRule)) yield* regles(r.cssRules);
      else if (r instanceof CSSStyleRule) { yield r; if (r.cssRules) yield* regles(r.cssRules); }
    }
  };
  const toutes = function* () {
    for (const f of document.styleSheets) {
      let liste;
      try { liste = f.cssRules; } catch { continue; }
      yield* regles(liste);
    }
  };`;

/** A stylesheet of the page's own, with `texte`. */
const feuille = (texte) => `
  const s = document.createElement('style');
  s.textContent = ${JSON.stringify(texte)};
  document.head.append(s);`;

const sansSurvol = `${REGLES}
  ${repeter(`
    for (const r of toutes()) {
      const avant = r.selectorText;
      if (!/:(hover|focus-within|active)/.test(avant)) continue;
      r.selectorText = avant.replace(/:(hover|focus-within|active)\\b/g, ':not(*)');
    }`)}`;

const sansCurseur = `${REGLES}
  ${repeter(`for (const r of toutes()) if (r.style.cursor) r.style.removeProperty('cursor');`)}
  ${feuille('*, *::before, *::after { cursor: default !important; }')}`;

const sansTitre = repeter(
  `for (const e of document.querySelectorAll('[title]')) e.removeAttribute('title');`,
);

// The pointer's events stopped at the window before any of the page's listeners
// (React's at its root, the drift's activity listener) sees them.
const MOUVEMENTS = [
  'pointermove',
  'mousemove',
  'pointerover',
  'pointerout',
  'mouseover',
  'mouseout',
  'pointerenter',
  'pointerleave',
  'mouseenter',
  'mouseleave',
];
const sansEcouteurs = `
  for (const type of ${JSON.stringify(MOUVEMENTS)})
    window.addEventListener(type, (e) => e.stopImmediatePropagation(), { capture: true });`;

// How many of those events the page handles and the time from the window's capture
// to its bubbling (every listener in between, the page's own included), written
// once a second.
const ecouteursMesures = `
  const compte = {};
  const debuts = new Map();
  for (const type of ${JSON.stringify(MOUVEMENTS)}) {
    window.addEventListener(type, (e) => debuts.set(e, performance.now()), { capture: true });
    window.addEventListener(type, (e) => {
      const t0 = debuts.get(e);
      if (t0 === undefined) return;
      debuts.delete(e);
      const c = (compte[type] ??= { n: 0, ms: 0 });
      c.n++;
      c.ms += performance.now() - t0;
    });
  }
  setInterval(() => ecrireMesure(compte), 1000);`;

// Which transitions and animations run under the sweep: each start with its
// element, property and time (ms after the pointer's first move), written once a second.
const transitionsMesurees = `
  const departs = [];
  let premierMouvement = null;
  document.addEventListener('pointermove', () => { premierMouvement ??= performance.now(); }, true);
  const temps = () => (premierMouvement === null ? null : Math.round(performance.now() - premierMouvement));
  const nomElement = (e) => {
    const c = e.target;
    const nom = c.tagName.toLowerCase() + (c.classList.length ? '.' + [...c.classList].join('.') : '');
    return e.pseudoElement ? nom + e.pseudoElement : nom;
  };
  document.addEventListener('transitionrun', (e) =>
    departs.push([temps(), nomElement(e), e.propertyName]), true);
  document.addEventListener('animationstart', (e) =>
    departs.push([temps(), nomElement(e), e.animationName]), true);
  setInterval(() => ecrireMesure(departs), 1000);`;

const sansEffets = feuille(
  '*, *::before, *::after { box-shadow: none !important; text-shadow: none !important;' +
    ' background-image: none !important; filter: none !important;' +
    ' backdrop-filter: none !important; -webkit-backdrop-filter: none !important; }',
);

const sansHalos = feuille('body::before, body::after { display: none !important; }');

// The halos drawn where they rest, their drift stopped: what its steps cost.
const sansDerive = feuille('body::before, body::after { animation: none !important; }');

// The drift stepped five times a second instead of once: what one step costs, well
// above the noise of a shared machine.
const deriveRapide = `
  const derive = () => document.getAnimations().filter((a) => /^vlDerive/.test(a.animationName));
  let t = 0;
  setInterval(() => { t += 200; for (const a of derive()) a.currentTime = t; }, 200);`;

// The same, one halo at a time: each step moves one of them in turn, what a step
// costs when it repaints one corner of the window rather than both.
const deriveRapideAlternee = `
  const derive = () => document.getAnimations().filter((a) => /^vlDerive/.test(a.animationName));
  let t = 0;
  setInterval(() => {
    t += 200;
    const halos = derive();
    const a = halos[(t / 200) % halos.length];
    if (a) a.currentTime = t;
  }, 200);`;

// The halos drawn at full opacity with their colours' cover scaled by the page's
// halo opacity instead: the same pixels without a transparency layer.
const halosPremultiplies = `${REGLES}
  ${repeter(`
    const opacite = Number(getComputedStyle(document.documentElement).getPropertyValue('--halos-opacite')) || 1;
    for (const r of toutes()) {
      if (!/^body::(before|after)$/.test(r.selectorText)) continue;
      const fond = r.style.getPropertyValue('background');
      if (!fond.includes('color-mix') || r.style.getPropertyValue('opacity') === '1') continue;
      r.style.setProperty('background', fond.replace(/(var\\(--halo\\d\\)) (\\d+(?:\\.\\d+)?)%/g,
        (_, couleur, p) => couleur + ' ' + (Number(p) * opacite).toFixed(3) + '%'));
      r.style.setProperty('opacity', '1');
    }`)}`;

// The halos' boxes cut down to where their colour still shows (84 % of their radius,
// beyond which it adds less than half a level), their gradients kept at the same size:
// the same pixels over a smaller area to repaint at each step.
const halosSerres = `${REGLES}
  ${repeter(`
    for (const r of toutes()) {
      const pseudo = /^body::(before|after)$/.exec(r.selectorText)?.[1];
      if (!pseudo || r.style.getPropertyValue('background').includes('circle')) continue;
      const cote = parseFloat(r.style.getPropertyValue('width'));
      const rayon = cote / 2;
      const serre = Math.round(2 * 0.84 * rayon);
      const [a, b] = pseudo === 'before' ? ['top', 'left'] : ['bottom', 'right'];
      const decale = parseFloat(r.style.getPropertyValue(a)) + (cote - serre) / 2;
      r.style.setProperty('background', r.style.getPropertyValue('background').replace('closest-side', 'circle ' + rayon + 'px'));
      for (const p of ['width', 'height']) r.style.setProperty(p, serre + 'px');
      for (const p of [a, b]) r.style.setProperty(p, decale + 'px');
    }`)}`;

// Only the halos drawn: the page's content hidden, the drift kept.
const seulsHalos = feuille('body > * { display: none !important; }');

// The buttons' sheen, which crosses a button for 0.7 s each time the pointer enters
// it, left out.
const sansReflet = feuille('.btn::after { display: none !important; }');

const sansTransitions = feuille(
  '*, *::before, *::after { transition: none !important; animation: none !important; }',
);

// Nothing of the page drawn but its background: what the program costs beyond the
// empty view whatever the page shows.
const pageVide = feuille(
  'body > *, body::before, body::after { display: none !important; }' +
    ' *, *::before, *::after { transition: none !important; animation: none !important; }',
);

// Nothing taken away: what lies under the sweep, written at 14 s.
const inventaire = `${REGLES}
  setTimeout(() => {
    const regles = [...toutes()];
    const avec = (motif) => regles.filter((r) => motif.test(r.selectorText ?? '')).length;
    const style = (propriete) => regles.filter((r) => r.style.getPropertyValue(propriete)).length;
    ecrireMesure(({
      ecran: [...document.querySelectorAll('body *')].filter((e) => e.id || e.classList.length).slice(0, 25)
        .map((e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + '.' + [...e.classList].join('.')),
      texte: document.body.innerText.slice(0, 300),
      elements: document.querySelectorAll('*').length,
      regles: regles.length,
      survol: avec(/:hover/), focusWithin: avec(/:focus-within/), actif: avec(/:active/),
      curseur: style('cursor'), ombres: style('box-shadow'), filtres: style('filter') + style('backdrop-filter'),
      titres: document.querySelectorAll('[title]').length,
    }));
  }, 14000);`;

// The window's scroll bar gone (the page keeps one at all times).
const sansBarre = feuille('html, body { overflow: hidden !important; scrollbar-width: none !important; }');

// The scroll bar only when there is something to scroll, and whether the page's
// layout width moves with it (it does not with overlay scroll bars).
const barreAuto = `
  const largeurs = () => ({ client: document.documentElement.clientWidth, fenetre: innerWidth,
    hauteur: document.documentElement.scrollHeight, vue: document.documentElement.clientHeight });
  const avant = largeurs();
  ${feuille('html { overflow-y: auto !important; }')}
  setTimeout(() => ecrireMesure({ avant, apres: largeurs() }), 14000);`;

const VARIANTES_SEULES = {
  inventaire,
  'sans-survol': sansSurvol,
  'sans-curseur': sansCurseur,
  'sans-titre': sansTitre,
  'sans-ecouteurs': sansEcouteurs,
  'ecouteurs-mesures': ecouteursMesures,
  'transitions-mesurees': transitionsMesurees,
  'sans-effets': sansEffets,
  'sans-halos': sansHalos,
  'sans-derive': sansDerive,
  'derive-rapide': deriveRapide,
  'derive-rapide-alternee': deriveRapideAlternee,
  'halos-premultiplies': halosPremultiplies,
  'seuls-halos': seulsHalos,
  'halos-serres': halosSerres,
  'sans-reflet': sansReflet,
  'sans-transitions': sansTransitions,
  'page-vide': pageVide,
  'sans-barre': sansBarre,
  'barre-auto': barreAuto,
  'page-vide-sans-barre': `{${pageVide}}{${sansBarre}}`,
};

/**
 * Each script by its name, in a block of its own so that several can run together.
 * A measuring script calls `ecrireMesure(objet)`, which the bench's prefix defines
 * (`prefixeMesure`): the file is read once the program has been ended.
 */
export const prefixeMesure = (fichier) => `
  const ecrireMesure = (objet) => window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
    new TextEncoder().encode(JSON.stringify(objet)),
    { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(fichier)}) });`;

export const VARIANTES = Object.fromEntries(
  Object.entries({
    ...VARIANTES_SEULES,
    'tout-ensemble': [
      sansSurvol,
      sansCurseur,
      sansTitre,
      sansEcouteurs,
      sansEffets,
      sansHalos,
      sansTransitions,
    ]
      .map((s) => `{${s}}`)
      .join('\n'),
  }).map(([nom, s]) => [nom, `{${s}}`]),
);

// The shell's side, set through the environment: measurement only as well.
const ENVIRONNEMENTS = {
  // GTK's OpenGL renderer (in software) instead of the cairo one the program picks
  // on a display without a graphics card.
  'peinture-gl': { GSK_RENDERER: 'gl', WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1' },
  // The C allocator mapping apart every block from 128 KiB, its own default, in the
  // shell and the web view's processes (the program keeps a setting it is given).
  'allocation-128k': { GLIBC_TUNABLES: 'glibc.malloc.mmap_threshold=131072' },
};

/**
 * A subject of the breakdown by its name: the empty view ("vide"), the program
 * ("programme", or nothing), or the program as another build of it has it ("avant",
 * bench/repos.mjs's ORV_BANC_SURVOL_AVANT), then page scripts and environments, joined
 * by "+" ("vide+peinture-gl", "sans-halos", "avant+sans-halos"). The empty view takes
 * no page script.
 */
export function sujetSurvol(nom) {
  const parties = nom.split('+');
  const sujet = ['vide', 'programme', 'avant'].includes(parties[0]) ? parties.shift() : 'programme';
  const scripts = [];
  const env = {};
  for (const p of parties) {
    if (VARIANTES[p] && sujet !== 'vide') scripts.push(VARIANTES[p]);
    else if (ENVIRONNEMENTS[p]) Object.assign(env, ENVIRONNEMENTS[p]);
    else throw new Error(`variante inconnue : ${p} (dans ${nom})`);
  }
  return { sujet, script: scripts.length ? scripts.join('\n') : null, env };
}
