import { afterEach, describe, expect, it } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { chargerDossiers, enregistrerDossiers, supprimerDossierStocke } from './dossiers';
import {
  clesARestaurer,
  completerMiroir,
  dernierMiroir,
  miroirEspaceDurable,
  restaurerEspaceDurable,
} from './miroir';
import { StockageMemoire } from './stockageMemoire';

/** A fake shell holding the durable file in memory. */
function shellAvecFichier(contenu: string | null = null, options: { ecritureEchoue?: boolean } = {}) {
  const fichier = { contenu };
  const pont = installerPontFactice({
    lire_espace_durable: () => fichier.contenu,
    ecrire_espace_durable: ({ contenu }) => {
      if (options.ecritureEchoue) throw new Error('No space left on device (os error 28)');
      fichier.contenu = contenu;
      return null;
    },
  });
  return { fichier, pont, miroir: () => JSON.parse(fichier.contenu ?? 'null') };
}

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
});

const dossier = (id: string) => ({ id, libelle: `Dossier ${id}`, profil: { prenom: id }, journal: [] });
const index = (ids: string[]) => JSON.stringify({ schemaBac: 1, ids, actifId: ids[0] ?? null });

// Everything a user's storage may hold: mirrored keys first, then keys the file never holds.
const COMPLET: Record<string, string> = {
  [`velaune:dossier:a`]: JSON.stringify(dossier('a')),
  [`velaune:dossier:b`]: JSON.stringify(dossier('b')),
  'velaune:bac': index(['a', 'b']),
  'velaune:avant:a': JSON.stringify(dossier('a')),
  'velaune:avant:mort': JSON.stringify(dossier('mort')),
  'velaune:dossier-sauvegarde': '/home/u/Nextcloud/Sauvegardes',
  'velaune:racine-coffre': '/home/u/Documents/Coffre',
  'velaune:tombes': '["mort"]',
  'velaune:dossier-pro': JSON.stringify({ id: 'pro', pro: true, profil: {} }),
  'orv:zoom-interface': '1.25',
  'orv:marques': '{"a":{"n":2,"le":"2025-01-01"}}',
  'orv:categories': '{"docSources":["Mutuelle"]}',
  'orv:options-archives': '{"dureeAnnees":10}',
  'velaune:dossier-courant': JSON.stringify(dossier('ancien')),
  'velaune:snap:a:1700000000000': JSON.stringify(dossier('a')),
  'orv:corbeille:v1': '[]',
  'orv:derniere-sauvegarde': '{}',
  vl_langue: 'de',
  vl_langue_travail: 'fr',
  vl_avertissement_v1: '1',
};
const MIROITES = Object.keys(COMPLET).slice(0, 13);

describe('miroirEspaceDurable', () => {
  it('writes the listed keys, raw and in storage order, and nothing else', async () => {
    const { pont, miroir } = shellAvecFichier();
    const st = new StockageMemoire(COMPLET);
    await miroirEspaceDurable(st);
    expect(pont.appelsDe('ecrire_espace_durable')).toHaveLength(1);
    expect(Object.keys(miroir())).toEqual(MIROITES);
    expect(miroir()['velaune:bac']).toBe(COMPLET['velaune:bac']);
    expect(dernierMiroir(st)).toEqual(miroir());
  });

  it('outside the desktop shell sends nothing, and the restore gives 0', async () => {
    const st = new StockageMemoire(COMPLET);
    await miroirEspaceDurable(st);
    expect(await restaurerEspaceDurable(st)).toBe(0);
    expect(dernierMiroir(st)).toBeNull();
  });

  it('swallows a failed write and keeps the last mirror it knew', async () => {
    shellAvecFichier(null, { ecritureEchoue: true });
    const st = new StockageMemoire(COMPLET);
    await expect(miroirEspaceDurable(st)).resolves.toBeUndefined();
    expect(dernierMiroir(st)).toBeNull();
  });
});

