import { useLangue } from '../services/useLangue';

/** The value of the "+ Créer une catégorie…" option of a select: no label can take it. */
export const CREER = '\u0000creer';

export interface ChampNouvelleCategorieProps {
  valeur: string;
  onChange: (texte: string) => void;
  /** Enter or leaving the field. */
  onValider: () => void;
  /** Escape: the field goes, the dialog around it stays. */
  onAbandonner: () => void;
  className?: string;
}

/** The field that "+ Créer une catégorie…" opens, focused. */
export function ChampNouvelleCategorie({
  valeur,
  onChange,
  onValider,
  onAbandonner,
  className = 'doc-nouvelle-categorie',
}: ChampNouvelleCategorieProps) {
  const { t } = useLangue();
  return (
    <input
      type="text"
      className={className}
      autoFocus
      value={valeur}
      placeholder={t('doc.nomCategoriePh')}
      title={t('doc.nomCategoriePh')}
      aria-label={t('doc.nomCategoriePh')}
      onChange={(e) => onChange(e.target.value)}
      onBlur={onValider}
      onKeyDown={(e) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          e.stopPropagation();
          onValider();
        } else if (e.key === 'Escape') {
          e.preventDefault();
          e.stopPropagation();
          onAbandonner();
        }
      }}
    />
  );
}
