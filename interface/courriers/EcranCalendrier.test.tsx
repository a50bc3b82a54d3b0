import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IdEcran } from '../services/contexteEcran';
import { envAu } from '../modele/testOutils';
import type { Dossier, Inconnu, Profil } from '../modele/types';
import { EcranCalendrier } from './EcranCalendrier';

const env = envAu(2025, 4, 15);
const onglets = new Set<IdEcran>(['saisie', 'net', 'suivi', 'contrats', 'courriers', 'dettes']);

function dossierDe(modifs: Partial<Dossier> = {}, profil: Inconnu = {}): Dossier {
  return {
    id: 'd_1',
    profil: {
      prenom: 'Lina',
      nom: 'Martin',
      organismes: [{ type: 'impots', nom: 'SIP Lyon' }],
      rdvPerso: [
        { id: 'rdv_oublie', titre: 'Banque', type: 'banque', date: '2025-04-02' },
        {
          id: 'rdv_auj',
          titre: 'Point budget',
          type: 'as',
          date: '2025-04-15',
          aConfirmer: true,
          tel: '04 00',
        },
      ],
      ...profil,
    } as unknown as Profil,
    journal: [],
    coffre: [],
    depenses: { modele: [], snapshots: {} },
    dettes: [
      {
        id: 'det_a',
        creancier: 'Trésor',
        montantInitial: 60,
        echeancier: [{ date: '2025-04-20', montant: 60, fait: false }],
      },
    ],
    reglages: {} as Dossier['reglages'],
    proprietaire: null,
    archive: null,
    demo: false,
    ...modifs,
  } as Dossier;
}

let ecritures: number;
let dernier: Dossier;

function Hote({ initial, ...autres }: { initial: Dossier } & Partial<Parameters<typeof EcranCalendrier>[0]>) {
  const [dossier, setDossier] = useState(initial);
  dernier = dossier;
  const setProfil = (v: Profil | ((p: Profil) => Profil)) => {
    ecritures++;
    setDossier((d) => ({ ...d, profil: typeof v === 'function' ? v(d.profil) : v }));
  };
  const setDettes = (v: Inconnu[] | ((p: Inconnu[]) => Inconnu[])) => {
    ecritures++;
    setDossier((d) => ({ ...d, dettes: typeof v === 'function' ? v(d.dettes ?? []) : v }));
  };
  return (
    <div className="tlume">
      <EcranCalendrier
        dossier={dossier}
        setProfil={setProfil}
        setDettes={setDettes}
        setOnglet={() => {}}
        onglets={onglets}
        env={env}
        {...autres}
      />
    </div>
  );
}

const section = (nom: RegExp) => screen.getByRole('region', { name: nom });

