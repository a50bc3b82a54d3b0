import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { ChampLibelle } from './ChampLibelle';
import { TexteGras } from './TexteGras';
import { TexteRiche } from './TexteRiche';

afterEach(cleanup);

/** The rendered text with bold passages framed by [ ]. */
function lu(element: HTMLElement): string {
  let s = '';
  for (const n of element.childNodes) s += n.nodeName === 'STRONG' ? `[${n.textContent}]` : n.textContent;
  return s;
}

describe('bold markers', () => {
  it.each([
    ['a **b** c**d', 'a [b] c[d]', 'a [b] c**d'],
    ['**un**\n**deux**', '[un]\n[deux]', '[un]\n[deux]'],
    ['sur **deux\nlignes** ici', 'sur [deux\nlignes] ici', 'sur [deux\nlignes] ici'],
    ['rien', 'rien', 'rien'],
    ['', '', ''],
  ])('%j: TexteGras %j, TexteRiche %j', (texte, gras, riche) => {
    const a = render(
      <p>
        <TexteGras s={texte} />
      </p>,
    ).container.firstElementChild as HTMLElement;
    const b = render(<p>{TexteRiche(texte)}</p>).container.firstElementChild as HTMLElement;
    expect(lu(a)).toBe(gras);
    expect(lu(b)).toBe(riche);
  });

  it('keeps a placeholder as a piece of its own', () => {
    expect(TexteRiche('Bonjour {nom}, **vu**')).toHaveLength(4);
    expect(TexteRiche('Bonjour {nom}, **vu**').slice(0, 3)).toEqual(['Bonjour ', '{nom}', ', ']);
  });

  it('shows markup in record texts as text, never as HTML', () => {
    const texte = '<img src=x onerror="alert(1)"> **<b>gras</b>**';
    const { container } = render(
      <div>
        <p>
          <TexteGras s={texte} />
        </p>
        <p>{TexteRiche(texte)}</p>
      </div>,
    );
    expect(container.querySelector('img, b')).toBeNull();
    expect(container.querySelectorAll('strong')[0].textContent).toBe('<b>gras</b>');
  });

  it('ChampLibelle is a label of class fld with its caption, then the field', () => {
    const { container, getByLabelText } = render(
      <ChampLibelle l="Nom">
        <input />
      </ChampLibelle>,
    );
    expect(container.querySelector('label.fld > span')!.textContent).toBe('Nom');
    expect(getByLabelText('Nom').tagName).toBe('INPUT');
  });
});
