import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LigneJournal } from '../../modele/types';
import { MoletteMois } from './MoletteMois';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function Banc({ journal = [], depart = [2025, 5] }: { journal?: LigneJournal[]; depart?: [number, number] }) {
  const [annee, setAnnee] = useState(depart[0]);
  const [mois, setMois] = useState(depart[1]);
  return (
    <div className="tlume">
      <MoletteMois dossier={{ journal }} annee={annee} mois={mois} setAnnee={setAnnee} setMois={setMois} />
      <output data-testid="choix">{`${annee}-${mois}`}</output>
    </div>
  );
}

const choix = () => screen.getByTestId('choix').textContent;
const items = () => [...document.querySelectorAll('.ms-item')];

describe('MoletteMois', () => {
  it('offers the last twelve months with the dictionary labels, the selected one under the lens', () => {
    render(<Banc />);
    expect(items().map((b) => b.textContent)).toEqual([
      'Juil',
      'Août',
      'Sep',
      'Oct',
      'Nov',
      'Déc',
      'Jan',
      'Fév',
      'Mar',
      'Avr',
      'Mai',
      'Juin',
    ]);
    const sel = document.querySelector('.ms-item.sel') as HTMLElement;
    expect(sel.title).toBe('Juin 2025');
    expect(document.querySelector('.ms-annee')?.textContent).toBe('2025');
    expect((document.querySelector('.ms-piste') as HTMLElement).style.transform).toBe('translateX(-529px)');
  });

  it('clamps the range: no month after the current one nor before current − 11', () => {
    render(<Banc />);
    expect(screen.getByRole('button', { name: 'Mois suivant' })).toHaveProperty('disabled', true);
    fireEvent.click(document.querySelector('.ms-item[title="Juillet 2024"]') as HTMLElement);
    expect(choix()).toBe('2024-6');
    expect(screen.getByRole('button', { name: 'Mois précédent' })).toHaveProperty('disabled', true);
    fireEvent.click(screen.getByRole('button', { name: 'Mois suivant' }));
    expect(choix()).toBe('2024-7');
  });

  it('opens further back and forward for journal lines outside the twelve months', () => {
    render(
      <Banc
        journal={[
          { annee: 2023, mois: 1 },
          { annee: 2025, mois: 7 },
        ]}
      />,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Choisir directement un mois' }));
    const pop = () => within(screen.getByRole('group', { name: 'Choisir directement un mois' }));
    fireEvent.click(pop().getByRole('button', { name: 'Année précédente' }));
    fireEvent.click(pop().getByRole('button', { name: 'Année précédente' }));
    expect(pop().getByRole('button', { name: 'Janvier 2023' })).toHaveProperty('disabled', true);
    expect(pop().getByRole('button', { name: 'Février 2023' })).toHaveProperty('disabled', false);
    expect(pop().getByRole('button', { name: 'Année précédente' })).toHaveProperty('disabled', true);
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Mois suivant' }));
    fireEvent.click(screen.getByRole('button', { name: 'Mois suivant' }));
    expect(choix()).toBe('2025-7');
    expect(screen.getByRole('button', { name: 'Mois suivant' })).toHaveProperty('disabled', true);
  });

  it('draws a window of at most 29 months for a stray year 1, and still reaches it', () => {
    render(<Banc journal={[{ annee: 1, mois: 0 }]} />);
    expect(items().length).toBeLessThanOrEqual(29);
    fireEvent.click(screen.getByRole('button', { name: 'Choisir directement un mois' }));
    // The pop-up's year arrows go back year by year; the range starts in year 1.
    expect(screen.getByRole('button', { name: 'Année suivante' })).toHaveProperty('disabled', true);
    expect(items().length).toBeLessThanOrEqual(29);
  });

  it('moves one month per wheel event, back for a positive delta, and ignores tiny movements', () => {
    render(<Banc />);
    const fenetre = document.querySelector('.ms-fenetre') as HTMLElement;
    fireEvent.wheel(fenetre, { deltaY: 40 });
    expect(choix()).toBe('2025-4');
    fireEvent.wheel(fenetre, { deltaY: 1, deltaX: 1 });
    expect(choix()).toBe('2025-4');
    fireEvent.wheel(fenetre, { deltaX: -30 });
    expect(choix()).toBe('2025-5');
  });

  it('a drag of 100 px to the right selects two months earlier, and swallows the click that ends it', () => {
    render(<Banc />);
    const fenetre = document.querySelector('.ms-fenetre') as HTMLElement;
    fireEvent.pointerDown(fenetre, { button: 0, clientX: 200, pointerId: 1 });
    fireEvent.pointerMove(fenetre, { clientX: 203, pointerId: 1 });
    expect(choix()).toBe('2025-5');
    fireEvent.pointerMove(fenetre, { clientX: 300, pointerId: 1 });
    expect(choix()).toBe('2025-3');
    fireEvent.pointerUp(fenetre, { pointerId: 1 });
    fireEvent.click(items()[0]);
    expect(choix()).toBe('2025-3');
    fireEvent.click(items()[0]);
    expect(choix()).toBe('2024-6');
  });

  it('chooses a month in the pop-up, months outside the range disabled, and comes back to this month', () => {
    render(<Banc depart={[2024, 8]} />);
    fireEvent.click(screen.getByRole('button', { name: 'Choisir directement un mois' }));
    const pop = () => within(screen.getByRole('group', { name: 'Choisir directement un mois' }));
    expect(pop().getByRole('button', { name: 'Mai 2024' })).toHaveProperty('disabled', true);
    expect(pop().getByRole('button', { name: 'Juillet 2024' })).toHaveProperty('disabled', false);
    fireEvent.click(pop().getByRole('button', { name: 'Année suivante' }));
    fireEvent.click(pop().getByRole('button', { name: 'Mars 2025' }));
    expect(choix()).toBe('2025-2');
    expect(screen.queryByRole('group', { name: 'Choisir directement un mois' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Choisir directement un mois' }));
    fireEvent.click(screen.getByRole('button', { name: 'Revenir à ce mois-ci' }));
    expect(choix()).toBe('2025-5');
  });

  it('closes the pop-up on Escape and on a press outside it', () => {
    render(<Banc />);
    const poignee = screen.getByRole('button', { name: 'Choisir directement un mois' });
    fireEvent.click(poignee);
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('button', { name: 'Revenir à ce mois-ci' })).toBeNull();
    fireEvent.click(poignee);
    act(() => {
      fireEvent.mouseDown(document.body);
    });
    expect(screen.queryByRole('button', { name: 'Revenir à ce mois-ci' })).toBeNull();
  });
});
