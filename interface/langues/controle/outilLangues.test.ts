// scripts/langues.mjs run on a dictionaries folder of its own, as a translator runs it.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { empreinte } from './controleDictionnaires';

const dossier = mkdtempSync(join(tmpdir(), 'orv-langues-'));
afterAll(() => rmSync(dossier, { recursive: true, force: true }));

const outil = (...args: string[]) =>
  spawnSync(process.execPath, [resolve('scripts/langues.mjs'), ...args], {
    env: { ...process.env, ORV_LANGUES: dossier },
    encoding: 'utf8',
  });

const ecrireFrancais = (annuler: string) =>
  writeFileSync(
    join(dossier, 'fr.ts'),
    `export const dictionnaireFr = { mois: ['Janvier'], commun: { annuler: ${JSON.stringify(annuler)}, oui: 'Oui', non: 'Non' } };\n`,
  );

describe('scripts/langues.mjs', () => {
  ecrireFrancais('Annuler');
  writeFileSync(
    join(dossier, 'xx.ts'),
    "const d: { mois: string[]; commun: Record<string, string> } = { mois: [], commun: { oui: 'Yes', annuler: 'Cancel', tard: 'Late' } };\nexport default d;\n",
  );

  it('marks every translated key with the current French, keys sorted, unknown keys left out', () => {
    const r = outil('marquer', 'xx');
    expect(r.status, r.stderr).toBe(0);
    expect(r.stdout).toContain('commun.tard');
    expect(readFileSync(join(dossier, 'empreintes', 'xx.json'), 'utf8')).toBe(
      JSON.stringify({ 'commun.annuler': empreinte('Annuler'), 'commun.oui': empreinte('Oui') }, null, 2) +
        '\n',
    );
  });

  it('lists stale, missing and extra keys once French changed, and exits 0', () => {
    ecrireFrancais('Abandonner');
    const r = outil('perimees', 'xx');
    expect(r.status, r.stderr).toBe(0);
    expect(r.stdout).toContain('xx : 3 textes, 1 périmés, 1 manquants, 1 en trop');
    expect(r.stdout).toMatch(/périmés[^\n]*\n {4}commun\.annuler\n/);
    expect(r.stdout).toMatch(/manquants[^\n]*\n {4}commun\.non\n/);
  });

  it('refuses a language it has no dictionary for', () => {
    expect(outil('marquer', 'zz').status).toBe(2);
  });
});
