import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PanneauRecap } from './PanneauRecap';
import { rangeesSelection } from './usePanneauRecap';

let ecrire: ReturnType<typeof vi.fn>;

beforeEach(() => {
  vi.useFakeTimers();
  ecrire = vi.fn(() => Promise.resolve());
  Object.defineProperty(navigator, 'clipboard', { value: { writeText: ecrire }, configurable: true });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function monter(onTexte: () => Promise<string>, onImprimer = vi.fn()) {
  render(
    <PanneauRecap
      titre="Mon récap"
      sousTitre="· pour le rendez-vous"
      onTexte={onTexte}
      onImprimer={onImprimer}
      lien={{ href: 'https://exemple.fr/', l: 'Le site' }}
      extra={<button type="button">En plus</button>}
      note="Rien n'est envoyé."
    />,
  );
  return onImprimer;
}

const copier = async () => {
  await act(async () => {
    fireEvent.click(screen.getByRole('button', { name: 'Copier le récap' }));
  });
};

describe('PanneauRecap', () => {
  it('shows the title, the buttons, the external link and the foot note', () => {
    const imprimer = monter(async () => 'x');
    expect(screen.getByRole('heading', { name: /^Mon récap/ }).textContent).toBe(
      'Mon récap · pour le rendez-vous',
    );
    const lien = screen.getByRole('link', { name: 'Le site' });
    expect(lien.getAttribute('target')).toBe('_blank');
    expect(lien.getAttribute('rel')).toBe('noopener noreferrer');
    expect(screen.getByRole('button', { name: 'En plus' })).toBeTruthy();
    expect(screen.getByText("Rien n'est envoyé.")).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Imprimer / PDF' }));
    expect(imprimer).toHaveBeenCalledTimes(1);
  });

  it('copies, says "Copié" and clears the pill 2,600 ms later', async () => {
    monter(async () => 'ligne 1\nligne 2');
    await copier();
    expect(ecrire).toHaveBeenCalledWith('ligne 1\nligne 2');
    expect(screen.getByRole('status').textContent).toBe(' Copié');
    await act(async () => vi.advanceTimersByTime(2599));
    expect(screen.getByRole('status').textContent).toContain('Copié');
    await act(async () => vi.advanceTimersByTime(1));
    expect(screen.getByRole('status').textContent).toBe('');
  });

  it('does nothing for an empty text', async () => {
    monter(async () => '');
    await copier();
    expect(ecrire).not.toHaveBeenCalled();
    expect(screen.getByRole('status').textContent).toBe('');
  });

  it('shows the text selected when the clipboard never answers, and hides it after a later success', async () => {
    ecrire.mockImplementation(() => new Promise(() => {}));
    monter(async () => 'a\nb\nc');
    await copier();
    await act(async () => vi.advanceTimersByTime(1200));
    expect(screen.getByRole('status').textContent).toBe('Sélectionné : copiez avec Ctrl+C');
    const zone = screen.getByRole('textbox', {
      name: 'Texte du récap, prêt à copier',
    }) as HTMLTextAreaElement;
    expect(zone.value).toBe('a\nb\nc');
    expect(zone.readOnly).toBe(true);
    expect(zone.rows).toBe(4);
    expect(document.activeElement).toBe(zone);
    expect([zone.selectionStart, zone.selectionEnd]).toEqual([0, 5]);
    zone.setSelectionRange(1, 1);
    fireEvent.click(zone);
    expect([zone.selectionStart, zone.selectionEnd]).toEqual([0, 5]);

    ecrire.mockImplementation(() => Promise.resolve());
    await copier();
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.getByRole('status').textContent).toContain('Copié');
  });

  it.each([
    ['one line', 'a', 2],
    ['three lines', 'a\nb\nc', 4],
    ['forty lines', Array(40).fill('x').join('\n'), 20],
  ])('gives the selected-text area its rows: %s', (_, texte, rangees) => {
    expect(rangeesSelection(texte)).toBe(rangees);
  });
});
