// The second step of deleting a record asks for its name retyped: spaces, runs
// of white space and letter case do not count.

function comparable(texte: string): string {
  return texte.trim().replace(/\s+/g, ' ').toLocaleLowerCase('fr-FR');
}

/** True when the name typed is the record's name, and the box is ticked. */
export function suppressionPermise(tape: string, nom: string, coche: boolean): boolean {
  return coche && comparable(tape) === comparable(nom);
}
