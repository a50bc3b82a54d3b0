import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState, type ReactNode } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DialogueSuppression } from '../station/DialogueSuppression';
import { confirmer } from './confirmation';
import { HoteConfirmation } from './HoteConfirmation';
import { Modale } from './Modale';
import { nombreModales } from './pileModales';

afterEach(cleanup);

/** A page with an opener button and, once it is pressed, the dialog `dialogue(fermer)`. */
function Page({ dialogue }: { dialogue: (fermer: () => void) => ReactNode }) {
  const [ouvert, setOuvert] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOuvert(true)}>
        Ouvrir
      </button>
      <button type="button">Ailleurs</button>
      {ouvert ? dialogue(() => setOuvert(false)) : null}
    </>
  );
}

const actif = () => document.activeElement as HTMLElement;
const tab = (shift = false) => fireEvent.keyDown(actif(), { key: 'Tab', shiftKey: shift });

describe('every modal holds the focus and gives it back', () => {
  it.each([
    [
      'the station alert',
      (fermer: () => void) => <DialogueSuppression nom="Léa" onAnnuler={fermer} onConfirmer={vi.fn()} />,
      'alertdialog',
    ],
    [
      'the modal',
      (fermer: () => void) => (
        <Modale titre="Fenêtre" onFermer={fermer} pied={<button type="button">Valider</button>}>
          <input aria-label="Nom" />
        </Modale>
      ),
      'dialog',
    ],
  ] as const)('%s', (_nom, dialogue, role) => {
    render(<Page dialogue={dialogue} />);
    const ouvrir = screen.getByRole('button', { name: 'Ouvrir' });
    ouvrir.focus();
    fireEvent.click(ouvrir);
    const carte = screen.getByRole(role);
    expect(carte.contains(actif())).toBe(true);
    expect(nombreModales()).toBe(1);
    const boutons = [...carte.querySelectorAll<HTMLElement>('button:not([disabled]), input')];
    // From the last control Tab comes round to the first; Shift+Tab goes back.
    boutons[boutons.length - 1].focus();
    tab();
    expect(actif()).toBe(boutons[0]);
    tab(true);
    expect(actif()).toBe(boutons[boutons.length - 1]);
    // A focus that has got out comes back in at the next Tab.
    screen.getByRole('button', { name: 'Ailleurs' }).focus();
    tab();
    expect(carte.contains(actif())).toBe(true);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByRole(role)).toBeNull();
    expect(actif()).toBe(ouvrir);
    expect(nombreModales()).toBe(0);
  });

  it('the in-app question: its "no" first, Tab stays in, the focus back on the asker', async () => {
    render(
      <>
        <HoteConfirmation />
        <button type="button">Supprimer</button>
      </>,
    );
    const demandeur = screen.getByRole('button', { name: 'Supprimer' });
    demandeur.focus();
    let reponse: Promise<boolean> = Promise.resolve(true);
    act(() => {
      reponse = confirmer('Le dossier part à la corbeille.', { titre: 'Supprimer ?' });
    });
    const annuler = screen.getByRole('button', { name: 'Annuler' });
    const ok = screen.getByRole('button', { name: 'Confirmer' });
    expect(actif()).toBe(annuler);
    tab(true);
    expect(actif()).toBe(ok);
    tab();
    expect(actif()).toBe(annuler);
    demandeur.focus();
    tab();
    expect(actif()).toBe(annuler);
    fireEvent.click(annuler);
    expect(await reponse).toBe(false);
    expect(actif()).toBe(demandeur);
    expect(nombreModales()).toBe(0);
  });
});
