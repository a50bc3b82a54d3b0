// One indicator tile of the dashboard: icon, label, value, a bar of the ratio and a
// foot text; a button when it leads to a screen.

import type { ReactNode } from 'react';
import { Icone } from '../design/Icone';
import type { NomIcone } from '../design/icones';
import { largeurBarre } from './tableauDeBord';

export interface TuileIndicateurProps {
  icone: NomIcone;
  libelle: string;
  valeur: ReactNode;
  pied: ReactNode;
  /** Width of the bar, 0 to 1 once clamped. */
  ratio: number;
  seuil: number;
  /** A high ratio is a warning (housing rate, deadline), not a success. */
  inverse?: boolean;
  cls?: 'ok' | 'warn' | 'bad' | null;
  onClick?: () => void;
  tip?: string;
}

export function TuileIndicateur({
  icone,
  libelle,
  valeur,
  pied,
  ratio,
  seuil,
  inverse = false,
  cls,
  onClick,
  tip,
}: TuileIndicateurProps) {
  const classe = cls ?? (inverse && ratio > seuil ? 'warn' : null);
  const contenu = (
    <>
      <span className="tuile-tete">
        <Icone nom={icone} taille={18} />
        <span className="tuile-libelle">{libelle}</span>
      </span>
      <span className="tuile-valeur">{valeur}</span>
      <span className="tuile-barre" aria-hidden="true">
        <span style={{ width: `${largeurBarre(ratio) * 100}%` }} />
      </span>
      <span className="tuile-pied">{pied}</span>
    </>
  );
  const nom = 'tuile' + (classe ? ` ${classe}` : '');
  return onClick ? (
    <button type="button" className={nom + ' tuile-bouton'} title={tip} onClick={onClick}>
      {contenu}
    </button>
  ) : (
    <div className={nom}>{contenu}</div>
  );
}
