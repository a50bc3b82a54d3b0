import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { calculerMois, chargesDuMois } from '../modele/bilan';
import {
  changerGardeDepuis,
  modifierFoyer,
  remplacerDeuxiemeAdulte,
  terminerPresence,
} from '../modele/editionsFoyer';
import { phraseFoyerTraduite } from '../modele/foyer';
import { formaterEurosCentimes } from '../modele/montants';
import { envAu } from '../modele/testOutils';
import type { Dossier, Profil } from '../modele/types';
import {
  alerte18Ans,
  exempleAbattement,
  libelleRegime,
  nouvelEnfant,
  nouvelleActivite,
  resumeFoyer,
  statutActivite,
  suggestionsFoyer,
  tailleSaisie,
} from './foyerLumesse';

const env = envAu(2025, 6, 15);

/** Two adults until the second left in March 2025, and a child of 10 in alternating custody. */
function dossierFoyer(): Dossier {
  const profil = modifierFoyer(
    { prenom: 'Inès', nom: 'ROUX', tailleFoyer: 1 } as Partial<Profil>,
    (f) => ({
      ...f,
      situation: 'separe',
      adulte2: { prenom: 'Karim', nom: 'BENALI', lien: 'conjoint', periodes: [{ de: null, a: '2025-03' }] },
      enfants: [
        {
          id: 'e_lina',
          prenom: 'Lina',
          naissance: '2015-04-10',
          garde: 'alternee',
          periodes: [{ de: null, a: null }],
        },
      ],
    }),
    env,
  );
  const journal = [];
  for (let mois = 0; mois < 6; mois++) {
    journal.push({
      id: `a1-${mois}`,
      sourceKey: 'salaire',
      annee: 2025,
      mois,
      montantNet: 1400,
      personne: 'adulte1',
    });
    journal.push({
      id: `a2-${mois}`,
      sourceKey: 'chomage',
      annee: 2025,
      mois,
      montantNet: 900,
      personne: 'adulte2',
    });
  }
  return {
    id: 'd_f',
    profil: profil as Profil,
    journal,
    coffre: [],
    depenses: {
      modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 1300, compte: true }],
      snapshots: { '2025-00': [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montant: 1250, compte: true }] },
    },
    reglages: { modeRappelPause: null, carte: { partage: null, dest: null } },
    proprietaire: null,
    archive: null,
    demo: false,
  } as Dossier;
}

describe('household summary', () => {
  it('two adults and a child in alternating custody: size, units and rest to live on against the month’s floor', () => {
    const d = dossierFoyer();
    const fev = resumeFoyer(d, 2025, 1, env).bilan;
    expect(fev.tailleFoyer).toBe(2.5);
    expect(fev.uc).toBe(1.65);
    expect(fev.resteAVivre).toBe(1000);
    expect(formaterEurosCentimes(fev.parJourParPersonne)).toBe('13,33 €');
    expect(formaterEurosCentimes(fev.parJourParUC)).toBe('20,20 €');
    expect(fev.seuilRSA).toBe(635.71);
    expect(fev.sousPlancherRSA).toBe(false);

    const avril = resumeFoyer(d, 2025, 3, env).bilan;
    expect(avril.tailleFoyer).toBe(1.5);
    expect(avril.uc).toBe(1.15);
    expect(avril.ressources).toBe(1400);
    expect(avril.seuilRSA).toBe(646.52);
    expect(avril.sousPlancherRSA).toBe(true);
  });

  it('reads the size now, the alternating half, and the household sentence', () => {
    const r = resumeFoyer(dossierFoyer(), 2025, 5, env);
    expect(r).toMatchObject({
      calculee: 1.5,
      affichee: 1.5,
      manuelle: false,
      desaccord: false,
      avecAlternee: true,
    });
    expect(phraseFoyerTraduite(traduire, dossierFoyer().profil.foyer, env)).toBe(
      'Séparé·e · 1 adulte · 1 en garde alternée (Lina, 10 ans)',
    );
  });

  it('warns when a stored size disagrees with the composition; a size set by hand has no units', () => {
    const d = dossierFoyer();
    const desaccord = {
      ...d,
      profil: { ...d.profil, tailleFoyer: 3, foyer: { ...d.profil.foyer, horsStructure: undefined } },
    };
    expect(resumeFoyer(desaccord, 2025, 5, env)).toMatchObject({
      affichee: 3,
      calculee: 1.5,
      desaccord: true,
    });
    const garde = { ...d, profil: modifierFoyer(d.profil, (f) => ({ ...f, tailleManuelle: 3 }), env) };
    const r = resumeFoyer(garde, 2025, 5, env);
    expect(r).toMatchObject({ affichee: 3, manuelle: true, desaccord: false });
    expect(r.bilan.uc).toBeNull();
  });

  it.each([
    ['2.5', 2.5],
    ['2,5', 2.5],
    ['0', 1],
    ['', 1],
    ['trois', 1],
  ])('a manual size typed %j stores %j', (texte, attendu) => {
    expect(tailleSaisie(texte)).toBe(attendu);
  });
});

