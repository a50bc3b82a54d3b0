// Benchmark of the backup run in the real program: 100 records holding 1,000
// documents (1 GB in all) backed up into an empty folder, then again with nothing
// changed, printed beside `cp -r` of the same documents timed in the same run.
//
//   bench/sauvegarde.sh      (builds, then runs this inside a virtual display)
// (ORV_BANC_RAPIDE=1: 4 records of 10 small documents, as the test suite runs it.)
//
// Targets: the first run ≥ 40 MB/s of documents and ≥ 0.1× `cp -r`; the unchanged
// run ≤ 10 s per GB.

import { execFileSync } from 'node:child_process';
import { randomFillSync } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { paquetPersistance } from '../tests/navigateur/paquetPersistance.mjs';
import { lancer, nouveauPersonnel, scriptResultat } from '../tests/e2e/harnais.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const [nbDossiers, docsParDossier, tailleDoc] = rapide ? [4, 10, 100_000] : [100, 10, 1_048_576];
const totalOctets = nbDossiers * docsParDossier * tailleDoc;

const paquet = (await paquetPersistance()).script;
const personnel = nouveauPersonnel();
try {
  const coffre = join(personnel.home, 'Documents', 'ORV Lumesse', 'documents');
  const sauve = join(personnel.home, 'Sauvegardes');
  mkdirSync(sauve, { recursive: true });
  const dossiers = [];
  const octets = Buffer.alloc(tailleDoc);
  for (let i = 0; i < nbDossiers; i++) {
    const d = {
      id: `d_${i}`,
      libelle: `Dossier ${i}`,
      profil: { nom: `Nom${i}`, prenom: 'Test' },
      journal: [],
    };
    dossiers.push(d);
    const dossier = join(coffre, `${d.libelle}__${d.id}`);
    mkdirSync(dossier, { recursive: true });
    for (let j = 0; j < docsParDossier; j++)
      writeFileSync(join(dossier, `piece-${j}.pdf`), randomFillSync(octets));
  }

  // Baseline: the same documents copied by cp -r, cold target, in this run.
  const copie = join(personnel.home, 'copie');
  const t0 = process.hrtime.bigint();
  execFileSync('cp', ['-r', coffre, copie]);
  execFileSync('sync');
  const cp = Number(process.hrtime.bigint() - t0) / 1e6;
  rmSync(copie, { recursive: true, force: true });

  const sortie = join(personnel.home, 'resultat.json');
  const script = join(personnel.home, 'banc.js');
  writeFileSync(
    script,
    scriptResultat({
      paquet,
      sortie,
      corps: `localStorage.setItem('velaune:dossier-sauvegarde', ${JSON.stringify(sauve)});
        const dossiers = ${JSON.stringify(dossiers)};
        let t = performance.now();
        const premier = await p.sauvegarderTout(dossiers, '0.16.0');
        const msPremier = performance.now() - t;
        t = performance.now();
        const second = await p.sauvegarderTout(dossiers, '0.16.0');
        const msSecond = performance.now() - t;
        return { premier: premier.ecrits, second: second.inchanges, msPremier, msSecond };`,
    }),
  );
  const r = await lancer(
    {
      ...process.env,
      ...personnel.env,
      ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.banc-sauvegarde',
      ORV_TEST_SCRIPT: script,
    },
    [],
    { delai: 1_800_000 },
  );
  if (r.code !== 0 || !existsSync(sortie)) throw new Error(`le programme n’a pas fini : ${r.sortie}`);
  const res = JSON.parse(readFileSync(sortie, 'utf8'));
  if (res.erreur) throw new Error(res.erreur);
  if (res.premier !== nbDossiers || res.second !== nbDossiers)
    throw new Error(`course inattendue : ${JSON.stringify(res)}`);

  const mo = totalOctets / 1e6;
  const debit = mo / (res.msPremier / 1000);
  const debitCp = mo / (cp / 1000);
  const sParGo = res.msSecond / 1000 / (totalOctets / 1e9);
  console.log(
    `${nbDossiers} dossiers, ${nbDossiers * docsParDossier} documents, ${mo.toFixed(0)} MB${rapide ? ' (quick mode: figures not judged)' : ''}`,
  );
  console.log(
    'operation'.padEnd(36),
    'ms'.padStart(9),
    'figure'.padStart(14),
    'baseline'.padStart(14),
    'ratio'.padStart(7),
    'target'.padStart(16),
  );
  console.log(
    'first run into an empty folder'.padEnd(36),
    res.msPremier.toFixed(0).padStart(9),
    `${debit.toFixed(1)} MB/s`.padStart(14),
    `cp ${debitCp.toFixed(1)} MB/s`.padStart(14),
    (debit / debitCp).toFixed(2).padStart(7),
    '≥ 40 MB/s, 0.1×'.padStart(16),
  );
  console.log(
    'same again, nothing changed'.padEnd(36),
    res.msSecond.toFixed(0).padStart(9),
    `${sParGo.toFixed(2)} s/GB`.padStart(14),
    ''.padStart(14),
    ''.padStart(7),
    '≤ 10 s/GB'.padStart(16),
  );
  if (!rapide && (debit < 40 || debit / debitCp < 0.1 || sParGo > 10)) process.exitCode = 1;
} finally {
  personnel.supprimer();
}
