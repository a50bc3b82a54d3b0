import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import {
  DERIVES,
  REPOS_DERIVE_MS,
  deriveEnCours,
  eloignement,
  prochainPas,
  type DeriveHalo,
  type EtatFenetre,
} from './derive';
import { livrees } from './livrees';

const feuille = readFileSync(new URL('./page.css', import.meta.url), 'utf8');
const [halo1, halo2] = DERIVES;

describe('deriveEnCours', () => {
  const pret: EtatFenetre = {
    visible: true,
    active: true,
    mouvementReduit: false,
    halosMasques: false,
    derniereActivite: 1000,
  };
  it.each<[string, Partial<EtatFenetre>, number, boolean]>([
    ['while the window is shown, active and used', {}, 1000 + REPOS_DERIVE_MS - 1, true],
    ['once the window has not been used for a while', {}, 1000 + REPOS_DERIVE_MS, false],
    ['in a hidden or minimised window', { visible: false }, 1000, false],
    ['in a window left for another', { active: false }, 1000, false],
    ['under reduced motion', { mouvementReduit: true }, 1000, false],
    ['when the halos are not drawn', { halosMasques: true }, 1000, false],
  ])('the halos drift %s: %s', (_cas, changement, maintenant, attendu) => {
    expect(deriveEnCours({ ...pret, ...changement }, maintenant)).toBe(attendu);
  });
});

describe('eloignement', () => {
  it.each<[string, DeriveHalo, number, number]>([
    ['at rest at the start of its round', halo1, 0, 0],
    ['halfway out at a quarter of its round', halo1, 6000, 0.5],
    ['at its farthest halfway through its round', halo1, 12000, 1],
    ['halfway back at three quarters of its round', halo1, 18000, 0.5],
    ['at rest again at the end of its round', halo1, 24000, 0],
    ['eased: slow out of rest', halo2, 1400, 0.0195],
    ['eased: quickest halfway out', halo2, 6300, 0.4143],
  ])('a halo stands %s', (_cas, derive, t, attendu) => {
    expect(eloignement(derive, t)).toBeCloseTo(attendu, 3);
  });
});

describe('prochainPas', () => {
  // How far a halo moves between two drift times, its way out and back counted.
  const parcours = (d: DeriveHalo, a: number, b: number) => {
    const demi = d.tourMs / 2;
    let total = 0;
    for (let t = a; t < b;) {
      const fin = Math.min(b, (Math.floor(t / demi) + 1) * demi);
      total += Math.abs(eloignement(d, fin - 1e-9) - eloignement(d, t));
      t = fin;
    }
    return total;
  };

  it.each(DERIVES.map((d) => [d.animation, d] as const))(
    'moves %s by its whole step at each step, never farther',
    (_nom, d) => {
      // Two rounds, from rest and from a time between steps.
      for (const depart of [0, 777]) {
        let pas = 0;
        for (let t = depart; t < 2 * d.tourMs; t = prochainPas(d, t), pas++) {
          const suivant = prochainPas(d, t);
          expect(suivant).toBeGreaterThan(t);
          expect(parcours(d, t, suivant) / d.pas).toBeCloseTo(1, 6);
        }
        expect(pas).toBeGreaterThan(0);
      }
    },
  );

  it('takes a step past the turn at the halo’s farthest point', () => {
    const avant = 12000 - 100;
    const apres = prochainPas(halo1, avant);
    expect(apres).toBeGreaterThan(12000);
    expect(parcours(halo1, avant, apres)).toBeLessThanOrEqual(halo1.pas + 1e-9);
  });
});

