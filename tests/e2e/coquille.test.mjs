// The shell as the user meets it: the real window, its page and its bridge.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, existsSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendre,
  attendreQue,
  fermerProgramme,
  lancer,
  nouveauPersonnel,
  ouvrirProgramme,
  racineDepot,
  xdotool,
} from './harnais.mjs';

const { version } = JSON.parse(readFileSync(join(racineDepot, 'package.json'), 'utf8'));

let personnel, env, pilote;

before(async () => {
  // This suite runs the program under its real identifier.
  ({ personnel, env, pilote } = await ouvrirProgramme({ plus: { ORV_TEST_ID_APPLICATION: '' } }));
});

after(() => fermerProgramme({ personnel, pilote }));

test('la page porte le titre du produit et la politique de sécurité', async () => {
  assert.equal(await pilote.titre(), `ORV Lumesse · v${version}`);
  const csp = await pilote.executerAsync(`
    const r = await fetch('/index.html');
    return { csp: r.headers.get('content-security-policy'), type: r.headers.get('content-type') };`);
  assert.match(csp.type, /^text\/html/);
  assert.match(
    csp.csp,
    /^default-src 'self'; img-src 'self' data: blob:; media-src 'self' blob:; font-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'( 'sha256-[A-Za-z0-9+/]{43}=')+; connect-src 'self'; object-src 'none'; base-uri 'self'$/,
  );
});

test('un script venu d’ailleurs et une connexion à un serveur sont refusés', async () => {
  const r = await pilote.executerAsync(`
    const script = await new Promise((ok) => {
      const s = document.createElement('script');
      s.src = 'data:text/javascript,window.__intrus = 1';
      s.onload = () => ok('chargé'); s.onerror = () => ok('refusé');
      document.head.appendChild(s);
    });
    let connexion;
    try { await fetch('http://127.0.0.1:9/'); connexion = 'ouverte'; } catch { connexion = 'refusée'; }
    return { script, connexion, intrus: window.__intrus ?? null };`);
  assert.deepEqual(r, { script: 'refusé', connexion: 'refusée', intrus: null });
});

test('aller-retour par le pont, texte d’erreur, commande inconnue', async () => {
  const r = await pilote.executerAsync(`
    const n = window.__ORV_NATIF__;
    const sortie = {};
    try { await n.invoquer('ouvrir_liens', { url: 'https://a.fr' }); } catch (e) { sortie.inconnue = e.message; }
    try { await n.invoquer('ouvrir_lien', {}); } catch (e) { sortie.sansCle = e.message; }
    try { await n.invoquerBrut('ecrire_fichier', new Uint8Array([1]), {}); } catch (e) { sortie.sansChemin = e.message; }
    try { await n.invoquer('ouvrir_lien', { url: 'file:///etc/passwd' }); } catch (e) { sortie.lienRefuse = e.message; }
    try { await n.invoquer('plugin:window|set_title', { title: 'x' }); } catch (e) { sortie.refusee = e.message; }
    try { await n.invoquer('plugin:fs|read_text_file', { path: '/etc/hostname' }); } catch (e) { sortie.lecture = e.message; }
    const largeur = window.innerWidth;
    sortie.zoom = await n.invoquer('plugin:webview|set_webview_zoom', { value: 1.25 });
    await new Promise((r) => setTimeout(r, 200));
    sortie.ratio = Math.round((largeur / window.innerWidth) * 100) / 100;
    await n.invoquer('plugin:webview|set_webview_zoom', { value: 1 });
    return sortie;`);
  assert.equal(r.inconnue, 'Command ouvrir_liens not found');
  assert.equal(r.sansCle, 'command ouvrir_lien missing required key url');
  assert.equal(r.sansChemin, 'chemin absent de la requête');
  assert.match(r.lienRefuse, /^adresse refusée/);
  assert.match(r.refusee, /^commande plateforme refusée : plugin:window\|set_title/);
  assert.match(r.lecture, /^commande plateforme refusée/);
  assert.equal(r.zoom, null);
  assert.equal(r.ratio, 1.25);
});

