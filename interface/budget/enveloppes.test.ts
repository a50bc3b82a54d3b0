import { describe, expect, it } from 'vitest';
import { mensualiteObjectif, retirerMouvementEpargne } from '../modele/epargne';
import { formaterEurosCentimes } from '../modele/montants';
import { envAu } from '../modele/testOutils';
import type { Objectif } from '../modele/types';
import {
  changerEcheance,
  comparerCredit,
  libelleEnveloppe,
  lireCredit,
  mouvementEnveloppe,
  mouvementMatelas,
  nouvelleEnveloppe,
  pasCredit,
  progressionEnveloppe,
  simulerCredit,
} from './enveloppes';

const env = envAu(2025, 6, 15);

describe('safety cushion', () => {
  it('withdrawing 80 € from 50 € records −50 € and leaves 0 €; removing a line recomputes the balance', () => {
    const e1 = mouvementMatelas(null, '50', false, '2025-06-15', env)!;
    const e2 = mouvementMatelas(e1, '80', true, '2025-06-15', env)!;
    expect(e2.mouvements.map((m) => m.montant)).toEqual([50, -50]);
    expect(e2.montant).toBe(0);
    expect(mouvementMatelas(e2, '10', true, '2025-06-15', env)).toBe(e2);
    expect(retirerMouvementEpargne(e2, e2.mouvements[0].id).montant).toBe(-50);
  });

  it.each([['0'], ['abc'], [''], ['-0']])('a typed %j moves nothing', (texte) => {
    expect(mouvementMatelas({ montant: 0, mouvements: [] }, texte, false, '2025-06-15', env)).toBeNull();
  });

  it('reads a deposit typed the French way, its sign ignored', () => {
    expect(mouvementMatelas(null, '-1 234,5', false, '2025-06-15', env)!.montant).toBe(1234.5);
  });
});

describe('envelopes', () => {
  it.each([
    ['Vacances', 'Juillet', 'Vacances (Juillet)'],
    ['Vacances', '  ', 'Vacances'],
    [undefined, ' Rentrée scolaire ', 'Rentrée scolaire'],
  ])('label of %j with the name %j is %j', (fixe, nom, attendu) => {
    expect(libelleEnveloppe(fixe, nom)).toBe(attendu);
  });

  it('creates an envelope only with a label and a budget above 0', () => {
    expect(nouvelleEnveloppe('Vacances (Juillet)', '600', '', env)).toMatchObject({
      libelle: 'Vacances (Juillet)',
      cible: 600,
      actuel: 0,
      echeance: '',
    });
    expect(nouvelleEnveloppe('Vacances', '600', '2025-12', env)!.id).toMatch(/^o_/);
    expect(nouvelleEnveloppe('Vacances', '0', '', env)).toBeNull();
    expect(nouvelleEnveloppe('Vacances', 'beaucoup', '', env)).toBeNull();
    expect(nouvelleEnveloppe('  ', '600', '', env)).toBeNull();
  });

  it('puts money into an envelope and takes at most what it holds, in cents', () => {
    const liste: Objectif[] = [{ id: 'o1', libelle: 'Noël', cible: 300, actuel: 20 }];
    const plus = mouvementEnveloppe(liste, 'o1', '12,345', false);
    expect(plus[0].actuel).toBe(32.35);
    expect(mouvementEnveloppe(plus, 'o1', '100', true)[0].actuel).toBe(0);
    expect(mouvementEnveloppe(liste, 'o1', 'x', false)).toBe(liste);
    expect(progressionEnveloppe({ cible: 300, actuel: 400 })).toBe(100);
    expect(progressionEnveloppe({ cible: 300, actuel: 100 })).toBe(33);
  });

  it('changes a deadline and removes it when cleared', () => {
    const liste: Objectif[] = [{ id: 'o1', libelle: 'Noël', cible: 300, actuel: 0, echeance: '2025-12' }];
    expect(changerEcheance(liste, 'o1', '2026-01')[0].echeance).toBe('2026-01');
    expect(changerEcheance(liste, 'o1', '')[0]).not.toHaveProperty('echeance');
    expect(changerEcheance(liste, 'o1', '2025-12')).toBe(liste);
  });

  it('1,500 € with 200 € saved and five months to go asks about 260 € a month', () => {
    const m = mensualiteObjectif({ cible: 1500, actuel: 200, echeance: '2025-11' }, '2025-06');
    expect(formaterEurosCentimes(m!.parMois)).toBe('260,00 €');
  });
});

