import { describe, expect, it } from 'vitest';
import { nouveauDossier } from './dossier';
import {
  ajouterPeriode,
  changerGardeDepuis,
  fixerGardePartout,
  modifierFoyer,
  modifierPeriode,
  periodeDepuis,
  reattribuerPersonne,
  remplacerDeuxiemeAdulte,
  supprimerPeriode,
  terminerPresence,
} from './editionsFoyer';
import { foyerVide, gardeAuMois, presentAuMois } from './foyer';
import { envAu } from './testOutils';
import type { Foyer } from './types';

const env = envAu(2025, 4, 10); // April 2025

function foyerAvec(enfants: Foyer['enfants'], autres: Partial<Foyer> = {}): Foyer {
  return { ...foyerVide(), enfants, ...autres };
}

describe('custody and presence edits', () => {
  const lea = { id: 'e_lea', prenom: 'Léa', garde: 'charge', periodes: [{ de: '2023-09', a: null }] };

  it('a custody change closes the open period the month before', () => {
    const f = changerGardeDepuis(foyerAvec([lea]), 'e_lea', 'alternee', '2025-04');
    const e = f.enfants[0];
    expect(e.periodes).toEqual([
      { de: '2023-09', a: '2025-03', garde: 'charge' },
      { de: '2025-04', a: null, garde: 'alternee' },
    ]);
    expect(e.garde).toBe('alternee');
    expect(gardeAuMois(e, 2025, 2)).toBe('charge');
    expect(gardeAuMois(e, 2025, 3)).toBe('alternee');
    expect(lea.periodes).toEqual([{ de: '2023-09', a: null }]);
  });

  it('in the month the open period started, only relabels it', () => {
    const f = changerGardeDepuis(
      foyerAvec([{ ...lea, periodes: [{ de: '2025-04', a: null }] }]),
      'e_lea',
      'autonome',
      '2025-04',
    );
    expect(f.enfants[0].periodes).toEqual([{ de: '2025-04', a: null, garde: 'autonome' }]);
  });

  it('in January closes the open period in December of the year before', () => {
    const f = changerGardeDepuis(foyerAvec([lea]), 'e_lea', 'droit_visite', '2026-01');
    expect(f.enfants[0].periodes?.[0].a).toBe('2025-12');
    expect(f.enfants[0].periodes?.[1]).toEqual({ de: '2026-01', a: null, garde: 'droit_visite' });
  });

  it('without an open period, changes only the member custody', () => {
    const ferme = { ...lea, periodes: [{ de: '2023-09', a: '2024-01' }] };
    const f = changerGardeDepuis(foyerAvec([ferme]), 'e_lea', 'alternee', '2025-04');
    expect(f.enfants[0]).toEqual({ ...ferme, garde: 'alternee' });
  });

  it('ends a presence in a month that still counts', () => {
    const f = terminerPresence(foyerAvec([lea]), 'e_lea', '2025-06');
    expect(presentAuMois(f.enfants[0], 2025, 5)).toBe(true);
    expect(presentAuMois(f.enfants[0], 2025, 6)).toBe(false);
    expect(terminerPresence(f, 'e_lea', '2025-07')).toBe(f);
  });

  it('sets the custody everywhere', () => {
    const f = fixerGardePartout(
      changerGardeDepuis(foyerAvec([lea]), 'e_lea', 'alternee', '2025-04'),
      'e_lea',
      'charge',
    );
    expect(f.enfants[0].periodes?.map((p) => p.garde)).toEqual(['charge', 'charge']);
    expect(f.enfants[0].garde).toBe('charge');
  });

  it('edits, adds and removes periods, never the last one', () => {
    const ancien = { id: 'p_1', entree: '2022-02' };
    let f = foyerAvec([], { autresPersonnes: [ancien] });
    f = modifierPeriode(f, 'p_1', 0, 'a', '2024-05');
    expect(f.autresPersonnes[0]).toEqual({ id: 'p_1', periodes: [{ de: '2022-02', a: '2024-05' }] });
    expect(modifierPeriode(f, 'p_1', 3, 'de', '2020-01')).toBe(f);
    expect(supprimerPeriode(f, 'p_1', 0)).toBe(f);
    f = ajouterPeriode(f, 'p_1');
    expect(f.autresPersonnes[0].periodes).toHaveLength(2);
    f = modifierPeriode(f, 'p_1', 1, 'de', '');
    expect(f.autresPersonnes[0].periodes?.[1]).toEqual({ de: null, a: null });
    f = supprimerPeriode(f, 'p_1', 0);
    expect(f.autresPersonnes[0].periodes).toEqual([{ de: null, a: null }]);
  });

  it('leaves the household unchanged for an unknown member or a former one', () => {
    const f = foyerAvec([lea], { anciens: [{ id: 'a_1' }] });
    expect(terminerPresence(f, 'inconnu', '2025-04')).toBe(f);
    expect(ajouterPeriode(f, 'a_1')).toBe(f);
    expect(ajouterPeriode(f, 'adulte2')).toBe(f);
  });

  it('builds the periods of a new member', () => {
    expect(periodeDepuis('2025-02')).toEqual({ periodes: [{ de: '2025-02', a: null }] });
    expect(periodeDepuis(null)).toEqual({});
  });
});

