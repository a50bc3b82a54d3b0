import type { CSSProperties } from 'react';
import { useLangue } from '../services/useLangue';
import { Icone } from './Icone';

export interface BoutonCorbeilleProps {
  /** Number of records in the trash. */
  n: number;
  onClick?: () => void;
  className?: string;
  style?: CSSProperties;
}

/** Opens the record trash; drawn only when the trash holds something. */
export function BoutonCorbeille({ n, onClick, className = 'btn ghost', style }: BoutonCorbeilleProps) {
  const { t } = useLangue();
  if (!n || !onClick) return null;
  return (
    <button
      type="button"
      className={className}
      style={style}
      onClick={onClick}
      aria-label={t('corbeille.aria', { n })}
    >
      <Icone nom="corbeille" taille={14} /> {t('corbeille.btnOuvrir', { n })}
    </button>
  );
}
