// Themes: sets of custom properties written on the document root. None is applied at
// start: the stylesheet's defaults give the look until the system's contrast preference
// changes, and then the theme named on the root is written again with, under more
// contrast, the overrides that darken the inks and lines.

export type ProprietesLivree = Readonly<Record<string, string>>;

const platine: ProprietesLivree = {
  '--blue': '#2E5FC4',
  '--blue2': '#3E6FD9',
  '--ink': '#101B2D',
  '--slate': '#1C2B42',
  '--muted': '#42536F',
  '--faint': '#4E5D76',
  '--line': '#BFCBDC',
  '--bg': '#F0F3F8',
  '--halo1': '#BCD4F4',
  '--halo2': '#D4CEEE',
  '--verre': 'rgba(255,255,255,.64)',
  '--verre-bord': 'rgba(255,255,255,.9)',
  '--ombre-carte': '0 18px 44px rgba(38,52,84,.13), inset 0 1px 0 rgba(255,255,255,.95)',
  '--r-carte': '18px',
  '--r-bouton': '999px',
  '--btn-grad': 'linear-gradient(180deg,#7AA1E8 0%,#3E6FD9 28%,#2E5FC4 72%,#2550A8 100%)',
  '--btn-ombre':
    '0 12px 26px -6px rgba(46,95,196,.55), 0 2px 5px rgba(16,27,45,.18), inset 0 1.5px 0 rgba(255,255,255,.5), inset 0 -2px 4px rgba(16,27,45,.28)',
  '--hero-grad': 'linear-gradient(135deg,#16243C,#2E4A77 60%,#46699F)',
  '--hero-ombre': '0 24px 52px -14px rgba(22,36,60,.55)',
  '--courbe': 'cubic-bezier(.22,1,.36,1)',
  '--halos-opacite': '0.55',
  '--switch-piste': 'linear-gradient(180deg, rgba(34,52,84,.10), rgba(34,52,84,.045))',
  '--switch-pouce-ombre': '0 3px 12px rgba(38,52,84,.26), inset 0 1px 0 #fff',
};

export const livrees: Readonly<Record<string, ProprietesLivree>> = {
  platine,
  origine: {
    '--blue': '#0071e3',
    '--blue2': '#2563eb',
    '--ink': '#1d1d1f',
    '--slate': '#1e293b',
    '--muted': '#64748b',
    '--faint': '#94a3b8',
    '--line': '#e2e8f0',
    '--bg': '#f5f5f7',
    '--halo1': '#e9f2ff',
    '--halo2': '#e6fbf6',
    '--verre': '#ffffff',
    '--verre-bord': '#eef1f6',
    '--ombre-carte': '0 6px 22px -8px rgba(16,24,40,.10)',
    '--r-carte': '16px',
    '--r-bouton': '11px',
    '--btn-grad': 'linear-gradient(135deg,#0071e3,#2563eb)',
    '--btn-ombre': '0 6px 16px -6px rgba(0,113,227,.55)',
    '--hero-grad': 'linear-gradient(135deg,#0a5bd0 0%,#0d8fc0 55%,#10b5b0 100%)',
    '--hero-ombre': '0 16px 36px -14px rgba(10,91,208,.55)',
    '--courbe': 'ease',
    '--halos-opacite': '0.35',
    '--switch-piste': 'linear-gradient(180deg, rgba(34,52,84,.06), rgba(34,52,84,.02))',
    '--switch-pouce-ombre': '0 1px 6px rgba(38,52,84,.18), inset 0 1px 0 #fff',
  },
  // Only what differs from platine: the rest is written from platine.
  'platine-chaud': {
    '--line': '#D6CEBC',
    '--bg': '#F5F3ED',
    '--halo1': '#E5DAC0',
    '--halo2': '#CBD4EA',
    '--verre': 'rgba(255,254,250,.66)',
    '--ombre-carte': '0 18px 44px rgba(94,84,52,.12), inset 0 1px 0 rgba(255,255,255,.96)',
  },
};

/** Written over the theme when the system asks for more contrast. */
export const surchargesContraste: ProprietesLivree = {
  '--slate': '#16243A',
  '--muted': '#2E3F5C',
  '--faint': '#42536F',
  '--line': '#8B98AF',
  '--verre': 'rgba(255,255,255,.93)',
  '--verre-bord': 'rgba(28,43,66,.35)',
};

const REQUETE_CONTRASTE = '(prefers-contrast: more)';

function contrasteDemande(fenetre: Window | null | undefined): boolean {
  try {
    return fenetre?.matchMedia?.(REQUETE_CONTRASTE)?.matches === true;
  } catch {
    return false;
  }
}

/** Writes a theme (platine when the name is unknown) on the document root; returns the name applied. */
export function appliquerLivree(nom: string, fenetre: Window | null | undefined = globalThis.window): string {
  const racine = fenetre?.document?.documentElement;
  if (!racine) return Object.hasOwn(livrees, nom) ? nom : 'platine';
  const connue = Object.hasOwn(livrees, nom);
  const theme = connue ? livrees[nom] : platine;
  racine.setAttribute('data-livree', nom);
  for (const propriete of Object.keys(platine)) {
    racine.style.setProperty(propriete, theme[propriete] ?? platine[propriete]);
  }
  if (contrasteDemande(fenetre)) {
    for (const [propriete, valeur] of Object.entries(surchargesContraste)) {
      racine.style.setProperty(propriete, valeur);
    }
    racine.classList.add('contraste-renforce');
  } else {
    racine.classList.remove('contraste-renforce');
  }
  const applique = connue ? nom : 'platine';
  racine.setAttribute('data-livree', applique);
  return applique;
}

/**
 * Start-up: re-applies the theme named on the root at every change of the system's
 * contrast preference. Registered once per page; returns the function that stops it.
 */
export function ecouterContraste(fenetre: Window | null | undefined = globalThis.window): () => void {
  try {
    const requete = fenetre?.matchMedia?.(REQUETE_CONTRASTE);
    if (!requete) return () => {};
    const surChangement = () => {
      try {
        const nom = fenetre?.document?.documentElement?.getAttribute('data-livree') ?? 'platine';
        appliquerLivree(nom, fenetre);
      } catch {
        // the theme stays as it was
      }
    };
    requete.addEventListener('change', surChangement);
    return () => requete.removeEventListener('change', surChangement);
  } catch {
    return () => {};
  }
}