describe('modifierFoyer', () => {
  const enfant = (id: string) => ({ id, prenom: id, garde: 'charge' });

  it('keeps the persons counted outside the structure while the structure changes', () => {
    const profil = { prenom: 'Ana', foyer: foyerAvec([enfant('e_1')], { adulte2: { prenom: 'B' } }) };
    const p1 = modifierFoyer(profil, (f) => ({ ...f, tailleManuelle: 4 }), env);
    expect(p1.foyer?.horsStructure).toBe(1);
    expect(p1.tailleFoyer).toBe(4);
    const p2 = modifierFoyer(p1, (f) => ({ ...f, enfants: [...f.enfants, enfant('e_2')] }), env);
    expect(p2.tailleFoyer).toBe(5);
    expect(p2.foyer?.tailleManuelle).toBe(5);
    expect(p2.foyer?.horsStructure).toBe(1);
    const p3 = modifierFoyer(p2, (f) => ({ ...f, tailleManuelle: null }), env);
    expect(p3.foyer?.horsStructure).toBe(0);
    expect(p3.tailleFoyer).toBe(4);
    expect(p3.situationFam).toBe('Situation non renseignée · 2 adultes · 2 enfants à charge (e_1 · e_2)');
  });

  it('writes each child the custody of its open period', () => {
    const p = modifierFoyer(
      {
        foyer: foyerAvec([
          { id: 'e_1', garde: 'charge', periodes: [{ de: null, a: null, garde: 'alternee' }] },
        ]),
      },
      (f) => f,
      env,
    );
    expect(p.foyer?.enfants?.[0].garde).toBe('alternee');
    expect(p.tailleFoyer).toBe(1.5);
  });

  it('returns the same profile when nothing changes', () => {
    const p = modifierFoyer({ foyer: foyerAvec([enfant('e_1')]) }, (f) => f, env);
    expect(modifierFoyer(p, (f) => ({ ...f }), env)).toBe(p);
  });
});

describe('reattribuerPersonne', () => {
  it('changes every item naming the person and moves the hand-over entry', () => {
    const d = {
      journal: [
        { id: 'l', personne: 'e_1' },
        { id: 'm', personne: 'adulte1' },
      ],
      coffre: [{ id: 'p', personneId: 'e_1' }],
      profil: { rdvPerso: [{ personne: 'e_1' }], activites: [{ id: 'act_1', personneId: 'e_1' }] },
      passagesInvalidite: { e_1: { le: '2025-01-01' } },
    };
    const r = reattribuerPersonne(d, 'e_1', 'p_9');
    expect(r.journal).toEqual([{ id: 'l', personne: 'p_9' }, d.journal[1]]);
    expect(r.journal[1]).toBe(d.journal[1]);
    expect(r.coffre).toEqual([{ id: 'p', personneId: 'p_9' }]);
    expect(r.profil).toEqual({
      rdvPerso: [{ personne: 'p_9' }],
      activites: [{ id: 'act_1', personneId: 'p_9' }],
    });
    expect(r.passagesInvalidite).toEqual({ p_9: { le: '2025-01-01' } });
    expect(reattribuerPersonne(d, 'e_1', '')).toBe(d);
    expect(reattribuerPersonne(d, 'personne', 'x')).toBe(d);
  });
});

