// The characters a subset face must hold, shared by scripts/polices.mjs (which makes
// the subset) and the coverage test (which keeps it whole). Runs in Node only.

/** Every character of every text in a value (a dictionary, a section, a list), line breaks apart. */
export function caracteresTextes(valeur: unknown, jeu = new Set<string>()): Set<string> {
  if (typeof valeur === 'string') {
    for (const c of valeur) if (c >= ' ') jeu.add(c);
  } else if (typeof valeur === 'object' && valeur !== null) {
    for (const v of Object.values(valeur)) caracteresTextes(v, jeu);
  }
  return jeu;
}

/** The characters the platform's date formats write in `locale`: month and day names, eras, hours. */
export function caracteresDates(locale: string): Set<string> {
  const jeu = new Set<string>();
  const styles: Intl.DateTimeFormatOptions[] = [
    { dateStyle: 'full', timeStyle: 'short' },
    { dateStyle: 'short', timeStyle: 'short' },
    { day: 'numeric', month: 'long', year: 'numeric' },
    { month: 'short' },
    { month: 'narrow' },
    { weekday: 'short' },
    { weekday: 'narrow' },
    { hour: 'numeric', hour12: true },
  ];
  for (const options of styles) {
    const format = new Intl.DateTimeFormat(locale, options);
    for (let mois = 0; mois < 12; mois++) {
      for (const jour of [1, 2, 3, 4, 5, 6, 7]) {
        caracteresTextes(format.format(new Date(2026, mois, jour, mois * 2)), jeu);
      }
    }
  }
  return jeu;
}

/** The printable ASCII characters. */
export function caracteresAscii(): Set<string> {
  return new Set(Array.from({ length: 0x7f - 0x20 }, (_, i) => String.fromCharCode(0x20 + i)));
}
