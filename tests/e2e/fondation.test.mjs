// The interface's first layer in the real window: the intro, links handed to
// the system, the page's language and direction. The intro and the backdrop's
// drift are seen with the desktop's animations on; the rest in a program of its
// own with them off, as everywhere else in the suite: each load of a page would
// otherwise play the intro's film again, seconds of software decoding and drawing.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  activerFenetre,
  attendre,
  attendreQue as attendreCondition,
  fermerProgramme,
  installerProgrammeFactice,
  lignesRecues,
  ouvrirProgramme,
  pixelsEcran,
  racineDepot,
} from './harnais.mjs';

let personnel, pilote, journalLiens;
const xdotool = (...args) =>
  execFileSync('xdotool', args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();

// Where the two halos stand: their drawn transforms.
const poseHalos = () =>
  pilote.executer(
    `return ['::before', '::after'].map((p) => getComputedStyle(document.body, p).transform).join(' | ');`,
  );

async function attendreQue(condition, message) {
  for (let i = 0; i < 100; i++) {
    if (await pilote.executer(`return ${condition};`)) return;
    await attendre(100);
  }
  assert.fail(message);
}

// The look the halos must keep: discs of their colours blurred by 95 px.
const FOND_DE_REFERENCE = `
  body::before, body::after { border-radius: 50%; filter: blur(95px); }
  body::before { width: 520px; height: 520px; top: -140px; left: -140px; background: var(--halo1); }
  body::after { width: 440px; height: 440px; bottom: -120px; right: -120px; background: var(--halo2); }`;

describe('avec les animations du bureau', () => {
  before(async () => {
    ({ personnel, pilote } = await ouvrirProgramme({ animations: true }));
  });

  after(() => fermerProgramme({ personnel, pilote }));

  test("l'intro se joue une fois puis laisse la page utilisable", async () => {
    // The intro notes its course on the page's timeline from the page's start: it is
    // read once the overlay is gone, however long the driver took to reach the page
    // (a loaded machine may take longer than the whole intro).
    const lire = `return {
      etapes: performance.getEntriesByType('mark').filter((m) => m.name.startsWith('lume-ouverture:'))
        .map((m) => ({ etape: m.name.slice('lume-ouverture:'.length), t: Math.round(m.startTime), detail: m.detail })),
      present: !!document.getElementById('lume-ouverture'),
      films: document.querySelectorAll('video').length,
    };`;
    const suivre = async () => {
      let c = await pilote.executer(lire);
      for (let i = 0; i < 150 && !c.etapes.some((e) => e.etape === 'retiree'); i++) {
        await attendre(200);
        c = await pilote.executer(lire);
      }
      return c;
    };
    let cours = await suivre();
    // On a heavily loaded machine the media framework's first start can outlast the
    // intro's safety delay: the overlay then closes on its own, as it must, and the
    // film may still report its start just after. The film is then asked to play once
    // more, on a fresh load of the page with the framework warm, and that run must
    // show it played.
    const rang = (c, etape) => c.etapes.findIndex((e) => e.etape === etape);
    const fermeeAvantLecture = (c) => {
      const fermee = rang(c, 'fermee');
      const lecture = rang(c, 'lecture');
      return fermee >= 0 && c.etapes[fermee].detail?.cause === 'delai' && (lecture < 0 || lecture > fermee);
    };
    if (fermeeAvantLecture(cours)) {
      await pilote.executer('location.reload(); return true;');
      await attendre(500);
      cours = await suivre();
    }
    const message = JSON.stringify(cours);
    // Shown, its film played, closed, then gone; and nothing of it is left behind.
    assert.deepEqual(
      cours.etapes.map((e) => e.etape),
      ['affichee', 'lecture', 'fermee', 'retiree'],
      message,
    );
    assert.ok(cours.etapes[1].detail.temps > 0, message);
    assert.deepEqual([cours.present, cours.films], [false, 0], message);
    assert.equal(
      await pilote.executer(`return document.getElementById('root').childElementCount > 0;`),
      true,
    );
  });

  test('le fond dérive tant qu’on se sert de la fenêtre, et reste immobile réduite ou laissée pour une autre', async () => {
    const fenetre = xdotool('search', '--onlyvisible', '--name', '^ORV Lumesse$').split('\n')[0];
    // The drift's steps, either halo's, come as much as 3.4 s apart, where a halo
    // turns back (interface/demarrage/derive.ts): it is watched longer each time.
    const UN_PAS = 5000;
    // The pointer wanders over the window, as a hand on the mouse does; with
    // `depuis`, only until the halos have left that pose (a drift seen needs no more).
    const servir = async (ms, depuis = null) => {
      for (let t = 0; t < ms; t += 250) {
        xdotool('mousemove', '--window', fenetre, String(150 + ((t / 5) % 300)), '250');
        await attendre(250);
        if (depuis !== null && (await poseHalos()) !== depuis) return;
      }
    };
    await activerFenetre(process.env, fenetre);
    await attendreQue('document.hasFocus() && !document.hidden', 'la fenêtre n’a pas le focus');
    let avant = await poseHalos();
    await servir(UN_PAS, avant);
    assert.notEqual(await poseHalos(), avant, 'le fond ne dérive pas');

    xdotool('windowminimize', '--sync', fenetre);
    await attendreQue('document.hidden', 'la page réduite ne se sait pas cachée');
    avant = await poseHalos();
    await attendre(UN_PAS);
    assert.equal(await poseHalos(), avant, 'le fond dérive fenêtre réduite');

    await activerFenetre(process.env, fenetre);
    await attendreQue('document.hasFocus() && !document.hidden', 'la fenêtre ne revient pas');
    avant = await poseHalos();
    await servir(UN_PAS, avant);
    assert.notEqual(await poseHalos(), avant, 'le fond ne reprend pas');

    // Another program's window takes the focus; the pointer still moves over ours.
    const autre = spawn('xmessage', ['-geometry', '+900+600', 'Une autre fenêtre'], { stdio: 'ignore' });
    try {
      await attendreQue('!document.hasFocus()', 'la fenêtre garde le focus');
      avant = await poseHalos();
      await servir(UN_PAS);
      assert.equal(await poseHalos(), avant, 'le fond dérive fenêtre laissée');
    } finally {
      autre.kill();
    }
    await activerFenetre(process.env, fenetre);
  });

  test('le fond garde son allure : halos flous de référence et halos dessinés, côte à côte', async () => {
    // Another window holds the focus, so that the drift stays where the test puts it.
    const autre = spawn('xmessage', ['-geometry', '+900+600', 'Une autre fenêtre'], { stdio: 'ignore' });
    try {
      await attendreQue('!document.hasFocus()', 'la fenêtre garde le focus');
      await attendreQue("!document.getElementById('lume-ouverture')", 'l’intro couvre encore la page');
      mkdirSync(join(racineDepot, 'build/captures'), { recursive: true });
      const capturer = async (temps, reference) => {
        await pilote.executerAsync(
          `const [temps, reference] = arguments;
          document.getElementById('fond-reference')?.remove();
          // Only the backdrop is compared: the application drawn over it (a caret,
          // a dialog's focus ring) would differ between two captures of its own.
          if (!document.getElementById('fond-seul')) {
            const seul = document.createElement('style');
            seul.id = 'fond-seul';
            seul.textContent = 'body > * { visibility: hidden !important; }';
            document.head.append(seul);
          }
          if (reference) {
            const style = document.createElement('style');
            style.id = 'fond-reference';
            style.textContent = reference;
            document.head.append(style);
          }
          for (const a of document.getAnimations()) if (a.animationName?.startsWith('vlDerive')) a.currentTime = temps;
          for (let i = 0; i < 3; i++) await new Promise((r) => requestAnimationFrame(r));`,
          [temps, reference],
        );
        return (await pilote.capture()).toString('base64');
      };
      // At rest, and with the first halo at its farthest point (half its 24 s round).
      for (const temps of [0, 12000]) {
        const avant = await capturer(temps, FOND_DE_REFERENCE);
        const apres = await capturer(temps, '');
        const { ecarts, cote } = await pilote.executerAsync(
          `const [avant, apres] = arguments;
          const image = async (b64) => { const i = new Image(); i.src = 'data:image/png;base64,' + b64; await i.decode(); return i; };
          const [a, b] = [await image(avant), await image(apres)];
          const toile = document.createElement('canvas');
          toile.width = a.width * 2 + 16;
          toile.height = a.height;
          const c = toile.getContext('2d');
          c.fillStyle = '#fff';
          c.fillRect(0, 0, toile.width, toile.height);
          c.drawImage(a, 0, 0);
          c.drawImage(b, a.width + 16, 0);
          const pa = c.getImageData(0, 0, a.width, a.height).data;
          const pb = c.getImageData(a.width + 16, 0, a.width, a.height).data;
          // How many pixels differ by n levels of 255 (the largest of the three colours).
          const ecarts = new Array(256).fill(0);
          for (let i = 0; i < pa.length; i += 4)
            ecarts[Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2]))]++;
          c.font = '600 15px sans-serif';
          c.fillStyle = '#101b2d';
          c.fillText('avant : disques flous (95 px)', 16, a.height - 16);
          c.fillText('après : dégradés radiaux', a.width + 32, a.height - 16);
          return { ecarts, cote: toile.toDataURL('image/png').split(',')[1] };`,
          [avant, apres],
        );
        writeFileSync(
          join(racineDepot, `build/captures/e2e-fond-${temps}ms-avant.png`),
          Buffer.from(avant, 'base64'),
        );
        writeFileSync(
          join(racineDepot, `build/captures/e2e-fond-${temps}ms-apres.png`),
          Buffer.from(apres, 'base64'),
        );
        writeFileSync(
          join(racineDepot, `build/captures/e2e-fond-${temps}ms-cote-a-cote.png`),
          Buffer.from(cote, 'base64'),
        );
        const total = ecarts.reduce((x, y) => x + y, 0);
        const auDela = (n) => ecarts.slice(n + 1).reduce((x, y) => x + y, 0) / total;
        // Counts of pixels by difference, up to the largest.
        const message = JSON.stringify(ecarts.slice(0, 1 + ecarts.findLastIndex((n) => n > 0)));
        // The same shades in the same places: a few levels apart at most (the blur
        // filter draws in blocks and fades at the window's edges), never a visible shift.
        assert.ok(
          ecarts.slice(17).every((n) => n === 0),
          message,
        );
        assert.ok(auDela(6) < 0.005, message);
      }
    } finally {
      autre.kill();
      await pilote.executer(
        `document.getElementById('fond-seul')?.remove(); document.getElementById('fond-reference')?.remove(); return true;`,
      );
    }
  });
});

describe('sans animations', () => {
  before(async () => {
    ({ personnel, pilote } = await ouvrirProgramme({
      // The user's browser, mail and telephone programs.
      preparer: (p) =>
        (journalLiens = installerProgrammeFactice(
          p,
          ['http', 'https', 'mailto', 'tel'].map((s) => `x-scheme-handler/${s}`),
        )),
    }));
  });

  after(() => fermerProgramme({ personnel, pilote }));

  test('un clic sur un lien web, courriel ou téléphone passe au programme du système', async () => {
    await pilote.executerAsync(`
      for (const href of ['https://exemple.fr/aide?x=1', 'mailto:contact@exemple.fr', 'tel:+33102030405', 'javascript:alert(1)']) {
        const a = document.createElement('a');
        a.href = href;
        a.textContent = href;
        document.body.appendChild(a);
        a.click();
        a.remove();
      }`);
    assert.deepEqual((await lignesRecues(journalLiens, 3)).sort(), [
      'https://exemple.fr/aide?x=1',
      'mailto:contact@exemple.fr',
      'tel:+33102030405',
    ]);
    // The page itself stayed where it was.
    assert.match(await pilote.executer('return location.href;'), /^orv:\/\/lumesse\//);
  });

  test('une langue écrite de droite à gauche retourne la page', async () => {
    await pilote.recharger(`localStorage.setItem('vl_langue', 'ar');`);
    assert.deepEqual(
      await pilote.executer('return [document.documentElement.dir, document.documentElement.lang];'),
      ['rtl', 'ar'],
    );
    // Back to French (a code that is not offered is the browser tests' case: here the
    // durable mirror would give the last language back to a storage that lacks it).
    await pilote.recharger(`localStorage.setItem('vl_langue', 'fr');`);
    assert.deepEqual(
      await pilote.executer('return [document.documentElement.dir, document.documentElement.lang];'),
      ['ltr', 'fr'],
    );
  });

  test('les montants s’écrivent dans la page comme dans les tests de l’interface', async () => {
    // The same fr-FR formats the record model uses; its unit tests pin Node's output.
    const cas = [
      [1234.5, 2],
      [-1500, 0],
      [1234567, 0],
      [0.5, 2],
    ];
    const page = await pilote.executer(
      `return arguments[0].map(([n, d]) => new Intl.NumberFormat('fr-FR', { minimumFractionDigits: d, maximumFractionDigits: d }).format(n) + ' €');`,
      [cas],
    );
    const node = cas.map(
      ([n, d]) =>
        new Intl.NumberFormat('fr-FR', { minimumFractionDigits: d, maximumFractionDigits: d }).format(n) +
        ' €',
    );
    assert.deepEqual(page, node);
    assert.equal(page[0], '1\u202f234,50 €');
  });

  // Last of the file: the driver's session ends with the page's process.
  test('une page qui se bloque pendant un rechargement est relancée, sans attendre', async () => {
    // The page's thread stays busy as the page goes, as when the web view's media
    // player locks it up; a band over the whole page shows, on the screen itself,
    // whether that page is still there. The program ends the page's process and loads
    // the page again: the band goes within seconds. The driver's session goes with
    // the process, so what the screen shows is what is checked.
    const BANDE = [255, 0, 255];
    const pixelDeLaPage = () => {
      const sortie = pixelsEcran(process.env, '1x1', { origine: '+700,300' });
      return [...sortie.subarray(0, 3)];
    };
    await pilote.executer(
      `const bande = document.createElement('div');
       bande.style.cssText = 'position:fixed;inset:0;z-index:2147483647;background:rgb(255,0,255)';
       document.body.append(bande);
       return true;`,
    );
    await attendreCondition(
      () => String(pixelDeLaPage()) === String(BANDE),
      "la bande n'est jamais apparue",
      20000,
    );
    await pilote.executer(
      `window.addEventListener('pagehide', () => { const fin = Date.now() + 600000; while (Date.now() < fin); });
       setTimeout(() => location.reload(), 0);
       return true;`,
    );
    const relancee = await attendreCondition(
      () =>
        String(pixelDeLaPage()) !== String(BANDE) && pilote.processus.journal.includes('elle est relancée'),
      'la page bloquée est restée à l’écran',
      40000,
    );
    assert.ok(relancee);
  });
});
