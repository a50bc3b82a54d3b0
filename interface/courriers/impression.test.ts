import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { copierTexte, echapperHtml, imprimerHtml, pageImpression, type PressePapiers } from './impression';

describe('echapperHtml', () => {
  it.each([
    ['markup and quotes', '<b class="x">A & B</b>', '&lt;b class=&quot;x&quot;&gt;A &amp; B&lt;/b&gt;'],
    ['the apostrophe stays', "l'aide", "l'aide"],
    ['an entity is escaped again, never decoded', '&amp;', '&amp;amp;'],
    ['a number', 12.5, '12.5'],
    ['null', null, ''],
    ['undefined', undefined, ''],
  ])('%s', (_, entree, attendu) => {
    expect(echapperHtml(entree)).toBe(attendu);
  });
});

describe('pageImpression', () => {
  const lire = (html: string) => new DOMParser().parseFromString(html, 'text/html');

  it('prints a title holding markup literally and renders the body fragment', () => {
    const page = pageImpression(
      '<b>Impôts</b>',
      'Année "2025"',
      '<h2>Revenus</h2><table><tr><td>1</td></tr></table>',
    );
    const doc = lire(page);
    expect(page.startsWith('<!doctype html><html lang="fr">')).toBe(true);
    expect(doc.title).toBe('<b>Impôts</b>');
    expect(doc.querySelector('h1')?.textContent).toBe('<b>Impôts</b>');
    expect(doc.querySelector('h1 b')).toBeNull();
    expect(doc.querySelector('.sous-titre')?.textContent).toBe('Année "2025"');
    expect(doc.querySelector('h2')?.textContent).toBe('Revenus');
    expect(doc.querySelectorAll('td')).toHaveLength(1);
    expect(doc.querySelector('meta[charset]')?.getAttribute('charset')).toBe('utf-8');
  });

  it('heads the page with the product name and domain and ends with the disclaimer', () => {
    const doc = lire(pageImpression('T', 'S', ''));
    expect(doc.querySelector('.bandeau .nom')?.textContent).toBe('ORV Lumesse');
    expect(doc.querySelector('.bandeau .domaine')?.textContent).toBe('orv-lumesse.fr');
    expect(doc.querySelector('.avertissement')?.textContent).toBe(
      "Document de préparation établi à partir de mes saisies via ORV Lumesse · aucun calcul d'impôt ni de droits, aucune valeur de déclaration : l'administration fait foi. · orv-lumesse.fr",
    );
    expect(doc.body.lastElementChild?.className).toBe('avertissement');
  });

  it('without a domain leaves the header end empty and ends the footer with " · "', () => {
    const doc = lire(
      pageImpression('T', 'S', '', { nomComplet: 'Nom <long>', nomCourt: 'Nom', domaine: '' }),
    );
    expect(doc.querySelector('.bandeau .nom')?.textContent).toBe('Nom <long>');
    expect(doc.querySelector('.bandeau .domaine')?.textContent).toBe('');
    expect(doc.querySelector('.avertissement')?.textContent?.endsWith("l'administration fait foi. · ")).toBe(
      true,
    );
  });

  it('sets the page margins to 0 and a narrower body spacing on paper', () => {
    const style = lire(pageImpression('T', 'S', '')).querySelector('style')?.textContent ?? '';
    expect(style).toContain('@page{margin:0}');
    expect(style).toContain('padding:16mm 18mm');
    expect(style).toContain('@media print{body{padding:12mm 14mm}}');
  });
});

