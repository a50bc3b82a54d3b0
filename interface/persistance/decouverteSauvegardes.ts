// Backup folders found on this computer by their marker file, wherever they were
// moved and whatever they are now called; and whether a folder's own name tells
// which software made it (the program finds it by its marker, so it may be renamed).

import { retrouverSauvegardes } from '../services/pontNatif';

/** The backup folders the shell finds, shortest path first, then in the locale's order. */
export async function chercherSauvegardes(): Promise<string[]> {
  const trouves = (await retrouverSauvegardes()).filter((c): c is string => typeof c === 'string');
  return [...trouves].sort((a, b) => a.length - b.length || a.localeCompare(b));
}

const motsTrahissants = ['lumesse', 'sorelle', 'velaune'];

/** True when the folder's last name (not the folders above it) names one of the suite's programs. */
export function nomTrahit(chemin: string | null | undefined): boolean {
  const morceaux = (chemin ?? '').replace(/[/\\]+$/, '').split(/[/\\]/);
  const nom = (morceaux[morceaux.length - 1] ?? '').toLowerCase();
  return motsTrahissants.some((mot) => nom.includes(mot));
}
