import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BoutonCorbeille } from '../design/BoutonCorbeille';
import { DialogueCorbeille, type EntreeCorbeille } from './DialogueCorbeille';

afterEach(cleanup);

const rien = () => undefined;

describe('DialogueCorbeille', () => {
  it('empty: the empty sentence and no button to empty it', () => {
    render(<DialogueCorbeille entrees={[]} onRestaurer={rien} onVider={rien} onFermer={rien} />);
    expect(screen.getByText('La corbeille est vide.')).toBeTruthy();
    expect(screen.queryByText('Vider la corbeille')).toBeNull();
    expect(
      screen.getByText('Un dossier supprimé reste ici 90 jours, puis il est effacé pour de bon.'),
    ).toBeTruthy();
  });

  it('lists the entries with their dates, restores by id and empties', () => {
    const entrees: EntreeCorbeille[] = [
      { id: 'a', libelle: 'Famille <b>A</b>', supprimeLe: '2025-03-01T10:00:00.000Z', dossier: {} },
      { id: 'b', libelle: '', supprimeLe: 'pas une date', dossier: {} },
    ];
    const onRestaurer = vi.fn();
    const onVider = vi.fn();
    render(
      <DialogueCorbeille
        entrees={entrees}
        onRestaurer={onRestaurer}
        onVider={onVider}
        onFermer={rien}
        message="« X » est de retour dans vos dossiers."
      />,
    );
    const lignes = screen.getAllByRole('listitem');
    expect(within(lignes[0]).getByText('Famille <b>A</b>')).toBeTruthy();
    expect(lignes[0].textContent).toContain('Supprimé le 01/03/2025 · effacé le 30/05/2025');
    expect(within(lignes[1]).getByText('Dossier sans nom')).toBeTruthy();
    expect(lignes[1].textContent).toContain('Supprimé le  · effacé le ');
    fireEvent.click(within(lignes[1]).getByText('Restaurer'));
    expect(onRestaurer).toHaveBeenCalledWith('b');
    fireEvent.click(screen.getByText('Vider la corbeille'));
    expect(onVider).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('status').textContent).toBe('« X » est de retour dans vos dossiers.');
  });
});

describe('BoutonCorbeille', () => {
  it('draws nothing for an empty trash or without an action', () => {
    const { container } = render(
      <>
        <BoutonCorbeille n={0} onClick={rien} />
        <BoutonCorbeille n={2} />
      </>,
    );
    expect(container.innerHTML).toBe('');
  });

  it('shows the count and names itself for assistive technology', () => {
    const onClick = vi.fn();
    render(<BoutonCorbeille n={3} onClick={onClick} />);
    const bouton = screen.getByRole('button', { name: 'Corbeille : 3 dossier(s) supprimé(s)' });
    expect(bouton.textContent).toBe(' Corbeille (3)');
    expect(bouton.className).toBe('btn ghost');
    fireEvent.click(bouton);
    expect(onClick).toHaveBeenCalled();
  });
});
