// The interface languages in the real program's window, at 1024 × 640: the language
// bar switches a station and a record's dashboard to Arabic (right to left), English,
// German, Chinese, Hindi, Tamil, Ukrainian, Russian, Greek, Turkish and Czech, each drawn
// again in its language with nothing overflowing its button or tile, in the face the
// interface carries for its script where it has one; and a preparation printed while the interface is in English is
// printed in French.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { runnerImport } from 'vite';
import { attendreQue, fermerProgramme, ouvrirProgramme, racineDepot } from './harnais.mjs';
import { dossierRealiste } from '../navigateur/dossierRealiste.mjs';

const CAPTURES = join(racineDepot, 'build/captures');
let personnel, pilote;

/** A translated dictionary as the interface holds it. */
const dictionnaire = async (code) =>
  (
    await runnerImport(join(racineDepot, `interface/langues/${code}.ts`), {
      configFile: false,
      root: racineDepot,
      logLevel: 'error',
    })
  ).module.default;
let fr;
const texte = (dict, cle) => {
  const [section, nom] = cle.split('.');
  return dict[section]?.[nom] ?? fr[section][nom];
};

/** Clicks the first element of `selecteur` whose accessible text (label, else text) is `nom`. */
const cliquer = (selecteur, nom) =>
  attendreQue(
    () =>
      pilote.executer(
        `const [s, nom] = arguments;
         const b = [...document.querySelectorAll(s)].find((x) => (x.getAttribute('aria-label') || x.textContent).trim() === nom);
         if (!b) return false; b.click(); return true;`,
        [selecteur, nom],
      ),
    `pas de « ${nom} »`,
  );

/**
 * Visible texts that run out of their button, tab or chip (the text’s own box
 * against the element's, so a tooltip drawn beside it does not count), and any sideways
 * scroll of the page.
 */
const debordements = () =>
  pilote.executer(
    `const fautes = [];
     if (document.documentElement.scrollWidth > innerWidth + 1) fautes.push('la page défile de côté');
     for (const e of document.querySelectorAll('button, .tab, .pill, .chip')) {
       const r = e.getBoundingClientRect();
       if (!r.width || !r.height || getComputedStyle(e).overflowX !== 'visible') continue;
       const plage = document.createRange();
       plage.selectNodeContents(e);
       const t = plage.getBoundingClientRect();
       if (t.width && (t.left < r.left - 1 || t.right > r.right + 1))
         fautes.push((e.getAttribute('aria-label') || e.textContent).trim().slice(0, 60));
     }
     return fautes;`,
  );

async function choisir(nom, code) {
  await pilote.executer(`document.querySelector('.bl-replie')?.click(); return true;`);
  await attendreQue(
    () =>
      pilote.executer(
        `const b = document.querySelector('.bl-colonne button[aria-expanded]');
         if (!b) return false; if (b.getAttribute('aria-expanded') !== 'true') b.click(); return true;`,
      ),
    "la colonne des langues ne s'ouvre pas",
  );
  await cliquer('.bl-eventail button', nom);
  await attendreQue(
    () => pilote.executer(`return document.documentElement.lang.split('-')[0] === arguments[0];`, [code]),
    `la page ne passe pas en ${code}`,
  );
}

const capture = async (nom) => {
  // The window paints a change of language a little after the page holds it (the faces
  // of a new script load first): the capture waits for the faces and two painted frames.
  await pilote.executer(
    `return document.fonts.ready.then(() => new Promise((ok) =>
       requestAnimationFrame(() => requestAnimationFrame(() => ok(true)))));`,
  );
  mkdirSync(CAPTURES, { recursive: true });
  writeFileSync(join(CAPTURES, `${nom}.png`), await pilote.capture());
};

before(async () => {
  fr = (
    await runnerImport(join(racineDepot, 'interface/langues/fr.ts'), {
      configFile: false,
      root: racineDepot,
      logLevel: 'error',
    })
  ).module.dictionnaireFr;
  ({ personnel, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-langues' },
  }));
  const r = dossierRealiste(new Date());
  await pilote.semerEtRecharger({
    vl_avertissement_v1: '1',
    'velaune:dossier:d_e2e': JSON.stringify({ ...r, id: 'd_e2e', libelle: 'Nadia Martin' }),
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_e2e'], actifId: null }),
  });
  await pilote.requete('POST', `/session/${pilote.session}/window/rect`, { width: 1024, height: 640 });
  await attendreQue(
    () =>
      pilote
        .executer(
          `return !document.getElementById('lume-ouverture') && !!document.querySelector('.bl-replie');`,
        )
        .catch(() => false),
    "la barre des langues n'apparaît pas",
    30000,
  );
});

