// Fields that keep their own text while typing and save it when the field is left,
// only when it differs from the stored value; a new stored value from outside (an
// undo, another screen) replaces the text.

import { useId, useState, type ReactNode } from 'react';

export interface ChampValideProps {
  libelle: ReactNode;
  valeur: string;
  onValider: (texte: string) => void;
  type?: string;
  maxLength?: number;
  placeholder?: string;
  pleineLargeur?: boolean;
  /** An element after the field (a call link, a copy button). */
  apres?: ReactNode;
  /** A multi-line text area instead of an input. */
  lignes?: number;
  min?: number;
  step?: number | string;
  disabled?: boolean;
  inputMode?: 'text' | 'decimal' | 'numeric' | 'tel' | 'email';
  className?: string;
}

/** The text being typed, reset whenever the stored value changes. */
export function useTexteEnCours(valeur: string) {
  const [texte, setTexte] = useState(valeur);
  const [stocke, setStocke] = useState(valeur);
  if (stocke !== valeur) {
    setStocke(valeur);
    setTexte(valeur);
  }
  return [texte, setTexte] as const;
}

export function ChampValide({
  libelle,
  valeur,
  onValider,
  type = 'text',
  maxLength,
  placeholder,
  pleineLargeur,
  apres,
  lignes,
  min,
  step,
  disabled,
  inputMode,
  className,
}: ChampValideProps) {
  const id = useId();
  const [texte, setTexte] = useTexteEnCours(valeur);
  const valider = () => {
    if (texte !== valeur) onValider(texte);
  };
  const commun = {
    id,
    value: texte,
    maxLength,
    placeholder,
    disabled,
    onChange: (e: { target: { value: string } }) => setTexte(e.target.value),
    onBlur: valider,
  };
  return (
    <div
      className={'fld champ-valide' + (pleineLargeur ? ' pleine' : '') + (className ? ` ${className}` : '')}
    >
      <label htmlFor={id}>{libelle}</label>
      <div className="champ-ligne">
        {lignes ? (
          <textarea rows={lignes} {...commun} />
        ) : (
          <input
            type={type}
            min={min}
            step={step}
            inputMode={inputMode}
            {...commun}
            onKeyDown={(e) => {
              if (e.key === 'Enter') valider();
            }}
          />
        )}
        {apres}
      </div>
    </div>
  );
}

/** Removes the focus from the field being typed in, so that it saves before a dialog closes. */
export function quitterChamp(): void {
  const actif = document.activeElement;
  if (actif instanceof HTMLElement) actif.blur();
}
