// Product identity: fixed for the life of the page.

export interface MarqueProduit {
  readonly id: string;
  /** Display name, equal to the full name. */
  readonly nom: string;
  /** Leading part of the brand name. */
  readonly motAvant: string;
  /** Accented part of the brand name (drawn in the accent colour). */
  readonly motAccent: string;
  /** Trailing part of the brand name. */
  readonly motApres: string;
  /** Web domain shown in printed pages and legal texts, and filling {domaine}. */
  readonly domaine: string;
  /** Whether the full terms are published online. */
  readonly conditionsEnLigne: boolean;
  /** Contact address shown by the legal notices. */
  readonly email: string;
}

export const marqueProduit: MarqueProduit = {
  id: 'orv-lumesse',
  nom: 'ORV Lumesse',
  motAvant: 'ORV Lumess',
  motAccent: 'e',
  motApres: '',
  domaine: 'orv-lumesse.fr',
  conditionsEnLigne: false,
  email: 'contact@orv-lumesse.fr',
};

/** Fills {marque}, titles every native error and warning dialog. */
export const nomCourtProduit = marqueProduit.motAvant + marqueProduit.motAccent;
/** Heads printed pages and the terms dialog. */
export const nomCompletProduit = marqueProduit.motAvant + marqueProduit.motAccent + marqueProduit.motApres;

export const produitsConnus = ['lumesse', 'sorelle', 'suite'] as const;
export type IdProduit = (typeof produitsConnus)[number];

/** Name of the build setting that chooses the product. */
export const NOM_REGLAGE_PRODUIT = 'PRODUIT';

/** The product this interface is built for (the build setting's value). */
export const produitCourant: string = 'lumesse';

/**
 * Resolves the product setting. An empty setting gives the suite's default product;
 * an unknown one is an error, never a silent fallback, so that a build cannot ship
 * the screens and wording of another product.
 */
export function resoudreProduit(valeur: string | null | undefined): IdProduit {
  const texte = (valeur ?? '').trim();
  if (texte === '') return 'sorelle';
  if (!(produitsConnus as readonly string[]).includes(texte)) {
    throw new Error(
      `${NOM_REGLAGE_PRODUIT}="${texte}" est inconnu. Produits connus : ${produitsConnus.join(', ')}. ` +
        "Un repli silencieux livrerait l'AUTRE logiciel — écrans et vocabulaire compris.",
    );
  }
  return texte as IdProduit;
}
