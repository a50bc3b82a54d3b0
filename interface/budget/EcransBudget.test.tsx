import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import { EcranEnveloppes } from './EcranEnveloppes';
import { EcranResteAVivre } from './EcranResteAVivre';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // 15 June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

let dernier: Dossier;
const ligne = (id: string, annee: number, mois: number, net: number) => ({
  id,
  sourceKey: 'chomage',
  annee,
  mois,
  montantNet: net,
});
const depart = () => ({
  id: 'd_b',
  profil: { prenom: 'Inès', tailleFoyer: 1 },
  journal: [ligne('a', 2025, 3, 1500), ligne('b', 2025, 4, 1500), ligne('c', 2025, 5, 300)],
  depenses: {
    modele: [
      { id: 'chg_loyer', cle: 'loyer', libelle: 'Loyer / prêt', montantDefaut: 700, compte: true },
      { id: 'chg_autres', cle: 'autres', libelle: 'Autres', montantDefaut: 400, compte: true },
      { id: 'chg_alim', cle: 'alim', libelle: 'Alimentation', montantDefaut: 250, compte: false },
    ],
    snapshots: {},
  },
  epargne: { montant: 50, mouvements: [{ id: 'mvt_1', date: '2025-05-01', montant: 50 }] },
  objectifs: [],
});

function Banc({
  ecran,
  mois = 5,
  onChange,
  objectifs = [],
}: {
  ecran: 'net' | 'coach';
  mois?: number;
  onChange?: () => void;
  objectifs?: unknown[];
}) {
  const [dossier, setDossier] = useState(() => normaliserDossier({ ...depart(), objectifs }));
  dernier = dossier;
  const champ = (cle: string) => (v: unknown) => {
    onChange?.();
    setDossier((d) =>
      normaliserDossier({
        ...d,
        [cle]: typeof v === 'function' ? (v as (x: unknown) => unknown)(d[cle]) : v,
      }),
    );
  };
  return (
    <div className="tlume">
      <HoteConfirmation />
      {ecran === 'net' ? (
        <EcranResteAVivre dossier={dossier} setDepenses={champ('depenses')} annee={2025} mois={mois} />
      ) : (
        <EcranEnveloppes
          dossier={dossier}
          setObjectifs={champ('objectifs')}
          setEpargne={champ('epargne')}
          annee={2025}
          mois={mois}
        />
      )}
    </div>
  );
}

describe('EcranResteAVivre', () => {
  it('bounds the debit day: 31 stores 28, 0 stores 1, empty removes it', () => {
    render(<Banc ecran="net" />);
    const reste = document.getElementById('net-sec-reste') as HTMLElement;
    const carte = within(reste).getByText('Loyer / prêt').closest('.cc-case') as HTMLElement;
    const jour = within(carte).getByRole('spinbutton', { name: 'Jour du prélèvement' });
    for (const [tape, attendu] of [
      ['31', 28],
      ['0', 1],
      ['', null],
    ] as const) {
      fireEvent.change(jour, { target: { value: tape } });
      fireEvent.blur(jour);
      expect(dernier.depenses.modele[0].jourPrelevement).toBe(attendu);
    }
  });

  it('unticking a line of a past month moves it to that month’s personal charges only', () => {
    render(<Banc ecran="net" mois={3} />);
    fireEvent.click(
      screen.getByRole('checkbox', { name: 'Exclure cette charge du reste à vivre : Loyer / prêt' }),
    );
    const perso = document.getElementById('net-sec-perso') as HTMLElement;
    expect(within(perso).getByText('Loyer / prêt')).toBeTruthy();
    expect(dernier.depenses.snapshots['2025-03']?.find((l) => l.id === 'chg_loyer')?.compte).toBe(false);
    expect(dernier.depenses.modele[0].compte).toBe(true);
  });

  it('lets "Autres" be named, and an amount that reads as no number stores 0', () => {
    render(<Banc ecran="net" />);
    expect(screen.getAllByRole('textbox', { name: 'Nommer…' })).toHaveLength(1);
    const carte = screen.getByRole('textbox', { name: 'Nommer…' }).closest('.cc-case') as HTMLElement;
    const montant = within(carte).getByRole('spinbutton', { name: 'Autres' });
    fireEvent.change(montant, { target: { value: '' } });
    fireEvent.blur(montant);
    expect(dernier.depenses.modele[1].montantDefaut).toBe(0);
    expect(screen.queryByText(/NaN/)).toBeNull();
  });

  it('explains the calculation of the current month without the deficit wording', () => {
    render(<Banc ecran="net" />);
    fireEvent.keyDown(screen.getByRole('button', { name: 'Le calcul' }), { key: 'Enter' });
    expect(screen.getByText(/Chiffres au 15 juin/)).toBeTruthy();
    expect(screen.queryByText(/il en manque/)).toBeNull();
    const marge = screen.getByText('= Ma marge du mois').closest('tr')!.querySelector('td')!;
    expect(marge.getAttribute('style')).toBeNull();
  });

  it('copies the extract as French tab-separated text', async () => {
    const ecrit: string[] = [];
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: async (t: string) => void ecrit.push(t) },
    });
    render(<Banc ecran="net" />);
    fireEvent.click(screen.getByRole('button', { name: 'Copier le tableau' }));
    await screen.findByRole('button', { name: 'Copié' });
    expect(ecrit[0].split('\n')[3]).toBe(
      'Mois\tRessources\tCharges comptées\tReste à vivre\tMes charges personnelles\tMa marge du mois',
    );
  });
});

