import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { AppLumesse } from './AppLumesse';
import type { ContexteEcran, IdEcran } from '../services/contexteEcran';
import { ecransMontes } from './ecransMontes';
import { installerPontFactice } from '../../tests/outils/pontFactice';

const dossierStocke = (id: string, prenom: string, plus: Record<string, unknown> = {}) =>
  JSON.stringify({
    id,
    libelle: `${prenom} Martin`,
    profil: { prenom, nom: 'Martin' },
    journal: [],
    ...plus,
  });

function stockageAvec(dossiers: Record<string, string>, plus: Record<string, string> = {}) {
  const ids = Object.keys(dossiers);
  return new StockageMemoire({
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids, actifId: ids[0] ?? null }),
    ...Object.fromEntries(Object.entries(dossiers).map(([id, texte]) => [`velaune:dossier:${id}`, texte])),
    ...plus,
  });
}

const lire = (s: StockageMemoire, cle: string) => JSON.parse(s.getItem(cle) ?? 'null');
/** The open record's header, when a record is open. */
const entete = () => document.querySelector('.tlume-entete');

/** A screen that edits the profile's last name and the owner, as a real screen would. */
function EcranEssai({ c }: { c: ContexteEcran }) {
  return (
    <div>
      <label>
        Nom
        <input
          value={String(c.dossier.profil.nom ?? '')}
          onChange={(e) => c.setProfil((p) => ({ ...p, nom: e.target.value }))}
        />
      </label>
      <button type="button" onClick={() => c.setProprietaire('Anne')}>
        Propriétaire
      </button>
      <p>lecture seule : {String(c.lectureSeule)}</p>
    </div>
  );
}

async function demarrer(stockage: StockageMemoire, delaiMiroir = 5) {
  const rendu = render(<AppLumesse services={{ stockage, delaiMiroir, attenteMaxMiroir: 50 }} />);
  // The start-up awaits the mirror's restore before it loads the records.
  await act(async () => {
    await new Promise((fin) => setTimeout(fin, 0));
  });
  return rendu;
}

/** A return through the history to a view: the frame's own way of opening a view from a state. */
function revenirA(etat: { pro?: boolean; dossierId?: string | null; onglet: IdEcran }) {
  act(() => {
    window.dispatchEvent(
      new PopStateEvent('popstate', {
        state: {
          orv: 'lumesse',
          pro: etat.pro ?? false,
          dossierId: etat.dossierId ?? null,
          onglet: etat.onglet,
        },
      }),
    );
  });
}

// The real entries come back after each test, so later tests see the screens as mounted.
const montageTableau = ecransMontes.dashboard;
const montagePro = ecransMontes.pro;
beforeEach(() => {
  ecransMontes.dashboard = (c) => <EcranEssai c={c} />;
  ecransMontes.pro = (c) => <EcranEssai c={c} />;
  window.history.replaceState(null, '');
});
afterEach(() => {
  cleanup();
  ecransMontes.dashboard = montageTableau;
  ecransMontes.pro = montagePro;
  delete globalThis.__ORV_NATIF__;
});

describe('start-up', () => {
  it('a first start shows the empty station under the terms; accepting stores "1" and lifts them', async () => {
    const stockage = new StockageMemoire();
    await demarrer(stockage);
    const dialogue = screen.getByRole('dialog', { name: 'Avertissement important' });
    // The station's welcome lies under it.
    expect(screen.getByText('Bienvenue')).toBeTruthy();
    // Escape leaves the terms where they are.
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(dialogue.isConnected).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: "J'ai lu et j'accepte les CGU/CGV" }));
    expect(stockage.getItem('vl_avertissement_v1')).toBe('1');
    expect(screen.queryByRole('dialog', { name: 'Avertissement important' })).toBeNull();
    // The keyboard goes on with the station's first control.
    expect(document.activeElement).toBe(document.querySelector('main button'));
  });

  it.each([
    ['0', true],
    ['oui', true],
    ['1', false],
  ])('a stored acceptance of %j shows the terms: %s', async (valeur, montre) => {
    await demarrer(new StockageMemoire({ vl_avertissement_v1: valeur }));
    expect(screen.queryByRole('dialog', { name: 'Avertissement important' }) !== null).toBe(montre);
  });

  it('restores an emptied storage from the durable mirror before loading, and opens no record', async () => {
    const miroir = {
      'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_lea'], actifId: 'd_lea' }),
      'velaune:dossier:d_lea': dossierStocke('d_lea', 'Léa'),
    };
    installerPontFactice({
      lire_espace_durable: () => JSON.stringify(miroir),
      ecrire_espace_durable: () => null,
    });
    const stockage = new StockageMemoire({ vl_avertissement_v1: '1' });
    await demarrer(stockage);
    expect(stockage.getItem('velaune:dossier:d_lea')).toBe(miroir['velaune:dossier:d_lea']);
    // The station: no record header although the index named an active record.
    expect(entete()).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Ouvrir le dossier de Léa Martin' }));
    expect(entete()?.textContent).toContain('Léa Martin');
  });
});

