// The real program killed (SIGKILL) at seeded moments while it types changes into
// records and saves them, imports records, exports them, backs them up and deletes
// them: nothing the save pill called "Sauvegardé" is lost, every file of the
// program's storage is private and reads back, no other file under a final name is
// half-written, and the leftovers of the writes cut short go once stale, when a new
// file comes into their folder. ORV_GRAINE replays one campaign; the long run is
// scripts/coupures-longues.sh.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { campagneCoupures } from './coupures.mjs';

const COUPURES = 10;
const graine = Number(process.env.ORV_GRAINE ?? 20261216);

test(`tué ${COUPURES} fois pendant qu'il enregistre, le programme ne perd rien de ce qu'il a dit enregistré`, async () => {
  const bilan = await campagneCoupures({ coupures: COUPURES, graine, journal: (l) => console.log(l) });
  console.log(
    `graine ${bilan.graine}, course entière ${bilan.etalonMs} ms, délais (ms) : ${bilan.delais.join(', ')}`,
  );
  console.log(JSON.stringify(bilan.chiffres));
  assert.deepEqual(bilan.fautes, []);
  assert.deepEqual(
    { ...bilan.chiffres, survecues: bilan.chiffres.survecues },
    {
      ...bilan.chiffres,
      coupures: COUPURES,
      survecues: COUPURES,
      perdus: 0,
      revenus: 0,
      abimes: 0,
      temporairesRestes: 0,
    },
  );
});
