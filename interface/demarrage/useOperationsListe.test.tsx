import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { servicesCadre } from './servicesCadre';
import { useCadre } from './useCadre';
import { useOperationsListe } from './useOperationsListe';

const texte = (id: string, prenom: string) =>
  JSON.stringify({ id, libelle: `${prenom} Martin`, profil: { prenom, nom: 'Martin' }, journal: [] });

function stockage() {
  return new StockageMemoire({
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_lea', 'd_sam', 'd_noe'], actifId: 'd_lea' }),
    'velaune:dossier:d_lea': texte('d_lea', 'Léa'),
    'velaune:dossier:d_sam': texte('d_sam', 'Sam'),
    'velaune:dossier:d_noe': texte('d_noe', 'Noé'),
  });
}

async function monter(s: StockageMemoire) {
  const services = servicesCadre({ stockage: s, delaiMiroir: 1000, attenteMaxMiroir: 1000 });
  const rendu = renderHook(() => {
    const cadre = useCadre(services);
    return { cadre, liste: useOperationsListe(cadre, () => undefined) };
  });
  await act(async () => {
    await new Promise((fin) => setTimeout(fin, 0));
  });
  return rendu;
}

afterEach(() => {
  cleanup();
  delete globalThis.__ORV_NATIF__;
});

describe('operations on the list', () => {
  it('a change made while a deletion waits for a slow mirror is kept, and the deletion still applies', async () => {
    let libererMiroir!: () => void;
    let miroirs = 0;
    installerPontFactice({
      lire_espace_durable: () => null,
      ecrire_espace_durable: () => {
        miroirs++;
        return new Promise<null>((fin) => (libererMiroir = () => fin(null)));
      },
    });
    const s = stockage();
    const { result } = await monter(s);
    act(() => result.current.cadre.ouvrirDossier(2));

    let suppression!: Promise<void>;
    act(() => {
      suppression = result.current.liste.supprimerA(0);
    });
    // Until the deletion has reached the mirror (a loaded machine takes longer).
    await act(async () => {
      for (let i = 0; i < 400 && miroirs === 0; i++) await new Promise((fin) => setTimeout(fin, 5));
    });
    expect(miroirs).toBe(1);
    // Meanwhile, Noé's record is edited.
    act(() => result.current.cadre.setDossier((d) => ({ ...d, profil: { ...d.profil, nom: 'Durand' } })));
    await act(async () => {
      libererMiroir();
      await suppression;
    });

    const { dossiers, dossierOuvert } = result.current.cadre;
    expect(dossiers.map((d) => [d.id, d.profil.nom])).toEqual([
      ['d_sam', 'Martin'],
      ['d_noe', 'Durand'],
    ]);
    expect(dossierOuvert?.id).toBe('d_noe');
    expect(JSON.parse(s.getItem('velaune:dossier:d_noe')!).profil.nom).toBe('Durand');
    expect(s.getItem('velaune:dossier:d_lea')).toBeNull();
    expect(JSON.parse(s.getItem('velaune:bac')!)).toEqual({
      schemaBac: 1,
      ids: ['d_sam', 'd_noe'],
      actifId: 'd_noe',
    });
    expect(result.current.liste.entreesCorbeille.map((e) => e.id)).toEqual(['d_lea']);
  });

  it('deleting the open record closes it; deleting one before it keeps the same record open', async () => {
    const { result } = await monter(stockage());
    act(() => result.current.cadre.ouvrirDossier(2));
    await act(() => result.current.liste.supprimerA(0));
    expect(result.current.cadre.dossierOuvert?.id).toBe('d_noe');
    await act(() => result.current.liste.supprimerA(1));
    expect(result.current.cadre.dossierOuvert).toBeNull();
    expect(result.current.cadre.dossiers.map((d) => d.id)).toEqual(['d_sam']);
  });

  it('restores from the bin once, and refuses a record already in the list', async () => {
    const s = stockage();
    const { result } = await monter(s);
    await act(() => result.current.liste.supprimerA(1));
    act(() => result.current.liste.restaurerDepuisCorbeille('d_lea'));
    expect(result.current.liste.corbeille.message).toBe(
      "Ce dossier est déjà dans votre liste : il n'a pas été restauré.",
    );
    act(() => result.current.liste.restaurerDepuisCorbeille('d_sam'));
    expect(result.current.liste.corbeille.message).toBe('« Sam Martin » est de retour dans vos dossiers.');
    expect(result.current.cadre.dossiers.map((d) => d.id)).toEqual(['d_lea', 'd_noe', 'd_sam']);
    expect(JSON.parse(s.getItem('velaune:tombes')!)).toEqual([]);
    expect(result.current.liste.entreesCorbeille).toEqual([]);
  });

  it('a restore that storage refuses leaves the record in the bin', async () => {
    const s = stockage();
    const { result } = await monter(s);
    await act(() => result.current.liste.supprimerA(1));
    // A full storage: the record cannot be written, and nothing may leave the bin.
    s.quota = s.utilise;
    act(() => result.current.liste.restaurerDepuisCorbeille('d_sam'));
    expect(result.current.liste.corbeille.message).toMatch(/^Ce dossier n'a pas pu être restauré/);
    expect(result.current.cadre.dossiers.map((d) => d.id)).toEqual(['d_lea', 'd_noe']);
    expect(result.current.liste.entreesCorbeille.map((e) => e.id)).toEqual(['d_sam']);
  });

  it('a record made by the wizard joins the list, is saved and opens on "profil"', async () => {
    const s = stockage();
    const { result } = await monter(s);
    act(() =>
      result.current.liste.creerDepuisAssistant({ profil: { prenom: 'Ana', nom: 'Lopez' } } as never),
    );
    const ouvert = result.current.cadre.dossierOuvert!;
    expect([ouvert.libelle, result.current.cadre.onglet]).toEqual(['Ana Lopez', 'profil']);
    expect(JSON.parse(s.getItem(`velaune:dossier:${ouvert.id}`)!).libelle).toBe('Ana Lopez');
  });
});
