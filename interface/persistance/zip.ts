// The ZIP layer of the interface: a writer of stored (uncompressed) archives,
// built wholly in memory, a reader of stored-only archives, and the CRC-32 that
// fills the headers and fingerprints documents and manifests. Any ZIP tool opens
// what the writer makes; the reader takes what such tools write with stored entries.

export interface EntreeZip {
  /** Path inside the archive, "/" between folders. */
  readonly nom: string;
  readonly data: Uint8Array;
}

// ---------------------------------------------------------------------------
// CRC-32 (ZIP, IEEE 802.3), sixteen bytes per step: table k gives the CRC of a
// byte followed by k zero bytes, so four aligned words fold in at once.

function tablesCrc(): Int32Array[] {
  const t = new Int32Array(256 * 16);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c;
  }
  for (let n = 0; n < 256; n++) {
    let c = t[n];
    for (let k = 1; k < 16; k++) {
      c = t[c & 0xff] ^ (c >>> 8);
      t[k * 256 + n] = c;
    }
  }
  return Array.from({ length: 16 }, (_, k) => t.subarray(k * 256, k * 256 + 256));
}

// Computed once for the life of the program; separate arrays let the engine drop the index arithmetic.
const [t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15] = tablesCrc();
const petitBoutiste = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

/** The CRC-32 of the bytes, as an unsigned 32-bit number. */
export function crc32(octets: Uint8Array): number {
  const n = octets.length;
  let crc = -1;
  let i = 0;
  if (petitBoutiste && n >= 32) {
    while (((octets.byteOffset + i) & 3) !== 0) crc = t0[(crc ^ octets[i++]) & 0xff] ^ (crc >>> 8);
    const mots = new Int32Array(octets.buffer, octets.byteOffset + i, (n - i) >> 2);
    const m = mots.length - 3;
    let j = 0;
    for (; j < m; j += 4) {
      const a = crc ^ mots[j];
      const b = mots[j + 1];
      const c = mots[j + 2];
      const d = mots[j + 3];
      crc =
        t15[a & 0xff] ^
        t14[(a >>> 8) & 0xff] ^
        t13[(a >>> 16) & 0xff] ^
        t12[a >>> 24] ^
        t11[b & 0xff] ^
        t10[(b >>> 8) & 0xff] ^
        t9[(b >>> 16) & 0xff] ^
        t8[b >>> 24] ^
        t7[c & 0xff] ^
        t6[(c >>> 8) & 0xff] ^
        t5[(c >>> 16) & 0xff] ^
        t4[c >>> 24] ^
        t3[d & 0xff] ^
        t2[(d >>> 8) & 0xff] ^
        t1[(d >>> 16) & 0xff] ^
        t0[d >>> 24];
    }
    i += j * 4;
  }
  for (; i < n; i++) crc = t0[(crc ^ octets[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ -1) >>> 0;
}

// ---------------------------------------------------------------------------
// Writing

const SIG_LOCAL = 0x04034b50;
const SIG_CENTRAL = 0x02014b50;
const SIG_FIN = 0x06054b50;
const VERSION = 20;
/** Bit 11: the name is UTF-8. */
const DRAPEAU_UTF8 = 0x0800;
/** 1 January 1980, 00:00:00: every entry carries it, so equal entries give equal archives. */
const DATE_FIXE = 0x0021;

const encodeur = new TextEncoder();

/** What the format cannot hold without ZIP64 records, which this writer never writes. */
export const messagesEcritureZip = {
  entrees: 'Archive impossible à écrire : plus de 65 535 documents.',
  nom: 'Archive impossible à écrire : un nom de document est trop long.',
  taille: 'Archive impossible à écrire : plus de 4 Go.',
} as const;

/** The largest 32-bit size or offset of the format. */
const MAX_32 = 0xffff_ffff;

/**
 * The archive of the entries, stored, in the order given; it does not judge the
 * names. An archive the format cannot hold (more than 65,535 entries, a name of
 * more than 65,535 bytes, 4 GiB or more) is refused with one of
 * `messagesEcritureZip` rather than written with counts or offsets that wrap.
 */
export function ecrireZip(entrees: readonly EntreeZip[]): Uint8Array {
  if (entrees.length > entreesZipMax) throw new Error(messagesEcritureZip.entrees);
  const noms = entrees.map((e) => encodeur.encode(e.nom));
  let tailleLocale = 0;
  let tailleCentrale = 0;
  for (let i = 0; i < entrees.length; i++) {
    if (noms[i].length > 0xffff) throw new Error(messagesEcritureZip.nom);
    // Each local header must start below 4 GiB, and so must the directory.
    if (tailleLocale > MAX_32) throw new Error(messagesEcritureZip.taille);
    tailleLocale += 30 + noms[i].length + entrees[i].data.length;
    tailleCentrale += 46 + noms[i].length;
  }
  if (tailleLocale > MAX_32 || tailleCentrale > MAX_32) throw new Error(messagesEcritureZip.taille);
  const archive = new Uint8Array(tailleLocale + tailleCentrale + 22);
  const vue = new DataView(archive.buffer);
  let local = 0;
  let central = tailleLocale;
  for (let i = 0; i < entrees.length; i++) {
    const nom = noms[i];
    const data = entrees[i].data;
    const crc = crc32(data);
    const decalage = local;
    vue.setUint32(local, SIG_LOCAL, true);
    vue.setUint16(local + 4, VERSION, true);
    vue.setUint16(local + 6, DRAPEAU_UTF8, true);
    vue.setUint16(local + 8, 0, true);
    vue.setUint16(local + 10, 0, true);
    vue.setUint16(local + 12, DATE_FIXE, true);
    vue.setUint32(local + 14, crc, true);
    vue.setUint32(local + 18, data.length, true);
    vue.setUint32(local + 22, data.length, true);
    vue.setUint16(local + 26, nom.length, true);
    vue.setUint16(local + 28, 0, true);
    archive.set(nom, local + 30);
    archive.set(data, local + 30 + nom.length);
    local += 30 + nom.length + data.length;

    vue.setUint32(central, SIG_CENTRAL, true);
    vue.setUint16(central + 4, VERSION, true);
    vue.setUint16(central + 6, VERSION, true);
    vue.setUint16(central + 8, DRAPEAU_UTF8, true);
    vue.setUint16(central + 10, 0, true);
    vue.setUint16(central + 12, 0, true);
    vue.setUint16(central + 14, DATE_FIXE, true);
    vue.setUint32(central + 16, crc, true);
    vue.setUint32(central + 20, data.length, true);
    vue.setUint32(central + 24, data.length, true);
    vue.setUint16(central + 28, nom.length, true);
    // extra field, comment, disk, internal and external attributes: all zero
    vue.setUint32(central + 42, decalage, true);
    archive.set(nom, central + 46);
    central += 46 + nom.length;
  }
  vue.setUint32(central, SIG_FIN, true);
  vue.setUint16(central + 8, entrees.length, true);
  vue.setUint16(central + 10, entrees.length, true);
  vue.setUint32(central + 12, tailleCentrale, true);
  vue.setUint32(central + 16, tailleLocale, true);
  return archive;
}

// ---------------------------------------------------------------------------
// Reading

export const messagesZip = {
  fin: 'Archive illisible (fin introuvable).',
  annuaire: 'Annuaire corrompu.',
  enTete: 'En-tête local corrompu.',
  compresse: 'Document compressé non géré (attendu : STORE).',
  tronquee: 'Archive tronquée (données manquantes).',
  crc: 'Archive abîmée (un document ne correspond pas à son empreinte).',
} as const;

/** The most entries the format counts (16 bits, without ZIP64 records). */
export const entreesZipMax = 65_535;

const decodeur = new TextDecoder('utf-8');

/**
 * The entries of a stored-only archive, in directory order, each a view on the
 * archive's own bytes. Fails with one of `messagesZip`. Entries that overlap one
 * another or the directory, or whose sizes add up past the archive, are refused:
 * each byte of the archive belongs to at most one entry, so even the 65,535
 * entries the format counts cost no more memory than the archive itself. Every
 * entry's bytes are checked against its CRC-32: damaged data is never taken for good.
 */
export function lireZip(octets: Uint8Array): EntreeZip[] {
  const longueur = octets.length;
  // Fields reaching past the end read their missing bytes as zero.
  const u16 = (p: number) =>
    (p >= 0 && p < longueur ? octets[p] : 0) | ((p + 1 < longueur ? octets[p + 1] : 0) << 8);
  const u32 = (p: number) => (u16(p) | (u16(p + 2) << 16)) >>> 0;

  let fin = -1;
  for (let p = longueur - 22; p >= 0; p--) {
    if (octets[p] === 0x50 && octets[p + 1] === 0x4b && u32(p) === SIG_FIN) {
      fin = p;
      break;
    }
  }
  if (fin < 0) throw new Error(messagesZip.fin);

  const total = u16(fin + 10);
  const debutAnnuaire = u32(fin + 16);

  const entrees: EntreeZip[] = [];
  const plages: [number, number][] = [];
  const crcs: number[] = [];
  let cumul = 0;
  let p = debutAnnuaire;
  for (let i = 0; i < total; i++) {
    if (u32(p) !== SIG_CENTRAL) throw new Error(messagesZip.annuaire);
    const methode = u16(p + 10);
    const crc = u32(p + 16);
    const taille = u32(p + 20);
    const longueurNom = u16(p + 28);
    const longueurExtra = u16(p + 30);
    const longueurCommentaire = u16(p + 32);
    const enTete = u32(p + 42);
    const nom = decodeur.decode(
      octets.subarray(Math.min(p + 46, longueur), Math.min(p + 46 + longueurNom, longueur)),
    );
    if (u32(enTete) !== SIG_LOCAL) throw new Error(messagesZip.enTete);
    const debut = enTete + 30 + u16(enTete + 26) + u16(enTete + 28);
    if (methode !== 0) throw new Error(messagesZip.compresse);
    cumul += taille;
    if (debut + taille > longueur || cumul > longueur) throw new Error(messagesZip.tronquee);
    entrees.push({ nom, data: octets.subarray(debut, debut + taille) });
    plages.push([enTete, debut + taille]);
    crcs.push(crc);
    p += 46 + longueurNom + longueurExtra + longueurCommentaire;
  }
  if (total > 0) plages.push([debutAnnuaire, Math.min(p, longueur)], [fin, fin + 22]);
  plages.sort((a, b) => a[0] - b[0]);
  for (let i = 1; i < plages.length; i++) {
    if (plages[i][0] < plages[i - 1][1]) throw new Error(messagesZip.annuaire);
  }
  // Checked once the layout is known sound, so a malformed archive costs no CRC work.
  for (let i = 0; i < entrees.length; i++) {
    if (crc32(entrees[i].data) !== crcs[i]) throw new Error(messagesZip.crc);
  }
  return entrees;
}