after(() => fermerProgramme({ personnel, pilote }));

/** Whether the page has loaded at least one file of the face `famille`. */
const faceChargee = (famille) =>
  pilote.executer(
    `return [...document.fonts].some((f) => f.family.replace(/["']/g, '') === arguments[0] && f.status === 'loaded');`,
    [famille],
  );

/**
 * Texts written in the language's script whose element is not drawn in the language's
 * face: a control left on the system's own font shows empty boxes where it has none.
 */
const horsFace = (face, ecriture) =>
  pilote.executer(
    `const [face, ecriture] = arguments;
     const lettres = new RegExp(ecriture, 'u');
     const fautes = new Set();
     const marche = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
     for (let n = marche.nextNode(); n; n = marche.nextNode()) {
       const e = n.parentElement;
       if (!e || !lettres.test(n.data) || !e.getClientRects().length) continue;
       if (!getComputedStyle(e).fontFamily.includes(face)) fautes.add(e.localName + (e.className ? '.' + e.className : '') + ' : ' + n.data.trim().slice(0, 40));
     }
     return [...fautes];`,
    [face, ecriture],
  );

/**
 * For each weight, which face draws `texte` in the page's sans stack: the carried file
 * `fichier` (Source Sans 3's subset for that script, as the page declares it), the system
 * face that stands in for the lighter weights, or another (a fallback, or boxes), told by
 * the advance at 64 px. The sample holds letters of the script only: the subset has no
 * space or punctuation.
 */
const faceParPoids = (fichier, texte, poids) =>
  pilote.executer(
    `const [fichier, texte, poids] = arguments;
     const src = [...document.styleSheets]
       .flatMap((f) => [...f.cssRules])
       .filter((r) => r instanceof CSSFontFaceRule)
       .map((r) => r.style.getPropertyValue('src'))
       .find((v) => v.includes(fichier));
     if (!src) return 'pas de ' + fichier;
     const temoin = new FontFace('Temoin ecriture', src);
     return temoin.load().then(() => {
       document.fonts.add(temoin);
       const c = document.createElement('canvas').getContext('2d');
       const largeur = (police) => { c.font = police; return Math.round(c.measureText(texte).width); };
       const sans = getComputedStyle(document.documentElement).getPropertyValue('--sans');
       const porte = largeur('64px "Temoin ecriture"');
       document.fonts.delete(temoin);
       return Object.fromEntries(poids.map((p) => {
         const l = largeur(p + ' 64px ' + sans);
         return [p, l === porte ? 'portée' : l === largeur(p + ' 64px "DejaVu Sans"') ? 'système' : 'autre'];
       }));
     });`,
    [fichier, texte, poids],
  );

