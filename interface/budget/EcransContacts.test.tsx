import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IntentionCourrier } from '../services/contexteEcran';
import { HoteConfirmation } from '../design/HoteConfirmation';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, Profil } from '../modele/types';
import { EcranAccompagnants } from './EcranAccompagnants';
import { EcranOrganismes } from './EcranOrganismes';
import { EcranSuivi } from './EcranSuivi';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 5, 15, 12)); // 15 June 2025
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

let dernier: Dossier;
const ecrit = vi.fn();
const intentions: IntentionCourrier[] = [];

const depart = () => ({
  id: 'd_c',
  profil: {
    prenom: 'Inès',
    nom: 'ROUX',
    organismes: [
      {
        type: 'Accompagnement social',
        nom: 'Mme Marie-Claire Martin',
        tel: '05 56 10 20 30',
        email: 'c.martin@ccas.fr',
      },
      { type: 'caf', nom: 'CAF', refClient: '1234567', tel: '+33 9 69 32 52 52', email: 'pas-une-adresse' },
    ],
    suiviSocial: [
      { id: 'sn1', date: '2025-03-01', auteur: '', texte: 'x'.repeat(100) },
      { id: 'sn2', date: '2025-04-01', auteur: 'Note d’accord', texte: 'Plan de 6 mensualités' },
    ],
  },
  journal: [],
});

type Ecran = 'as' | 'organismes' | 'suivi';

function Banc({
  ecran,
  pro = false,
  initial = depart(),
}: {
  ecran: Ecran;
  pro?: boolean;
  initial?: unknown;
}) {
  const [dossier, setDossier] = useState(() => normaliserDossier(initial));
  dernier = dossier;
  const setProfil = (v: Profil | ((p: Profil) => Profil)) => {
    ecrit();
    setDossier((d) => normaliserDossier({ ...d, profil: typeof v === 'function' ? v(d.profil) : v }));
  };
  return (
    <div className="tlume">
      <HoteConfirmation />
      {ecran === 'as' ? (
        <EcranAccompagnants
          dossier={dossier}
          setProfil={setProfil}
          pro={pro}
          dossiers={[dossier]}
          setOnglet={vi.fn()}
          annee={2025}
          mois={5}
          ecrireCourrier={(i) => intentions.push(i)}
        />
      ) : ecran === 'organismes' ? (
        <EcranOrganismes dossier={dossier} setProfil={setProfil} pro={pro} />
      ) : (
        <EcranSuivi profil={dossier.profil} setProfil={setProfil} />
      )}
    </div>
  );
}

async function repondre(nom: string) {
  await act(async () => {});
  fireEvent.click(await screen.findByRole('button', { name: nom }));
  await act(async () => {});
}

describe('opening the contact screens', () => {
  it.each(['as', 'organismes', 'suivi'] as const)('%s writes nothing to the record', (ecran) => {
    ecrit.mockClear();
    render(<Banc ecran={ecran} />);
    expect(ecrit).not.toHaveBeenCalled();
  });
});

