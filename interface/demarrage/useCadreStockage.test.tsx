import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { StockageNatif, type Ecritures } from '../persistance/stockageNatif';
import { servicesCadre } from './servicesCadre';
import { useCadre } from './useCadre';

const lea = { id: 'd_lea', libelle: 'Léa Martin', profil: { prenom: 'Léa', nom: 'Martin' }, journal: [] };

/** The shell's storage whose writes answer when the test says, written or failed. */
function stockageManuel() {
  const reponses: ((echec?: string) => void)[] = [];
  const envois: Ecritures[] = [];
  const stockage = new StockageNatif(
    {
      vl_avertissement_v1: '1',
      'velaune:bac': JSON.stringify({ schemaBac: 1, ids: ['d_lea'], actifId: null }),
      'velaune:dossier:d_lea': JSON.stringify(lea),
    },
    {
      ecrire: (lot) =>
        new Promise((resoudre, rejeter) => {
          envois.push(lot);
          reponses.push((echec) => (echec ? rejeter(new Error(echec)) : resoudre({ ecrites: 1 })));
        }),
      lire: () => Promise.resolve({ cles: {}, illisibles: [] }),
    },
  );
  const repondre = async (echec?: string) => {
    await act(async () => {
      reponses.shift()!(echec);
      await new Promise((fin) => setTimeout(fin, 0));
    });
  };
  return { stockage, envois, repondre };
}

afterEach(cleanup);

describe("the save pill over the shell's storage", () => {
  it('says saved only once the write of the change returned, and not saved when it failed', async () => {
    const { stockage, envois, repondre } = stockageManuel();
    const { result } = renderHook(() => useCadre(servicesCadre({ stockage })));
    await act(async () => {
      await new Promise((fin) => setTimeout(fin, 0));
    });
    act(() => result.current.ouvrirDossier(0));
    const pastille = () => [result.current.sauveEnCours, result.current.sauveRefuse];
    expect(pastille()).toEqual([false, false]);

    await act(async () => {
      result.current.setDossier((d) => ({ ...d, profil: { ...d.profil, tailleFoyer: 2 } }));
      await new Promise((fin) => setTimeout(fin, 0));
    });
    expect(pastille()).toEqual([true, false]);
    expect(Object.keys(envois[0])).toContain('velaune:dossier:d_lea');
    await repondre();
    expect(pastille()).toEqual([false, false]);

    await act(async () => {
      result.current.setDossier((d) => ({ ...d, profil: { ...d.profil, tailleFoyer: 3 } }));
      await new Promise((fin) => setTimeout(fin, 0));
    });
    await repondre('No space left on device (os error 28)');
    expect(pastille()).toEqual([false, true]);

    // The next change sends the refused one again; its write returned, the pill is saved.
    await act(async () => {
      result.current.setDossier((d) => ({ ...d, profil: { ...d.profil, tailleFoyer: 4 } }));
      await new Promise((fin) => setTimeout(fin, 0));
    });
    expect(pastille()).toEqual([true, false]);
    await repondre();
    expect(pastille()).toEqual([false, false]);
    expect(JSON.parse(stockage.getItem('velaune:dossier:d_lea')!).profil.tailleFoyer).toBe(4);
  });
});
