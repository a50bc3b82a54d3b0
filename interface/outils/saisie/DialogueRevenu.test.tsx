import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { profilParDefaut } from '../../modele/profil';
import type { LigneJournal, PieceCoffre, Profil } from '../../modele/types';
import { DialogueRevenu, type DialogueRevenuProps } from './DialogueRevenu';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date', 'setTimeout', 'clearTimeout'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.body.style.overflow = '';
});

const profil = (plus: Partial<Profil> = {}): Profil => ({
  ...profilParDefaut(),
  prenom: 'Lina',
  nom: 'L',
  ...plus,
});

function ouvrir(props: Partial<DialogueRevenuProps> = {}) {
  const onEnregistrer = vi.fn();
  const onFermer = vi.fn();
  const onPasserRapide = vi.fn();
  const rendu = render(
    <div className="tlume">
      <DialogueRevenu
        profil={profil()}
        coffre={[]}
        ligne={null}
        guide={false}
        onFermer={onFermer}
        onEnregistrer={onEnregistrer}
        onPasserRapide={onPasserRapide}
        {...props}
      />
    </div>,
  );
  return { ...rendu, onEnregistrer, onFermer, onPasserRapide };
}

const bouton = (nom: string | RegExp) => screen.getByRole('button', { name: nom });
const champ = (nom: string | RegExp) => screen.getByLabelText(nom) as HTMLInputElement;
const taper = (el: HTMLElement, valeur: string) => fireEvent.change(el, { target: { value: valeur } });

