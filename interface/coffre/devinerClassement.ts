// The classification guessed from a file name alone: issuer, type, year and month.
// Pure: the documents screen runs it on every picked, dropped or found file.

import { moisFrancais } from './vocabulaire';

export interface Devinette {
  /** An issuer, or '' */
  source: string;
  /** One of the seven guessable document types, or '' */
  type: string;
  /** Four-digit year, or '' */
  annee: string;
  /** A French month name in lower case, or '' */
  mois: string;
}

/** Lower case without diacritics; spaces and punctuation kept. */
export function plier(texte: string): string {
  return texte
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '');
}

/** The folded text reduced to a to z and 0 to 9. */
export function compacter(texte: string): string {
  return plier(texte).replace(/[^a-z0-9]/g, '');
}

const contientUn = (texte: string, mots: readonly string[]) => mots.some((m) => texte.includes(m));

/** The issuer a compact name points to, or ''. */
export function devinerEmetteur(compact: string): string {
  if (
    compact === 'caf' ||
    compact.includes('allocationsfamiliales') ||
    /(?:^|[^a-z])caf(?:[^a-z]|$)/.test(compact)
  )
    return 'CAF';
  if (contientUn(compact, ['impot', 'dgfip', 'imposition'])) return 'Impôts';
  if (compact.includes('urssaf')) return 'URSSAF';
  if (compact.includes('mutuelle')) return 'Mutuelle';
  if (contientUn(compact, ['francetravail', 'poleemploi'])) return 'France Travail';
  if (compact.includes('banque') || /releve.?bancaire/.test(compact) || compact.endsWith('rib'))
    return 'Banque';
  if (contientUn(compact, ['quittance', 'loyer', 'bailleur'])) return 'Bailleur';
  return '';
}

const TYPES_DEVINES: ReadonlyArray<readonly [readonly string[], string]> = [
  [['bulletin', 'paie', 'paye', 'salaire', 'fichedepaye'], 'Fiche de paye'],
  [['notif', 'notification', 'decision'], 'Notification / décision'],
  [['attestation'], 'Attestation'],
  [['avis', 'imposition'], "Avis d'imposition"],
  [['releve', 'decompte'], 'Relevé / décompte'],
  [['courrier', 'lettre'], 'Courrier'],
  [['justif'], 'Justificatif'],
];

/** The month names as searched: without diacritics, four letters ("mai" has three). */
const RACINES_MOIS = moisFrancais.map((m) => plier(m).slice(0, 4));

/** A month number followed by a year: "03_2024", "122023", "11.2023"… */
const MOIS_CHIFFRE = /(?:^|\D)(0[1-9]|1[0-2])[-_./ ]?20\d\d/;

export function devinerClassement(nomFichier: string, emetteursConnus: readonly string[] = []): Devinette {
  const plie = plier(nomFichier);
  const compact = plie.replace(/[^a-z0-9]/g, '');

  let source = '';
  for (const emetteur of emetteursConnus) {
    const c = compacter(emetteur);
    if (c.length >= 3 && compact.includes(c)) {
      source = emetteur;
      break;
    }
  }
  if (!source) source = devinerEmetteur(compact);

  const type = TYPES_DEVINES.find(([mots]) => contientUn(compact, mots))?.[1] ?? '';
  let annee = /20\d\d/.exec(plie)?.[0] ?? '';

  let mois = '';
  const i = RACINES_MOIS.findIndex((racine) => compact.includes(racine));
  if (i >= 0) mois = moisFrancais[i];
  else {
    const m = MOIS_CHIFFRE.exec(nomFichier);
    if (m) mois = moisFrancais[Number(m[1]) - 1];
  }

  // A tax notice received in a year concerns the year before, as a whole.
  if (type === "Avis d'imposition") {
    mois = '';
    if (annee) annee = String(Number(annee) - 1);
  }
  return { source, type, annee, mois };
}

/** True when the guess found anything. */
export function aDevine(d: Devinette): boolean {
  return d.source !== '' || d.type !== '' || d.annee !== '' || d.mois !== '';
}