describe('EcranAccompagnants', () => {
  it('shows the initials and calls with links built from the digits alone', () => {
    render(<Banc ecran="as" />);
    fireEvent.click(screen.getByText('Fiches des accompagnants'));
    expect(screen.getByText('MC')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: "L'appeler" }));
    const dialogue = screen.getByRole('dialog', { name: 'Appeler Mme Marie-Claire Martin' });
    expect(within(dialogue).getByRole('link', { name: '05 56 10 20 30' }).getAttribute('href')).toBe(
      'tel:0556102030',
    );
  });

  it('books an appointment without time: the appointment and the letter get an empty time', () => {
    render(<Banc ecran="as" />);
    fireEvent.click(screen.getByText('Fiches des accompagnants'));
    fireEvent.click(screen.getByRole('button', { name: 'Prendre rendez-vous' }));
    const dialogue = screen.getByRole('dialog');
    expect(within(dialogue).getByRole('button', { name: 'Créer le RDV + la demande' })).toHaveProperty(
      'disabled',
      true,
    );
    fireEvent.change(within(dialogue).getByLabelText('Date souhaitée'), { target: { value: '2025-07-01' } });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Créer le RDV + la demande' }));
    const rdv = (dernier.profil.rdvPerso as Record<string, unknown>[])[0];
    expect(rdv).toMatchObject({ type: 'as', heure: '', avecId: 'org_auto_0', aConfirmer: true });
    expect(intentions.at(-1)).toEqual({ dest: 'as', motif: 'rdv', dateRdv: '1er juillet 2025', heure: '' });
  });

  it('asks twice before deleting; refusing the second question keeps the card and reopens its editor', async () => {
    render(<Banc ecran="as" />);
    fireEvent.click(screen.getByText('Fiches des accompagnants'));
    fireEvent.click(document.querySelector('.carte-accompagnant > summary')!);
    fireEvent.click(screen.getByRole('button', { name: 'Modifier' }));
    fireEvent.click(screen.getByRole('button', { name: /Supprimer/ }));
    await repondre('Supprimer');
    await repondre('Non');
    expect(dernier.profil.organismes).toHaveLength(2);
    expect(screen.getByRole('dialog', { name: 'Mme Marie-Claire Martin' })).toBeTruthy();
  });

  it('previews the message; the workspace has no references card and no message', () => {
    render(<Banc ecran="as" />);
    fireEvent.click(screen.getByText('Fiches des accompagnants'));
    fireEvent.click(screen.getByRole('button', { name: 'Lui envoyer un point budget' }));
    const dialogue = screen.getByRole('dialog', { name: 'Contacter mon assistante sociale' });
    expect(within(dialogue).getByLabelText('Aperçu du dossier').textContent).toMatch(
      /^Bonjour Mme Marie-Claire Martin,/,
    );
    const lien = within(dialogue)
      .getByRole('link', { name: /Ouvrir mon appli mail/ })
      .getAttribute('href')!;
    expect(lien.startsWith('mailto:c.martin%40ccas.fr?subject=')).toBe(true);
    cleanup();
    render(<Banc ecran="as" pro />);
    expect(screen.queryByText('Référence du dossier')).toBeNull();
    // Nor a message to the social worker, nor the button that would open it.
    fireEvent.click(screen.getByText('Fiches des accompagnants'));
    expect(screen.queryByText('Contacter mon assistante sociale')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Lui envoyer un point budget' })).toBeNull();
  });
  it('without a social worker the message still builds, the mail link has no recipient and the foot says so', () => {
    render(
      <Banc
        ecran="as"
        initial={{ ...depart(), profil: { ...depart().profil, organismes: [depart().profil.organismes[1]] } }}
      />,
    );
    fireEvent.click(screen.getByText('Contacter mon assistante sociale'));
    fireEvent.click(screen.getByRole('button', { name: 'Préparer le dossier' }));
    const dialogue = screen.getByRole('dialog', { name: 'Contacter mon assistante sociale' });
    expect(within(dialogue).getByLabelText('Aperçu du dossier').textContent).toMatch(/^Bonjour/);
    const lien = within(dialogue)
      .getByRole('link', { name: /Ouvrir mon appli mail/ })
      .getAttribute('href')!;
    expect(lien.startsWith('mailto:?subject=')).toBe(true);
    expect(dialogue.textContent).toContain("Aucune assistante sociale n'est enregistrée");
  });

  it('adds a reference only once one is typed: an organisation alone cannot be saved', () => {
    render(<Banc ecran="as" />);
    fireEvent.click(screen.getByText('Référence du dossier'));
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter une référence' }));
    const enregistrer = screen.getByRole('button', { name: 'Enregistrer' });
    const champs = document.querySelectorAll<HTMLInputElement>('.ref-ajout input');
    fireEvent.change(champs[1], { target: { value: 'Secours populaire' } });
    expect(enregistrer).toHaveProperty('disabled', true);
    fireEvent.change(champs[0], { target: { value: '  dos 2025 77  ' } });
    fireEvent.click(enregistrer);
    // Without a main reference, the first one added becomes it.
    expect(dernier.profil).toMatchObject({
      refDossier: 'dos 2025 77',
      refDossierOrganisme: 'Secours populaire',
    });
  });
});

