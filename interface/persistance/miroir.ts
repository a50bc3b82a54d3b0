// The durable mirror: a copy of the storage keys that matter, kept by the
// desktop shell in a file of the user's application-data folder, rewritten after
// every saved change and used at start to put back what storage lost. The shell
// moves the file's text unchanged; what goes in and what comes back is decided here.
// Once the shell keeps the storage itself (`StockageNatif`), that storage is the
// durable copy: the mirror is neither written nor restored, only read once, by the
// carry-over of older storage.

import { estObjet } from '../modele/commun';
import { estNatif, invoquer } from '../services/pontNatif';
import {
  cleDossierPro,
  cleIndex,
  clesMiroir,
  cleTombes,
  prefixeAvant,
  prefixeDossier,
} from '../services/cles';
import { estStockageNatif } from './stockageNatif';
import {
  ecrireTexte,
  etatParStockage,
  lireJson,
  lireTexte,
  stockageParDefaut,
  type Stockage,
} from '../services/stockage';

/** {storage key: the raw text stored under it}. */
export type MiroirDurable = Record<string, string>;

export function estCleMiroir(cle: string): boolean {
  return clesMiroir.some((prefixe) => cle.startsWith(prefixe));
}

interface EtatMiroir {
  /** The last mirror known to be in the file: null until the restore reads it or a mirror is written. */
  dernier: unknown;
  /** The mirror under way, if any. */
  enCours: Promise<void> | null;
  /** The mirror that follows it, shared by every call made meanwhile. */
  suivant: Promise<void> | null;
  /** Each mirrored key's stored text with its JSON encoding, as last sent. */
  codes: Map<string, { brut: string; code: string }>;
}

const memoire = etatParStockage<EtatMiroir>(() => ({
  dernier: null,
  enCours: null,
  suivant: null,
  codes: new Map(),
}));

export function dernierMiroir(stockage: Stockage | null = stockageParDefaut()): unknown {
  return memoire(stockage).dernier;
}

function idDeCle(cle: string, prefixe: string): string | null {
  return cle.startsWith(prefixe) ? cle.slice(prefixe.length) : null;
}

function tombesDe(valeur: unknown): Set<string> {
  if (typeof valeur !== 'string') return new Set();
  try {
    const liste: unknown = JSON.parse(valeur);
    return new Set(Array.isArray(liste) ? liste.map(String) : []);
  } catch {
    return new Set();
  }
}

/** The ids of the local index, or null when storage holds no usable index. */
function idsIndexLocal(stockage: Stockage | null): Set<string> | null {
  const index = lireJson(stockage, cleIndex);
  return estObjet(index) && Array.isArray(index.ids) ? new Set(index.ids.map(String)) : null;
}

export interface InstantaneMiroir {
  /** The mirrored keys that could be read, in storage order. */
  instantane: MiroirDurable;
  /** The mirrored keys that storage holds but refused to give. */
  illisibles: Set<string>;
}

/**
 * The mirrored keys of storage, in storage order. A key that cannot be read is
 * skipped and noted, and the walk goes on; null when storage cannot be walked at
 * all, so that no partial copy ever replaces the file.
 */
export function instantaneMiroir(stockage: Stockage | null): InstantaneMiroir | null {
  const lu: InstantaneMiroir = { instantane: {}, illisibles: new Set() };
  if (!stockage) return lu;
  let n: number;
  try {
    n = stockage.length;
  } catch {
    return null;
  }
  for (let i = 0; i < n; i++) {
    let cle: string | null;
    try {
      cle = stockage.key(i);
    } catch {
      return null;
    }
    if (cle === null || !estCleMiroir(cle)) continue;
    try {
      const valeur = stockage.getItem(cle);
      if (valeur !== null) lu.instantane[cle] = valeur;
    } catch {
      lu.illisibles.add(cle);
    }
  }
  return lu;
}

/**
 * The snapshot completed from the last mirror: records that the local index still
 * lists but storage lost (and that are not tombstoned), the workspace record when
 * storage lacks it, and every key storage holds but could not give (`illisibles`),
 * which keeps its last mirrored copy rather than vanish from the file.
 */
export function completerMiroir(
  instantane: MiroirDurable,
  dernier: unknown,
  stockage: Stockage | null = stockageParDefaut(),
  illisibles: ReadonlySet<string> = new Set(),
): MiroirDurable {
  if (!estObjet(dernier)) return instantane;
  const ids = idsIndexLocal(stockage) ?? new Set<string>();
  const tombes = tombesDe(instantane[cleTombes]);
  const complet: MiroirDurable = { ...instantane };
  for (const [cle, valeur] of Object.entries(dernier)) {
    if (cle in complet || typeof valeur !== 'string') continue;
    if (illisibles.has(cle)) {
      complet[cle] = valeur;
      continue;
    }
    const id = idDeCle(cle, prefixeDossier);
    if (id !== null && ids.has(id) && !tombes.has(id)) complet[cle] = valeur;
  }
  const pro = dernier[cleDossierPro];
  if (!(cleDossierPro in complet) && typeof pro === 'string') complet[cleDossierPro] = pro;
  return complet;
}

