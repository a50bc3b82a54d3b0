// @vitest-environment node
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32 as crc32Zlib } from 'node:zlib';
import { afterAll, describe, expect, it } from 'vitest';
import {
  crc32,
  ecrireZip,
  entreesZipMax,
  lireZip,
  messagesEcritureZip,
  messagesZip,
  type EntreeZip,
} from './zip';

const texte = (s: string) => new TextEncoder().encode(s);
const lu = (entrees: EntreeZip[]) => entrees.map((e) => [e.nom, new TextDecoder().decode(e.data)]);

const dossierTemp = mkdtempSync(join(tmpdir(), 'orv-zip-'));
afterAll(() => rmSync(dossierTemp, { recursive: true, force: true }));

// Entries with accented names, an empty document and bytes of every value.
const toutesValeurs = Uint8Array.from({ length: 256 * 40 + 7 }, (_, i) => (i * 7 + (i >> 8)) & 0xff);
const ENTREES: EntreeZip[] = [
  { nom: 'orv-dossier.json', data: texte('{"app":"velaune","dossier":{"libelle":"Éloïse"}}') },
  { nom: 'documents/relevé de compte – mars.pdf', data: toutesValeurs },
  { nom: 'documents/vide.txt', data: new Uint8Array(0) },
  { nom: 'documents/日本語 ü.txt', data: texte('ünïcödé') },
];

describe('crc32', () => {
  it.each([
    ['nothing', new Uint8Array(0), 0],
    ['"123456789", the check value', texte('123456789'), 0xcbf43926],
    ['one zero byte', new Uint8Array(1), 0xd202ef8d],
  ])('%s', (_cas, octets, attendu) => {
    expect(crc32(octets)).toBe(attendu);
  });

  it('agrees with zlib at every alignment and length around the word steps, and on a larger block', () => {
    for (let debut = 0; debut < 4; debut++) {
      for (let n = 0; n < 80; n++) {
        const bloc = toutesValeurs.subarray(debut, debut + n);
        expect(crc32(bloc)).toBe(crc32Zlib(bloc));
      }
    }
    expect(crc32(toutesValeurs)).toBe(crc32Zlib(toutesValeurs));
  });
});

describe('ecrireZip', () => {
  it('writes an empty list as the 22-byte end record alone, which reads back empty', () => {
    const vide = ecrireZip([]);
    expect([...vide]).toEqual([0x50, 0x4b, 5, 6, ...new Array(18).fill(0)]);
    expect(lireZip(vide)).toEqual([]);
  });

  it('lays out the headers field by field: UTF-8 flag, stored, fixed date, byte lengths of names', () => {
    const nom = 'é.txt'; // 6 bytes in UTF-8
    const archive = ecrireZip([{ nom, data: texte('abc') }]);
    const v = new DataView(archive.buffer);
    expect(archive.length).toBe(30 + 6 + 3 + 46 + 6 + 22);
    const local = [0, 4, 6, 8, 10, 12].map((o) => (o === 0 ? v.getUint32(o, true) : v.getUint16(o, true)));
    expect(local).toEqual([0x04034b50, 20, 0x0800, 0, 0, 0x0021]);
    expect([v.getUint32(14, true), v.getUint32(18, true), v.getUint32(22, true)]).toEqual([
      crc32(texte('abc')),
      3,
      3,
    ]);
    expect([v.getUint16(26, true), v.getUint16(28, true)]).toEqual([6, 0]);
    const c = 39;
    expect(v.getUint32(c, true)).toBe(0x02014b50);
    expect([4, 6, 8, 10, 12, 14].map((o) => v.getUint16(c + o, true))).toEqual([
      20, 20, 0x0800, 0, 0, 0x0021,
    ]);
    expect([v.getUint32(c + 38, true), v.getUint32(c + 42, true)]).toEqual([0, 0]);
    const f = c + 52;
    expect([v.getUint32(f, true), v.getUint16(f + 8, true), v.getUint16(f + 10, true)]).toEqual([
      0x06054b50, 1, 1,
    ]);
    expect([v.getUint32(f + 12, true), v.getUint32(f + 16, true), v.getUint16(f + 20, true)]).toEqual([
      52, 39, 0,
    ]);
  });

  it('gives byte-identical archives for the same entries, and reads them back in order', () => {
    const a = ecrireZip(ENTREES);
    const b = ecrireZip(ENTREES.map((e) => ({ nom: e.nom, data: e.data.slice() })));
    expect(Buffer.from(a).equals(Buffer.from(b))).toBe(true);
    const relu = lireZip(a);
    expect(relu.map((e) => e.nom)).toEqual(ENTREES.map((e) => e.nom));
    expect(relu.map((e) => [...e.data])).toEqual(ENTREES.map((e) => [...e.data]));
    // Views on the archive's own bytes, not copies.
    expect(relu[1].data.buffer).toBe(a.buffer);
  });
});

