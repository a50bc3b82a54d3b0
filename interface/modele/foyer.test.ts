import { describe, expect, it } from 'vitest';
import {
  anciensMembres,
  gardeActuelle,
  gardeAuMois,
  libelleDepart,
  libellePersonne,
  libelleSituation,
  membresFoyer,
  periodesMembre,
  personnesDuDossier,
  phraseFoyer,
  phraseFoyerTraduite,
  presentAuMois,
  roleDansFoyer,
  tailleFoyerActuelle,
  tailleFoyerAuMois,
  tailleFoyerProfil,
  unitesConsommation,
} from './foyer';
import { envAu } from './testOutils';
import type { FonctionTraduction } from './types';

const env = envAu(2025, 6, 15);

describe('presence periods', () => {
  const arrive = { id: 'e_1', periodes: [{ de: '2025-03', a: null }] };
  const borne = { id: 'e_2', periodes: [{ de: '2025-01', a: '2025-06' }] };
  const mars = { id: 'e_3', periodes: [{ de: 'mars', a: '2025-06' }] };

  it.each([
    ['arrived in March, February', arrive, 2025, 1, false],
    ['arrived in March, March', arrive, 2025, 2, true],
    ['January to June, June', borne, 2025, 5, true],
    ['January to June, July', borne, 2025, 6, false],
    ['January to June, December before', borne, 2024, 11, false],
    ['January to June, January', borne, 2025, 0, true],
    ['malformed bound, any month', mars, 2031, 3, true],
    ['no periods at all', { id: 'p' }, 1990, 0, true],
    ['legacy arrival month', { id: 'p', entree: '2024-12' }, 2024, 10, false],
    ['legacy arrival month, that month', { id: 'p', entree: '2024-12' }, 2024, 11, true],
  ])('%s', (_, membre, annee, mois, attendu) => {
    expect(presentAuMois(membre, annee, mois)).toBe(attendu);
  });

  it('treats a malformed bound as open for custody', () => {
    const m = { garde: 'alternee', periodes: [{ de: 'mars', a: '2025-06', garde: 'droit_visite' }] };
    expect(gardeAuMois(m, 2025, 4)).toBe('droit_visite');
    expect(gardeAuMois(m, 2025, 8)).toBe('alternee');
  });

  it('reads periods with empty bounds as null and skips non-objects', () => {
    expect(
      periodesMembre({
        periodes: [
          { de: '', a: undefined, garde: '' },
          'x',
          { de: '2024-01', a: '2024-02', garde: 'charge' },
        ],
      }),
    ).toEqual([
      { de: null, a: null },
      { de: '2024-01', a: '2024-02', garde: 'charge' },
    ]);
    expect(periodesMembre('x')).toEqual([{ de: null, a: null }]);
  });

  it('takes the custody of the open period, then the member, then charge', () => {
    const m = {
      garde: 'alternee',
      periodes: [
        { de: '2023-09', a: '2025-03', garde: 'charge' },
        { de: '2025-04', a: null },
      ],
    };
    expect(gardeActuelle(m)).toBe('alternee');
    expect(gardeAuMois(m, 2025, 2)).toBe('charge');
    expect(gardeActuelle({})).toBe('charge');
  });
});

function enfant(id: string, naissance: string | null, garde = 'charge', periodes?: unknown[]) {
  return { id, prenom: id, naissance, garde, ...(periodes ? { periodes } : {}) };
}

