import { afterEach, describe, expect, it } from 'vitest';
import { installerDisqueFactice } from '../../tests/outils/disqueFactice';
import { cleDossierSauvegarde } from '../services/cles';
import {
  choisirDossierSauvegarde,
  definirDossierSauvegarde,
  lireDossierSauvegarde,
} from './dossierSauvegarde';
import { StockageMemoire } from './stockageMemoire';

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

describe('dossier de sauvegarde', () => {
  it('definir garde le chemin tel quel, sans le marquer ; null ou "" l’oublie', () => {
    const disque = installerDisqueFactice({ dossiers: ['/media/cle'] });
    definirDossierSauvegarde('/media/cle/');
    expect(lireDossierSauvegarde()).toBe('/media/cle/');
    expect(disque.pont.appels).toEqual([]);
    for (const vide of [null, '']) {
      definirDossierSauvegarde('/x');
      definirDossierSauvegarde(vide);
      expect(localStorage.getItem(cleDossierSauvegarde)).toBeNull();
    }
  });

  it('un stockage qui refuse tout : lire donne null, definir ne lève rien', () => {
    const stockage = new StockageMemoire();
    stockage.enPanne = true;
    expect(() => definirDossierSauvegarde('/x', stockage)).not.toThrow();
    expect(lireDossierSauvegarde(stockage)).toBeNull();
  });

  it('choisir ouvre le dialogue des dossiers, garde le choix et marque le dossier', async () => {
    const disque = installerDisqueFactice({
      dossiers: ['/media/cle/Sauve'],
      choixDossier: '/media/cle/Sauve',
    });
    expect(await choisirDossierSauvegarde()).toBe('/media/cle/Sauve');
    expect(disque.pont.appelsDe('plugin:dialog|open')[0].args).toEqual({
      directory: true,
      multiple: false,
      title: 'Choisir mon dossier de sauvegarde',
    });
    expect(lireDossierSauvegarde()).toBe('/media/cle/Sauve');
    expect(disque.lister('/media/cle/Sauve')).toEqual(['.sauvegarde-orv.json']);
  });

  it.each([
    ['annulé', null],
    ['une réponse qui n’est pas un chemin', ['/a', '/b']],
  ])('choisir %s laisse le choix précédent', async (_cas, reponse) => {
    const disque = installerDisqueFactice({ dossiers: ['/a'] });
    disque.reglages.choixDossier = reponse as string | null;
    definirDossierSauvegarde('/ancien');
    expect(await choisirDossierSauvegarde()).toBeNull();
    expect(lireDossierSauvegarde()).toBe('/ancien');
  });

  it('hors de la coquille, choisir donne null sans rien ouvrir', async () => {
    expect(await choisirDossierSauvegarde()).toBeNull();
  });
});
