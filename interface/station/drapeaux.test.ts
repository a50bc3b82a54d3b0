import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import {
  ajouterDrapeauPerso,
  cleDossierStation,
  compteNiveau,
  cyclerDrapeau,
  cyclerDrapeauPerso,
  drapeauxDepuis,
  filtrePersoSuivant,
  limiterPoses,
  modeleVide,
  modifierDrapeauPerso,
  nombrePorteurs,
  normaliserDrapeaux,
  paletteDrapeaux,
  passeFiltres,
  persoDuDossier,
  questionRetrait,
  reprendreDrapeaux,
  retirerDrapeauPerso,
  textesNiveau,
  type ModeleDrapeaux,
} from './drapeaux';

const T = '2025-06-15T10:00:00.000Z';
const [bleu, violet, vert] = paletteDrapeaux as [string, string, string];

function troisDrapeaux(): ModeleDrapeaux {
  let m = modeleVide();
  m = ajouterDrapeauPerso(m, 'A', 'a');
  m = ajouterDrapeauPerso(m, 'B', 'b');
  return ajouterDrapeauPerso(m, 'C', 'c');
}

describe('normaliserDrapeaux', () => {
  it('keeps valid flags in order and drops repeated ids or colours, colours outside the palette and the seventh', () => {
    const perso = [
      { id: 1, nom: 'x'.repeat(50), couleur: bleu },
      { id: '1', nom: 'même id', couleur: violet },
      { id: 'b', nom: 'même couleur', couleur: bleu },
      { id: 'c', nom: 'hors palette', couleur: '#000000' },
      { id: '', nom: 'sans id', couleur: vert },
      ...paletteDrapeaux.slice(1).map((couleur, i) => ({ id: `p${i}`, nom: `P${i}`, couleur })),
      { id: 'trop', nom: 'septième', couleur: bleu },
    ];
    const m = normaliserDrapeaux({ drapeaux: { perso } });
    expect(m.perso.map((f) => f.id)).toEqual(['1', 'p0', 'p1', 'p2', 'p3', 'p4']);
    expect(m.perso[0]!.nom).toHaveLength(40);
  });

  it('keeps marks with a level 1 to 3 or a kept flag, and drops the rest', () => {
    const m = normaliserDrapeaux({
      drapeaux: {
        perso: [{ id: 'a', nom: 'A', couleur: bleu }],
        poses: {
          x: { n: 2 },
          y: { n: 4, p: 'a', pLe: T },
          z: { n: 0, p: 'disparu' },
          w: 'pas une marque',
        },
      },
    });
    expect(m.poses).toEqual({ x: { n: 2, le: '' }, y: { p: 'a', pLe: T } });
  });

  it.each([[undefined], [null], ['texte'], [{ drapeaux: 42 }]])('gives the empty model for %j', (v) => {
    expect(normaliserDrapeaux(v)).toEqual({ perso: [], poses: {} });
  });
});

describe('drapeauxDepuis and reprendreDrapeaux', () => {
  const marques = { d1: { n: 1 as const, le: T }, d2: { n: 3 as const, le: '' } };
  it('reads the legacy levels while the workspace has no flags, then only its own', () => {
    expect(drapeauxDepuis({}, marques).poses).toEqual({ d1: { n: 1, le: T }, d2: { n: 3, le: '' } });
    expect(drapeauxDepuis({ drapeaux: { perso: [], poses: {} } }, marques).poses).toEqual({});
  });
  it('copies the cleaned flags of the source, or leaves the record as it is', () => {
    const cible = { libelle: 'x' };
    expect(reprendreDrapeaux(cible, { libelle: 'y' })).toBe(cible);
    expect(reprendreDrapeaux(cible, { drapeaux: { poses: { a: { n: 9 } } } })).toEqual({
      libelle: 'x',
      drapeaux: { perso: [], poses: {} },
    });
  });
});

