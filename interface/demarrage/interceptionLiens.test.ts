import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { interceptionLiens } from './interceptionLiens';
import { installerPontFactice } from '../../tests/outils/pontFactice';

function cliquer(html: string): MouseEvent {
  document.body.innerHTML = html;
  const cible = document.querySelector('[data-cible]') ?? document.body.firstElementChild!;
  const clic = new MouseEvent('click', { bubbles: true, cancelable: true });
  cible.dispatchEvent(clic);
  return clic;
}

let retirer: () => void;
beforeEach(() => {
  retirer = interceptionLiens();
});
afterEach(() => {
  retirer();
  delete globalThis.__ORV_NATIF__;
  document.body.innerHTML = '';
});

describe('inside the shell', () => {
  let factice: ReturnType<typeof installerPontFactice>;
  beforeEach(() => {
    factice = installerPontFactice({ ouvrir_lien: () => null });
  });

  it.each([
    ['https', '<a href="https://exemple.fr/aide">aide</a>', 'https://exemple.fr/aide'],
    ['https in capitals', '<a href="HTTPS://EXEMPLE.FR">aide</a>', 'HTTPS://EXEMPLE.FR'],
    ['http', '<a href="http://exemple.fr">x</a>', 'http://exemple.fr'],
    ['mailto', '<a href="mailto:as@exemple.fr">écrire</a>', 'mailto:as@exemple.fr'],
    ['tel', '<a href="tel:+33100000000">appeler</a>', 'tel:+33100000000'],
    [
      'a click inside the anchor',
      '<a href="https://exemple.fr"><b data-cible>gras</b></a>',
      'https://exemple.fr',
    ],
    ['surrounding spaces', '<a href="  https://exemple.fr ">x</a>', 'https://exemple.fr'],
  ])('%s: opens with the system handler, the page stays', async (_cas, html, url) => {
    const clic = cliquer(html);
    expect(clic.defaultPrevented).toBe(true);
    await Promise.resolve();
    expect(factice.appels).toStrictEqual([{ nom: 'ouvrir_lien', args: { url } }]);
  });

  it.each([
    ['a place in the page', '<a href="#haut">haut</a>'],
    ['a relative link', '<a href="aide.html">aide</a>'],
    ['a data download', '<a href="data:text/plain,x" download="x.txt">x</a>'],
    ['a blob download', '<a href="blob:http://localhost/abc" download="x.zip">x</a>'],
    ['an anchor without href', '<a>rien</a>'],
    ['an element outside any anchor', '<button>ok</button>'],
  ])('%s is left alone', async (_cas, html) => {
    const clic = cliquer(html);
    expect(clic.defaultPrevented).toBe(false);
    await Promise.resolve();
    expect(factice.appels).toEqual([]);
  });
});

it('outside the shell, links behave as in a browser', () => {
  const clic = cliquer('<a href="https://exemple.fr">x</a>');
  expect(clic.defaultPrevented).toBe(false);
});
