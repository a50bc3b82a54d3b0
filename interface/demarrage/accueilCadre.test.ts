import { describe, expect, it } from 'vitest';
import { nouveauDossier } from '../modele/dossier';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import {
  deposerDansListe,
  integrerPortefeuille,
  messagePortefeuille,
  regressionsPortefeuille,
  versionAvant,
} from './accueilCadre';

const env = envAu(2026, 3, 10);
const d = (id: string, plus: Record<string, unknown> = {}): Dossier =>
  nouveauDossier({ prenom: id }, { id, libelle: id, dateModif: '2026-03-01T10:00:00.000Z', ...plus }, env);

describe('deposerDansListe', () => {
  it('takes the place of the record it replaces, or joins the end when that record has gone', () => {
    const liste = [d('a'), d('b')];
    const recu = d('b', { libelle: 'B2' });
    expect(deposerDansListe(liste, recu, 'b')).toEqual({ dossiers: [liste[0], recu], actif: 1 });
    expect(deposerDansListe([liste[0]], recu, 'b')).toEqual({ dossiers: [liste[0], recu], actif: 1 });
    expect(deposerDansListe(liste, recu, null).actif).toBe(2);
  });
});

describe('the portfolio import', () => {
  it('counts added, updated, refused and sibling records, in that order, with the ignored entries', () => {
    const liste = [d('a')];
    const sorelle = { ...d('s'), profil: { ...d('s').profil, caisse: 'CNIEG' } };
    const entrants = [d('n1'), d('n2'), d('a', { libelle: 'A2' }), { profil: {}, schema: 99 }, sorelle];
    const bilan = integrerPortefeuille(liste, entrants, () => true, env);
    expect(bilan.dossiers.map((x) => [x.id, x.libelle])).toEqual([
      ['a', 'A2'],
      ['n1', 'n1'],
      ['n2', 'n2'],
    ]);
    expect(messagePortefeuille(bilan, 3)).toBe(
      'Portefeuille importé : 2 dossier(s) ajouté(s), 1 mis à jour, 1 refusé(s), 1 laissé(s) de côté : ils viennent du logiciel Sorelle, 3 ignoré(s) par le fichier.',
    );
  });

  it('reports the records storage refused instead of counting them as added', () => {
    const bilan = integrerPortefeuille([], [d('n1'), d('n2')], (id) => id !== 'n2', env);
    expect([bilan.ajoutes, bilan.nonEnregistres, bilan.dossiers.length]).toEqual([1, 1, 2]);
    expect(messagePortefeuille(bilan, 0)).toBe(
      "Portefeuille importé : 1 dossier(s) ajouté(s), 1 non enregistré(s) : l'écriture sur cet ordinateur a échoué.",
    );
  });

  it('counts the incoming records older or poorer than the ones present, and says when nothing came in', () => {
    const liste = [d('a', { journal: [{ id: 'l1' }] }), d('b')];
    const entrants = [d('a'), d('b', { dateModif: '2025-01-01T00:00:00.000Z' }), d('c')];
    expect(regressionsPortefeuille(liste, entrants)).toBe(2);
    expect(
      messagePortefeuille({ ajoutes: 0, misAJour: 0, refuses: 0, sorelle: 0, nonEnregistres: 0 }, 0),
    ).toBe('Rien à importer.');
  });
});

describe('versionAvant', () => {
  it('gives the kept version under the open record id, with its own label or the open one', () => {
    const ouvert = d('a', { libelle: 'Léa' });
    const r = versionAvant(ouvert, { ...d('autre'), libelle: '', demo: true }, env);
    expect(r.ok && [r.dossier.id, r.dossier.libelle, r.dossier.demo]).toEqual(['a', 'Léa', false]);
  });

  it.each([
    ['no open record', null, {}, 'Aucun dossier ouvert.'],
    [
      'an archived record',
      d('a', { archive: { jusqua: '2030-01-01' } }),
      {},
      "Il n'y a pas de version d'avant à restaurer.",
    ],
    ['no kept version', d('a'), null, "Il n'y a pas de version d'avant à restaurer."],
  ])('refuses with %s', (_, ouvert, garde, texte) => {
    expect(versionAvant(ouvert as Dossier | null, garde, env)).toEqual({ ok: false, texte });
  });
});
