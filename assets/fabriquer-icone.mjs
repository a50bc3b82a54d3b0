#!/usr/bin/env node
// Draws the application icon, a compass (blue outer circle, grey dial, four-point rose
// with N, E, S and W, orange needle from lower left to upper right), as SVG and
// rasterises it to a 512 × 512 RGBA PNG with ffmpeg's SVG decoder. The SVG is kept too:
// it is the scalable icon of the installed program.
//
//   node assets/fabriquer-icone.mjs [sortie.png [sortie.svg]]
//   (defaults: assets/icone.png, assets/icone.svg)

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = dirname(fileURLToPath(import.meta.url));
const sortie = resolve(process.argv[2] ?? join(ici, 'icone.png'));
const sortieSvg = resolve(process.argv[3] ?? join(ici, 'icone.svg'));

const C = 256; // centre

/** Point at `r` from the centre, `deg` degrees clockwise from north. */
function polaire(r, deg) {
  const a = (deg * Math.PI) / 180;
  return [C + r * Math.sin(a), C - r * Math.cos(a)];
}
const pt = ([x, y]) => `${x.toFixed(2)},${y.toFixed(2)}`;

// Four-point rose: each arm is two facets, one light and one shaded.
function rose() {
  let s = '';
  for (const [cap, long] of [
    [0, 138],
    [90, 138],
    [180, 138],
    [270, 138],
    [45, 70],
    [135, 70],
    [225, 70],
    [315, 70],
  ]) {
    const large = long > 100 ? 22 : 13;
    const pointe = polaire(long, cap);
    const gauche = polaire(large, cap - 45);
    const droite = polaire(large, cap + 45);
    const centre = [C, C];
    const [clair, sombre] = long > 100 ? ['#B9C1CC', '#7D8794'] : ['#CDD3DB', '#A3ABB6'];
    s += `<polygon points="${pt(centre)} ${pt(gauche)} ${pt(pointe)}" fill="${clair}"/>`;
    s += `<polygon points="${pt(centre)} ${pt(droite)} ${pt(pointe)}" fill="${sombre}"/>`;
  }
  return s;
}

// The cardinal letters, drawn as strokes so that no installed font is needed.
function lettre(l, [x, y]) {
  const h = 19; // half height
  const chemins = {
    N: `M${x - 13} ${y + h}V${y - h}L${x + 13} ${y + h}V${y - h}`,
    E: `M${x + 12} ${y - h}H${x - 12}V${y + h}H${x + 12}M${x - 12} ${y}H${x + 7}`,
    S:
      `M${x + 12} ${y - h + 6}C${x + 8} ${y - h - 1} ${x - 13} ${y - h - 2} ${x - 12} ${y - 9}` +
      `C${x - 11} ${y + 1} ${x + 12} ${y - 2} ${x + 12} ${y + 9}C${x + 12} ${y + h + 2} ${x - 9} ${y + h + 1} ${x - 13} ${y + h - 6}`,
    W: `M${x - 19} ${y - h}L${x - 9} ${y + h}L${x} ${y - 7}L${x + 9} ${y + h}L${x + 19} ${y - h}`,
  };
  return `<path d="${chemins[l]}" fill="none" stroke="#3F4659" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>`;
}

// Tick marks every 15°, longer at the cardinal and diagonal points.
function graduations() {
  let s = '';
  for (let deg = 0; deg < 360; deg += 15) {
    if (deg % 90 === 0) continue; // the letters stand there
    const longue = deg % 45 === 0;
    s += `<line x1="${pt(polaire(196, deg)).replace(',', '" y1="')}" x2="${pt(polaire(longue ? 176 : 186, deg)).replace(',', '" y2="')}" stroke="#8C95A3" stroke-width="${longue ? 5 : 3}" stroke-linecap="round"/>`;
  }
  return s;
}

// The needle: a slim lozenge pointing north-east, orange towards the tip.
function aiguille() {
  const cap = 45;
  const pointe = polaire(160, cap);
  const queue = polaire(160, cap + 180);
  const g = polaire(17, cap - 90);
  const d = polaire(17, cap + 90);
  return (
    `<polygon points="${pt([C, C])} ${pt(g)} ${pt(pointe)}" fill="#F58A3A"/>` +
    `<polygon points="${pt([C, C])} ${pt(d)} ${pt(pointe)}" fill="#D4600F"/>` +
    `<polygon points="${pt([C, C])} ${pt(g)} ${pt(queue)}" fill="#C9651F"/>` +
    `<polygon points="${pt([C, C])} ${pt(d)} ${pt(queue)}" fill="#A84E12"/>`
  );
}

const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<defs>
  <linearGradient id="bleu" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3A78D6"/><stop offset="1" stop-color="#1B5078"/>
  </linearGradient>
  <radialGradient id="cadran" cx="0.45" cy="0.4" r="0.65">
    <stop offset="0" stop-color="#F4F6F9"/><stop offset="1" stop-color="#D5DAE1"/>
  </radialGradient>
</defs>
<circle cx="256" cy="256" r="244" fill="url(#bleu)"/>
<circle cx="256" cy="256" r="244" fill="none" stroke="#164366" stroke-width="4"/>
<circle cx="256" cy="256" r="206" fill="url(#cadran)"/>
<circle cx="256" cy="256" r="206" fill="none" stroke="#9AA3AF" stroke-width="4"/>
${graduations()}
${rose()}
${lettre('N', polaire(170, 0))}${lettre('E', polaire(170, 90))}${lettre('S', polaire(170, 180))}${lettre('W', polaire(170, 270))}
${aiguille()}
<circle cx="256" cy="256" r="15" fill="#EEF1F5" stroke="#3F4659" stroke-width="5"/>
</svg>
`;

const dossier = mkdtempSync(join(tmpdir(), 'icone-'));
try {
  const source = join(dossier, 'icone.svg');
  writeFileSync(source, svg);
  execFileSync(
    'ffmpeg',
    ['-hide_banner', '-loglevel', 'error', '-y', '-i', source, '-frames:v', '1', '-pix_fmt', 'rgba', sortie],
    { stdio: 'inherit' },
  );
} finally {
  rmSync(dossier, { recursive: true, force: true });
}
writeFileSync(sortieSvg, svg);
console.log(sortie);
console.log(sortieSvg);
