import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CourrierRecu } from './courriersRecus';
import { EditeurCourrierRecu } from './EditeurCourrierRecu';

const env = { maintenant: () => new Date(2025, 5, 15, 12) };
const coffre = [
  { id: 'libre', nomFichier: 'attestation.pdf', type: 'Attestation' },
  { id: 'lie', nomFichier: 'paie.pdf', type: 'Fiches de paye', ecritureIds: ['l1'] },
  { id: 'autre', nomFichier: 'autre.pdf', type: 'Courrier' },
];

function ouvrir(courrier: CourrierRecu | null = null, courriersRecus: unknown[] = []) {
  const actions = { onClose: vi.fn(), onSave: vi.fn(), onDelete: vi.fn() };
  render(
    <div className="tlume">
      <EditeurCourrierRecu
        p={{ courriersRecus }}
        coffre={coffre}
        courrier={courrier}
        env={env}
        {...actions}
      />
    </div>,
  );
  return actions;
}

const enregistrer = () => screen.getByRole('button', { name: 'Enregistrer' }) as HTMLButtonElement;
const titre = () => screen.getByRole('textbox', { name: 'Titre du document' }) as HTMLInputElement;
const expediteur = () => screen.getByRole('combobox', { name: 'Expéditeur' }) as HTMLSelectElement;

afterEach(() => {
  cleanup();
  localStorage.clear();
});

describe('EditeurCourrierRecu', () => {
  it('starts a new letter today from "Organisme", its title focused; no save without a real title', () => {
    const { onSave } = ouvrir();
    expect(screen.getByRole('dialog', { name: "J'ai reçu un document" })).toBeTruthy();
    expect((screen.getByLabelText('Reçu le') as HTMLInputElement).value).toBe('2025-06-15');
    expect((screen.getByLabelText('Reçu le') as HTMLInputElement).max).toBe('2025-06-15');
    expect(document.activeElement).toBe(titre());
    expect(expediteur().value).toBe('caisse');
    expect([...expediteur().options].map((o) => o.textContent)).toEqual([
      'Organisme',
      'Employeur',
      'Mon CSE (comité social et économique)',
      'Assurance',
      'Mutuelle',
      'France Travail',
      'Autre',
      '+ Créer une catégorie…',
    ]);
    expect(enregistrer().disabled).toBe(true);
    fireEvent.change(titre(), { target: { value: '   ' } });
    expect(enregistrer().disabled).toBe(true);
    fireEvent.keyDown(titre(), { key: 'Enter' });
    expect(onSave).not.toHaveBeenCalled();
  });

  it('saves with Enter a tidied title and note and the chosen attachment', () => {
    const { onSave } = ouvrir(null, [{ id: 'c0', docId: 'autre' }]);
    fireEvent.change(titre(), { target: { value: '  attestation   de la caf ' } });
    fireEvent.blur(titre());
    expect(titre().value).toBe('Attestation de la caf');
    const piece = screen.getByRole('combobox', { name: 'Pièce jointe (facultatif)' }) as HTMLSelectElement;
    expect([...piece.options].map((o) => o.textContent)).toEqual(['Aucune', 'Attestation · attestation.pdf']);
    fireEvent.change(piece, { target: { value: 'libre' } });
    fireEvent.change(screen.getByLabelText('Reçu le'), { target: { value: '2030-01-01' } });
    fireEvent.keyDown(titre(), { key: 'Enter' });
    expect(onSave).toHaveBeenCalledWith({
      dateReception: '2025-06-15',
      expediteur: 'caisse',
      titre: 'Attestation de la caf',
      note: '',
      docId: 'libre',
    });
  });

  it('selects the kind a typed sender names, and stores a new one cleaned', () => {
    ouvrir();
    const creer = () => fireEvent.change(expediteur(), { target: { value: '\u0000creer' } });
    const champ = () =>
      screen.getByRole('textbox', { name: 'Nom de la nouvelle catégorie (Entrée pour valider)' });
    creer();
    fireEvent.change(champ(), { target: { value: 'organisme' } });
    fireEvent.keyDown(champ(), { key: 'Enter' });
    expect(expediteur().value).toBe('caisse');
    expect(localStorage.getItem('orv:categories')).toBeNull();
    creer();
    fireEvent.change(champ(), { target: { value: '  Syndic   Horizon ' } });
    fireEvent.blur(champ());
    expect(expediteur().value).toBe('Syndic Horizon');
    expect(JSON.parse(localStorage.getItem('orv:categories')!).expediteurs).toEqual(['Syndic Horizon']);
  });

  it('shows a stored "mdph" first as "Organisme", keeps the letter\'s id and fields, and its attachment', () => {
    const courrier = {
      id: 'cr1',
      dateReception: '2024-02-01',
      expediteur: 'mdph',
      titre: 'Notification',
      note: '',
      docId: 'disparu',
      personneId: 'adulte2',
    };
    const { onSave } = ouvrir(courrier, [courrier]);
    expect(screen.getByRole('dialog', { name: 'Modifier le document reçu' })).toBeTruthy();
    expect(expediteur().options[0]).toMatchObject({ value: 'mdph', textContent: 'Organisme' });
    const piece = screen.getByRole('combobox', { name: 'Pièce jointe (facultatif)' }) as HTMLSelectElement;
    expect(piece.selectedOptions[0].textContent).toBe('Pièce actuellement jointe');
    fireEvent.click(enregistrer());
    expect(onSave).toHaveBeenCalledWith(courrier);
  });

  it('deletes after its red confirmation line; Escape closes without saving', () => {
    const courrier = {
      id: 'cr1',
      dateReception: '2024-02-01',
      expediteur: 'caisse',
      titre: 'X',
      note: '',
      docId: null,
    };
    const { onDelete, onClose, onSave } = ouvrir(courrier, [courrier]);
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer' }));
    const alerte = screen.getByRole('alert');
    expect(alerte.textContent).toContain('Retirer ce courrier du journal ?');
    fireEvent.click(within(alerte).getByRole('button', { name: 'Annuler' }));
    expect(screen.queryByRole('alert')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer' }));
    fireEvent.click(within(screen.getByRole('alert')).getByRole('button', { name: 'Supprimer' }));
    expect(onDelete).toHaveBeenCalledWith('cr1');
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(onSave).not.toHaveBeenCalled();
  });
});
