import type { CSSProperties } from 'react';
import { Icone } from './Icone';
import { IconeEmoji } from './IconeEmoji';
import { iconesSources } from './icones';

export interface IconeSourceProps {
  /** The income source's key. */
  cle: string | null | undefined;
  /** The source's emoji, drawn when the source has no icon of its own. */
  e?: string | null;
  taille?: number;
  couleur?: string;
  style?: CSSProperties;
}

export function IconeSource({ cle, e, taille = 16, couleur, style }: IconeSourceProps) {
  const nom = cle && Object.hasOwn(iconesSources, cle) ? iconesSources[cle] : null;
  if (nom) return <Icone nom={nom} taille={taille} couleur={couleur} style={style} />;
  return <IconeEmoji e={e} taille={taille} couleur={couleur} style={style} />;
}
