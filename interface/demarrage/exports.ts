// The JSON export of a record: its file name and its content.

import { nomAffichageDossier } from '../station/carte';

/** People's names folded for file names: base letters, lower case, runs of anything else as one "-". */
export function slugFichier(texte: string): string {
  return texte
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

const deux = (n: number) => String(n).padStart(2, '0');

/** The local date and time as YYYY-MM-DD-HHhMM. */
export function horodatageExport(date: Date): string {
  return (
    `${date.getFullYear()}-${deux(date.getMonth() + 1)}-${deux(date.getDate())}` +
    `-${deux(date.getHours())}h${deux(date.getMinutes())}`
  );
}

/** "dossier-" + the display name's slug ("dossier" when nothing is left) + "-" + the stamp + ".json". */
export function nomExportJson(dossier: unknown, date: Date): string {
  const slug = slugFichier(nomAffichageDossier(dossier)) || 'dossier';
  return `dossier-${slug}-${horodatageExport(date)}.json`;
}

/** The record with its file family and the application version, indented by two spaces. */
export function contenuExportJson(dossier: object, version: string): string {
  return JSON.stringify({ ...dossier, formatFamille: 'orv-dossier', appVersion: version }, null, 2);
}
