import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { envAu } from '../modele/testOutils';
import { DialogueArchiver } from './DialogueArchiver';
import { DialogueRessortirArchive } from './DialogueRessortirArchive';
import { DialogueSuppression } from './DialogueSuppression';
import { MessageImport } from './MessageImport';

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('DialogueSuppression', () => {
  it('needs the retyped name and the tick, and accepts extra spaces and another letter case', () => {
    const onConfirmer = vi.fn();
    render(<DialogueSuppression nom="Léa MARTIN" onAnnuler={vi.fn()} onConfirmer={onConfirmer} />);
    expect(screen.getByRole('alertdialog', { name: 'Supprimer le dossier Léa MARTIN' })).toBeTruthy();
    expect(document.activeElement?.textContent).toBe('Garder');
    fireEvent.click(screen.getByText('Continuer'));
    const supprimer = screen.getByText('Mettre à la corbeille') as HTMLButtonElement;
    expect(supprimer.disabled).toBe(true);
    expect(supprimer.title).toBe('Retapez le nom du dossier et cochez la case ci-dessus.');
    fireEvent.change(screen.getByLabelText('Retapez le nom du dossier'), {
      target: { value: '  léa   martin ' },
    });
    expect(supprimer.disabled).toBe(true);
    fireEvent.click(screen.getByRole('checkbox'));
    expect(supprimer.disabled).toBe(false);
    fireEvent.click(supprimer);
    expect(onConfirmer).toHaveBeenCalledTimes(1);
  });

  it('cancels on Escape before the page sees it, and on the backdrop', () => {
    const page = vi.fn();
    window.addEventListener('keydown', page);
    const onAnnuler = vi.fn();
    const { container } = render(<DialogueSuppression nom="X" onAnnuler={onAnnuler} onConfirmer={vi.fn()} />);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onAnnuler).toHaveBeenCalledTimes(1);
    expect(page).not.toHaveBeenCalled();
    window.removeEventListener('keydown', page);
    const fond = container.querySelector('.st-alerte-fond')!;
    fireEvent.mouseDown(fond);
    fireEvent.mouseUp(fond);
    expect(onAnnuler).toHaveBeenCalledTimes(2);
  });
});

describe('DialogueRessortirArchive', () => {
  it('names the keep-until date, then waits for the tick', () => {
    const onConfirmer = vi.fn();
    render(
      <DialogueRessortirArchive nom="A" jusqua="2030-01-31" onAnnuler={vi.fn()} onConfirmer={onConfirmer} />,
    );
    expect(screen.getByText("sa durée de conservation, jusqu'au 31/01/2030, est oubliée.")).toBeTruthy();
    fireEvent.click(screen.getByText('Continuer'));
    const ok = screen.getByText('Remettre dans Mes dossiers') as HTMLButtonElement;
    expect(ok.disabled).toBe(true);
    fireEvent.click(screen.getByRole('checkbox'));
    fireEvent.click(ok);
    expect(onConfirmer).toHaveBeenCalled();
  });
  it('says the duration is forgotten when there is no date', () => {
    render(<DialogueRessortirArchive nom="A" jusqua={null} onAnnuler={vi.fn()} onConfirmer={vi.fn()} />);
    expect(screen.getByText('sa durée de conservation est oubliée.')).toBeTruthy();
  });
});

describe('DialogueArchiver', () => {
  const env = envAu(2028, 2, 29);
  it('opens a default of 7 years in the free field, no pill pressed, and ignores 0 and 100', () => {
    const onValider = vi.fn();
    render(
      <DialogueArchiver nom="A" dureeParDefaut={7} onValider={onValider} onAnnuler={vi.fn()} env={env} />,
    );
    const libre = screen.getByLabelText('Autre durée (en années)') as HTMLInputElement;
    expect(libre.value).toBe('7');
    expect(screen.queryAllByRole('button', { pressed: true })).toHaveLength(0);
    expect(screen.getByText("À conserver jusqu'au 28/02/2035.")).toBeTruthy();
    for (const v of ['0', '100']) fireEvent.change(libre, { target: { value: v } });
    expect(screen.getByText("À conserver jusqu'au 28/02/2035.")).toBeTruthy();
    fireEvent.click(screen.getByText('2 ans'));
    expect(libre.value).toBe('');
    expect(screen.getByText("À conserver jusqu'au 28/02/2030.")).toBeTruthy();
    fireEvent.change(libre, { target: { value: '4' } });
    expect(screen.getByText("À conserver jusqu'au 29/02/2032.")).toBeTruthy();
    fireEvent.click(screen.getByText('Mettre aux archives', { selector: 'button' }));
    expect(onValider).toHaveBeenCalledWith(4);
  });
});

describe('MessageImport', () => {
  it('shows the message for 7 seconds, then calls its end', () => {
    vi.useFakeTimers();
    const onFin = vi.fn();
    render(<MessageImport message="Fait." onFin={onFin} />);
    expect(document.querySelector('.ac-import-msg')?.textContent).toBe('Fait.');
    vi.advanceTimersByTime(6999);
    expect(onFin).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(onFin).toHaveBeenCalledTimes(1);
  });
  it('draws nothing without a message', () => {
    const { container } = render(<MessageImport message={null} onFin={vi.fn()} />);
    expect(container.innerHTML).toBe('');
  });
});
