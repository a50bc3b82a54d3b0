import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { envAu } from '../modele/testOutils';
import {
  construirePortefeuille,
  exporterPortefeuille,
  lireFichierPortefeuille,
  lirePortefeuille,
  nomFichierPortefeuille,
} from './portefeuille';

const fixture = (nom: string) =>
  readFileSync(join(process.cwd(), 'interface/persistance/fixtures', nom), 'utf8');
const env = envAu(2025, 3, 5, 9);
const dossier = (id: string | undefined, extra: Record<string, unknown> = {}) => ({
  ...(id ? { id } : {}),
  profil: { prenom: `P${id ?? ''}`, nom: 'N' },
  journal: [],
  ...extra,
});

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  vi.restoreAllMocks();
});

describe('writing', () => {
  it('holds the real records with their index line, in order, demonstration records left out', () => {
    const p = construirePortefeuille(
      [dossier('a'), dossier('demo', { demo: true }), null, dossier('b')],
      '0.16.0',
      env,
    );
    expect(Object.keys(p)).toEqual([
      'app',
      'type',
      'schema',
      'version',
      'date',
      'nbDossiers',
      'index',
      'dossiers',
    ]);
    expect(p.nbDossiers).toBe(2);
    expect(p.index).toEqual([
      { id: 'a', nom: 'N', prenom: 'Pa' },
      { id: 'b', nom: 'N', prenom: 'Pb' },
    ]);
    expect(p.date).toBe(new Date(2025, 2, 5, 9).toISOString());
  });

  it.each([
    [1, 'mon-portefeuille_2025-03-05_09h00m00_1-dossier.json'],
    [2, 'mon-portefeuille_2025-03-05_09h00m00_2-dossiers.json'],
  ])('names a portfolio of %i record(s) %s', (n, nom) => {
    expect(nomFichierPortefeuille(n, new Date(2025, 2, 5, 9))).toBe(nom);
  });

  it('inside the shell asks where to save, then writes the indented JSON text there', async () => {
    const pont = installerPontFactice({
      'plugin:dialog|save': () => '/home/u/mon-portefeuille.json',
      'plugin:fs|write_text_file': () => null,
    });
    expect(await exporterPortefeuille([dossier('a'), dossier('b')], '0.16.0', env)).toEqual({
      ok: true,
      nb: 2,
    });
    expect(pont.appels[0]).toEqual({
      nom: 'plugin:dialog|save',
      args: {
        defaultPath: 'mon-portefeuille_2025-03-05_09h00m00_2-dossiers.json',
        filters: [{ name: 'Portefeuille ORV Lumesse', extensions: ['json'] }],
      },
    });
    const { path, contents } = pont.appels[1].args as { path: string; contents: string };
    expect(path).toBe('/home/u/mon-portefeuille.json');
    expect(contents).toBe(
      JSON.stringify(construirePortefeuille([dossier('a'), dossier('b')], '0.16.0', env), null, 2),
    );
  });

  it('reports a dismissed dialog and a failed write', async () => {
    installerPontFactice({ 'plugin:dialog|save': () => null });
    expect(await exporterPortefeuille([dossier('a')], '0.16.0', env)).toEqual({ ok: false, annule: true });
    installerPontFactice({
      'plugin:dialog|save': () => '/etc/x.json',
      'plugin:fs|write_text_file': () => {
        throw new Error('chemin hors du dossier personnel');
      },
    });
    expect(await exporterPortefeuille([dossier('a')], '0.16.0', env)).toEqual({
      ok: false,
      erreur: 'chemin hors du dossier personnel',
    });
  });

  it('outside the shell downloads the file and releases its address 1.5 s later', async () => {
    vi.useFakeTimers();
    const liberer = vi.fn();
    const creer = vi.fn(() => 'blob:portefeuille');
    Object.assign(URL, { createObjectURL: creer, revokeObjectURL: liberer });
    const clics: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clics.push(this.download);
    });
    try {
      expect(await exporterPortefeuille([dossier('a')], '0.16.0', env)).toEqual({ ok: true, nb: 1 });
      expect(clics).toEqual(['mon-portefeuille_2025-03-05_09h00m00_1-dossier.json']);
      vi.advanceTimersByTime(1499);
      expect(liberer).not.toHaveBeenCalled();
      vi.advanceTimersByTime(1);
      expect(liberer).toHaveBeenCalledWith('blob:portefeuille');
    } finally {
      vi.useRealTimers();
    }
  });
});