beforeEach(() => {
  ecritures = 0;
  vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(window, 'confirm').mockImplementation(() => true);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('EcranCalendrier', () => {
  it('shows the overdue, the coming and the dateless sections without writing to the record', () => {
    render(<Hote initial={dossierDe()} />);
    expect(ecritures).toBe(0);
    expect(within(section(/À rattraper/)).getByText('Banque')).toBeTruthy();
    const avenir = section(/Ce qui arrive/);
    expect(within(avenir).getByText('Point budget')).toBeTruthy();
    expect(within(avenir).getByText('Mensualité · Trésor (60,00 €)')).toBeTruthy();
    expect(within(avenir).getByText('à confirmer')).toBeTruthy();
    expect(
      within(section(/Ce que nous savons/)).getByText('Déclaration de revenus · période avril-juin'),
    ).toBeTruthy();
    expect(screen.getByText('Un seul fil : tout ce qui arrive')).toBeTruthy();
  });

  it('ticks an event done, then restores it; a done event of today stays coming', () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Fait : Point budget' }));
    const profil = dernier.profil as Inconnu;
    expect(Object.keys(profil.echeances as object)).toEqual(['rdv_auj@2025-04-15']);
    const restaurer = within(section(/Ce qui arrive/)).getByRole('button', {
      name: 'Restaurer : Point budget',
    });
    expect(screen.queryByText('à confirmer')).toBeNull();
    fireEvent.click(restaurer);
    expect((dernier.profil as Inconnu).echeances).toEqual({});
  });

  it('marks a debt instalment paid in the debt itself', () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Marquer payée : Mensualité · Trésor (60,00 €)' }));
    const dette = (dernier.dettes as Inconnu[])[0];
    expect(dette.echeancier).toEqual([{ date: '2025-04-20', montant: 60, fait: true }]);
    expect(dette.cloture).toBe('2025-04-15');
    expect((dernier.profil as Inconnu).echeances).toBeUndefined();
  });

  it('refuses an appointment without title or date, or too far away, with the warnings', async () => {
    render(<Hote initial={dossierDe()} />);
    const ajouter = screen.getByRole('button', { name: 'Ajouter' });
    await act(async () => fireEvent.click(ajouter));
    expect(window.alert).toHaveBeenLastCalledWith(
      "Indiquez au moins un titre et une date : le rendez-vous n'a pas été ajouté.",
    );
    fireEvent.change(screen.getByLabelText('Titre'), { target: { value: 'Médecin' } });
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '2031-02-03' } });
    await act(async () => fireEvent.click(ajouter));
    expect(window.alert).toHaveBeenLastCalledWith(
      "Date « 2031-02-03 » trop éloignée pour un rendez-vous (entre 2022 et 2028). Rien n'a été ajouté.",
    );
    expect(ecritures).toBe(0);
  });

  it('adds an appointment with a contact, then moves it to another date, which makes it undone', async () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.change(screen.getByLabelText('Avec qui'), { target: { value: 'org:org_auto_0' } });
    expect((screen.getByLabelText('Titre') as HTMLInputElement).value).toBe('Rendez-vous · SIP Lyon');
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '2025-04-18' } });
    fireEvent.change(screen.getByLabelText('Heure'), { target: { value: '14:30' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Ajouter' })));
    const carte = screen.getByText('Rendez-vous · SIP Lyon').closest('li')!;
    expect(within(carte).getByText('SIP Lyon · 14:30')).toBeTruthy();
    fireEvent.click(within(carte).getByRole('button', { name: /^Fait/ }));
    fireEvent.click(within(carte).getByRole('button', { name: /^Modifier ce rendez-vous/ }));
    expect(screen.getByRole('heading', { name: 'Modifier le rendez-vous' })).toBeTruthy();
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '2025-04-25' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Enregistrer' })));
    const deplace = screen.getByText('Rendez-vous · SIP Lyon').closest('li')!;
    expect(within(deplace).getByRole('button', { name: /^Fait/ })).toBeTruthy();
    expect(Object.keys((dernier.profil as Inconnu).echeances as object)).toEqual([]);
    expect(screen.getByRole('heading', { name: 'Poser un rendez-vous ou un rappel' })).toBeTruthy();
  });

  it('dates the tax return from its item, which then leaves the dateless section', async () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Indiquer ma date' }));
    expect((screen.getByLabelText('Titre') as HTMLInputElement).value).toBe(
      'Déclaration de revenus · période avril-juin',
    );
    expect((screen.getByLabelText('Avec qui') as HTMLSelectElement).value).toBe('org:org_auto_0');
    expect(document.activeElement).toBe(screen.getByLabelText('Date'));
    fireEvent.change(screen.getByLabelText('Date'), { target: { value: '2025-05-20' } });
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Ajouter' })));
    expect(screen.queryByRole('region', { name: /Ce que nous savons/ })).toBeNull();
  });

  it('dismisses the tax return and puts it back', () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: "Ce n'est pas mon cas" }));
    const remettre = screen.getByRole('button', { name: 'Tout remettre (1)' });
    expect(remettre.getAttribute('title')).toBe('Déclaration de revenus · période avril-juin');
    fireEvent.click(remettre);
    expect(screen.getByRole('button', { name: 'Indiquer ma date' })).toBeTruthy();
  });

  it('removes an appointment after the question, and leaves edit mode on it', async () => {
    render(<Hote initial={dossierDe()} />);
    fireEvent.click(screen.getByRole('button', { name: 'Modifier ce rendez-vous : Banque' }));
    await act(async () =>
      fireEvent.click(screen.getByRole('button', { name: 'Retirer ce rendez-vous : Banque' })),
    );
    expect(window.confirm).toHaveBeenCalledWith(
      'Retirer un rendez-vous\n\nRetirer le rendez-vous « Banque » ?',
    );
    expect(screen.queryByRole('button', { name: 'Fait : Banque' })).toBeNull();
    expect(screen.getByRole('heading', { name: 'Poser un rendez-vous ou un rappel' })).toBeTruthy();
  });

  it('sends an appointment to the workspace, shows "Envoyé", then the mark of a copy already there', async () => {
    vi.useFakeTimers();
    const envoyer = vi.fn(() => true);
    const { rerender } = render(
      <Hote initial={dossierDe()} onEnvoyerVersPro={envoyer} rdvDansPro={new Set()} />,
    );
    fireEvent.click(screen.getByRole('button', { name: /^Envoyer ce rendez-vous.*: Point budget$/ }));
    expect(envoyer).toHaveBeenCalledWith({
      titre: 'Point budget',
      type: 'as',
      date: '2025-04-15',
      heure: '',
      lieu: '',
      note: '',
      adresse: '',
      tel: '04 00',
      email: '',
      aConfirmer: true,
      depuisRdvId: 'rdv_auj',
    });
    expect(screen.getByText('Envoyé')).toBeTruthy();
    await act(async () => vi.advanceTimersByTime(2600));
    expect(screen.queryByText('Envoyé')).toBeNull();
    rerender(<Hote initial={dossierDe()} onEnvoyerVersPro={envoyer} rdvDansPro={new Set(['rdv_auj'])} />);
    expect(
      screen.getAllByRole('img', { name: "Ce rendez-vous est déjà dans l'agenda de votre dossier pro" }),
    ).toHaveLength(1);
    vi.useRealTimers();
  });

  it('shows nothing when the workspace refuses the copy', () => {
    render(<Hote initial={dossierDe()} onEnvoyerVersPro={() => false} rdvDansPro={new Set()} />);
    fireEvent.click(screen.getByRole('button', { name: /^Envoyer ce rendez-vous.*: Point budget$/ }));
    expect(screen.queryByText('Envoyé')).toBeNull();
  });

  it('in the workspace: no person field, no sending, no official item, no notes', () => {
    render(<Hote initial={dossierDe({ pro: true })} onEnvoyerVersPro={() => true} rdvDansPro={new Set()} />);
    expect(screen.queryByLabelText('Concerne')).toBeNull();
    expect(screen.queryByRole('button', { name: /^Envoyer ce rendez-vous/ })).toBeNull();
    expect(screen.queryByText('Déclaration de revenus · période avril-juin')).toBeNull();
    expect(screen.queryByText('Un seul fil : tout ce qui arrive')).toBeNull();
  });

  it('says when nothing is coming, and keeps the history of past done events', () => {
    const d = dossierDe(
      { dettes: [] },
      {
        rdvPerso: [{ id: 'rdv_v', titre: 'Vieux', date: '2025-03-01' }],
        echeances: { 'rdv_v@2025-03-01': { fait: true, le: '2025-03-01', faitLe: 1 } },
      },
    );
    render(<Hote initial={d} />);
    expect(screen.getByText("Rien à l'horizon.")).toBeTruthy();
    expect(screen.getByText("· 1 coche · s'allège tout seul après 60 jours")).toBeTruthy();
    expect(screen.queryByRole('region', { name: /À rattraper/ })).toBeNull();
  });
});
