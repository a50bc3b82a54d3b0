// The vault and persistence commands through the real program's bridge, on
// the folders of a fresh user.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fermerProgramme, installerProgrammeFactice, lignesRecues, ouvrirProgramme } from './harnais.mjs';

let personnel, pilote;

const commande = (nom, args) => pilote.commande(nom, args);

let journalOuvertures;

before(async () => {
  ({ personnel, pilote } = await ouvrirProgramme({
    // The user's file manager and PDF reader.
    preparer: (p) =>
      (journalOuvertures = installerProgrammeFactice(p, ['inode/directory', 'application/pdf'])),
  }));
});

after(() => fermerProgramme({ personnel, pilote }));

test('documents du coffre : importer, lister, lire, réécrire, corbeille', async () => {
  const source = join(personnel.home, 'bulletin mars.pdf');
  writeFileSync(source, Buffer.from([0x25, 0x50, 0x44, 0x46, 0, 255, 16]));
  const cle = 'Famille A__d_lx3k_1_ab9z';
  const racine = join(personnel.home, 'Documents/ORV Lumesse/documents');

  assert.deepEqual(await commande('chemin_coffre', { sousDossier: cle }), { ok: true, v: join(racine, cle) });
  const premier = await commande('importer_document', {
    source,
    sousDossier: cle,
    nomCible: 'Bulletin: mars?.pdf',
  });
  assert.deepEqual(premier, { ok: true, v: 'Bulletin_ mars_.pdf' });
  const second = await commande('importer_document', {
    source,
    sousDossier: cle,
    nomCible: 'Bulletin: mars?.pdf',
  });
  assert.deepEqual(second, { ok: true, v: 'Bulletin_ mars__1.pdf' });
  assert.ok(existsSync(join(racine, cle, '.coffre-dossier.json')));
  assert.ok(existsSync(join(racine, '⚠ IMPORTANT - ne pas supprimer.txt')));

  const liste = await commande('lister_documents_coffre', { sousDossier: cle });
  assert.equal(liste.ok, true);
  assert.deepEqual(liste.v.sort(), ['Bulletin_ mars_.pdf', 'Bulletin_ mars__1.pdf']);
  const lu = await commande('lire_document_coffre', { sousDossier: cle, nom: 'Bulletin_ mars_.pdf' });
  assert.deepEqual(lu, { ok: true, v: [0x25, 0x50, 0x44, 0x46, 0, 255, 16] });

  // The same bytes under the plain name write nothing and give that name back.
  const avant = statSync(join(racine, cle, 'Bulletin_ mars_.pdf')).mtimeMs;
  const meme = await commande('ecrire_document_coffre', {
    sousDossier: cle,
    nom: 'Bulletin_ mars_.pdf',
    octets: [0x25, 0x50, 0x44, 0x46, 0, 255, 16],
  });
  assert.deepEqual(meme, { ok: true, v: 'Bulletin_ mars_.pdf' });
  assert.equal(statSync(join(racine, cle, 'Bulletin_ mars_.pdf')).mtimeMs, avant);
  const trop = await commande('ecrire_document_coffre', { sousDossier: cle, nom: 'x.pdf', octets: [1, 256] });
  assert.equal(trop.ok, false);
  assert.equal(existsSync(join(racine, cle, 'x.pdf')), false);

  assert.deepEqual(await commande('corbeille_document', { sousDossier: cle, nom: 'Bulletin_ mars__1.pdf' }), {
    ok: true,
    v: null,
  });
  assert.equal(existsSync(join(racine, cle, 'Bulletin_ mars__1.pdf')), false);
  const corbeille = join(personnel.env.XDG_DATA_HOME, 'Trash/files');
  assert.deepEqual(readdirSync(corbeille), ['Bulletin_ mars__1.pdf']);

  // Opening the folder and a document hands their addresses to the user's programs.
  assert.deepEqual(await commande('ouvrir_coffre', { sousDossier: cle }), { ok: true, v: null });
  assert.deepEqual(await commande('ouvrir_document', { sousDossier: cle, nom: 'Bulletin_ mars_.pdf' }), {
    ok: true,
    v: null,
  });
  const ouverts = await lignesRecues(journalOuvertures, 2);
  assert.deepEqual(ouverts.sort(), [join(racine, cle), join(racine, cle, 'Bulletin_ mars_.pdf')].sort());
  const absentOuvert = await commande('ouvrir_document', { sousDossier: cle, nom: 'absent.pdf' });
  assert.equal(absentOuvert.ok, false);

  const vide = join(racine, cle, 'vide.pdf');
  writeFileSync(vide, '');
  assert.deepEqual(await commande('lire_document_coffre', { sousDossier: cle, nom: 'vide.pdf' }), {
    ok: true,
    v: [],
  });
  const absent = await commande('lire_document_coffre', { sousDossier: cle, nom: 'absent.pdf' });
  assert.equal(absent.ok, false);
  assert.match(absent.e, /\(os error 2\)$/);
});