describe('cycling', () => {
  it('walks the level through à suivre, urgent, inactif and back, removing the empty mark', () => {
    let m = modeleVide();
    const vus: unknown[] = [];
    for (let i = 0; i < 4; i++) {
      m = cyclerDrapeau(m, 'd1', T);
      vus.push(m.poses.d1?.n ?? 0);
    }
    expect(vus).toEqual([1, 2, 3, 0]);
    expect(m.poses).toEqual({});
  });

  it('keeps the personal flag when the level goes back to none', () => {
    let m = cyclerDrapeauPerso(troisDrapeaux(), 'd1', T);
    m = cyclerDrapeau(m, 'd1', T);
    for (let i = 0; i < 3; i++) m = cyclerDrapeau(m, 'd1', T);
    expect(m.poses.d1).toEqual({ p: 'a', pLe: T });
  });

  it('walks the personal flag through A, B, C, then none', () => {
    let m = troisDrapeaux();
    const vus: (string | null)[] = [];
    for (let i = 0; i < 4; i++) {
      m = cyclerDrapeauPerso(m, 'd1', T);
      vus.push(persoDuDossier(m, 'd1')?.nom ?? null);
    }
    expect(vus).toEqual(['A', 'B', 'C', null]);
    expect(m.poses).toEqual({});
  });

  it.each([
    ['no key', troisDrapeaux(), null],
    ['no personal flag', modeleVide(), 'd1'],
  ])('leaves the model unchanged with %s', (_cas, m, cle) => {
    expect(cyclerDrapeauPerso(m, cle, T)).toBe(m);
    if (cle === null) expect(cyclerDrapeau(m, cle, T)).toBe(m);
  });
});

describe('limiterPoses', () => {
  it('drops the least recently touched mark beyond 500', () => {
    const poses: ModeleDrapeaux['poses'] = {};
    for (let i = 0; i < 500; i++)
      poses[`d${i}`] = {
        n: 1,
        le: `2025-01-01T00:00:${String(i % 60).padStart(2, '0')}.${String(i).padStart(3, '0')}Z`,
      };
    poses.vieux = { n: 1, le: '2020-01-01T00:00:00.000Z', p: 'x', pLe: '2019-01-01T00:00:00.000Z' };
    const m = cyclerDrapeau({ perso: [], poses }, 'neuf', '2026-01-01T00:00:00.000Z');
    expect(Object.keys(m.poses)).toHaveLength(500);
    expect(m.poses.vieux).toBeUndefined();
    expect(m.poses.neuf?.n).toBe(1);
  });
  it('returns the very same model when nothing is to drop', () => {
    const m = cyclerDrapeau(modeleVide(), 'a', T);
    expect(limiterPoses(m)).toBe(m);
  });
});

