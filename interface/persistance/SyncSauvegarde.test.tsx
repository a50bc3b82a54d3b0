import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installerDisqueFactice } from '../../tests/outils/disqueFactice';
import { cleDossierSauvegarde } from '../services/cles';
import { construireColisBibliotheque } from './dossierComplet';
import { SyncSauvegarde } from './SyncSauvegarde';

const SAUVE = '/media/cle/Sauvegardes';
const dossier = (id: string, libelle: string, plus: Record<string, unknown> = {}) => ({
  id,
  libelle,
  dateModif: '2026-12-10T10:00:00.000Z',
  revision: 2,
  journal: [],
  coffre: [],
  ...plus,
});

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

function disque() {
  const d = installerDisqueFactice({ dossiers: [SAUVE] });
  localStorage.setItem(cleDossierSauvegarde, SAUVE);
  const poser = (x: ReturnType<typeof dossier>, nom: string) =>
    d.fichiers.set(`${SAUVE}/${nom}__${x.id}__2026-12-12_10h00m00.zip`, construireColisBibliotheque(x, []));
  poser(dossier('d_lea', 'Léa', { revision: 5 }), 'Lea');
  poser(dossier('d_sam', 'Sam'), 'Sam');
  poser(dossier('d_ici', 'Ici'), 'Ici');
  return d;
}

describe('SyncSauvegarde', () => {
  it('sans dossier de sauvegarde, rien n’est montré', () => {
    installerDisqueFactice();
    const { container } = render(<SyncSauvegarde dossiers={[]} accueillir={vi.fn()} />);
    expect(container.innerHTML).toBe('');
  });

  it('le bouton compare, coche ce qui se récupère, reprend les choisis et laisse le bilan à côté', async () => {
    disque();
    const locaux = [dossier('d_lea', 'Léa'), dossier('d_ici', 'Ici')];
    const accueillir = vi.fn(async (_fichier: File) => undefined);
    render(<SyncSauvegarde dossiers={locaux} accueillir={accueillir} />);
    fireEvent.click(screen.getByRole('button', { name: /Synchroniser/ }));
    const dialogue = await screen.findByRole('dialog', {
      name: /Vos dossiers, ici et dans votre sauvegarde/,
    });
    expect(dialogue).toBeTruthy();
    expect(screen.getByRole('checkbox', { name: 'Léa' })).toHaveProperty('checked', true);
    expect(screen.getByRole('checkbox', { name: 'Sam' })).toHaveProperty('checked', true);
    expect(screen.queryByRole('checkbox', { name: 'Ici' })).toBeNull();
    expect(screen.getByText("remplacera celui d'ici")).toBeTruthy();
    fireEvent.click(screen.getByRole('checkbox', { name: 'Sam' }));
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Récupérer ce dossier' }));
    });
    await waitFor(() => expect(screen.getByRole('status').textContent).toBe('1 dossier récupéré : Léa.'));
    expect(accueillir).toHaveBeenCalledTimes(1);
    expect(accueillir.mock.calls[0][0]).toMatchObject({ name: 'Lea__d_lea__2026-12-12_10h00m00.zip' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('l’avis ne paraît que s’il y a quelque chose à reprendre, et ouvre le dialogue', async () => {
    disque();
    render(<SyncSauvegarde dossiers={[]} accueillir={vi.fn()} variante="avis" />);
    const voir = await screen.findByRole('button', { name: 'Voir' });
    expect(screen.getByText('3 dossiers à synchroniser.')).toBeTruthy();
    fireEvent.click(voir);
    expect(await screen.findByRole('button', { name: 'Récupérer 3 dossiers' })).toBeTruthy();
  });
});
