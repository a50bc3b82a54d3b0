import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { arcAllume, CadranTailleTexte, cheminArcCadran } from './CadranTailleTexte';
import { reglerZoom, zoomCourant } from './zoom';

afterEach(async () => {
  cleanup();
  await reglerZoom(1);
});

const cadran = () => document.querySelector('.cadran-taille') as HTMLButtonElement;
const allumes = () =>
  [...document.querySelectorAll('[data-arc]')]
    .filter((a) => a.getAttribute('data-allume') === 'true')
    .map((a) => a.getAttribute('data-arc'));

describe('CadranTailleTexte', () => {
  it.each([
    [1, ['1']],
    [1.25, ['1', '1.1', '1.25']],
    [1.5, ['1', '1.1', '1.25', '1.5']],
    [0.8, ['1', '0.9', '0.8']],
  ])('at %d lights %j', async (niveau, arcs) => {
    await reglerZoom(niveau);
    render(<CadranTailleTexte />);
    expect(allumes()).toEqual(arcs);
  });

  it('names itself with the value and the action, and announces the value', async () => {
    await reglerZoom(1.25);
    render(<CadranTailleTexte />);
    expect(cadran().getAttribute('aria-label')).toBe('Taille du texte : 125 %. Revenir à la taille normale.');
    expect(cadran().title).toBe(
      'Taille du texte : molette pour ajuster, clic pour revenir à la taille normale',
    );
    expect(document.querySelector('[aria-live="polite"]')!.textContent).toBe('125 %');
  });

  it('arrows step within the six levels, a click returns to 1', async () => {
    render(<CadranTailleTexte mots={{ aria: 'Text size' }} />);
    for (let i = 0; i < 5; i++) await act(async () => void fireEvent.keyDown(cadran(), { key: 'ArrowUp' }));
    expect(zoomCourant()).toBe(1.5);
    expect(cadran().getAttribute('aria-label')).toMatch(/^Text size : 150 %/);
    await act(async () => void fireEvent.keyDown(cadran(), { key: 'ArrowLeft' }));
    expect(zoomCourant()).toBe(1.25);
    await act(async () => void fireEvent.click(cadran()));
    expect(zoomCourant()).toBe(1);
    expect(document.documentElement.style.getPropertyValue('zoom')).toBe('');
  });

  it('the wheel steps the size and keeps the page still; with Ctrl it is left to the web view', async () => {
    render(<CadranTailleTexte />);
    const avecCtrl = new WheelEvent('wheel', { deltaY: 100, ctrlKey: true, cancelable: true, bubbles: true });
    await act(async () => void cadran().dispatchEvent(avecCtrl));
    expect(avecCtrl.defaultPrevented).toBe(false);
    expect(zoomCourant()).toBe(1);
    const vers = new WheelEvent('wheel', { deltaY: -100, cancelable: true, bubbles: true });
    await act(async () => void cadran().dispatchEvent(vers));
    expect(vers.defaultPrevented).toBe(true);
    expect(zoomCourant()).toBe(1.1);
  });

  it('is not drawn while the intro overlay is present', async () => {
    const ouverture = document.createElement('div');
    ouverture.id = 'lume-ouverture';
    document.body.append(ouverture);
    render(<CadranTailleTexte />);
    expect(cadran()).toBeNull();
    await act(async () => ouverture.remove());
    expect(cadran()).not.toBeNull();
  });

  it('after a keyboard zoom shows the unknown text and lights nothing; a click measures again', async () => {
    await reglerZoom(1);
    Object.defineProperty(window, 'devicePixelRatio', { value: 1.17, configurable: true });
    try {
      render(<CadranTailleTexte />);
      expect(cadran().getAttribute('aria-label')).toBe(
        'Taille du texte : Taille modifiée au clavier : valeur non mesurable ici. Revenir à la taille normale.',
      );
      expect(allumes()).toEqual([]);
      expect((document.querySelector('.cadran-loupe') as SVGElement).style.opacity).toBe('0.4');
      await act(async () => void fireEvent.click(cadran()));
      expect(allumes()).toEqual(['1']);
    } finally {
      Object.defineProperty(window, 'devicePixelRatio', { value: 1, configurable: true });
    }
  });

  it('an unmeasurable level lights nothing', () => {
    for (const niveau of [0.8, 0.9, 1.1, 1.25, 1.5]) expect(arcAllume(niveau, null)).toBe(false);
    expect(arcAllume(0.9, 1.1)).toBe(false);
  });

  it('draws each arc from its start angle on the 22.4 circle', () => {
    expect(cheminArcCadran(-90, 0)).toBe('M 25.00 2.60 A 22.4 22.4 0 0 1 47.40 25.00');
    expect(cheminArcCadran(-95, -160)).toMatch(/ 0 0 0 /);
  });
});
