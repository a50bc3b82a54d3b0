import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AssistantNouveauDossier } from './AssistantNouveauDossier';

afterEach(cleanup);

describe('AssistantNouveauDossier', () => {
  it('"passer l’assistant" creates at once; "Annuler" creates nothing', () => {
    const onCreer = vi.fn();
    const onAnnuler = vi.fn();
    render(<AssistantNouveauDossier onCreer={onCreer} onAnnuler={onAnnuler} />);
    expect(screen.getByText('· étape 1 / 4 : Vous et votre foyer')).toBeTruthy();
    fireEvent.click(screen.getByText('Annuler'));
    expect(onAnnuler).toHaveBeenCalled();
    fireEvent.click(screen.getByText("passer l'assistant"));
    expect(onCreer).toHaveBeenCalledWith(expect.objectContaining({ libelle: 'Mon dossier' }));
  });

  it('goes through the four steps, cleaning fields when left, and hands the record built', () => {
    const onCreer = vi.fn();
    render(<AssistantNouveauDossier onCreer={onCreer} onAnnuler={vi.fn()} />);
    const nom = screen.getByLabelText('Nom');
    fireEvent.change(nom, { target: { value: ' martin ' } });
    fireEvent.blur(nom);
    expect((nom as HTMLInputElement).value).toBe('MARTIN');
    fireEvent.change(screen.getByLabelText('Prénom'), { target: { value: 'léa' } });
    fireEvent.blur(screen.getByLabelText('Prénom'));
    fireEvent.click(screen.getByText('Madame'));
    fireEvent.click(screen.getByText('Ajouter un enfant'));
    fireEvent.keyDown(screen.getByLabelText('Nom'), { key: 'Enter' });
    expect(screen.getByText('· étape 2 / 4 : Salaire habituel')).toBeTruthy();
    fireEvent.change(screen.getByLabelText('Salaire de base net habituel (facultatif) : Léa MARTIN'), {
      target: { value: '1500' },
    });
    expect(screen.getByLabelText('Salaire de base net habituel (facultatif) : Enfant 1')).toBeTruthy();
    fireEvent.click(screen.getByText('Continuer →'));
    expect(screen.getByText('· étape 3 / 4 : Charges de départ')).toBeTruthy();
    fireEvent.change(screen.getByLabelText(/Loyer/), { target: { value: '620' } });
    fireEvent.click(screen.getByText('Continuer →'));
    fireEvent.click(screen.getByText('Mutuelle'));
    fireEvent.click(screen.getByText('CAF'));
    fireEvent.click(screen.getByText('← Retour'));
    expect(screen.getByText('· étape 3 / 4 : Charges de départ')).toBeTruthy();
    fireEvent.click(screen.getByText('Continuer →'));
    fireEvent.click(screen.getByText('Créer mon dossier', { selector: 'button' }));
    const dossier = onCreer.mock.calls[0]![0] as Record<string, never>;
    expect(dossier.libelle).toBe('Léa MARTIN');
    expect(dossier.profil).toMatchObject({ civilite: 'Madame', prenom: 'Léa', nom: 'MARTIN', foyer: null });
    expect((dossier.revModele as { ref: string }[]).map((r) => r.ref)).toEqual(['Salaire Léa MARTIN']);
    expect((dossier.depenses as { modele: { montantDefaut: number }[] }).modele[0]!.montantDefaut).toBe(620);
    expect((dossier.organismes as { type: string }[]).map((o) => o.type)).toEqual([
      'Impôts',
      'Banque',
      'Employeur',
      'Mutuelle',
    ]);
  });
});
