import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { normaliserDossier } from '../modele/normaliser';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import { EcranFichier, type EcranFichierProps } from './EcranFichier';
import type { ApiSauvegarde } from '../services/apiSauvegarde';

afterEach(cleanup);

const env = envAu(2025, 6, 15);
const dossier = normaliserDossier(
  {
    id: 'd_1',
    profil: { prenom: 'Léa', nom: 'Exemple' },
    coffre: [{ id: 'b', nomFichier: 'releve.pdf', type: 'Banque' }],
  },
  env,
);

function monter(props: Partial<EcranFichierProps> = {}) {
  const p: EcranFichierProps = {
    dossier,
    onExporter: vi.fn(async () => ({ ok: true, nom: 'dossier-lea-exemple.json' })),
    onExporterComplet: vi.fn(async () => ({ ok: true, nbDocuments: 1 })),
    onImporter: vi.fn(async () => ({ ok: true, texte: 'Dossier importé.' })),
    onRestaurerAvantImport: vi.fn(async () => ({ ok: true })),
    photoDisponible: () => false,
    onPreparerVolet: vi.fn(async () => ({ ok: true, nom: 'lea.zip', chemin: '/d/lea.zip', nbDocuments: 1 })),
    lectureSeule: false,
    sauvegarde: null,
    env,
    ...props,
  };
  const rendu = render(
    <div className="tlume">
      <EcranFichier {...p} />
    </div>,
  );
  return { ...rendu, p };
}

const bouton = (nom: string | RegExp) => screen.getByRole('button', { name: nom }) as HTMLButtonElement;

function choisirFichier(fichier: File) {
  const champ = screen.getByLabelText('Importer un dossier', { selector: 'input' }) as HTMLInputElement;
  fireEvent.change(champ, { target: { files: [fichier] } });
  return champ;
}

