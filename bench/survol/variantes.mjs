// Measurement only: the page's scripts that each take one thing away from what the
// pointer's motion costs, for the benchmark at rest's breakdown of the sweep
// (ORV_BANC_SURVOL in bench/repos.mjs). Each runs once in the page after its first
// load, then again for a while, so that a stylesheet or markup added later (a screen
// drawn once the intro is over) is caught before the sweep. None is for the product:
// what each does changes the look or the behaviour.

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

const sansEffets = feuille(
  '*, *::before, *::after { box-shadow: none !important; text-shadow: none !important;' +
    ' background-image: none !important; filter: none !important;' +
    ' backdrop-filter: none !important; -webkit-backdrop-filter: none !important; }',
);

const sansHalos = feuille('body::before, body::after { display: none !important; }');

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
  'sans-effets': sansEffets,
  'sans-halos': sansHalos,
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
