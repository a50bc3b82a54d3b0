import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { Reglages } from '../modele/types';
import { EcranPartage } from './EcranPartage';
import { dossierPartage } from './fixturesPartage';

afterEach(() => {
  cleanup();
  document.body.style.overflow = '';
});

const env = envAu(2025, 6, 15, 9);

function monter(dossier = dossierPartage(env)) {
  const telecharger = vi.fn();
  const setReglages = vi.fn<(f: (r: Reglages) => Reglages) => void>();
  render(
    <div className="tlume">
      <EcranPartage dossier={dossier} setReglages={setReglages} env={env} telecharger={telecharger} />
    </div>,
  );
  fireEvent.click(screen.getByRole('button', { name: /Partager mon dossier/ }));
  const dialogue = screen.getByRole('dialog');
  return { telecharger, setReglages, dialogue };
}

const pastille = (nom: string) => screen.getByRole('button', { name: nom, pressed: undefined });
const caseDe = (nom: string | RegExp) => screen.getByRole('checkbox', { name: nom }) as HTMLInputElement;
const creer = () => fireEvent.click(screen.getByRole('button', { name: /^.*Créer le fichier pour/ }));

async function attendreStatut() {
  return screen.findByText(
    "Fichier créé. C'est vous qui le transmettez à la personne, par le canal de votre choix.",
  );
}

