import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { profilParDefaut } from '../../modele/profil';
import type { Dossier, LigneJournal, PieceCoffre } from '../../modele/types';
import { EcranSaisie, type EcranSaisieProps } from './EcranSaisie';
import { observateurFactice } from '../../design/observateurFactice';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.body.style.overflow = '';
});

const journal: LigneJournal[] = [
  {
    id: 's1',
    sourceKey: 'salaire',
    annee: 2025,
    mois: 1,
    ref: 'Paie février',
    montantBrut: 2000,
    montantNet: 1550,
    personne: 'adulte1',
  },
  {
    id: 's2',
    sourceKey: 'salaire',
    annee: 2025,
    mois: 2,
    ref: 'Paie mars',
    montantNet: 1560,
    personne: 'adulte1',
  },
  { id: 'c1', sourceKey: 'prestations', annee: 2025, mois: 2, ref: 'CAF', montantBrut: 138 },
  {
    id: 'a1',
    sourceKey: 'activite',
    annee: 2025,
    mois: 2,
    ref: 'Atelier',
    montantNet: 400,
    regime: 'Vente (BIC)',
  },
  { id: 'v1', sourceKey: 'chomage', annee: 2024, mois: 10, ref: 'ARE', montantNet: 900 },
];
const coffre: PieceCoffre[] = [
  { id: 'releve', nomFichier: 'releve-mars.pdf', ecritureIds: ['s1', 's2', 'a1'] },
];

function dossier(plus: Partial<Dossier> = {}): Dossier {
  return {
    profil: {
      ...profilParDefaut(),
      prenom: 'Lina',
      nom: 'L',
      courriersRecus: [
        {
          id: 'k1',
          dateReception: '2025-03-04',
          titre: 'Notification <b>CAF</b>',
          expediteur: 'caisse',
          docId: 'releve',
        },
      ],
    },
    journal,
    coffre,
    depenses: { modele: [], snapshots: {} },
    reglages: { modeRappelPause: null, carte: { partage: null, dest: null } },
    proprietaire: null,
    archive: null,
    demo: false,
    ...plus,
  } as Dossier;
}

function Banc(props: Partial<EcranSaisieProps> & { d?: Dossier }) {
  const [annee, setAnnee] = useState(2025);
  const [mois, setMois] = useState(2);
  const [centimes, setCentimes] = useState(true);
  const d = props.d ?? dossier();
  return (
    <div className="tlume">
      <EcranSaisie
        dossier={d}
        coffre={d.coffre}
        annee={annee}
        mois={mois}
        setAnnee={setAnnee}
        setMois={setMois}
        centimes={centimes}
        setCentimes={setCentimes}
        modeSaisie="rapide"
        setModeSaisie={vi.fn()}
        onAjouterLigne={vi.fn()}
        onModifierLigne={vi.fn()}
        onSupprimerLigne={vi.fn()}
        onAjouterCourrierRecu={vi.fn()}
        onModifierCourrierRecu={vi.fn()}
        onVoirDocument={vi.fn()}
        {...props}
      />
    </div>
  );
}

const annee = (a: number) => screen.getByRole('button', { name: new RegExp(`^Année ${a}`) });

