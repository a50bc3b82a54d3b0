import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';

// The overlay's label follows the language service; here a stand-in dictionary
// gives the skip button a text per language.
const libelles: Record<string, string> = { fr: 'Passer', en: 'Skip' };
vi.mock('../services/langue', async (original) => {
  const vrai = await original<typeof import('../services/langue')>();
  return {
    ...vrai,
    traduireOu: (cle: string, repli: string) =>
      cle === 'coque.ouverturePasser' ? (libelles[vrai.langueCourante()] ?? repli) : repli,
  };
});

const { joueOuvertureLumesse } = await import('./ouverture-lumesse');
const { setLangue } = await import('../services/langue');

const ouverture = () => document.getElementById('lume-ouverture');
const video = () => document.querySelector<HTMLVideoElement>('#lume-ouverture video.lume-video');
const passer = () => document.querySelector<HTMLButtonElement>('#lume-ouverture .lume-passer')!;

let mouvementReduit = false;
let cache = false;
let lecture: () => Promise<void>;

beforeEach(() => {
  // The page's timeline stays real: the intro notes its course on it.
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
  mouvementReduit = false;
  cache = false;
  lecture = () => Promise.resolve();
  vi.stubGlobal('matchMedia', (requete: string) => ({
    matches: requete === '(prefers-reduced-motion: reduce)' && mouvementReduit,
  }));
  vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(() => lecture());
  vi.spyOn(HTMLMediaElement.prototype, 'pause').mockImplementation(() => undefined);
  vi.spyOn(HTMLMediaElement.prototype, 'load').mockImplementation(() => undefined);
  performance.clearMarks();
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => cache });
});

afterEach(() => {
  vi.runAllTimers();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  document.body.innerHTML = '';
  setLangue('fr');
});

/** Checks the overlay is fading out, then gone after the 600 ms fade. */
function attendreDisparition() {
  expect(ouverture()!.style.opacity).toBe('0');
  vi.advanceTimersByTime(599);
  expect(ouverture()).not.toBeNull();
  vi.advanceTimersByTime(1);
  expect(ouverture()).toBeNull();
}

