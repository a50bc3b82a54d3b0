import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { nouvelIdCharge, formatMontant } from './constantes';
import { BadgeVerre } from './BadgeVerre';
import { Icone } from './Icone';
import { IconeEmoji } from './IconeEmoji';
import { IconeSource } from './IconeSource';
import { cleBudgetPoste, iconeDeEmoji, icones, iconesParEmoji, nomsIcones } from './icones';

afterEach(cleanup);

describe('the set', () => {
  it('holds the 92 names, each with a drawing, and 79 emoji', () => {
    expect(nomsIcones).toHaveLength(92);
    for (const nom of nomsIcones) expect(icones[nom].length, nom).toBeGreaterThan(0);
    expect(iconesParEmoji.size).toBe(79);
  });

  it.each([
    ['⚠️', 'attention'],
    ['⚠', 'attention'],
    ['🏛️', 'institution'],
    ['👨‍👩‍👧', 'famille'],
    ['🙂', null],
    [undefined, null],
  ])('the emoji %j is drawn by %j', (e, nom) => {
    expect(iconeDeEmoji(e)).toBe(nom);
  });

  it.each([
    ['chg_loyer', 'budget_loyer'],
    ['d_alim', 'budget_alim'],
    ['credits', 'budget_credits'],
    ['chg_chauffage', 'budget_autres'],
    [null, 'budget_autres'],
  ])('cleBudgetPoste(%j) = %s', (id, nom) => {
    expect(cleBudgetPoste(id)).toBe(nom);
  });

  it('a charge id made by nouvelIdCharge is none of the eight posts', () => {
    const id = nouvelIdCharge({ maintenant: () => new Date(1_700_000_000_000), aleatoire: () => 0.5 });
    expect(id).toBe('d_' + (1_700_000_000_000).toString(36) + 'iii');
    expect(cleBudgetPoste(id)).toBe('budget_autres');
  });

  it('formatMontant gives two decimals, 0 when not a number', () => {
    expect(formatMontant(1234.5)).toBe('1\u202f234,50 €');
    expect(formatMontant('abc')).toBe('0,00 €');
    expect(formatMontant(undefined)).toBe('0,00 €');
  });
});

describe('Icone', () => {
  it('an unknown name draws the question mark, faded and marked', () => {
    const { container } = render(<Icone nom="licorne" />);
    const svg = container.querySelector('svg')!;
    expect(svg.getAttribute('data-icone-inconnue')).toBe('licorne');
    expect(svg.style.opacity).toBe('0.7');
    expect(svg.querySelector('path')!.getAttribute('d')).toMatch(/^M9\.1 9\.4/);
  });

  it('is an image named by its label, else hidden from assistive technology', () => {
    const { container } = render(
      <>
        <Icone nom="maison" label="Logement" taille={32} />
        <Icone nom="euro" />
      </>,
    );
    const image = screen.getByRole('img', { name: 'Logement' });
    expect(image.getAttribute('width')).toBe('32');
    expect(container.querySelectorAll('svg')[1].getAttribute('aria-hidden')).toBe('true');
  });

  it('alone in a bordered button it aligns at −3 px; inside a sentence it centres on the letters', () => {
    const { container } = render(
      <>
        <button style={{ border: '1px solid #ccc' }}>
          <Icone nom="plus" taille={20} />
        </button>
        <p>
          Ajouter <Icone nom="plus" taille={20} /> une ligne
        </p>
        <span>
          <span>
            <Icone nom="plus" taille={16} />
          </span>
          texte
        </span>
        <Icone nom="plus" style={{ verticalAlign: 'middle' }} />
      </>,
    );
    const [seul, phrase, profond, impose] = container.querySelectorAll('svg');
    expect(seul.style.verticalAlign).toBe('-3px');
    expect(phrase.style.verticalAlign).toBe('calc(0.38em - 10px)');
    expect(phrase.style.transform).toBe('translateY(0.06em)');
    expect(profond.style.verticalAlign).toBe('calc(0.38em - 8px)');
    expect(impose.style.verticalAlign).toBe('middle');
  });

  it('aligns again when the element around it starts or stops drawing a box', () => {
    const Phrase = ({ cadre }: { cadre: boolean }) => (
      <span>
        <span style={cadre ? { border: '1px solid #ccc' } : undefined}>
          <Icone nom="plus" taille={16} />
        </span>{' '}
        texte
      </span>
    );
    const { container, rerender } = render(<Phrase cadre={false} />);
    const svg = container.querySelector('svg')!;
    expect(svg.style.verticalAlign).toBe('calc(0.38em - 8px)');
    rerender(<Phrase cadre />);
    expect(svg.style.verticalAlign).toBe('-3px');
    rerender(<Phrase cadre={false} />);
    expect(svg.style.verticalAlign).toBe('calc(0.38em - 8px)');
  });

  it('IconeEmoji and IconeSource fall back to the emoji as text', () => {
    const { container } = render(
      <>
        <IconeEmoji e="🙂" />
        <IconeSource cle="activite" e="🎨" />
        <IconeSource cle="salaire" e="💼" />
        <IconeSource cle="inconnue" e="🦄" />
      </>,
    );
    expect(container.textContent).toBe('🙂🦄');
    expect(container.querySelectorAll('svg')).toHaveLength(2);
  });
});

describe('BadgeVerre', () => {
  it('rounds its corners to 0.32 of its side and sizes its icon to half', () => {
    const { container } = render(<BadgeVerre nom="euro" taille={44} tint="#E86F1A" />);
    const tuile = container.querySelector('.badge-verre') as HTMLElement;
    expect(tuile.style.borderRadius).toBe('14px');
    expect(tuile.style.getPropertyValue('--tint')).toBe('#E86F1A');
    expect(tuile.querySelector('svg')!.getAttribute('width')).toBe('22');
  });

  it('with a text and a label, it is an image named by the label and the text is hidden', () => {
    render(<BadgeVerre texte="AB" label="Alice Bernard" taille={40} />);
    const tuile = screen.getByRole('img', { name: 'Alice Bernard' });
    const texte = tuile.firstElementChild as HTMLElement;
    expect(texte.textContent).toBe('AB');
    expect(texte.getAttribute('aria-hidden')).toBe('true');
    expect(texte.style.fontSize).toBe('12px');
  });
});