describe('loan simulator', () => {
  it('10,000 € over 48 months at "5,9": 234,39 € a month, 11 250,82 € in all, 1 250,82 € of interest', () => {
    const s = simulerCredit({ journal: [] }, 2025, 5, { montant: '10000', duree: '48', taux: '5,9' }, env);
    expect(formaterEurosCentimes(s.pret!.mensualite)).toBe('234,39 €');
    expect(formaterEurosCentimes(s.pret!.total)).toBe('11\u202f250,82 €');
    expect(formaterEurosCentimes(s.pret!.interets)).toBe('1\u202f250,82 €');
  });

  it('reads the fields the tolerant way; an unreadable field counts 0 and makes no loan', () => {
    expect(lireCredit({ montant: '10 000', duree: '12,4', taux: '5.9' })).toEqual({
      montant: 10000,
      duree: 12,
      taux: 5.9,
    });
    expect(lireCredit({ montant: 'dix', duree: '', taux: 'x' })).toEqual({ montant: 0, duree: 0, taux: 0 });
    expect(simulerCredit({}, 2025, 5, { montant: 'dix', duree: '12', taux: '' }, env).pret).toBeNull();
  });

  it.each([
    ['montant', '50', -1, '0'],
    ['montant', '', 1, '100'],
    ['duree', '1', -1, '1'],
    ['duree', '12,6', 1, '14'],
    ['taux', '', 1, '0,1'],
    ['taux', '5,9', 1, '6,0'],
    ['taux', '0,05', -1, '0,0'],
  ] as const)('the %s button on %j by %d gives %j', (champ, valeur, sens, attendu) => {
    expect(pasCredit(champ, valeur, sens)).toBe(attendu);
  });

  it('with 1,500 € in, 1,100 € of charges and 234,39 € a month, 89 % is absorbed: a bad status', () => {
    const c = comparerCredit(
      { mensualite: 234.39, total: 0, interets: 0, n: 48 },
      { ressources: 1500, charges: 1100, reste: 400 },
    );
    expect(c.statut.cls).toBe('bad');
    expect(c.deficit).toBe(false);
    expect(c.partAbsorbee).toBe(89);
    expect(c.apres).toBeCloseTo(165.61);
    expect(c.largeurApres).toBeCloseTo(41.4, 1);
    expect(c.largeurMensualite).toBeCloseTo(58.6, 1);
  });

  it('a payment beyond the rest shows the deficit, no orange part', () => {
    const c = comparerCredit(
      { mensualite: 500, total: 0, interets: 0, n: 10 },
      { ressources: 1500, charges: 1100, reste: 400 },
    );
    expect(c.deficit).toBe(true);
    expect(c.partAbsorbee).toBeNull();
    expect(c.largeurApres).toBe(0);
    expect(c.largeurMensualite).toBe(0);
  });

  it('with only the current month in the journal, the averages wait for a finished month', () => {
    const d = { journal: [{ id: 'a', sourceKey: 'chomage', annee: 2025, mois: 5, montantNet: 900 }] };
    const s = simulerCredit(d, 2025, 5, { montant: '1000', duree: '10', taux: '' }, env);
    expect(s.comparaison).toBeNull();
    expect(s.pasDeMoisTermine).toBe(true);
    const d2 = {
      journal: [...d.journal, { id: 'b', sourceKey: 'chomage', annee: 2025, mois: 4, montantNet: 900 }],
    };
    expect(
      simulerCredit(d2, 2025, 5, { montant: '1000', duree: '10', taux: '' }, env).comparaison?.avant,
    ).toBe(900);
  });
});