describe('the limits of the format', () => {
  const un = texte('1');
  const entrees = (n: number) => Array.from({ length: n }, (_, i) => ({ nom: `d/${i}`, data: un }));

  it('writes and reads back as many entries as the format counts', () => {
    const plein = lireZip(ecrireZip(entrees(entreesZipMax)));
    expect(plein).toHaveLength(65_535);
    expect([plein[10_000].nom, plein[65_534].nom, [...plein[65_534].data]]).toEqual([
      'd/10000',
      'd/65534',
      [49],
    ]);
  });

  it.each<[string, () => EntreeZip[], string]>([
    ['one entry more than the format counts', () => entrees(entreesZipMax + 1), messagesEcritureZip.entrees],
    [
      'a name of more than 65,535 bytes',
      () => [{ nom: 'é'.repeat(32_768), data: texte('x') }],
      messagesEcritureZip.nom,
    ],
    [
      // Only its length is read before the refusal: nothing of 4 GiB is allocated.
      'an entry of 4 GiB',
      () => [{ nom: 'gros', data: { length: 2 ** 32 } as Uint8Array }],
      messagesEcritureZip.taille,
    ],
  ])('refuses to write %s rather than write a wrong archive', (_cas, fabriquer, message) => {
    expect(() => ecrireZip(fabriquer())).toThrow(message);
  });
});

// Each case starts another program, which a loaded machine may take seconds to do.
describe('archives and other tools', { timeout: 30_000 }, () => {
  const chemin = join(dossierTemp, 'nous.zip');
  writeFileSync(chemin, ecrireZip(ENTREES));

  it('passes the integrity test of Info-ZIP unzip, every entry tested', () => {
    // UnZip 6.0 reads names of archives made on an MS-DOS host as code page 437, whatever
    // bit 11 says, so only the verdicts are compared here; Python checks the names below.
    const sortie = execFileSync('unzip', ['-t', chemin], { encoding: 'latin1' });
    expect(sortie).toMatch(/No errors detected in compressed data/);
    expect(sortie.match(/testing: .* OK$/gm)).toHaveLength(ENTREES.length);
  });

  it("passes Python's zipfile test, with the same names, bytes and CRCs", () => {
    const script = `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    print(json.dumps([[i.filename, i.CRC, i.compress_type, i.flag_bits, i.date_time, list(z.read(i))[:4]] for i in z.infolist()]))
`;
    const infos = JSON.parse(execFileSync('python3', ['-c', script, chemin], { encoding: 'utf8' }));
    expect(infos).toEqual(
      ENTREES.map((e) => [
        e.nom,
        crc32(e.data),
        0,
        0x0800,
        [1980, 1, 1, 0, 0, 0],
        [...e.data.subarray(0, 4)],
      ]),
    );
  });

  it('reads back what Info-ZIP writes with stored entries, accented names included', () => {
    const source = join(dossierTemp, 'source');
    mkdirSync(join(source, 'documents'), { recursive: true });
    writeFileSync(join(source, 'documents', 'facture é.txt'), 'électricité');
    writeFileSync(join(source, 'orv-dossier.json'), '{"a":1}');
    const cible = join(dossierTemp, 'infozip.zip');
    execFileSync('zip', ['-0', '-X', '-q', cible, 'orv-dossier.json', 'documents/facture é.txt'], {
      cwd: source,
    });
    expect(lu(lireZip(readFileSync(cible)))).toEqual([
      ['orv-dossier.json', '{"a":1}'],
      ['documents/facture é.txt', 'électricité'],
    ]);
  });

  it("reads back what Python's zipfile writes with stored entries, and refuses its deflated ones", () => {
    const script = `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:
    z.writestr('a.txt', 'première')
    z.writestr('dossier/b.bin', bytes(range(256)))
    z.comment = b'un commentaire'
with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_STORED) as z:
    z.writestr('a.txt', 'stockée')
    z.writestr('b.txt', 'compressée ' * 50, compress_type=zipfile.ZIP_DEFLATED)
`;
    const stocke = join(dossierTemp, 'py-stocke.zip');
    const mixte = join(dossierTemp, 'py-mixte.zip');
    execFileSync('python3', ['-c', script, stocke, mixte]);
    const entrees = lireZip(readFileSync(stocke));
    expect(entrees.map((e) => e.nom)).toEqual(['a.txt', 'dossier/b.bin']);
    expect(new TextDecoder().decode(entrees[0].data)).toBe('première');
    expect([...entrees[1].data]).toEqual(Array.from({ length: 256 }, (_, i) => i));
    expect(() => lireZip(readFileSync(mixte))).toThrow(messagesZip.compresse);
  });
});

