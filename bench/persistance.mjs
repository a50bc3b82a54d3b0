// Benchmark of persistence: CRC-32 and the ZIP writer on 50 MB, loading 200
// records, one saved change of a ten-year record, the durable mirror, and the
// shell's storage: one keystroke of a ten-year record among 500 stored records,
// from the change to the write returned, against writing that record's JSON alone
// with the same atomic write (temporary file, fsync, rename, folder fsync).
// Run from the repository root:   node bench/persistance.mjs
// (ORV_BANC_RAPIDE=1: one short iteration of each, as the test suite runs it.)
//
// Each figure is printed beside a baseline measured in the same run: Node's zlib
// crc32, Info-ZIP `zip -0` on the same files, JSON.parse of the same texts.
// Targets: CRC ≥ 0.3× zlib, ZIP write ≥ 0.5× zip -0, one change saved ≤ 16 ms,
// the mirror of 200 typical records ≤ 300 ms.

import { execFileSync } from 'node:child_process';
import {
  closeSync,
  fsyncSync,
  mkdtempSync,
  openSync,
  renameSync,
  rmSync,
  writeFileSync,
  writeSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32 as crc32Zlib } from 'node:zlib';
import { charger, dossierDixAns, mediane, rapide } from './outils.mjs';

const { crc32, ecrireZip } = await charger('interface/persistance/zip.ts');
const { StockageMemoire } = await charger('interface/persistance/stockageMemoire.ts');
const { chargerDossiers, enregistrerDossiers } = await charger('interface/persistance/dossiers.ts');
const { miroirEspaceDurable } = await charger('interface/persistance/miroir.ts');
const { normaliserDossier } = await charger('interface/modele/normaliser.ts');
const { StockageNatif } = await charger('interface/persistance/stockageNatif.ts');

const lignes = [];
const noter = (nom, ms, base, sens, cible) => lignes.push({ nom, ms, base, sens, cible });

// ---------------------------------------------------------------------------
// 50 MB of documents: 25 files of 2 MB, bytes that do not repeat.

const dossierTemp = mkdtempSync(join(tmpdir(), 'orv-bench-'));
try {
  const fichiers = [];
  let x = 12345;
  for (let f = 0; f < 25; f++) {
    const data = new Uint8Array(2 * 1024 * 1024);
    for (let i = 0; i < data.length; i++) {
      x = (Math.imul(x, 1103515245) + 12345) >>> 0;
      data[i] = x >>> 24;
    }
    const nom = `releve-${String(f).padStart(2, '0')}.pdf`;
    writeFileSync(join(dossierTemp, nom), data);
    fichiers.push({ nom: `documents/${nom}`, data });
  }
  const tout = new Uint8Array(50 * 1024 * 1024);
  fichiers.forEach((f, i) => tout.set(f.data, i * f.data.length));

  const crcZlib = mediane(() => crc32Zlib(tout), 7);
  const crcNous = mediane(() => crc32(tout), 7);
  noter('crc32, 50 MB', crcNous, crcZlib, 'débit', 0.3);

  const sortie = join(dossierTemp, 'sortie.zip');
  const zip = mediane(() => {
    rmSync(sortie, { force: true });
    execFileSync('zip', [
      '-0',
      '-q',
      '-X',
      '-j',
      sortie,
      ...fichiers.map((f) => join(dossierTemp, f.nom.slice(10))),
    ]);
  }, 5);
  const zipNous = mediane(() => ecrireZip(fichiers), 5);
  noter('ecrireZip, 50 MB in memory', zipNous, zip, 'débit', 0.5);
  const zipNousDisque = mediane(() => writeFileSync(sortie, ecrireZip(fichiers)), 5);
  noter('ecrireZip, then written to disk', zipNousDisque, zip, 'débit', 0.5);
} finally {
  rmSync(dossierTemp, { recursive: true, force: true });
}

// ---------------------------------------------------------------------------
// Storage

