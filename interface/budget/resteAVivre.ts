// The rules of the "what is left to live on" screen: which charge lines it shows
// and in what order, the personal total and the month's margin, the share the
// counted charges absorb, and the values each typed field writes. Charges of a
// past month are edited in that month's snapshot, so the past keeps its figures.

import { calculerMois, chargesDuMois, estMoisCourant, type BilanMois } from '../modele/bilan';
import {
  ajouterCharge,
  estMoisPasse,
  idLigneCharge,
  modifierCharge,
  postesCharges,
  premierMoisDonnees,
  supprimerCharge,
  type ContexteCharges,
} from '../modele/charges';
import { estObjet } from '../modele/commun';
import { instant, type Environnement } from '../modele/horloge';
import type { StatutMois } from '../modele/statut';
import type { Depenses, LigneCharge, LigneInstantane } from '../modele/types';
import { montantOuZero } from './saisieMontant';
import { statutDesChiffres } from './tableauDeBord';

/** A charge line of the month as the screen shows it, with its model line's debit day and sharing flag. */
export interface ChargeAffichee extends LigneInstantane {
  jourPrelevement: number | null;
  partageable: boolean;
  /** The line exists in the model (else only in the month's snapshot). */
  auModele: boolean;
}

export interface ChiffresResteAVivre {
  bilan: BilanMois;
  statut: StatutMois;
  comptees: ChargeAffichee[];
  perso: ChargeAffichee[];
  totalPerso: number;
  /** The rest to live on minus the personal charges. */
  marge: number;
  /** The share of the income the counted charges take, as a whole percentage; null without income. */
  pourcentage: number | null;
  enCours: boolean;
}

/** The figures of the screen for one month. */
export function chiffresResteAVivre(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): ChiffresResteAVivre {
  const bilan = calculerMois(dossier, annee, mois, env);
  const enCours = estMoisCourant(annee, mois, instant(env));
  const statut = statutDesChiffres(bilan, enCours);
  const depenses = estObjet(dossier) && estObjet(dossier.depenses) ? dossier.depenses : {};
  const modele = new Map<string, LigneCharge>();
  if (Array.isArray(depenses.modele)) {
    for (const l of depenses.modele)
      if (estObjet(l) && typeof l.id === 'string') modele.set(l.id, l as LigneCharge);
  }
  const comptees: ChargeAffichee[] = [];
  const perso: ChargeAffichee[] = [];
  let totalPerso = 0;
  for (const c of chargesDuMois(dossier, annee, mois)) {
    const m = modele.get(c.id);
    const jour = m && typeof m.jourPrelevement === 'number' ? m.jourPrelevement : null;
    const ligne: ChargeAffichee = {
      ...c,
      jourPrelevement: jour,
      partageable: m?.partageable === true,
      auModele: !!m,
    };
    if (c.compte) comptees.push(ligne);
    else {
      perso.push(ligne);
      totalPerso += c.montant;
    }
  }
  return {
    bilan,
    statut,
    comptees,
    perso,
    totalPerso,
    marge: bilan.resteAVivre - totalPerso,
    pourcentage: statut.part === null ? null : Math.round(statut.part * 100),
    enCours,
  };
}

const CLES_POSTES = new Set(postesCharges.map((p) => p.cle));

/** A line of a standard post: id "d_" or "chg_" followed by a post key. */
export function estPosteStandard(id: unknown): boolean {
  const m = typeof id === 'string' ? /^(?:d_|chg_)(.+)$/.exec(id) : null;
  return !!m && CLES_POSTES.has(m[1]);
}

/** Whether a line's label is typed in a field: any line but a standard post, or one whose label speaks of "autre". */
export function libelleModifiable(ligne: { id: unknown; libelle: unknown }): boolean {
  return !estPosteStandard(ligne.id) || /autre/i.test(typeof ligne.libelle === 'string' ? ligne.libelle : '');
}

/** The month the edits apply to: a past month edits its own snapshot. */
export function contexteEdition(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): ContexteCharges {
  return { annee, mois, passe: estMoisPasse(annee, mois, instant(env)), depuis: premierMoisDonnees(dossier) };
}

/** The debit day a typed text writes: none when empty, else the number kept within 1 to 28 (1 when not a number). */
export function jourSaisi(texte: string): number | null {
  if (texte.trim() === '') return null;
  const n = Math.round(montantOuZero(texte, NaN));
  if (!Number.isFinite(n)) return 1;
  return Math.min(28, Math.max(1, n));
}

/** One edit of the charge cards, applied to the charges with the month's context. */
export type EditionCharge =
  | { type: 'compte'; id: string; valeur: boolean }
  | { type: 'montant'; id: string; texte: string }
  | { type: 'jour'; id: string; texte: string }
  | { type: 'partage'; id: string; valeur: boolean }
  | { type: 'libelle'; id: string; texte: string }
  | { type: 'ajouter'; id?: string }
  | { type: 'retirer'; id: string };

export function appliquerEdition(
  depenses: Depenses,
  contexte: ContexteCharges,
  edition: EditionCharge,
  env?: Environnement,
): Depenses {
  switch (edition.type) {
    case 'compte':
      return modifierCharge(depenses, contexte, edition.id, 'compte', edition.valeur, env);
    case 'montant':
      return modifierCharge(
        depenses,
        contexte,
        edition.id,
        'montantDefaut',
        montantOuZero(edition.texte),
        env,
      );
    case 'jour':
      return modifierCharge(depenses, contexte, edition.id, 'jourPrelevement', jourSaisi(edition.texte), env);
    case 'partage':
      return modifierCharge(depenses, contexte, edition.id, 'partageable', edition.valeur, env);
    case 'libelle':
      return modifierCharge(depenses, contexte, edition.id, 'libelle', edition.texte.trim(), env);
    case 'ajouter':
      return ajouterCharge(depenses, contexte, edition.id ?? idLigneCharge(env), env);
    case 'retirer':
      return supprimerCharge(depenses, contexte, edition.id, env);
  }
}