describe('EcranFichier', () => {
  it('outside the desktop shell shows the backup button disabled with its explanation', () => {
    monter();
    const choisir = bouton('Choisir mon dossier de sauvegarde');
    expect(choisir.disabled).toBe(true);
    expect(choisir.title).toMatch(/^La sauvegarde automatique n'est disponible/);
    expect(screen.getByText(/un navigateur n'a pas le droit/, { selector: 'p' })).toBeTruthy();
    expect(screen.getByText('ORV Lumesse 0.16.0')).toBeTruthy();
  });

  it('keeps the previous banner when the save dialog of the complete export is cancelled', async () => {
    const onExporterComplet = vi
      .fn()
      .mockResolvedValueOnce({ ok: true, web: true })
      .mockResolvedValueOnce({ annule: true });
    monter({ onExporterComplet });
    fireEvent.click(bouton(/Exporter le dossier complet/));
    const alerte = await screen.findByText(/Les documents ne voyagent qu'en version installée/);
    fireEvent.click(bouton(/Exporter le dossier complet/));
    await waitFor(() => expect(onExporterComplet).toHaveBeenCalledTimes(2));
    await waitFor(() => expect(bouton(/Exporter le dossier complet/).disabled).toBe(false));
    expect(alerte.isConnected).toBe(true);
  });

  it('starts two imports when the same file is picked twice, and asks again for the kept version', async () => {
    let photo = false;
    const onImporter = vi.fn(async () => {
      photo = true;
      return { ok: true, texte: 'Importé.' };
    });
    const { rerender, p } = monter({ onImporter, photoDisponible: () => photo });
    const fichier = new File(['{}'], 'dossier.json', { type: 'application/json' });
    const champ = choisirFichier(fichier);
    expect(champ.value).toBe('');
    await screen.findByText('Importé.');
    choisirFichier(fichier);
    await waitFor(() => expect(onImporter).toHaveBeenCalledTimes(2));
    rerender(
      <div className="tlume">
        <EcranFichier {...p} onImporter={onImporter} photoDisponible={() => photo} />
      </div>,
    );
    expect(await screen.findByText('Vous venez de remplacer ce dossier par un fichier.')).toBeTruthy();
  });

  it('has no import button for a read-only record, the exports stay', () => {
    monter({ lectureSeule: true });
    expect(screen.queryByRole('button', { name: 'Importer un dossier' })).toBeNull();
    expect(bouton('Exporter le dossier (.json)').disabled).toBe(false);
  });

  it('says the export of a demonstration becomes an ordinary record on import', async () => {
    monter({ dossier: { ...dossier, demo: true } as Dossier });
    fireEvent.click(bouton('Exporter le dossier (.json)'));
    expect(await screen.findByText(/Ce fichier est une démonstration/)).toBeTruthy();
  });

  it('prepares the holder alone with the unattributed document ticked, then warns of it', async () => {
    const { p, rerender } = monter();
    expect(screen.getByText('Documents qui partent : 1')).toBeTruthy();
    expect((screen.getByRole('checkbox', { name: /releve\.pdf/ }) as HTMLInputElement).checked).toBe(true);
    fireEvent.click(bouton('Préparer son dossier'));
    await screen.findByText(/Le dossier de Léa Exemple est prêt/);
    expect(p.onPreparerVolet).toHaveBeenCalledWith('adulte1', ['b']);
    const prepare = {
      ...dossier,
      passagesInvalidite: { adulte1: { le: '2025-06-15', fichier: 'lea.zip', chemin: '/d/lea.zip' } },
    };
    rerender(
      <div className="tlume">
        <EcranFichier {...p} dossier={prepare} />
      </div>,
    );
    fireEvent.click(screen.getByRole('checkbox', { name: /releve\.pdf/ }));
    expect(screen.getByText(/un dossier a déjà été préparé pour Léa Exemple le 15\/06\/2025/)).toBeTruthy();
    expect(
      screen.getByText(
        'Aucun document ne partirait pour Léa Exemple : cochez ci-dessous les documents à joindre.',
      ),
    ).toBeTruthy();
  });
});

describe('PanneauSauvegarde inside the desktop shell', () => {
  function api(modifs: Partial<ApiSauvegarde> = {}): ApiSauvegarde {
    return {
      lire: () => null,
      definir: vi.fn(),
      choisir: vi.fn(async () => '/home/lea/Cloud/Sauvegardes ORV Lumesse'),
      chercher: vi.fn(async () => ['/media/cle/Dossiers ORV']),
      nomTrahit: (chemin) => /lumesse/i.test(chemin),
      rafraichir: vi.fn(async () => ({
        ok: true,
        ecrits: 1,
        echecs: [],
        volumineux: ['Famille Martin'],
        manquants: [],
      })),
      ...modifs,
    };
  }

  it('offers the folder found, adopts it and backs up at once, naming a record too large', async () => {
    const a = api();
    monter({ sauvegarde: a });
    expect(await screen.findByText('/media/cle/Dossiers ORV')).toBeTruthy();
    await act(async () => fireEvent.click(bouton('Utiliser ce dossier')));
    expect(a.definir).toHaveBeenCalledWith('/media/cle/Dossiers ORV');
    expect(a.rafraichir).toHaveBeenCalledTimes(1);
    expect(await screen.findByText(/La sauvegarde de Famille Martin n'a PAS été enregistrée/)).toBeTruthy();
    expect(screen.queryByText(/sauvegardé\(s\)/)).toBeNull();
  });

  it('chooses a folder whose name gives the product away, warns, and forgets it', async () => {
    const a = api({ chercher: vi.fn(async () => []) });
    monter({ sauvegarde: a });
    await act(async () => fireEvent.click(bouton('Choisir mon dossier de sauvegarde')));
    expect(await screen.findByText('/home/lea/Cloud/Sauvegardes ORV Lumesse')).toBeTruthy();
    expect(screen.getByText(/Le nom de ce dossier indique quel logiciel l'a créé/)).toBeTruthy();
    fireEvent.click(bouton('Ne plus utiliser ce dossier'));
    expect(a.definir).toHaveBeenCalledWith(null);
    expect(screen.getByText(/ne sera plus utilisé pour la sauvegarde/)).toBeTruthy();
  });

  it('says the backup is not available when the run raises', async () => {
    const a = api({ lire: () => '/d', rafraichir: vi.fn(async () => Promise.reject(new Error('x'))) });
    monter({ sauvegarde: a });
    await act(async () => fireEvent.click(bouton('Sauvegarder')));
    expect(await screen.findByText("La sauvegarde n'est pas disponible ici.")).toBeTruthy();
    expect(bouton('Sauvegarder').disabled).toBe(false);
  });
});
