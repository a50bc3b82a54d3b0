// Interface languages and translation lookup. French is built in and answers for
// every text a translation lacks; each translated dictionary is its own module,
// fetched only when its language is shown.

import { dictionnaireFr } from '../langues/fr';
import { cleLangue } from './cles';
import { stockageParDefaut } from './stockage';
import { categoriePluriel } from '../modele/formesLangue';
import { marqueProduit, nomCourtProduit } from './marqueProduit';
import type { Dictionnaire, Section } from '../langues/types/dictionnaire';

export type CodeLangue =
  | 'fr'
  | 'en'
  | 'es'
  | 'it'
  | 'pt'
  | 'de'
  | 'nl'
  | 'uk'
  | 'ro'
  | 'tr'
  | 'pl'
  | 'el'
  | 'ru'
  | 'cs'
  | 'hu'
  | 'hr'
  | 'bg'
  | 'sq'
  | 'zh'
  | 'hi'
  | 'ta'
  | 'ar';

export interface EntreeLangue {
  /** The language's own name. */
  readonly nom: string;
  readonly nomFr: string;
  /** Code of the flag drawn for it, or null. */
  readonly pays: string | null;
  /** Its dictionary once loaded (French from the start). */
  dict: Dictionnaire | null;
  /** A mutual-aid translation (every language but French). */
  readonly auto: boolean;
  readonly rtl?: true;
}

export type TableLangues = Readonly<Partial<Record<CodeLangue, EntreeLangue>>>;
export type ValeursTexte = Readonly<Record<string, unknown>>;
export type EcouteurLangue = (code: string) => void;
/** A counted text: the count, the singular key, the plural key, other values. */
export type TraduireNombre = (
  n: number,
  cleUn: string,
  clePlusieurs: string,
  valeurs?: ValeursTexte,
) => string;

// code, own name, French name, flag, locale tag — in the order of every list of languages.
const LANGUES: readonly (readonly [CodeLangue, string, string, string | null, string])[] = [
  ['fr', 'Français', 'Français', 'fr', 'fr-FR'],
  ['en', 'English', 'Anglais', 'gb', 'en-GB'],
  ['es', 'Español', 'Espagnol', 'es', 'es-ES'],
  ['it', 'Italiano', 'Italien', 'it', 'it-IT'],
  ['pt', 'Português', 'Portugais', 'pt', 'pt-PT'],
  ['de', 'Deutsch', 'Allemand', 'de', 'de-DE'],
  ['nl', 'Nederlands', 'Néerlandais', 'nl', 'nl-NL'],
  ['uk', 'Українська', 'Ukrainien', 'ua', 'uk-UA'],
  ['ro', 'Română', 'Roumain', 'ro', 'ro-RO'],
  ['tr', 'Türkçe', 'Turc', 'tr', 'tr-TR'],
  ['pl', 'Polski', 'Polonais', 'pl', 'pl-PL'],
  ['el', 'Ελληνικά', 'Grec', 'gr', 'el-GR'],
  ['ru', 'Русский', 'Russe', 'ru', 'ru-RU'],
  ['cs', 'Čeština', 'Tchèque', 'cz', 'cs-CZ'],
  ['hu', 'Magyar', 'Hongrois', 'hu', 'hu-HU'],
  ['hr', 'Hrvatski', 'Croate', 'hr', 'hr-HR'],
  ['bg', 'Български', 'Bulgare', 'bg', 'bg-BG'],
  ['sq', 'Shqip', 'Albanais', 'al', 'sq-AL'],
  ['zh', '中文', 'Chinois', 'cn', 'zh-CN'],
  ['hi', 'हिन्दी', 'Hindi', 'in', 'hi-IN'],
  ['ta', 'தமிழ்', 'Tamoul', 'in', 'ta-IN'],
  ['ar', 'العربية', 'Arabe', null, 'ar-MA'],
];

const LOCALES: Readonly<Record<string, string>> = Object.fromEntries(LANGUES.map((l) => [l[0], l[4]]));

// ---------------------------------------------------------------------------
// Placeholders

const PLACEHOLDER = /(?:(?<![\p{L}\p{N}_])([Dd]e) )?\{([A-Za-z0-9_]+)\}/gu;
const VOYELLES = new Set('aeiouàâäéèêëîïôöùûüœæ');

/**
 * Fills every "{name}" with its value. A "de " standing before it becomes "d'" when
 * `elide` is on and the value begins with a vowel (French texts only). A missing
 * value leaves the placeholder, and any "de " before it, as written.
 */