describe('a household edit never rewrites the past', () => {
  const mois = (d: Dossier) =>
    JSON.stringify(
      Array.from({ length: 6 }, (_, m) => [calculerMois(d, 2025, m, env), chargesDuMois(d, 2025, m)]),
    );

  it('a child leaving this month keeps every month up to this one unchanged', () => {
    const d = dossierFoyer();
    const avant = mois(d);
    const parti = {
      ...d,
      profil: modifierFoyer(d.profil, (f) => terminerPresence(f, 'e_lina', '2025-06'), env),
    };
    expect(mois(parti)).toBe(avant);
    const juillet = calculerMois(parti, 2025, 6, env);
    expect(juillet.tailleFoyer).toBe(1);
  });

  it('a custody change from this month keeps the months before it', () => {
    const d = dossierFoyer();
    const avant = calculerMois(d, 2025, 4, env);
    const change = {
      ...d,
      profil: modifierFoyer(d.profil, (f) => changerGardeDepuis(f, 'e_lina', 'charge', '2025-06'), env),
    };
    expect(calculerMois(change, 2025, 4, env)).toEqual(avant);
    expect(calculerMois(change, 2025, 5, env).tailleFoyer).toBe(2);
  });

  it('a new second adult arriving this month takes over none of the former one’s months', () => {
    const d = dossierFoyer();
    const nouveau = remplacerDeuxiemeAdulte(d, '2025-06', env);
    expect(nouveau.journal.filter((l) => l.personne === 'adulte2')).toEqual([
      expect.objectContaining({ id: 'a2-5' }),
    ]);
    for (let m = 0; m < 5; m++)
      expect(calculerMois(nouveau, 2025, m, env)).toEqual(calculerMois(d, 2025, m, env));
  });
});

describe('members and activities', () => {
  it('a child arriving this month gets a period from this month; one already there none', () => {
    expect(nouvelEnfant('2025-06', env).periodes).toEqual([{ de: '2025-06', a: null }]);
    expect(nouvelEnfant(null, env)).not.toHaveProperty('periodes');
    expect(nouvelEnfant(null, env)).toMatchObject({ prenom: '', naissance: null, garde: 'charge' });
  });

  it('suggests the partner, alternating custody or the removal the situation calls for', () => {
    expect(suggestionsFoyer({ situation: 'couple_marie', adulte2: null }, env)).toEqual(['conjoint']);
    expect(suggestionsFoyer({ situation: 'divorce', enfants: [{ id: 'e', garde: 'charge' }] }, env)).toEqual([
      'alternee',
    ]);
    expect(
      suggestionsFoyer({ situation: 'veuf', adulte2: { periodes: [{ de: null, a: null }] } }, env),
    ).toEqual(['a2Restant']);
    expect(
      suggestionsFoyer({ situation: 'veuf', adulte2: { periodes: [{ de: null, a: '2025-01' }] } }, env),
    ).toEqual([]);
  });

  it('asks whether a dependent child of 18 is still dependent', () => {
    expect(alerte18Ans({ naissance: '2007-06-01', garde: 'charge' }, env)).toBe(true);
    expect(alerte18Ans({ naissance: '2007-06-16', garde: 'charge' }, env)).toBe(false);
    expect(alerte18Ans({ naissance: '2001-01-01', garde: 'alternee' }, env)).toBe(false);
    expect(alerte18Ans({ naissance: null, garde: 'charge' }, env)).toBe(false);
  });

  it('gives a new activity the next colour and tells its status by its dates', () => {
    const a = nouvelleActivite([{}, {}, {}, {}, {}, {}, {}, {}], env);
    expect(a).toMatchObject({ personneId: 'foyer', regime: 'Vente (BIC)', couleur: '#34c759', alias: '' });
    expect(a.id).toMatch(/^act_/);
    expect(statutActivite({ dateOuverture: '2025-07-01' }, env)).toBe('pasCommencee');
    expect(statutActivite({ dateOuverture: '2024-01-01', dateFermeture: '2025-06-14' }, env)).toBe('fermee');
    expect(statutActivite({ dateOuverture: '2024-01-01', dateFermeture: '2025-06-15' }, env)).toBe('enCours');
    expect(statutActivite({}, env)).toBe('enCours');
  });

  it('shows each regime with its rate and what 1,000 € of turnover keeps', () => {
    expect(libelleRegime('Vente (BIC)')).toBe('Vente (BIC) (−71%)');
    expect(formaterEurosCentimes(exempleAbattement('Vente (BIC)'))).toBe('290,00 €');
    expect(formaterEurosCentimes(exempleAbattement('BNC (libéral)'))).toBe('660,00 €');
    expect(exempleAbattement('Réel / autre')).toBeNull();
  });
});
