import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import { chargerDansListe, type ContexteAccueil } from '../persistance/accueil';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { appliquerChoixPartage } from './extrait';
import { construireFichierPartage, destinatairesPro, texteFichierPartage } from './fichierPartage';
import { dossierPartage, secrets } from './fixturesPartage';

const env = envAu(2025, 6, 15);
const produit = { app: 'ORV Lumesse', version: '0.16.0' };
const social = destinatairesPro[1];
const source = dossierPartage(env);

function contexte(): ContexteAccueil {
  return {
    confirmer: async () => true,
    trierSante: async () => new Set(),
    stockage: new StockageMemoire(),
    env,
  };
}

const fichier = (contenu: unknown, nom = 'partage.orv.json') =>
  new File([typeof contenu === 'string' ? contenu : JSON.stringify(contenu)], nom);

function fichierPartage(trace: boolean, coches: string[] = ['foyer', 'src:salaire', 'charges', 'courriers']) {
  const extrait = appliquerChoixPartage(source, social, coches, {}, { env });
  return JSON.parse(
    texteFichierPartage(construireFichierPartage(extrait, source, social, trace, produit, env)),
  );
}

const recevoir = (contenu: unknown) =>
  chargerDansListe({ dossiers: [], actif: null }, fichier(contenu), contexte());

describe('a share file as the receiving side takes it in', () => {
  it.each([
    ['consultation only', false, { demo: true, consultation: true, lectureSeule: true }],
    ['a kept copy', true, { demo: false, consultation: false, lectureSeule: false }],
  ])('%s', async (_cas, trace, marques) => {
    const issue = await recevoir(fichierPartage(trace));
    expect(issue.change).toBe(true);
    if (!issue.change) return;
    const recu = issue.dossiers[issue.actif];
    expect(recu).toMatchObject({ ...marques, role: 'assistant_social' });
    expect(recu.id).toMatch(/^recu-/);
    expect(recu.partageDe).toMatchObject({ role: 'assistant_social', titulaireLibelle: 'Léa Exemple' });
    // What was not chosen did not travel, and the normaliser filled the rest.
    const texte = JSON.stringify(recu);
    for (const secret of Object.values(secrets)) expect(texte).not.toContain(String(secret));
    expect(recu.contrats).toEqual([]);
    expect(recu.journal.every((l) => l.sourceKey === 'salaire')).toBe(true);
    expect(recu.schema).toBe(5);
  });

  it('refuses a share from a future format and one that holds no record', async () => {
    const futur = fichierPartage(false);
    futur.dossier.schema = 99;
    for (const contenu of [
      futur,
      { ...fichierPartage(false), dossier: 'rien' },
      '{"type":"dossier-partage"',
    ]) {
      const issue = await recevoir(contenu);
      expect(issue.change).toBe(false);
    }
  });

  it('never lets a share pose as the workspace, and keeps hostile texts as plain text', async () => {
    const hostile = fichierPartage(true);
    const balise = '<img src=x onerror="alert(1)">';
    Object.assign(hostile.dossier, { pro: true, id: 'pro', drapeaux: { x: 1 }, lectureSeule: false });
    hostile.dossier.profil.prenom = balise;
    hostile.titulaireLibelle = balise;
    const issue = await recevoir(hostile);
    expect(issue.change).toBe(true);
    if (!issue.change) return;
    const recu = issue.dossiers[issue.actif];
    expect(recu.pro).toBeUndefined();
    expect(recu.drapeaux).toBeUndefined();
    expect(recu.id).toMatch(/^recu-/);
    expect(recu.profil.prenom).toBe(balise);
    expect(recu.partageDe).toMatchObject({ titulaireLibelle: balise });
  });
});
