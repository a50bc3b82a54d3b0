import type { CSSProperties } from 'react';
import { Icone } from './Icone';

export interface BadgeVerreProps {
  nom?: string;
  /** Side in px (default 40). */
  taille?: number;
  /** Colour laid over the glass (default var(--blue)). */
  tint?: string;
  label?: string;
  tailleIcone?: number;
  /** A short text shown instead of the icon. */
  texte?: string;
  tailleTexte?: number;
}

/** A glass tile holding an icon or a short text. */
export function BadgeVerre({
  nom,
  taille = 40,
  tint = 'var(--blue)',
  label,
  tailleIcone,
  texte,
  tailleTexte,
}: BadgeVerreProps) {
  const style = {
    width: taille,
    height: taille,
    borderRadius: Math.round(taille * 0.32),
    '--tint': tint,
  } as CSSProperties;
  const nomme = label ? { role: 'img', 'aria-label': label } : {};
  if (texte !== undefined) {
    return (
      <span className="badge-verre" style={style} {...nomme}>
        <span
          className="badge-verre-texte"
          aria-hidden={label ? true : undefined}
          style={{ fontSize: tailleTexte ?? Math.round(taille * 0.3) }}
        >
          {texte}
        </span>
      </span>
    );
  }
  return (
    <span className="badge-verre" style={style} {...nomme}>
      <Icone nom={nom ?? ''} taille={tailleIcone ?? Math.round(taille * 0.5)} />
    </span>
  );
}