describe('the round trip', () => {
  it('puts back into an emptied storage what the mirror wrote, tombstoned records and kept versions excepted', async () => {
    const { fichier } = shellAvecFichier();
    const avant = new StockageMemoire(COMPLET);
    await miroirEspaceDurable(avant);

    const vide = new StockageMemoire();
    const n = await restaurerEspaceDurable(vide);
    const attendu = Object.fromEntries(
      MIROITES.filter((c) => c !== 'velaune:avant:mort').map((c) => [c, COMPLET[c]]),
    );
    expect(vide.contenu()).toEqual(attendu);
    expect(n).toBe(MIROITES.length - 1);
    expect(dernierMiroir(vide)).toEqual(JSON.parse(fichier.contenu!));
    expect(chargerDossiers(vide).dossiers.map((d) => d.id)).toEqual(['a', 'b']);
  });

  it('a record that vanished from storage while the index lists it is carried over, and comes back at the next start', async () => {
    shellAvecFichier();
    const st = new StockageMemoire(COMPLET);
    await restaurerEspaceDurable(st);
    await miroirEspaceDurable(st);
    st.removeItem('velaune:dossier:b');
    st.removeItem('velaune:dossier-pro');
    await miroirEspaceDurable(st);
    expect(await restaurerEspaceDurable(st)).toBe(2);
    expect(st.getItem('velaune:dossier:b')).toBe(COMPLET['velaune:dossier:b']);
    expect(st.getItem('velaune:dossier-pro')).toBe(COMPLET['velaune:dossier-pro']);
  });

  it('a deleted record never comes back, even from an older file', async () => {
    const { fichier } = shellAvecFichier();
    const st = new StockageMemoire(COMPLET);
    await miroirEspaceDurable(st);
    const ancienFichier = fichier.contenu;
    supprimerDossierStocke('b', st);
    await miroirEspaceDurable(st);
    expect(Object.keys(JSON.parse(fichier.contenu!))).not.toContain('velaune:dossier:b');
    // The older file, read into a storage holding only the new tombstones.
    fichier.contenu = ancienFichier;
    const neuf = new StockageMemoire({ 'velaune:tombes': st.getItem('velaune:tombes')! });
    await restaurerEspaceDurable(neuf);
    expect(neuf.getItem('velaune:dossier:b')).toBeNull();
    expect(neuf.getItem('velaune:dossier:a')).not.toBeNull();
  });
});

describe('clesARestaurer', () => {
  const miroir = Object.fromEntries(MIROITES.map((c) => [c, COMPLET[c]]));

  it('with records in storage brings back only missing records of the local index, then the workspace record', () => {
    const st = new StockageMemoire({ 'velaune:bac': index(['a', 'b']), 'velaune:dossier:a': '{}' });
    expect(clesARestaurer(miroir, st)).toEqual([
      ['velaune:dossier:b', COMPLET['velaune:dossier:b']],
      ['velaune:dossier-pro', COMPLET['velaune:dossier-pro']],
    ]);
  });

  it('with a record key but no readable index brings back nothing, not even the workspace record', () => {
    const st = new StockageMemoire({ 'velaune:bac': '{pas json', 'velaune:dossier:a': '{}' });
    expect(clesARestaurer(miroir, st)).toEqual([]);
  });

  it('honours the tombstones of storage as well as those of the file', () => {
    const st = new StockageMemoire({ 'velaune:tombes': '["a"]' });
    const cles = clesARestaurer(miroir, st).map(([c]) => c);
    expect(cles).not.toContain('velaune:dossier:a');
    expect(cles).not.toContain('velaune:avant:a');
    expect(cles).not.toContain('velaune:tombes');
    expect(cles).toContain('velaune:dossier:b');
  });

  it('ignores members of the file that are not mirrored keys', () => {
    expect(clesARestaurer({ vl_langue: 'de', 'orv:zoom-interface': '2' }, new StockageMemoire())).toEqual([
      ['orv:zoom-interface', '2'],
    ]);
  });

  it('gives nothing when storage raises while its keys are examined', () => {
    const st = new StockageMemoire();
    st.enPanne = true;
    expect(clesARestaurer(miroir, st)).toEqual([]);
  });
});

describe('restaurerEspaceDurable', () => {
  it.each([
    ['no file yet', null],
    ['an empty file', ''],
  ])('gives 0 for %s', async (_cas, contenu) => {
    const { pont } = shellAvecFichier(contenu);
    const st = new StockageMemoire();
    expect(await restaurerEspaceDurable(st)).toBe(0);
    expect(pont.appelsDe('lire_espace_durable')).toEqual([{ nom: 'lire_espace_durable', args: undefined }]);
    expect(st.length).toBe(0);
  });

  it('gives 0 for a file that is not JSON, and the first mirror then writes a fresh snapshot', async () => {
    const { miroir } = shellAvecFichier('{tronqué');
    const st = new StockageMemoire({ 'velaune:bac': index(['a']) });
    expect(await restaurerEspaceDurable(st)).toBe(0);
    expect(dernierMiroir(st)).toBeNull();
    await miroirEspaceDurable(st);
    expect(miroir()).toEqual({ 'velaune:bac': index(['a']) });
  });

  it('gives 0 for JSON that is not an object, and carries nothing over later', async () => {
    const { miroir } = shellAvecFichier('["velaune:dossier:a"]');
    const st = new StockageMemoire({ 'velaune:bac': index(['a']) });
    expect(await restaurerEspaceDurable(st)).toBe(0);
    await miroirEspaceDurable(st);
    expect(miroir()).toEqual({ 'velaune:bac': index(['a']) });
  });

  it('gives 0 when the shell cannot read the file', async () => {
    installerPontFactice({
      lire_espace_durable: () => {
        throw new Error('stream did not contain valid UTF-8');
      },
    });
    expect(await restaurerEspaceDurable(new StockageMemoire())).toBe(0);
  });

  it('skips a key that storage refuses and still writes the others', async () => {
    shellAvecFichier(JSON.stringify({ 'orv:zoom-interface': '1.5', 'orv:categories': 'x'.repeat(100) }));
    const st = new StockageMemoire();
    st.quota = 40;
    expect(await restaurerEspaceDurable(st)).toBe(1);
    expect(st.contenu()).toEqual({ 'orv:zoom-interface': '1.5' });
  });
});

