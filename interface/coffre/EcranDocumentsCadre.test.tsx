// The documents screen as the application frame holds it: reached from the station by
// its tab, handed the record the frame keeps, its changes saved with the record; the
// window's dropped files and the native picker reach it; an archived record is read
// only; the workspace lists its followed records; the received-letter editor the frame
// mounts stores its letter, which the letters view then shows; a document asked for
// from another screen is brought forward.

import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installerPontFactice, type Gestionnaires } from '../../tests/outils/pontFactice';
import { AppLumesse } from '../demarrage/AppLumesse';
import type { ContexteEcran } from '../services/contexteEcran';
import { ecransMontes } from '../demarrage/ecransMontes';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { DossierMemoire } from './testEcran';

const CLE = 'Léa Martin__d_lea';

const lea = (plus: Record<string, unknown> = {}) => ({
  id: 'd_lea',
  libelle: 'Léa Martin',
  profil: { prenom: 'Léa', nom: 'Martin' },
  journal: [],
  coffre: [{ id: 'doc_1', nomFichier: 'quittance_loyer_122023.pdf', type: 'Logement', source: 'Bailleur' }],
  ...plus,
});

function stockageAvec(dossiers: Record<string, unknown>[]) {
  const ids = dossiers.map((d) => String(d.id));
  return new StockageMemoire({
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids, actifId: null }),
    ...Object.fromEntries(dossiers.map((d) => [`velaune:dossier:${String(d.id)}`, JSON.stringify(d)])),
  });
}

const stocke = (s: StockageMemoire, id = 'd_lea') => JSON.parse(s.getItem(`velaune:dossier:${id}`) ?? 'null');

/** A vault folder behind the fake bridge, with the frame's own commands answered. */
function pont(disque: DossierMemoire, plus: Gestionnaires = {}) {
  return installerPontFactice({
    lire_espace_durable: () => null,
    ecrire_espace_durable: () => null,
    menu_dossier_ouvert: () => null,
    migrer_coffre_par_id: () => null,
    chemin_coffre: ({ sousDossier }) => `/home/lea/Documents/ORV Lumesse/documents/${sousDossier}`,
    lister_documents_coffre: () => [...disque.fichiers],
    importer_document: ({ nomCible }) => {
      const nom = disque.nomLibre(nomCible);
      disque.fichiers.push(nom);
      return nom;
    },
    'plugin:dialog|message': () => true,
    ...plus,
  });
}

async function demarrer(stockage: StockageMemoire) {
  render(<AppLumesse services={{ stockage, delaiMiroir: 5, attenteMaxMiroir: 50 }} />);
  await act(async () => {
    await new Promise((fin) => setTimeout(fin, 0));
  });
}

/** From the station: the record's card, then the documents tab. */
async function ouvrirDocuments(nom = 'Léa Martin') {
  fireEvent.click(screen.getByRole('button', { name: `Ouvrir le dossier de ${nom}` }));
  fireEvent.click(screen.getByRole('button', { name: 'Mes documents' }));
  return screen.findByRole('heading', { level: 1, name: /^Mes documents/ });
}

const tableauDeBord = ecransMontes.dashboard;

beforeEach(() => window.history.replaceState(null, ''));
afterEach(() => {
  cleanup();
  delete globalThis.__ORV_NATIF__;
  ecransMontes.dashboard = tableauDeBord;
  localStorage.clear();
});

