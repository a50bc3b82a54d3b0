// The real program at its edges: only its own page reaches the bridge, no
// other document is ever shown in its window, no request ends it, and what it
// keeps of the user's papers is the user's alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { environnement, fermerProgramme, lancer, nouveauPersonnel, ouvrirProgramme } from './harnais.mjs';

let personnel, pilote;

const commande = (nom, args) => pilote.commande(nom, args);

const droits = (chemin) => (statSync(chemin).mode & 0o777).toString(8);

before(async () => {
  ({ personnel, pilote } = await ouvrirProgramme());
});

after(() => fermerProgramme({ personnel, pilote }));

test('une requête qui ne vient pas du pont de la page n’est pas servie', async () => {
  const r = await pilote.executerAsync(`
    const reponse = await fetch('/__pont/dossier_existe', {
      method: 'POST',
      body: '{"chemin":"/"}',
      headers: { 'content-type': 'application/json', 'x-orv-sequence': '1', 'x-orv-longueur': '14' },
    });
    return { statut: reponse.status, texte: await reponse.text(),
             pont: await window.__ORV_NATIF__.invoquer('dossier_existe', { chemin: '/' }) };`);
  assert.deepEqual(r, {
    statut: 400,
    texte: 'requête refusée : elle ne vient pas de la page du programme',
    pont: true,
  });
});

test('aucune page data: ou blob: ne remplace celle du programme', async () => {
  for (const adresse of [
    `'data:text/html,<script>window.__intrus = 1</script>'`,
    `URL.createObjectURL(new Blob(['<p>intrus</p>'], { type: 'text/html' }))`,
  ]) {
    await pilote.executer(`location.href = ${adresse};`);
    await new Promise((r) => setTimeout(r, 700));
    const r = await pilote.executerAsync(`
      return { adresse: location.href, intrus: window.__intrus ?? null,
               pont: await window.__ORV_NATIF__.invoquer('dossier_existe', { chemin: '/' }) };`);
    assert.deepEqual(r, { adresse: 'orv://lumesse/index.html', intrus: null, pont: true }, adresse);
  }
});

test('après un rechargement, la nouvelle page a son propre passage', async () => {
  await pilote.recharger();
  assert.equal((await commande('dossier_existe', { chemin: '/' })).v, true);
});

test('un document qui n’est pas un fichier ordinaire ne fait pas tomber le programme', async () => {
  const racine = join(personnel.home, 'coffre');
  mkdirSync(join(racine, 'k'), { recursive: true });
  execFileSync('mkfifo', [join(racine, 'k', 'tube.pdf')]);
  const lu = await commande('lire_document_coffre', { sousDossier: 'k', nom: 'tube.pdf', racine });
  assert.deepEqual(lu, { ok: false, e: "lecture refusée : ce n'est pas un fichier ordinaire" });
  // A link to a device is not even followed: it leads out of the vault.
  symlinkSync('/dev/zero', join(racine, 'k', 'zero.pdf'));
  const lien = await commande('lire_document_coffre', { sousDossier: 'k', nom: 'zero.pdf', racine });
  assert.deepEqual(lien, { ok: false, e: 'accès refusé : un lien symbolique mène hors du coffre' });
  const importe = await commande('importer_document', {
    source: '/dev/zero',
    sousDossier: 'k',
    nomCible: 'b.pdf',
    racine,
  });
  assert.deepEqual(importe, { ok: false, e: "copie refusée : la source n'est pas un fichier ordinaire" });
  assert.equal((await commande('dossier_existe', { chemin: racine })).v, true);
});

test('le coffre et le stockage de la page sont à l’utilisateur seul', async () => {
  const octets = [...new TextEncoder().encode('%PDF-1')];
  assert.equal(
    (await commande('ecrire_document_coffre', { sousDossier: 'Dupont__d_1', nom: 'a.pdf', octets })).ok,
    true,
  );
  const documents = join(personnel.home, 'Documents');
  for (const dossier of [
    join(documents, 'ORV Lumesse'),
    join(documents, 'ORV Lumesse', 'documents'),
    join(documents, 'ORV Lumesse', 'documents', 'Dupont__d_1'),
    join(personnel.env.XDG_DATA_HOME, 'fr.orv-lumesse.desktop'),
    join(personnel.env.XDG_CACHE_HOME, 'fr.orv-lumesse.desktop'),
  ])
    assert.equal(droits(dossier), '700', dossier);
  assert.equal(droits(join(documents, 'ORV Lumesse', 'documents', 'Dupont__d_1', 'a.pdf')), '600');
});

test('un export remis par un lien va dans Téléchargements ; une page data: ne s’affiche jamais', async () => {
  // A plain run: a view driven by WebDriver does not save downloads.
  const autre = nouveauPersonnel();
  try {
    const sortie = join(autre.home, 'sortie.json');
    const script = join(autre.home, 'script.js');
    writeFileSync(
      script,
      `(async () => {
        const a = document.createElement('a');
        a.href = URL.createObjectURL(new Blob(['{"a":1}'], { type: 'application/json' }));
        a.download = '../Dossier Dupont.json';
        document.body.appendChild(a);
        a.click();
        await new Promise((r) => setTimeout(r, 1500));
        location.href = 'data:text/html,<p>intrus</p>';
        await new Promise((r) => setTimeout(r, 500));
        await window.__ORV_NATIF__.invoquerBrut('ecrire_fichier',
          new TextEncoder().encode(JSON.stringify({ adresse: location.href })),
          { 'x-orv-chemin': encodeURIComponent(${JSON.stringify(sortie)}) });
        await window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
      })();`,
    );
    const r = await lancer(environnement(autre, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script }));
    assert.equal(r.code, 0, r.sortie);
    assert.deepEqual(JSON.parse(readFileSync(sortie, 'utf8')), { adresse: 'orv://lumesse/index.html' });
    assert.deepEqual(readdirSync(join(autre.home, 'Downloads')), ['Dossier Dupont.json']);
    assert.equal(readFileSync(join(autre.home, 'Downloads', 'Dossier Dupont.json'), 'utf8'), '{"a":1}');
  } finally {
    autre.supprimer();
  }
});
