// Every intake of a file, fed seeded damaged copies of valid files: each case
// must end in records the normaliser leaves as they are, or in one of the
// intake's fixed French refusals. The suite runs a thousand cases per intake;
// scripts/fuzz-long.sh runs a hundred thousand (ORV_FUZZ_CAS) with another seed
// (ORV_FUZZ_GRAINE) and collects the figures (ORV_FUZZ_RAPPORT names the file).

import { appendFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { envAu, hasardFixe } from '../modele/testOutils';
import { eprouver } from './banc';
import { chargerFichier, cibles } from './cibles';
import { octetsDe } from './mutations';

const CAS = Number(process.env.ORV_FUZZ_CAS) || 1000;
const GRAINE = Number(process.env.ORV_FUZZ_GRAINE) || 23;
const RAPPORT = process.env.ORV_FUZZ_RAPPORT;
const env = envAu(2025, 6, 15);

describe('every intake holds against damaged files', () => {
  it.each(cibles(env).map((c, i) => [c.nom, i] as const))(
    '%s',
    async (_nom, i) => {
      const cible = cibles(env)[i];
      const bilan = await eprouver(cible, CAS, hasardFixe(GRAINE * 1000 + i), env);
      if (RAPPORT) appendFileSync(RAPPORT, JSON.stringify(bilan) + '\n');
      const { cible: _c, cas: _n, acceptes: _a, refuses: _r, pire: _p, ...fautes } = bilan;
      expect(fautes).toEqual({
        plantages: 0,
        blocages: 0,
        pollutions: 0,
        refusNonFrancais: 0,
        instables: 0,
        allocations: 0,
        exemples: [],
      });
      // The damage must reach both ends, or the run proves little.
      if (cible.refus.size > 0) expect(bilan.refuses).toBeGreaterThan(0);
      expect(bilan.acceptes).toBeGreaterThan(0);
    },
    Math.max(30_000, CAS * 20),
  );
});

describe('the judge sees the faults it counts', () => {
  it('a file refused with a message outside the list, a prototype changed, an exception', async () => {
    const [base] = cibles(env);
    const refusEtranger = await eprouver(
      { ...base, essayer: async () => ({ refus: 'File is broken' }) },
      3,
      hasardFixe(1),
      env,
    );
    expect(refusEtranger.refusNonFrancais).toBe(3);
    const polluant = await eprouver(
      {
        ...base,
        essayer: async () => ({ dossiers: [Object.setPrototypeOf({ profil: {} }, { pollue: true })] }),
      },
      2,
      hasardFixe(1),
      env,
    );
    expect(polluant.pollutions).toBe(2);
    const plantant = await eprouver({ ...base, essayer: async () => JSON.parse('{') }, 2, hasardFixe(1), env);
    expect(plantant.plantages).toBe(2);
    const instable = await eprouver(
      { ...base, essayer: async () => ({ dossiers: [{ profil: {} }] }) },
      1,
      hasardFixe(1),
      env,
    );
    expect(instable.instables).toBe(1);
  });

  it('a valid record file goes in as a stable record', async () => {
    const issue = await chargerFichier(
      'd.json',
      octetsDe(JSON.stringify({ profil: { prenom: 'Léa' } })),
      env,
    );
    expect('dossiers' in issue && issue.dossiers.length).toBe(1);
  });
});