describe('remplacerDeuxiemeAdulte', () => {
  function dossierAvecAncien() {
    return nouveauDossier(
      {
        prenom: 'Ana',
        foyer: {
          ...foyerVide(),
          adulte2: { prenom: 'Bob', nom: 'B', lien: 'conjoint', periodes: [{ de: '2020-01', a: '2024-12' }] },
        },
        activites: [{ id: 'act_bob', alias: 'Atelier', personneId: 'adulte2' }],
        rdvPerso: [{ id: 'r', personne: 'adulte2' }],
      },
      {
        id: 'd_1',
        journal: [
          { id: 'jan', annee: 2025, mois: 0, personne: 'adulte2' },
          { id: 'mars', annee: 2025, mois: 2, personne: 'adulte2' },
          { id: 'nov', annee: 2024, mois: 10, personne: 'adulte2' },
          { id: 'ana', annee: 2025, mois: 2, personne: 'adulte1' },
        ],
        coffre: [{ id: 'doc', personneId: 'adulte2' }],
        passagesInvalidite: { adulte2: { le: '2024-06-01' } },
      },
      env,
    );
  }

  it('gives the former adult what happened in their months, the new one only theirs', () => {
    const d = dossierAvecAncien();
    const r = remplacerDeuxiemeAdulte(d, '2025-02', env);
    const foyer = r.profil.foyer as Foyer;
    const ancien = foyer.autresPersonnes.find((p) => p.ancienDeuxiemeAdulte);
    expect(ancien).toMatchObject({ prenom: 'Bob', aCharge: true, ancienDeuxiemeAdulte: true });
    const O = ancien!.id!;
    expect(O).toMatch(/^p_[0-9a-z]+$/);
    const personnes = Object.fromEntries(r.journal.map((l) => [l.id, l.personne]));
    expect(personnes).toEqual({ jan: O, mars: 'adulte2', nov: O, ana: 'adulte1' });
    expect(r.coffre[0].personneId).toBe(O);
    expect(r.passagesInvalidite).toEqual({ [O]: { le: '2024-06-01' } });
    expect(foyer.adulte2).toEqual({
      prenom: '',
      nom: '',
      naissance: null,
      lien: 'conjoint',
      revenusAuJournal: true,
      periodes: [{ de: '2025-02', a: null }],
    });
    expect(r.profil.tailleFoyer).toBe(2);
    // The former adult's own records stay theirs.
    expect((r.profil.rdvPerso as { personne: string }[])[0].personne).toBe(O);
    expect(d.journal[0].personne).toBe('adulte2');
  });

  it("takes the former adult's self-employed activity along", () => {
    const r = remplacerDeuxiemeAdulte(dossierAvecAncien(), '2025-02', env);
    const O = (r.profil.foyer as Foyer).autresPersonnes.at(-1)!.id;
    expect(r.profil.activites).toEqual([{ id: 'act_bob', alias: 'Atelier', personneId: O }]);
  });

  it('renames an older other person carrying the id adulte2 and gives it its months', () => {
    const d = dossierAvecAncien();
    const foyer = d.profil.foyer as Foyer;
    const vieux = { id: 'adulte2', prenom: 'Carl', periodes: [{ de: '2018-01', a: '2019-12' }] };
    const d2 = {
      ...d,
      profil: { ...d.profil, foyer: { ...foyer, autresPersonnes: [vieux] } },
      journal: [...d.journal, { id: 'vieux', annee: 2019, mois: 3, personne: 'adulte2' }],
    };
    const r = remplacerDeuxiemeAdulte(d2, null, envAu(2025, 4, 10, 12, 5));
    const autres = (r.profil.foyer as Foyer).autresPersonnes;
    expect(autres).toHaveLength(2);
    const [Q, O] = autres.map((p) => p.id);
    expect(Q).not.toBe(O);
    expect(autres[0]).toMatchObject({ prenom: 'Carl', ancienDeuxiemeAdulte: true });
    const personnes = Object.fromEntries(r.journal.map((l) => [l.id, l.personne]));
    // Arriving "always there", the new adult takes the months nobody else had.
    expect(personnes).toEqual({ jan: 'adulte2', mars: 'adulte2', nov: O, ana: 'adulte1', vieux: Q });
  });

  it('never replaces a present second adult', () => {
    const d = nouveauDossier({ foyer: { ...foyerVide(), adulte2: { prenom: 'Zoé' } } }, {}, env);
    expect(remplacerDeuxiemeAdulte(d, '2025-04', env)).toBe(d);
  });

  it('adds a first second adult through the household update', () => {
    const d = nouveauDossier({}, {}, env);
    const r = remplacerDeuxiemeAdulte(d, '2025-04', env);
    expect((r.profil.foyer as Foyer).adulte2?.periodes).toEqual([{ de: '2025-04', a: null }]);
    expect(r.profil.tailleFoyer).toBe(2);
    expect(r.profil.situationFam).toBe('Situation non renseignée · 2 adultes');
    expect(r.journal).toBe(d.journal);
  });
});
