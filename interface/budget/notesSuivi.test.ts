import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { envAu } from '../modele/testOutils';
import {
  extraitNote,
  messageSuppressionNote,
  modifierNote,
  noteAGarder,
  notesAffichees,
  nouvelleNote,
  retirerNote,
  stockerNote,
  type NoteSuivi,
} from './notesSuivi';

const note = (id: string, date: string, texte = '', auteur = ''): NoteSuivi => ({ id, date, texte, auteur });

describe('dated notes', () => {
  it('shows the newest date first, undated notes last, equal dates in stored order, the pending note on top', () => {
    const notes = [note('a', '2025-03-01'), note('b', ''), note('c', '2025-05-02'), note('d', '2025-03-01')];
    const enAttente = note('p', '2025-06-15');
    expect(notesAffichees(notes, enAttente).map((n) => n.id)).toEqual(['p', 'c', 'a', 'd', 'b']);
    expect(notesAffichees(notes, null).map((n) => n.id)).toEqual(['c', 'a', 'd', 'b']);
  });

  it('keeps a pending note apart until its text or author holds something', () => {
    const n = nouvelleNote(envAu(2025, 6, 15));
    expect(n).toEqual({
      id: `sn${new Date(2025, 5, 15, 12).getTime()}`,
      date: '2025-06-15',
      auteur: '',
      texte: '',
    });
    expect(noteAGarder({ ...n, date: '2025-01-01' })).toBe(false);
    expect(noteAGarder({ ...n, texte: '   ' })).toBe(false);
    expect(noteAGarder({ ...n, texte: 'a' })).toBe(true);
    expect(noteAGarder({ ...n, auteur: 'Mme R.' })).toBe(true);
    const p = stockerNote({ suiviSocial: [note('x', '2024-01-01')] }, { ...n, texte: 'a' });
    expect(p.suiviSocial.map((x: NoteSuivi) => x.id)).toEqual([n.id, 'x']);
  });

  it('edits and removes a stored note by id, the same profile when nothing changes', () => {
    const p = { suiviSocial: [note('a', '2025-01-01', 't')] };
    expect(modifierNote(p, 'a', { texte: 't' })).toBe(p);
    expect(modifierNote(p, 'a', { texte: 'u' }).suiviSocial[0]).toEqual(note('a', '2025-01-01', 'u'));
    expect(retirerNote(p, 'b')).toBe(p);
    expect(retirerNote(p, 'a').suiviSocial).toEqual([]);
  });

  it('quotes 70 characters of a longer text, whitespace collapsed, with an ellipsis', () => {
    const cent = 'x'.repeat(100);
    expect(extraitNote(cent)).toBe('x'.repeat(70) + '…');
    expect(extraitNote('  a\n\n b  ')).toBe('a b');
    expect(extraitNote('y'.repeat(70))).toBe('y'.repeat(70));
  });

  it.each([
    [
      'a note of the 1st, in French',
      note('a', '2025-03-01', 'Point sur le budget'),
      'Supprimer définitivement la note du 1er mars 2025 ?\n\n« Point sur le budget »\n\nCette action ne peut pas être annulée.',
    ],
    [
      'an undated empty note',
      note('b', ''),
      'Supprimer définitivement la note du sans date ?\n\n(note vide)\n\nCette action ne peut pas être annulée.',
    ],
    [
      'an agreement by its author, in any case',
      note('c', '2025-04-12', 'Mensualités de 50 €', 'Note d’ACCORD'),
      'Supprimer définitivement la note du 12 avril 2025 ?\n\n« Mensualités de 50 € »\n\n' +
        'Cette note trace un accord d’échéancier. La dette qui s’y réfère perdra sa trace écrite.\n\n' +
        'Cette action ne peut pas être annulée.',
    ],
  ])('asks before deleting %s', (_cas, n, attendu) => {
    expect(messageSuppressionNote(traduire, n, 'fr-FR', 'fr')).toBe(attendu);
  });

  it('warns about an agreement when the text mentions a schedule, with or without accents', () => {
    for (const texte of ['voir échéancier', 'ECHEANCIER signé']) {
      expect(messageSuppressionNote(traduire, note('d', '2025-04-12', texte), 'fr-FR', 'fr')).toContain(
        'accord d’échéancier',
      );
    }
    const long = messageSuppressionNote(traduire, note('e', '2025-04-12', 'z'.repeat(100)), 'fr-FR', 'fr');
    expect(long).toContain(`« ${'z'.repeat(70)}… »`);
  });
});
