import { useEffect, useRef, useSyncExternalStore } from 'react';
import { useOuverturePresente } from '../design/useOuverturePresente';
import {
  ecouterZoom,
  gesteMolette,
  niveauxZoom,
  pasZoom,
  raccourciZoom,
  reglerZoom,
  revisionZoom,
  zoomMesure,
} from './zoom';

export interface MotsCadran {
  aria?: string;
  geste?: string;
  normal?: string;
  inconnu?: string;
}

const MOTS: Required<MotsCadran> = {
  aria: 'Taille du texte',
  geste: 'molette pour ajuster, clic pour revenir à la taille normale',
  normal: 'Revenir à la taille normale',
  inconnu: 'Taille modifiée au clavier : valeur non mesurable ici',
};

const CENTRE = 25;
const RAYON = 22.4;
const POSITION_NORMALE = niveauxZoom.indexOf(1);

/** Arcs around the dial, angles clockwise from the right (the top is −90°). */
const ARCS: readonly { niveau: number; de: number; a: number }[] = [
  { niveau: 1.1, de: -85, a: -45 },
  { niveau: 1.25, de: -35, a: 5 },
  { niveau: 1.5, de: 15, a: 55 },
  { niveau: 0.9, de: -95, a: -160 },
  { niveau: 0.8, de: -170, a: -235 },
];
const ARC_NORMAL = { de: -94.5, a: -85.5 };

function point(angle: number): string {
  const r = (angle * Math.PI) / 180;
  return `${(CENTRE + RAYON * Math.cos(r)).toFixed(2)} ${(CENTRE + RAYON * Math.sin(r)).toFixed(2)}`;
}

export function cheminArcCadran(de: number, a: number): string {
  const sens = a > de ? 1 : 0;
  const grand = Math.abs(a - de) > 180 ? 1 : 0;
  return `M ${point(de)} A ${RAYON} ${RAYON} 0 ${grand} ${sens} ${point(a)}`;
}

/** Whether the arc of `niveau` is lit for the measured level (none when unmeasurable). */
export function arcAllume(niveau: number, mesure: number | null): boolean {
  if (mesure === null) return false;
  const ecart = niveauxZoom.indexOf(niveau as (typeof niveauxZoom)[number]) - POSITION_NORMALE;
  const ecartMesure = niveauxZoom.indexOf(mesure as (typeof niveauxZoom)[number]) - POSITION_NORMALE;
  return Math.sign(ecart) === Math.sign(ecartMesure) && Math.abs(ecart) <= Math.abs(ecartMesure);
}

/** The circular text-size control: wheel to adjust, click for the normal size. */
export function CadranTailleTexte({ mots }: { mots?: MotsCadran }) {
  useSyncExternalStore(ecouterZoom, revisionZoom);
  const ouverture = useOuverturePresente();
  const bouton = useRef<HTMLButtonElement>(null);
  const textes = { ...MOTS, ...mots };

  useEffect(() => {
    const element = bouton.current;
    if (!element) return;
    const geste = gesteMolette();
    // Not passive: the page must not scroll while the wheel sets the size.
    const molette = (e: WheelEvent) => {
      if (e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      const pas = geste(e.deltaY, e.deltaMode, e.timeStamp);
      if (pas !== 0) void reglerZoom(pasZoom(pas));
    };
    element.addEventListener('wheel', molette, { passive: false });
    return () => element.removeEventListener('wheel', molette);
  }, [ouverture]);

  if (ouverture) return null;
  const mesure = zoomMesure();
  const valeur = mesure === null ? textes.inconnu : `${Math.round(mesure * 100)} %`;
  const raccourci = raccourciZoom();
  const infobulle = `${textes.aria} : ${textes.geste}` + (raccourci ? ` (${raccourci})` : '');
  const trait = (allume: boolean) =>
    allume
      ? { stroke: 'var(--blue)', strokeWidth: 3.2 }
      : { stroke: 'rgba(120,133,152,.42)', strokeWidth: 2.1 };

  return (
    <>
      <button
        ref={bouton}
        type="button"
        className={'cadran-taille disque-metal' + (mesure === null ? ' cadran-inconnu' : '')}
        title={infobulle}
        aria-label={`${textes.aria} : ${valeur}. ${textes.normal}.`}
        data-niveau={mesure ?? ''}
        onClick={() => void reglerZoom(1)}
        onKeyDown={(e) => {
          const pas =
            e.key === 'ArrowUp' || e.key === 'ArrowRight'
              ? 1
              : e.key === 'ArrowDown' || e.key === 'ArrowLeft'
                ? -1
                : 0;
          if (!pas) return;
          e.preventDefault();
          void reglerZoom(pasZoom(pas));
        }}
      >
        <svg
          className="cadran-arcs"
          width={50}
          height={50}
          viewBox="0 0 50 50"
          aria-hidden="true"
          focusable="false"
        >
          <path
            d={cheminArcCadran(ARC_NORMAL.de, ARC_NORMAL.a)}
            fill="none"
            strokeLinecap="round"
            data-arc="1"
            data-allume={mesure !== null}
            {...trait(mesure !== null)}
          />
          {ARCS.map(({ niveau, de, a }) => {
            const allume = arcAllume(niveau, mesure);
            return (
              <path
                key={niveau}
                d={cheminArcCadran(de, a)}
                fill="none"
                strokeLinecap="round"
                data-arc={niveau}
                data-allume={allume}
                {...trait(allume)}
              />
            );
          })}
        </svg>
        <span className="disque-metal-face">
          <svg
            className="cadran-loupe"
            width={20}
            height={20}
            viewBox="0 0 20 20"
            fill="none"
            stroke="#33405A"
            strokeWidth={2.4}
            strokeLinecap="round"
            aria-hidden="true"
            focusable="false"
            style={{ opacity: mesure === null ? 0.4 : 1 }}
          >
            <circle cx={8.5} cy={8.5} r={6.5} />
            <path d="M13.2 13.2L18 18" />
          </svg>
        </span>
      </button>
      <span className="pour-lecture" aria-live="polite">
        {valeur}
      </span>
    </>
  );
}
