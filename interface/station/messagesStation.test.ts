import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import {
  messageExportPortefeuille,
  messageExportTout,
  sousTitreStation,
  type ResultatExportTout,
} from './messagesStation';
import { suppressionPermise } from './suppressionDossier';

describe('messages of the list actions', () => {
  it.each([
    [{ ok: true, nb: 3 } as const, 'Portefeuille enregistré : 3 dossier(s).'],
    [{ ok: false, annule: true } as const, null],
    [
      { ok: false, erreur: 'Disque plein' } as const,
      "Échec de l'enregistrement du portefeuille. Disque plein",
    ],
    [{ ok: false, erreur: '' } as const, "Échec de l'enregistrement du portefeuille."],
  ])('portfolio %j', (r, attendu) => {
    expect(messageExportPortefeuille(r, traduire)).toBe(attendu);
  });

  it.each<[ResultatExportTout | null, string | null]>([
    [null, null],
    [{ annule: true }, null],
    [{ ok: true, ecrits: 4, echecs: 0 }, 'Export terminé : 4 dossier(s) complet(s) enregistré(s).'],
    [
      { ok: true, ecrits: 3, echecs: ['x'], volumineux: ['A', 'B'] },
      'Export terminé : 3 dossier(s) complet(s) enregistré(s) (1 échec[s]). Plus de 200 Mo, ne pourra pas être rechargé tel quel : A, B.',
    ],
    [
      {
        ok: true,
        ecrits: 2,
        echecs: [],
        manquants: [
          { dossier: 'A', docs: ['a.pdf', 'b.pdf'] },
          { dossier: 'B', docs: ['c.pdf'] },
        ],
      },
      "Export terminé : 2 dossier(s) complet(s) enregistré(s). 3 document(s) illisible(s) dans le dossier des documents n'ont pas pu être mis dans les fichiers.",
    ],
    [{ ok: false, raison: 'vide' }, 'Aucun dossier à exporter.'],
    [
      { ok: false },
      "Export non fait : la fenêtre de choix du dossier n'a pas pu s'ouvrir. Rien n'a été écrit ; réessayez.",
    ],
  ])('every complete archive %j', (r, attendu) => {
    expect(messageExportTout(r, traduire)).toBe(attendu);
  });

  it.each([
    [0, '0 dossier · une personne suivie = un dossier.'],
    [1, '1 dossier · une personne suivie = un dossier.'],
    [30, '30 dossiers · une personne suivie = un dossier.'],
  ])('heading for %i active records', (n, attendu) => {
    expect(sousTitreStation(n, traduire)).toBe(attendu);
  });
});

describe('suppressionPermise', () => {
  it.each([
    ['Léa MARTIN', true, true],
    ['  léa    martin ', true, true],
    ['Léa MARTIN', false, false],
    ['Léa MARTI', true, false],
    ['', true, false],
  ])('"%s", ticked %s → %s', (tape, coche, attendu) => {
    expect(suppressionPermise(tape, 'Léa MARTIN', coche)).toBe(attendu);
  });
});
