import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { IntentionCourrier } from '../services/contexteEcran';
import { HoteConfirmation } from '../design/HoteConfirmation';
import type { Dossier } from '../modele/types';
import { EcranCourriers } from './EcranCourriers';
import { dossierLettres } from './testLettres';

const ENV = { maintenant: () => new Date(2026, 2, 12, 12), aleatoire: () => 0.5 };

/** The screen over a record held in state as the frame holds it. */
function montrer(
  options: { dossier?: Record<string, unknown>; intention?: IntentionCourrier; lectureSeule?: boolean } = {},
) {
  const suivi = { dossier: null as unknown as Dossier, effacements: 0 };
  function Cadre() {
    const [dossier, setDossier] = useState(() => dossierLettres(options.dossier) as unknown as Dossier);
    const [intention, setIntention] = useState<IntentionCourrier | null>(options.intention ?? null);
    suivi.dossier = dossier;
    const champ =
      <K extends keyof Dossier>(cle: K) =>
      (v: Dossier[K] | ((a: Dossier[K]) => Dossier[K])) =>
        setDossier((d) => ({
          ...d,
          [cle]: typeof v === 'function' ? (v as (a: Dossier[K]) => Dossier[K])(d[cle]) : v,
        }));
    return (
      <>
        <HoteConfirmation />
        <EcranCourriers
          dossier={dossier}
          setProfil={champ('profil')}
          setCourriersEnvoyes={champ('courriersEnvoyes') as never}
          setCoffre={champ('coffre')}
          setReglages={champ('reglages')}
          setModelesCourriers={champ('modelesCourriers') as never}
          intention={intention}
          effacerIntention={() => {
            suivi.effacements++;
            setIntention(null);
          }}
          annee={2026}
          mois={2}
          lectureSeule={options.lectureSeule ?? false}
          pro={false}
          env={ENV}
        />
      </>
    );
  }
  render(<Cadre />);
  return suivi;
}

const bouton = (nom: string | RegExp, dans: HTMLElement = document.body) =>
  within(dans).getByRole('button', { name: nom });