test('écriture brute et ordre des commandes envoyées sans attendre', async () => {
  const cible = join(personnel.home, 'ordre.bin');
  const r = await pilote.executerAsync(
    `const [chemin] = arguments;
     const n = window.__ORV_NATIF__;
     const entete = { 'x-orv-chemin': encodeURIComponent(chemin) };
     const envois = [];
     for (let i = 0; i < 60; i++) envois.push(n.invoquerBrut('ecrire_fichier', new TextEncoder().encode('écriture ' + i), entete));
     const fini = [];
     envois.forEach((p, i) => p.then(() => fini.push(i)));
     await Promise.all(envois);
     return fini;`,
    [cible],
  );
  assert.equal(r.length, 60);
  assert.equal(readFileSync(cible, 'utf8'), 'écriture 59');
  assert.deepEqual(
    r,
    [...r].sort((a, b) => a - b),
  );
});

test('écriture d’un fichier texte sous le dossier personnel seulement', async () => {
  const dedans = join(personnel.home, 'portefeuille.json');
  const r = await pilote.executerAsync(
    `const [dedans] = arguments;
     const n = window.__ORV_NATIF__;
     await n.invoquer('plugin:fs|write_text_file', { path: dedans, contents: '{"a":"é"}' });
     try { await n.invoquer('plugin:fs|write_text_file', { path: '/tmp/../etc/orv-essai', contents: 'x' }); return 'écrit'; }
     catch (e) { return e.message; }`,
    [dedans],
  );
  assert.equal(readFileSync(dedans, 'utf8'), '{"a":"é"}');
  assert.match(r, /n'est pas dans le dossier personnel/);
  assert.equal(existsSync('/etc/orv-essai'), false);
});

test('un choix du menu arrive à la page comme événement', async () => {
  await pilote.executer(
    `window.__menu = []; for (const e of ['app:apropos', 'app:annuler']) window.addEventListener(e, () => window.__menu.push(e));`,
  );
  const gdbus = (methode, ...args) =>
    execFileSync(
      'gdbus',
      [
        'call',
        '--session',
        '--dest',
        'fr.orv-lumesse.desktop',
        '--object-path',
        '/fr/orv_lumesse/desktop',
        '--method',
        methode,
        ...args,
      ],
      { env, encoding: 'utf8' },
    );
  gdbus('org.gtk.Actions.Activate', 'aide-apropos', '[]', '{}');
  const etats = gdbus('org.gtk.Actions.DescribeAll');
  // The three editing items start disabled; an activation of one is refused.
  for (const id of ['edition-annuler', 'edition-retablir', 'edition-recuperer'])
    assert.match(etats, new RegExp(`'${id}': \\(false,`));
  assert.match(etats, /'recharger': \(true,/);
  gdbus('org.gtk.Actions.Activate', 'edition-annuler', '[]', '{}');
  await attendre(300);
  assert.deepEqual(await pilote.executer('return window.__menu;'), ['app:apropos']);
  // The menu-state command switches them on together.
  await pilote.executerAsync(`await window.__ORV_NATIF__.invoquer('menu_dossier_ouvert', { ouvert: true });`);
  assert.match(gdbus('org.gtk.Actions.DescribeAll'), /'edition-recuperer': \(true,/);
  await pilote.executerAsync(
    `await window.__ORV_NATIF__.invoquer('menu_dossier_ouvert', { ouvert: false });`,
  );
});

test('une seconde instance passe la main et se termine avec le code 0', async () => {
  const wid = xdotool(env, 'search', '--sync', '--onlyvisible', '--name', '^ORV Lumesse$').split('\n')[0];
  xdotool(env, 'windowminimize', '--sync', wid);
  const etat = () => execFileSync('xprop', ['-id', wid, '_NET_WM_STATE'], { env, encoding: 'utf8' });
  assert.match(etat(), /_NET_WM_STATE_HIDDEN/);
  const seconde = await lancer(env);
  assert.equal(seconde.code, 0, seconde.sortie);
  for (let i = 0; i < 30 && /_NET_WM_STATE_HIDDEN/.test(etat()); i++) await attendre(100);
  assert.doesNotMatch(etat(), /_NET_WM_STATE_HIDDEN/);
  assert.equal(await pilote.titre(), `ORV Lumesse · v${version}`);
});

test('la fenêtre est maximisée, avec son icône, et jamais plus petite que 1024 × 640', async () => {
  const wid = xdotool(env, 'search', '--onlyvisible', '--name', '^ORV Lumesse$').split('\n')[0];
  const proprietes = execFileSync('xprop', ['-id', wid, '_NET_WM_STATE', 'WM_NORMAL_HINTS', '_NET_WM_ICON'], {
    env,
    encoding: 'utf8',
  });
  assert.match(proprietes, /_NET_WM_STATE_MAXIMIZED_VERT/);
  assert.match(proprietes, /program specified minimum size: 1024 by 6\d\d/);
  assert.match(proprietes, /Icon \(32 x 32\)/);
});

test('le stockage de la page survit à un redémarrage', async () => {
  // A view driven by WebDriver keeps its storage in memory; two plain runs of
  // the program, each given a script, show what a user's restart keeps.
  const autre = nouveauPersonnel();
  try {
    const sortie = join(autre.home, 'lu.txt');
    const ecrire = join(autre.home, 'ecrire.js');
    const lire = join(autre.home, 'lire.js');
    writeFileSync(
      ecrire,
      `localStorage.setItem('orv:essai', 'gardé ' + location.origin);
      window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});`,
    );
    writeFileSync(
      lire,
      `window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
        new TextEncoder().encode(String(localStorage.getItem('orv:essai'))),
        { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(sortie)}) })
      .finally(() => window.__ORV_NATIF__.invoquer('plugin:window|destroy', {}));`,
    );
    const env2 = { ...process.env, ...autre.env, ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-stockage' };
    const premier = await lancer({ ...env2, ORV_TEST_SCRIPT: ecrire });
    assert.equal(premier.code, 0, premier.sortie);
    const second = await lancer({ ...env2, ORV_TEST_SCRIPT: lire });
    assert.equal(second.code, 0, second.sortie);
    assert.equal(readFileSync(sortie, 'utf8'), 'gardé orv://lumesse');
  } finally {
    autre.supprimer();
  }
});

test('les pannes de démarrage se terminent avec le code 101 et un message', async () => {
  const panne = nouveauPersonnel();
  try {
    const base = { ...process.env, ...panne.env, ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-panne' };
    const contexte = await lancer({ ...base, ORV_TEST_PANNE: 'contexte' });
    assert.equal(contexte.code, 101);
    assert.match(contexte.sortie, /le contexte d'application généré a échoué pendant sa création/);
    const menu = await lancer({ ...base, ORV_TEST_PANNE: 'menu' });
    assert.equal(menu.code, 101);
    assert.match(menu.sortie, /Failed to setup app: panne du menu/);
  } finally {
    panne.supprimer();
  }
});

/** How many compositing threads the web view's processes of the program of this HOME run. */
function filsDeComposition(home) {
  let n = 0;
  for (const pid of readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    try {
      if (!readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${home}`)) continue;
      if (readFileSync(`/proc/${pid}/comm`, 'utf8').trim() !== 'WebKitWebProces') continue;
      for (const t of readdirSync(`/proc/${pid}/task`))
        if (/Compositor/.test(readFileSync(`/proc/${pid}/task/${t}/comm`, 'utf8'))) n++;
    } catch {
      // gone meanwhile
    }
  }
  return n;
}

test('sur un rendu logiciel la page est dessinée sans composition, sauf si l’environnement la demande', async () => {
  // The virtual display has no graphics card: OpenGL is Mesa's software renderer.
  assert.equal(filsDeComposition(personnel.home), 0);
  const autre = nouveauPersonnel();
  try {
    let vue = 0;
    const fin = lancer(
      {
        ...process.env,
        ...autre.env,
        ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-composition',
        WEBKIT_FORCE_COMPOSITING_MODE: '1',
      },
      [],
      {
        surDepart: (p) =>
          attendreQue(() => filsDeComposition(autre.home) > 0, 'aucune composition demandée', 60000)
            .then((n) => (vue = n))
            .catch(() => {})
            .finally(() => p.kill('SIGTERM')),
      },
    );
    await fin;
    assert.ok(vue > 0, 'la composition demandée par l’environnement n’a pas été gardée');
  } finally {
    autre.supprimer();
  }
});

test('capture de la fenêtre', async () => {
  await attendreQue(
    () => pilote.executer(`return document.getElementById('lume-ouverture') === null;`),
    "l'intro ne s'est pas terminée",
  );
  const image = await pilote.capture();
  mkdirSync(join(racineDepot, 'build/captures'), { recursive: true });
  writeFileSync(join(racineDepot, 'build/captures/e2e-coquille.png'), image);
  assert.ok(image.length > 1000);
  assert.equal(await pilote.executer(`return document.getElementById('lume-ouverture') === null;`), true);
});