test('un dossier de coffre suit son dossier quand le libellé change', async () => {
  const racine = join(personnel.home, 'autre-racine');
  mkdirSync(join(racine, 'Ancien__d_1'), { recursive: true });
  writeFileSync(join(racine, 'Ancien__d_1/a.pdf'), 'a');
  const r = await commande('migrer_coffre_par_id', {
    id: 'd_1',
    cleCible: 'Nouveau__d_1',
    ancienLibelle: null,
    racine,
  });
  assert.equal(r.ok, true, r.e);
  assert.deepEqual(readdirSync(join(racine, 'Nouveau__d_1')), ['a.pdf']);
  assert.equal(existsSync(join(racine, 'Ancien__d_1')), false);
  // A blank key moves nothing.
  assert.equal((await commande('renommer_coffre', { ancien: ' ', nouveau: 'X', racine })).ok, true);
  assert.ok(existsSync(join(racine, 'Nouveau__d_1/a.pdf')));
});

test('dossier de sauvegarde, archives datées, élagage', async () => {
  const dossier = join(personnel.home, 'Sauvegardes');
  mkdirSync(dossier);
  assert.deepEqual(await commande('dossier_existe', { chemin: dossier }), { ok: true, v: true });
  assert.deepEqual(await commande('dossier_existe', { chemin: join(dossier, 'non') }), {
    ok: true,
    v: false,
  });
  assert.deepEqual(await commande('marquer_dossier_sauvegarde', { chemin: dossier }), { ok: true, v: null });
  assert.equal(statSync(join(dossier, '.sauvegarde-orv.json')).size, 233);

  const ecrites = await pilote.executerAsync(
    `const [dossier] = arguments;
     const noms = [];
     for (let j = 1; j <= 3; j++) {
       const nom = 'Famille A__d_lx3k__2025-01-0' + j + '_10h00m00.zip';
       await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier', new Uint8Array([80, 75, j]),
         { 'x-orv-chemin': encodeURIComponent(dossier + '/' + nom) });
       noms.push(nom);
     }
     await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier', new Uint8Array([1]),
       { 'x-orv-chemin': encodeURIComponent(dossier + '/Autre__d_lx3kz__2025-01-01_10h00m00.zip') });
     return noms;`,
    [dossier],
  );
  const liste = await commande('lister_generations', { dossier });
  assert.equal(liste.ok, true);
  // The keys in their order as the page reads them.
  const cles = await pilote.executerAsync(
    `const [dossier] = arguments;
     const g = await window.__ORV_NATIF__.invoquer('lister_generations', { dossier });
     return Object.keys(g[0]).join(',');`,
    [dossier],
  );
  assert.equal(cles, 'fichier,id,nom,stamp,octets');
  assert.deepEqual(liste.v[0], {
    fichier: ecrites[2],
    id: 'd_lx3k',
    nom: 'Famille A',
    stamp: '2025-01-03_10h00m00',
    octets: 3,
  });
  assert.deepEqual(await commande('lire_generation', { dossier, fichier: ecrites[0] }), {
    ok: true,
    v: [80, 75, 1],
  });
  const elague = await commande('elaguer_generations', {
    dossier,
    prefixe: '__d_lx3k__',
    garderRecentes: 1,
    garderJours: 0,
  });
  assert.deepEqual(elague, { ok: true, v: 2 });
  assert.deepEqual(readdirSync(dossier).sort(), [
    '.sauvegarde-orv.json',
    'Autre__d_lx3kz__2025-01-01_10h00m00.zip',
    ecrites[2],
  ]);
  const mauvais = await commande('elaguer_generations', {
    dossier,
    prefixe: '__x__',
    garderRecentes: -1,
    garderJours: 0,
  });
  assert.equal(mauvais.ok, false);
  const retrouves = await commande('retrouver_sauvegardes', {});
  assert.deepEqual(retrouves, { ok: true, v: [dossier] });
});

