import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { calculerMois } from '../modele/bilan';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, Profil } from '../modele/types';
import { EcranFoyer } from './EcranFoyer';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // 15 June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

let dernier: Dossier;

function Banc({ depart, onProfil }: { depart: unknown; onProfil?: () => void }) {
  const [dossier, setDossier] = useState(() => normaliserDossier(depart));
  dernier = dossier;
  const maj = (f: (d: Dossier) => Dossier) => setDossier((d) => normaliserDossier(f(d)));
  return (
    <div className="tlume">
      <HoteConfirmation />
      <EcranFoyer
        dossier={dossier}
        setProfil={(v) => {
          onProfil?.();
          maj((d) => ({
            ...d,
            profil: typeof v === 'function' ? (v as (p: Profil) => Profil)(d.profil) : v,
          }));
        }}
        setDossier={maj}
        annee={2025}
        mois={1}
      />
    </div>
  );
}

const separes = () => ({
  id: 'd_f',
  profil: {
    prenom: 'Inès',
    nom: 'ROUX',
    tailleFoyer: 2.5,
    foyer: {
      situation: 'separe',
      adulte2: { prenom: 'Karim', nom: 'BENALI', periodes: [{ de: null, a: null }] },
      enfants: [
        {
          id: 'e_lina',
          prenom: 'Lina',
          naissance: '2015-04-10',
          garde: 'alternee',
          periodes: [{ de: null, a: null }],
        },
      ],
      autresPersonnes: [],
      anciens: [],
      tailleManuelle: null,
      horsStructure: 0,
      notes: '',
    },
  },
  journal: [
    { id: 'a', sourceKey: 'salaire', annee: 2025, mois: 1, montantNet: 1400, personne: 'adulte1' },
    { id: 'b', sourceKey: 'chomage', annee: 2025, mois: 1, montantNet: 900, personne: 'adulte2' },
    { id: 'c', sourceKey: 'chomage', annee: 2025, mois: 6, montantNet: 900, personne: 'adulte2' },
  ],
  depenses: {
    modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 1300, compte: true }],
    snapshots: { '2025-01': [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montant: 1300, compte: true }] },
  },
});

async function oui() {
  await act(async () => {});
  fireEvent.click(await screen.findByRole('button', { name: 'Oui' }));
  await act(async () => {});
}

