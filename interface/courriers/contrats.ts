// Contracts and subscriptions: a directory of the household's suppliers with
// their customer references, renewal dates and where the invoices are. Amounts
// belong to the budget's charges, not here; everything is optional.

import { estObjet } from '../modele/commun';
import { libellePersonne, traduireAvecRepli } from '../modele/foyer';
import { chiffresBase36, instant, type Environnement } from '../modele/horloge';
import type { FonctionTraduction, Inconnu } from '../modele/types';

export interface TypeContrat {
  cle: string;
  /** French label (the fallback of the key "contrats.type" + the key with a capital). */
  libelle: string;
  icone: string;
}

/** The contract types, in the order of the type selector. */
export const typesContrat: readonly TypeContrat[] = [
  { cle: 'auto', libelle: 'Assurance auto', icone: 'voiture' },
  { cle: 'habitation', libelle: 'Assurance habitation', icone: 'maison' },
  { cle: 'sante', libelle: 'Mutuelle / santé', icone: 'mutuelle' },
  { cle: 'tel', libelle: 'Téléphonie', icone: 'appareil' },
  { cle: 'internet', libelle: 'Internet / box', icone: 'ondes' },
  { cle: 'energie', libelle: 'Énergie', icone: 'eclair' },
  { cle: 'eau', libelle: 'Eau', icone: 'eau' },
  { cle: 'abonnement', libelle: 'Abonnement (sport, presse, streaming…)', icone: 'cycle' },
  { cle: 'autre', libelle: 'Autre contrat', icone: 'document' },
];

const AUTRE = typesContrat[typesContrat.length - 1];

/** The row of a type, or the `autre` row for a type not in the table. */
export function typeContrat(cle: unknown): TypeContrat {
  return typesContrat.find((t) => t.cle === cle) ?? AUTRE;
}

export interface Contrat extends Inconnu {
  id: string;
  type: string;
  fournisseur: string;
  refClient: string;
  /** ISO day text, or empty. */
  echeance: string;
  /** Show the date in the calendar. */
  rappel: boolean;
  ouFactures: string;
  personneId: string | null;
  note: string;
}

export type FicheContrat = Omit<Contrat, 'id'>;

/** The dictionary key of a type's label: "contrats.type" + the type with a capital. */
export function cleTypeContrat(type: string): string {
  return 'contrats.type' + type.charAt(0).toUpperCase() + type.slice(1);
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v.trim() : '';
}

/** The translated label of a type; for a type outside the table, its key when nothing translates it. */
export function libelleTypeContrat(t: FonctionTraduction | undefined, type: unknown): string {
  const cle = typeof type === 'string' && type ? type : 'autre';
  const ligne = typesContrat.find((x) => x.cle === cle);
  return traduireAvecRepli(t, cleTypeContrat(cle), ligne ? ligne.libelle : cle);
}

/** "Énergie (Éco Énergie)": the type label, and the supplier when there is one. */
export function libelleContrat(t: FonctionTraduction | undefined, contrat: unknown): string {
  const c = estObjet(contrat) ? contrat : {};
  const fournisseur = texte(c.fournisseur);
  return libelleTypeContrat(t, c.type) + (fournisseur ? ` (${fournisseur})` : '');
}

/** The fiche a form gives, and whether it notes nothing at all (type, reminder and person do not count). */
export function ficheContrat(form: Inconnu): { fiche: FicheContrat; vide: boolean } {
  const personne = texte(form.personneId);
  const fiche: FicheContrat = {
    type: texte(form.type) || 'autre',
    fournisseur: texte(form.fournisseur),
    refClient: texte(form.refClient),
    ouFactures: texte(form.ouFactures),
    note: texte(form.note),
    echeance: texte(form.echeance),
    rappel: form.rappel === true,
    personneId: personne === '' || personne === 'foyer' ? null : personne,
  };
  const vide = !fiche.fournisseur && !fiche.refClient && !fiche.echeance && !fiche.ouFactures && !fiche.note;
  return { fiche, vide };
}

/** "ct_" + the time in base 36 + 6 random base-36 digits. */
export function nouvelIdContrat(env?: Environnement): string {
  return 'ct_' + instant(env).getTime().toString(36) + chiffresBase36(6, env);
}

/** The list with the fiche saved: over the contract of that id (its other fields kept), or appended under the new id. */
export function enregistrerContrat<T>(
  liste: readonly T[],
  idEdition: string | null,
  fiche: FicheContrat,
  nouvelId: string,
): T[] {
  if (idEdition) {
    return liste.map((c) => (estObjet(c) && c.id === idEdition ? ({ ...c, ...fiche } as T) : c));
  }
  return [...liste, { id: nouvelId, ...fiche } as T];
}

/** The list with the reminder of one contract set on or off. */
export function basculerRappel<T>(liste: readonly T[], id: string, actif: boolean): T[] {
  return liste.map((c) =>
    estObjet(c) && c.id === id && c.rappel !== actif ? ({ ...c, rappel: actif } as T) : c,
  );
}

/** The list without the contract of that id. */
export function retirerContrat<T>(liste: readonly T[], id: string): T[] {
  return liste.filter((c) => !(estObjet(c) && c.id === id));
}

/**
 * Who a contract concerns: a present or former member's name, "Foyer" for the
 * household (or no one), and a plain word for someone no longer in the household.
 */
export function personneContrat(t: FonctionTraduction | undefined, profil: unknown, id: unknown): string {
  const foyer = traduireAvecRepli(t, 'contrats.persFoyer', 'Foyer');
  return libellePersonne(profil, id, {
    vide: foyer,
    foyer,
    ancienAdulte2: traduireAvecRepli(t, 'contrats.persAncienAdulte2', 'Ancien 2e adulte'),
    anciennePersonne: traduireAvecRepli(t, 'contrats.persAnciennePersonne', 'Ancienne personne du foyer'),
  });
}

/** The letter intent of "Écrire": addressed to the supplier (or the type's French label), with the reference. */
export function intentionEcrire(contrat: unknown): { dest: 'libre'; libreNom: string; libreRef: string } {
  const c = estObjet(contrat) ? contrat : {};
  return {
    dest: 'libre',
    libreNom: texte(c.fournisseur) || typeContrat(c.type).libelle,
    libreRef: texte(c.refClient),
  };
}