test('documents en octets bruts entre la page et sa coquille, dans l’ordre envoyé', async () => {
  const racine = join(personnel.home, 'Brut');
  const resultat = await pilote.executerAsync(
    `const [racine] = arguments;
     const n = window.__ORV_NATIF__;
     const tous = Uint8Array.from({ length: 256 * 40 }, (_, i) => i % 256);
     const args = (nom) => ({ sousDossier: 'Dupont__d_1', nom, racine });
     const ecrire = (nom, octets) =>
       n.invoquerBrut('ecrire_document_coffre', octets, { 'x-orv-arguments': encodeURIComponent(JSON.stringify(args(nom))) });
     const nom = await ecrire('relevé été.pdf', tous);
     const brut = await n.invoquerOctets('lire_document_coffre', args(nom));
     const json = await n.invoquer('lire_document_coffre', args(nom));
     // Unawaited: each write of a new content, each read right behind it.
     const envois = [];
     for (let i = 0; i < 30; i++) {
       envois.push(ecrire('suite.bin', new Uint8Array([i, 255 - i])).catch((e) => 'échec ' + e.message));
       envois.push(n.invoquerOctets('lire_document_coffre', args('suite.bin')).then((o) => Array.from(o)));
     }
     const suite = await Promise.all(envois);
     let refus;
     try { await n.invoquerBrut('ecrire_document_coffre', tous, { 'x-orv-arguments': '%zz' }); }
     catch (e) { refus = e.message; }
     return {
       nom,
       brut: brut instanceof Uint8Array && brut.length === tous.length && brut.every((v, i) => v === tous[i]),
       json: Array.isArray(json) && json.length === tous.length && json.every((v, i) => v === tous[i]),
       suite,
       refus,
     };`,
    [racine],
  );
  assert.equal(resultat.nom, 'relevé été.pdf');
  assert.equal(resultat.brut, true);
  assert.equal(resultat.json, true);
  assert.equal(resultat.refus, 'arguments de la requête mal encodés');
  const lus = resultat.suite.filter((_, i) => i % 2 === 1);
  const noms = resultat.suite.filter((_, i) => i % 2 === 0);
  // The first write takes the name; each later content goes beside it, and
  // every read, sent after its write, finds the plain name's first content.
  assert.equal(noms[0], 'suite.bin');
  assert.deepEqual(noms.slice(1, 3), ['suite_1.bin', 'suite_2.bin']);
  for (const lu of lus) assert.deepEqual(lu, [0, 255]);
  const fichier = readFileSync(join(racine, 'Dupont__d_1', 'relevé été.pdf'));
  assert.equal(fichier.length, 256 * 40);
  assert.ok(fichier.every((v, i) => v === i % 256));
  assert.deepEqual([...readFileSync(join(racine, 'Dupont__d_1', 'suite_29.bin'))], [29, 226]);
});

test('miroir durable : absent, écrit, relu', async () => {
  const fichier = join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - sauvegarde locale/espace-local.json');
  assert.deepEqual(await commande('lire_espace_durable', {}), { ok: true, v: null });
  const contenu = JSON.stringify({ 'velaune:bac': '[]', 'orv:essai': 'é' });
  assert.deepEqual(await commande('ecrire_espace_durable', { contenu }), { ok: true, v: null });
  assert.equal(readFileSync(fichier, 'utf8'), contenu);
  assert.deepEqual(await commande('lire_espace_durable', {}), { ok: true, v: contenu });
});

test('magasin des dossiers : écrit, relu, retiré, un fichier privé par clé dans son dossier', async () => {
  const dossier = join(personnel.env.XDG_DATA_HOME, 'ORV Lumesse - stockage');
  // More than the web view's own storage ever took in all.
  const gros = JSON.stringify({ id: 'd_1', notes: 'é'.repeat(6_000_000) });
  const ecritures = {
    'velaune:dossier:d_1': gros,
    'velaune:snap:d_1:1709661729000': '{}',
    '../../hors': 'x',
    vl_langue: 'fr',
  };
  assert.deepEqual(await commande('ecrire_stockage', { ecritures }), { ok: true, v: { ecrites: 4 } });
  assert.equal(statSync(dossier).mode & 0o777, 0o700);
  // Beside them, the page's own mark that its first start carried older storage over.
  const fichiers = () => readdirSync(dossier).filter((n) => n !== 'orv%3Areprise-stockage');
  assert.deepEqual(fichiers().sort(), [
    '%2E%2E%2F%2E%2E%2Fhors',
    'velaune%3Adossier%3Ad_1',
    'velaune%3Asnap%3Ad_1%3A1709661729000',
    'vl_langue',
  ]);
  for (const nom of readdirSync(dossier)) assert.equal(statSync(join(dossier, nom)).mode & 0o777, 0o600, nom);
  assert.equal(existsSync(join(personnel.env.XDG_DATA_HOME, '..', 'hors')), false);
  assert.equal(readFileSync(join(dossier, 'velaune%3Adossier%3Ad_1'), 'utf8'), gros);

  const lu = await commande('lire_stockage', { prefixes: ['velaune:'] });
  assert.equal(lu.ok, true);
  assert.deepEqual(Object.keys(lu.v.cles).sort(), ['velaune:dossier:d_1', 'velaune:snap:d_1:1709661729000']);
  assert.equal(lu.v.cles['velaune:dossier:d_1'], gros);
  assert.deepEqual(
    await commande('ecrire_stockage', { ecritures: { 'velaune:snap:d_1:1709661729000': null } }),
    { ok: true, v: { ecrites: 1 } },
  );
  assert.deepEqual(await commande('lire_stockage', { prefixes: ['velaune:snap:', 'vl_'] }), {
    ok: true,
    v: { cles: { vl_langue: 'fr' }, illisibles: [] },
  });
  const refus = await commande('ecrire_stockage', { ecritures: { '': 'x' } });
  assert.equal(refus.ok, false);
  assert.equal(refus.e, 'clé de stockage vide');
});
