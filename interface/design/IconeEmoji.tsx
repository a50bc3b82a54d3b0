import type { CSSProperties } from 'react';
import { Icone } from './Icone';
import { iconeDeEmoji } from './icones';

export interface IconeEmojiProps {
  e: string | null | undefined;
  taille?: number;
  couleur?: string;
  style?: CSSProperties;
}

/** The icon standing for an emoji; an emoji without one is shown as itself. */
export function IconeEmoji({ e, taille = 16, couleur, style }: IconeEmojiProps) {
  const nom = iconeDeEmoji(e);
  if (nom) return <Icone nom={nom} taille={taille} couleur={couleur} style={style} />;
  return (
    <span aria-hidden="true" style={{ fontSize: taille, lineHeight: 1, color: couleur, ...style }}>
      {e ?? ''}
    </span>
  );
}
