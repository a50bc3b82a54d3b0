// How each interface language writes a count, a month and a date inside a sentence.
// Intl gives the plural category, the month-and-year label and the full date (with
// the month in the case a date takes); the forms Intl has no pattern for, a month
// after the word for "in", come from the tables below.

export type CategoriePluriel = Intl.LDMLPluralRule;

// Formatters are costly to build and the same few locales come back on every drawing.
const regles = new Map<string, Intl.PluralRules>();
const formats = new Map<string, Intl.DateTimeFormat | null>();

function reglesPluriel(locale: string): Intl.PluralRules {
  let r = regles.get(locale);
  if (!r) {
    try {
      r = new Intl.PluralRules(locale);
    } catch {
      r = new Intl.PluralRules('fr-FR');
    }
    regles.set(locale, r);
  }
  return r;
}

/** The CLDR plural category of a count in a locale ("fr-FR" rules when the locale is unknown). */
export function categoriePluriel(locale: string, n: number): CategoriePluriel {
  return reglesPluriel(locale).select(n);
}

/** The categories whole counts reach in a locale, in CLDR order: the forms a counted text needs. */
export function categoriesEntieres(locale: string): CategoriePluriel[] {
  const vues = new Set<CategoriePluriel>();
  for (let n = 0; n < 200; n++) vues.add(categoriePluriel(locale, n));
  const ordre: CategoriePluriel[] = ['zero', 'one', 'two', 'few', 'many', 'other'];
  return ordre.filter((c) => vues.has(c));
}

/** Whether a category holds one whole count only in a locale (Arabic "two" is 2 alone; Russian "one" is 1, 21…). */
export function categorieUnique(locale: string, categorie: CategoriePluriel): boolean {
  let vus = 0;
  for (let n = 0; n < 200 && vus < 2; n++) if (categoriePluriel(locale, n) === categorie) vus++;
  return vus === 1;
}

const SUFFIXE_FORME = /^(.+)_(zero|one|two|few|many)$/;

/** The plural key and category of a dictionary key written `<plural key>_<category>`, or null. */
export function categorieDe(cle: string): { base: string; categorie: CategoriePluriel } | null {
  const m = SUFFIXE_FORME.exec(cle);
  return m ? { base: m[1], categorie: m[2] as CategoriePluriel } : null;
}

const langueDe = (locale: string): string => locale.split('-')[0].toLowerCase();

/** A month-and-year formatter of the locale, or null when this engine does not know the language. */
function formatMoisAnnee(locale: string): Intl.DateTimeFormat | null {
  if (formats.has(locale)) return formats.get(locale)!;
  let f: Intl.DateTimeFormat | null = null;
  try {
    f = new Intl.DateTimeFormat(locale, { month: 'long', year: 'numeric' });
    // An engine without the language answers in another one: the dictionary's names are better.
    if (langueDe(f.resolvedOptions().locale) !== langueDe(locale)) f = null;
  } catch {
    f = null;
  }
  formats.set(locale, f);
  return f;
}

const premierJour = (annee: number, mois: number) => new Date(annee, mois, 1);

/**
 * A month name as running text writes it: the dictionary's name (January first),
 * in lower case where the language writes months so ("juin", "июнь"; "June", "Juni").
 */
export function nomMoisPhrase(noms: readonly string[], locale: string, mois: number): string {
  const nom = noms[mois] ?? '';
  if (!moisEnMinuscule(locale, mois)) return nom;
  const cle = `${locale}|${nom}`;
  let minuscule = enMinuscules.get(cle);
  if (minuscule === undefined) enMinuscules.set(cle, (minuscule = nom.toLocaleLowerCase(locale)));
  return minuscule;
}

const enMinuscules = new Map<string, string>();

// Whether the locale writes each month in lower case: asked of the engine once per locale and month,
// as screens write dozens of month names per render.
const minuscules = new Map<string, boolean>();

function moisEnMinuscule(locale: string, mois: number): boolean {
  const cle = `${locale}|${mois}`;
  const connu = minuscules.get(cle);
  if (connu !== undefined) return connu;
  const f = formatMoisAnnee(locale);
  const intl = f?.formatToParts(premierJour(2000, mois)).find((p) => p.type === 'month')?.value ?? '';
  const minuscule =
    intl !== '' && intl === intl.toLocaleLowerCase(locale) && intl !== intl.toLocaleUpperCase(locale);
  minuscules.set(cle, minuscule);
  return minuscule;
}

/** A month and its year as a label: "juin 2025", "junio de 2025", "июнь 2025 г.", "2025. június". */
export function moisAnnee(noms: readonly string[], locale: string, annee: number, mois: number): string {
  const f = formatMoisAnnee(locale);
  return f ? f.format(premierJour(annee, mois)) : `${nomMoisPhrase(noms, locale, mois)} ${annee}`;
}

