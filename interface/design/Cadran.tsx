// The semicircular budget gauge: received income as an arc, counted charges
// (and, when given, all charges) as markers, and the rest to live on written
// in its middle. Angles run from 0° (left end) over the top to 180° (right end).

import { useId, useLayoutEffect, useRef, type CSSProperties } from 'react';
import { useLangue } from '../services/useLangue';
import './Cadran.css';
import { formaterEurosCentimes } from '../modele/montants';
import {
  couleurAmbre,
  couleurOrange,
  couleursStatut,
  melangerCouleurs,
  motStatut,
  statutMois,
  type StatutMois,
} from '../modele/statut';

export interface CadranProps {
  ressources: number;
  chargesComptees: number;
  reste: number;
  /** Personal charges not counted, drawn as a second marker. */
  perso?: number;
  /** Plays a sparkle burst from the ball. */
  etincelle?: boolean;
  statut?: StatutMois;
}

const CX = 140;
const CY = 136;
const RAYON = 92;
/** The amount's size, and the widest it may run inside the arc (at its letters' top). */
const TAILLE_MONTANT = 31;
const LARGEUR_MONTANT = 128;

function point(angle: number, rayon: number): [number, number] {
  const a = (angle * Math.PI) / 180;
  return [CX - rayon * Math.cos(a), CY - rayon * Math.sin(a)];
}

function n(x: number): string {
  return String(Math.round(x * 100) / 100);
}

/** An arc drawn clockwise on screen from one angle to the other. */
export function cheminArc(de: number, a: number, rayon: number): string {
  const [x1, y1] = point(de, rayon);
  const [x2, y2] = point(a, rayon);
  const grand = a - de > 180 ? 1 : 0;
  return `M ${n(x1)} ${n(y1)} A ${rayon} ${rayon} 0 ${grand} 1 ${n(x2)} ${n(y2)}`;
}

/** Angle, distance (px), radius, white or status colour, delay (ms) of each sparkle. */
const ETINCELLES: readonly (readonly [number, number, number, boolean, number])[] = [
  [6, 34, 3, true, 0],
  [41, 21, 3.6, false, 55],
  [77, 38, 2.3, true, 20],
  [113, 15, 3.2, true, 100],
  [146, 29, 2.6, false, 35],
  [172, 13, 3.4, true, 130],
  [204, 26, 2.1, true, 70],
  [237, 19, 3.5, false, 15],
  [269, 36, 2.8, true, 115],
  [298, 14, 3.1, true, 85],
  [326, 24, 2.4, false, 45],
  [351, 40, 3.3, true, 145],
];

function Repere({ angle, couleur }: { angle: number; couleur: string }) {
  const [x1, y1] = point(angle, 98);
  const [x2, y2] = point(angle, 90.6);
  const tige = { x1: n(x1), y1: n(y1), x2: n(x2), y2: n(y2), strokeLinecap: 'round' as const };
  // A triangle pointing inwards: its tip on the stem, its base 4° either side.
  const triangle = [point(angle, 98), point(angle - 4, 111), point(angle + 4, 111)]
    .map(([x, y]) => `${n(x)},${n(y)}`)
    .join(' ');
  return (
    <g>
      <line {...tige} stroke="#fff" strokeWidth={4} opacity={0.95} />
      <line {...tige} stroke="#334155" strokeWidth={2.2} />
      <polygon points={triangle} fill="#fff" stroke="#fff" strokeWidth={4.4} strokeLinejoin="round" />
      <polygon points={triangle} fill={couleur} stroke={couleur} strokeWidth={2.8} strokeLinejoin="round" />
    </g>
  );
}

