import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BarreHaut } from './BarreHaut';
import { EnteteDossier, initialeAvatar } from './EnteteDossier';
import { FiletEcran } from './FiletEcran';
import { useGardeLectureSeule } from './useGardeLectureSeule';
import { VoileEcran } from './VoileEcran';

afterEach(() => {
  cleanup();
  document.getElementById('lume-ouverture')?.remove();
});

describe('BarreHaut', () => {
  it('the mark goes home; the history pair is always disabled', () => {
    const onAccueil = vi.fn();
    render(<BarreHaut nom="ORV Lumesse" onAccueil={onAccueil} />);
    fireEvent.click(screen.getByRole('button', { name: 'ORV Lumesse' }));
    expect(onAccueil).toHaveBeenCalledTimes(1);
    for (const nom of ['Annuler', 'Rétablir'])
      expect((screen.getByRole('button', { name: nom }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('is frosted only while the page is scrolled under it', () => {
    const { container } = render(<BarreHaut nom="ORV Lumesse" />);
    const barre = container.querySelector('header')!;
    const defiler = (y: number) =>
      act(() => {
        window.scrollY = y;
        window.dispatchEvent(new Event('scroll'));
      });
    try {
      expect(barre.classList.contains('tlume-barre-sur-contenu')).toBe(false);
      defiler(120);
      expect(barre.classList.contains('tlume-barre-sur-contenu')).toBe(true);
      defiler(0);
      expect(barre.classList.contains('tlume-barre-sur-contenu')).toBe(false);
    } finally {
      window.scrollY = 0;
    }
  });
});

describe('EnteteDossier', () => {
  it.each([
    ['  élise Martin', 'É'],
    ['Mon dossier', 'M'],
    ['   ', '?'],
    [undefined, '?'],
  ])('the avatar of %j is %j', (nom, initiale) => {
    expect(initialeAvatar(nom)).toBe(initiale);
  });

  it('a real record shows the save pill, red and announced when the last save failed', () => {
    const { rerender } = render(<EnteteDossier nom="Famille A" />);
    expect(screen.getByText('Sauvegardé')).toBeTruthy();
    rerender(<EnteteDossier nom="Famille A" sauveRefuse />);
    expect(screen.getByRole('alert').textContent).toBe('Non enregistré');
  });

  it('a demonstration shows its tag and actions, and no save pill', () => {
    const onQuitterDemo = vi.fn();
    const onReinitDemo = vi.fn();
    render(<EnteteDossier nom="Démo" estDemo onQuitterDemo={onQuitterDemo} onReinitDemo={onReinitDemo} />);
    expect(screen.queryByText('Sauvegardé')).toBeNull();
    expect(screen.queryByText('Non enregistré')).toBeNull();
    const tag = screen.getByText('DÉMO');
    expect(tag.getAttribute('tabindex')).toBe('0');
    expect(document.getElementById(tag.getAttribute('aria-describedby')!)!.textContent).toMatch(
      /^Dossier de démonstration/,
    );
    fireEvent.click(screen.getByText('Réinitialiser la démo'));
    fireEvent.click(screen.getByText('Quitter la démo'));
    expect([onReinitDemo.mock.calls.length, onQuitterDemo.mock.calls.length]).toEqual([1, 1]);
  });

  it('a consultation is tagged and closed as such; an archive offers to come back', () => {
    const onRessortir = vi.fn();
    render(
      <EnteteDossier
        nom="Reçu"
        estDemo
        consultation
        onQuitterDemo={() => undefined}
        archive={{ jusqua: '01/01/2031', onRessortir }}
      />,
    );
    expect(screen.getByText('CONSULTATION')).toBeTruthy();
    expect(screen.getByText('Fermer la consultation')).toBeTruthy();
    fireEvent.click(screen.getByText('Remettre dans Mes dossiers'));
    expect(onRessortir).toHaveBeenCalled();
    expect(screen.getByRole('note').getAttribute('data-tip')).toContain("conserver jusqu'au 01/01/2031");
  });
});

describe('FiletEcran', () => {
  function Casse(): never {
    throw new Error('écran cassé');
  }

  it('shows the calm card instead of a failed screen, logs it, and its button goes back', () => {
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined);
    const onRetour = vi.fn();
    function Cadre() {
      const [casse, setCasse] = useState(true);
      return (
        <FiletEcran
          onRetour={() => {
            onRetour();
            setCasse(false);
          }}
        >
          {casse ? <Casse /> : <p>liste des dossiers</p>}
        </FiletEcran>
      );
    }
    render(<Cadre />);
    expect(screen.getByRole('alert').textContent).toContain("Cet écran n'a pas pu s'afficher.");
    expect(console.mock.calls.some((c) => c[0] === '[écran] erreur attrapée par le filet :')).toBe(true);
    fireEvent.click(screen.getByText('Revenir à la liste des dossiers'));
    expect(onRetour).toHaveBeenCalledTimes(1);
    expect(screen.getByText('liste des dossiers')).toBeTruthy();
    console.mockRestore();
  });
});

describe('VoileEcran', () => {
  it('Escape lifts the veil before anything else hears it', () => {
    const onLever = vi.fn();
    const ailleurs = vi.fn();
    document.addEventListener('keydown', ailleurs);
    render(<VoileEcran visible actif onPoser={() => undefined} onLever={onLever} />);
    expect(document.querySelector('.vgl-voile')!.getAttribute('aria-hidden')).toBe('true');
    const bouton = screen.getByRole('button', { name: "Réafficher l'écran" });
    expect(bouton.getAttribute('aria-pressed')).toBe('true');
    fireEvent.keyDown(document.body, { key: 'Escape' });
    expect(onLever).toHaveBeenCalledTimes(1);
    expect(ailleurs).not.toHaveBeenCalled();
    document.removeEventListener('keydown', ailleurs);
  });

  it('is not drawn while the intro plays, and appears once it is removed', async () => {
    const ouverture = document.createElement('div');
    ouverture.id = 'lume-ouverture';
    document.body.append(ouverture);
    const onPoser = vi.fn();
    render(<VoileEcran visible actif={false} onPoser={onPoser} onLever={() => undefined} />);
    expect(screen.queryByRole('button')).toBeNull();
    await act(async () => ouverture.remove());
    fireEvent.click(screen.getByRole('button', { name: "Masquer l'écran" }));
    expect(onPoser).toHaveBeenCalled();
  });
});

describe('useGardeLectureSeule', () => {
  function Dossier({ raison, auRefus }: { raison: string | null; auRefus: (r: string) => void }) {
    const garde = useGardeLectureSeule(() => raison, auRefus);
    return (
      <main ref={garde}>
        <input aria-label="nom" />
        <div data-lecture-libre>
          <input aria-label="recherche" />
        </div>
        <button>bouton</button>
      </main>
    );
  }
  const saisir = (el: Element) => {
    const e = new InputEvent('beforeinput', {
      bubbles: true,
      cancelable: true,
      inputType: 'insertText',
      data: 'a',
    });
    el.dispatchEvent(e);
    return e.defaultPrevented;
  };

  it('refuses text input with the reason of the moment, except in free areas', () => {
    const auRefus = vi.fn();
    const { rerender } = render(<Dossier raison="coque.refusArchive" auRefus={auRefus} />);
    expect(saisir(screen.getByLabelText('nom'))).toBe(true);
    expect(auRefus).toHaveBeenCalledExactlyOnceWith('coque.refusArchive');
    expect(saisir(screen.getByLabelText('recherche'))).toBe(false);
    expect(saisir(screen.getByText('bouton'))).toBe(false);
    rerender(<Dossier raison={null} auRefus={auRefus} />);
    expect(saisir(screen.getByLabelText('nom'))).toBe(false);
    expect(auRefus).toHaveBeenCalledTimes(1);
  });
});