const zone = () => screen.getByRole('textbox', { name: 'Corps du courrier' });
const confirmerDialogue = async (titre: string, oui: string) => {
  const d = await screen.findByRole('alertdialog', { name: titre });
  await act(async () => fireEvent.click(within(d).getByRole('button', { name: oui })));
};

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('EcranCourriers', () => {
  it('an appointment intent fills the availability sentence, counts as edited, and is handled once', () => {
    const suivi = montrer({
      intention: { dest: 'as', motif: 'rdv', dateRdv: 'mardi 17 mars 2026', heure: '10 h 30' },
    });
    expect(zone().textContent).toContain(
      'Je suis disponible le mardi 17 mars 2026 à 10 h 30 (ou à un autre moment qui vous conviendrait).',
    );
    expect(bouton("Rétablir le message d'origine")).toBeTruthy();
    expect(suivi.effacements).toBe(1);
  });

  it('the March 2026 advance asks for "mars 2026"; a free recipient with no name is logged "Autre organisme"', () => {
    const suivi = montrer();
    fireEvent.click(bouton(/Nouveau courrier/));
    fireEvent.click(bouton(/Employeur/));
    fireEvent.click(bouton("Demande d'acompte"));
    expect((screen.getByLabelText('Objet') as HTMLInputElement).value).toBe(
      "Demande d'acompte sur salaire (mars 2026)",
    );

    fireEvent.click(bouton('← Changer de destinataire'));
    fireEvent.click(bouton(/Autre organisme/));
    fireEvent.click(bouton('Résiliation'));
    fireEvent.click(bouton('Consigner au journal'));
    const [entree] = suivi.dossier.courriersEnvoyes as Record<string, unknown>[];
    expect(entree).toMatchObject({
      destinataire: 'libre',
      destinataireNom: 'Autre organisme',
      statut: 'prepare',
    });
    expect(screen.getByText(/Consigné au journal ci-dessous/)).toBeTruthy();
  });

  it('turning the figures off after an edit takes the figures out and keeps the edit', async () => {
    montrer();
    fireEvent.click(bouton(/Nouveau courrier/));
    fireEvent.click(bouton(/Bailleur/));
    fireEvent.click(bouton("Retard de loyer : demande d'échéancier"));
    expect(zone().textContent).toContain('Situation budgétaire de mars 2026');
    zone().innerHTML = zone().innerHTML.replace('Madame, Monsieur,', 'Madame, Monsieur, (ajout)');
    fireEvent.input(zone());
    fireEvent.click(screen.getByLabelText(/Joindre mes chiffres du mois/));
    expect(zone().textContent).not.toContain('Situation budgétaire');
    expect(zone().textContent).toContain('Madame, Monsieur, (ajout)');
    // Changing the motif of an edited letter asks first; "Garder" keeps it.
    fireEvent.click(bouton('Signalement de réparation'));
    await confirmerDialogue('Changer de motif', 'Garder');
    expect(zone().textContent).toContain('(ajout)');
  });

  it('refuses a 201st template with a message and keeps the 200', async () => {
    const modeles = Array.from({ length: 200 }, (_, i) => ({
      id: `mdl_${i}`,
      nom: `Modèle ${i}`,
      dest: 'banque',
      objet: 'x',
      corps: 'y',
      options: { chiffres: false, foyer: false },
    }));
    const suivi = montrer({ dossier: { modelesCourriers: modeles } });
    fireEvent.click(bouton(/Nouveau courrier/));
    fireEvent.click(bouton(/CAF/));
    fireEvent.click(bouton('Attestation de paiement'));
    fireEvent.click(bouton('Enregistrer comme modèle'));
    const d = screen.getByRole('dialog', { name: 'Enregistrer comme modèle' });
    // The person's data went back to placeholders, shown as named chips.
    expect(within(d).getAllByText('Référence').length).toBeGreaterThan(0);
    await act(async () => fireEvent.click(within(d).getByRole('button', { name: 'Enregistrer le modèle' })));
    expect(within(d).getByRole('alert').textContent).toMatch(/déjà 200 modèles/);
    expect(suivi.dossier.modelesCourriers).toHaveLength(200);
  });

  it('in a read-only record the letter is prepared and printed, never recorded, and the log cannot reuse', () => {
    montrer({
      lectureSeule: true,
      dossier: {
        courriersEnvoyes: [
          {
            id: 'c1',
            date: '2026-01-04',
            destinataire: 'libre',
            destinataireNom: 'Mairie',
            motif: 'renseignements',
            statut: 'envoye',
          },
        ],
      },
    });
    fireEvent.click(bouton(/Reprendre un courrier/));
    expect(screen.getByText('Mairie')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Refaire' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Supprimer du journal' })).toBeNull();
    fireEvent.click(bouton('Revenir au choix'));
    fireEvent.click(bouton(/Nouveau courrier/));
    fireEvent.click(bouton(/Banque/));
    fireEvent.click(bouton('Demande de rendez-vous (point budget)'));
    expect(bouton('Imprimer / PDF')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Consigner au journal' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Enregistrer comme modèle' })).toBeNull();
  });

  it('"Refaire" on a free entry without text keeps its stored name as the typed one', () => {
    montrer({
      dossier: {
        courriersEnvoyes: [
          {
            id: 'c1',
            date: '2026-01-04',
            destinataire: 'libre',
            destinataireNom: 'Mairie',
            motif: 'renseignements',
          },
        ],
      },
    });
    fireEvent.click(bouton(/Reprendre un courrier/));
    // An entry without a stored status shows "préparé".
    expect(bouton('préparé')).toBeTruthy();
    fireEvent.click(bouton('Refaire'));
    expect((screen.getByLabelText("Nom de l'organisme") as HTMLInputElement).value).toBe('Mairie');
  });
});
