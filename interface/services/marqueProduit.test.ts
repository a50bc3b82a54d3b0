import { describe, expect, it } from 'vitest';
import {
  marqueProduit,
  nomCompletProduit,
  nomCourtProduit,
  produitCourant,
  resoudreProduit,
} from './marqueProduit';

describe('product identity', () => {
  it('derives both names from the brand parts', () => {
    expect(marqueProduit.motAvant + marqueProduit.motAccent).toBe(marqueProduit.nom);
    expect([nomCourtProduit, nomCompletProduit]).toEqual(['ORV Lumesse', 'ORV Lumesse']);
  });

  it('this build is for lumesse', () => {
    expect(resoudreProduit(produitCourant)).toBe('lumesse');
  });

  it.each([
    ['', 'sorelle'],
    ['   ', 'sorelle'],
    [undefined, 'sorelle'],
    [' suite ', 'suite'],
    ['sorelle', 'sorelle'],
  ])('resoudreProduit(%j) is %s', (valeur, attendu) => {
    expect(resoudreProduit(valeur)).toBe(attendu);
  });

  it.each(['Lumesse', 'autre'])('refuses an unknown product %j, with no fallback', (valeur) => {
    expect(() => resoudreProduit(valeur)).toThrow(
      new Error(
        `PRODUIT="${valeur}" est inconnu. Produits connus : lumesse, sorelle, suite. ` +
          "Un repli silencieux livrerait l'AUTRE logiciel — écrans et vocabulaire compris.",
      ),
    );
  });
});
