import { describe, expect, it } from 'vitest';
import { trouverAccompagnementSocial } from './accompagnementSocial';

describe('trouverAccompagnementSocial', () => {
  it.each([
    ['no contact', [], null],
    [
      'the exact type wins over an earlier match by name',
      [
        { type: 'Mairie', nom: 'Conseil départemental' },
        { type: 'Accompagnement social', nom: 'Mme B' },
      ],
      1,
    ],
    [
      'else the first whose type or name matches, any case',
      [{ type: 'CAF' }, { type: 'Mairie', nom: 'CCAS – ASSISTANTE' }, { type: 'Social' }],
      1,
    ],
    ['a type that only differs by case is a match by word', [{ type: 'accompagnement Social' }], 0],
    ['items that are not contacts are skipped', [null, 'x', { type: 'Banque' }], null],
  ])('%s', (_cas, organismes, attendu) => {
    const r = trouverAccompagnementSocial({ organismes });
    expect(r?.idx ?? null).toBe(attendu);
    if (r) expect(r.org).toBe(organismes[r.idx]);
  });

  it('reads a profile without contacts', () => {
    expect(trouverAccompagnementSocial({})).toBeNull();
    expect(trouverAccompagnementSocial(null)).toBeNull();
  });
});
