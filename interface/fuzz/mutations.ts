// Seeded mutations of valid files, for the fuzzing of every intake: damage at the
// byte level (bit flips, truncation, extension, spliced slices), damage of a ZIP
// archive's header fields and directory (fields set to 0 or to their maximum,
// entries duplicated or made to overlap), and damage of a JSON document's values
// (deep nesting, huge strings and lists, "__proto__" and "constructor" keys,
// dates of the years 0, 1, -5 and 9999, texts that read as NaN). Everything is
// drawn from the random source handed in, so a case is replayed from its seed.

export type Hasard = () => number;

export const entier = (h: Hasard, n: number): number => Math.floor(h() * n);
export const choix = <T>(h: Hasard, liste: readonly T[]): T => liste[entier(h, liste.length)];

const encodeur = new TextEncoder();
const decodeur = new TextDecoder('utf-8');

// ---------------------------------------------------------------------------
// Bytes

function concat(...morceaux: Uint8Array[]): Uint8Array {
  const total = morceaux.reduce((n, m) => n + m.length, 0);
  const r = new Uint8Array(total);
  let p = 0;
  for (const m of morceaux) {
    r.set(m, p);
    p += m.length;
  }
  return r;
}

/** One byte-level damage: flips, a byte set, a cut, bytes added, a slice spliced, repeated or removed. */
export function muterOctets(h: Hasard, source: Uint8Array): Uint8Array {
  const n = source.length;
  const o = new Uint8Array(source);
  const position = () => entier(h, Math.max(n, 1));
  switch (entier(h, 8)) {
    case 0: {
      for (let k = 1 + entier(h, 8); k > 0 && n > 0; k--) o[position()] ^= 1 << entier(h, 8);
      return o;
    }
    case 1: {
      for (let k = 1 + entier(h, 4); k > 0 && n > 0; k--)
        o[position()] = choix(h, [0, 0xff, 0x7f, 0x80, entier(h, 256)]);
      return o;
    }
    case 2:
      return o.subarray(0, position());
    case 3: {
      const ajout = new Uint8Array(1 + entier(h, 64));
      for (let i = 0; i < ajout.length; i++) ajout[i] = entier(h, 256);
      return concat(o, ajout);
    }
    case 4: {
      const debut = position();
      const fin = Math.min(n, debut + 1 + entier(h, 256));
      return concat(o.subarray(0, fin), o.subarray(debut, fin), o.subarray(fin));
    }
    case 5: {
      const debut = position();
      return concat(o.subarray(0, debut), o.subarray(Math.min(n, debut + 1 + entier(h, 64))));
    }
    case 6: {
      // A slice of the file moved elsewhere in it.
      const debut = position();
      const morceau = o.slice(debut, Math.min(n, debut + 1 + entier(h, 128)));
      const cible = position();
      return concat(o.subarray(0, cible), morceau, o.subarray(cible));
    }
    default: {
      // Invalid UTF-8 and lone surrogates' encodings at a random place.
      const mauvais = choix(h, [
        [0xc0, 0x80],
        [0xed, 0xa0, 0x80],
        [0xff],
        [0xe2, 0x82],
        [0xf4, 0x90, 0x80, 0x80],
      ]);
      const cible = position();
      return concat(o.subarray(0, cible), Uint8Array.from(mauvais), o.subarray(cible));
    }
  }
}

// ---------------------------------------------------------------------------
// ZIP archives

const SIG_LOCAL = 0x04034b50;
const SIG_CENTRAL = 0x02014b50;
const SIG_FIN = 0x06054b50;

/** Where each structure of a well-formed archive starts. */
interface PlanZip {
  fin: number;
  centraux: number[];
  locaux: number[];
}

function lirePlan(o: Uint8Array): PlanZip | null {
  const vue = new DataView(o.buffer, o.byteOffset, o.byteLength);
  let fin = -1;
  for (let p = o.length - 22; p >= 0; p--) {
    if (vue.getUint32(p, true) === SIG_FIN) {
      fin = p;
      break;
    }
  }
  if (fin < 0) return null;
  const total = vue.getUint16(fin + 10, true);
  const centraux: number[] = [];
  const locaux: number[] = [];
  let p = vue.getUint32(fin + 16, true);
  for (let i = 0; i < total; i++) {
    if (p + 46 > o.length || vue.getUint32(p, true) !== SIG_CENTRAL) return null;
    centraux.push(p);
    locaux.push(vue.getUint32(p + 42, true));
    p += 46 + vue.getUint16(p + 28, true) + vue.getUint16(p + 30, true) + vue.getUint16(p + 32, true);
  }
  return { fin, centraux, locaux };
}