describe('the update path', () => {
  it('saves the changed record with a new revision and the index; mirrors once after a burst; takes a snapshot', async () => {
    const pont = installerPontFactice({ lire_espace_durable: () => null, ecrire_espace_durable: () => null });
    const stockage = stockageAvec({
      d_lea: dossierStocke('d_lea', 'Léa'),
      d_sam: dossierStocke('d_sam', 'Sam'),
    });
    await demarrer(stockage);
    revenirA({ dossierId: 'd_sam', onglet: 'dashboard' });
    const champ = screen.getByLabelText('Nom');
    for (const nom of ['D', 'Du', 'Dup', 'Dupo', 'Dupont'])
      fireEvent.change(champ, { target: { value: nom } });

    const stocke = lire(stockage, 'velaune:dossier:d_sam');
    expect(stocke.profil.nom).toBe('Dupont');
    expect(stocke.revision).toBe(5);
    expect(lire(stockage, 'velaune:bac')).toEqual({
      schemaBac: 1,
      ids: ['d_lea', 'd_sam'],
      actifId: 'd_sam',
    });
    const instantanes = Array.from({ length: stockage.length }, (_, i) => stockage.key(i)).filter((k) =>
      k?.startsWith('velaune:snap:d_sam:'),
    );
    expect(instantanes).toHaveLength(1);
    expect(pont.appelsDe('ecrire_espace_durable')).toHaveLength(0);
    await waitFor(() => expect(pont.appelsDe('ecrire_espace_durable')).toHaveLength(1));
    const contenu = JSON.parse(
      (pont.appelsDe('ecrire_espace_durable')[0].args as { contenu: string }).contenu,
    );
    expect(JSON.parse(contenu['velaune:dossier:d_sam']).profil.nom).toBe('Dupont');
  });

  it.each([
    [
      'an archived record',
      { archive: { depuis: '2026-01-01', jusqua: '2031-01-01' } },
      'Dossier aux archives : modification impossible.',
    ],
    [
      'a consultation record',
      { partageDe: { titulaireLibelle: 'Cabinet' }, lectureSeule: true, consultation: true },
      'Consultation seule : modification impossible.',
    ],
  ])('refuses every edit of %s with one notice', async (_, plus, texte) => {
    const stockage = stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa', plus) });
    const avant = stockage.getItem('velaune:dossier:d_lea');
    await demarrer(stockage);
    revenirA({ dossierId: 'd_lea', onglet: 'dashboard' });
    expect(screen.getByText('lecture seule : true')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Propriétaire' }));
    // The language bar has a status region of its own: the notices are the toasts.
    const avis = () => screen.getAllByRole('status').filter((e) => e.classList.contains('toast'));
    expect(avis().map((e) => e.textContent)).toEqual([texte]);
    // Typing is stopped before the field sees it.
    const saisie = new InputEvent('beforeinput', {
      bubbles: true,
      cancelable: true,
      data: 'x',
      inputType: 'insertText',
    });
    screen.getByLabelText('Nom').dispatchEvent(saisie);
    expect(saisie.defaultPrevented).toBe(true);
    expect(avis()).toHaveLength(1);
    expect(stockage.getItem('velaune:dossier:d_lea')).toBe(avant);
  });

  it('a workspace edit stamps and saves the workspace record under its own key, not in the index', async () => {
    const stockage = stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') });
    const index = stockage.getItem('velaune:bac');
    await demarrer(stockage);
    revenirA({ pro: true, onglet: 'pro' });
    fireEvent.click(screen.getByRole('button', { name: 'Propriétaire' }));
    const pro = lire(stockage, 'velaune:dossier-pro');
    expect([pro.id, pro.pro, pro.proprietaire, pro.revision]).toEqual(['pro', true, 'Anne', 1]);
    expect(stockage.getItem('velaune:bac')).toBe(index);
  });

  it('writes a change still waiting for the mirror before the window is destroyed', async () => {
    const ordre: string[] = [];
    const pont = installerPontFactice({
      lire_espace_durable: () => null,
      ecrire_espace_durable: () => {
        ordre.push('miroir');
        return null;
      },
      'plugin:window|destroy': () => {
        ordre.push('fenetre');
        return null;
      },
    });
    const stockage = stockageAvec(
      { d_lea: dossierStocke('d_lea', 'Léa') },
      { 'velaune:dossier-sauvegarde': '/sauvegardes' },
    );
    await demarrer(stockage, 60_000);
    revenirA({ dossierId: 'd_lea', onglet: 'dashboard' });
    fireEvent.change(screen.getByLabelText('Nom'), { target: { value: 'Durand' } });
    expect(pont.appelsDe('ecrire_espace_durable')).toHaveLength(0);
    act(() => pont.emettre('fenetre:fermeture-demandee', null));
    await waitFor(() => expect(ordre).toEqual(['miroir', 'fenetre']));
    const contenu = JSON.parse(
      (pont.appelsDe('ecrire_espace_durable')[0].args as { contenu: string }).contenu,
    );
    expect(JSON.parse(contenu['velaune:dossier:d_lea']).profil.nom).toBe('Durand');
  });

  it('saves the records and the workspace again when the page is hidden', async () => {
    const stockage = stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') });
    await demarrer(stockage);
    revenirA({ pro: true, onglet: 'pro' });
    stockage.removeItem('velaune:bac');
    act(() => {
      window.dispatchEvent(new Event('pagehide'));
    });
    expect(lire(stockage, 'velaune:bac').ids).toEqual(['d_lea']);
    expect(lire(stockage, 'velaune:dossier-pro').id).toBe('pro');
  });

  it('corrects a screen of the other mode', async () => {
    await demarrer(stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') }));
    const actif = () => screen.getAllByRole('button').find((b) => b.getAttribute('aria-current') === 'page');
    revenirA({ pro: true, onglet: 'net' });
    expect(screen.getByRole('button', { name: 'Mes contacts pro' })).toBeTruthy();
    expect(actif()?.textContent).toBe('Tableau de bord');
    expect(screen.getByRole('button', { name: 'Propriétaire' })).toBeTruthy();
    revenirA({ dossierId: 'd_lea', onglet: 'partagePro' });
    expect(entete()?.textContent).toContain('Léa Martin');
    expect(actif()?.textContent).toBe('Tableau de bord');
    expect(screen.getByRole('button', { name: 'Propriétaire' })).toBeTruthy();
  });
});

describe('history', () => {
  it('moves back and forward between the station, a record and its screens', async () => {
    await demarrer(stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') }));
    expect(window.history.state).toEqual({
      orv: 'lumesse',
      pro: false,
      dossierId: null,
      onglet: 'dashboard',
    });
    revenirA({ dossierId: 'd_lea', onglet: 'dashboard' });
    fireEvent.click(screen.getByRole('button', { name: 'Mes démarches' }));
    expect(window.history.state).toMatchObject({ dossierId: 'd_lea', onglet: 'courriers' });
    fireEvent.click(screen.getByRole('button', { name: 'Impôts' }));
    fireEvent.click(screen.getByRole('button', { name: /^Accueil$/ }));
    expect(window.history.state).toMatchObject({ dossierId: null });
    expect(entete()).toBeNull();

    await act(async () => {
      window.history.back();
      await new Promise((fin) => window.addEventListener('popstate', fin, { once: true }));
    });
    expect(entete()?.textContent).toContain('Léa Martin');
    expect(screen.getByRole('heading', { name: "Préparer ma déclaration d'impôts" })).toBeTruthy();

    await act(async () => {
      window.history.forward();
      await new Promise((fin) => window.addEventListener('popstate', fin, { once: true }));
    });
    expect(entete()).toBeNull();
  });

  it('a state whose record has gone opens nothing; a foreign state is ignored', async () => {
    await demarrer(stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') }));
    revenirA({ dossierId: 'd_parti', onglet: 'net' });
    expect(entete()).toBeNull();
    act(() => {
      window.dispatchEvent(new PopStateEvent('popstate', { state: { dossierId: 'd_lea' } }));
    });
    expect(entete()).toBeNull();
  });
});

describe('the record view', () => {
  it('shows the screen safety net card for a screen not built, and the household line', async () => {
    await demarrer(
      stockageAvec({
        d_lea: dossierStocke('d_lea', 'Léa', { profil: { prenom: 'Léa', nom: 'Martin', tailleFoyer: 1 } }),
      }),
    );
    // Every screen is built now: the debts screen's mount is taken away for this test only.
    const montageDettes = ecransMontes.dettes;
    delete ecransMontes.dettes;
    try {
      revenirA({ dossierId: 'd_lea', onglet: 'dettes' });
      expect(screen.getByText('Cet écran arrive.')).toBeTruthy();
      expect(screen.getByText('Foyer non renseigné')).toBeTruthy();
      expect(screen.getByRole('button', { name: 'Dettes & plans' }).getAttribute('aria-current')).toBe(
        'page',
      );
    } finally {
      ecransMontes.dettes = montageDettes;
    }
  });
});

describe('the records station in the frame', () => {
  it('the wizard creates a record, saved and opened on its household screen', async () => {
    const stockage = new StockageMemoire({ vl_avertissement_v1: '1' });
    await demarrer(stockage);
    fireEvent.click(screen.getByRole('button', { name: 'Nouveau dossier' }));
    fireEvent.change(screen.getByLabelText('Prénom'), { target: { value: 'Ana' } });
    fireEvent.click(screen.getByRole('button', { name: "passer l'assistant" }));
    expect(entete()?.textContent).toContain('Ana');
    expect(window.history.state).toMatchObject({ onglet: 'profil' });
    const index = lire(stockage, 'velaune:bac');
    expect(lire(stockage, `velaune:dossier:${index.ids[0]}`).profil.prenom).toBe('Ana');
  });

  it('a record created while the start-up still awaits the mirror stays open, beside the stored ones', async () => {
    let restaurer: (texte: string | null) => void = () => {};
    installerPontFactice({
      lire_espace_durable: () => new Promise<string | null>((fin) => (restaurer = fin)),
      ecrire_espace_durable: () => null,
    });
    const stockage = stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa') });
    await demarrer(stockage);
    // A slow machine: the station's empty state is up and the user goes on.
    fireEvent.click(screen.getByRole('button', { name: 'Nouveau dossier' }));
    fireEvent.change(screen.getByLabelText('Prénom'), { target: { value: 'Ana' } });
    fireEvent.click(screen.getByRole('button', { name: "passer l'assistant" }));
    expect(entete()?.textContent).toContain('Ana');
    await act(async () => {
      restaurer(null);
      await new Promise((fin) => setTimeout(fin, 0));
    });
    expect(entete()?.textContent).toContain('Ana');
    expect(window.history.state).toMatchObject({ onglet: 'profil' });
    fireEvent.click(screen.getByRole('button', { name: 'Accueil' }));
    expect(screen.getByRole('button', { name: 'Ouvrir le dossier de Léa Martin' })).toBeTruthy();
    expect(screen.getByRole('button', { name: "Ouvrir le dossier d'Ana" })).toBeTruthy();
  });

  it('deletes a real record through the two-step dialog into the bin, and restores it', async () => {
    const stockage = stockageAvec({
      d_lea: dossierStocke('d_lea', 'Léa'),
      d_sam: dossierStocke('d_sam', 'Sam'),
    });
    await demarrer(stockage);
    fireEvent.click(screen.getByRole('button', { name: 'Supprimer le dossier Léa Martin' }));
    fireEvent.click(screen.getByRole('button', { name: 'Continuer' }));
    fireEvent.change(screen.getByRole('textbox', { name: 'Retapez le nom du dossier' }), {
      target: { value: '  léa   MARTIN ' },
    });
    fireEvent.click(screen.getByRole('checkbox'));
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Mettre à la corbeille' }));
      await new Promise((fin) => setTimeout(fin, 0));
    });
    expect(screen.queryByRole('button', { name: 'Ouvrir le dossier de Léa Martin' })).toBeNull();
    expect(stockage.getItem('velaune:dossier:d_lea')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Corbeille : 1 dossier(s) supprimé(s)' }));
    fireEvent.click(screen.getByRole('button', { name: 'Restaurer' }));
    expect(screen.getByText('« Léa Martin » est de retour dans vos dossiers.')).toBeTruthy();
    expect(lire(stockage, 'velaune:dossier:d_lea').id).toBe('d_lea');
  });

  it('entering an archived record shows its notice once, then the edits are refused', async () => {
    const plus = { archive: { depuis: '2026-01-01', jusqua: '2031-01-01' } };
    await demarrer(stockageAvec({ d_lea: dossierStocke('d_lea', 'Léa', plus) }));
    revenirA({ dossierId: 'd_lea', onglet: 'dashboard' });
    const avis = screen.getByRole('dialog', { name: 'Vous entrez dans un dossier archivé' });
    expect(avis.textContent).toContain("à conserver jusqu'au 01/01/2031");
    fireEvent.click(screen.getByRole('button', { name: "J'ai compris" }));
    expect(screen.queryByRole('dialog', { name: 'Vous entrez dans un dossier archivé' })).toBeNull();
    revenirA({ dossierId: 'd_lea', onglet: 'net' });
    expect(screen.queryByRole('dialog', { name: 'Vous entrez dans un dossier archivé' })).toBeNull();
  });
});