describe('EcranFoyer', () => {
  it('without a household: only the identity card and the typed size (2.5 stays, 0 gives 1)', () => {
    render(<Banc depart={{ profil: { prenom: 'Léa', tailleFoyer: 1 } }} />);
    expect(screen.getByText('État civil')).toBeTruthy();
    expect(screen.queryByText('Situation familiale')).toBeNull();
    const taille = screen.getByLabelText('Taille du foyer');
    fireEvent.change(taille, { target: { value: '2.5' } });
    fireEvent.blur(taille);
    expect(dernier.profil.tailleFoyer).toBe(2.5);
    fireEvent.change(taille, { target: { value: '0' } });
    fireEvent.blur(taille);
    expect(dernier.profil.tailleFoyer).toBe(1);
    fireEvent.click(screen.getByRole('button', { name: 'Décrire la composition du foyer' }));
    expect(dernier.profil.foyer).toBeTruthy();
  });

  it('shows the sentence, the size with its alternating half and the rest per consumption unit', () => {
    render(<Banc depart={separes()} />);
    const resume = screen.getByText('Mon foyer').closest('section') as HTMLElement;
    expect(
      within(resume).getByText('Séparé·e · 2 adultes · 1 en garde alternée (Lina, 10 ans)'),
    ).toBeTruthy();
    expect(within(resume).getByText('2,5')).toBeTruthy();
    expect(within(resume).getByText('dont garde alternée (comptée 0,5)')).toBeTruthy();
    expect(within(resume).getByText('Par unité de consommation (échelle OCDE : 1,65 UC)')).toBeTruthy();
    expect(within(resume).getByText('Reste à vivre du mois (février)')).toBeTruthy();
  });

  it('removing the second adult keeps them this month and every earlier month unchanged', async () => {
    render(<Banc depart={separes()} />);
    const avant = JSON.stringify([0, 1, 2, 3, 4, 5].map((m) => calculerMois(dernier, 2025, m)));
    fireEvent.click(
      within(screen.getByText('Deuxième adulte').closest('details')!).getByRole('button', {
        name: 'Modifier',
      }),
    );
    fireEvent.click(screen.getByRole('button', { name: /Retirer du foyer/ }));
    await oui();
    expect(dernier.profil.foyer?.adulte2?.periodes).toEqual([{ de: null, a: '2025-06' }]);
    expect(JSON.stringify([0, 1, 2, 3, 4, 5].map((m) => calculerMois(dernier, 2025, m)))).toBe(avant);
    expect(calculerMois(dernier, 2025, 6).ressources).toBe(0);
    expect(
      within(screen.getByText('Deuxième adulte').closest('details')!).getByText('Karim BENALI'),
    ).toBeTruthy();
  });

  it('a child already there gets no period; one arriving this month a period from this month', () => {
    render(<Banc depart={separes()} />);
    for (const [choix, attendu] of [
      ['Elle vivait déjà au foyer : je complète ma composition', undefined],
      ['Elle est arrivée au foyer en', [{ de: '2025-06', a: null }]],
    ] as const) {
      fireEvent.click(screen.getByRole('button', { name: 'Ajouter un enfant' }));
      const dialogue = screen.getByRole('dialog', {
        name: 'Depuis quand cette personne vit-elle au foyer ?',
      });
      expect(within(dialogue).getByRole('button', { name: 'Ajouter' })).toHaveProperty('disabled', true);
      fireEvent.click(within(dialogue).getByLabelText(choix));
      fireEvent.click(within(dialogue).getByRole('button', { name: 'Ajouter' }));
      const nouvel = dernier.profil.foyer!.enfants!.at(-1)!;
      expect(nouvel.periodes).toEqual(attendu);
      fireEvent.click(screen.getByRole('button', { name: 'Terminé' }));
    }
  });

  it('changing custody twice in a month relabels one period, and the banner can correct the history', () => {
    render(<Banc depart={separes()} />);
    const carte = screen.getByText('Lina').closest('.membre-bloc') as HTMLElement;
    fireEvent.click(within(carte).getByRole('button', { name: 'Modifier' }));
    const dialogue = screen.getByRole('dialog', { name: 'Enfant' });
    const garde = within(dialogue).getByLabelText('Mode de garde');
    fireEvent.change(garde, { target: { value: 'charge' } });
    fireEvent.change(garde, { target: { value: 'droit_visite' } });
    const periodes = dernier.profil.foyer!.enfants![0].periodes!;
    expect(periodes).toHaveLength(2);
    expect(periodes[1]).toEqual({ de: '2025-06', a: null, garde: 'droit_visite' });
    fireEvent.click(within(dialogue).getByRole('button', { name: /corriger tout l'historique/ }));
    expect(dernier.profil.foyer!.enfants![0].periodes!.map((p) => p.garde)).toEqual([
      'droit_visite',
      'droit_visite',
    ]);
  });

  it('"Garder" on the size warning makes the size manual: the consumption units go', () => {
    const d = separes();
    d.profil.tailleFoyer = 4;
    (d.profil.foyer as Record<string, unknown>).horsStructure = undefined;
    render(<Banc depart={d} />);
    fireEvent.click(screen.getByRole('button', { name: 'Garder 4' }));
    expect(dernier.profil.foyer?.tailleManuelle).toBe(4);
    expect(screen.queryByText(/échelle OCDE/)).toBeNull();
    expect(screen.getByText('ajusté à la main')).toBeTruthy();
  });

  it('writes nothing when it is only shown', () => {
    const ecrit = vi.fn();
    render(<Banc depart={separes()} onProfil={ecrit} />);
    for (const titre of ['Enfants', 'Logement', 'Activité indépendante'])
      fireEvent.click(screen.getByText(titre));
    expect(ecrit).not.toHaveBeenCalled();
  });
});
