import { describe, expect, it } from 'vitest';
import { nouveauDossier } from '../modele/dossier';
import { normaliserDossier } from '../modele/normaliser';
import { construireDossier, formInitial } from '../station/assistant';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import {
  appliquerChangement,
  appliquerChangementPro,
  avecChamp,
  corrigerEcran,
  indexApresRetrait,
  listeApresChargement,
  refusASignaler,
  refusModification,
  remplacerA,
} from './miseAJour';

const env = envAu(2026, 3, 10);
const base = (plus: Record<string, unknown> = {}): Dossier =>
  nouveauDossier({ prenom: 'Léa' }, { id: 'd_1', libelle: 'Léa', ...plus }, env);

describe('refusModification', () => {
  it.each([
    ['a plain record', {}, false, null],
    [
      'an archived record',
      { archive: { depuis: '2026-01-01', jusqua: '2031-01-01' } },
      false,
      'coque.refusArchive',
    ],
    ['an archived demonstration', { archive: { jusqua: '2031-01-01' }, demo: true }, false, null],
    [
      'a received read-only copy',
      { partageDe: { titulaireLibelle: 'X' }, lectureSeule: true },
      false,
      'coque.refusLectureSeule',
    ],
    [
      'a consultation',
      { partageDe: { titulaireLibelle: 'X' }, lectureSeule: true, consultation: true, demo: true },
      false,
      'coque.refusConsultation',
    ],
    [
      'a received copy that may be completed',
      { partageDe: { titulaireLibelle: 'X' }, lectureSeule: false },
      false,
      null,
    ],
    ['an archived record in workspace mode', { archive: { jusqua: '2031-01-01' } }, true, null],
  ])('%s', (_, plus, pro, attendu) => {
    expect(refusModification(base(plus), pro)).toBe(attendu);
  });

  it('gives no refusal without a record', () => {
    expect(refusModification(undefined, false)).toBeNull();
  });
});

describe('appliquerChangement', () => {
  it('normalises the change and stamps a new revision', () => {
    const ancien = base();
    const neuf = appliquerChangement(ancien, (d) => ({ ...d, profil: { ...d.profil, nom: 'Martin' } }), env);
    expect(neuf.profil.nom).toBe('Martin');
    expect(neuf.revision).toBe((ancien.revision ?? 0) + 1);
    expect(neuf.dateModif).toBe(env.maintenant!().toISOString());
  });

  it('gives the very same record when nothing changed', () => {
    const ancien = base();
    expect(appliquerChangement(ancien, (d) => ({ ...d }), env)).toBe(ancien);
  });

  it('keeps the workspace markers whatever the change does', () => {
    const ancien = { ...base(), id: 'pro', pro: true, libelle: 'Mon dossier pro' };
    const neuf = appliquerChangementPro(
      ancien,
      (d) => ({ ...d, pro: false, id: 'autre', proprietaire: 'Anne' }),
      env,
    );
    expect([neuf.pro, neuf.id, neuf.proprietaire]).toEqual([true, 'pro', 'Anne']);
    expect(neuf.revision).toBe((ancien.revision ?? 0) + 1);
  });
});

