import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import { nouveauDossier } from '../modele/dossier';
import { estAccompagnant } from '../modele/genresContact';
import { StockageMemoire } from '../persistance/stockageMemoire';
import {
  chargerDossierPro,
  cleDossierPro,
  compteursPro,
  enregistrerDossierPro,
  nombreEcheances,
  nombreSuivis,
  nouveauDossierPro,
  prochainsEvenements,
  retirerMarquesPro,
  type EvenementAgenda,
} from './dossierPro';

const env = envAu(2025, 6, 15);

describe('the stored workspace record', () => {
  it('is fresh when nothing is stored: default label, no contacts, no flags', () => {
    const pro = chargerDossierPro(new StockageMemoire(), env);
    expect(pro).toMatchObject({ pro: true, id: 'pro', libelle: 'Mon dossier pro' });
    expect(pro.profil.organismes).toEqual([]);
    expect(pro.drapeaux).toBeUndefined();
  });

  it.each([
    ['not JSON', '{pas du json'],
    ['not an object', '[1,2]'],
    ['a bare text', '"texte"'],
    [
      'nested deeper than any record',
      `{"libelle":"Cabinet","profil":{},"x":${'['.repeat(20_000)}${']'.repeat(20_000)}}`,
    ],
  ])('is fresh when the stored text is %s', (_cas, texte) => {
    expect(chargerDossierPro(new StockageMemoire({ [cleDossierPro]: texte }), env).libelle).toBe(
      'Mon dossier pro',
    );
  });

  it('comes back normalised with its markers and its trimmed label', () => {
    const stockage = new StockageMemoire();
    const pro = {
      ...nouveauDossierPro(env),
      libelle: '  Cabinet  ',
      id: 'autre',
      pro: false,
      proprietaire: 'M. B',
    };
    expect(enregistrerDossierPro(pro, stockage)).toBe(true);
    expect(chargerDossierPro(stockage, env)).toMatchObject({
      pro: true,
      id: 'pro',
      libelle: 'Cabinet',
      proprietaire: 'M. B',
    });
  });

  it('says false when storage is full', () => {
    expect(enregistrerDossierPro(nouveauDossierPro(env), new StockageMemoire({}, { quota: 10 }))).toBe(false);
  });
});

describe('retirerMarquesPro', () => {
  it('turns a workspace record into an ordinary one', () => {
    const pro = { ...nouveauDossierPro(env), drapeaux: { perso: [], poses: {} } };
    const r = retirerMarquesPro(pro);
    expect(r).not.toHaveProperty('pro');
    expect(r).not.toHaveProperty('id');
    expect(r).not.toHaveProperty('drapeaux');
    expect(r).not.toHaveProperty('libelle');
    expect(retirerMarquesPro({ ...pro, libelle: 'Cabinet' }).libelle).toBe('Cabinet');
  });
  it('leaves any other record as it is', () => {
    const d = nouveauDossier({}, { id: 'x', drapeaux: 1 }, env);
    expect(retirerMarquesPro(d)).toBe(d);
  });
});

describe('prochainsEvenements', () => {
  const evts: EvenementAgenda[] = [
    { id: 'hier', date: '2025-06-14', titre: 'Hier' },
    { id: 'fait', date: '2025-06-20', titre: 'Fait', fait: true },
    { id: 'loin', date: '2025-09-14', titre: 'Dans 91 jours' },
    { id: 'auj', date: '2025-06-15', titre: "Aujourd'hui" },
    { id: 'b', date: '2025-06-16', titre: 'B' },
    { id: 'a', date: '2025-06-16', titre: 'A' },
  ];
  it('keeps the undone events from today, by date, ties in order, the first n', () => {
    expect(prochainsEvenements(() => evts, 5, env).map((e) => e.id)).toEqual(['auj', 'b', 'a', 'loin']);
    expect(prochainsEvenements(() => evts, 2, env).map((e) => e.id)).toEqual(['auj', 'b']);
  });
  it('gives an empty list when the events cannot be read', () => {
    expect(
      prochainsEvenements(
        () => {
          throw new Error('x');
        },
        5,
        env,
      ),
    ).toEqual([]);
  });

  it('counts events within 90 days, with "+" for a further one, and those of today', () => {
    const pro = nouveauDossierPro(env);
    const aVenir = prochainsEvenements(() => evts, Infinity, env);
    expect(compteursPro(pro, aVenir, env)).toMatchObject({ rdv: 3, rdvPlus: true, aujourdhui: 1 });
    const dans90 = [{ id: 'x', date: '2025-09-13', titre: '' }];
    expect(compteursPro(pro, dans90, env)).toMatchObject({ rdv: 1, rdvPlus: false, aujourdhui: 0 });
  });
});

describe('compteursPro', () => {
  it('counts documents, accompaniment contacts, followed records and due archives', () => {
    const pro = {
      ...nouveauDossierPro(env),
      coffre: [{ id: 'p1' }, { id: 'p2' }],
    };
    pro.profil = {
      ...pro.profil,
      organismes: [
        { type: 'CAF', nom: 'CAF' },
        { type: 'acc_as', nom: 'Mme A' },
        { type: 'Accompagnement social', nom: 'CCAS' },
        { famille: 'organisme', type: '' },
      ],
    };
    const dossiers = [
      { id: 'a', profil: {} },
      { id: 'b', demo: true },
      { id: 'c', archive: { depuis: '2019-01-01', jusqua: '2025-06-14' } },
      { id: 'd', archive: { depuis: '2019-01-01', jusqua: '2025-06-15' } },
    ];
    expect(compteursPro(pro, [], env)).toMatchObject({ documents: 2, contacts: 2 });
    expect(nombreSuivis(dossiers)).toBe(1);
    expect(nombreEcheances(dossiers, '2025-06-15')).toBe(1);
  });

  it.each([
    ['', true],
    ['  acc_autre', true],
    ['Accompagnement social', true],
    ['CAF', false],
    [{ famille: 'accompagnant', type: 'CAF' }, true],
    [{ famille: 'organisme', type: 'acc_as' }, false],
    [{ type: 'acc_as' }, true],
  ])('estAccompagnant(%j) = %s', (contact, attendu) => {
    expect(estAccompagnant(contact)).toBe(attendu);
  });
});