// name in the fan, code, direction; for a script with a face of its own, that face and a
// pattern of the script's letters; for Cyrillic and Greek, drawn by the Latin text's faces,
// the carried file of their heavy weight and a sample of the script
for (const [nom, code, sens, face, ecriture, trace] of [
  ['العربية', 'ar', 'rtl', 'Noto Sans Arabic', '\\p{Script=Arabic}'],
  ['English', 'en', 'ltr'],
  ['Deutsch', 'de', 'ltr'],
  ['中文', 'zh', 'ltr', 'Noto Sans SC', '\\p{Script=Han}'],
  ['हिन्दी', 'hi', 'ltr', 'Noto Sans Devanagari', '\\p{Script=Devanagari}'],
  ['தமிழ்', 'ta', 'ltr', 'Noto Sans Tamil', '\\p{Script=Tamil}'],
  ['Українська', 'uk', 'ltr', null, null, { fichier: 'source-sans-3-cyrillic-700', texte: 'ҐрунтЇжіЩастя' }],
  [
    'Русский',
    'ru',
    'ltr',
    null,
    null,
    { fichier: 'source-sans-3-cyrillic-700', texte: 'СъешьЕщёЭтихМягких' },
  ],
  ['Ελληνικά', 'el', 'ltr', null, null, { fichier: 'source-sans-3-greek-700', texte: 'ΨυχοφθόραΒδελυγμία' }],
  ['Türkçe', 'tr', 'ltr'],
  ['Čeština', 'cs', 'ltr'],
]) {
  test(`${nom} : la station et le tableau de bord d'un dossier, dans la langue et le bon sens`, async () => {
    const dict = await dictionnaire(code);
    await choisir(nom, code);
    // The title, the agenda box and the record's card: the whole station in the language.
    for (const cle of ['station.titre', 'proLume.agendaTitre', 'station.btnNouveau']) {
      const attendu = texte(dict, cle);
      await attendreQue(
        () => pilote.executer(`return document.body.innerText.includes(arguments[0]);`, [attendu]),
        `la station ne dit pas « ${attendu} »`,
      );
    }
    assert.equal(await pilote.executer(`return document.documentElement.dir;`), sens);
    if (face) await attendreQue(() => faceChargee(face), `la police ${face} n'est pas chargée`);
    assert.ok((await pilote.executer(`return innerWidth;`)) <= 1024, 'fenêtre de 1024 px au plus');
    await capture(`e2e-langue-${code}-station`);
    assert.deepEqual(await debordements(), [], 'station');
    if (face) assert.deepEqual(await horsFace(face, ecriture), [], 'station');
    if (trace) {
      // Every weight the interface uses, drawn as the Latin text is: the system's face up
      // to bold, the carried face for the heavy weight.
      const faces = await faceParPoids(trace.fichier, trace.texte, [400, 500, 600, 700, 800]);
      assert.deepEqual(faces, {
        400: 'système',
        500: 'système',
        600: 'système',
        700: 'système',
        800: 'portée',
      });
    }

    const ouvrir = texte(dict, 'station.ariaOuvrir').replace('{nom}', 'Nadia MARTIN');
    await cliquer('button, [role=button]', ouvrir);
    const sante = texte(dict, 'tableauLume.santeTitre');
    await attendreQue(
      () => pilote.executer(`return document.body.innerText.includes(arguments[0]);`, [sante]),
      `le tableau de bord ne dit pas « ${sante} »`,
    );
    await capture(`e2e-langue-${code}-tableau`);
    assert.deepEqual(await debordements(), [], 'tableau de bord');
    if (face) assert.deepEqual(await horsFace(face, ecriture), [], 'tableau de bord');
    await cliquer('button', texte(dict, 'chrome.boutonAccueil'));
  });
}

test("une préparation d'impôts imprimée pendant que l'interface est en anglais sort en français", async () => {
  const en = await dictionnaire('en');
  await choisir('English', 'en');
  await cliquer('button, [role=button]', texte(en, 'station.ariaOuvrir').replace('{nom}', 'Nadia MARTIN'));
  await cliquer('.tabbar button', texte(en, 'nav.g_demarches'));
  await cliquer('button', texte(en, 'nav.s_impots'));
  await attendreQue(
    () =>
      pilote.executer(`return document.body.innerText.includes(arguments[0]);`, [
        texte(en, 'impots.gagneTitre'),
      ]),
    "l'écran des impôts n'est pas en anglais",
  );
  await cliquer('button', texte(en, 'recapS.imprimer'));
  const page = await attendreQue(
    () =>
      pilote.executer(
        `const f = document.querySelector('iframe[aria-hidden="true"]');
         return f?.contentDocument?.body?.innerHTML ? f.contentDocument.documentElement.outerHTML : null;`,
      ),
    "pas de page d'impression",
  );
  assert.match(page, /Préparer ma déclaration/);
  assert.doesNotMatch(page, /Prepare my tax return|Total for the period/);
  // The interface is back in English once the page is made.
  await attendreQue(
    () =>
      pilote.executer(`return document.body.innerText.includes(arguments[0]);`, [
        texte(en, 'impots.gagneTitre'),
      ]),
    "l'interface ne revient pas en anglais",
  );
  assert.equal(await pilote.executer(`return document.documentElement.lang;`), 'en');
});
