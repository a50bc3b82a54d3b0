// The icons repeated on every document card, drawn once as symbols of the screen and
// reused by reference: a card then creates two elements an icon instead of a whole
// drawing, which keeps a list of hundreds of cards quick to draw again.

import { useId } from 'react';
import { elementsDessin } from '../design/Icone';
import { icones } from '../design/icones';

export const nomsIconesCartes = ['document', 'trombone', 'courriel', 'attention', 'croix'] as const;
export type NomIconeCarte = (typeof nomsIconesCartes)[number];

/** The symbols, once per screen; `prefixe` names them apart from another screen's. */
export function SymbolesIcones({ prefixe }: { prefixe: string }) {
  return (
    <svg width={0} height={0} style={{ position: 'absolute' }} aria-hidden="true" focusable="false">
      <defs>
        {nomsIconesCartes.map((nom) => (
          <symbol key={nom} id={`${prefixe}${nom}`} viewBox="0 0 24 24">
            {elementsDessin(icones[nom])}
          </symbol>
        ))}
      </defs>
    </svg>
  );
}

/** The prefix of the symbols of one screen. */
export function usePrefixeIcones(): string {
  return `ic${useId().replace(/[^A-Za-z0-9_-]/g, '')}-`;
}

/** One card icon by reference; its strokes come from the class "ic-carte". */
export function IconeCarte({
  prefixe,
  nom,
  taille,
  estompee = false,
}: {
  prefixe: string;
  nom: NomIconeCarte;
  taille: number;
  estompee?: boolean;
}) {
  return (
    <svg
      className={estompee ? 'ic-carte estompee' : 'ic-carte'}
      width={taille}
      height={taille}
      aria-hidden="true"
      focusable="false"
    >
      <use href={`#${prefixe}${nom}`} />
    </svg>
  );
}