describe('consumption units and sizes', () => {
  it.each([
    ['a dependent child born in 2011, in 2025', [enfant('e_a', '2011-06-01')], 2025, 0, 1.5],
    ['the same child, in 2024', [enfant('e_a', '2011-06-01')], 2024, 11, 1.3],
    ['an alternating child of 10', [enfant('e_b', '2015-01-01', 'alternee')], 2025, 5, 1.15],
    ['a child under visiting rights', [enfant('e_c', '2015-01-01', 'droit_visite')], 2025, 5, 1],
    ['a child without birth date counts as 15', [enfant('e_d', null)], 2025, 5, 1.5],
    [
      'a child not yet arrived',
      [enfant('e_e', '2020-01-01', 'charge', [{ de: '2025-07', a: null }])],
      2025,
      5,
      1,
    ],
  ])('%s', (_, enfants, annee, mois, attendu) => {
    expect(unitesConsommation({ enfants, tailleManuelle: null }, annee, mois)).toBe(attendu);
  });

  it('weighs holder, second adult, a child of 5 and an alternating child of 16', () => {
    const foyer = {
      adulte2: { prenom: 'B' },
      enfants: [enfant('e_1', '2020-02-01'), enfant('e_2', '2009-02-01', 'alternee')],
      autresPersonnes: [],
      tailleManuelle: null,
    };
    expect(unitesConsommation(foyer, 2025, 5)).toBe(2.05);
    expect(tailleFoyerActuelle(foyer, env)).toBe(3.5);
  });

  it('has no units for a size set by hand, or without a household', () => {
    expect(unitesConsommation({ tailleManuelle: 3 }, 2025, 5)).toBeNull();
    expect(unitesConsommation(null, 2025, 5)).toBeNull();
  });

  it('counts a dependent other person and skips one who is not', () => {
    const foyer = { autresPersonnes: [{ id: 'p_1' }, { id: 'p_2', aCharge: false }] };
    expect(unitesConsommation(foyer, 2025, 5)).toBe(1.5);
    expect(tailleFoyerActuelle(foyer, env)).toBe(2);
  });

  it('corrects the stored size by each member present then and now', () => {
    const parti = enfant('e_p', '2015-01-01', 'charge', [{ de: '2020-01', a: '2024-12' }]);
    const foyer = { enfants: [parti] };
    expect(tailleFoyerAuMois(foyer, 2024, 6, 2, env)).toBe(3);
    expect(tailleFoyerAuMois(foyer, 2025, 3, 2, env)).toBe(2);
    // Without a month, the base alone.
    expect(tailleFoyerAuMois(foyer, undefined, undefined, 2, env)).toBe(2);
    expect(tailleFoyerAuMois(null, 2025, 3, 0, env)).toBe(1);
  });

  it('adds the persons counted outside the structure to the members present that month', () => {
    const foyer = {
      horsStructure: 1,
      adulte2: { periodes: [{ de: '2025-03', a: null }] },
      enfants: [enfant('e_1', '2015-01-01', 'alternee')],
    };
    expect(tailleFoyerAuMois(foyer, 2025, 1, 9, env)).toBe(2.5);
    expect(tailleFoyerAuMois(foyer, 2025, 2, 9, env)).toBe(3.5);
    expect(tailleFoyerProfil({ tailleFoyer: 9, foyer }, env)).toBe(3.5);
    expect(tailleFoyerProfil({ tailleFoyer: '4' }, env)).toBe(4);
    expect(tailleFoyerProfil({ tailleFoyer: 'x' }, env)).toBe(0);
  });

  it('lists former members after the present ones, once', () => {
    const foyer = {
      enfants: [enfant('e_1', null)],
      anciens: [
        { id: 'e_1' },
        { id: 'a_1', prenom: 'Old', entree: '2019-01', depuis: '2021-06', poids: 0.5 },
      ],
    };
    const membres = membresFoyer(foyer);
    expect(membres.map((m) => [m.id, m.poids])).toEqual([
      ['e_1', 1],
      ['a_1', 0.5],
    ]);
    expect(anciensMembres(foyer, env)).toEqual([
      {
        id: 'a_1',
        prenom: 'Old',
        nom: '',
        naissance: null,
        entree: '2019-01',
        depuis: '2021-06',
        poids: 0.5,
        periodes: [{ de: '2019-01', a: '2021-06' }],
      },
    ]);
    // Former members of older records are not counted in the size now.
    expect(tailleFoyerActuelle(foyer, env)).toBe(2);
  });
});

