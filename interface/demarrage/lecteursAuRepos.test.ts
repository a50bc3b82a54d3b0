import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { attendreLecteursAuRepos, ecouterRechargement, lecteurAuRepos } from './lecteursAuRepos';

// A film in a given state: jsdom's media elements never load, so the state is set by hand.
function film(etat: { networkState?: number; readyState?: number; error?: unknown }) {
  const v = document.createElement('video');
  for (const [cle, valeur] of Object.entries(etat))
    Object.defineProperty(v, cle, { configurable: true, get: () => valeur });
  return v;
}
const changer = (v: HTMLVideoElement, etat: Record<string, unknown>, evenement: string) => {
  for (const [cle, valeur] of Object.entries(etat))
    Object.defineProperty(v, cle, { configurable: true, get: () => valeur });
  v.dispatchEvent(new Event(evenement));
};
const EN_PREPARATION = { networkState: 2, readyState: 0, error: null };

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('a film at rest', () => {
  it.each([
    ['no source yet', { networkState: 0, readyState: 0, error: null }, true],
    ['no usable source', { networkState: 3, readyState: 0, error: null }, true],
    ['failed', { networkState: 2, readyState: 0, error: { code: 4 } }, true],
    ['first frame there', { networkState: 2, readyState: 2, error: null }, true],
    ['being prepared', EN_PREPARATION, false],
    ['metadata only', { networkState: 2, readyState: 1, error: null }, false],
  ])('%s', (_cas, etat, attendu) => {
    expect(lecteurAuRepos(film(etat))).toBe(attendu);
  });

  it('waits for every film being prepared, and only for those', async () => {
    const a = film(EN_PREPARATION);
    const b = film(EN_PREPARATION);
    let fini = false;
    void attendreLecteursAuRepos([a, b, film({ networkState: 0 })]).then(() => (fini = true));
    await vi.advanceTimersByTimeAsync(10);
    changer(a, { readyState: 2 }, 'loadeddata');
    // An event that leaves the film in preparation does not count.
    changer(b, {}, 'loadeddata');
    await vi.advanceTimersByTimeAsync(10);
    expect(fini).toBe(false);
    changer(b, { error: { code: 2 } }, 'error');
    await vi.advanceTimersByTimeAsync(0);
    expect(fini).toBe(true);
  });

  it('gives up on a film that never settles, so the page is never held for good', async () => {
    let fini = false;
    void attendreLecteursAuRepos([film(EN_PREPARATION)], 5000).then(() => (fini = true));
    await vi.advanceTimersByTimeAsync(4999);
    expect(fini).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(fini).toBe(true);
  });
});

describe('the menu’s reload', () => {
  it('takes the event and reloads once the intro’s film is at rest', async () => {
    const v = film(EN_PREPARATION);
    document.body.append(v);
    const reload = vi.fn();
    const fenetre = Object.assign(new EventTarget(), { document, location: { reload } }) as unknown as Window;
    const arreter = ecouterRechargement(fenetre);
    const evenement = new CustomEvent('app:recharger', { cancelable: true });
    // Taken: the menu's own immediate reload does not run.
    expect(fenetre.dispatchEvent(evenement)).toBe(false);
    await vi.advanceTimersByTimeAsync(100);
    expect(reload).not.toHaveBeenCalled();
    changer(v, { readyState: 2 }, 'loadeddata');
    await vi.advanceTimersByTimeAsync(0);
    expect(reload).toHaveBeenCalledTimes(1);
    arreter();
    v.remove();
    expect(fenetre.dispatchEvent(new CustomEvent('app:recharger', { cancelable: true }))).toBe(true);
  });
});
