import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { Dossier, Inconnu, Profil } from '../modele/types';
import { EcranDettes } from './EcranDettes';

const env = envAu(2025, 4, 15);
let dernier: Dossier;

function dossierDe(modifs: Partial<Dossier> = {}): Dossier {
  return {
    id: 'd_1',
    profil: { prenom: 'Lina', nom: 'Martin', suiviSocial: [] } as unknown as Profil,
    journal: [],
    coffre: [],
    depenses: {
      modele: [{ id: 'chg_loyer', libelle: 'Loyer', montantDefaut: 700, compte: true }],
      snapshots: {},
    },
    dettes: [],
    reglages: {} as Dossier['reglages'],
    proprietaire: null,
    archive: null,
    demo: false,
    ...modifs,
  } as Dossier;
}

/** Two finished months of pay: 1,600 € a month, 700 € of rent. */
const journal = [
  { id: 'l1', sourceKey: 'salaire', annee: 2025, mois: 1, montantBrut: 2000, montantNet: 1600 },
  { id: 'l2', sourceKey: 'salaire', annee: 2025, mois: 2, montantBrut: 2000, montantNet: 1600 },
];

function Hote({ initial }: { initial: Dossier }) {
  const [dossier, setDossier] = useState(initial);
  dernier = dossier;
  return (
    <div className="tlume">
      <EcranDettes
        dossier={dossier}
        setDettes={(v) =>
          setDossier((d) => ({
            ...d,
            dettes: typeof v === 'function' ? v(d.dettes ?? []) : (v as Inconnu[]),
          }))
        }
        setProfil={(v) => setDossier((d) => ({ ...d, profil: typeof v === 'function' ? v(d.profil) : v }))}
        annee={2025}
        mois={3}
        env={env}
      />
    </div>
  );
}

const saisir = (nom: string, valeur: string) =>
  fireEvent.change(screen.getByLabelText(nom), { target: { value: valeur } });

