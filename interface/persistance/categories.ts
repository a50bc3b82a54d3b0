// The labels the user added beside the built-in ones (document issuers and
// types, senders of received mail, kinds of accompaniment), stored apart from
// the records: removing one changes no record.

import { estObjet } from '../modele/commun';
import { cleCategories } from '../services/cles';
import { ecrireTexte, lireJson, stockageParDefaut, type Stockage } from '../services/stockage';

const LONGUEUR_MAX = 48;
const ELEMENTS_MAX = 100;

export const listesCategories = ['docSources', 'docTypes', 'expediteurs', 'accompagnements'] as const;
export type ListeCategories = (typeof listesCategories)[number];
export type CategoriesPerso = Record<ListeCategories, string[]>;

/** Runs of white space made one space, trimmed, cut to 48 units and trimmed again; null when empty. */
export function nettoyerCategorie(texte: unknown): string | null {
  if (typeof texte !== 'string') return null;
  const propre = texte.replace(/\s+/g, ' ').trim().slice(0, LONGUEUR_MAX).trim();
  return propre === '' ? null : propre;
}

const cleComparaison = (texte: string) => texte.toLowerCase();

function nettoyerListe(valeur: unknown): string[] {
  if (!Array.isArray(valeur)) return [];
  const vus = new Set<string>();
  const liste: string[] = [];
  for (const item of valeur) {
    const propre = nettoyerCategorie(item);
    if (propre === null || vus.has(cleComparaison(propre))) continue;
    vus.add(cleComparaison(propre));
    liste.push(propre);
  }
  return liste.slice(0, ELEMENTS_MAX);
}

export function lireCategoriesPerso(stockage: Stockage | null = stockageParDefaut()): CategoriesPerso {
  const stocke = lireJson(stockage, cleCategories);
  const source = estObjet(stocke) ? stocke : {};
  return {
    docSources: nettoyerListe(source.docSources),
    docTypes: nettoyerListe(source.docTypes),
    expediteurs: nettoyerListe(source.expediteurs),
    accompagnements: nettoyerListe(source.accompagnements),
  };
}

function estListe(nom: unknown): nom is ListeCategories {
  return (listesCategories as readonly unknown[]).includes(nom);
}

function changerCategorie(
  liste: unknown,
  texte: unknown,
  stockage: Stockage | null,
  changer: (actuelle: string[], propre: string) => string[],
): CategoriesPerso {
  const categories = lireCategoriesPerso(stockage);
  const propre = nettoyerCategorie(texte);
  if (!estListe(liste) || propre === null) return categories;
  const resultat = { ...categories, [liste]: changer(categories[liste], propre) };
  ecrireTexte(stockage, cleCategories, JSON.stringify(resultat));
  return resultat;
}

/** Adds a label at the end of its list unless the list holds it ignoring case; the last 100 stay. */
export function ajouterCategoriePerso(
  liste: unknown,
  texte: unknown,
  stockage: Stockage | null = stockageParDefaut(),
): CategoriesPerso {
  return changerCategorie(liste, texte, stockage, (actuelle, propre) =>
    actuelle.some((x) => cleComparaison(x) === cleComparaison(propre))
      ? actuelle
      : [...actuelle, propre].slice(-ELEMENTS_MAX),
  );
}

/** Removes every item of the list equal to the label ignoring case. */
export function retirerCategoriePerso(
  liste: unknown,
  texte: unknown,
  stockage: Stockage | null = stockageParDefaut(),
): CategoriesPerso {
  return changerCategorie(liste, texte, stockage, (actuelle, propre) =>
    actuelle.filter((x) => cleComparaison(x) !== cleComparaison(propre)),
  );
}
