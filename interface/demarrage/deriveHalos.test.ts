import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DERIVES, REPOS_DERIVE_MS, prochainPas } from './derive';
import { demarrerDeriveHalos, type AnimationDerive } from './deriveHalos';

describe('demarrerDeriveHalos', () => {
  let cache: boolean;
  let focus: boolean;
  let halos: AnimationDerive[];
  const media = new Map<string, { matches: boolean; ecouteurs: Set<() => void> }>();
  let arreter: () => void;

  const requete = (q: string) => {
    const m = media.get(q) ?? { matches: false, ecouteurs: new Set<() => void>() };
    media.set(q, m);
    return m;
  };
  const basculer = (q: string, matches: boolean) => {
    const m = requete(q);
    m.matches = matches;
    for (const e of m.ecouteurs) e();
  };
  const neufs = () => DERIVES.map((d): AnimationDerive => ({ animationName: d.animation, currentTime: 0 }));
  const temps = () => halos.map((a) => a.currentTime);
  // Each halo's steps, from rest up to the drift time `jusqua` (ms).
  const pasDuHalo = (jusqua: number) =>
    DERIVES.map((d) => {
      const liste = [];
      for (let t = prochainPas(d, 0); t <= jusqua; t = prochainPas(d, t)) liste.push(t);
      return liste;
    });
  // Where the halos stand at the drift time `t`: each at its own last step.
  const poses = (t: number) => pasDuHalo(t).map((l) => l.at(-1) ?? 0);
  // The drift times at which either halo steps, after `depuis`, up to `jusqua`.
  const pas = (depuis: number, jusqua: number) =>
    [...new Set(pasDuHalo(jusqua).flat())].filter((t) => t > depuis).sort((a, b) => a - b);
  const suivant = (t: number) => pas(t, t + 60000)[0];
  const geste = () => document.dispatchEvent(new Event('pointermove'));
  const demarrer = () => demarrerDeriveHalos({ horloge: () => Date.now(), animations: () => halos });

  beforeEach(() => {
    vi.useFakeTimers();
    cache = false;
    focus = true;
    halos = neufs();
    media.clear();
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => cache });
    vi.spyOn(document, 'hasFocus').mockImplementation(() => focus);
    vi.stubGlobal('matchMedia', (q: string) => {
      const m = requete(q);
      return {
        get matches() {
          return m.matches;
        },
        addEventListener: (_t: string, e: () => void) => m.ecouteurs.add(e),
        removeEventListener: (_t: string, e: () => void) => m.ecouteurs.delete(e),
      };
    });
    arreter = demarrer();
  });

  afterEach(() => {
    arreter();
    vi.useRealTimers();
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('moves each halo on its own steps, one halo at a time, as the drift spaces them', () => {
    const etapes = pas(0, REPOS_DERIVE_MS - 1);
    // Both halos take several steps meanwhile.
    expect(pasDuHalo(REPOS_DERIVE_MS - 1).map((l) => l.length >= 2)).toEqual([true, true]);
    // The timers count whole milliseconds: the first step is looked at just before
    // its time, the later ones as each timer comes.
    vi.advanceTimersByTime(etapes[0] - 2);
    expect(temps()).toEqual([0, 0]);
    for (const t of etapes) {
      const avant = temps();
      vi.advanceTimersToNextTimer();
      expect(temps()).toEqual(poses(t));
      expect(temps().filter((p, i) => p !== avant[i])).toHaveLength(1);
    }
  });

  it('makes a late step no larger', () => {
    const [premier, deuxieme] = pas(0, 60000);
    vi.advanceTimersByTime(premier);
    // The page was busy: the timer fires long after its time.
    vi.setSystemTime(Date.now() + 5000);
    geste();
    vi.advanceTimersByTime(deuxieme - premier);
    expect(temps()).toEqual(poses(deuxieme));
  });

  it('comes to rest when nobody uses the window, with no timer left, and resumes where it was', () => {
    const faits = pas(0, REPOS_DERIVE_MS - 1);
    const dernier = faits.at(-1)!;
    vi.advanceTimersByTime(REPOS_DERIVE_MS + 20000);
    expect(temps()).toEqual(poses(dernier));
    expect(vi.getTimerCount()).toBe(0);
    vi.advanceTimersByTime(60000);
    geste();
    expect(temps()).toEqual(poses(dernier));
    vi.advanceTimersByTime(suivant(dernier) - dernier);
    expect(temps()).toEqual(poses(suivant(dernier)));
  });

  it('keeps moving while the window is used, and places halos whose style was remade', () => {
    for (let s = 0; s < 30; s++) {
      vi.advanceTimersByTime(1000);
      geste();
    }
    expect(temps()).toEqual(poses(30000));
    halos = neufs();
    vi.advanceTimersByTime(suivant(30000) - 30000);
    expect(temps()).toEqual(poses(suivant(30000)));
  });

  it.each<[string, () => void, () => void]>([
    [
      'while the window is hidden or minimised',
      () => {
        cache = true;
        document.dispatchEvent(new Event('visibilitychange'));
      },
      () => {
        cache = false;
        document.dispatchEvent(new Event('visibilitychange'));
      },
    ],
    [
      'while another window has the focus',
      () => {
        focus = false;
        window.dispatchEvent(new Event('blur'));
      },
      () => {
        focus = true;
        window.dispatchEvent(new Event('focus'));
      },
    ],
    [
      'under reduced motion',
      () => basculer('(prefers-reduced-motion: reduce)', true),
      () => {
        basculer('(prefers-reduced-motion: reduce)', false);
        geste();
      },
    ],
    [
      'while the halos are not drawn',
      () => basculer('(prefers-contrast: more), (forced-colors: active)', true),
      () => {
        basculer('(prefers-contrast: more), (forced-colors: active)', false);
        geste();
      },
    ],
  ])('stands still %s, then moves on', (_cas, arret, reprise) => {
    const [premier] = pas(0, 60000);
    vi.advanceTimersByTime(premier);
    arret();
    expect(vi.getTimerCount()).toBe(0);
    // Using a window whose halos stand still wakes nothing.
    geste();
    vi.advanceTimersByTime(20000);
    expect(temps()).toEqual(poses(premier));
    expect(vi.getTimerCount()).toBe(0);
    reprise();
    vi.advanceTimersByTime(suivant(premier) - premier);
    expect(temps()).toEqual(poses(suivant(premier)));
  });

  it('does not start under reduced motion, and stops for good when asked', () => {
    arreter();
    halos = neufs().slice(0, 1);
    basculer('(prefers-reduced-motion: reduce)', true);
    arreter = demarrer();
    vi.advanceTimersByTime(2000);
    expect(vi.getTimerCount()).toBe(0);
    arreter();
    basculer('(prefers-reduced-motion: reduce)', false);
    geste();
    window.dispatchEvent(new Event('focus'));
    expect(vi.getTimerCount()).toBe(0);
    expect(temps()).toEqual([0]);
  });
});
