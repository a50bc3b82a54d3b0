import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { profilParDefaut } from '../modele/profil';
import type { Dossier, LigneJournal, Profil } from '../modele/types';
import { TableauDeBord } from './TableauDeBord';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date', 'setTimeout', 'clearTimeout'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // 15 June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const salaire = (annee: number, mois: number, net: number): LigneJournal => ({
  id: `s${annee}${mois}`,
  sourceKey: 'salaire',
  annee,
  mois,
  montantNet: net,
});
const charges = [
  { id: 'chg_loyer', cle: 'loyer', libelle: 'Loyer / prêt', montantDefaut: 700, compte: true },
  { id: 'chg_alim', cle: 'alim', libelle: 'Alimentation', montantDefaut: 300, compte: false },
];

function dossier(plus: Partial<Dossier> = {}, profil: Partial<Profil> = {}): Dossier {
  return {
    id: 'd_t',
    profil: { ...profilParDefaut(), prenom: 'Lina', ...profil },
    journal: [salaire(2025, 3, 1500), salaire(2025, 4, 800)],
    coffre: [],
    depenses: { modele: charges, snapshots: {} },
    reglages: { modeRappelPause: null, carte: { partage: null, dest: null } },
    proprietaire: null,
    archive: null,
    demo: false,
    ...plus,
  } as Dossier;
}

function Banc({ d, depart = [2025, 4] }: { d: Dossier; depart?: [number, number] }) {
  const [annee, setAnnee] = useState(depart[0]);
  const [mois, setMois] = useState(depart[1]);
  const [dos, setDos] = useState(d);
  return (
    <div className="tlume">
      <TableauDeBord
        dossier={dos}
        setProfil={(f) => setDos((x) => ({ ...x, profil: typeof f === 'function' ? f(x.profil) : f }))}
        annee={annee}
        mois={mois}
        setAnnee={setAnnee}
        setMois={setMois}
        setOnglet={vi.fn()}
      />
      <output data-testid="choix">{`${annee}-${mois}`}</output>
    </div>
  );
}

const sante = () => screen.getByText(/^Santé du mois/).closest('section') as HTMLElement;