/** The (key, value) pairs of the mirror to write back into storage, in order. */
export function clesARestaurer(
  miroir: Record<string, unknown>,
  stockage: Stockage | null = stockageParDefaut(),
): [string, string][] {
  const tombes = tombesDe(miroir[cleTombes]);
  for (const id of tombesDe(lireTexte(stockage, cleTombes))) tombes.add(id);
  let cles: string[];
  try {
    if (!stockage) return [];
    cles = [];
    const n = stockage.length;
    for (let i = 0; i < n; i++) {
      const cle = stockage.key(i);
      if (cle !== null) cles.push(cle);
    }
  } catch {
    return [];
  }
  const presentes = new Set(cles);
  const manque = (cle: string) => !presentes.has(cle);
  const tiennentDes = cles.some((cle) => cle === cleIndex || cle.startsWith(prefixeDossier));
  const paires: [string, string][] = [];

  if (!tiennentDes) {
    for (const [cle, valeur] of Object.entries(miroir)) {
      if (typeof valeur !== 'string' || !estCleMiroir(cle)) continue;
      const id = idDeCle(cle, prefixeDossier) ?? idDeCle(cle, prefixeAvant);
      if (id !== null && tombes.has(id)) continue;
      if (manque(cle)) paires.push([cle, valeur]);
    }
    return paires;
  }

  const ids = idsIndexLocal(stockage);
  if (ids === null) return [];
  for (const [cle, valeur] of Object.entries(miroir)) {
    const id = idDeCle(cle, prefixeDossier);
    if (id === null || typeof valeur !== 'string' || !ids.has(id) || tombes.has(id)) continue;
    if (manque(cle)) paires.push([cle, valeur]);
  }
  const pro = miroir[cleDossierPro];
  if (typeof pro === 'string' && manque(cleDossierPro)) paires.push([cleDossierPro, pro]);
  return paires;
}

/**
 * The mirror's JSON text, as `JSON.stringify` writes it; a value unchanged since
 * the last mirror reuses its encoding, so a save re-encodes only what changed.
 */
function texteMiroir(instantane: MiroirDurable, etat: EtatMiroir): string {
  const codes = new Map<string, { brut: string; code: string }>();
  // Built by concatenation, which links the pieces rather than copying them; the
  // bridge reads the text once when it sends it.
  let texte = '';
  for (const cle of Object.keys(instantane)) {
    const brut = instantane[cle];
    const connu = etat.codes.get(cle);
    const code = connu !== undefined && connu.brut === brut ? connu.code : JSON.stringify(brut);
    codes.set(cle, { brut, code });
    texte += `${texte === '' ? '' : ','}${JSON.stringify(cle)}:${code}`;
  }
  etat.codes = codes;
  return `{${texte}}`;
}

async function ecrireMiroir(etat: EtatMiroir, stockage: Stockage | null): Promise<void> {
  try {
    // Leave the caller's task first: a save made while typing returns at once.
    await new Promise((fin) => setTimeout(fin, 0));
    const lu = instantaneMiroir(stockage);
    if (lu === null) return;
    const instantane = completerMiroir(lu.instantane, etat.dernier, stockage, lu.illisibles);
    await invoquer('ecrire_espace_durable', { contenu: texteMiroir(instantane, etat) });
    etat.dernier = instantane;
  } catch {
    // the file keeps its previous content; the next saved change writes a fresh one
  }
}

function lancerMiroir(etat: EtatMiroir, stockage: Stockage | null): Promise<void> {
  const course: Promise<void> = ecrireMiroir(etat, stockage).then(() => {
    if (etat.enCours === course) etat.enCours = null;
  });
  etat.enCours = course;
  return course;
}

/**
 * Writes a fresh snapshot of storage into the durable file; every failure is
 * swallowed. At most one mirror is under way: the calls made meanwhile share the
 * one that follows it, which takes its snapshot when it starts and so holds every
 * change saved before them. The promise resolves once the file holds them.
 */
export function miroirEspaceDurable(stockage: Stockage | null = stockageParDefaut()): Promise<void> {
  if (!estNatif() || estStockageNatif(stockage)) return Promise.resolve();
  const etat = memoire(stockage);
  if (!etat.enCours) return lancerMiroir(etat, stockage);
  etat.suivant ??= etat.enCours.then(() => {
    etat.suivant = null;
    return lancerMiroir(etat, stockage);
  });
  return etat.suivant;
}

/** At start, puts back into storage what it lacks from the durable file; the number of keys written. */
export async function restaurerEspaceDurable(
  stockage: Stockage | null = stockageParDefaut(),
): Promise<number> {
  if (!estNatif() || estStockageNatif(stockage)) return 0;
  try {
    const texte = await invoquer('lire_espace_durable');
    if (typeof texte !== 'string' || texte === '') return 0;
    let miroir: unknown;
    try {
      miroir = JSON.parse(texte);
    } catch {
      return 0;
    }
    memoire(stockage).dernier = miroir;
    if (!estObjet(miroir)) return 0;
    let ecrites = 0;
    for (const [cle, valeur] of clesARestaurer(miroir, stockage)) {
      if (ecrireTexte(stockage, cle, valeur)) ecrites++;
    }
    return ecrites;
  } catch {
    return 0;
  }
}
