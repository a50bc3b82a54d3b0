// Rules of the household's member sections: who is shown where, and how a member
// and a month are written.

import { moisAnneeEnPhrase } from '../services/phrasesLangue';
import { indexMoisTexte } from '../modele/dates';
import { presentMaintenant } from '../modele/foyer';
import type { Foyer, MembreFoyer } from '../modele/types';

export function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

export function nomMembre(m: MembreFoyer): string {
  return [texte(m.prenom).trim(), texte(m.nom).trim()].filter(Boolean).join(' ');
}

/** "mars 2025" for a month text YYYY-MM, in the interface's month names. */
export function moisEnLettres(mois: unknown): string {
  const i = indexMoisTexte(mois);
  if (i === null) return '';
  return moisAnneeEnPhrase(Math.floor(i / 12), i % 12);
}

/** The members the sections list: the second adult, every child with an id, the other persons present. */
export function membresAffiches(foyer: Foyer) {
  const a2 = foyer.adulte2;
  return {
    a2,
    a2Present: !!a2 && presentMaintenant(a2),
    enfants: (foyer.enfants ?? []).filter((m): m is MembreFoyer => !!m && typeof m.id === 'string'),
    autres: (foyer.autresPersonnes ?? []).filter(
      (m): m is MembreFoyer => !!m && typeof m.id === 'string' && presentMaintenant(m),
    ),
  };
}