// Each field as [offset, width in bytes] from the start of its structure.
const CHAMPS_FIN: [number, number][] = [
  [4, 2],
  [6, 2],
  [8, 2],
  [10, 2],
  [12, 4],
  [16, 4],
  [20, 2],
];
const CHAMPS_CENTRAL: [number, number][] = [
  [8, 2],
  [10, 2],
  [16, 4],
  [20, 4],
  [24, 4],
  [28, 2],
  [30, 2],
  [32, 2],
  [34, 2],
  [42, 4],
];
const CHAMPS_LOCAL: [number, number][] = [
  [6, 2],
  [8, 2],
  [14, 4],
  [18, 4],
  [22, 4],
  [26, 2],
  [28, 2],
];

function ecrireChamp(o: Uint8Array, position: number, largeur: number, valeur: number): void {
  if (position < 0 || position + largeur > o.length) return;
  const vue = new DataView(o.buffer, o.byteOffset, o.byteLength);
  if (largeur === 2) vue.setUint16(position, valeur & 0xffff, true);
  else vue.setUint32(position, valeur >>> 0, true);
}

function lireChamp(o: Uint8Array, position: number, largeur: number): number {
  const vue = new DataView(o.buffer, o.byteOffset, o.byteLength);
  return largeur === 2 ? vue.getUint16(position, true) : vue.getUint32(position, true);
}

/**
 * One damage that keeps the archive's layout in view: a header field set to 0,
 * to its maximum, moved by one or drawn at random; a directory entry duplicated
 * (the copy naming the same data, so two entries overlap); an entry pointed into
 * another's data or into the directory; the directory cut or its count raised.
 * A file that is not a readable archive gets byte-level damage instead.
 */
export function muterZip(h: Hasard, source: Uint8Array): Uint8Array {
  const o = new Uint8Array(source);
  const plan = lirePlan(o);
  if (!plan || h() < 0.2) return muterOctets(h, source);
  const vue = new DataView(o.buffer);
  const { fin, centraux, locaux } = plan;
  const valeurChamp = (ancienne: number, largeur: number) =>
    choix(h, [
      0,
      largeur === 2 ? 0xffff : 0xffffffff,
      ancienne + 1,
      ancienne - 1,
      entier(h, 2 ** (8 * largeur)),
    ]);
  switch (entier(h, 6)) {
    case 0: {
      const [decalage, largeur] = choix(h, CHAMPS_FIN);
      ecrireChamp(o, fin + decalage, largeur, valeurChamp(lireChamp(o, fin + decalage, largeur), largeur));
      return o;
    }
    case 1: {
      if (centraux.length === 0) return muterOctets(h, source);
      const c = choix(h, centraux);
      const [decalage, largeur] = choix(h, CHAMPS_CENTRAL);
      ecrireChamp(o, c + decalage, largeur, valeurChamp(lireChamp(o, c + decalage, largeur), largeur));
      return o;
    }
    case 2: {
      if (locaux.length === 0) return muterOctets(h, source);
      const l = choix(h, locaux);
      const [decalage, largeur] = choix(h, CHAMPS_LOCAL);
      ecrireChamp(o, l + decalage, largeur, valeurChamp(lireChamp(o, l + decalage, largeur), largeur));
      return o;
    }
    case 3: {
      // An entry of the directory repeated: both copies name the same local header.
      if (centraux.length === 0) return muterOctets(h, source);
      const i = entier(h, centraux.length);
      const debut = centraux[i];
      const finEntree = i + 1 < centraux.length ? centraux[i + 1] : fin;
      const copie = o.slice(debut, finEntree);
      const r = new Uint8Array(o.length + copie.length);
      r.set(o.subarray(0, finEntree));
      r.set(copie, finEntree);
      r.set(o.subarray(finEntree), finEntree + copie.length);
      const vr = new DataView(r.buffer);
      const finR = fin + copie.length;
      vr.setUint16(finR + 8, vr.getUint16(finR + 8, true) + 1, true);
      vr.setUint16(finR + 10, vr.getUint16(finR + 10, true) + 1, true);
      vr.setUint32(finR + 12, vr.getUint32(finR + 12, true) + copie.length, true);
      return r;
    }
    case 4: {
      // An entry whose data starts inside another entry's, or inside the directory.
      if (centraux.length === 0) return muterOctets(h, source);
      const c = choix(h, centraux);
      const cible = choix(h, [
        choix(h, locaux) + 1 + entier(h, 40),
        vue.getUint32(fin + 16, true),
        fin - 30,
        entier(h, o.length),
      ]);
      ecrireChamp(o, c + 42, 4, cible);
      return o;
    }
    default: {
      // The entry count raised past the directory, or the directory cut short.
      if (h() < 0.5) {
        const total = vue.getUint16(fin + 10, true) + 1 + entier(h, 3);
        ecrireChamp(o, fin + 8, 2, total);
        ecrireChamp(o, fin + 10, 2, total);
        return o;
      }
      if (centraux.length === 0) return muterOctets(h, source);
      const c = choix(h, centraux);
      const coupe = c + entier(h, 46);
      const r = new Uint8Array(coupe + (o.length - fin));
      r.set(o.subarray(0, coupe));
      r.set(o.subarray(fin), coupe);
      return r;
    }
  }
}