describe('joueOuvertureLumesse', () => {
  it('covers the page, hidden from assistive technology, and plays the muted film', () => {
    joueOuvertureLumesse();
    const voile = ouverture()!;
    expect(voile.parentElement).toBe(document.body);
    expect(voile.getAttribute('aria-hidden')).toBe('true');
    expect(voile.querySelector('.lume-stage > .lume-cadre > video.lume-video')).not.toBeNull();
    const v = video()!;
    expect([v.muted, v.autoplay, v.playsInline, v.preload]).toEqual([true, true, true, 'auto']);
    expect(v.getAttribute('src')).toMatch(/intro.*\.mp4$/);
    expect(passer().textContent).toBe('Passer');
  });

  it('does nothing while an overlay is present, and plays again after it is gone', () => {
    joueOuvertureLumesse();
    joueOuvertureLumesse();
    expect(document.querySelectorAll('#lume-ouverture')).toHaveLength(1);
    passer().click();
    vi.advanceTimersByTime(600);
    joueOuvertureLumesse();
    expect(ouverture()).not.toBeNull();
  });

  it('with reduced motion shows the empty frame, requests no film and leaves after 400 ms', () => {
    mouvementReduit = true;
    joueOuvertureLumesse();
    expect(video()).toBeNull();
    expect(HTMLMediaElement.prototype.play).not.toHaveBeenCalled();
    vi.advanceTimersByTime(399);
    expect(ouverture()!.style.opacity).not.toBe('0');
    vi.advanceTimersByTime(1);
    attendreDisparition();
  });

  it.each(['Enter', 'Escape', ' '])('the key %j closes it and still reaches the page', (touche) => {
    const page = vi.fn((e: KeyboardEvent) => e.defaultPrevented);
    document.addEventListener('keydown', page);
    joueOuvertureLumesse();
    document.body.dispatchEvent(
      new KeyboardEvent('keydown', { key: touche, bubbles: true, cancelable: true }),
    );
    expect(page).toHaveReturnedWith(false);
    attendreDisparition();
    document.removeEventListener('keydown', page);
  });

  it('another key leaves it playing', () => {
    joueOuvertureLumesse();
    document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'a', bubbles: true }));
    expect(ouverture()!.style.opacity).not.toBe('0');
  });

  it.each(['ended', 'error'])('the film %s closes it', (evenement) => {
    joueOuvertureLumesse();
    video()!.dispatchEvent(new Event(evenement));
    attendreDisparition();
  });

  it('a click anywhere on it closes it, once', () => {
    joueOuvertureLumesse();
    ouverture()!
      .querySelector('.lume-cadre')!
      .dispatchEvent(new MouseEvent('click', { bubbles: true }));
    passer().click();
    attendreDisparition();
  });

  it('closes after 9 s in any case', () => {
    joueOuvertureLumesse();
    vi.advanceTimersByTime(8999);
    expect(ouverture()!.style.opacity).not.toBe('0');
    vi.advanceTimersByTime(1);
    attendreDisparition();
  });

  it('relabels the skip button when the language changes, until it closes', () => {
    joueOuvertureLumesse();
    const bouton = passer();
    setLangue('en');
    expect(bouton.textContent).toBe('Skip');
    bouton.click();
    setLangue('fr');
    expect(bouton.textContent).toBe('Skip');
  });

  it('closes at once when playback is refused in a visible window', async () => {
    lecture = () => Promise.reject(new DOMException('refusé', 'NotAllowedError'));
    joueOuvertureLumesse();
    await vi.advanceTimersByTimeAsync(0);
    attendreDisparition();
  });

  it('in a hidden window waits for it to show, tries once more, and closes on a second refusal', async () => {
    cache = true;
    lecture = () => Promise.reject(new DOMException('refusé', 'NotAllowedError'));
    joueOuvertureLumesse();
    await vi.advanceTimersByTimeAsync(0);
    expect(ouverture()!.style.opacity).not.toBe('0');
    cache = false;
    document.dispatchEvent(new Event('visibilitychange'));
    await vi.advanceTimersByTimeAsync(0);
    expect(HTMLMediaElement.prototype.play).toHaveBeenCalledTimes(2);
    attendreDisparition();
  });

  it('in a hidden window keeps playing when the second try succeeds', async () => {
    cache = true;
    let essais = 0;
    lecture = () => (essais++ === 0 ? Promise.reject(new Error('caché')) : Promise.resolve());
    joueOuvertureLumesse();
    await vi.advanceTimersByTimeAsync(0);
    cache = false;
    document.dispatchEvent(new Event('visibilitychange'));
    document.dispatchEvent(new Event('visibilitychange'));
    await vi.advanceTimersByTimeAsync(0);
    expect(essais).toBe(2);
    expect(ouverture()!.style.opacity).not.toBe('0');
  });

  it('lets the film go once the overlay is gone: its player, its source and its bytes', async () => {
    const film = new Blob([new Uint8Array(16)], { type: 'video/mp4' });
    // The program's pages come from its own orv: scheme, not from a web server:
    // the test's page is moved there for this test (its location cannot be replaced).
    const pageDeTest = (globalThis as { jsdom?: { reconfigure(o: { url: string }): void } }).jsdom!;
    const adresse = location.href;
    pageDeTest.reconfigure({ url: 'orv://lumesse/index.html' });
    onTestFinished(() => pageDeTest.reconfigure({ url: adresse }));
    vi.stubGlobal('fetch', () => Promise.resolve({ ok: true, blob: () => Promise.resolve(film) }));
    const liberees: string[] = [];
    vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:orv://lumesse/film');
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation((u) => void liberees.push(u));
    joueOuvertureLumesse();
    await vi.advanceTimersByTimeAsync(0);
    const v = video()!;
    expect(v.getAttribute('src')).toBe('blob:orv://lumesse/film');
    passer().click();
    // Stopped at once; the last image fades out with the overlay.
    expect(v.pause).toHaveBeenCalledTimes(1);
    expect(v.getAttribute('src')).toBe('blob:orv://lumesse/film');
    expect(liberees).toEqual([]);
    await vi.advanceTimersByTimeAsync(600);
    expect(v.hasAttribute('src')).toBe(false);
    expect(v.load).toHaveBeenCalledTimes(1);
    expect(liberees).toEqual(['blob:orv://lumesse/film']);
  });

  it.each<[string, () => void, string]>([
    ['the film ends', () => video()!.dispatchEvent(new Event('ended')), 'fin'],
    ['the user skips it', () => passer().click(), 'clic'],
    ['nothing ends it in time', () => vi.advanceTimersByTime(9000), 'delai'],
  ])('notes its course on the page’s timeline when %s', (_cas, fin, cause) => {
    joueOuvertureLumesse();
    const v = video()!;
    Object.defineProperty(v, 'currentTime', { configurable: true, value: 0 });
    v.dispatchEvent(new Event('timeupdate'));
    Object.defineProperty(v, 'currentTime', { configurable: true, value: 0.25 });
    v.dispatchEvent(new Event('timeupdate'));
    v.dispatchEvent(new Event('timeupdate'));
    fin();
    vi.advanceTimersByTime(600);
    const marques = performance.getEntriesByType('mark') as PerformanceMark[];
    expect(marques.map((m) => [m.name, m.detail])).toEqual([
      ['lume-ouverture:affichee', null],
      ['lume-ouverture:lecture', { temps: 0.25 }],
      ['lume-ouverture:fermee', { cause }],
      ['lume-ouverture:retiree', null],
    ]);
  });
});