describe('DialogueRevenu, quick mode', () => {
  it('refuses a salary without its net, says why, and saves it once the net is given', () => {
    const { onEnregistrer } = ouvrir({ profil: profil({ srcSalaire: true }) });
    expect(screen.getByRole('status').textContent).toBe("Choisissez d'abord d'où vient ce paiement.");
    fireEvent.click(screen.getByRole('radio', { name: /Salaire/ }));
    taper(champ(/^Brut \(sécurité sociale\)/), '2000');
    expect(bouton('Enregistrer')).toHaveProperty('disabled', true);
    expect(screen.getByRole('status').textContent).toBe(
      "Indiquez le net reçu pour pouvoir enregistrer : c'est sur lui que se calcule le reste à vivre.",
    );
    taper(champ(/^Net reçu/), '1 550,20');
    expect(screen.queryByRole('status')).toBeNull();
    fireEvent.click(bouton('Enregistrer'));
    expect(onEnregistrer).toHaveBeenCalledWith(
      expect.objectContaining({
        sourceKey: 'salaire',
        montantBrut: 2000,
        montantNet: 1550.2,
        mois: 5,
        annee: 2025,
        _justifDocIds: [],
      }),
      false,
    );
  });

  it('reminds of the gross of a salary entered with its net only', () => {
    ouvrir({ profil: profil({ srcSalaire: true }) });
    fireEvent.click(screen.getByRole('radio', { name: /Salaire/ }));
    taper(champ(/^Net reçu/), '1550');
    expect(screen.getByText(/Ajoutez aussi votre brut/)).toBeTruthy();
    expect(bouton('Enregistrer')).toHaveProperty('disabled', false);
  });

  it('saves family benefits with the first box alone: the net is only expected', () => {
    const { onEnregistrer } = ouvrir();
    expect(screen.queryByRole('radio', { name: /Prestations familiales/ })).toBeNull();
    fireEvent.click(bouton('Voir toutes les sources'));
    fireEvent.click(screen.getByRole('radio', { name: /Prestations familiales/ }));
    const net = champ(/^Net reçu/);
    expect(net.placeholder).toBe('si connu');
    expect(screen.getByText('attendu')).toBeTruthy();
    taper(champ(/^Montant reçu/), '138');
    fireEvent.click(bouton('Enregistrer'));
    const [ligne] = onEnregistrer.mock.calls[0];
    expect(ligne).toMatchObject({ sourceKey: 'prestations', montantBrut: 138 });
    expect('montantNet' in ligne).toBe(false);
  });

  it('offers only the free source first when no income switch is on', () => {
    ouvrir();
    const groupe = screen.getByRole('radiogroup', { name: 'Sources de revenu' });
    expect(
      within(groupe)
        .getAllByRole('radio')
        .map((r) => r.textContent?.trim()),
    ).toEqual(['Autre…']);
  });

  it('Enter saves when the line can be saved, Shift+Enter does not, Escape closes', () => {
    const { onEnregistrer, onFermer } = ouvrir({ profil: profil({ srcChomage: true }) });
    fireEvent.click(screen.getByRole('radio', { name: /Chômage/ }));
    const net = champ(/^Net reçu/);
    taper(net, '900');
    fireEvent.keyDown(net, { key: 'Enter', shiftKey: true });
    expect(onEnregistrer).not.toHaveBeenCalled();
    fireEvent.keyDown(net, { key: 'Enter' });
    expect(onEnregistrer).toHaveBeenCalledTimes(1);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(onFermer).toHaveBeenCalled();
  });

  it('"save and add" keeps the dialog on the same month and clears the amounts and the reference', () => {
    const { onEnregistrer } = ouvrir({ profil: profil({ srcChomage: true }) });
    fireEvent.click(screen.getByRole('radio', { name: /Chômage/ }));
    fireEvent.change(champ('Mois de référence'), { target: { value: '2' } });
    taper(champ(/^Net reçu/), '900');
    taper(champ(/^Référence/), 'avis 12');
    fireEvent.click(bouton('Enregistrer et ajouter'));
    expect(onEnregistrer).toHaveBeenCalledWith(expect.objectContaining({ mois: 2, ref: 'avis 12' }), true);
    expect(champ(/^Net reçu/).value).toBe('');
    expect(champ(/^Référence/).value).toBe('');
    expect((champ('Mois de référence') as unknown as HTMLSelectElement).value).toBe('2');
    act(() => {
      vi.advanceTimersByTime(60);
    });
    expect(document.activeElement).toBe(champ(/^Brut/));
  });

  it('editing keeps the line id and its hidden fields, shows no "save and add", and offers the line year', () => {
    const ligne: LigneJournal = {
      id: 'l1',
      sourceKey: 'chomage',
      annee: 2009,
      mois: 3,
      montantNet: 700,
      reclame: true,
    };
    const { onEnregistrer } = ouvrir({ ligne, guide: true });
    expect(screen.getByText('Modifier le paiement')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Enregistrer et ajouter' })).toBeNull();
    expect(screen.queryByText(/Étape/)).toBeNull();
    expect((champ('Année') as unknown as HTMLSelectElement).value).toBe('2009');
    fireEvent.click(bouton('Enregistrer'));
    expect(onEnregistrer.mock.calls[0][0]).toMatchObject({
      id: 'l1',
      annee: 2009,
      mois: 3,
      montantNet: 700,
      reclame: true,
    });
  });
});

describe('DialogueRevenu, guided mode', () => {
  it('asks one question at a time and comes back to step 2 after "save and add", twice', () => {
    const { onEnregistrer } = ouvrir({ guide: true, profil: profil({ srcSalaire: true }) });
    expect(screen.getByText('Étape 1 / 4 : La source')).toBeTruthy();
    expect(bouton('Suivant →')).toHaveProperty('disabled', true);
    fireEvent.click(screen.getByRole('radio', { name: /Salaire/ }));
    fireEvent.click(bouton('Suivant →'));
    expect(screen.getByText('Étape 2 / 4 : Le montant')).toBeTruthy();
    taper(champ(/^Net reçu/), '1500');
    fireEvent.keyDown(champ(/^Net reçu/), { key: 'Enter' });
    expect(screen.getByText('Étape 3 / 4 : Quand')).toBeTruthy();
    fireEvent.change(champ('Mois de référence'), { target: { value: '4' } });
    fireEvent.click(bouton('Suivant →'));
    expect(screen.getByText('Étape 4 / 4 : Vérifier')).toBeTruthy();
    expect(screen.getByText('Mai 2025')).toBeTruthy();
    for (const fois of [1, 2]) {
      if (fois === 2) {
        taper(champ(/^Net reçu/), '1600');
        fireEvent.click(bouton('Suivant →'));
        fireEvent.click(bouton('Suivant →'));
      }
      fireEvent.click(bouton('Enregistrer et ajouter'));
      expect(screen.getByText('Étape 2 / 4 : Le montant')).toBeTruthy();
    }
    expect(
      onEnregistrer.mock.calls.map(([l, garder]) => [l.sourceKey, l.mois, l.montantNet, garder]),
    ).toEqual([
      ['salaire', 4, 1500, true],
      ['salaire', 4, 1600, true],
    ]);
  });

  it('switches to quick entry without closing', () => {
    const { onPasserRapide } = ouvrir({ guide: true });
    fireEvent.click(bouton('Passer en saisie rapide'));
    expect(onPasserRapide).toHaveBeenCalled();
    expect(screen.queryByText(/Étape/)).toBeNull();
    expect(screen.getByText('Mois de référence')).toBeTruthy();
  });
});

describe('proofs and activities', () => {
  const coffre: PieceCoffre[] = [
    { id: 'libre', type: 'Fiche de paye', nomFichier: 'mai.pdf', periode: { annee: '2025', mois: 'mai' } },
    { id: 'pris', type: 'Fiche de paye', nomFichier: 'avril.pdf', ecritureIds: ['autre'] },
    { id: 'moi', type: 'Relevé / décompte', nomFichier: 'releve.pdf', ecritureIds: ['l1', 'l2', 'l3'] },
  ];

  it('offers free documents and those of the line, never one proving another line', () => {
    const ligne: LigneJournal = { id: 'l1', sourceKey: 'chomage', annee: 2025, mois: 4, montantNet: 700 };
    const { onEnregistrer } = ouvrir({ ligne, coffre });
    const puce = screen.getByText(/releve\.pdf/);
    expect(puce.textContent).toContain(' · 3 mois');
    const liste = champ('Vos documents') as unknown as HTMLSelectElement;
    expect([...liste.options].map((o) => o.value)).toEqual(['', 'libre']);
    fireEvent.change(liste, { target: { value: 'libre' } });
    fireEvent.click(bouton('Retirer Relevé / décompte · releve.pdf de ce paiement'));
    fireEvent.click(bouton('Enregistrer'));
    expect(onEnregistrer.mock.calls[0][0]._justifDocIds).toEqual(['libre']);
  });

  it('says when there is no document at all', () => {
    ouvrir();
    expect(screen.getByText(/Aucun document enregistré/)).toBeTruthy();
  });

  it('asks which activity when the profile has several; Escape closes the picker first', () => {
    const activites = [
      { alias: 'Atelier', regime: 'Vente (BIC)', couleur: '#f00' },
      { alias: '', regime: 'BNC (libéral)', couleur: '#0f0' },
    ];
    const { onFermer } = ouvrir({ profil: profil({ srcIndep: true, activites }) });
    fireEvent.click(screen.getByRole('radio', { name: /Activité indépendante/ }));
    const picker = screen.getByRole('dialog', { name: 'Pour quelle activité ?' });
    expect(within(picker).getByRole('button', { name: /Activité 2/ }).textContent).toContain(
      'BNC (libéral) (−34%)',
    );
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByRole('dialog', { name: 'Pour quelle activité ?' })).toBeNull();
    expect(onFermer).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('radio', { name: /Activité indépendante/ }));
    fireEvent.click(
      within(screen.getByRole('dialog', { name: 'Pour quelle activité ?' })).getByRole('button', {
        name: /Atelier/,
      }),
    );
    expect((champ('Activité (abattement automatique)') as unknown as HTMLSelectElement).value).toBe('0');
    expect(screen.getByText(/Brut : chiffre d'affaires/)).toBeTruthy();
  });
});
