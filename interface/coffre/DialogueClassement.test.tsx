import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { formaterEuros } from '../modele/montants';
import { DialogueClassement, type DialogueClassementProps } from './DialogueClassement';
import { emetteursProposes, fichiersChoisis, type ChampsClassement } from './documents';

const journal = [
  { id: 'l1', annee: 2024, mois: 2, sourceKey: 'salaire', montantNet: 1234.5 },
  { id: 'l2', annee: 2024, mois: 2, ref: 'Prime' },
  { id: 'l3', annee: 2024, mois: 0, sourceKey: 'chomage', montantNet: '' },
  { id: 'l4', annee: 2023, mois: 11, sourceKey: 'salaire', montantNet: 900 },
];

function ouvrir(props: Partial<DialogueClassementProps> = {}) {
  const onClasser = vi.fn(async (_e: unknown, _c: ChampsClassement) => {});
  const onAnnuler = vi.fn();
  render(
    <div className="tlume">
      <DialogueClassement
        element={fichiersChoisis(['/tmp/bulletin_paie_03_2024.pdf'], [])[0]}
        journal={journal}
        emetteurs={emetteursProposes([])}
        personnes={[
          { id: 'adulte1', libelle: 'Léa Martin' },
          { id: 'foyer', libelle: 'Foyer' },
        ]}
        edition={false}
        pro={false}
        anneeCourante={2025}
        onClasser={onClasser}
        onAnnuler={onAnnuler}
        {...props}
      />
    </div>,
  );
  return { onClasser, onAnnuler, dialogue: screen.getByRole('dialog') };
}

const champs = (onClasser: ReturnType<typeof vi.fn>) => onClasser.mock.calls[0][1] as ChampsClassement;
const select = (nom: RegExp | string) => screen.getByRole('combobox', { name: nom }) as HTMLSelectElement;

afterEach(() => {
  cleanup();
  localStorage.clear();
});

describe('DialogueClassement', () => {
  it('starts from the guess, lists the lines of its year, and classifies what is ticked in order', async () => {
    const { onClasser, dialogue } = ouvrir();
    expect(within(dialogue).getByText(/pré-rempli/)).toBeTruthy();
    expect(select(/^Type de document/).value).toBe('Fiche de paye');
    expect(select(/^Type de document/).selectedOptions[0].textContent).toBe('Fiche de paye');
    expect([select('Mois').value, select('Année').value]).toEqual(['mars', '2024']);
    expect(within(dialogue).getAllByText('deviné')).toHaveLength(2);
    const lignes = within(dialogue).getAllByRole('checkbox');
    expect(lignes.map((c) => c.closest('label')!.textContent)).toEqual([
      `mars 2024 · Salaire${formaterEuros(1234.5, true)}`,
      'mars 2024 · Prime—',
      'janvier 2024 · Chômage—',
    ]);
    fireEvent.click(lignes[2]);
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Tout mars 2024 (2)' }));
    expect(within(dialogue).getByText('3 lignes')).toBeTruthy();
    // a line of another year, ticked, stays ticked when its year is not listed
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Voir toutes les années' }));
    fireEvent.click(within(dialogue).getByRole('checkbox', { name: /décembre 2023/ }));
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Seulement 2024' }));
    expect(within(dialogue).getByText('4 lignes')).toBeTruthy();
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Classer ce document' }));
    await waitFor(() => expect(onClasser).toHaveBeenCalledTimes(1));
    expect(champs(onClasser)).toEqual({
      source: 'Autre',
      type: 'Fiche de paye',
      periode: { annee: '2024', mois: 'mars' },
      montant: '',
      note: '',
      personneId: null,
      ecritureIds: ['l3', 'l1', 'l2', 'l4'],
      ecritureId: 'l3',
    });
  });

  it('says when the year has no line, and when no line exists at all', () => {
    ouvrir({ journal: [] });
    fireEvent.change(select('Année'), { target: { value: '2020' } });
    expect(screen.getByText('Aucun paiement saisi en 2020.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'voir toutes les années' }));
    expect(screen.getByText(/Aucun paiement n'est encore saisi/)).toBeTruthy();
  });

  it('selects the category a typed label names and stores nothing; a new one is stored and selected', () => {
    ouvrir();
    fireEvent.change(select(/^Type de document/), { target: { value: '\u0000creer' } });
    const champ = () =>
      screen.getByRole('textbox', { name: 'Nom de la nouvelle catégorie (Entrée pour valider)' });
    fireEvent.change(champ(), { target: { value: 'Fiches de paie' } });
    fireEvent.keyDown(champ(), { key: 'Enter' });
    expect(select(/^Type de document/).value).toBe('Fiches de paye');
    expect(localStorage.getItem('orv:categories')).toBeNull();
    fireEvent.change(select(/^Source/), { target: { value: '\u0000creer' } });
    fireEvent.change(champ(), { target: { value: ' Syndic   Horizon ' } });
    fireEvent.blur(champ());
    expect(select(/^Source/).value).toBe('Syndic Horizon');
    expect(JSON.parse(localStorage.getItem('orv:categories')!).docSources).toEqual(['Syndic Horizon']);
  });

  it('leaves the typed label with Escape without closing the dialog', () => {
    const { onAnnuler } = ouvrir();
    fireEvent.change(select(/^Source/), { target: { value: '\u0000creer' } });
    fireEvent.keyDown(screen.getByRole('textbox'), { key: 'Escape' });
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(onAnnuler).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onAnnuler).toHaveBeenCalledTimes(1);
  });

  it('corrects an entry: its values, the current year for an empty one, "Autre" for what is left empty', async () => {
    const { onClasser, dialogue } = ouvrir({
      edition: true,
      element: {
        id: 'p',
        nomFichier: 'x.pdf',
        periode: { annee: '', mois: '' },
        personneId: 'foyer',
        ecritureId: 'l1',
      },
    });
    expect(within(dialogue).getByText('Modifier le document')).toBeTruthy();
    expect(within(dialogue).queryByText(/pré-rempli/)).toBeNull();
    expect(select('Année').value).toBe('2025');
    fireEvent.click(within(dialogue).getByRole('button', { name: "Plus d'options (montant, note)" }));
    expect(select('Concerne').value).toBe('foyer');
    fireEvent.change(screen.getByRole('textbox', { name: 'Montant (facultatif)' }), {
      target: { value: ' 45 € ' },
    });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Enregistrer les modifications' }));
    await waitFor(() => expect(onClasser).toHaveBeenCalled());
    expect(champs(onClasser)).toMatchObject({
      source: 'Autre',
      type: 'Autre',
      periode: { annee: '2025', mois: '' },
      montant: '45 €',
      personneId: 'foyer',
      ecritureIds: ['l1'],
    });
  });

  it('disables its buttons while the screen classifies', async () => {
    let finir = () => {};
    const onClasser = vi.fn(() => new Promise<void>((r) => (finir = r)));
    const { dialogue } = ouvrir({ onClasser });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Classer ce document' }));
    const enCours = within(dialogue).getByRole('button', { name: 'Enregistrement…' }) as HTMLButtonElement;
    expect(enCours.disabled).toBe(true);
    expect((within(dialogue).getByRole('button', { name: 'Annuler' }) as HTMLButtonElement).disabled).toBe(
      true,
    );
    finir();
    await waitFor(() =>
      expect(within(dialogue).getByRole('button', { name: 'Classer ce document' })).toBeTruthy(),
    );
  });
});