describe('a key that storage cannot read', () => {
  /** Storage that raises when the named keys are read, as a damaged profile does. */
  class StockageAbime extends StockageMemoire {
    illisibles = new Set<string>();
    override getItem(cle: string): string | null {
      if (this.illisibles.has(cle)) throw new DOMException('The operation failed', 'UnknownError');
      return super.getItem(cle);
    }
  }

  it('is skipped and the walk goes on: the index, tombstones and settings after it are kept', async () => {
    const { miroir } = shellAvecFichier();
    const st = new StockageAbime(COMPLET);
    st.illisibles.add('velaune:dossier:a');
    await miroirEspaceDurable(st);
    expect(Object.keys(miroir())).toEqual(MIROITES.filter((c) => c !== 'velaune:dossier:a'));
  });

  it('keeps its last mirrored copy, a record as any other key', async () => {
    const { miroir } = shellAvecFichier();
    const st = new StockageAbime(COMPLET);
    await miroirEspaceDurable(st);
    st.illisibles.add('velaune:dossier:b');
    st.illisibles.add('orv:categories');
    st.setItem('orv:zoom-interface', '1.5');
    await miroirEspaceDurable(st);
    expect(miroir()).toEqual({
      ...Object.fromEntries(MIROITES.map((c) => [c, COMPLET[c]])),
      'orv:zoom-interface': '1.5',
    });
  });

  it('writes nothing when storage cannot even be walked', async () => {
    const { pont } = shellAvecFichier('{"orv:zoom-interface":"1.1"}');
    const st = new StockageMemoire(COMPLET);
    Object.defineProperty(st, 'length', {
      get: () => {
        throw new DOMException('The operation failed', 'UnknownError');
      },
    });
    await miroirEspaceDurable(st);
    expect(pont.appelsDe('ecrire_espace_durable')).toEqual([]);
  });
});

it('completerMiroir returns the snapshot unchanged without a last mirror', () => {
  const instantane = { 'velaune:bac': index([]) };
  expect(completerMiroir(instantane, null, new StockageMemoire())).toBe(instantane);
});

it('a save after the restore keeps the restored records in the index', async () => {
  shellAvecFichier(JSON.stringify(Object.fromEntries(MIROITES.map((c) => [c, COMPLET[c]]))));
  const st = new StockageMemoire();
  await restaurerEspaceDurable(st);
  const { dossiers } = chargerDossiers(st);
  expect(enregistrerDossiers(dossiers, 0, [], st)).toBe(true);
  expect(JSON.parse(st.getItem('velaune:bac')!).ids).toEqual(['a', 'b']);
});

describe('mirrors in a row', () => {
  it('sends exactly what JSON.stringify writes, values changed or not, awkward characters included', async () => {
    const { pont } = shellAvecFichier();
    const st = new StockageMemoire({
      'velaune:dossier:a': JSON.stringify({ t: 'guillemet " barre \\ séparateur \u2028 émoji 🧾' }),
      'orv:categories': 'seul \ud800 demi',
    });
    await miroirEspaceDurable(st);
    st.setItem('velaune:dossier:b', '{"x":"nouveau"}');
    st.setItem('orv:categories', 'changé');
    await miroirEspaceDurable(st);
    const envois = pont.appelsDe('ecrire_espace_durable').map((a) => (a.args as { contenu: string }).contenu);
    expect(envois).toEqual([
      JSON.stringify({
        'velaune:dossier:a': st.getItem('velaune:dossier:a'),
        'orv:categories': 'seul \ud800 demi',
      }),
      JSON.stringify(st.contenu()),
    ]);
  });

  it('shares one following mirror among the calls made while one is under way, holding all their changes', async () => {
    let liberer: () => void = () => {};
    const contenus: string[] = [];
    installerPontFactice({
      ecrire_espace_durable: ({ contenu }) => {
        contenus.push(contenu);
        return contenus.length === 1 ? new Promise<null>((fin) => (liberer = () => fin(null))) : null;
      },
    });
    const st = new StockageMemoire({ 'orv:zoom-interface': '1' });
    const premier = miroirEspaceDurable(st);
    for (let i = 0; i < 400 && contenus.length === 0; i++) await new Promise((fin) => setTimeout(fin, 5));
    const suivants = ['1.1', '1.2', '1.3'].map((zoom) => {
      st.setItem('orv:zoom-interface', zoom);
      return miroirEspaceDurable(st);
    });
    expect(suivants[1]).toBe(suivants[0]);
    expect(suivants[2]).toBe(suivants[0]);
    let fini = false;
    void suivants[0].then(() => (fini = true));
    liberer();
    await premier;
    expect(fini).toBe(false);
    await suivants[0];
    expect(contenus.map((c) => JSON.parse(c)['orv:zoom-interface'])).toEqual(['1', '1.3']);
    expect(dernierMiroir(st)).toEqual({ 'orv:zoom-interface': '1.3' });
  });
});
