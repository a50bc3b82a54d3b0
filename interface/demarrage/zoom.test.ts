import { describe, expect, it, vi } from 'vitest';
import { creerZoom, gesteMolette, niveauValide, signatureEcran } from './zoom';
import { cleZoom } from '../services/cles';

function stockageMemoire(entrees: Record<string, string> = {}) {
  const m = new Map(Object.entries(entrees));
  return {
    getItem: (k: string) => m.get(k) ?? null,
    setItem: (k: string, v: string) => void m.set(k, v),
    removeItem: (k: string) => void m.delete(k),
    m,
  };
}

/** A window whose pixel ratio and screen the test sets. */
function fenetreFactice(ratio = 1) {
  const ecouteurs = new Map<string, Set<() => void>>();
  const media = new Set<() => void>();
  const f = {
    devicePixelRatio: ratio,
    screen: { availWidth: 1920, availHeight: 1040, colorDepth: 24 },
    navigator: { userAgent: 'Mozilla/5.0 (X11; Linux x86_64)' },
    document,
    addEventListener: (t: string, e: () => void) => {
      const s = ecouteurs.get(t) ?? new Set();
      s.add(e);
      ecouteurs.set(t, s);
    },
    matchMedia: () => ({ addEventListener: (_t: string, e: () => void) => media.add(e) }),
    emettre(t: string) {
      for (const e of ecouteurs.get(t) ?? []) e();
    },
    changerResolution() {
      for (const e of media) e();
    },
  };
  return f;
}

function service(options: { stocke?: Record<string, string>; natif?: boolean; ratio?: number } = {}) {
  const stockage = stockageMemoire(options.stocke);
  const fenetre = fenetreFactice(options.ratio);
  const appels: number[] = [];
  let liberer: (() => void)[] = [];
  const zoomNatif = vi.fn(
    (n: number) =>
      new Promise<null>((ok) => {
        appels.push(n);
        liberer.push(() => ok(null));
      }),
  );
  const z = creerZoom({
    stockage: () => stockage,
    fenetre: () => fenetre as unknown as Window,
    natif: () => options.natif ?? false,
    zoomNatif,
  });
  const toutLiberer = async () => {
    while (liberer.length) {
      const l = liberer;
      liberer = [];
      l.forEach((f) => f());
      await new Promise((r) => setTimeout(r, 0));
    }
  };
  return { z, stockage, fenetre, appels, zoomNatif, toutLiberer };
}

describe('levels and storage', () => {
  it.each([
    ['1.25', 1.25],
    [1.5, 1.5],
    ['0.8', 0.8],
    ['1.3', null],
    ['', null],
    ['abc', null],
    [null, null],
    ['1.250', 1.25],
  ])('%j reads as %j', (valeur, attendu) => {
    expect(niveauValide(valeur)).toBe(attendu);
  });

  it('stores the level as its text, removes the key for 1, and an invalid level becomes 1', async () => {
    const { z, stockage } = service();
    await z.reglerZoom(1.25);
    expect(stockage.m.get(cleZoom)).toBe('1.25');
    expect(document.documentElement.style.getPropertyValue('zoom')).toBe('1.25');
    expect(await z.reglerZoom(1)).toBe(1);
    expect(stockage.m.has(cleZoom)).toBe(false);
    expect(document.documentElement.style.getPropertyValue('zoom')).toBe('');
    expect(await z.reglerZoom(1.3)).toBe(1);
    expect(stockage.m.has(cleZoom)).toBe(false);
  });

  it('a stored 1.3 is not a level: start at 1, the text stays, nothing is applied', () => {
    const { z, stockage, zoomNatif } = service({ stocke: { [cleZoom]: '1.3' }, natif: true });
    z.initialiserZoom();
    expect(z.zoomCourant()).toBe(1);
    expect(z.zoomMesure()).toBe(1);
    expect(stockage.m.get(cleZoom)).toBe('1.3');
    expect(zoomNatif).not.toHaveBeenCalled();
  });

  it('start-up applies a stored level through the shell and measures it once applied', async () => {
    const { z, appels, toutLiberer } = service({ stocke: { [cleZoom]: '1.1' }, natif: true });
    z.initialiserZoom();
    expect(z.zoomMesure()).toBe(1.1);
    await new Promise((r) => setTimeout(r, 0));
    expect(appels).toEqual([1.1]);
    await toutLiberer();
    expect(z.zoomMesure()).toBe(1.1);
    expect(z.zoomDetecte()).toBe(1.1);
  });

  it('storage failures are ignored', async () => {
    const casse = () => {
      throw new Error('interdit');
    };
    const z = creerZoom({
      stockage: () => ({ getItem: casse, setItem: casse, removeItem: casse }),
      fenetre: () => fenetreFactice() as unknown as Window,
      natif: () => false,
    });
    expect(z.zoomCourant()).toBe(1);
    await expect(z.reglerZoom(1.5)).resolves.toBe(1.5);
    expect(z.zoomCourant()).toBe(1.5);
  });
});