// Byte surgery on an archive of ours.
function archiveDe(entrees: EntreeZip[]) {
  const octets = ecrireZip(entrees);
  const vue = new DataView(octets.buffer);
  const fin = octets.length - 22;
  return { octets, vue, fin, annuaire: vue.getUint32(fin + 16, true) };
}

describe('lireZip refuses what it cannot trust', () => {
  const deux = [
    { nom: 'a.txt', data: texte('premier') },
    { nom: 'b.txt', data: texte('second') },
  ];

  it.each<[string, () => Uint8Array, string]>([
    ['fewer than 22 bytes', () => new Uint8Array(21), messagesZip.fin],
    ['no end record', () => archiveDe(deux).octets.subarray(0, archiveDe(deux).fin), messagesZip.fin],
    [
      'a directory offset past the end',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint32(a.fin + 16, a.octets.length + 100, true);
        return a.octets;
      },
      messagesZip.annuaire,
    ],
    [
      'more entries announced than the directory holds',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint16(a.fin + 10, 3, true);
        return a.octets;
      },
      messagesZip.annuaire,
    ],
    [
      'an entry whose bytes no longer match their CRC',
      () => {
        const a = archiveDe(deux);
        a.octets[30 + 5] ^= 0xff;
        return a.octets;
      },
      messagesZip.crc,
    ],
    [
      'a local header offset that points at no local header',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint32(a.annuaire + 42, 3, true);
        return a.octets;
      },
      messagesZip.enTete,
    ],
    [
      'a deflated entry',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint16(a.annuaire + 10, 8, true);
        return a.octets;
      },
      messagesZip.compresse,
    ],
    [
      'data running past the end',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint32(a.annuaire + 20, 0xfffffff0, true);
        return a.octets;
      },
      messagesZip.tronquee,
    ],
    [
      'two directory entries pointing at the same data',
      () => {
        const a = archiveDe(deux);
        const second = a.annuaire + 46 + 5;
        a.vue.setUint32(second + 42, 0, true);
        return a.octets;
      },
      messagesZip.annuaire,
    ],
    [
      'an entry whose size swallows the next one',
      () => {
        const a = archiveDe(deux);
        a.vue.setUint32(a.annuaire + 20, 7 + 30 + 5 + 2, true);
        return a.octets;
      },
      messagesZip.annuaire,
    ],
    [
      'an entry whose data run into the directory',
      () => {
        const a = archiveDe(deux);
        const second = a.annuaire + 46 + 5;
        a.vue.setUint32(second + 20, 6 + 10, true);
        return a.octets;
      },
      messagesZip.annuaire,
    ],
  ])('%s', (_cas, fabriquer, message) => {
    expect(() => lireZip(fabriquer())).toThrow(message);
  });

  it('sizes adding up past the archive are refused even when each entry alone fits', () => {
    // Many directory entries, each claiming the same large block: together more than the archive.
    const bloc = new Uint8Array(1000);
    const a = archiveDe([{ nom: 'x', data: bloc }]);
    const entreeCentrale = a.octets.subarray(a.annuaire, a.annuaire + 47);
    const copies = 3;
    const archive = new Uint8Array(a.annuaire + 47 * copies + 22);
    archive.set(a.octets.subarray(0, a.annuaire));
    for (let i = 0; i < copies; i++) archive.set(entreeCentrale, a.annuaire + 47 * i);
    archive.set(a.octets.subarray(a.fin), a.annuaire + 47 * copies);
    const v = new DataView(archive.buffer);
    const fin = archive.length - 22;
    v.setUint16(fin + 8, copies, true);
    v.setUint16(fin + 10, copies, true);
    v.setUint32(fin + 12, 47 * copies, true);
    expect(() => lireZip(archive)).toThrow(messagesZip.tronquee);
  });

  it('an announced count of zero reads as empty, whatever the offset', () => {
    const a = archiveDe(deux);
    a.vue.setUint16(a.fin + 10, 0, true);
    a.vue.setUint32(a.fin + 16, 0xffffffff, true);
    expect(lireZip(a.octets)).toEqual([]);
  });

  it('reads an archive followed by other bytes', () => {
    const a = archiveDe(deux);
    const suivi = new Uint8Array(a.octets.length + 10);
    suivi.set(a.octets);
    suivi.set(texte('apres coup'), a.octets.length);
    expect(lireZip(suivi).map((e) => e.nom)).toEqual(['a.txt', 'b.txt']);
  });

  it('decodes invalid UTF-8 in a name with the replacement character', () => {
    const a = archiveDe([{ nom: 'ab', data: texte('x') }]);
    a.octets[a.annuaire + 46] = 0xff;
    expect(lireZip(a.octets)[0].nom).toBe('\ufffdb');
  });
});
