#!/usr/bin/env node
// Makes the intro film: the page icon's gauge drawn large; its dial traces itself, the
// needle sweeps up from the left and settles on its dot, which then lights up.
// 1080 × 1080, H.264, 30 images per second, 5.7 s, no sound track.
//
//   node assets/fabriquer-video.mjs [sortie.mp4]     (default: assets/intro.mp4)
//
// Each image is written as SVG, then ffmpeg rasterises and encodes the sequence.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = dirname(fileURLToPath(import.meta.url));
const sortie = resolve(process.argv[2] ?? join(ici, 'intro.mp4'));

const IMAGES_PAR_SECONDE = 30;
const DUREE_S = 5.7;
const NB_IMAGES = Math.round(IMAGES_PAR_SECONDE * DUREE_S); // 171
const COTE = 1080;

// The gauge on the page icon's 120-unit grid.
const PIVOT = [60, 84];
const RAYON_ARC = 38;
const POINT = [84, 52];
const ANGLE_FINAL = Math.atan2(-(55 - 84), 82 - 60); // the needle's rest, above the horizon
const LONGUEUR_AIGUILLE = Math.hypot(82 - 60, 55 - 84);
const LONGUEUR_ARC = Math.PI * RAYON_ARC;

const borne = (x) => Math.min(1, Math.max(0, x));
const entre = (t, debut, fin) => borne((t - debut) / (fin - debut));
const douce = (x) => x * x * (3 - 2 * x);
const sortieDouce = (x) => 1 - (1 - x) ** 3;
/** Ease-out with a slight overshoot: the needle passes its mark and comes back. */
const depassement = (x) => {
  const c = 1.4;
  return 1 + (c + 1) * (x - 1) ** 3 + c * (x - 1) ** 2;
};

function image(t) {
  const trace = douce(entre(t, 0.15, 1.1));
  const apparitionAiguille = douce(entre(t, 0.7, 1.05));
  const balayage = depassement(entre(t, 1.0, 3.3));
  const angle = Math.PI + (ANGLE_FINAL - Math.PI) * balayage;
  const pointe = [
    PIVOT[0] + LONGUEUR_AIGUILLE * Math.cos(angle),
    PIVOT[1] - LONGUEUR_AIGUILLE * Math.sin(angle),
  ];
  const eclosion = entre(t, 3.05, 3.6);
  const rayonPoint = 10 * depassement(eclosion);
  const halo = entre(t, 3.4, 5.0);
  const rayonHalo = 10 + 14 * sortieDouce(halo);
  const opaciteHalo = 0.35 * (1 - halo) * (eclosion > 0 ? 1 : 0);
  const carre = sortieDouce(entre(t, 0, 0.6));

  const echelle = (COTE / 120) * 0.8;
  const decalage = (COTE - 120 * echelle) / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${COTE}" height="${COTE}" viewBox="0 0 ${COTE} ${COTE}">
<rect width="${COTE}" height="${COTE}" fill="#EEF2F9"/>
<g transform="translate(${decalage} ${decalage}) scale(${echelle})">
  <rect x="0" y="${2 + 3 * (1 - carre)}" width="120" height="120" rx="26" fill="#101B2D" opacity="${0.06 * carre}"/>
  <rect width="120" height="120" rx="26" fill="#F0F3F8" opacity="${carre}"/>
  <path d="M22 84a38 38 0 0 1 76 0" fill="none" stroke="#101B2D" stroke-width="8.5" stroke-linecap="round"
    stroke-dasharray="${(LONGUEUR_ARC * trace).toFixed(3)} ${LONGUEUR_ARC + 20}" opacity="${trace > 0 ? 1 : 0}"/>
  <circle cx="${POINT[0]}" cy="${POINT[1]}" r="${rayonHalo.toFixed(3)}" fill="#2E5FC4" opacity="${opaciteHalo.toFixed(3)}"/>
  <circle cx="${POINT[0]}" cy="${POINT[1]}" r="${Math.max(0, rayonPoint).toFixed(3)}" fill="#2E5FC4"/>
  <path d="M${PIVOT[0]} ${PIVOT[1]}L${pointe[0].toFixed(3)} ${pointe[1].toFixed(3)}" stroke="#101B2D" stroke-width="6"
    stroke-linecap="round" opacity="${apparitionAiguille.toFixed(3)}"/>
</g>
</svg>
`;
}

const dossier = mkdtempSync(join(tmpdir(), 'intro-'));
try {
  for (let i = 0; i < NB_IMAGES; i++) {
    writeFileSync(join(dossier, `${String(i).padStart(3, '0')}.svg`), image(i / IMAGES_PAR_SECONDE));
  }
  execFileSync(
    'ffmpeg',
    [
      '-hide_banner',
      '-loglevel',
      'error',
      '-nostdin',
      '-y',
      '-framerate',
      String(IMAGES_PAR_SECONDE),
      '-i',
      join(dossier, '%03d.svg'),
      '-an',
      '-c:v',
      'libx264',
      '-preset',
      'slow',
      '-crf',
      '18',
      '-pix_fmt',
      'yuv420p',
      '-profile:v',
      'high',
      '-threads',
      '1',
      '-movflags',
      '+faststart',
      '-map_metadata',
      '-1',
      '-fflags',
      '+bitexact',
      sortie,
    ],
    { stdio: 'inherit' },
  );
} finally {
  rmSync(dossier, { recursive: true, force: true });
}
console.log(sortie);