// ---------------------------------------------------------------------------
// JSON documents

/** Texts that look like a date, a year or a number and are none of them, or barely. */
export const TEXTES_PIEGES: readonly string[] = [
  '0000-01-01',
  '0001-01-01',
  '-000005-01-01',
  '9999-12-31',
  '9999-12-31T23:59:59.999Z',
  '+275760-09-13T00:00:00.000Z',
  '2025-02-30',
  '2025-13-01',
  '2025-00',
  '0000-00',
  '-5',
  'NaN',
  'Infinity',
  '-Infinity',
  '1e999',
  '0x1F',
  '١٢٣',
  '',
  ' ',
  '\u0000',
  '\ud800',
  'undefined',
  'null',
  '__proto__',
  '../../etc/passwd',
  'documents/../orv-dossier.json',
];

const NOMBRES_PIEGES: readonly number[] = [
  0,
  1,
  -5,
  9999,
  -0,
  1e308,
  -1e308,
  5e-324,
  2 ** 53 + 1,
  -(2 ** 31),
  2 ** 32,
];

const CLES_PIEGES: readonly string[] = [
  '__proto__',
  'constructor',
  'prototype',
  'toString',
  'valueOf',
  'hasOwnProperty',
  'toJSON',
  'length',
];

/** Depth of the nested lists that a case may hold: far past any record's, and past a recursive walk's stack. */
export const PROFONDEUR_EXTREME = 20_000;
const MARQUE_PROFOND = '§profond§';
const TEXTE_PROFOND = '['.repeat(PROFONDEUR_EXTREME) + '{"a":1}' + ']'.repeat(PROFONDEUR_EXTREME);

type Json = null | boolean | number | string | Json[] | { [cle: string]: Json };

function valeurPiege(h: Hasard): Json {
  const r = h();
  // Nested far deeper than any record: put in as text when the document is written.
  if (r < 0.03) return MARQUE_PROFOND;
  if (r < 0.06) return 'é'.repeat(h() < 0.8 ? 70_000 : 400_000);
  if (r < 0.09) return Array.from({ length: h() < 0.8 ? 10_000 : 100_000 }, () => 0);
  if (r < 0.2) {
    // A hostile object: prototype keys with values of every kind.
    const o: { [cle: string]: Json } = {};
    for (const cle of CLES_PIEGES) poser(o, cle, choix(h, [{ pollue: 1 }, 1, 'x', [], null]));
    return o;
  }
  if (r < 0.3)
    return {
      annee: choix(h, [0, 1, -5, 9999]),
      mois: choix(h, [0, 13, -1, 12]),
      date: choix(h, TEXTES_PIEGES),
    };
  if (r < 0.45) return choix(h, NOMBRES_PIEGES);
  if (r < 0.55) return choix(h, [null, true, false, [], {}]);
  return choix(h, TEXTES_PIEGES);
}

