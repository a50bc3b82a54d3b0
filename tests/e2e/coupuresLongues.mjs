// The long run of the kill campaign (see scripts/coupures-longues.sh): the same
// runs as coupures.test.mjs, many more of them, and the figures printed rather
// than judged. Exits 1 when a fault was seen.

import { campagneCoupures } from './coupures.mjs';

const coupures = Number(process.env.ORV_COUPURES ?? 100);
const graine = Number(process.env.ORV_GRAINE ?? Date.now() % 2 ** 31);
console.log(`graine ${graine}, ${coupures} coupures`);
const t0 = Date.now();
const bilan = await campagneCoupures({ coupures, graine, journal: (l) => console.log(l) });
const c = bilan.chiffres;
console.log(`course entière : ${bilan.etalonMs} ms`);
console.log(`délais (ms) : ${bilan.delais.join(', ')}`);
console.log(`coupures survécues / tentées : ${c.survecues} / ${c.coupures}`);
console.log(`coupures au début d'une écriture : ${c.pendantEcriture}`);
console.log(`fichiers temporaires laissés par les coupures : ${c.temporairesVus}`);
console.log(`dossiers perdus : ${c.perdus}`);
console.log(`dossiers supprimés revenus : ${c.revenus}`);
console.log(`fichiers à moitié écrits : ${c.abimes}`);
console.log(`fichiers temporaires restés après la course suivante : ${c.temporairesRestes}`);
console.log(
  `fichiers temporaires en attente d'un nouveau fichier dans leur dossier : ${c.temporairesEnAttente}`,
);
for (const f of bilan.fautes) console.log(`faute : ${f}`);
console.log(`durée : ${Math.round((Date.now() - t0) / 1000)} s`);
process.exitCode = bilan.fautes.length ? 1 : 0;