describe('managing personal flags', () => {
  it('gives each new flag the first free colour, and refuses a seventh', () => {
    let m = modeleVide();
    for (let i = 0; i < 6; i++) m = ajouterDrapeauPerso(m, `  F${i}  `, `f${i}`);
    expect(m.perso.map((f) => f.couleur)).toEqual(paletteDrapeaux);
    expect(m.perso[0]!.nom).toBe('F0');
    expect(ajouterDrapeauPerso(m, 'G', 'g')).toBe(m);
    const sansBleu = retirerDrapeauPerso(m, 'f0');
    expect(ajouterDrapeauPerso(sansBleu, 'G', 'g').perso.at(-1)).toEqual({
      id: 'g',
      nom: 'G',
      couleur: bleu,
    });
  });

  it.each([
    ['the colour of another flag', { nom: 'Nouveau', couleur: violet }],
    ['a colour outside the palette', { couleur: '#123456' }],
  ])('changes nothing, not even the name, for %s', (_cas, changements) => {
    const m = troisDrapeaux();
    expect(modifierDrapeauPerso(m, 'a', changements)).toBe(m);
  });

  it('renames and recolours into a free colour', () => {
    const m = modifierDrapeauPerso(troisDrapeaux(), 'a', { nom: ' MDPH ', couleur: paletteDrapeaux[5] });
    expect(m.perso[0]).toEqual({ id: 'a', nom: 'MDPH', couleur: paletteDrapeaux[5] });
  });

  it('removes a flag carried by 3 records from their marks, asking with the count', () => {
    let m = troisDrapeaux();
    for (const cle of ['x', 'y', 'z']) m = cyclerDrapeauPerso(m, cle, T);
    m = cyclerDrapeau(m, 'x', T);
    expect(nombrePorteurs(m, 'a')).toBe(3);
    expect(questionRetrait(m, m.perso[0]!, traduire)).toBe(
      'Supprimer le drapeau « A » ? Il sera retiré des 3 dossiers qui le portent.',
    );
    const apres = retirerDrapeauPerso(m, 'a');
    expect(apres.perso.map((f) => f.id)).toEqual(['b', 'c']);
    expect(apres.poses).toEqual({ x: { n: 1, le: T } });
  });

  it.each([
    [0, 'Supprimer le drapeau « A » ?'],
    [1, 'Supprimer le drapeau « A » ? Il sera retiré du dossier qui le porte.'],
  ])('asks for a flag carried by %i record(s)', (n, attendu) => {
    let m = troisDrapeaux();
    if (n) m = cyclerDrapeauPerso(m, 'x', T);
    expect(questionRetrait(m, m.perso[0]!, traduire)).toBe(attendu);
  });
});

describe('card texts and filters', () => {
  const maintenant = new Date('2025-06-15T12:00:00.000Z');
  it.each([
    [undefined, 'Marquer « à suivre »', 'Marquer « à suivre »'],
    [
      { n: 1 as const, le: '2025-06-13T09:00:00.000Z' },
      'À suivre : cliquer pour passer en « urgent » · marqué il y a 2 j',
      'À suivre, marqué il y a 2 j',
    ],
    [
      { n: 2 as const, le: '2025-06-15T08:00:00.000Z' },
      "Urgent : cliquer pour passer en « inactif » · marqué aujourd'hui",
      "Urgent, marqué aujourd'hui",
    ],
    [{ n: 3 as const, le: 'n’importe quoi' }, 'Inactif : cliquer pour retirer la marque', 'Inactif'],
  ])('level button of %j', (pose, titre, aria) => {
    expect(textesNiveau(pose, traduire, maintenant)).toEqual({ titre, aria });
  });

  it('counts levels over the keys given, and filters by level and flag', () => {
    let m = troisDrapeaux();
    m = cyclerDrapeau(m, 'x', T);
    m = cyclerDrapeau(cyclerDrapeau(m, 'y', T), 'y', T);
    m = cyclerDrapeauPerso(m, 'y', T);
    const cles = ['x', 'y', 'z', null];
    expect([0, 1, 2, 3].map((n) => compteNiveau(m, cles, n as 0))).toEqual([2, 1, 1, 0]);
    expect(cles.filter((c) => passeFiltres(m, c, 2, null))).toEqual(['y']);
    expect(cles.filter((c) => passeFiltres(m, c, 0, 'a'))).toEqual(['y']);
    expect(cles.filter((c) => passeFiltres(m, c, 0, 'disparu'))).toEqual(cles);
    expect([null, 'a', 'b', 'c', 'disparu'].map((id) => filtrePersoSuivant(m, id))).toEqual([
      'a',
      'b',
      'c',
      null,
      'a',
    ]);
  });

  it.each([
    [{ id: 'r1' }, 'r1'],
    [{ id: 7 }, '7'],
    [{ demo: true, demoIndex: 2 }, 'demo:2'],
    [{}, null],
  ])('the key of %j is %s', (d, attendu) => {
    expect(cleDossierStation(d)).toBe(attendu);
  });
});