describe('the documents screen in the frame', () => {
  it('lists the folder of the record opened from the station; a dropped file is copied, classified and saved with the record', async () => {
    const disque = new DossierMemoire(['quittance_loyer_122023.pdf', 'scan.pdf']);
    const p = pont(disque);
    const stockage = stockageAvec([lea()]);
    await demarrer(stockage);
    await ouvrirDocuments();
    expect(await screen.findByText(`/home/lea/Documents/ORV Lumesse/documents/${CLE}`)).toBeTruthy();
    expect(screen.getByText('1 fichier à classer')).toBeTruthy();
    expect(p.appelsDe('migrer_coffre_par_id')[0].args).toEqual({
      id: 'd_lea',
      cleCible: CLE,
      ancienLibelle: 'Léa Martin',
    });

    act(() => p.emettre('fenetre:glisser-deposer', { type: 'enter', chemins: [] }));
    expect(screen.getByText('Déposez vos documents ici')).toBeTruthy();
    act(() =>
      p.emettre('fenetre:glisser-deposer', {
        type: 'drop',
        chemins: ['/home/lea/Téléchargements/quittance_loyer_122023.pdf', '/home/lea/notes.txt'],
      }),
    );
    expect(screen.queryByText('Déposez vos documents ici')).toBeNull();
    const dialogue = screen.getByRole('dialog', { name: 'Ajouter un document' });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Classer ce document' }));
    await waitFor(() => expect(stocke(stockage).coffre).toHaveLength(2));
    expect(p.appelsDe('importer_document')[0].args).toEqual({
      source: '/home/lea/Téléchargements/quittance_loyer_122023.pdf',
      sousDossier: CLE,
      nomCible: 'quittance_loyer_122023.pdf',
    });
    const entree = stocke(stockage).coffre[1];
    expect(entree).toMatchObject({
      nomFichier: 'quittance_loyer_122023_1.pdf',
      sousDossier: CLE,
      source: 'Bailleur',
      periode: { annee: '2023', mois: 'décembre' },
    });
    expect(stocke(stockage).revision).toBe(1);
    expect(screen.getByRole('article', { name: 'quittance_loyer_122023_1.pdf' })).toBeTruthy();
  });

  it('hands the picked files to the classification dialog', async () => {
    const disque = new DossierMemoire();
    pont(disque, { 'plugin:dialog|open': () => ['/home/lea/bulletin_paie_03_2024.pdf'] });
    await demarrer(stockageAvec([lea({ coffre: [] })]));
    await ouvrirDocuments();
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter un document' }));
    const dialogue = await screen.findByRole('dialog', { name: 'Ajouter un document' });
    expect(within(dialogue).getByText('bulletin_paie_03_2024.pdf')).toBeTruthy();
  });

  it('an archived record is read only: no add, no drop, nothing written', async () => {
    const disque = new DossierMemoire(['quittance_loyer_122023.pdf', 'scan.pdf']);
    const p = pont(disque);
    const stockage = stockageAvec([lea({ archive: { depuis: '2026-01-01', jusqua: '2031-01-01' } })]);
    const avant = stockage.getItem('velaune:dossier:d_lea');
    await demarrer(stockage);
    fireEvent.click(screen.getByRole('button', { name: /^Mes archives/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Ouvrir le dossier de Léa Martin' }));
    fireEvent.click(screen.getByRole('button', { name: "J'ai compris" }));
    fireEvent.click(screen.getByRole('button', { name: 'Mes documents' }));
    await screen.findByText('1 fichier à classer');
    expect(screen.queryByRole('button', { name: 'Ajouter un document' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Classer' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Modifier' })).toBeNull();
    act(() => p.emettre('fenetre:glisser-deposer', { type: 'drop', chemins: ['/home/lea/a.pdf'] }));
    expect(screen.queryByRole('dialog')).toBeNull();
    // Searching stays open.
    fireEvent.change(screen.getByRole('searchbox', { name: 'Rechercher un document' }), {
      target: { value: 'QUITTANCE' },
    });
    expect(screen.getAllByRole('article')).toHaveLength(1);
    expect(p.appelsDe('importer_document')).toHaveLength(0);
    expect(stockage.getItem('velaune:dossier:d_lea')).toBe(avant);
  });

  it('in the workspace, a document filed against a followed record is saved with the workspace record', async () => {
    const disque = new DossierMemoire();
    const p = pont(disque, { 'plugin:dialog|open': () => ['/home/anne/attestation.pdf'] });
    const sam = lea({ id: 'd_sam', libelle: 'Sam Durand', profil: { prenom: 'Sam', nom: 'Durand' } });
    const ancien = lea({
      id: 'd_ali',
      libelle: 'Ali Ben',
      profil: { prenom: 'Ali', nom: 'Ben' },
      archive: { depuis: '2026-01-01', jusqua: '2031-01-01' },
    });
    const stockage = stockageAvec([lea(), sam, ancien]);
    await demarrer(stockage);
    fireEvent.click(screen.getByRole('button', { name: 'Mon dossier pro' }));
    fireEvent.click(screen.getByRole('button', { name: 'Mes documents' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Ajouter un document' }));
    const dialogue = await screen.findByRole('dialog', { name: 'Ajouter un document' });
    const source = within(dialogue).getByRole('combobox', { name: /^Organisme émetteur, ou dossier suivi/ });
    const suivis = source.querySelectorAll('optgroup')[1];
    expect([...suivis.querySelectorAll('option')].map((o) => o.textContent)).toEqual([
      'Léa Martin',
      'Sam Durand',
    ]);
    fireEvent.change(source, { target: { value: '__dossier__d_sam' } });
    fireEvent.click(within(dialogue).getByRole('button', { name: 'Classer ce document' }));
    await waitFor(() =>
      expect(JSON.parse(stockage.getItem('velaune:dossier-pro') ?? '{}').coffre).toHaveLength(1),
    );
    const [entree] = JSON.parse(stockage.getItem('velaune:dossier-pro')!).coffre;
    expect(entree).toMatchObject({ source: 'Autre', personneId: 'd_sam', nomFichier: 'attestation.pdf' });
    expect((p.appelsDe('importer_document')[0].args as { sousDossier: string }).sousDossier).toMatch(
      /__pro$/,
    );
    // The person filter lists every followed record, the archived one last.
    const filtre = screen.getByRole('combobox', { name: 'Dossier concerné' });
    expect(
      within(filtre)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['Toutes les personnes', 'Léa Martin', 'Sam Durand', 'Ali Ben']);
    expect(
      within(screen.getByRole('article', { name: 'attestation.pdf' })).getByText('Sam Durand'),
    ).toBeTruthy();
  });

  it('the received-letter editor the frame mounts stores its letter; the letters view shows it', async () => {
    pont(new DossierMemoire(['quittance_loyer_122023.pdf']));
    ecransMontes.dashboard = (c: ContexteEcran) => (
      <>
        <button type="button" onClick={c.onAjouterCourrierRecu}>
          Nouveau courrier
        </button>
        <button type="button" onClick={() => c.onVoirDocument('doc_1')}>
          Voir le document
        </button>
      </>
    );
    const stockage = stockageAvec([lea()]);
    await demarrer(stockage);
    fireEvent.click(screen.getByRole('button', { name: 'Ouvrir le dossier de Léa Martin' }));
    fireEvent.click(screen.getByRole('button', { name: 'Tableau de bord' }));
    fireEvent.click(screen.getByRole('button', { name: 'Nouveau courrier' }));
    const editeur = screen.getByRole('dialog', { name: "J'ai reçu un document" });
    fireEvent.change(within(editeur).getByLabelText('Titre du document'), {
      target: { value: 'Attestation de la CAF' },
    });
    fireEvent.change(within(editeur).getByLabelText('Pièce jointe (facultatif)'), {
      target: { value: 'doc_1' },
    });
    fireEvent.click(within(editeur).getByRole('button', { name: 'Enregistrer' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    const [courrier] = stocke(stockage).profil.courriersRecus;
    expect(courrier).toMatchObject({ titre: 'Attestation de la CAF', expediteur: 'caisse', docId: 'doc_1' });
    expect(courrier.id).toMatch(/^cr\d+$/);

    fireEvent.click(screen.getByRole('button', { name: 'Mes documents' }));
    const carte = await screen.findByRole('article', { name: 'quittance_loyer_122023.pdf' });
    expect(within(carte).getByText(/^rangé en courrier : Attestation de la CAF/)).toBeTruthy();
    expect(carte.className).not.toContain('en-evidence');
    fireEvent.click(screen.getByRole('button', { name: 'Courriers' }));
    expect(screen.getByText(/^1 courrier reçu/)).toBeTruthy();
    expect(screen.getByText('Attestation de la CAF')).toBeTruthy();

    // Asked for from another screen, the document is brought forward.
    fireEvent.click(screen.getByRole('button', { name: 'Tableau de bord' }));
    fireEvent.click(screen.getByRole('button', { name: 'Voir le document' }));
    const enAvant = await screen.findByRole('article', { name: 'quittance_loyer_122023.pdf' });
    expect(enAvant.className).toContain('en-evidence');
  });
});