describe('avecChamp', () => {
  it('takes a value or a function of the current value, and the same record for the same value', () => {
    const d = base();
    expect(avecChamp(d, 'proprietaire', 'Anne').proprietaire).toBe('Anne');
    expect(avecChamp(d, 'coffre', (c) => [...c, { id: 'doc_1' }]).coffre).toEqual([{ id: 'doc_1' }]);
    expect(avecChamp(d, 'profil', d.profil)).toBe(d);
  });

  // The records a person really starts from: none of them holds these fields yet.
  const nouveaux: [string, Dossier][] = [
    [
      'made by the wizard',
      normaliserDossier(construireDossier({ ...formInitial(), prenom: 'Léa' }, env), env),
    ],
    ['made by "passer l\'assistant"', normaliserDossier(construireDossier(formInitial(), env), env)],
    ['imported as {"profil":{}}', normaliserDossier(JSON.parse('{"profil":{}}'), env)],
  ];
  const listes = [
    'coffre',
    'dettes',
    'contrats',
    'objectifs',
    'courriersEnvoyes',
    'modelesCourriers',
  ] as const;

  it.each(nouveaux)('a record %s: every list setter sees a list, and adds to it', (_, d) => {
    for (const champ of listes) {
      const apres = avecChamp(d, champ, (l) => [...l, { id: 'x_1' }]);
      expect(apres[champ]).toEqual([{ id: 'x_1' }]);
      // Nothing added to an absent list: no empty list is written in.
      if (d[champ] === undefined) expect(avecChamp(d, champ, (l) => l.filter(Boolean))).toBe(d);
    }
    const epargne = avecChamp(d, 'epargne', (e) => ({
      ...e,
      mouvements: [...e.mouvements],
      montant: e.montant + 5,
    }));
    expect(epargne.epargne).toEqual({ montant: 5, mouvements: [] });
    expect(avecChamp(d, 'epargne', (e) => e)).toBe(d);
  });
});

describe('corrigerEcran', () => {
  it.each([
    [true, 'dashboard', 'pro'],
    [true, 'net', 'pro'],
    [true, 'courriers', 'courriers'],
    [true, 'partagePro', 'partagePro'],
    [false, 'pro', 'dashboard'],
    [false, 'partagePro', 'dashboard'],
    [false, 'net', 'net'],
  ] as const)('workspace %s, screen %s → %s', (pro, ecran, attendu) => {
    expect(corrigerEcran(pro, ecran)).toBe(attendu);
  });
});

describe('small list and time rules', () => {
  it('shows a refusal notice at most once every 4 s', () => {
    expect(refusASignaler(null, 10)).toBe(true);
    expect(refusASignaler(1000, 4999)).toBe(false);
    expect(refusASignaler(1000, 5000)).toBe(true);
  });

  it.each([
    [null, 2, null],
    [2, 2, null],
    [3, 1, 2],
    [1, 3, 1],
  ])('open index %s after removing %s → %s', (actif, i, attendu) => {
    expect(indexApresRetrait(actif, i)).toBe(attendu);
  });

  it('replaces one position, or gives the same list', () => {
    const l = [1, 2, 3];
    expect(remplacerA(l, 1, 9)).toEqual([1, 9, 3]);
    expect(remplacerA(l, 1, 2)).toBe(l);
  });
});

describe('listeApresChargement', () => {
  const lea = base({ id: 'd_lea' });
  const sam = base({ id: 'd_sam' });
  const ana = base({ id: 'd_ana' });
  const leaModifiee = { ...lea, revision: 7 };
  const demo = base({ id: 'd_demo_x', demo: true });
  const ids = (l: readonly Dossier[]) => l.map((d) => d.id);

  it.each([
    ['nothing held: the stored records, none open', [lea, sam], [], null, ['d_lea', 'd_sam'], null],
    [
      'a record created meanwhile is kept after them, open',
      [lea, sam],
      [ana],
      0,
      ['d_lea', 'd_sam', 'd_ana'],
      2,
    ],
    ['already stored, it is not doubled and stays open', [lea, ana], [ana], 0, ['d_lea', 'd_ana'], 1],
    ['a held demonstration stays, closed', [lea], [demo], null, ['d_lea', 'd_demo_x'], null],
  ] as const)('%s', (_, charges, dossiers, actif, attendus, ouvert) => {
    const r = listeApresChargement(charges, { dossiers, actif });
    expect(ids(r.dossiers)).toEqual(attendus);
    expect(r.actif).toBe(ouvert);
  });

  it('the held copy of a stored record wins: it carries the later change', () => {
    const r = listeApresChargement([lea, sam], { dossiers: [leaModifiee], actif: 0 });
    expect(r.dossiers[0]).toBe(leaModifiee);
    expect(r.actif).toBe(0);
  });
});