const dixAns = normaliserDossier(dossierDixAns());
/** A record of about two years: 240 lines, 24 months of charges, 30 documents. */
function typique(i) {
  const snapshots = Object.fromEntries(Object.entries(dixAns.depenses.snapshots).slice(0, 24));
  return {
    ...dixAns,
    id: `d_${i}`,
    libelle: `Dossier ${i}`,
    journal: dixAns.journal.slice(0, 240),
    coffre: dixAns.coffre.slice(0, 30),
    depenses: { ...dixAns.depenses, snapshots },
  };
}
const deuxCents = Array.from({ length: 200 }, (_, i) => typique(i));
const stockage = new StockageMemoire();
deuxCents.forEach((_, i) => enregistrerDossiers(deuxCents, i, [], stockage));
const textes = deuxCents.map((d) => stockage.getItem(`velaune:dossier:${d.id}`));
const tailleTypique = textes.reduce((n, t) => n + t.length, 0) / textes.length;

const parse = mediane(() => textes.map((t) => JSON.parse(t)), 10);
noter(
  'chargerDossiers, 200 records',
  mediane(() => chargerDossiers(stockage), 10),
  parse,
  'temps',
  null,
);

// One change of the open ten-year record, in a storage holding the 200 others.
const liste = [...deuxCents, { ...dixAns, id: 'd_dix' }];
const stringify = mediane(() => JSON.stringify(liste[200]), 50);
const unChangement = mediane(
  (i) => enregistrerDossiers([...deuxCents, { ...liste[200], revision: i }], 200, [], stockage),
  50,
);
noter('one change saved (ten-year record + index)', unChangement, stringify, 'temps', 16);

// The mirror, through a bridge that serialises its arguments as the real one does:
// that serialisation is the bridge's, timed apart from ours.
let envoye = 0;
let tempsPont = 0;
globalThis.__ORV_NATIF__ = {
  invoquer: async (_nom, args) => {
    const t0 = performance.now();
    envoye = JSON.stringify(args).length;
    tempsPont = performance.now() - t0;
    return null;
  },
  invoquerBrut: async () => null,
  ecouter: () => () => {},
};
const membres = Object.fromEntries(
  [...Array(stockage.length).keys()].map((i) => stockage.key(i)).map((k) => [k, stockage.getItem(k)]),
);
const baseMiroir = mediane(() => JSON.stringify(membres), 10);

async function miroirApresUnChangement(tours) {
  const totaux = [];
  const ponts = [];
  for (let i = 0; i < tours; i++) {
    enregistrerDossiers([...deuxCents, { ...liste[200], revision: 1000 + i }], 200, [], stockage);
    const t0 = performance.now();
    await miroirEspaceDurable(stockage);
    totaux.push(performance.now() - t0);
    ponts.push(tempsPont);
  }
  const milieu = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
  return { total: milieu(totaux), pont: milieu(ponts), premier: totaux[0] };
}
const miroir = await miroirApresUnChangement(rapide ? 1 : 12);
noter('mirror of 201 records, one changed (total)', miroir.total, baseMiroir, 'temps', 300);
noter("  of which the bridge's serialisation", miroir.pont, baseMiroir, 'temps', null);
noter('  of which ours (snapshot, encoding)', miroir.total - miroir.pont, baseMiroir, 'temps', null);
const tailleMiroir = envoye;

const unSeul = new StockageMemoire();
const dixAnsSeul = { ...dixAns, id: 'd_dix' };
const changementEtMiroir = [];
for (let i = 0; i < (rapide ? 1 : 30); i++) {
  const t0 = performance.now();
  enregistrerDossiers([{ ...dixAnsSeul, revision: i }], 0, [], unSeul);
  await miroirEspaceDurable(unSeul);
  changementEtMiroir.push(performance.now() - t0);
}
changementEtMiroir.sort((a, b) => a - b);
noter(
  'ecrireDossier + mirror of the ten-year record',
  changementEtMiroir[Math.floor(changementEtMiroir.length / 2)],
  stringify,
  'temps',
  null,
);

// ---------------------------------------------------------------------------
// The shell's storage: one file per key. The stand-in of the shell serialises and
// parses the request as the bridge does, then writes each key with the atomic write.

