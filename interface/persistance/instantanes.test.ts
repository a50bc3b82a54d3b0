import { describe, expect, it } from 'vitest';
import { dossierVide, effacerInstantanes, listerInstantanes, prendreInstantane } from './instantanes';
import { StockageMemoire } from './stockageMemoire';

const T0 = 1_700_000_000_000;
const dossier = (id: string, n = 1, extra: Record<string, unknown> = {}) => ({
  id,
  profil: { prenom: 'Nora' },
  journal: Array.from({ length: n }, (_, i) => ({ id: `l${i}` })),
  ...extra,
});
const temps = (id: string, st: StockageMemoire) => listerInstantanes(id, st).map((s) => s.temps);

describe('prendreInstantane', () => {
  it('waits five minutes between two snapshots of a changed record', () => {
    const st = new StockageMemoire();
    expect(prendreInstantane(dossier('a', 1), { now: T0 }, st)).toBe(true);
    expect(prendreInstantane(dossier('a', 2), { now: T0 + 299_999 }, st)).toBe(false);
    expect(prendreInstantane(dossier('a', 2), { now: T0 + 300_000 }, st)).toBe(true);
    expect(temps('a', st)).toEqual([T0 + 300_000, T0]);
    expect(st.getItem(`velaune:snap:a:${T0}`)).toBe(JSON.stringify(dossier('a', 1)));
    // `force` ignores the spacing, not the comparison.
    expect(prendreInstantane(dossier('a', 3), { now: T0 + 300_001, force: true }, st)).toBe(true);
  });

  it('takes none of an unchanged record, however much time has passed', () => {
    const st = new StockageMemoire();
    prendreInstantane(dossier('a'), { now: T0 }, st);
    expect(prendreInstantane(dossier('a'), { now: T0 + 86_400_000 * 30 }, st)).toBe(false);
    // A newest snapshot that no longer reads never matches.
    st.setItem(`velaune:snap:a:${T0}`, '{abîmé');
    expect(prendreInstantane(dossier('a'), { now: T0 + 86_400_000 * 30 }, st)).toBe(true);
  });

  it('keeps the 12 newest: the 13th removes the oldest; a key with letters for a time is left alone', () => {
    const st = new StockageMemoire({ 'velaune:snap:a:abc': '{}' });
    for (let i = 0; i < 13; i++) prendreInstantane(dossier('a', i + 1), { now: T0 + i * 300_000 }, st);
    expect(temps('a', st)).toEqual(Array.from({ length: 12 }, (_, i) => T0 + (12 - i) * 300_000));
    expect(st.getItem('velaune:snap:a:abc')).toBe('{}');
    effacerInstantanes('a', st);
    expect(Object.keys(st.contenu())).toEqual(['velaune:snap:a:abc']);
  });

  it('waits, after the clock was set back, until five minutes past the newest snapshot', () => {
    const st = new StockageMemoire();
    prendreInstantane(dossier('a', 1), { now: T0 }, st);
    expect(prendreInstantane(dossier('a', 2), { now: T0 - 3_600_000 }, st)).toBe(false);
    expect(prendreInstantane(dossier('a', 2), { now: T0 + 299_000 }, st)).toBe(false);
    expect(prendreInstantane(dossier('a', 2), { now: T0 + 300_000 }, st)).toBe(true);
  });

  it.each([
    ['a demonstration record', { ...dossier('a'), demo: true }],
    ['a consultation share', { ...dossier('a'), demo: true, consultation: true, lectureSeule: true }],
    ['a record without id', { ...dossier('a'), id: undefined }],
    ['an empty record', { id: 'a', profil: { prenom: ' ' }, journal: [] }],
    ['no record', null],
  ])('never snapshots %s', (_cas, d) => {
    const st = new StockageMemoire();
    expect(prendreInstantane(d, { now: T0 }, st)).toBe(false);
    expect(st.length).toBe(0);
  });

  it('writes nothing, and frees nothing, when storage is full or switched off', () => {
    const st = new StockageMemoire({ 'velaune:snap:b:1': '{}' });
    st.quota = st.utilise + 5;
    expect(prendreInstantane(dossier('a'), { now: T0 }, st)).toBe(false);
    expect(Object.keys(st.contenu())).toEqual(['velaune:snap:b:1']);
    st.enPanne = true;
    expect(prendreInstantane(dossier('a'), { now: T0 }, st)).toBe(false);
  });
});

describe('dossierVide', () => {
  it.each<[string, Record<string, unknown>, boolean]>([
    ['nothing at all', { profil: {}, journal: [] }, true],
    ['only a household object', { profil: { foyer: { enfants: [] } } }, false],
    ['only contact entries stored as objects', { profil: { organismes: [{ nom: 'CAF' }] } }, true],
    ['a contact entry stored as text', { profil: { organismes: ['CAF'] } }, false],
    ['a zero identity number', { profil: { nss: 0 } }, false],
    ['a ceiling with amounts', { profil: { plafonds: [{ smc: '', smab: 12 }] } }, false],
    ['an empty ceiling', { profil: { plafonds: [{ smc: ' ', smab: null }] } }, true],
    ['a charge of 0 €', { depenses: { modele: [{ montantDefaut: 0, montant: 50 }] } }, true],
    ['a charge above 0 €', { depenses: { modele: [{ montant: '12' }] } }, false],
    ['a month of charges', { depenses: { snapshots: { '2025-00': [] } } }, false],
    ['a history category', { categorie_historique: ['x'] }, false],
    ['a document', { coffre: [{ id: 'p1' }] }, false],
  ])('%s', (_cas, d, vide) => {
    expect(dossierVide(d)).toBe(vide);
  });
});
