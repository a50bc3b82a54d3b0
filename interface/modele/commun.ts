// Small shared helpers of the record model: object tests, structural sharing
// and JSON-text equality without building the JSON text.

export type Objet = Record<string, unknown>;

/** A plain JSON-like object (not null, not a list). */
export function estObjet(v: unknown): v is Objet {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

export function aCle(o: object, cle: string): boolean {
  return Object.prototype.hasOwnProperty.call(o, cle);
}

/** The list itself when it holds no null or undefined item, else a copy without them. */
export function sansVides<T>(liste: readonly (T | null | undefined)[]): T[] {
  for (let i = 0; i < liste.length; i++) {
    if (liste[i] == null) return liste.filter((x): x is T => x != null);
  }
  return liste as T[];
}

/**
 * Cleaning a stored list: null and undefined stay as they are, a list loses
 * its null and undefined items, anything else becomes an empty list.
 */
export function nettoyerListe(v: unknown): unknown {
  if (v == null) return v;
  if (Array.isArray(v)) return sansVides(v);
  return [];
}

/** A list mapped item by item; the very same list when no item changed. */
export function mapPartage<T>(liste: readonly T[], f: (x: T, i: number) => T): T[] {
  let copie: T[] | null = null;
  for (let i = 0; i < liste.length; i++) {
    const avant = liste[i];
    const apres = f(avant, i);
    if (apres !== avant && copie === null) copie = liste.slice(0, i);
    if (copie !== null) copie.push(apres);
  }
  return copie ?? (liste as T[]);
}

/**
 * `base` overlaid with `modifs` (keys with an undefined value are ignored) and
 * without the keys of `retirer`; `base` itself when that changes nothing.
 * Overlaid keys keep their place; new keys come last, in the order given.
 */
export function recouvrir<T extends object>(base: T, modifs: Objet, retirer: readonly string[] = []): T {
  const b = base as Objet;
  let change = retirer.some((cle) => aCle(b, cle));
  if (!change) {
    for (const cle of Object.keys(modifs)) {
      const v = modifs[cle];
      if (v !== undefined && (!aCle(b, cle) || b[cle] !== v)) {
        change = true;
        break;
      }
    }
  }
  if (!change) return base;
  const r: Objet = { ...b };
  for (const cle of Object.keys(modifs)) if (modifs[cle] !== undefined) r[cle] = modifs[cle];
  for (const cle of retirer) delete r[cle];
  return r as T;
}

/** True when the two objects have the same keys in the same order with identical values. */
export function memesChamps(a: object, b: object): boolean {
  const ka = Object.keys(a);
  const kb = Object.keys(b);
  if (ka.length !== kb.length) return false;
  for (let i = 0; i < ka.length; i++) {
    if (ka[i] !== kb[i] || (a as Objet)[ka[i]] !== (b as Objet)[kb[i]]) return false;
  }
  return true;
}

/** `neuf` when it differs from `ancien` field by field, else `ancien` (shared). */
export function partager<T extends object>(ancien: unknown, neuf: T): T {
  return estObjet(ancien) && memesChamps(ancien, neuf) ? (ancien as T) : neuf;
}

type FormeJson =
  | { t: 'omis' }
  | { t: 'null' }
  | { t: 'prim'; v: string | boolean }
  | { t: 'liste'; v: unknown[] }
  | { t: 'objet'; v: Objet };

function formeJson(valeur: unknown, cle: string): FormeJson {
  let v = valeur;
  if (typeof v === 'object' && v !== null && typeof (v as { toJSON?: unknown }).toJSON === 'function') {
    v = (v as { toJSON: (k: string) => unknown }).toJSON(cle);
  }
  if (v instanceof Number) v = Number(v);
  else if (v instanceof String) v = String(v);
  else if (v instanceof Boolean) v = v.valueOf();
  switch (typeof v) {
    case 'undefined':
    case 'function':
    case 'symbol':
      return { t: 'omis' };
    case 'bigint':
      throw new TypeError('valeur non sérialisable');
    case 'number':
      return Number.isFinite(v) ? { t: 'prim', v: String(v) } : { t: 'null' };
    case 'string':
      return { t: 'prim', v: JSON.stringify(v) };
    case 'boolean':
      return { t: 'prim', v };
  }
  if (v === null) return { t: 'null' };
  if (Array.isArray(v)) return { t: 'liste', v };
  return { t: 'objet', v: v as Objet };
}

function egauxValeurs(a: unknown, b: unknown, cle: string, profondeur: number): boolean {
  if (a === b) return true;
  return egauxFormes(formeJson(a, cle), formeJson(b, cle), profondeur);
}

function egauxFormes(fa: FormeJson, fb: FormeJson, profondeur: number): boolean {
  if (profondeur > 2000) throw new RangeError('structure trop profonde');
  if (fa.t !== fb.t) return false;
  switch (fa.t) {
    case 'omis':
    case 'null':
      return true;
    case 'prim':
      return fa.v === (fb as { v: unknown }).v;
    case 'liste': {
      const la = fa.v;
      const lb = (fb as { v: unknown[] }).v;
      if (la === lb) return true;
      if (la.length !== lb.length) return false;
      for (let i = 0; i < la.length; i++) {
        if (la[i] === lb[i]) continue;
        // Inside a list an omitted value is written null.
        const fx = formeJson(la[i], String(i));
        const fy = formeJson(lb[i], String(i));
        if (!egauxFormes(fx.t === 'omis' ? NUL : fx, fy.t === 'omis' ? NUL : fy, profondeur + 1))
          return false;
      }
      return true;
    }
    case 'objet':
      return egauxObjets(fa.v, (fb as { v: Objet }).v, null, profondeur);
  }
}

const NUL: FormeJson = { t: 'null' };

function egauxObjets(a: Objet, b: Objet, ignorer: ReadonlySet<string> | null, profondeur: number): boolean {
  if (a === b) return true;
  const ka = clesEcrites(a, ignorer);
  const kb = clesEcrites(b, ignorer);
  if (ka.length !== kb.length) return false;
  for (let i = 0; i < ka.length; i++) {
    if (ka[i] !== kb[i]) return false;
    if (!egauxValeurs(a[ka[i]], b[ka[i]], ka[i], profondeur + 1)) return false;
  }
  return true;
}

function clesEcrites(o: Objet, ignorer: ReadonlySet<string> | null): string[] {
  const cles: string[] = [];
  for (const cle of Object.keys(o)) {
    if (ignorer?.has(cle)) continue;
    if (formeJson(o[cle], cle).t !== 'omis') cles.push(cle);
  }
  return cles;
}

/**
 * True when `JSON.stringify(a) === JSON.stringify(b)`, the keys of `ignorer`
 * left out of both top-level objects. Identical sub-objects are not walked,
 * so comparing two versions of a record that share their unchanged parts costs
 * only the changed parts. Raises where JSON.stringify would (bigint, depth).
 */
export function egauxJson(a: unknown, b: unknown, ignorer?: readonly string[]): boolean {
  if (!ignorer || ignorer.length === 0) return egauxValeurs(a, b, '', 0);
  const fa = formeJson(a, '');
  const fb = formeJson(b, '');
  if (fa.t === 'objet' && fb.t === 'objet') return egauxObjets(fa.v, fb.v, new Set(ignorer), 0);
  return egauxValeurs(a, b, '', 0);
}

/** A number rounded to `decimales` places, halves away from zero, without binary artefacts (1.005 → 1.01). */
export function arrondir(x: number, decimales: number): number {
  if (!Number.isFinite(x)) return x;
  const facteur = 10 ** decimales;
  const r = (Math.sign(x) * Math.round(Number((Math.abs(x) * facteur).toPrecision(15)))) / facteur;
  return r === 0 ? 0 : r;
}

/** Euros rounded to cents. */
export function arrondiCentimes(x: number): number {
  return arrondir(x, 2);
}

// ---------------------------------------------------------------------------
// Untrusted values. A record read from a file may hold anything JSON can: an
// object whose "toString" is a number makes String() and Number() raise, and a
// list nested thousands deep overflows them. These conversions never raise.

/** `String(v)`, or `repli` when the value cannot be turned into text. */
export function enTexte(v: unknown, repli = ''): string {
  if (typeof v === 'string') return v;
  if (typeof v !== 'object' || v === null) return String(v);
  try {
    return String(v);
  } catch {
    return repli;
  }
}

/** `Number(v)`, or NaN when the value cannot be turned into a number. */
export function enNombre(v: unknown): number {
  if (typeof v === 'number') return v;
  if (typeof v !== 'object' || v === null) return typeof v === 'symbol' ? NaN : Number(v);
  try {
    return Number(v);
  } catch {
    return NaN;
  }
}

/** `Number(v)` when finite, else `defaut`. */
export function nombreOu(v: unknown, defaut: number): number {
  const n = enNombre(v);
  return Number.isFinite(n) ? n : defaut;
}

/** Keys that a copy of imported keys never writes: assigning them would change an object's prototype. */
export function cleSure(cle: string): boolean {
  return cle !== '__proto__' && cle !== 'constructor' && cle !== 'prototype';
}

/**
 * The value as storage gives it back: numbers that JSON cannot write (NaN,
 * ±Infinity, as a file's 1e309 reads) become null, and the keys `cleSure`
 * refuses are left out. Shares every part that needs no change and returns the
 * value itself when nothing does; parts nested past `profondeurMax` are left as
 * they are (no record is that deep, and the intakes refuse such files).
 */
export function assainir<T>(valeur: T): T {
  return assainirA(valeur, 0) as T;
}

function assainirA(v: unknown, niveau: number): unknown {
  if (typeof v === 'number') return Number.isFinite(v) ? v : null;
  if (typeof v !== 'object' || v === null || niveau >= profondeurMax) return v;
  if (Array.isArray(v)) {
    let copie: unknown[] | null = null;
    for (let i = 0; i < v.length; i++) {
      const avant: unknown = v[i];
      const apres = assainirA(avant, niveau + 1);
      if (apres !== avant && copie === null) copie = v.slice(0, i);
      if (copie !== null) copie.push(apres);
    }
    return copie ?? v;
  }
  const o = v as Objet;
  const cles = Object.keys(o);
  let copie: Objet | null = null;
  for (let i = 0; i < cles.length; i++) {
    const cle = cles[i];
    const sure = cleSure(cle);
    const avant = o[cle];
    const apres = sure ? assainirA(avant, niveau + 1) : undefined;
    if (copie === null && (!sure || apres !== avant)) {
      // The keys before this one are all safe and unchanged.
      copie = {};
      for (let j = 0; j < i; j++) copie[cles[j]] = o[cles[j]];
    }
    if (copie !== null && sure) copie[cle] = apres;
  }
  return copie ?? o;
}

/** The deepest nesting a record may have: a real one never goes past a few dozen levels. */
export const profondeurMax = 100;

/** True when lists and objects are nested more than `limite` levels deep (walked without recursion). */
export function tropProfond(valeur: unknown, limite = profondeurMax): boolean {
  const pile: [unknown, number][] = [[valeur, 0]];
  while (pile.length > 0) {
    const [v, niveau] = pile.pop()!;
    if (typeof v !== 'object' || v === null) continue;
    if (niveau >= limite) return true;
    const enfants: unknown[] = Array.isArray(v) ? v : Object.values(v);
    for (const enfant of enfants) {
      if (typeof enfant === 'object' && enfant !== null) pile.push([enfant, niveau + 1]);
    }
  }
  return false;
}