const dossierStockage = mkdtempSync(join(tmpdir(), 'orv-bench-stockage-'));
function ecrireAtomique(nom, texte) {
  const chemin = join(dossierStockage, nom);
  const fd = openSync(`${chemin}.ecriture-tmp`, 'w', 0o600);
  writeSync(fd, texte);
  fsyncSync(fd);
  closeSync(fd);
  renameSync(`${chemin}.ecriture-tmp`, chemin);
  const dossier = openSync(dossierStockage, 'r');
  fsyncSync(dossier);
  closeSync(dossier);
}
const nomDeCle = (cle) =>
  encodeURIComponent(cle).replace(
    /[^A-Za-z0-9_%-]/g,
    (c) => `%${c.charCodeAt(0).toString(16).toUpperCase()}`,
  );
const envois = [];
const pont = {
  ecrire: async (ecritures) => {
    const requete = JSON.stringify({ ecritures });
    envois.push(requete.length);
    for (const [cle, texte] of Object.entries(JSON.parse(requete).ecritures)) {
      if (texte !== null) ecrireAtomique(nomDeCle(cle), texte);
    }
    return { ecrites: Object.keys(ecritures).length };
  },
  lire: async () => ({ cles: {}, illisibles: [] }),
};
try {
  const nombreStockes = rapide ? 20 : 500;
  const stockes = Array.from({ length: nombreStockes }, (_, i) => typique(i));
  const contenu = {};
  for (const d of stockes) contenu[`velaune:dossier:${d.id}`] = JSON.stringify(d);
  const natif = new StockageNatif(contenu, pont);
  const avecDix = [...stockes, { ...dixAns, id: 'd_dix' }];
  enregistrerDossiers(avecDix, nombreStockes, [], natif);
  await natif.vider();
  const tours = rapide ? 1 : 40;
  const frappes = [];
  const seules = [];
  for (let i = 0; i < tours; i++) {
    // One keystroke: a field one character longer, the revision stamped.
    const dossier = { ...avecDix[nombreStockes], notes: 'x'.repeat(i + 1), revision: 2000 + i };
    envois.length = 0;
    const t0 = performance.now();
    enregistrerDossiers([...stockes, dossier], nombreStockes, [], natif);
    await natif.vider();
    frappes.push(performance.now() - t0);
    const t1 = performance.now();
    ecrireAtomique('seul.json', JSON.stringify(dossier));
    seules.push(performance.now() - t1);
  }
  const milieu = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
  noter(`keystroke to saved, ${nombreStockes} records stored`, milieu(frappes), milieu(seules), 'temps', 16);
  console.log(
    `shell's storage: ${envois.length} request(s) per keystroke, ${(envois.reduce((n, x) => n + x, 0) / 1024).toFixed(0)} KiB sent (the ten-year record's key alone) against ${(tailleMiroir / 1024 / 1024).toFixed(1)} MiB for the mirror of 201 records`,
  );
} finally {
  rmSync(dossierStockage, { recursive: true, force: true });
}

// ---------------------------------------------------------------------------

console.log(
  `typical record ${(tailleTypique / 1024).toFixed(0)} KiB, ten-year record ${(JSON.stringify(dixAns).length / 1024).toFixed(0)} KiB, mirror of 201 records sent ${(tailleMiroir / 1024 / 1024).toFixed(1)} MiB${rapide ? ' (quick mode: figures not judged)' : ''}`,
);
console.log(
  'operation'.padEnd(46),
  'ms'.padStart(9),
  'baseline'.padStart(9),
  'ratio'.padStart(8),
  'target'.padStart(9),
);
for (const { nom, ms, base, sens, cible } of lignes) {
  // Throughput ratios: how fast we are against the baseline (1 = as fast); time ratios: our time over its time.
  const ratio = sens === 'débit' ? base / ms : ms / base;
  const objectif = cible === null ? '' : sens === 'débit' ? `≥ ${cible}×` : `≤ ${cible} ms`;
  console.log(
    nom.padEnd(46),
    ms.toFixed(2).padStart(9),
    base.toFixed(2).padStart(9),
    ratio.toFixed(2).padStart(8),
    objectif.padStart(9),
  );
}
