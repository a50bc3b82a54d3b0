import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PAS_DERIVE_MS, REPOS_DERIVE_MS } from './derive';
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
  const temps = () => halos.map((a) => a.currentTime);
  const geste = () => document.dispatchEvent(new Event('pointermove'));
  const demarrer = () => demarrerDeriveHalos({ horloge: () => Date.now(), animations: () => halos });

  beforeEach(() => {
    vi.useFakeTimers();
    cache = false;
    focus = true;
    halos = [{ currentTime: 0 }, { currentTime: 0 }];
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

  it('moves both halos on a step at a time, to where their running animations would stand', () => {
    vi.advanceTimersByTime(3000);
    expect(temps()).toEqual([3000, 3000]);
    vi.advanceTimersByTime(PAS_DERIVE_MS - 1);
    expect(temps()).toEqual([3000, 3000]);
    vi.advanceTimersByTime(1);
    expect(temps()).toEqual([3000 + PAS_DERIVE_MS, 3000 + PAS_DERIVE_MS]);
  });

  it('comes to rest when nobody uses the window, with no timer left, and resumes where it was', () => {
    vi.advanceTimersByTime(REPOS_DERIVE_MS + PAS_DERIVE_MS);
    expect(temps()).toEqual([REPOS_DERIVE_MS - PAS_DERIVE_MS, REPOS_DERIVE_MS - PAS_DERIVE_MS]);
    expect(vi.getTimerCount()).toBe(0);
    vi.advanceTimersByTime(60000);
    geste();
    expect(temps()[0]).toBe(REPOS_DERIVE_MS - PAS_DERIVE_MS);
    vi.advanceTimersByTime(PAS_DERIVE_MS);
    expect(temps()[0]).toBe(REPOS_DERIVE_MS);
  });

  it('keeps moving while the window is used, and places halos whose style was remade', () => {
    for (let s = 0; s < 30; s++) {
      vi.advanceTimersByTime(1000);
      geste();
    }
    expect(temps()).toEqual([30000, 30000]);
    halos = [{ currentTime: 0 }, { currentTime: 0 }];
    vi.advanceTimersByTime(PAS_DERIVE_MS);
    expect(temps()).toEqual([30000 + PAS_DERIVE_MS, 30000 + PAS_DERIVE_MS]);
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
    vi.advanceTimersByTime(2000);
    arret();
    expect(vi.getTimerCount()).toBe(0);
    // Using a window whose halos stand still wakes nothing.
    geste();
    vi.advanceTimersByTime(20000);
    expect(temps()).toEqual([2000, 2000]);
    expect(vi.getTimerCount()).toBe(0);
    reprise();
    vi.advanceTimersByTime(PAS_DERIVE_MS);
    expect(temps()).toEqual([2000 + PAS_DERIVE_MS, 2000 + PAS_DERIVE_MS]);
  });

  it('does not start under reduced motion, and stops for good when asked', () => {
    arreter();
    halos = [{ currentTime: 0 }];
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
