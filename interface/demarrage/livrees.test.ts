import { afterEach, describe, expect, it } from 'vitest';
import { appliquerLivree, ecouterContraste, livrees, surchargesContraste } from './livrees';

/** The page's window with a contrast preference the test switches. */
function fenetreContraste(plus: boolean) {
  const ecouteurs = new Set<() => void>();
  const requete = {
    get matches() {
      return plus;
    },
    addEventListener: (_t: string, e: () => void) => ecouteurs.add(e),
    removeEventListener: (_t: string, e: () => void) => ecouteurs.delete(e),
  };
  const fenetre = { document, matchMedia: () => requete } as unknown as Window;
  return {
    fenetre,
    basculer(v: boolean) {
      plus = v;
      for (const e of [...ecouteurs]) e();
    },
    ecouteurs,
  };
}

const racine = document.documentElement;
const prop = (p: string) => racine.style.getPropertyValue(p);

afterEach(() => {
  racine.removeAttribute('style');
  racine.removeAttribute('data-livree');
  racine.classList.remove('contraste-renforce');
});

describe('appliquerLivree', () => {
  it('writes every platine property, taking platine values for what a theme lacks', () => {
    const { fenetre } = fenetreContraste(false);
    expect(appliquerLivree('platine-chaud', fenetre)).toBe('platine-chaud');
    expect(racine.getAttribute('data-livree')).toBe('platine-chaud');
    expect(prop('--line')).toBe('#D6CEBC');
    expect(prop('--blue')).toBe('#2E5FC4');
    expect(prop('--switch-piste')).toBe(livrees.platine['--switch-piste']);
    for (const p of Object.keys(livrees.platine)) expect(prop(p), p).not.toBe('');
  });

  it('an unknown name applies platine', () => {
    const { fenetre } = fenetreContraste(false);
    expect(appliquerLivree('nuit', fenetre)).toBe('platine');
    expect(racine.getAttribute('data-livree')).toBe('platine');
    expect(prop('--bg')).toBe('#F0F3F8');
  });

  it('under more contrast adds the overrides and the class', () => {
    const { fenetre } = fenetreContraste(true);
    appliquerLivree('origine', fenetre);
    expect(racine.classList.contains('contraste-renforce')).toBe(true);
    for (const [p, v] of Object.entries(surchargesContraste)) expect(prop(p)).toBe(v);
    expect(prop('--blue')).toBe('#0071e3');
  });
});

describe('contrast listener', () => {
  it('re-applies the theme named on the root at each change, both ways', () => {
    const { fenetre, basculer, ecouteurs } = fenetreContraste(false);
    const arreter = ecouterContraste(fenetre);
    expect(prop('--slate')).toBe(''); // nothing written at start
    basculer(true);
    expect(racine.getAttribute('data-livree')).toBe('platine');
    expect(prop('--slate')).toBe('#16243A');
    expect(racine.classList.contains('contraste-renforce')).toBe(true);
    basculer(false);
    expect(prop('--slate')).toBe('#1C2B42');
    expect(racine.classList.contains('contraste-renforce')).toBe(false);
    racine.setAttribute('data-livree', 'origine');
    basculer(true);
    expect(prop('--blue')).toBe('#0071e3');
    arreter();
    expect(ecouteurs.size).toBe(0);
  });

  it('a window without media queries registers nothing and does not throw', () => {
    expect(() => ecouterContraste({ document } as unknown as Window)()).not.toThrow();
  });
});