describe('TableauDeBord', () => {
  it('shows the month on the gauge with its status, the legend and the daily figure', () => {
    render(<Banc d={dossier()} />);
    const carte = within(sante());
    expect(
      carte.getByRole('img', { name: /Reçu 800,00 €, à payer 700,00 €, reste à vivre 100,00 €/ }),
    ).toBeTruthy();
    expect(carte.getByText('vos charges absorbent presque tout')).toBeTruthy();
    expect(carte.getByRole('button', { name: /avec mes charges/ }).textContent).toContain('1\u202f000,00 €');
    expect(carte.getByText('si vous vivez seul·e')).toBeTruthy();
  });

  it('shows the empty state for a month without lines, the gauge again once the simulator moves away', () => {
    render(<Banc d={dossier()} depart={[2025, 1]} />);
    expect(within(sante()).getByText('Aucun revenu saisi pour février 2025')).toBeTruthy();
    fireEvent.click(within(sante()).getByRole('button', { name: /^\+ 10,00 €/ }));
    expect(within(sante()).getByText('mode simulation')).toBeTruthy();
    expect(within(sante()).getByRole('img', { name: /Reçu 10,00 €/ })).toBeTruthy();
  });

  it('simulating 0 € says the charges are not covered, and "revenir au réel" clears the projection', () => {
    render(<Banc d={dossier()} />);
    const carte = within(sante());
    fireEvent.click(carte.getByRole('button', { name: /^− 10,00 €/ }), { ctrlKey: true });
    expect(carte.getByText('sans revenu, les charges ne sont pas couvertes')).toBeTruthy();
    expect(carte.getByText(/Votre revenu réel de mai : 800,00 €/)).toBeTruthy();
    fireEvent.click(carte.getByRole('button', { name: 'revenir au réel' }));
    expect(carte.queryByText('mode simulation')).toBeNull();
  });

  it('types a simulated amount: clamped to the scale and rounded to ten', () => {
    render(<Banc d={dossier()} />);
    const carte = within(sante());
    fireEvent.click(carte.getByRole('button', { name: 'Saisir directement un montant' }));
    const champ = carte.getByRole('textbox', {
      name: 'Montant de la simulation, en euros',
    }) as HTMLInputElement;
    expect(champ.value).toBe('800');
    fireEvent.change(champ, { target: { value: '1 234,56 €' } });
    fireEvent.keyDown(champ, { key: 'Enter' });
    expect(carte.getByRole('img', { name: /Reçu 1\u202f230,00 €/ })).toBeTruthy();
  });

  it('the sparkle plays for 700 ms after a change', () => {
    render(<Banc d={dossier()} />);
    fireEvent.click(within(sante()).getByRole('button', { name: /^\+ 10,00 €/ }));
    expect(document.querySelectorAll('.cf-etincelle').length).toBe(12);
    act(() => {
      vi.advanceTimersByTime(700);
    });
    expect(document.querySelectorAll('.cf-etincelle').length).toBe(0);
  });

  it.each([
    ['45 days ago, overdue', '2025-05-01', true],
    ['46 days ago, no longer', '2025-04-30', false],
  ])('an unticked instalment %s', (_cas, date, enRetard) => {
    const dettes = [
      {
        id: 'x',
        creancier: '<b>Banque</b>',
        montantInitial: 500,
        echeancier: [{ date, montant: 50, fait: false }],
      },
    ];
    render(<Banc d={dossier({ dettes, journal: [salaire(2025, 4, 1500)] })} />);
    const banniere = document.querySelector('.tdb-retard');
    expect(banniere !== null).toBe(enRetard);
    if (banniere) {
      const p = banniere.querySelector('p') as HTMLElement;
      expect([...p.querySelectorAll('strong')].map((s) => s.textContent)).toEqual([
        '1 échéance passée sans coche',
      ]);
      expect(p.textContent).toContain('Mensualité · <b>Banque</b> (50,00 €)');
      // The instalment raises the social-worker banner too: the month has lines and its status is not bad.
      expect(
        screen.getByText("Ce message apparaît parce qu'une mensualité d'échéancier est passée sans coche."),
      ).toBeTruthy();
    }
  });

  it('for the current month, the hints and the housing tile read the last finished month', () => {
    const d = dossier({ journal: [salaire(2025, 5, 1900)] });
    render(<Banc d={d} depart={[2025, 5]} />);
    const tuile = screen.getByRole('button', { name: /Taux d'effort logement/ });
    expect(tuile.textContent).toContain('—');
    expect(tuile.textContent).toContain('pas encore de mois terminé');
    expect(screen.getByText(/Chiffres au 15 juin/)).toBeTruthy();
  });

  it.each([
    ['70 % of resources: no hint', 700, false],
    ['70.1 %: the family hint shows', 701, true],
  ])('%s', (_cas, loyer, attendu) => {
    const enfants = [{ id: 'e_1', prenom: 'Lou', garde: 'charge', periodes: [{ de: null, a: null }] }];
    const foyer = {
      situation: null,
      adulte2: null,
      enfants,
      autresPersonnes: [],
      anciens: [],
      tailleManuelle: null,
      notes: '',
    };
    const d = dossier(
      {
        journal: [{ id: 'ch', sourceKey: 'chomage', annee: 2025, mois: 4, montantNet: 1000 }],
        depenses: {
          modele: [{ id: 'chg_autres', libelle: 'Autres', montantDefaut: loyer, compte: true }],
          snapshots: {},
        },
      },
      { foyer } as Partial<Profil>,
    );
    render(<Banc d={d} />);
    expect(screen.queryByText(/Des aides familiales existent peut-être/) !== null).toBe(attendu);
    if (attendu) {
      const lien = screen.getByRole('link', { name: /Vérifier sur le site officiel caf\.fr/ });
      expect(lien.getAttribute('rel')).toBe('noopener noreferrer');
      fireEvent.click(screen.getAllByRole('button', { name: 'masquer' }).at(-1) as HTMLElement);
      expect(screen.queryByText(/Des aides familiales existent peut-être/)).toBeNull();
      expect(screen.queryByText(/Peut-être un droit/)).toBeNull();
    }
  });

  it('draws the band with its month count and notes a milestone for the selected month', () => {
    render(<Banc d={dossier()} />);
    expect(screen.getByText('· 2 mois saisis sur 3 années')).toBeTruthy();
    expect(document.querySelectorAll('.bande-baton')).toHaveLength(2);
    expect(document.querySelectorAll('.bande-vide')).toHaveLength(24);
    fireEvent.click(screen.getByRole('button', { name: 'Noter un événement' }));
    fireEvent.click(screen.getByRole('radio', { name: /Santé/ }));
    fireEvent.change(screen.getByRole('textbox', { name: 'En un mot, pour vous (facultatif)' }), {
      target: { value: 'Hôpital' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Noter' }));
    const point = screen.getByRole('button', { name: 'Santé : mai 2025 · Hôpital' });
    fireEvent.click(point);
    const bulle = document.querySelector('.bande-bulle') as HTMLElement;
    expect(bulle.textContent).toContain('Hôpital');
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(document.querySelector('.bande-bulle')).toBeNull();
  });

  it('reaches the band by keyboard: one stop on the chosen month, the arrows move the choice', () => {
    render(<Banc d={dossier()} />);
    const bande = screen.getByRole('radiogroup', { name: /mois saisis/ });
    const arrets = () => [...bande.querySelectorAll('[tabindex="0"]')];
    expect(arrets()).toHaveLength(1);
    const choisi = () => bande.querySelector('[aria-checked="true"]') as Element;
    expect(arrets()[0]).toBe(choisi());
    const avant = choisi().getAttribute('aria-label');
    (arrets()[0] as SVGElement).focus();
    fireEvent.keyDown(document.activeElement!, { key: 'ArrowLeft' });
    expect(choisi().getAttribute('aria-label')).not.toBe(avant);
    expect(document.activeElement).toBe(choisi());
    fireEvent.keyDown(document.activeElement!, { key: 'Home' });
    expect(document.activeElement).toBe(bande.querySelector('[role="radio"]'));
    // Months to come are not offered.
    expect(bande.querySelectorAll('.bande-vide.futur[role="radio"]')).toHaveLength(0);
  });
});
