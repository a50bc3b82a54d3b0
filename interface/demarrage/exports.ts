// The JSON export of a record: its file name and its content.

import { slugFichier } from '../modele/textes';
import { nomAffichageDossier } from '../station/carte';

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