describe('imprimerHtml', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    vi.useRealTimers();
    document.body.innerHTML = '';
  });

  it('writes the page into a hidden frame, prints it 150 ms later and removes the frame 4 s after', () => {
    imprimerHtml(pageImpression('Ma page', 'sous', '<p id="corps">corps</p>'));
    const cadre = document.querySelector('iframe');
    expect(cadre).not.toBeNull();
    expect(cadre!.style.visibility).toBe('hidden');
    expect(cadre!.style.position).toBe('fixed');
    expect(cadre!.style.width).toBe('0px');
    expect(cadre!.contentDocument?.getElementById('corps')?.textContent).toBe('corps');
    const imprimer = vi.fn();
    const focus = vi.fn();
    Object.assign(cadre!.contentWindow!, { print: imprimer, focus });
    vi.advanceTimersByTime(149);
    expect(imprimer).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(focus).toHaveBeenCalledTimes(1);
    expect(imprimer).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(3999);
    expect(document.querySelector('iframe')).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(document.querySelector('iframe')).toBeNull();
  });

  it('ignores a failing print and still removes the frame', () => {
    imprimerHtml('<p>x</p>');
    const cadre = document.querySelector('iframe')!;
    Object.assign(cadre.contentWindow!, {
      focus: () => {
        throw new Error('focus');
      },
      print: () => {
        throw new Error('print');
      },
    });
    expect(() => vi.advanceTimersByTime(150)).not.toThrow();
    vi.advanceTimersByTime(4000);
    expect(document.querySelector('iframe')).toBeNull();
  });

  it('gives each of two overlapping prints its own frame', () => {
    imprimerHtml('<p>un</p>');
    vi.advanceTimersByTime(1000);
    imprimerHtml('<p>deux</p>');
    expect(document.querySelectorAll('iframe')).toHaveLength(2);
    vi.advanceTimersByTime(3200);
    expect([...document.querySelectorAll('iframe')].map((f) => f.contentDocument?.body.textContent)).toEqual([
      'deux',
    ]);
    vi.advanceTimersByTime(1000);
    expect(document.querySelectorAll('iframe')).toHaveLength(0);
  });

  it('removes the frame at once when its document cannot be had', () => {
    const doc = document.implementation.createHTMLDocument('');
    const creer = doc.createElement.bind(doc);
    vi.spyOn(doc, 'createElement').mockImplementation((tag: string) => {
      const el = creer(tag);
      Object.defineProperty(el, 'contentDocument', { value: null });
      Object.defineProperty(el, 'contentWindow', { value: null });
      return el;
    });
    imprimerHtml('<p>x</p>', doc);
    expect(doc.querySelector('iframe')).toBeNull();
  });
});

describe('copierTexte', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const presse = (writeText: (t: string) => Promise<void>): PressePapiers => ({ writeText });

  it('gives "ok" when the clipboard takes the text', async () => {
    const ecrire = vi.fn(() => Promise.resolve());
    await expect(copierTexte('récap', 1200, presse(ecrire))).resolves.toBe('ok');
    expect(ecrire).toHaveBeenCalledWith('récap');
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ['a refusal', presse(() => Promise.reject(new DOMException('refusé', 'NotAllowedError')))],
    [
      'a write that raises',
      presse(() => {
        throw new Error('x');
      }),
    ],
    ['no clipboard', null],
    ['a clipboard without text write', {} as PressePapiers],
  ])('gives "selection" on %s, at once', async (_, p) => {
    await expect(copierTexte('x', 1200, p)).resolves.toBe('selection');
  });

  it('gives "selection" after the time limit when the clipboard never answers', async () => {
    let resultat: string | undefined;
    void copierTexte(
      'x',
      undefined,
      presse(() => new Promise(() => {})),
    ).then((r) => (resultat = r));
    await vi.advanceTimersByTimeAsync(1199);
    expect(resultat).toBeUndefined();
    await vi.advanceTimersByTimeAsync(1);
    expect(resultat).toBe('selection');
  });

  it('keeps "selection" when a late write succeeds after the timer', async () => {
    let accepter: () => void = () => {};
    const promesse = copierTexte(
      'x',
      100,
      presse(() => new Promise<void>((ok) => (accepter = ok))),
    );
    await vi.advanceTimersByTimeAsync(100);
    accepter();
    await expect(promesse).resolves.toBe('selection');
  });
});