describe('EcranSaisie', () => {
  it('lists the years newest first with their payment counts, the newest one open', () => {
    render(<Banc />);
    expect(annee(2025).textContent).toContain('4 paiements');
    expect(annee(2025).getAttribute('aria-expanded')).toBe('true');
    expect(annee(2024).textContent).toContain('1 paiement');
    expect(annee(2024).textContent).not.toContain('paiements');
    expect(annee(2024).getAttribute('aria-expanded')).toBe('false');
    fireEvent.click(annee(2024));
    expect(screen.getByText('ARE')).toBeTruthy();
  });

  it('shows the year totals and the received letter, its title as text', () => {
    render(<Banc />);
    const barre = annee(2025).closest('.jr-barre') as HTMLElement;
    expect(barre.textContent).toContain('Brut 2\u202f138,00 € · Net reçu 3\u202f648,00 €');
    expect(screen.getByText('Notification <b>CAF</b>')).toBeTruthy();
    expect(screen.getByText('document reçu : aucun montant, aucun effet sur les calculs')).toBeTruthy();
    // The totals fold the year too, and are a button the keyboard reaches.
    const totaux = screen.getByRole('button', { name: /Net reçu 3\u202f648,00 €/ });
    expect(totaux.getAttribute('aria-expanded')).toBe('true');
    fireEvent.click(totaux);
    expect(annee(2025).getAttribute('aria-expanded')).toBe('false');
  });

  it('marks proofs: filed, not needed, missing; the multi-payment tooltip and the covered lines', () => {
    const onVoirDocument = vi.fn();
    render(<Banc onVoirDocument={onVoirDocument} />);
    const range = (ref: string) => screen.getByText(ref).closest('tr') as HTMLElement;
    const clip = within(range('Paie mars')).getByRole('button', { name: /justifie 3 paiements/ });
    expect(clip.getAttribute('title')).toBe(
      'releve-mars.pdf : justifie 3 paiements. Survolez pour les voir · cliquez pour ouvrir le document.',
    );
    expect(within(range('CAF')).getByRole('img', { name: /rien à joindre ici/ })).toBeTruthy();
    fireEvent.mouseEnter(clip);
    expect(
      ['Paie février', 'Paie mars', 'Atelier', 'CAF'].map((r) =>
        range(r).classList.contains('ligne-couverte'),
      ),
    ).toEqual([true, true, true, false]);
    fireEvent.click(clip);
    expect(onVoirDocument).toHaveBeenCalledWith('releve');
  });

  it('filters by source, and the without-proof chip shows only those lines', () => {
    const d = dossier({ coffre: [] });
    render(<Banc d={d} />);
    fireEvent.click(screen.getByRole('button', { name: '2 sans justificatif' }));
    expect(screen.queryByText('CAF')).toBeNull();
    expect(screen.queryByText('Notification <b>CAF</b>')).toBeNull();
    expect(screen.getByText('Paie mars')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: '2 sans justificatif' }));
    fireEvent.change(screen.getByLabelText('Filtrer le journal par source'), {
      target: { value: 'chomage' },
    });
    expect(screen.getByText('Aucun paiement saisi pour 2025 sur cette source.')).toBeTruthy();
    expect(annee(2024)).toBeTruthy();
  });

  it('offers the gross pop-up for a salary without gross and opens the dialog on the line from it', () => {
    const onModifierLigne = vi.fn();
    render(<Banc onModifierLigne={onModifierLigne} />);
    fireEvent.click(
      screen.getByRole('button', { name: 'Brut non saisi : cliquez pour savoir lequel ajouter' }),
    );
    const pop = screen.getByRole('dialog', { name: 'Ajoutez votre brut' });
    fireEvent.click(within(pop).getByRole('button', { name: 'Ajouter le brut' }));
    expect(onModifierLigne).toHaveBeenCalledWith(expect.objectContaining({ id: 's2' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('draws the month bars, selects a month from them, and splits it by person', () => {
    render(<Banc />);
    expect(screen.getByText(/net total/).textContent).toBe('Mars 2025, net total : 2\u202f098,00 €');
    const fevrier = screen.getByRole('button', { name: 'Février : 1\u202f550,00 €' });
    fireEvent.click(fevrier);
    expect(fevrier.getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText('Par personne')).toBeTruthy();
    const parts = screen.getByText('Par personne').parentElement as HTMLElement;
    expect(within(parts).getByText('Lina L')).toBeTruthy();
    expect(parts.textContent).toBe('Par personneLina L1\u202f550,00 €');
  });

  it('rounds to the euro once the cents are switched off', () => {
    render(<Banc />);
    fireEvent.click(screen.getByRole('button', { name: "Réglages d'affichage" }));
    fireEvent.click(screen.getByRole('switch', { name: 'Afficher les centimes' }));
    expect(screen.getByText(/net total/).textContent).toBe('Mars 2025, net total : 2\u202f098 €');
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('switch')).toBeNull();
  });

  it('asks the frame to delete a line by its id', () => {
    const onSupprimerLigne = vi.fn();
    render(<Banc onSupprimerLigne={onSupprimerLigne} />);
    const range = screen.getByText('Atelier').closest('tr') as HTMLElement;
    fireEvent.click(within(range).getByRole('button', { name: 'Supprimer cette entrée' }));
    expect(onSupprimerLigne).toHaveBeenCalledWith('a1');
  });

  it('draws the first rows of a long year, the next ones as its end comes in sight or the focus nears it', () => {
    const { Observateur, vus } = observateurFactice();
    vi.stubGlobal('IntersectionObserver', Observateur);
    try {
      const longue = Array.from({ length: 90 }, (_, i) => ({
        id: `p${i}`,
        sourceKey: 'chomage',
        annee: 2025,
        mois: Math.floor(i / 8),
        ref: `Versement ${String(i).padStart(2, '0')}`,
        montantNet: 100,
      }));
      render(<Banc d={dossier({ journal: longue, coffre: [] })} />);
      const rangees = () => document.querySelectorAll('.t-journal tbody tr');
      expect(rangees()).toHaveLength(40);
      expect(annee(2025).textContent).toContain('90 paiements');
      act(() => vus.at(-1)!([{ isIntersecting: true }]));
      expect(rangees()).toHaveLength(80);
      // Tab onto one of the last rows drawn: the rest is there before the focus leaves the table.
      const crayons = within(rangees()[78] as HTMLElement).getAllByRole('button', {
        name: 'Modifier cette entrée',
      });
      act(() => crayons[0]!.focus());
      // The 90 payments and the year's received letter.
      expect(rangees()).toHaveLength(91);
      expect(document.querySelector('.jr-suite')).toBeNull();
      // Folded and opened again, the year starts from its first rows.
      fireEvent.click(annee(2025));
      fireEvent.click(annee(2025));
      expect(rangees()).toHaveLength(40);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
