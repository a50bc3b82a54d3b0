import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IntentionCourrier } from '../services/contexteEcran';
import { envAu } from '../modele/testOutils';
import type { Dossier, Inconnu, Profil } from '../modele/types';
import { EcranContrats } from './EcranContrats';

const env = envAu(2025, 4, 15);
let dernier: Dossier;
let intentions: IntentionCourrier[];

function Hote({ contrats }: { contrats: Inconnu[] }) {
  const [dossier, setDossier] = useState({
    id: 'd_1',
    profil: { prenom: 'Lina', nom: 'Martin' } as unknown as Profil,
    contrats,
  } as unknown as Dossier);
  dernier = dossier;
  return (
    <div className="tlume">
      <EcranContrats
        dossier={dossier}
        setContrats={(v) =>
          setDossier((d) => ({
            ...d,
            contrats: typeof v === 'function' ? v(d.contrats ?? []) : (v as Inconnu[]),
          }))
        }
        ecrireCourrier={(i) => intentions.push(i)}
        env={env}
      />
    </div>
  );
}

beforeEach(() => {
  intentions = [];
  vi.spyOn(window, 'confirm').mockImplementation(() => true);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const contrats = [
  {
    id: 'ct_1',
    type: 'energie',
    fournisseur: 'Éco Énergie',
    refClient: 'EE-42',
    echeance: '2025-04-15',
    rappel: true,
    ouFactures: 'espace client',
    personneId: null,
    note: 'tarif bloqué',
  },
  {
    id: 'ct_2',
    type: 'auto',
    fournisseur: '',
    refClient: 'AZ 1',
    echeance: '2025-01-10',
    rappel: false,
    note: '',
  },
  { id: 'ct_3', type: 'eau', fournisseur: 'Eaux', refClient: '', echeance: '', rappel: true, note: '' },
];

describe('EcranContrats', () => {
  it('lists the contracts with their details, a past date marked and the reminder only with a date', () => {
    render(<Hote contrats={contrats} />);
    expect(screen.getByText('· 3 contrats notés')).toBeTruthy();
    const [energie, auto, eau] = screen.getAllByRole('listitem');
    expect(within(energie).getByText('EE-42')).toBeTruthy();
    expect(within(energie).getByText('15 avril 2025')).toBeTruthy();
    expect(within(energie).queryByText('passée')).toBeNull();
    expect(within(energie).getByText('Foyer')).toBeTruthy();
    expect(within(auto).getByText('passée')).toBeTruthy();
    expect(within(eau).getByText('—')).toBeTruthy();
    expect(within(eau).queryByRole('checkbox')).toBeNull();
    fireEvent.click(
      within(auto).getByRole('checkbox', {
        name: "rappel de l'échéance dans « Mon calendrier » (optionnel)",
      }),
    );
    expect((dernier.contrats as Inconnu[])[1].rappel).toBe(true);
  });

  it('addresses a letter to the supplier, or to the type when there is none', () => {
    render(<Hote contrats={contrats} />);
    const [energie, auto] = screen.getAllByRole('listitem');
    fireEvent.click(within(energie).getByRole('button', { name: 'Écrire' }));
    fireEvent.click(within(auto).getByRole('button', { name: 'Écrire' }));
    expect(intentions).toEqual([
      { dest: 'libre', libreNom: 'Éco Énergie', libreRef: 'EE-42' },
      { dest: 'libre', libreNom: 'Assurance auto', libreRef: 'AZ 1' },
    ]);
  });

  it('notes a contract; a form with only a type and the reminder is not saved', () => {
    render(<Hote contrats={[]} />);
    expect(screen.getByText('Aucun contrat noté.')).toBeTruthy();
    expect(screen.getByText('· 0 contrat noté')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter un contrat' }));
    const dialogue = screen.getByRole('dialog', { name: 'Noter un contrat' });
    fireEvent.click(within(dialogue).getByRole('checkbox', { name: 'rappel' }));
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Ajouter' }));
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(dernier.contrats).toEqual([]);
    fireEvent.change(within(dialogue).getByLabelText('Type'), { target: { value: 'internet' } });
    fireEvent.change(within(dialogue).getByLabelText('Fournisseur'), { target: { value: '  Box & Co ' } });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Ajouter' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(dernier.contrats).toEqual([
      {
        id: expect.stringMatching(/^ct_/),
        type: 'internet',
        fournisseur: 'Box & Co',
        refClient: '',
        ouFactures: '',
        note: '',
        echeance: '',
        rappel: true,
        personneId: null,
      },
    ]);
  });

  it('edits a contract from its values and removes one after the question', async () => {
    render(<Hote contrats={contrats} />);
    fireEvent.click(screen.getByRole('button', { name: 'Modifier la fiche : Énergie (Éco Énergie)' }));
    const dialogue = screen.getByRole('dialog', { name: 'Modifier le contrat' });
    expect((within(dialogue).getByLabelText('Réf. client') as HTMLInputElement).value).toBe('EE-42');
    fireEvent.change(within(dialogue).getByLabelText('Réf. client'), { target: { value: 'EE-43' } });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Enregistrer' }));
    expect((dernier.contrats as Inconnu[])[0]).toMatchObject({
      id: 'ct_1',
      refClient: 'EE-43',
      note: 'tarif bloqué',
    });
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Retirer la fiche : Assurance auto' })),
    );
    expect(window.confirm).toHaveBeenCalledWith('Retirer une fiche\n\nRetirer la fiche « Assurance auto » ?');
    expect((dernier.contrats as Inconnu[]).map((c) => c.id)).toEqual(['ct_1', 'ct_3']);
  });
});
