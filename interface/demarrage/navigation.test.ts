import { describe, expect, it } from 'vitest';
import {
  enteteVue,
  ecransPro,
  ongletsDuGroupe,
  placeMolette,
  traduireSinon,
  type Traduction,
} from './navigation';
import { traduire } from '../services/langue';

const t = traduire as Traduction;
/** A language that knows no key at all. */
const rien: Traduction = (cle) => cle;

describe('ongletsDuGroupe', () => {
  it.each([
    ['dashboard', []],
    ['saisie', []],
    ['organismes', []],
    ['profil', []],
    ['partage', []],
    ['fichier', []],
    ['contrats', ['documents', 'contrats']],
    ['impots', ['courriers', 'demarches', 'impots', 'caf']],
    ['suivi', ['as', 'suivi']],
  ] as const)('%s', (id, attendus) => expect(ongletsDuGroupe(id)).toEqual(attendus));
});

describe('enteteVue', () => {
  it('has no header for the screens that draw their own', () => {
    for (const id of ['saisie', 'net', 'documents', 'organismes', 'pro', 'partagePro'] as const)
      expect(enteteVue(t, false, id)).toBeNull();
  });

  it('gives the workspace its own titles and no calendar subtitle', () => {
    expect(enteteVue(t, true, 'as')).toMatchObject({ titre: 'Mes contacts pro', info: null });
    expect(enteteVue(t, true, 'suivi')?.sousTitre).toBe(
      "Vos notes personnelles : ce qui a été dit, ce qu'il reste à faire",
    );
    expect(enteteVue(t, true, 'calendrier')).toMatchObject({
      titre: 'Calendrier & rappels',
      sousTitre: null,
    });
  });

  it('puts the subtitles of the accompaniment screens in an information mark outside the workspace', () => {
    const as = enteteVue(t, false, 'as');
    expect(as?.sousTitre).toBeNull();
    expect(as?.info).toMatch(/^Les personnes qui vous accompagnent/);
    expect(enteteVue(t, false, 'suivi')?.info).toMatch(/^Notes datées : l'outil du rendez-vous\. Ce qui/);
    expect(enteteVue(t, false, 'partage')?.note).toBe(
      '(fichier lisible seulement avec ORV Lumesse, par un professionnel qui en est équipé)',
    );
  });

  it('falls back to the French table in a language that lacks the keys', () => {
    expect(traduireSinon(rien, 'nav.g_net', 'Mon net')).toBe('Mon net');
    expect(enteteVue(rien, false, 'dettes')).toMatchObject({
      titre: 'Dettes & plans de remboursement',
      sousTitre: expect.stringMatching(/^Une dette est un plan/),
    });
  });
});

describe('the month wheel and the workspace screens', () => {
  it.each([
    [false, 'dashboard', 'entete'],
    [false, 'net', 'sous-onglets'],
    [false, 'coach', null],
  ] as const)('workspace %s, %s → %s', (pro, id, place) => expect(placeMolette(pro, id)).toBe(place));

  it('allows the workspace groups and the letters', () => {
    expect([...ecransPro].sort()).toEqual(
      ['as', 'calendrier', 'courriers', 'documents', 'organismes', 'partagePro', 'pro', 'suivi'].sort(),
    );
  });
});