/** Every container of the document with its keys or positions, walked without recursion. */
function conteneurs(
  racine: Json,
  limite = 5000,
): { c: Json[] | { [cle: string]: Json }; cles: (string | number)[] }[] {
  const vus: { c: Json[] | { [cle: string]: Json }; cles: (string | number)[] }[] = [];
  const pile: Json[] = [racine];
  while (pile.length > 0 && vus.length < limite) {
    const v = pile.pop()!;
    if (typeof v !== 'object' || v === null) continue;
    const cles: (string | number)[] = Array.isArray(v) ? v.map((_, i) => i) : Object.keys(v);
    vus.push({ c: v, cles });
    for (const cle of cles) pile.push((v as Record<string | number, Json>)[cle]);
  }
  return vus;
}

function poser(c: Json[] | { [cle: string]: Json }, cle: string | number, valeur: Json): void {
  // defineProperty: an assignment to "__proto__" would change the container's prototype.
  Object.defineProperty(c, cle, { value: valeur, enumerable: true, configurable: true, writable: true });
}

/** One to three damages of a document's values: a value replaced, removed, retyped, or a hostile key added. */
export function muterJson(h: Hasard, document: unknown): unknown {
  const racine = JSON.parse(JSON.stringify(document)) as Json;
  const tous = conteneurs(racine);
  if (tous.length === 0) return valeurPiege(h);
  for (let k = 1 + entier(h, 3); k > 0; k--) {
    const { c, cles } = choix(h, tous);
    const cle = cles.length > 0 ? choix(h, cles) : CLES_PIEGES[0];
    const ancienne = (c as Record<string | number, Json>)[cle];
    switch (entier(h, 6)) {
      case 0:
      case 1:
        poser(c, cle, valeurPiege(h));
        break;
      case 2:
        if (Array.isArray(c)) c.splice(Number(cle), 1);
        else delete c[cle];
        break;
      case 3:
        // The same value under another type.
        poser(
          c,
          cle,
          typeof ancienne === 'number'
            ? String(ancienne)
            : typeof ancienne === 'string'
              ? Number(ancienne.replace(',', '.')) || 0
              : Array.isArray(ancienne)
                ? { 0: ancienne[0] ?? null }
                : ancienne === null
                  ? []
                  : [ancienne],
        );
        break;
      case 4:
        if (!Array.isArray(c)) poser(c, choix(h, CLES_PIEGES), valeurPiege(h));
        else c.push(valeurPiege(h));
        break;
      default:
        // A list or object repeated many times over.
        // (bounded: a file of hundreds of megabytes measures its reading, not its handling)
        if (Array.isArray(ancienne) && ancienne.length > 0 && JSON.stringify(ancienne).length < 20_000)
          poser(
            c,
            cle,
            // Copies, not the same objects: a later damage then changes one of them, not all.
            Array.from(
              { length: 500 },
              // An earlier damage of this case may have left a hole in the list (a stale
              // position written past its end): a hole is copied as the null it is written as.
              (_, i) => JSON.parse(JSON.stringify(ancienne[i % ancienne.length] ?? null)) as Json,
            ),
          );
        else poser(c, cle, valeurPiege(h));
    }
  }
  return racine;
}

/** The text of a document damaged in its values; at most one value is nested far too deep. */
export function texteMute(h: Hasard, document: unknown): string {
  const marque = JSON.stringify(MARQUE_PROFOND);
  const texte = JSON.stringify(muterJson(h, document));
  const premier = texte.indexOf(marque);
  if (premier < 0) return texte;
  return (
    texte.slice(0, premier) + TEXTE_PROFOND + texte.slice(premier + marque.length).replaceAll(marque, 'null')
  );
}

/** The largest damaged document made, in characters. */
export const tailleMaxJson = 4 << 20;

/** A JSON file's bytes, damaged either as a document or as bytes. */
export function muterFichierJson(h: Hasard, document: unknown): Uint8Array {
  let texte = h() < 0.65 ? texteMute(h, document) : JSON.stringify(document);
  // Bounded: a case measures how a file is handled, not how long hundreds of megabytes take to read.
  if (texte.length > tailleMaxJson) texte = JSON.stringify(document);
  const octets = encodeur.encode(texte);
  return h() < 0.35 || texte === JSON.stringify(document) ? muterOctets(h, octets) : octets;
}

export const texteDe = (octets: Uint8Array): string => decodeur.decode(octets);
export const octetsDe = (texte: string): Uint8Array => encodeur.encode(texte);
