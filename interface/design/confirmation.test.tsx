import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { avertir, confirmer, enregistrerHoteConfirmation } from './confirmation';
import { HoteConfirmation } from './HoteConfirmation';

let pont: ReturnType<typeof installerPontFactice> | null = null;

beforeEach(() => {
  vi.stubGlobal(
    'confirm',
    vi.fn(() => true),
  );
  vi.stubGlobal('alert', vi.fn());
});

afterEach(() => {
  cleanup();
  pont?.retirer();
  pont = null;
  vi.unstubAllGlobals();
});

describe('confirmer without a host', () => {
  it('outside the shell asks the browser with the title, a blank line and the message', async () => {
    expect(await confirmer('Le dossier sera effacé.', { titre: 'Supprimer' })).toBe(true);
    expect(globalThis.confirm).toHaveBeenCalledWith('Supprimer\n\nLe dossier sera effacé.');
    await confirmer('Seul.');
    expect(globalThis.confirm).toHaveBeenLastCalledWith('Seul.');
  });

  it('inside the shell asks the native yes/no question with the labels', async () => {
    pont = installerPontFactice({ 'plugin:dialog|message': () => false });
    expect(await confirmer('Vider ?', { titre: 'Corbeille', ok: 'Vider', annuler: 'Garder' })).toBe(false);
    expect(pont.appelsDe('plugin:dialog|message')[0].args).toEqual({
      message: 'Vider ?',
      title: 'Corbeille',
      kind: 'warning',
      buttons: 'OkCancel',
      okLabel: 'Vider',
      cancelLabel: 'Garder',
    });
    expect(globalThis.confirm).not.toHaveBeenCalled();
  });

  it('a failing native dialog falls to the browser; a failing browser gives defautSiIndispo', async () => {
    pont = installerPontFactice({});
    expect(await confirmer('A ?', { titre: 'T' })).toBe(true);
    expect(globalThis.confirm).toHaveBeenCalledWith('T\n\nA ?');
    vi.stubGlobal(
      'confirm',
      vi.fn(() => {
        throw new Error('bloqué');
      }),
    );
    expect(await confirmer('B ?')).toBe(false);
    expect(await confirmer('B ?', { defautSiIndispo: true })).toBe(true);
  });
});

describe('avertir', () => {
  it('inside the shell shows the native message of the kind given; outside, the alert', async () => {
    pont = installerPontFactice({ 'plugin:dialog|message': () => true });
    await avertir('Attention', { titre: 'Titre' });
    expect(pont.appelsDe('plugin:dialog|message')[0].args).toEqual({
      message: 'Attention',
      title: 'Titre',
      kind: 'warning',
    });
    pont.retirer();
    pont = null;
    await avertir('Dehors', { titre: 'T' });
    expect(globalThis.alert).toHaveBeenCalledWith('T\n\nDehors');
  });

  it('never rejects', async () => {
    pont = installerPontFactice({});
    vi.stubGlobal(
      'alert',
      vi.fn(() => {
        throw new Error('x');
      }),
    );
    await expect(avertir('x')).resolves.toBeUndefined();
  });
});

describe('HoteConfirmation', () => {
  it('shows the question in-app, focuses cancel, and answers with the buttons', async () => {
    render(<HoteConfirmation />);
    let reponse: Promise<boolean> = Promise.resolve(false);
    act(() => {
      reponse = confirmer('Le dossier part à la corbeille.\nIl y reste 90 jours.', { titre: 'Supprimer' });
    });
    const carte = screen.getByRole('alertdialog', { name: 'Supprimer' });
    expect(carte.textContent).toContain('Il y reste 90 jours.');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Annuler' }));
    const ok = screen.getByRole('button', { name: 'Confirmer' });
    expect(ok.className).toBe('btn danger');
    fireEvent.click(ok);
    expect(await reponse).toBe(true);
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(globalThis.confirm).not.toHaveBeenCalled();
  });

  it('Escape answers no and stops there; a neutral question uses the primary button', async () => {
    const ailleurs = vi.fn();
    document.addEventListener('keydown', ailleurs);
    render(<HoteConfirmation />);
    let reponse: Promise<boolean> = Promise.resolve(true);
    act(() => {
      reponse = confirmer('Continuer ?', { neutre: true, ok: 'Oui' });
    });
    expect(screen.getByRole('alertdialog', { name: 'Confirmation' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Oui' }).className).toBe('btn pri');
    fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
    expect(await reponse).toBe(false);
    expect(ailleurs).not.toHaveBeenCalled();
    document.removeEventListener('keydown', ailleurs);
  });

  it('a second question answers the first no; unmounting answers no and unregisters', async () => {
    const { unmount } = render(<HoteConfirmation />);
    let premiere: Promise<boolean> = Promise.resolve(true);
    let seconde: Promise<boolean> = Promise.resolve(true);
    act(() => {
      premiere = confirmer('un');
    });
    act(() => {
      seconde = confirmer('deux');
    });
    expect(await premiere).toBe(false);
    expect(screen.getByRole('alertdialog').textContent).toContain('deux');
    unmount();
    expect(await seconde).toBe(false);
    expect(await confirmer('trois')).toBe(true); // the browser again
    expect(globalThis.confirm).toHaveBeenCalledWith('trois');
  });

  it('an earlier host unregistering does not remove the later one', async () => {
    const premier = vi.fn();
    const second = vi.fn((r: { resoudre: (v: boolean) => void }) => r.resoudre(true));
    const retirerPremier = enregistrerHoteConfirmation(premier);
    const retirerSecond = enregistrerHoteConfirmation(second);
    retirerPremier();
    expect(await confirmer('q')).toBe(true);
    expect(second).toHaveBeenCalledTimes(1);
    expect(premier).not.toHaveBeenCalled();
    retirerSecond();
  });
});