describe('persons and labels', () => {
  const profil = {
    prenom: 'Lina',
    nom: 'MARTIN',
    foyer: {
      adulte2: { prenom: 'Sam', nom: 'MARTIN', periodes: [{ de: null, a: '2025-03' }] },
      enfants: [
        { id: 'e_1', prenom: 'Noé', naissance: '2018-04-02' },
        { id: 'e_2', periodes: [{ de: '2026-01', a: null }] },
      ],
      autresPersonnes: [
        { id: 'p_1', lien: 'Grand-mère' },
        { id: 'p_2', prenom: 'Rémi', ancienDeuxiemeAdulte: true, periodes: [{ de: null, a: '2020-01' }] },
      ],
    },
  };

  it('offers the holder, the present members and the household', () => {
    expect(personnesDuDossier(profil, undefined, env)).toEqual([
      { id: 'adulte1', libelle: 'Lina MARTIN' },
      { id: 'e_1', libelle: 'Noé (2018)' },
      { id: 'p_1', libelle: 'Grand-mère' },
      { id: 'foyer', libelle: 'Foyer' },
    ]);
    expect(personnesDuDossier(undefined, undefined, env)).toEqual([
      { id: 'adulte1', libelle: 'Titulaire du dossier' },
      { id: 'foyer', libelle: 'Foyer' },
    ]);
    const t: FonctionTraduction = (cle) => (cle === 'foyer.membreFoyer' ? 'Household' : cle);
    expect(personnesDuDossier({}, t, env).at(-1)).toEqual({ id: 'foyer', libelle: 'Household' });
  });

  it('labels departed members by their role unless asked to show names', () => {
    expect(libelleDepart(profil.foyer, 'adulte2')).toBe("Conjoint · jusqu'à mars 2025");
    expect(libelleDepart(profil.foyer, 'adulte2', ['January', 'February', 'March'])).toBe(
      "Conjoint · jusqu'à March 2025",
    );
    expect(libelleDepart(profil.foyer, 'adulte2', ['Janvier', 'Février', 'Mars'])).toBe(
      "Conjoint · jusqu'à mars 2025",
    );
    expect(libellePersonne(profil, 'adulte2', {}, env)).toBe("Conjoint · jusqu'à mars 2025");
    expect(libellePersonne(profil, 'p_2', {}, env)).toBe("Conjoint · jusqu'à janvier 2020");
    const montre = { ...profil, foyer: { ...profil.foyer, montrerLesPartis: true } };
    expect(libellePersonne(montre, 'adulte2', {}, env)).toBe('Sam MARTIN');
    expect(libellePersonne(profil, 'e_2', {}, env)).toBe('Ancienne personne du foyer');
    expect(libellePersonne(profil, undefined, {}, env)).toBe('—');
    expect(libellePersonne(profil, '_foyer', { foyer: 'Tous' }, env)).toBe('Tous');
    expect(libellePersonne({}, 'adulte2', {}, env)).toBe('Ancien 2e adulte');
  });

  it('names roles', () => {
    expect(roleDansFoyer(profil.foyer, 'e_1')).toBe('Enfant');
    expect(roleDansFoyer(profil.foyer, 'p_1')).toBe('Grand-mère');
    expect(roleDansFoyer(profil.foyer, 'p_2')).toBe('Conjoint');
    expect(roleDansFoyer(profil.foyer, 'inconnu')).toBe('Personne au foyer');
  });
});

describe('household sentence', () => {
  const couple = {
    situation: 'couple_marie',
    adulte2: {},
    enfants: [
      { id: 'e_a', prenom: 'A', naissance: '2016-06-16' },
      { id: 'e_b', prenom: 'B' },
    ],
  };

  it('describes a married couple with two dependent children', () => {
    expect(phraseFoyer(couple, env)).toBe('Couple marié · 2 adultes · 2 enfants à charge (A, 8 ans · B)');
  });

  it('groups children by custody and counts hosted persons', () => {
    const foyer = {
      situation: 'inventee',
      enfants: [
        { prenom: 'C', garde: 'alternee' },
        { garde: 'autonome' },
        { garde: 'autonome' },
        { prenom: 'D', garde: 'bizarre' },
      ],
      autresPersonnes: [{ id: 'p' }, { id: 'q' }, { id: 'r', aCharge: false }],
    };
    expect(phraseFoyer(foyer, env)).toBe(
      'inventee · 1 adulte · 1 enfant à charge (D) · 1 en garde alternée (C) · 2 autonomes · 2 personnes hébergées',
    );
    expect(phraseFoyer({}, env)).toBe('Situation non renseignée · 1 adulte');
    expect(phraseFoyer(null, env)).toBe('');
  });

  it('translates each part, falling back to French', () => {
    const textes: Record<string, string> = {
      'foyer.sitCoupleMarie': 'Married',
      'foyer.frAdulte2': '2 adults',
      'foyer.frChargeN': '{n} dependent children ({qui})',
    };
    const t: FonctionTraduction = (cle, v) =>
      cle in textes ? textes[cle].replace(/\{(\w+)\}/g, (_, n: string) => String(v?.[n])) : cle;
    expect(phraseFoyerTraduite(t, couple, env)).toBe(
      'Married · 2 adults · 2 dependent children (A, 8 ans · B)',
    );
    expect(phraseFoyerTraduite(undefined, couple, env)).toBe(phraseFoyer(couple, env));
    expect(libelleSituation(t, 'veuf')).toBe('Veuf·ve');
  });
});
