import { Icone } from '../design/Icone';
import { drapeauxLangues } from './drapeauxLangues';
import { tableLangues, type CodeLangue } from '../services/langue';

export interface DrapeauLangueProps {
  code: CodeLangue;
  /** Diameter in px. */
  taille: number;
}

/**
 * The circular flag of a language, or a dark circle with a white globe when the
 * language has no flag. Decorative: the control that holds it carries the name.
 */
export function DrapeauLangue({ code, taille }: DrapeauLangueProps) {
  const pays = tableLangues[code]?.pays;
  const image = pays ? drapeauxLangues[pays] : undefined;
  return (
    <span
      className={image ? 'drapeau-langue' : 'drapeau-langue drapeau-langue-globe'}
      style={{ width: taille, height: taille }}
      data-pays={image ? pays : undefined}
      aria-hidden="true"
    >
      {image ? (
        <img src={image} alt="" draggable={false} />
      ) : (
        <Icone nom="monde" taille={Math.round(taille * 0.6)} couleur="#fff" />
      )}
    </span>
  );
}
