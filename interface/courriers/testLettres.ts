// A small record for the letters' tests: a holder with her contacts, two months of
// income and a charges model, and the context values of a given day.

import { dictionnaireFr } from '../langues/fr';
import type { ContexteLettre } from './lettreEnCours';
import type { ContexteValeurs } from './lettres';
import type { ModeleCourrier } from './modelesPerso';

export function dossierLettres(modifs: { profil?: Record<string, unknown> } & Record<string, unknown> = {}) {
  const { profil, ...reste } = modifs;
  return {
    id: 'd_test',
    libelle: 'Léa Martin',
    profil: {
      civilite: 'Madame',
      prenom: 'Léa',
      nom: 'Martin',
      adresse: '12 rue des Lilas, 69003 Lyon',
      tel: '06 12 34 56 78',
      email: 'lea.martin@example.fr',
      tailleFoyer: 1,
      organismes: [
        {
          type: 'caf',
          nom: 'CAF du Rhône',
          adresse: '67 boulevard Vivier-Merle, 69003 Lyon',
          refClient: '7654321',
          interlocuteur: 'Service des prestations',
        },
        { type: 'employeur', nom: 'Boulangerie Dupain', refClient: 'E-42' },
        { type: 'bailleur', nom: 'Lyon Habitat', refClient: 'BAIL-9' },
      ],
      ...profil,
    },
    journal: [
      { id: 'l1', sourceKey: 'salaire', annee: 2026, mois: 3, montantBrut: 1650, montantNet: 1300 },
      { id: 'l2', sourceKey: 'logement', annee: 2026, mois: 3, montantBrut: 210 },
      { id: 'l3', sourceKey: 'salaire', annee: 2026, mois: 2, montantBrut: 1650, montantNet: 1290 },
    ],
    depenses: {
      modele: [
        { id: 'loyer', libelle: 'Loyer', montantDefaut: 620, compte: true },
        { id: 'energie', libelle: 'Énergie', montantDefaut: 90, compte: true },
      ],
      snapshots: {},
    },
    reglages: {},
    ...reste,
  };
}

/** Values context: April 2026 (month 3) selected, on the given day. */
export function contexteAu(jour: Date = new Date(2026, 4, 12, 12), annee = 2026, mois = 3): ContexteValeurs {
  return { annee, mois, nomsMois: dictionnaireFr.mois, aujourdhui: jour };
}

export function contexteLettre(
  dossier: unknown = dossierLettres(),
  modeles: ModeleCourrier[] = [],
  valeurs: ContexteValeurs = contexteAu(),
): ContexteLettre {
  return { dossier, valeurs, modeles };
}
