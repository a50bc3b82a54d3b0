import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { morceauxMarques, sansBalises, TexteMarque } from './TexteMarque';

afterEach(cleanup);

describe('texts with bold markers', () => {
  const remplir = (valeurs: Record<string, string>) => (s: string) =>
    s.replace(/\{(\w+)\}/g, (_t, k) => valeurs[k] ?? _t);

  it('bolds the marked part and inserts record data as plain text', () => {
    const modele = '<b>{n} échéance passée sans coche</b> : {titre}. Peut-être juste une coche oubliée.';
    expect(morceauxMarques(modele, remplir({ n: '1', titre: '<b>Loyer</b> **EDF**' }))).toEqual([
      { texte: '1 échéance passée sans coche', gras: true },
      { texte: ' : <b>Loyer</b> **EDF**. Peut-être juste une coche oubliée.', gras: false },
    ]);
  });

  it('reads "**" markers too, and removes "<b>" for a plain tooltip', () => {
    expect(morceauxMarques('a **b** c', (s) => s)).toEqual([
      { texte: 'a ', gras: false },
      { texte: 'b', gras: true },
      { texte: ' c', gras: false },
    ]);
    expect(sansBalises('Un <b>bâton</b> par mois')).toBe('Un bâton par mois');
  });
});

describe('TexteMarque', () => {
  it('renders the dictionary markers bold and a title from an imported file as plain text', () => {
    const { container } = render(
      <p>
        <TexteMarque
          cle="tableauLume.retard"
          valeurs={{ n: 1, titre: '<b>Loyer</b> <img src=x onerror=alert(1)> **EDF**' }}
        />
      </p>,
    );
    expect([...container.querySelectorAll('strong')].map((s) => s.textContent)).toEqual([
      '1 échéance passée sans coche',
    ]);
    expect(container.querySelector('img')).toBeNull();
    expect(container.textContent).toBe(
      '1 échéance passée sans coche : <b>Loyer</b> <img src=x onerror=alert(1)> **EDF**. Peut-être juste une coche oubliée.',
    );
  });
});
