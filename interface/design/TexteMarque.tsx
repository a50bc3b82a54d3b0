import { interpoler, langueCourante, traduire } from '../services/langue';

export interface MorceauTexte {
  texte: string;
  gras: boolean;
}

const MARQUE_GRAS = /(<b>|<\/b>|\*\*)/;

/**
 * A text cut at its bold markers ("<b>…</b>" or "**…**"), each piece then filled by
 * `remplir`. Values go in after the cut, so a value holding markers (a title from an
 * imported file) never turns anything bold.
 */
export function morceauxMarques(modele: string, remplir: (morceau: string) => string): MorceauTexte[] {
  const morceaux: MorceauTexte[] = [];
  let gras = false;
  for (const partie of modele.split(MARQUE_GRAS)) {
    if (partie === '<b>') gras = true;
    else if (partie === '</b>') gras = false;
    else if (partie === '**') gras = !gras;
    else if (partie !== '') morceaux.push({ texte: remplir(partie), gras });
  }
  return morceaux;
}

/** A text without its "<b>" markers, for a plain tooltip. */
export function sansBalises(texte: string): string {
  return texte.replace(/<\/?b>/g, '');
}

/**
 * The dictionary text of a key with its bold markers read, and its values (record
 * data among them) inserted as plain text.
 */
export function TexteMarque({ cle, valeurs = {} }: { cle: string; valeurs?: Record<string, unknown> }) {
  const elide = langueCourante() === 'fr';
  const morceaux = morceauxMarques(traduire(cle), (m) => interpoler(m, valeurs, elide));
  return <>{morceaux.map((m, i) => (m.gras ? <strong key={i}>{m.texte}</strong> : m.texte))}</>;
}
