import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REPOS_DERIVE_MS, prochainPas } from './derive';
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
  // The drift times of the steps from `depuis`, up to `jusqua` (ms).
  const pas = (depuis: number, jusqua: number) => {
    const liste = [];
    for (let t = prochainPas(depuis); t <= jusqua; t = prochainPas(t)) liste.push(t);
    return liste;
  };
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

  it('moves both halos on a step at a time, as the drift spaces its steps', () => {
    const [premier, deuxieme] = pas(0, 60000);
    vi.advanceTimersByTime(premier - 1);
    expect(temps()).toEqual([0, 0]);
    vi.advanceTimersByTime(1);
    expect(temps()).toEqual([premier, premier]);
    vi.advanceTimersByTime(deuxieme - premier);
    expect(temps()).toEqual([deuxieme, deuxieme]);
  });

  it('makes a late step no larger', () => {
    const [premier, deuxieme] = pas(0, 60000);
    vi.advanceTimersByTime(premier);
    // The page was busy: the timer fires long after its time.
    vi.setSystemTime(Date.now() + 5000);
    geste();
    vi.advanceTimersByTime(deuxieme - premier);
    expect(temps()).toEqual([deuxieme, deuxieme]);
  });

  it('comes to rest when nobody uses the window, with no timer left, and resumes where it was', () => {
    const faits = pas(0, REPOS_DERIVE_MS - 1);
    const dernier = faits.at(-1)!;
    vi.advanceTimersByTime(REPOS_DERIVE_MS + 20000);
    expect(temps()).toEqual([dernier, dernier]);
    expect(vi.getTimerCount()).toBe(0);
    vi.advanceTimersByTime(60000);
    geste();
    expect(temps()[0]).toBe(dernier);
    vi.advanceTimersByTime(prochainPas(dernier) - dernier);
    expect(temps()[0]).toBe(prochainPas(dernier));
  });

  it('keeps moving while the window is used, and places halos whose style was remade', () => {
    for (let s = 0; s < 30; s++) {
      vi.advanceTimersByTime(1000);
      geste();
    }
    const fait = pas(0, 30000).at(-1)!;
    expect(temps()).toEqual([fait, fait]);
    halos = [{ currentTime: 0 }, { currentTime: 0 }];
    vi.advanceTimersByTime(prochainPas(fait) - 30000);
    expect(temps()).toEqual([prochainPas(fait), prochainPas(fait)]);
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
    expect(temps()).toEqual([premier, premier]);
    expect(vi.getTimerCount()).toBe(0);
    reprise();
    vi.advanceTimersByTime(prochainPas(premier) - premier);
    expect(temps()).toEqual([prochainPas(premier), prochainPas(premier)]);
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