beforeEach(() => {
  vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(window, 'confirm').mockImplementation(() => true);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('EcranDettes', () => {
  it('says when no debt is followed', () => {
    render(<Hote initial={dossierDe()} />);
    expect(screen.getByText('Aucune dette suivie').tagName).toBe('STRONG');
  });

  it('sizes a plan against the average rest-to-live and creates it with its agreement note', async () => {
    render(<Hote initial={dossierDe({ journal })} />);
    fireEvent.click(screen.getByRole('button', { name: 'Poser une dette et son échéancier' }));
    expect((screen.getByLabelText('1re échéance') as HTMLInputElement).value).toBe('2025-05-05');
    expect(screen.getByText(/Reste à vivre moyen du foyer/).textContent).toBe(
      'Reste à vivre moyen du foyer (mois renseignés) : 900,00 €/mois, après 700,00 € de charges cochées sur 1\u202f600,00 € reçus.',
    );
    expect(screen.getByText(/Saisissez le montant de la dette/)).toBeTruthy();
    saisir('Créancier', 'Énergie Plus');
    saisir('Dette totale (€)', '1000');
    saisir('Mensualité envisagée (€)', '950');
    expect(screen.getByText(/La règle de trois/).textContent).toBe(
      'La règle de trois, en clair : à 950,00 €/mois, la dette est soldée en 2 mois ; il reste -50,00 €/mois de reste à vivre.',
    );
    expect(screen.getByText(/les revenus ne couvrent plus les charges/)).toBeTruthy();
    saisir('Mensualité envisagée (€)', '300');
    await act(async () => fireEvent.click(screen.getByRole('button', { name: "Créer l'échéancier" })));
    const dette = (dernier.dettes as Inconnu[])[0];
    expect((dette.echeancier as Inconnu[]).map((m) => m.montant)).toEqual([300, 300, 300, 100]);
    const notes = (dernier.profil as Inconnu).suiviSocial as Inconnu[];
    expect(notes).toHaveLength(1);
    expect(dette.noteId).toBe(notes[0].id);
    expect(notes[0].texte).toContain('4 mensualités de 300,00 € à compter du 5 mai 2025');
    expect(notes[0].texte).toContain('900,00 €/mois, une fois 700,00 € de charges cochées payées.');
    const carte = screen.getByText('Énergie Plus').closest('li')!;
    expect(within(carte).getByText(/^restant dû 1.000,00 €$/)).toBeTruthy();
    expect(within(carte).getByText(/accord tracé dans la note du 15 avril 2025/)).toBeTruthy();
    expect(screen.queryByRole('button', { name: "Créer l'échéancier" })).toBeNull();
  });

  it('refuses a plan of more than 600 instalments with a clear message, and stores nothing', async () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Poser une dette et son échéancier' }));
    saisir('Créancier', 'Banque');
    saisir('Dette totale (€)', '100000');
    saisir('Mensualité envisagée (€)', '0.5');
    expect(screen.getByRole('alert').textContent).toMatch(/demanderait 200\u202f000 mensualités/);
    await act(async () => fireEvent.click(screen.getByRole('button', { name: "Créer l'échéancier" })));
    expect(window.alert).toHaveBeenCalledTimes(1);
    expect(dernier.dettes).toEqual([]);
  });

  it('creates nothing, silently, from an incomplete form', async () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Poser une dette et son échéancier' }));
    saisir('Dette totale (€)', '100');
    saisir('Mensualité envisagée (€)', '10');
    await act(async () => fireEvent.click(screen.getByRole('button', { name: "Créer l'échéancier" })));
    expect(dernier.dettes).toEqual([]);
    expect(window.alert).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: "Créer l'échéancier" })).toBeTruthy();
  });

  it('closes a debt when its last instalment is ticked, lists it after the open ones, and reopens it', () => {
    const dettes = [
      {
        id: 'det_1',
        creancier: 'Eau',
        montantInitial: 20,
        echeancier: [
          { date: '2025-03-05', montant: 10, fait: true },
          { date: '2025-04-05', montant: 10, fait: false },
        ],
        cloture: null,
      },
      {
        id: 'det_2',
        creancier: 'Banque',
        montantInitial: 50,
        echeancier: [{ date: '2025-05-05', montant: 50 }],
      },
    ];
    render(<Hote initial={dossierDe({ dettes })} />);
    expect(
      screen.getByText('20,00 € au départ · 1/2 mensualités réglée · prochaine : 10,00 € le 5 avril 2025'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Marquer payée : 5 avril 2025' }));
    expect(screen.getByText('soldée le 15 avril 2025')).toBeTruthy();
    const creanciers = [...document.querySelectorAll('.det-creancier')].map((e) => e.textContent);
    expect(creanciers).toEqual(['Banque', 'Eau']);
    expect(screen.getByRole('progressbar', { name: 'Eau' }).getAttribute('aria-valuenow')).toBe('100');
    fireEvent.click(screen.getByRole('button', { name: 'finalement non payée : 5 avril 2025' }));
    expect((dernier.dettes as Inconnu[])[0].cloture).toBeNull();
  });

  it('removes a debt after the question; its note stays', async () => {
    const d = dossierDe({
      dettes: [{ id: 'det_1', creancier: 'Eau', montantInitial: 10, echeancier: [], noteId: 'sn_1' }],
      profil: { suiviSocial: [{ id: 'sn_1', date: '2025-01-01', texte: 'accord' }] } as unknown as Profil,
    });
    render(<Hote initial={d} />);
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: /^Retirer cette dette du suivi.*: Eau$/ })),
    );
    expect(window.confirm).toHaveBeenCalledWith(
      'Retirer une dette\n\nRetirer cette dette du suivi ? (les notes datées, elles, restent)',
    );
    expect(dernier.dettes).toEqual([]);
    expect((dernier.profil as Inconnu).suiviSocial).toHaveLength(1);
  });
});
