export interface GlypheDrapeauProps {
  couleur: string;
  /** Filled cloth; otherwise an outline. */
  plein: boolean;
  taille?: number;
  /** A small "+" beside the pole (a flag still to choose). */
  plus?: boolean;
}

/** A flag on its pole, on a 24-unit square. */
export function GlypheDrapeau({ couleur, plein, taille = 13, plus = false }: GlypheDrapeauProps) {
  return (
    <svg width={taille} height={taille} viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      <path d="M5 22V3" stroke={couleur} strokeWidth={2.4} strokeLinecap="round" />
      <path
        d="M5 4h12.5l-3 4.5 3 4.5H5z"
        fill={plein ? couleur : 'none'}
        stroke={couleur}
        strokeWidth={2}
        strokeLinejoin="round"
      />
      {plus ? <path d="M16 17v6M13 20h6" stroke={couleur} strokeWidth={2} strokeLinecap="round" /> : null}
    </svg>
  );
}
