import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import {
  ajouterAnnees,
  archiveEchue,
  archiverDansListe,
  dateFrancaise,
  dureeInitiale,
  lireDureeLibre,
  ressortirDansListe,
  trierArchives,
} from './archives';
import { nouveauDossier } from '../modele/dossier';

describe('ajouterAnnees', () => {
  it.each([
    ['2028-02-29', 1, '2029-02-28'],
    ['2028-02-29', 4, '2032-02-29'],
    ['2096-02-29', 4, '2100-02-28'],
    ['1996-02-29', 4, '2000-02-29'],
    ['2025-06-15', 0, '2026-06-15'],
    ['2025-06-15', 150, '2124-06-15'],
    ['2025-06-15', 'abc', '2026-06-15'],
    ['2025-06-15', 2.5, '2028-06-15'],
    ['2025-06-15', -3, '2026-06-15'],
    ['pas une date', 2, ''],
  ])('%s + %s years = %s', (date, annees, attendu) => {
    expect(ajouterAnnees(date, annees)).toBe(attendu);
  });
});

describe('archiveEchue', () => {
  const archive = (jusqua: string | undefined, demo = false) => ({
    demo,
    archive: { depuis: '2020-01-01', jusqua },
  });
  it.each([
    ['due the day after', archive('2025-06-14'), true],
    ['not due on the day itself', archive('2025-06-15'), false],
    ['not due before', archive('2026-01-01'), false],
    ['a demonstration never', archive('2000-01-01', true), false],
    ['without date never', archive(undefined), false],
    ['not archived', { archive: null }, false],
  ])('%s', (_cas, dossier, attendu) => {
    expect(archiveEchue(dossier, '2025-06-15')).toBe(attendu);
  });
});

describe('trierArchives', () => {
  const liste = [
    { id: 'sans', archive: {} },
    { id: 'b', archive: { jusqua: '2030-01-01' } },
    { id: 'a', archive: { jusqua: '2027-05-01' } },
    { id: 'c', archive: { jusqua: '2035-01-01' } },
    { id: 'sans2', archive: { jusqua: '' } },
  ];
  it.each([
    ['proche', ['a', 'b', 'c', 'sans', 'sans2']],
    ['lointaine', ['c', 'b', 'a', 'sans', 'sans2']],
  ] as const)('%s', (ordre, attendu) => {
    expect(trierArchives(liste, ordre).map((x) => x.id)).toEqual(attendu);
  });
  it('reads the record through the accessor', () => {
    expect(
      trierArchives(
        liste.map((dossier) => ({ dossier })),
        'proche',
        (e) => e.dossier,
      )[0]!.dossier.id,
    ).toBe('a');
  });
});

describe('durations and dates of the dialogs', () => {
  it.each([
    [7, 7],
    [5.4, 5],
    [0, 5],
    [100, 5],
    ['x', 5],
  ])('dureeInitiale(%s) = %i', (v, attendu) => expect(dureeInitiale(v)).toBe(attendu));
  it.each([
    ['7', 7],
    [' 99 ', 99],
    ['0', null],
    ['100', null],
    ['2.5', null],
    ['', null],
    ['-3', null],
  ])('lireDureeLibre("%s") = %s', (v, attendu) => expect(lireDureeLibre(v)).toBe(attendu));
  it('writes dates as DD/MM/YYYY', () => expect(dateFrancaise('2029-02-28')).toBe('28/02/2029'));
});

describe('archiving and taking out within the list', () => {
  const env = envAu(2028, 2, 29);
  const liste = (): Dossier[] => [
    nouveauDossier({ prenom: 'A' }, { id: 'a' }, env),
    nouveauDossier({}, { id: 'demo', demo: true }, env),
  ];

  it('archives from today, writes the record, and replaces it in a new list', () => {
    const ecrits: string[] = [];
    const avant = liste();
    const r = archiverDansListe(avant, 0, 1, (id) => (ecrits.push(id), true), env);
    expect(r.echec).toBe(false);
    expect(r.dossiers![0]!.archive).toEqual({ depuis: '2028-02-29', jusqua: '2029-02-28' });
    expect(r.dossiers![0]!.revision).toBe(avant[0]!.revision);
    expect(ecrits).toEqual(['a']);
    expect(avant[0]!.archive).toBeNull();
  });

  it('changes nothing when storage refuses the write', () => {
    expect(archiverDansListe(liste(), 0, 5, () => false, env)).toEqual({ dossiers: null, echec: true });
    const archivee = archiverDansListe(liste(), 0, 5, () => true, env).dossiers!;
    expect(ressortirDansListe(archivee, 0, () => false, env)).toEqual({ dossiers: null, echec: true });
  });

  it.each([
    ['a demonstration', 1],
    ['a missing record', 5],
  ])('does nothing for %s', (_cas, index) => {
    expect(archiverDansListe(liste(), index, 5, () => true, env)).toEqual({ dossiers: null, echec: false });
  });

  it('takes out, then archives again with new dates', () => {
    const archivee = archiverDansListe(liste(), 0, 2, () => true, env).dossiers!;
    const sortie = ressortirDansListe(archivee, 0, () => true, env).dossiers!;
    expect(sortie[0]!.archive).toBeNull();
    expect(ressortirDansListe(sortie, 0, () => true, env).dossiers).toBeNull();
    const plusTard = envAu(2029, 3, 1);
    const encore = archiverDansListe(sortie, 0, 2, () => true, plusTard).dossiers!;
    expect(encore[0]!.archive).toEqual({ depuis: '2029-03-01', jusqua: '2031-03-01' });
  });
});