describe('reading', () => {
  it.each([
    ['a portfolio', fixture('portefeuille.json')],
    ['a wrapped record', fixture('dossier-enveloppe.json')],
    ['the single-record export', fixture('dossier.json')],
  ])('reads %s as a list of records', async (_cas, texte) => {
    const lu = await lireFichierPortefeuille(new File([texte], 'x.json'), env);
    expect(lu.ignores).toBe(0);
    expect(lu.dossiers.map((d) => [d.id, d.libelle, d.schema])).toEqual([['d_lea', 'Léa Martin', 5]]);
  });

  it('keeps the later version of an id, on equal dates the first, and counts the others', () => {
    const lu = lirePortefeuille({
      type: 'portefeuille',
      dossiers: [
        dossier('a', { dateModif: '2025-01-01T00:00:00Z', n: 1 }),
        dossier('b', { n: 1 }),
        dossier('a', { dateModif: '2025-02-01T00:00:00Z', n: 2 }),
        dossier('b', { dateModif: '2024-01-01T00:00:00Z', n: 2 }),
        dossier('a', { dateModif: '2025-02-01T00:00:00Z', n: 3 }),
      ],
    });
    // In file order: each kept record where it stands in the file.
    expect(lu.dossiers.map((d) => [d.id, d.n])).toEqual([
      ['a', 2],
      ['b', 2],
    ]);
    expect(lu.ignores).toBe(3);
  });

  it('passes over demonstration records uncounted, and counts the unusable ones', () => {
    const lu = lirePortefeuille({
      schema: 'velaune/portefeuille',
      dossiers: [
        dossier('demo', { demo: true }),
        null,
        dossier('x', { partageVue: {} }),
        dossier('y', { partageDe: { role: 'r' } }),
        dossier('z', { schema: 7 }),
        { journal: [] },
        dossier(undefined),
        dossier(undefined),
      ],
    });
    expect(lu.ignores).toBe(5);
    expect(lu.dossiers).toHaveLength(2);
    expect(lu.dossiers[0].id).not.toBe(lu.dossiers[1].id);
  });

  it('brings a workspace record in as an ordinary record, labelled from its profile', () => {
    const lu = lirePortefeuille({
      type: 'portefeuille',
      dossiers: [dossier('pro', { pro: true, drapeaux: { d1: 2 }, libelle: 'Mon dossier pro' })],
    });
    const [d] = lu.dossiers;
    expect(d.id).not.toBe('pro');
    expect(d.libelle).toBe('Ppro N');
    expect(d).not.toHaveProperty('pro');
    expect(d).not.toHaveProperty('drapeaux');
  });

  it.each<[string, string, string]>([
    ['the value null', 'null', 'Fichier vide ou illisible.'],
    ['a list', '[{"profil":{}}]', "Ce fichier n'est pas un fichier ORV Lumesse."],
    [
      'a portfolio whose records are not a list, without profile',
      '{"type":"portefeuille","dossiers":{}}',
      "Ce fichier n'est pas un fichier ORV Lumesse.",
    ],
    ['a text that is not JSON', 'ceci', "Fichier illisible : ce n'est pas un portefeuille ORV Lumesse."],
  ])('refuses %s', async (_cas, texte, message) => {
    await expect(lireFichierPortefeuille(new File([texte], 'x.json'))).rejects.toThrow(message);
  });

  it('refuses a file over 200 MiB without reading it', async () => {
    const lire = vi.fn(async () => '{}');
    const gros = { name: 'p.json', size: 209_715_201, text: lire, arrayBuffer: vi.fn() };
    await expect(lireFichierPortefeuille(gros)).rejects.toThrow('Fichier trop volumineux (plus de 200 Mo).');
    expect(lire).not.toHaveBeenCalled();
  });

  it('passes over and counts the records it could never store, and raises only its own messages', () => {
    const profond = '['.repeat(100_000) + ']'.repeat(100_000);
    const lu = lirePortefeuille(
      JSON.parse(
        `{"type":"portefeuille","dossiers":[{"profil":{},"x":${profond}},` +
          '{"id":"a","profil":{"nom":{"toString":1}},"schema":{"toString":1},"dateModif":{"toString":1}},' +
          '{"id":"a","profil":{},"dateModif":"2025-01-01T00:00:00Z","epargne":{"montant":{"toString":1}}}]}',
      ),
    );
    expect([lu.dossiers.map((d) => d.dateModif), lu.ignores]).toEqual([['2025-01-01T00:00:00Z'], 2]);
  });

  it('reads a portfolio-shaped object whose records are not a list as a bare record when it has a profile', () => {
    expect(lirePortefeuille({ type: 'portefeuille', dossiers: 'x', profil: {} }).dossiers).toHaveLength(1);
  });
});
