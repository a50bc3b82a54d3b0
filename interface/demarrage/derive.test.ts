import { describe, expect, it } from 'vitest';
import { REPOS_DERIVE_MS, deriveEnCours, type EtatFenetre } from './derive';

describe('deriveEnCours', () => {
  const pret: EtatFenetre = {
    visible: true,
    active: true,
    mouvementReduit: false,
    halosMasques: false,
    derniereActivite: 1000,
  };
  it.each<[string, Partial<EtatFenetre>, number, boolean]>([
    ['while the window is shown, active and used', {}, 1000 + REPOS_DERIVE_MS - 1, true],
    ['once the window has not been used for a while', {}, 1000 + REPOS_DERIVE_MS, false],
    ['in a hidden or minimised window', { visible: false }, 1000, false],
    ['in a window left for another', { active: false }, 1000, false],
    ['under reduced motion', { mouvementReduit: true }, 1000, false],
    ['when the halos are not drawn', { halosMasques: true }, 1000, false],
  ])('the halos drift %s: %s', (_cas, changement, maintenant, attendu) => {
    expect(deriveEnCours({ ...pret, ...changement }, maintenant)).toBe(attendu);
  });
});