// A month after the word for "in", where the language declines it.
const LOCATIFS: Readonly<Record<string, readonly string[]>> = {
  ru: [
    'январе',
    'феврале',
    'марте',
    'апреле',
    'мае',
    'июне',
    'июле',
    'августе',
    'сентябре',
    'октябре',
    'ноябре',
    'декабре',
  ],
  uk: [
    'січні',
    'лютому',
    'березні',
    'квітні',
    'травні',
    'червні',
    'липні',
    'серпні',
    'вересні',
    'жовтні',
    'листопаді',
    'грудні',
  ],
  pl: [
    'styczniu',
    'lutym',
    'marcu',
    'kwietniu',
    'maju',
    'czerwcu',
    'lipcu',
    'sierpniu',
    'wrześniu',
    'październiku',
    'listopadzie',
    'grudniu',
  ],
  cs: [
    'lednu',
    'únoru',
    'březnu',
    'dubnu',
    'květnu',
    'červnu',
    'červenci',
    'srpnu',
    'září',
    'říjnu',
    'listopadu',
    'prosinci',
  ],
  hr: [
    'siječnju',
    'veljači',
    'ožujku',
    'travnju',
    'svibnju',
    'lipnju',
    'srpnju',
    'kolovozu',
    'rujnu',
    'listopadu',
    'studenom',
    'prosincu',
  ],
  // Greek says "in June" with the accusative, Hungarian with the possessive of the year and -ban/-ben.
  el: [
    'Ιανουάριο',
    'Φεβρουάριο',
    'Μάρτιο',
    'Απρίλιο',
    'Μάιο',
    'Ιούνιο',
    'Ιούλιο',
    'Αύγουστο',
    'Σεπτέμβριο',
    'Οκτώβριο',
    'Νοέμβριο',
    'Δεκέμβριο',
  ],
  hu: [
    'januárjában',
    'februárjában',
    'márciusában',
    'áprilisában',
    'májusában',
    'júniusában',
    'júliusában',
    'augusztusában',
    'szeptemberében',
    'októberében',
    'novemberében',
    'decemberében',
  ],
};

// Turkish adds the locative to the year as it is read aloud: its last spoken number decides.
const EK_UNITES = ['', 'de', 'de', 'te', 'te', 'te', 'da', 'de', 'de', 'da'];
const EK_DIZAINES = ['', 'da', 'de', 'da', 'ta', 'de', 'ta', 'te', 'de', 'da'];

/** The Turkish locative of a year: "2025'te", "2026'da", "2020'de", "2000'de". */
export function anneeLocatifTurc(annee: number): string {
  const a = Math.abs(Math.trunc(annee));
  const ek =
    a % 10 !== 0
      ? EK_UNITES[a % 10]
      : a % 100 !== 0
        ? EK_DIZAINES[(a % 100) / 10]
        : // yüz, bin: both take -de
          'de';
  return `${annee}'${ek}`;
}

type Phrase = (m: { nom: string; mois: number; annee: number; label: string }) => string;

// "in <month> <year>" in each language, where the month is put in the case that word asks for.
const DANS: Readonly<Record<string, Phrase>> = {
  fr: ({ nom, annee }) => `en ${nom} ${annee}`,
  en: ({ label }) => `in ${label}`,
  es: ({ label }) => `en ${label}`,
  it: ({ label }) => `a ${label}`,
  pt: ({ label }) => `em ${label}`,
  de: ({ label }) => `im ${label}`,
  nl: ({ label }) => `in ${label}`,
  ro: ({ label }) => `în ${label}`,
  sq: ({ label }) => `në ${label}`,
  bg: ({ label }) => `през ${label}`,
  ar: ({ label }) => `في ${label}`,
  hi: ({ label }) => `${label} में`,
  ta: ({ label }) => `${label} இல்`,
  zh: ({ label }) => label,
  tr: ({ nom, annee }) => `${nom} ${anneeLocatifTurc(annee)}`,
  ru: ({ mois, annee }) => `в ${LOCATIFS.ru[mois]} ${annee} г.`,
  uk: ({ mois, annee }) => `у ${LOCATIFS.uk[mois]} ${annee} р.`,
  // "we" before the cluster of "wrzesień"
  pl: ({ mois, annee }) => `${mois === 8 ? 'we' : 'w'} ${LOCATIFS.pl[mois]} ${annee}`,
  cs: ({ mois, annee }) => `v ${LOCATIFS.cs[mois]} ${annee}`,
  hr: ({ mois, annee }) => `u ${LOCATIFS.hr[mois]} ${annee}.`,
  el: ({ mois, annee }) => `τον ${LOCATIFS.el[mois]} του ${annee}`,
  hu: ({ mois, annee }) => `${annee} ${LOCATIFS.hu[mois]}`,
};

/** "in <month> <year>" as the language writes it: "en juin 2025", "в июне 2025 г.", "2025 júniusában". */
export function dansMoisAnnee(noms: readonly string[], locale: string, annee: number, mois: number): string {
  const nom = nomMoisPhrase(noms, locale, mois);
  const label = moisAnnee(noms, locale, annee, mois);
  const phrase = DANS[langueDe(locale)];
  return phrase ? phrase({ nom, mois, annee, label }) : label;
}

/** A text that begins with a month written in lower case, with its first letter raised. */
export function majusculeDebut(texte: string, locale: string): string {
  const premier = texte.charAt(0);
  return premier.toLocaleUpperCase(locale) + texte.slice(premier.length);
}