describe('EcranOrganismes', () => {
  it('shows an invalid e-mail as text, with no e-mail action, and no subtitle for a card named like its kind', () => {
    render(<Banc ecran="organismes" />);
    expect(screen.getByText('pas-une-adresse').tagName).toBe('DD');
    expect(screen.queryByRole('button', { name: 'Envoyer un e-mail' })).toBeNull();
    expect(screen.queryByText('· CAF')).toBeNull();
  });

  it('copies a card without its reference and pastes it in the workspace, asking when the name exists', async () => {
    render(<Banc ecran="organismes" />);
    fireEvent.click(screen.getByRole('button', { name: 'Copier' }));
    expect(screen.getByRole('status').textContent).toBe('Fiche copiée : collez-la dans le dossier pro.');
    cleanup();
    render(
      <Banc
        ecran="organismes"
        pro
        initial={{ id: 'pro', pro: true, profil: { organismes: [{ type: 'caf', nom: 'caf' }] } }}
      />,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Coller un organisme' }));
    await repondre('Annuler');
    expect(dernier.profil.organismes).toHaveLength(1);
    fireEvent.click(screen.getByRole('button', { name: 'Coller un organisme' }));
    await repondre('Confirmer');
    expect(dernier.profil.organismes).toHaveLength(2);
    expect(dernier.profil.organismes[1]).toMatchObject({
      nom: 'CAF',
      tel: '+33 9 69 32 52 52',
      refClient: '',
    });
  });

  it('adding the suggested bank removes it from the suggestions', () => {
    render(<Banc ecran="organismes" />);
    const suggestions = screen.getByText('Organismes courants').closest('.card') as HTMLElement;
    fireEvent.click(within(suggestions).getByRole('button', { name: /Banque/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Terminé' }));
    expect(
      within(screen.getByText('Organismes courants').closest('.card') as HTMLElement).queryByRole('button', {
        name: /Banque/,
      }),
    ).toBeNull();
  });
});

describe('EcranSuivi', () => {
  it('stores a new note at its first letter, never for a date alone', () => {
    render(<Banc ecran="suivi" />);
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter une note datée' }));
    const nouvelle = document.querySelector('.note-suivi.en-attente') as HTMLElement;
    fireEvent.change(within(nouvelle).getByLabelText('Date'), { target: { value: '2025-06-01' } });
    expect(dernier.profil.suiviSocial).toHaveLength(2);
    fireEvent.change(within(nouvelle).getByRole('textbox', { name: /Ce qui a été dit/ }), {
      target: { value: 'a' },
    });
    expect(dernier.profil.suiviSocial).toHaveLength(3);
  });

  it('quotes 70 characters and names the 1st of the month "1er" before deleting', async () => {
    render(<Banc ecran="suivi" />);
    const carte = screen.getByRole('article', { name: '1er mars 2025' });
    fireEvent.click(within(carte).getByRole('button', { name: 'Supprimer cette note' }));
    await act(async () => {});
    const question = await screen.findByRole('alertdialog', { name: 'Supprimer une note datée' });
    expect(question.textContent).toContain(`Supprimer définitivement la note du 1er mars 2025 ?`);
    expect(question.textContent).toContain(`« ${'x'.repeat(70)}… »`);
    await repondre('Supprimer');
    expect(dernier.profil.suiviSocial).toHaveLength(1);
  });
});
