// People's names folded for file names.

/** Base letters, lower case, runs of anything else as one "-", no "-" at either end. */
export function slugFichier(texte: string): string {
  return texte
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}