describe('EcranEnveloppes', () => {
  it('withdrawing 80 € from 50 € leaves 0 € and the "Retirer" button goes', () => {
    render(<Banc ecran="coach" />);
    fireEvent.click(screen.getByRole('button', { name: 'Retirer' }));
    const champ = screen.getByRole('spinbutton', { name: 'Retrait' });
    fireEvent.change(champ, { target: { value: '80' } });
    fireEvent.keyDown(champ, { key: 'Enter' });
    expect(dernier.epargne?.mouvements.map((m) => m.montant)).toEqual([50, -50]);
    expect(screen.queryByRole('button', { name: 'Retirer' })).toBeNull();
  });

  it('creates a holiday envelope named after its name, and nothing for a budget of 0', () => {
    render(<Banc ecran="coach" />);
    const forme = screen.getByText('Vacances / week-end').closest('form') as HTMLElement;
    fireEvent.change(within(forme).getByLabelText('Nom des vacances'), { target: { value: 'Juillet' } });
    fireEvent.change(within(forme).getByLabelText('Budget'), { target: { value: '0' } });
    expect(within(forme).getByRole('button', { name: "Créer l'enveloppe" })).toHaveProperty('disabled', true);
    fireEvent.change(within(forme).getByLabelText('Budget'), { target: { value: '600' } });
    fireEvent.click(within(forme).getByRole('button', { name: "Créer l'enveloppe" }));
    expect(dernier.objectifs).toEqual([
      expect.objectContaining({ libelle: 'Vacances (Juillet)', cible: 600, actuel: 0 }),
    ]);
  });

  it('simulates 10,000 € over 48 months at 5,9 %: payment, cost and the absorption banner', () => {
    render(<Banc ecran="coach" />);
    fireEvent.change(screen.getByRole('spinbutton', { name: 'Montant emprunté (€)' }), {
      target: { value: '10000' },
    });
    fireEvent.change(screen.getByRole('spinbutton', { name: 'Durée (mois)' }), { target: { value: '48' } });
    fireEvent.change(screen.getByRole('textbox', { name: /Taux annuel %/ }), { target: { value: '5,9' } });
    expect(screen.getByText('234,39 €')).toBeTruthy();
    expect(screen.getByText(/^11\s250,82 €$/)).toBeTruthy();
    expect(screen.getByText(/dont 1\s250,82 € d'intérêts/)).toBeTruthy();
    expect(screen.getByText('Mensualité (taux 5,9 %)')).toBeTruthy();
    expect(screen.getByText(/vos charges absorberaient/).textContent).toContain('89 %');
  });

  it('writes an envelope deadline as a month, as the dashboard does', () => {
    const objectifs = [
      { id: 'obj_1', libelle: 'Vacances (Juillet)', cible: 600, actuel: 0, echeance: '2027-07' },
    ];
    render(<Banc ecran="coach" objectifs={objectifs} />);
    const tete = screen.getByText('Vacances (Juillet)').closest('.env-tete') as HTMLElement;
    expect(tete.textContent).toContain('· juillet 2027');
    expect(tete.textContent).not.toContain('2027-07');
  });

  it('writes nothing when it is only shown', () => {
    const ecrit = vi.fn();
    render(<Banc ecran="coach" onChange={ecrit} />);
    render(<Banc ecran="net" onChange={ecrit} />);
    expect(ecrit).not.toHaveBeenCalled();
  });
});