export function Cadran({
  ressources,
  chargesComptees,
  reste,
  perso = 0,
  etincelle = false,
  statut,
}: CadranProps) {
  const { t } = useLangue();
  // Each gauge suffixes its gradient and filter ids, so several can share a page;
  // only letters, digits, "_" and "-" go into an address such as url(#…).
  const suffixe = useId().replace(/[^A-Za-z0-9_-]/g, '');
  const s = statut ?? statutMois(ressources, chargesComptees);
  const couleur = couleursStatut[s.cls];
  const R = ressources;
  const C = chargesComptees;
  const echelle = Math.max(C * 1.6, R * 1.12, 1);
  const W = Math.min(Math.max(R / echelle, 0), 1) * 180;
  const angleCharges = Math.min(C / echelle, 1) * 180;
  const angleTout = Math.min((C + perso) / echelle, 1) * 180;
  const [bx, by] = point(Math.max(W, 0.5), RAYON);
  const idDegrade = `cf-arc-${suffixe}`;
  const idFlou = `cf-flou-${suffixe}`;
  const idBille = `cf-bille-${suffixe}`;
  const texteReste = formaterEurosCentimes(reste);
  // A long amount (four digits and more) is drawn smaller, so that it stays inside the arc.
  const montant = useRef<SVGTextElement>(null);
  useLayoutEffect(() => {
    const element = montant.current;
    if (!element || typeof element.getComputedTextLength !== 'function') return;
    element.setAttribute('font-size', String(TAILLE_MONTANT));
    const longueur = element.getComputedTextLength();
    if (longueur > LARGEUR_MONTANT)
      element.setAttribute('font-size', ((TAILLE_MONTANT * LARGEUR_MONTANT) / longueur).toFixed(1));
  }, [texteReste]);
  const description = t('cadran.aria', {
    recu: formaterEurosCentimes(R),
    apayer: formaterEurosCentimes(C),
    reste: formaterEurosCentimes(reste),
    mot: motStatut(t, s),
  });

  return (
    <svg
      viewBox="0 0 280 172"
      role="img"
      aria-label={description}
      style={{ width: '100%', maxWidth: 330, display: 'block', margin: '0 auto' }}
    >
      <defs>
        <linearGradient id={idDegrade} gradientUnits="userSpaceOnUse" x1={0} y1={44} x2={0} y2={136}>
          <stop offset="0%" stopColor={melangerCouleurs(couleur, '#ffffff', 0.42)} />
          <stop offset="55%" stopColor={couleur} />
          <stop offset="100%" stopColor={melangerCouleurs(couleur, '#1e293b', 0.22)} />
        </linearGradient>
        <filter id={idFlou} x="-20%" y="-20%" width="140%" height="140%">
          <feGaussianBlur stdDeviation={5} />
        </filter>
        <radialGradient id={idBille} cx="35%" cy="30%" r="80%">
          <stop offset="0%" stopColor={melangerCouleurs(couleur, '#ffffff', 0.55)} />
          <stop offset="100%" stopColor={couleur} />
        </radialGradient>
      </defs>

      <path
        d={cheminArc(0, 180, RAYON)}
        transform="translate(0 1.4)"
        fill="none"
        stroke="rgba(255,255,255,.95)"
        strokeWidth={16}
        strokeLinecap="round"
      />
      <path
        d={cheminArc(0, 180, RAYON)}
        fill="none"
        stroke="rgba(34,52,84,.13)"
        strokeWidth={14}
        strokeLinecap="round"
      />
      <path d={cheminArc(0, 180, 96.2)} fill="none" stroke="rgba(34,52,84,.10)" strokeWidth={2} />

      {W > 0.6 && (
        <g data-arc="revenus">
          <path
            d={cheminArc(0, W, RAYON)}
            fill="none"
            stroke={couleur}
            strokeWidth={19}
            opacity={0.3}
            filter={`url(#${idFlou})`}
            strokeLinecap="round"
          />
          <path
            d={cheminArc(0, W, RAYON)}
            fill="none"
            stroke={`url(#${idDegrade})`}
            strokeWidth={14}
            strokeLinecap="round"
          />
          {W > 5 && (
            <path
              d={cheminArc(2, W - 2, 96)}
              fill="none"
              stroke="rgba(255,255,255,.55)"
              strokeWidth={2.6}
              strokeLinecap="round"
            />
          )}
        </g>
      )}

      <Repere angle={angleCharges} couleur={couleurOrange} />
      {perso > 0 && <Repere angle={angleTout} couleur={couleurAmbre} />}

      <g data-bille="">
        <circle cx={n(bx)} cy={n(by)} r={8} fill={couleur} opacity={0.15} />
        <circle cx={n(bx)} cy={n(by)} r={5} fill={`url(#${idBille})`} stroke="#fff" strokeWidth={2} />
      </g>

      {etincelle &&
        ETINCELLES.map(([angle, distance, rayon, blanc, delai], i) => {
          const a = (angle * Math.PI) / 180;
          const style = {
            '--ex': `${(Math.cos(a) * distance).toFixed(1)}px`,
            '--ey': `${(Math.sin(a) * distance).toFixed(1)}px`,
            animationDelay: `${delai}ms`,
          } as CSSProperties;
          return (
            <circle
              key={i}
              className="cf-etincelle"
              cx={n(bx)}
              cy={n(by)}
              r={rayon}
              fill={blanc ? '#fff' : couleur}
              stroke={blanc ? couleur : '#fff'}
              strokeWidth={0.9}
              style={style}
            />
          );
        })}

      <text
        ref={montant}
        x={CX}
        y={106}
        textAnchor="middle"
        fontSize={TAILLE_MONTANT}
        fontWeight={600}
        style={{ fontVariantNumeric: 'tabular-nums', fill: s.cls === 'bad' ? '#b91c1c' : 'var(--ink)' }}
      >
        {texteReste}
      </text>
      <text
        x={CX}
        y={126}
        textAnchor="middle"
        fontSize={11.5}
        fontWeight={500}
        style={{ fill: 'var(--muted)' }}
      >
        {t('cadran.resteAVivre')}
      </text>
    </svg>
  );
}