export function interpoler(texte: string, valeurs: ValeursTexte | null | undefined, elide: boolean): string {
  const v = valeurs ?? {};
  return texte.replace(PLACEHOLDER, (tout: string, de: string | undefined, nom: string) => {
    const valeur = Object.hasOwn(v, nom) ? v[nom] : undefined;
    if (valeur === undefined || valeur === null) return tout;
    const s = String(valeur);
    if (!de) return s;
    if (elide && VOYELLES.has(s.charAt(0).toLowerCase())) return (de === 'De' ? "D'" : "d'") + s;
    return de + ' ' + s;
  });
}

// ---------------------------------------------------------------------------
// The service

/** Walks a dotted key; undefined when a component is missing or null. */
function chercher(racine: unknown, cle: string): unknown {
  let noeud: unknown = racine;
  let debut = 0;
  while (debut <= cle.length) {
    const point = cle.indexOf('.', debut);
    const fin = point === -1 ? cle.length : point;
    const composant = debut === 0 && fin === cle.length ? cle : cle.slice(debut, fin);
    if (typeof noeud !== 'object' || noeud === null || !Object.hasOwn(noeud, composant)) return undefined;
    noeud = (noeud as Record<string, unknown>)[composant];
    if (noeud === undefined || noeud === null) return undefined;
    debut = fin + 1;
  }
  return noeud;
}

function dictionnaireDuModule(module: unknown): Dictionnaire {
  const m = module as { default?: unknown } | null;
  const dict = typeof m === 'object' && m !== null && m.default != null ? m.default : m;
  if (typeof dict !== 'object' || dict === null) throw new Error('dictionnaire illisible');
  return dict as Dictionnaire;
}

function attendreImageParDefaut(): Promise<void> {
  return new Promise((fin) => {
    const raf = globalThis.requestAnimationFrame;
    if (typeof raf !== 'function') {
      setTimeout(fin, 16);
      return;
    }
    // A hidden page draws no frames: do not wait for one forever.
    const garde = setTimeout(fin, 100);
    raf(() => {
      clearTimeout(garde);
      fin();
    });
  });
}

export interface OptionsLangue {
  /** Loader of each translated dictionary, by code; a language without one is not offered. */
  readonly chargeurs: Readonly<Partial<Record<string, () => Promise<unknown>>>>;
  readonly stockage?: () => Pick<Storage, 'getItem' | 'setItem'> | null | undefined;
  readonly document?: () => Document | null | undefined;
  /** Resolves once the page has drawn a frame. */
  readonly attendreImage?: () => Promise<void>;
  /** The reference dictionary (the built-in French one unless a test gives its own). */
  readonly francais?: DictionnaireFrancais;
}

export type DictionnaireFrancais = Dictionnaire & { readonly mois: readonly string[] };

export interface Traduire {
  (cle: 'mois'): readonly string[];
  (cle: string, valeurs?: ValeursTexte): string;
}

