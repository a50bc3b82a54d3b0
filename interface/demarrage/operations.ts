// Changes the frame makes to a record that take more than one field: an income line
// saved with its proof documents, received letters, an income line deleted with its
// proofs' links, an appointment copied into the workspace. Each returns the new record (the same one
// when nothing changes); the frame passes it through its update path.

import { estObjet } from '../modele/commun';
import { chiffresBase36, instant, type Environnement } from '../modele/horloge';
import type { Dossier, Inconnu, LigneJournal } from '../modele/types';
import { delierLigne, relierLigne } from '../persistance/liensPieces';

/** A new income line id: the time in milliseconds, "-", 4 random base-36 digits. */
export function nouvelIdLigne(env?: Environnement): string {
  return `${instant(env).getTime()}-${chiffresBase36(4, env)}`;
}

const idPropre = (id: unknown): id is string | number =>
  (typeof id === 'string' && id !== '') || typeof id === 'number';

/**
 * The record with an income line saved: a line with an id replaces the line of that
 * id (or joins the journal when none has it), a new line joins with a new id. The
 * proof fields of the entry dialog become the links of the chosen documents.
 */
export function avecLigneEnregistree(dossier: Dossier, ligne: LigneJournal, env?: Environnement): Dossier {
  const nouvelId = () => nouvelIdLigne(env);
  const relie = relierLigne(dossier.coffre, ligne, nouvelId);
  const propre: LigneJournal = idPropre(relie.ligne.id) ? relie.ligne : { ...relie.ligne, id: nouvelId() };
  const journal = dossier.journal.some((l) => l.id === propre.id)
    ? dossier.journal.map((l) => (l.id === propre.id ? propre : l))
    : [...dossier.journal, propre];
  return { ...dossier, journal, coffre: relie.coffre };
}

/**
 * The record without the income line of that id, and without its proofs' links to it:
 * a document left pointing at a line that is gone would never be offered again as a
 * proof, and would still count that line among those it covers.
 */
export function sansLigne(dossier: Dossier, idLigne: unknown): Dossier {
  if (!dossier.journal.some((l) => l.id === idLigne)) return dossier;
  return {
    ...dossier,
    journal: dossier.journal.filter((l) => l.id !== idLigne),
    coffre: delierLigne(dossier.coffre, idLigne),
  };
}

function courriersRecus(dossier: Dossier): Inconnu[] {
  const liste = dossier.profil.courriersRecus;
  return Array.isArray(liste) ? (liste.filter(estObjet) as Inconnu[]) : [];
}

/** A received letter saved: one with an id replaces the letter of that id, one without joins with "cr" + time. */
export function avecCourrierRecu(dossier: Dossier, courrier: Inconnu, env?: Environnement): Dossier {
  const liste = courriersRecus(dossier);
  let suivante: Inconnu[];
  if (idPropre(courrier.id)) {
    suivante = liste.some((c) => c.id === courrier.id)
      ? liste.map((c) => (c.id === courrier.id ? courrier : c))
      : [...liste, courrier];
  } else {
    suivante = [...liste, { ...courrier, id: `cr${instant(env).getTime()}` }];
  }
  return { ...dossier, profil: { ...dossier.profil, courriersRecus: suivante } };
}

export function sansCourrierRecu(dossier: Dossier, id: unknown): Dossier {
  const liste = courriersRecus(dossier);
  if (!liste.some((c) => c.id === id)) return dossier;
  return { ...dossier, profil: { ...dossier.profil, courriersRecus: liste.filter((c) => c.id !== id) } };
}

/** The appointments of a profile. */
function rendezVous(dossier: Dossier): Inconnu[] {
  const liste = dossier.profil.rdvPerso;
  return Array.isArray(liste) ? (liste as Inconnu[]) : [];
}

/** The workspace record with a copy of an appointment appended; null without an appointment. */
export function avecRdvCopie(espace: Dossier, rdv: unknown, env?: Environnement): Dossier | null {
  if (!estObjet(rdv)) return null;
  const copie = { id: `rdv_${instant(env).getTime().toString(36)}${chiffresBase36(4, env)}`, ...rdv };
  return { ...espace, profil: { ...espace.profil, rdvPerso: [...rendezVous(espace), copie] } };
}

/** The ids of the appointments already copied into the workspace. */
export function rdvCopies(espace: Dossier | null | undefined): ReadonlySet<string> {
  const ids = new Set<string>();
  if (!espace) return ids;
  for (const r of rendezVous(espace)) if (typeof r.depuisRdvId === 'string') ids.add(r.depuisRdvId);
  return ids;
}

/** The entry dialog opens guided for a new line when the stored mode says so, or none is stored and the journal is empty. */
export function saisieGuidee(dossier: Dossier | null | undefined, ligne: LigneJournal | null): boolean {
  if (!dossier || ligne) return false;
  const mode = dossier.reglages?.modeSaisie;
  if (mode === 'guidee') return true;
  return mode == null && dossier.journal.length === 0;
}

/** The journal screen's entry mode: the stored one, "rapide" when none. */
export function modeSaisieDe(dossier: Dossier | null | undefined): 'guidee' | 'rapide' {
  return dossier?.reglages?.modeSaisie === 'guidee' ? 'guidee' : 'rapide';
}