describe('EcranPartage', () => {
  it('starts on the work doctor with nothing ticked, and a preview that says so', () => {
    const { dialogue } = monter();
    expect(pastille('Médecin du travail').getAttribute('aria-pressed')).toBe('true');
    expect(within(dialogue).getByText('Ce que verra le médecin du travail')).toBeTruthy();
    expect(within(dialogue).getByText('Aucune information partagée.')).toBeTruthy();
    expect(caseDe('Total des charges retenues').checked).toBe(false);
    expect(within(dialogue).getByText(/Copie enregistrée/)).toBeTruthy();
  });

  it('ticks the social worker defaults; unticking the charges unticks their detail and the preview follows', () => {
    monter();
    fireEvent.click(pastille('Assistante sociale'));
    expect(caseDe('Total des charges retenues').checked).toBe(true);
    expect(caseDe('Détail des charges').checked).toBe(false);
    fireEvent.click(caseDe('Détail des charges'));
    expect(caseDe('Détail des charges').checked).toBe(true);
    expect(screen.getByText('Loyer / prêt')).toBeTruthy();
    fireEvent.click(caseDe('Total des charges retenues'));
    expect(caseDe('Détail des charges').checked).toBe(false);
    expect(caseDe('Détail des charges').disabled).toBe(true);
    expect(screen.queryByText('Charges retenues du mois')).toBeNull();
    expect(screen.getByText('Ce que vous voyez a été choisi par Léa.')).toBeTruthy();
  });

  it('locks for payroll what it may not receive, with the reason, and has no box for it', () => {
    const { dialogue } = monter();
    fireEvent.click(pastille('Gestionnaire de paie'));
    expect(within(dialogue).getAllByText("Pas versé par l'employeur").length).toBeGreaterThan(0);
    expect(within(dialogue).getAllByText('Seules les fiches de paie vont au service paie')).toHaveLength(3);
    expect(within(dialogue).getAllByText("Le foyer ne regarde pas l'employeur")).toHaveLength(2);
    expect(screen.queryByRole('checkbox', { name: 'Composition du foyer' })).toBeNull();
    expect(caseDe('Salaire').checked).toBe(true);
    expect(caseDe('Fiches de paie').checked).toBe(true);
  });

  it('creates the file for the choice, names it, remembers the ticks and says how it went', async () => {
    const { telecharger, setReglages } = monter();
    fireEvent.click(pastille('Assistante sociale'));
    fireEvent.click(screen.getByRole('radio', { name: /^Non/ }));
    creer();
    await attendreStatut();
    expect(telecharger).toHaveBeenCalledTimes(1);
    const [nom, contenu, type] = telecharger.mock.calls[0];
    expect(nom).toBe('partage-assistant-social-lea-exemple.orv.json');
    expect(type).toBe('application/json');
    const fichier = JSON.parse(contenu);
    expect(fichier).toMatchObject({ type: 'dossier-partage', role: 'assistant_social', consultation: true });
    expect(fichier.dossier.profil.nss).toBe('');
    expect(contenu.startsWith('{\n  "app": ')).toBe(true);
    // The memory goes through the frame's settings setter.
    expect(setReglages).toHaveBeenCalledTimes(1);
    const reglages = setReglages.mock.calls[0][0]({
      modeRappelPause: null,
      carte: { partage: null, dest: null },
    });
    expect(reglages.partage).toMatchObject({ traces: { assistant_social: false } });
  });

  it('chooses the files of a document group', async () => {
    const { telecharger } = monter();
    fireEvent.click(pastille('Assistante sociale'));
    const groupe = within(caseDe('Fiches de paie').closest('li')!);
    fireEvent.click(groupe.getByRole('button', { name: 'Choisir les fichiers (2 sur 2)' }));
    fireEvent.click(caseDe(/fiche-marc\.pdf/));
    expect(groupe.getByRole('button', { name: 'Choisir les fichiers (1 sur 2)' })).toBeTruthy();
    creer();
    await attendreStatut();
    const ids = JSON.parse(telecharger.mock.calls[0][1]).dossier.coffre.map((p: { id: string }) => p.id);
    expect(ids).toContain('p1');
    expect(ids).not.toContain('p2');
  });

  it('adds a personal recipient, refusing a blank name, and removes it again', async () => {
    const { telecharger } = monter();
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter un destinataire' }));
    const formulaire = screen.getAllByRole('dialog').at(-1)!;
    fireEvent.click(within(formulaire).getByRole('button', { name: 'Ajouter' }));
    expect(within(formulaire).getByRole('alert').textContent).toBe('Indiquez un nom.');
    fireEvent.click(within(formulaire).getByRole('button', { name: 'Conseiller bancaire' }));
    fireEvent.keyDown(within(formulaire).getByLabelText('Nom du destinataire'), { key: 'Enter' });
    expect(pastille('Conseiller bancaire').getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText('Ce que verra : Conseiller bancaire')).toBeTruthy();
    creer();
    await attendreStatut();
    expect(telecharger.mock.calls[0][0]).toBe('partage-conseiller-bancaire-lea-exemple.orv.json');
    expect(JSON.parse(telecharger.mock.calls[0][1]).role).toBe('lecteur_referent');

    fireEvent.click(screen.getByRole('button', { name: 'Retirer des destinataires' }));
    fireEvent.click(screen.getByRole('checkbox', { name: 'Retirer Conseiller bancaire' }));
    fireEvent.click(screen.getByRole('button', { name: 'Retirer la sélection (1)' }));
    expect(screen.queryByRole('button', { name: 'Conseiller bancaire' })).toBeNull();
    expect(pastille('Médecin du travail').getAttribute('aria-pressed')).toBe('true');
  });

  it('shows nothing to share for an empty record, and still makes a file of identity only', async () => {
    const vide = dossierPartage(env, {
      journal: [],
      coffre: [],
      depenses: { modele: [], snapshots: {} },
      contrats: [],
      dettes: [],
      courriersEnvoyes: [],
      epargne: undefined,
      objectifs: [],
      profil: { prenom: 'Léa', nom: 'Exemple' },
    });
    const { telecharger } = monter(vide);
    expect(screen.getByText(/Rien à partager pour l'instant/)).toBeTruthy();
    creer();
    await attendreStatut();
    const extrait = JSON.parse(telecharger.mock.calls[0][1]).dossier;
    expect(extrait.profil).toMatchObject({ prenom: 'Léa', nom: 'Exemple', tailleFoyer: 1 });
    expect(extrait.journal).toEqual([]);
  });

  it('when the download fails, says nothing and lets the person try again', async () => {
    const { telecharger } = monter();
    telecharger.mockImplementationOnce(() => {
      throw new Error('bloqué');
    });
    creer();
    const bouton = await screen.findByRole('button', { name: /Créer le fichier pour le médecin du travail/ });
    expect((bouton as HTMLButtonElement).disabled).toBe(false);
    expect(screen.queryByText(/Fichier créé/)).toBeNull();
    creer();
    await attendreStatut();
  });
});