export function creerServiceLangue(options: OptionsLangue) {
  const stockage = options.stockage ?? stockageParDefaut;
  const documentPage = options.document ?? (() => globalThis.document);
  const attendreImage = options.attendreImage ?? attendreImageParDefaut;
  const francais: DictionnaireFrancais = options.francais ?? dictionnaireFr;

  const table: Partial<Record<CodeLangue, EntreeLangue>> = {};
  for (const [code, nom, nomFr, pays] of LANGUES) {
    if (code !== 'fr' && !options.chargeurs[code]) continue;
    const entree: EntreeLangue =
      code === 'fr'
        ? { nom, nomFr, pays, dict: francais, auto: false }
        : { nom, nomFr, pays, dict: null, auto: true };
    table[code] = code === 'ar' ? { ...entree, rtl: true } : entree;
  }
  const tableLangues: TableLangues = table;

  let courante: CodeLangue = 'fr';
  let forceFr = false;
  let revision = 0;
  const ecouteurs = new Set<EcouteurLangue>();
  const chargements = new Map<CodeLangue, Promise<void>>();

  const estCode = (code: unknown): code is CodeLangue =>
    typeof code === 'string' && Object.hasOwn(table, code);
  const valeursCompletes = (valeurs?: ValeursTexte): ValeursTexte => ({
    marque: nomCourtProduit,
    domaine: marqueProduit.domaine,
    ...valeurs,
  });
  const dictAffiche = (): Dictionnaire => (forceFr ? francais : (table[courante]?.dict ?? francais));

  function notifier(code: string): void {
    revision++;
    for (const ecouteur of [...ecouteurs]) {
      try {
        ecouteur(code);
      } catch {
        // one failing listener must not keep the others from redrawing
      }
    }
  }

  /** The raw entry for a key, and whether it came from French; undefined when found nowhere. */
  function resoudre(cle: string): { valeur: unknown; fr: boolean } | undefined {
    const dict = dictAffiche();
    const trouvee = chercher(dict, cle);
    if (trouvee !== undefined) return { valeur: trouvee, fr: dict === francais };
    const francaise = chercher(francais, cle);
    return francaise === undefined ? undefined : { valeur: francaise, fr: true };
  }

  function remplir(r: { valeur: unknown; fr: boolean }, valeurs?: ValeursTexte): unknown {
    if (typeof r.valeur !== 'string' || !r.valeur.includes('{')) return r.valeur;
    return interpoler(r.valeur, valeursCompletes(valeurs), r.fr);
  }

  const traduire = ((cle: string, valeurs?: ValeursTexte) =>
    remplir(resoudre(cle) ?? { valeur: cle, fr: true }, valeurs)) as Traduire;

  /** As `traduire`, but the fallback (a French text) when the key is found nowhere. */
  function traduireOu(cle: string, repli: string, valeurs?: ValeursTexte): string {
    return remplir(resoudre(cle) ?? { valeur: repli, fr: true }, valeurs) as string;
  }

  /**
   * A counted text, "{n}" filled with the count: the form of the count's plural category
   * in the language shown (`<plural key>_few`, `_many`, `_two`, `_zero`, `_one` of that
   * dictionary) when it has one; else the singular key for exactly one, and for another
   * count of the category "one" when the singular names the count with "{n}" (French 0,
   * Russian 21); else the plural key.
   */
  function traduireNombre(n: number, cleUn: string, clePlusieurs: string, valeurs?: ValeursTexte): string {
    const avecN = { ...valeurs, n: valeurs && Object.hasOwn(valeurs, 'n') ? valeurs.n : n };
    const categorie = categoriePluriel(localeLangue(), n);
    const dict = dictAffiche();
    if (categorie !== 'other' && dict !== francais) {
      const forme = chercher(dict, `${clePlusieurs}_${categorie}`);
      if (typeof forme === 'string') return remplir({ valeur: forme, fr: false }, avecN) as string;
    }
    if (n === 1) return traduire(cleUn, avecN);
    if (categorie === 'one') {
      const un = resoudre(cleUn);
      if (typeof un?.valeur === 'string' && un.valeur.includes('{n}')) return remplir(un, avecN) as string;
    }
    return traduire(clePlusieurs, avecN);
  }

  function traduireFr(cle: string, valeurs?: ValeursTexte): string {
    return remplir({ valeur: chercher(francais, cle) ?? cle, fr: true }, valeurs) as string;
  }

  function traduireRegime(regime: string | null | undefined, cle: string, valeurs?: ValeursTexte): string {
    if (regime && regime !== 'regime-general') {
      const longue = `${cle}_${regime}`;
      if (chercher(dictAffiche(), longue) !== undefined || chercher(francais, longue) !== undefined) {
        return traduire(longue, valeurs);
      }
    }
    return traduire(cle, valeurs);
  }

  function traduireNomRegime(nom: string): string {
    if (forceFr || courante === 'fr') return nom;
    const regimes = table[courante]?.dict?.regimes;
    if (typeof regimes !== 'object' || regimes === null || Array.isArray(regimes)) return nom;
    const texte = Object.hasOwn(regimes, nom) ? (regimes as Section)[nom] : undefined;
    return typeof texte === 'string' && texte !== '' ? texte : nom;
  }

  function nomsMois(): readonly string[] {
    const mois = (forceFr ? francais : table[courante]?.dict)?.mois;
    return Array.isArray(mois) ? mois : francais.mois;
  }

  function localeLangue(): string {
    return forceFr ? 'fr-FR' : (LOCALES[courante] ?? 'fr-FR');
  }

  function ecouterLangue(ecouteur: EcouteurLangue): () => void {
    ecouteurs.add(ecouteur);
    return () => {
      ecouteurs.delete(ecouteur);
    };
  }

  function appliquerLangueDocument(code: string): void {
    const racine = documentPage()?.documentElement;
    if (!racine) return;
    const entree = estCode(code) ? table[code] : undefined;
    racine.setAttribute('dir', entree?.rtl ? 'rtl' : 'ltr');
    racine.setAttribute('lang', !entree ? 'fr' : code === 'zh' ? 'zh-CN' : code);
  }

  /**
   * Fetches a language's dictionary once. A failure is silent: the language stays
   * selected with French texts, and the next call tries again.
   */
  function chargerLangue(code: string): Promise<void> {
    if (!estCode(code)) return Promise.resolve();
    const entree = table[code]!;
    if (entree.dict) return Promise.resolve();
    const enCours = chargements.get(code);
    if (enCours) return enCours;
    const chargeur = options.chargeurs[code];
    if (!chargeur) return Promise.resolve();
    const chargement = Promise.resolve()
      .then(chargeur)
      .then(
        (module) => {
          entree.dict = dictionnaireDuModule(module);
          if (courante === code) notifier(code);
        },
        () => undefined,
      )
      .catch(() => undefined)
      .finally(() => chargements.delete(code));
    chargements.set(code, chargement);
    return chargement;
  }

  function setLangue(code: string): void {
    if (!estCode(code) || code === courante) return;
    courante = code;
    try {
      stockage()?.setItem(cleLangue, code);
    } catch {
      // not stored: the language changes for this run only
    }
    appliquerLangueDocument(code);
    notifier(code);
    void chargerLangue(code);
  }

  /** Start-up: the stored language, the page's language and direction, its dictionary's load. */
  function initialiserLangue(): void {
    let code: CodeLangue = 'fr';
    try {
      const stockee = stockage()?.getItem(cleLangue);
      if (estCode(stockee)) code = stockee;
    } catch {
      // unreadable storage: French
    }
    courante = code;
    appliquerLangueDocument(code);
    if (code !== 'fr') void chargerLangue(code);
  }

  /**
   * Runs `action` with the interface in French (printed and copied documents), then
   * puts the user's language back, whether the action succeeds or fails.
   */
  async function enFrancais<T>(action: () => T | Promise<T>): Promise<T> {
    const racine = documentPage()?.documentElement;
    if (!racine) return await action();
    forceFr = true;
    notifier('fr');
    racine.setAttribute('dir', 'ltr');
    racine.setAttribute('lang', 'fr');
    try {
      await attendreImage();
      await attendreImage();
      return await action();
    } finally {
      forceFr = false;
      // Re-derived from the current language rather than restored from a copy taken at
      // the start: overlapping calls would otherwise leave the page marked French.
      appliquerLangueDocument(courante);
      notifier(courante);
    }
  }

  return {
    tableLangues,
    initialiserLangue,
    langueCourante: (): CodeLangue => courante,
    estAutoCourante: (): boolean => table[courante]?.auto ?? false,
    /** Counts notifications: lets components know they must draw again. */
    revisionLangue: (): number => revision,
    setLangue,
    chargerLangue,
    traduire,
    traduireOu,
    traduireNombre,
    traduireFr,
    traduireRegime,
    traduireNomRegime,
    nomsMois,
    localeLangue,
    ecouterLangue,
    enFrancais,
    appliquerLangueDocument,
  };
}

/** The loaders of the translated dictionary modules, keyed by language code. */
export function chargeursDepuisModules(
  modules: Readonly<Record<string, () => Promise<unknown>>>,
): Record<string, () => Promise<unknown>> {
  const chargeurs: Record<string, () => Promise<unknown>> = {};
  for (const [chemin, chargeur] of Object.entries(modules)) {
    const code = /([^/]+)\.ts$/.exec(chemin)?.[1];
    if (code) chargeurs[code] = chargeur;
  }
  return chargeurs;
}

// The page's one language service.
const service = creerServiceLangue({
  chargeurs: chargeursDepuisModules(
    import.meta.glob(['../langues/*.ts', '!../langues/fr.ts', '!../langues/*.test.ts']),
  ),
});

export const {
  tableLangues,
  initialiserLangue,
  langueCourante,
  estAutoCourante,
  revisionLangue,
  setLangue,
  chargerLangue,
  traduire,
  traduireOu,
  traduireNombre,
  traduireFr,
  traduireRegime,
  traduireNomRegime,
  nomsMois,
  localeLangue,
  ecouterLangue,
  enFrancais,
  appliquerLangueDocument,
} = service;
