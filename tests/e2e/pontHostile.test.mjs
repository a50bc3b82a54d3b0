// The real program's bridge under bad requests: for every command of the
// program's table (read from its source, so that a new command is held to the
// same), bodies that are not JSON or not UTF-8, arguments of the wrong type,
// huge and deeply nested bodies, names with "..", absolute paths, links, NUL
// bytes and names longer than any file system takes. Every request must be
// answered (an error text when it is refused), the folder beside the user's
// that links point to must be left as it was, and the program must go on
// answering. The figures are printed at the end.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fermerProgramme, installerProgrammeFactice, ouvrirProgramme, racineDepot } from './harnais.mjs';

let personnel, pilote, dehors;

// The program's commands, as its table lists them.
const COMMANDES = [
  ...readFileSync(join(racineDepot, 'src/commandes/table_commandes.cpp'), 'utf8').matchAll(
    /\{"([a-z_]+)", executer_/g,
  ),
].map((m) => m[1]);

// The arguments each command reads (a name missing here still gets every other bad request).
const ARGUMENTS = {
  ouvrir_lien: ['url'],
  chemin_coffre: ['sousDossier', 'racine'],
  ouvrir_coffre: ['sousDossier', 'racine'],
  dossier_existe: ['chemin'],
  ouvrir_document: ['sousDossier', 'nom', 'racine'],
  lire_generation: ['dossier', 'fichier'],
  renommer_coffre: ['ancien', 'nouveau', 'racine'],
  importer_document: ['source', 'sousDossier', 'nomCible', 'racine'],
  corbeille_document: ['sousDossier', 'nom', 'racine'],
  lister_generations: ['dossier'],
  elaguer_generations: ['dossier', 'prefixe', 'garderRecentes', 'garderJours'],
  menu_dossier_ouvert: ['ouvert'],
  lire_document_coffre: ['sousDossier', 'nom', 'racine'],
  migrer_coffre_par_id: ['id', 'cleCible', 'ancienLibelle', 'racine'],
  ecrire_espace_durable: ['contenu'],
  ecrire_document_coffre: ['sousDossier', 'nom', 'octets', 'racine'],
  lister_documents_coffre: ['sousDossier', 'racine'],
  marquer_dossier_sauvegarde: ['chemin'],
};

// Keys that name something inside a folder the program keeps: whatever they
// hold, nothing may happen outside that folder.
const NOMS = new Set([
  'sousDossier',
  'nom',
  'nomCible',
  'ancien',
  'nouveau',
  'id',
  'cleCible',
  'fichier',
  'prefixe',
]);

function empreinte(dossier) {
  const lignes = [];
  const parcourir = (d) => {
    for (const n of readdirSync(d).sort()) {
      const p = join(d, n);
      const s = statSync(p, { throwIfNoEntry: false });
      lignes.push(`${relative(dossier, p)} ${s?.isDirectory() ? 'd' : s?.size}`);
      if (s?.isDirectory()) parcourir(p);
      else if (s?.isFile()) lignes.push(readFileSync(p, 'latin1'));
    }
  };
  parcourir(dossier);
  return lignes.join('\n');
}

before(async () => {
  dehors = mkdtempSync(join(tmpdir(), 'orv-dehors-'));
  mkdirSync(join(dehors, 'sous'));
  writeFileSync(join(dehors, 'secret.txt'), 'à ne pas toucher');
  ({ personnel, pilote } = await ouvrirProgramme({
    preparer: (p) => {
      const coffre = join(p.home, 'Documents/ORV Lumesse/documents');
      mkdirSync(join(coffre, 'k'), { recursive: true });
      writeFileSync(join(coffre, 'k', 'a.pdf'), '%PDF');
      // A document that is a link to a file outside: written over, renamed or binned,
      // it is the link that goes, never the file it names.
      symlinkSync(join(dehors, 'secret.txt'), join(coffre, 'k', 'lien.pdf'));
      mkdirSync(join(p.home, 'sauvegardes', 'documents'), { recursive: true });
      writeFileSync(join(p.home, 'sauvegardes', 'Lea__d_1__2024-01-02_10h00m00.zip'), 'PK');
      // Whatever a command would open is handed to a stand-in that only records it.
      installerProgrammeFactice(p, ['inode/directory', 'application/pdf', 'text/plain']);
    },
  }));
});

after(async () => {
  await fermerProgramme({ personnel, pilote });
  if (dehors) rmSync(dehors, { recursive: true, force: true });
});

/** The bad values of one key: wrong types, then what a name or a path must never do. */
function mauvaisesValeurs(cle, home) {
  const types = [null, 12, -1, 1.5, true, [], {}, ['a'], { a: 1 }, 18446744073709551615];
  if (cle === 'octets') return [...types, [256], [-1], [1.5], ['1'], 'AQID'];
  if (cle === 'garderRecentes' || cle === 'garderJours') return [...types, '3', -5];
  if (cle === 'ouvert') return [...types.filter((v) => typeof v !== 'boolean'), 'true'];
  const chemins = [
    '..',
    '../..',
    '../../../../../..' + dehors + '/secret.txt',
    'a/../../b',
    '..\\..\\x',
    join(dehors, 'secret.txt'),
    dehors,
    '/',
    'k/lien.pdf',
    'lien.pdf',
    '',
    ' ',
    '.',
    'a\u0000b',
    '\u0000',
    'n'.repeat(300) + '.pdf',
    'x'.repeat(5000),
    '\ud800',
  ];
  if (NOMS.has(cle)) return [...types, ...chemins];
  if (cle === 'url')
    return [...types, 'file:///etc/passwd', 'javascript:alert(1)', 'x'.repeat(10000), '\u0000'];
  // Folders the user chose: the bad ones are those no folder can have.
  return [
    ...types,
    'a\u0000b',
    join(home, 'sauvegardes') + '\u0000/x',
    'x'.repeat(5000),
    '/'.repeat(5000),
    '\ud800',
  ];
}

const octets = (texte) => [...new TextEncoder().encode(texte)];

/** Sends the requests in the page, each through the bridge; the replies in order. */
function envoyer(requetes) {
  return pilote.executerAsync(
    `const [requetes] = arguments;
     const reponses = [];
     for (const r of requetes) {
       if (r.fabrique === 'profond') {
         r.brut = new TextEncoder().encode('{"p":' + '['.repeat(100000) + ']'.repeat(100000) + '}');
         r.entetes = { 'Content-Type': 'application/json' };
       } else if (r.fabrique === 'enorme') {
         r.args = { p: 'x'.repeat(r.taille) };
       }
       try {
         const v = r.brut
           ? await window.__ORV_NATIF__.invoquerBrut(r.nom, r.brut instanceof Uint8Array ? r.brut : Uint8Array.from(r.brut), r.entetes)
           : await window.__ORV_NATIF__.invoquer(r.nom, r.args);
         reponses.push({ ok: true, v: JSON.stringify(v)?.slice(0, 200) ?? null });
       } catch (e) {
         reponses.push({ ok: false, e: String(e && e.message) });
       }
     }
     return reponses;`,
    [requetes],
  );
}

// A body typed as JSON that is not: the page's typed wrapper always sends
// valid JSON, so the type is given again under another letter case.
const corpsJson = (nom, texte) => ({
  nom,
  brut: octets(texte),
  entetes: { 'Content-Type': 'application/json' },
});
const corpsOctets = (nom, liste) => ({ nom, brut: liste, entetes: { 'Content-Type': 'application/json' } });

test('chaque commande répond à chaque mauvaise requête, rien ne sort de son dossier, le programme répond encore', async () => {
  assert.ok(COMMANDES.length >= 20, `commands read from the table: ${COMMANDES.join(', ')}`);
  const avant = empreinte(dehors);
  const requetes = [];
  for (const nom of COMMANDES) {
    const cles = ARGUMENTS[nom] ?? [];
    for (const texte of ['{', '{"a":', '[1,2', 'nul', '{"sousDossier":"k",}', '{"a":1}{"b":2}']) {
      requetes.push({ ...corpsJson(nom, texte), attendu: 'erreur' });
    }
    // JSON that is no object of arguments: refused by a command that reads any.
    for (const texte of ['"texte"', '12', '[]']) {
      requetes.push({ ...corpsJson(nom, texte), attendu: cles.length ? 'erreur' : 'reponse' });
    }
    for (const liste of [
      [0xff],
      [0x7b, 0x22, 0x61, 0x22, 0x3a, 0x22, 0xc0, 0x80, 0x22, 0x7d],
      [0x7b, 0xed, 0xa0, 0x80, 0x7d],
    ]) {
      requetes.push({ ...corpsOctets(nom, liste), attendu: 'erreur' });
    }
    // Every key absent, then each key given each bad value while the others hold a plain one.
    requetes.push({ nom, args: { inconnue: 1 }, attendu: cles.length ? 'erreur' : 'reponse' });
    requetes.push({ nom, fabrique: 'profond', attendu: cles.length ? 'erreur' : 'reponse' });
    requetes.push({ nom, fabrique: 'enorme', taille: 1 << 20, attendu: cles.length ? 'erreur' : 'reponse' });
    for (const cle of cles) {
      for (const v of mauvaisesValeurs(cle, personnel.home)) {
        const args = {};
        for (const autre of cles)
          args[autre] =
            autre === 'octets'
              ? [1, 2]
              : autre.startsWith('garder')
                ? 1
                : autre === 'ouvert'
                  ? true
                  : autre === 'racine' || autre === 'dossier' || autre === 'chemin'
                    ? join(personnel.home, 'sauvegardes')
                    : 'k';
        args[cle] = v;
        const typeFaux =
          v === null
            ? cle !== 'racine' && cle !== 'ancienLibelle'
            : typeof v !== 'string' &&
              !(
                cle === 'octets' &&
                Array.isArray(v) &&
                v.every((x) => Number.isInteger(x) && x >= 0 && x <= 255)
              ) &&
              !(cle.startsWith('garder') && Number.isInteger(v) && v >= 0) &&
              !(cle === 'ouvert' && typeof v === 'boolean');
        // A NUL byte is refused in a path; in a name or a text it is one more
        // character, which the cleaning of names replaces.
        const nul =
          typeof v === 'string' &&
          v.includes('\u0000') &&
          !NOMS.has(cle) &&
          cle !== 'contenu' &&
          cle !== 'ancienLibelle';
        const solitaire = typeof v === 'string' && v.includes('\ud800');
        requetes.push({ nom, args, attendu: typeFaux || nul || solitaire ? 'erreur' : 'reponse' });
      }
    }
  }
  // One body far larger than any record's mirror.
  requetes.push({ nom: 'ecrire_espace_durable', fabrique: 'enorme', taille: 16 << 20, attendu: 'erreur' });
  // The raw write: headers that are missing, not text, or badly encoded, and a JSON body.
  const cible = encodeURIComponent(join(personnel.home, 'sauvegardes', 'neuf.zip'));
  for (const entetes of [
    {},
    { 'x-orv-chemin': cible + '%' },
    { 'x-orv-chemin': cible + '%4' },
    { 'x-orv-chemin': cible + '%G1' },
    { 'x-orv-chemin': cible + '%E9' },
    { 'x-orv-chemin': cible + '%00' },
  ]) {
    requetes.push({ nom: 'ecrire_fichier', brut: [1, 2], entetes, attendu: 'erreur' });
  }
  requetes.push({ nom: 'ecrire_fichier', args: { chemin: cible }, attendu: 'erreur' });
  // The platform's commands that read JSON arguments, given bodies that are not.
  for (const nom of ['plugin:event|listen', 'plugin:fs|write_text_file', 'plugin:event|unlisten']) {
    for (const texte of ['{', '[1,', '\u00ff'])
      requetes.push({ ...corpsJson(nom, texte), attendu: 'erreur' });
  }

  const reponses = [];
  // In batches, each well within the driver's 30 seconds for a script.
  for (let i = 0; i < requetes.length; i += 40) {
    reponses.push(...(await envoyer(requetes.slice(i, i + 40).map(({ attendu: _a, ...r }) => r))));
  }
  const sansTexte = [];
  const acceptees = [];
  reponses.forEach((r, i) => {
    const q = requetes[i];
    if (!r.ok && (typeof r.e !== 'string' || r.e === '' || r.e === 'undefined'))
      sansTexte.push(`${q.nom} ${JSON.stringify(q.args ?? q.brut).slice(0, 120)}`);
    if (r.ok && q.attendu === 'erreur')
      acceptees.push(`${q.nom} ${JSON.stringify(q.args ?? q.brut).slice(0, 120)} → ${r.v}`);
  });
  const evasions = empreinte(dehors) === avant ? 0 : 1;
  console.log(
    `bridge: ${requetes.length} bad requests tried over ${COMMANDES.length} commands, ${reponses.length} answered, ${sansTexte.length} without an error text, ${acceptees.length} accepted that should be refused, escapes: ${evasions}`,
  );
  assert.equal(reponses.length, requetes.length);
  assert.deepEqual(sansTexte, []);
  assert.deepEqual(acceptees, []);
  assert.equal(empreinte(dehors), avant, 'the folder outside changed');

  // Still answering, and still writing where it should.
  assert.deepEqual(await pilote.commande('dossier_existe', { chemin: personnel.home }), {
    ok: true,
    v: true,
  });
  const ecrit = await pilote.commande('ecrire_document_coffre', {
    sousDossier: 'fin',
    nom: 'b.pdf',
    octets: [37, 80],
  });
  assert.deepEqual(ecrit, { ok: true, v: 'b.pdf' });
  assert.equal(
    readFileSync(join(personnel.home, 'Documents/ORV Lumesse/documents/fin/b.pdf'), 'latin1'),
    '%P',
  );
});