// The halos as the stylesheet draws them, to check that one step stays unseen.
describe('the halos of the stylesheet', () => {
  // A rule of its own, not one shared with other selectors.
  const bloc = (selecteur: string) => {
    const debut = feuille.indexOf(`}\n${selecteur} {`);
    return feuille.slice(debut, feuille.indexOf('\n}', debut));
  };
  const px = (texte: string, propriete: string) =>
    Number(new RegExp(`\\b${propriete}:\\s*(-?[\\d.]+)px`).exec(texte)?.[1]);

  interface Halo {
    derive: DeriveHalo;
    couleur: string;
    /** The box's side, and the gradient's radius, which reaches beyond the box. */
    cote: number;
    rayon: number;
    /** The box's centre in a window of the given size. */
    centre: (largeur: number, hauteur: number) => [number, number];
    /** The colour's cover at 0 %, 1/12, 2/12… 100 % of the radius. */
    arrets: number[];
    duree: number;
    decalage: [number, number];
    echelle: number;
  }
  const halo = (pseudo: string, derive: DeriveHalo): Halo => {
    const texte = bloc(`body::${pseudo}`);
    const cote = px(texte, 'width');
    const rayon = Number(/radial-gradient\(\s*circle (\d+)px,/.exec(texte)?.[1]);
    const couleur = /var\((--halo\d)\)/.exec(texte)![1];
    const arrets = [...texte.matchAll(/var\(--halo\d\) ([\d.]+)%, transparent\) ([\d.]+)%/g)].map(
      ([, part, position], i) => {
        expect(Number(position)).toBeCloseTo((100 * i) / 12, 1);
        return Number(part) / 100;
      },
    );
    const [, nom, duree, adoucissement] = /animation: (\S+) ([\d.]+)s (\S+) infinite paused/.exec(texte)!;
    expect([nom, adoucissement]).toEqual([derive.animation, 'ease-in-out']);
    const images = new RegExp(
      `@keyframes ${nom} \\{\\s*50% \\{\\s*transform: translate\\((-?\\d+)px, (-?\\d+)px\\) scale\\(([\\d.]+)\\)`,
    ).exec(feuille)!;
    const bord = (cote: string) => px(texte, cote) + px(texte, 'width') / 2;
    return {
      derive,
      couleur,
      cote,
      rayon,
      centre:
        pseudo === 'before'
          ? () => [bord('left'), bord('top')]
          : (l, h) => [l - bord('right'), h - bord('bottom')],
      arrets: [...arrets, 0],
      duree: Number(duree) * 1000,
      decalage: [Number(images[1]), Number(images[2])],
      echelle: Number(images[3]),
    };
  };
  const halos = [halo('before', halo1), halo('after', halo2)];

  it('drift over the rounds the drift’s rules know', () => {
    for (const h of halos) expect(h.duree).toBe(h.derive.tourMs);
    expect(halos.map((h) => h.arrets.length)).toEqual([13, 13]);
  });

  // The colour's cover at a pixel, the halo moved out by `e`: nothing outside its box.
  const couverture = (h: Halo, e: number, [cx, cy]: [number, number], x: number, y: number) => {
    const echelle = 1 + (h.echelle - 1) * e;
    const [dx, dy] = [x - cx - h.decalage[0] * e, y - cy - h.decalage[1] * e];
    if (Math.max(Math.abs(dx), Math.abs(dy)) > (h.cote / 2) * echelle) return 0;
    const r = Math.hypot(dx, dy) / (h.rayon * echelle);
    if (r >= 1) return 0;
    const i = Math.floor(r * 12);
    const f = r * 12 - i;
    return h.arrets[i] * (1 - f) + h.arrets[i + 1] * f;
  };
  const canaux = (hex: string) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

  it.each(Object.keys(livrees))(
    'change no pixel by two levels of colour in one step, in the theme %s, in a large or small window',
    (nom) => {
      const theme = { ...livrees.platine, ...livrees[nom] };
      const fond = canaux(theme['--bg']);
      const opacite = Number(theme['--halos-opacite']);
      for (const [largeur, hauteur] of [
        [1600, 1000],
        [1024, 640],
      ]) {
        for (const h of halos) {
          const ecart = Math.max(...canaux(theme[h.couleur]).map((c, i) => Math.abs(c - fond[i]))) * opacite;
          const centre = h.centre(largeur, hauteur);
          // Where its box cuts it off, a halo adds less than half a level.
          const bord = couverture(h, 0, centre, centre[0] + h.cote / 2 - 1e-6, centre[1]);
          expect(bord).toBeGreaterThan(0);
          expect(bord * ecart).toBeLessThan(0.5);
          let pire = 0;
          for (let e = 0; e + h.derive.pas <= 1 + 1e-9; e += 0.025)
            for (let x = 0; x < largeur; x += 8)
              for (let y = 0; y < hauteur; y += 8) {
                const d = couverture(h, e + h.derive.pas, centre, x, y) - couverture(h, e, centre, x, y);
                pire = Math.max(pire, Math.abs(d) * ecart);
              }
          expect(pire, `${h.derive.animation} à ${largeur}×${hauteur}`).toBeLessThan(2);
          // A step well below the threshold would draw more images than needed.
          if (nom === 'platine' && largeur === 1600) expect(pire).toBeGreaterThan(1.5);
        }
      }
    },
  );
});
