import { useEffect, useRef } from 'react';
import { elementsDessin } from './Icone';
import { dessinVoile } from './icones';
import { useOuverturePresente } from './useOuverturePresente';

export interface MotsVoile {
  bouton?: string;
  titre?: string;
  reprendre?: string;
}

export interface VoileEcranProps {
  visible: boolean;
  actif: boolean;
  onPoser: () => void;
  onLever: () => void;
  mots?: MotsVoile;
}

const MOTS: Required<MotsVoile> = {
  bouton: "Masquer l'écran",
  titre: 'Protection de la vie privée activée',
  reprendre: "Réafficher l'écran",
};

function OeilBarre() {
  return (
    <svg
      width={20}
      height={20}
      viewBox="0 0 24 24"
      fill="none"
      stroke="#33405A"
      strokeWidth={2.2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {elementsDessin(dessinVoile)}
    </svg>
  );
}

/** The privacy veil over the whole window, and the floating button that lays and lifts it. */
export function VoileEcran({ visible, actif, onPoser, onLever, mots }: VoileEcranProps) {
  const ouverture = useOuverturePresente();
  const textes = { ...MOTS, ...mots };
  const lever = useRef(onLever);
  lever.current = onLever;

  useEffect(() => {
    if (!actif) return;
    // Before anything else on the page, dialogs included: the veil lies over them.
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopImmediatePropagation();
      lever.current();
    };
    window.addEventListener('keydown', touche, true);
    return () => window.removeEventListener('keydown', touche, true);
  }, [actif]);

  if (!actif && (!visible || ouverture)) return null;
  const nomBouton = actif ? textes.reprendre : textes.bouton;
  return (
    <>
      {actif ? (
        <div className="vgl-voile" aria-hidden="true">
          <div className="vgl-titre">
            <OeilBarre />
            <span>{textes.titre}</span>
          </div>
        </div>
      ) : null}
      <button
        type="button"
        className={'vgl-pastille disque-metal' + (actif ? ' vgl-on' : '')}
        aria-pressed={actif}
        aria-label={nomBouton}
        title={nomBouton}
        onClick={actif ? onLever : onPoser}
      >
        <span className="disque-metal-face">
          <OeilBarre />
        </span>
      </button>
    </>
  );
}
