import { describe, expect, it } from 'vitest';
import { lienMail, lienTel, numerosAffiches } from './liensContact';

describe('call and mail links', () => {
  it.each([
    ['06 12 34 56 78', 'tel:0612345678'],
    ['+33 6 12 34 56 78', 'tel:+33612345678'],
    ['+44 (0)20 7946-0958', 'tel:+4402079460958'],
    ['01.23.45.67.89 poste 12', 'tel:012345678912'],
    ['javascript:alert(1)', 'tel:1'],
    ['  ', null],
    ['appeler', null],
  ])('lienTel(%j) is %j', (numero, attendu) => {
    expect(lienTel(numero)).toBe(attendu);
  });

  it.each([
    ['  marie.roux@ccas.fr ', 'mailto:marie.roux@ccas.fr'],
    ['marie roux@ccas.fr', 'mailto:marieroux@ccas.fr'],
    ['a@b.fr?cc=tous@x.fr', null],
    ['a@b.fr?subject=Urgent&body=hello', 'mailto:a@b.fr%3Fsubject%3DUrgent%26body%3Dhello'],
    ["o'neil@site.ie", "mailto:o'neil@site.ie"],
    ['pas une adresse', null],
    ['', null],
  ])('lienMail(%j) is %j', (adresse, attendu) => {
    expect(lienMail(adresse)).toBe(attendu);
  });

  it('keeps the numbers that are not blank, in the given order', () => {
    expect(
      numerosAffiches([
        { cle: 'tel', numero: '  ', libelle: 'Téléphone' },
        { cle: 'portable', numero: '06 11 22 33 44', libelle: 'Portable' },
      ]),
    ).toEqual([{ cle: 'portable', numero: '06 11 22 33 44', libelle: 'Portable' }]);
  });
});