describe('serial applications', () => {
  it('applies in the order asked, one at a time; the pending level is always the last asked', async () => {
    const { z, appels, toutLiberer } = service({ natif: true });
    const notes: (number | null)[] = [];
    z.ecouterZoom(() => notes.push(z.zoomMesure()));
    const a = z.reglerZoom(1.1);
    const b = z.reglerZoom(1.25);
    const c = z.reglerZoom(0.9);
    await new Promise((r) => setTimeout(r, 0));
    expect(appels).toEqual([1.1]); // the second waits for the first
    expect(z.zoomMesure()).toBe(0.9);
    await toutLiberer();
    expect(await Promise.all([a, b, c])).toEqual([1.1, 1.25, 0.9]);
    expect(appels).toEqual([1.1, 1.25, 0.9]);
    expect(z.zoomMesure()).toBe(0.9);
    // Three requests, three applications, each notified.
    expect(notes).toHaveLength(6);
  });

  it('a failing shell command is ignored and the chain goes on', async () => {
    const fenetre = fenetreFactice();
    const z = creerZoom({
      stockage: () => stockageMemoire(),
      fenetre: () => fenetre as unknown as Window,
      natif: () => true,
      zoomNatif: () => Promise.reject(new Error('refusé')),
    });
    await expect(z.reglerZoom(1.5)).resolves.toBe(1.5);
    await expect(z.reglerZoom(0.8)).resolves.toBe(0.8);
  });

  it('a failing subscriber does not stop the others', async () => {
    const { z } = service();
    const vu = vi.fn();
    z.ecouterZoom(() => {
      throw new Error('x');
    });
    const arreter = z.ecouterZoom(vu);
    await z.reglerZoom(1.1);
    expect(vu).toHaveBeenCalledTimes(2);
    arreter();
    await z.reglerZoom(1);
    expect(vu).toHaveBeenCalledTimes(2);
  });
});

describe('detection', () => {
  it('a zoom changed by the keyboard cannot be measured, until the next level is set', async () => {
    const { z, fenetre } = service();
    z.initialiserZoom();
    expect(z.zoomMesure()).toBe(1);
    fenetre.devicePixelRatio = 1.1; // the web view's own zoom to 110 %
    expect(z.zoomMesure()).toBe(1.1);
    fenetre.devicePixelRatio = 1.17;
    expect(z.zoomMesure()).toBeNull();
    expect(z.zoomCourant()).toBe(1);
    await z.reglerZoom(1);
    expect(z.zoomMesure()).toBe(1);
  });

  it('another screen makes the level unmeasurable and tells the subscribers', async () => {
    const { z, fenetre } = service();
    z.initialiserZoom();
    await z.reglerZoom(1.25);
    const vu = vi.fn();
    z.ecouterZoom(vu);
    fenetre.emettre('resize');
    expect(vu).not.toHaveBeenCalled(); // same screen
    fenetre.screen = { availWidth: 2560, availHeight: 1400, colorDepth: 30 };
    fenetre.changerResolution();
    expect(vu).toHaveBeenCalledTimes(1);
    expect(z.zoomMesure()).toBeNull();
    expect(z.zoomCourant()).toBe(1.25); // the stored level
    await z.reglerZoom(1.25);
    expect(z.zoomMesure()).toBe(1.25);
  });

  it('signatureEcran joins width, height and depth, or gives "?"', () => {
    expect(signatureEcran(fenetreFactice() as unknown as Window)).toBe('1920x1040x24');
    expect(signatureEcran(null)).toBe('?');
    expect(signatureEcran({ screen: { availWidth: NaN } } as unknown as Window)).toBe('?');
  });
});

describe('steps', () => {
  it.each([
    [1.5, 1, 1.5],
    [0.8, -1, 0.8],
    [1, 1, 1.1],
    [1, -2, 0.8],
    [1.1, 9, 1.5],
  ])('from %d, %d position(s) gives %d', async (depart, n, attendu) => {
    const { z } = service();
    await z.reglerZoom(depart);
    expect(z.pasZoom(n)).toBe(attendu);
  });

  it('counts from 1 when the current level is not one of the six', () => {
    const { z, fenetre } = service();
    z.initialiserZoom();
    fenetre.devicePixelRatio = 1.33;
    expect(z.pasZoom(1)).toBe(1.1);
  });

  it('shows the shell shortcut on Windows only', () => {
    const f = fenetreFactice();
    const surWindows = creerZoom({ fenetre: () => f as unknown as Window, natif: () => true });
    expect(surWindows.raccourciZoom()).toBeNull();
    f.navigator.userAgent = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)';
    expect(surWindows.raccourciZoom()).toBe('Ctrl +');
    expect(
      creerZoom({ fenetre: () => f as unknown as Window, natif: () => false }).raccourciZoom(),
    ).toBeNull();
  });
});

describe('wheel gesture', () => {
  it('one notch steps at once; a second within 110 ms waits in the sum; a third goes through', () => {
    const g = gesteMolette();
    expect(g(100, 0, 1000)).toBe(-1); // downward: smaller
    expect(g(100, 0, 1050)).toBe(0); // within 110 ms of the step
    expect(g(10, 0, 1200)).toBe(-1); // 100 kept + 10: 200 ms after the step, 150 ms after the last notch
  });

  it('small touchpad deltas add up to 50 px; upward gives larger', () => {
    const g = gesteMolette();
    const pas = [-12, -12, -12, -12, -12].map((d, i) => g(d, 0, 2000 + i * 20));
    expect(pas).toEqual([0, 0, 0, 0, 1]);
  });

  it.each([
    ['lines (×16)', 4, 1, -1],
    ['lines too few', 3, 1, 0],
    ['a page (×400)', -1, 2, 1],
    ['zero', 0, 0, 0],
  ])('%s', (_nom, delta, mode, attendu) => {
    expect(gesteMolette()(delta, mode, 5000)).toBe(attendu);
  });

  it('a pause of more than 250 ms or a change of direction restarts the sum', () => {
    const g = gesteMolette();
    expect(g(40, 0, 0)).toBe(0);
    expect(g(40, 0, 300)).toBe(0); // the first 40 is forgotten
    expect(g(-40, 0, 350)).toBe(0); // direction changed: sum restarts at −40
    expect(g(-20, 0, 400)).toBe(1);
  });
});
