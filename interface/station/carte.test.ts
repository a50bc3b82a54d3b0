import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { nouveauDossier } from '../modele/dossier';
import { envAu } from '../modele/testOutils';
import {
  avatarDossier,
  categorieCarte,
  contexteCarte,
  lignePaiements,
  nomAffichageDossier,
  resumeCarte,
  valeurCarte,
  type ResumeCarte,
} from './carte';

// Today: 15 June 2025. One charge line of 1,000 € counted every month.
const env = envAu(2025, 6, 15);

function dossier(lignes: { annee: number; mois: number; net: number | '' }[], loyer = 1000) {
  return nouveauDossier(
    {},
    {
      journal: lignes.map((l, i) => ({
        id: `l${i}`,
        sourceKey: 'salaire',
        annee: l.annee,
        mois: l.mois,
        montantNet: l.net,
        personne: 'adulte1',
      })),
      depenses: {
        modele: [
          { id: 'chg_loyer', cle: 'loyer', libelle: 'Loyer / prêt', montantDefaut: loyer, compte: true },
        ],
        snapshots: {},
      },
    },
    env,
  );
}

describe('resumeCarte', () => {
  it.each([
    ['no journal', [], null],
    ['a finished month without resources', [{ annee: 2025, mois: 3, net: 0 }], null],
  ])('gives no summary for %s', (_cas, lignes, attendu) => {
    expect(resumeCarte(dossier(lignes), traduire, env)).toBe(attendu);
  });

  it.each([
    // [resources, cls, word, percent, fill]
    [2000, 'ok', 'Ça tient', 50, 50],
    [1250, 'warn', 'Marge serrée', 80, 80],
    [1100, 'bad', 'Tendu', 91, 91],
    [1000 / 1.2, 'bad', 'Tendu', 120, 100],
  ])('a finished month of %f € of resources reads %s', (net, cls, mot, pourcent, remplissage) => {
    const r = resumeCarte(dossier([{ annee: 2025, mois: 4, net }]), traduire, env)!;
    expect(r).toMatchObject({ enCours: false, cls, mot, pourcent, remplissage, couleur: `var(--${cls})` });
    expect(r.explication).toMatch(/ : part du revenu absorbée par les charges fixes/);
  });

  it('shows 120 % in the value line with a full bar', () => {
    const r = resumeCarte(dossier([{ annee: 2025, mois: 4, net: 1000 / 1.2 }]), traduire, env)!;
    expect(valeurCarte(r, traduire)).toBe('Tendu · 120 %');
  });

  it('takes the latest month of the journal, whatever the order of its lines', () => {
    const r = resumeCarte(
      dossier([
        { annee: 2025, mois: 4, net: 2000 },
        { annee: 2024, mois: 11, net: 500 },
      ]),
      traduire,
      env,
    );
    expect(r?.pourcent).toBe(50);
  });

  describe('a current month whose charges exceed its resources', () => {
    it('is in progress, without bar, and unknown without an earlier month', () => {
      const r = resumeCarte(dossier([{ annee: 2025, mois: 5, net: 600 }]), traduire, env)!;
      expect(r).toMatchObject({
        enCours: true,
        sansMoisFini: true,
        tenduAvant: false,
        mot: 'Mois en cours',
        cls: 'warn',
        pourcent: null,
        remplissage: 0,
      });
      expect(r.explication).toBe(
        'Chiffres au 15 juin 2025 : les versements qui ne sont pas encore arrivés ne sont pas comptés.',
      );
      expect(valeurCarte(r, traduire)).toBe('Mois en cours');
      expect(categorieCarte(r)).toBe('inconnu');
    });

    it.each([
      ['tendu', 600, 'the month before with lines was bad'],
      [null, 3000, 'the month before with lines held'],
    ])('is counted as %s when %s', (categorie, netAvant, _quand) => {
      const r = resumeCarte(
        dossier([
          { annee: 2025, mois: 2, net: netAvant },
          { annee: 2025, mois: 5, net: 600 },
        ]),
        traduire,
        env,
      );
      expect(r?.enCours).toBe(true);
      expect(categorieCarte(r)).toBe(categorie);
    });
  });

  it('a current month that holds is not "in progress" but reads as any month', () => {
    const r = resumeCarte(dossier([{ annee: 2025, mois: 5, net: 4000 }]), traduire, env);
    expect(r).toMatchObject({ enCours: false, cls: 'ok', pourcent: 25 });
  });
});

describe('categorieCarte', () => {
  const base: ResumeCarte = {
    enCours: false,
    sansMoisFini: false,
    tenduAvant: false,
    mot: '',
    couleur: '',
    encre: '',
    cls: 'ok',
    pourcent: 10,
    remplissage: 10,
    explication: '',
  };
  it.each([
    ['no summary', null, 'inconnu'],
    ['bad', { ...base, cls: 'bad' as const }, 'tendu'],
    ['warn', { ...base, cls: 'warn' as const }, 'serre'],
    ['ok', base, null],
    [
      'in progress, nothing finished',
      { ...base, enCours: true, sansMoisFini: true, tenduAvant: true },
      'inconnu',
    ],
    ['in progress after a bad month', { ...base, enCours: true, tenduAvant: true }, 'tendu'],
    ['in progress after a month that held', { ...base, enCours: true, cls: 'warn' as const }, null],
  ])('%s', (_cas, resume, attendu) => {
    expect(categorieCarte(resume)).toBe(attendu);
  });
});

describe('names and lines of a card', () => {
  it.each([
    [{ profil: { prenom: 'Léa', nom: 'MARTIN ' }, libelle: 'x' }, 'Léa MARTIN'],
    [{ profil: { prenom: '', nom: ' DURAND' }, libelle: 'x' }, 'DURAND'],
    [{ profil: { prenom: '', nom: '' }, libelle: '  Famille B  ' }, 'Famille B'],
    [{ profil: {}, libelle: '   ' }, 'Dossier sans nom'],
    [null, 'Dossier sans nom'],
  ])('nomAffichageDossier(%j) = %s', (d, attendu) => {
    expect(nomAffichageDossier(d, traduire)).toBe(attendu);
  });

  it.each([
    [{ profil: { prenom: 'émile', nom: 'Z' } }, 'É', '#ede9fe'],
    [{ profil: { prenom: '', nom: 'bernard' } }, 'B', '#e8f0fe'],
    [{ profil: {}, libelle: 'atelier' }, 'A', '#ecfeff'],
    [{ profil: {} }, '?', '#ede9fe'],
  ])('avatar of %j: %s', (d, lettre, fond) => {
    expect(avatarDossier(d)).toMatchObject({ lettre, fond });
  });

  it('joins the household size and the situation with a lower-case first letter', () => {
    const d = { profil: { tailleFoyer: 3, situationFam: 'Couple marié · 2 adultes' } };
    expect(contexteCarte(d, traduire, env)).toBe('Foyer de 3 · couple marié · 2 adultes');
    expect(contexteCarte({ profil: { tailleFoyer: 0 } }, traduire, env)).toBe('');
  });

  it.each([
    [0, false, 'Aucun paiement saisi'],
    [1, false, '1 paiement saisi, pas encore de mois complet'],
    [3, false, '3 paiements saisis, pas encore de mois complet'],
    [1, true, '1 paiement'],
    [4, true, '4 paiements'],
  ])('%i lines (summary: %s) read "%s"', (n, avecResume, attendu) => {
    const d = { journal: Array.from({ length: n }, () => ({})) };
    const resume = avecResume ? ({} as ResumeCarte) : null;
    expect(lignePaiements(d, resume, traduire)).toBe(attendu);
  });
});
