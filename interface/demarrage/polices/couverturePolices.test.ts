// The faces the interface carries draw every character their language's texts use:
// the Chinese files, cut down to the interface's characters, are made again whenever
// the Chinese dictionary gains one (node scripts/polices.mjs).

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import chinois from '../../langues/zh';
import hindi from '../../langues/hi';
import tamoul from '../../langues/ta';
import { caracteresDates, caracteresTextes } from './caracteresPolices';

const racine = join(import.meta.dirname, '../../..');
const fontsource = (chemin: string) => join(racine, 'node_modules/@fontsource', chemin);

/** Reads a WOFF2 variable-length number; returns it and the next offset. */
function base128(octets: Buffer, i: number): [number, number] {
  let valeur = 0;
  for (let n = 0; n < 5; n++) {
    const o = octets[i++]!;
    valeur = valeur * 128 + (o & 0x7f);
    if (!(o & 0x80)) return [valeur, i];
  }
  throw new Error('nombre WOFF2 trop long');
}

/** The code points a WOFF2 face maps to a glyph, from its character map. */
function codesDessines(fichier: string): Set<number> {
  const octets = readFileSync(fichier);
  if (octets.toString('latin1', 0, 4) !== 'wOF2') throw new Error(`${fichier} : pas un fichier WOFF2`);
  const nombreTables = octets.readUInt16BE(12);
  const tailleCompressee = octets.readUInt32BE(20);
  let i = 48;
  let debut = 0;
  let cmap: [number, number] | null = null;
  for (let t = 0; t < nombreTables; t++) {
    const drapeaux = octets[i++]!;
    const indice = drapeaux & 0x3f;
    if (indice === 63) i += 4;
    let longueur: number;
    [longueur, i] = base128(octets, i);
    const transformation = drapeaux >> 6;
    // glyf and loca are transformed under version 0, every other table under any other
    if ((indice === 10 || indice === 11) === (transformation === 0)) [longueur, i] = base128(octets, i);
    if (indice === 0) cmap = [debut, longueur];
    debut += longueur;
  }
  if (!cmap) throw new Error(`${fichier} : pas de table cmap`);
  const tables = brotliDecompressSync(octets.subarray(i, i + tailleCompressee));
  const table = tables.subarray(cmap[0], cmap[0] + cmap[1]);
  const codes = new Set<number>();
  for (let s = 0; s < table.readUInt16BE(2); s++) {
    const sous = table.subarray(table.readUInt32BE(4 + s * 8 + 4));
    const format = sous.readUInt16BE(0);
    if (format === 12) {
      for (let g = 0; g < sous.readUInt32BE(12); g++) {
        const [premier, dernier, glyphe] = [0, 4, 8].map((d) => sous.readUInt32BE(16 + g * 12 + d));
        for (let c = premier!; c <= dernier!; c++) if (glyphe! + c - premier! !== 0) codes.add(c);
      }
    } else if (format === 4) {
      const segments = sous.readUInt16BE(6) / 2;
      const fins = 14;
      const debuts = fins + segments * 2 + 2;
      const deltas = debuts + segments * 2;
      const decalages = deltas + segments * 2;
      for (let g = 0; g < segments; g++) {
        const fin = sous.readUInt16BE(fins + g * 2);
        const delta = sous.readUInt16BE(deltas + g * 2);
        const decalage = sous.readUInt16BE(decalages + g * 2);
        for (let c = sous.readUInt16BE(debuts + g * 2); c <= fin && c !== 0xffff; c++) {
          const brut =
            decalage === 0
              ? c
              : sous.readUInt16BE(decalages + g * 2 + decalage + (c - sous.readUInt16BE(debuts + g * 2)) * 2);
          if (decalage !== 0 && brut === 0) continue;
          if ((brut + delta) % 0x10000 !== 0) codes.add(c);
        }
      }
    }
  }
  return codes;
}

/** The characters of `jeu` a face's file lacks, among those `voulu` keeps. */
function manquants(fichier: string, jeu: Set<string>, voulu: (code: number) => boolean): string[] {
  const dessines = codesDessines(fichier);
  return [...jeu].filter((c) => voulu(c.codePointAt(0)!) && !dessines.has(c.codePointAt(0)!));
}

const poids = [400, 600, 700, 800];
const dans =
  (...plages: [number, number][]) =>
  (c: number) =>
    plages.some(([a, b]) => c >= a && c <= b);

describe('the faces carried for scripts the usual faces lack', () => {
  const textesChinois = caracteresTextes(chinois, caracteresDates('zh-CN'));

  it.each(poids)('the Chinese files, weight %i, hold every character the Chinese texts use', (p) => {
    const complet = codesDessines(
      fontsource(`noto-sans-sc/files/noto-sans-sc-chinese-simplified-${p}-normal.woff2`),
    );
    const fichier = join(import.meta.dirname, `noto-sans-sc-${p}.woff2`);
    expect(manquants(fichier, textesChinois, (c) => complet.has(c))).toEqual([]);
  });

  it.each([
    ['Hindi', hindi, 'noto-sans-devanagari/files/noto-sans-devanagari-devanagari', dans([0x0900, 0x097f])],
    ['Tamil', tamoul, 'noto-sans-tamil/files/noto-sans-tamil-tamil', dans([0x0b80, 0x0bff])],
  ])(
    'the %s face draws every letter of its texts, at each weight',
    (_langue, dictionnaire, fichier, ecriture) => {
      const jeu = caracteresTextes(dictionnaire);
      expect([...jeu].some((c) => ecriture(c.codePointAt(0)!))).toBe(true);
      for (const p of poids)
        expect(manquants(fontsource(`${fichier}-${p}-normal.woff2`), jeu, ecriture)).toEqual([]);
    },
  );

  it('reads the character map a face declares', () => {
    const codes = codesDessines(join(import.meta.dirname, 'noto-sans-sc-400.woff2'));
    expect(codes.has('一'.codePointAt(0)!)).toBe(true);
    expect(codes.has('A'.codePointAt(0)!)).toBe(true);
    expect(codes.has('龘'.codePointAt(0)!)).toBe(false);
  });
});
