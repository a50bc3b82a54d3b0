// What a record's card says at a glance: its display name, its avatar, the
// household line, the status of its latest journal month, and all of its texts at
// once. Pure: the clock and the translation come from the caller.

import { calculerMois, dernierMoisSaisi, estMoisCourant, moisSaisis, moisPrecedent } from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { dateEnLettres, indexMois } from '../modele/dates';
import { tailleFoyerProfil } from '../modele/foyer';
import { instant, type Environnement } from '../modele/horloge';
import { motStatut, statutMois, type ClasseStatut, type StatutMois } from '../modele/statut';
import { majusculeInitiale, minusculeInitiale } from '../modele/textes';
import type { FonctionTraduction } from '../modele/types';

export interface ResumeCarte {
  /** The latest month is the current one and would otherwise be "bad". */
  enCours: boolean;
  /** No journal line lies in or before the previous calendar month. */
  sansMoisFini: boolean;
  /** The last month with lines before the current one was "bad". */
  tenduAvant: boolean;
  mot: string;
  couleur: string;
  encre: string;
  cls: ClasseStatut;
  /** Charges as a percentage of resources, rounded; null for a month in progress. */
  pourcent: number | null;
  /** Fill of the bar, 0 to 100. */
  remplissage: number;
  explication: string;
}

export type CategorieCarte = 'inconnu' | 'tendu' | 'serre';

const couleurs: Record<ClasseStatut, { couleur: string; encre: string; cle: string }> = {
  ok: { couleur: 'var(--ok)', encre: 'var(--ok-encre)', cle: 'station.cadranOk' },
  warn: { couleur: 'var(--warn)', encre: 'var(--warn-encre)', cle: 'station.cadranWarn' },
  bad: { couleur: 'var(--bad)', encre: 'var(--bad-encre)', cle: 'station.cadranBad' },
};

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

function tr(t: FonctionTraduction, cle: string, valeurs?: Record<string, unknown>): string {
  return String(t(cle, valeurs));
}

function statutDuMois(dossier: unknown, annee: number, mois: number, enCours: boolean, env: Environnement) {
  const b = calculerMois(dossier, annee, mois, env);
  return statutMois(b.ressources, b.chargesComptees, {
    revenuConnu: b.lignesAvecNet > 0,
    incomplet: b.lignesSansNet > 0,
    enCours,
  });
}

/** The card summary of a record as of today, or null (no dated journal line, or a finished month without resources). */
export function resumeCarte(
  dossier: unknown,
  t: FonctionTraduction,
  env?: Environnement,
  locale = 'fr-FR',
): ResumeCarte | null {
  const maintenant = instant(env);
  const figee: Environnement = { maintenant: () => maintenant, aleatoire: env?.aleatoire };
  const mois = moisSaisis(dossier);
  if (mois.length === 0) return null;
  const dernier = mois[mois.length - 1]!;
  const statut: StatutMois = statutDuMois(dossier, dernier.a, dernier.m, false, figee);
  const enCours =
    estMoisCourant(dernier.a, dernier.m, maintenant) &&
    statutDuMois(dossier, dernier.a, dernier.m, true, figee).cle === 'cadran.motEnCours';

  if (enCours) {
    const precedent = moisPrecedent(maintenant);
    const limite = indexMois(precedent.a, precedent.m);
    const avant = dernierMoisSaisi(dossier, maintenant);
    const w = couleurs.warn;
    return {
      enCours: true,
      sansMoisFini: !mois.some((x) => indexMois(x.a, x.m) <= limite),
      tenduAvant: avant !== null && statutDuMois(dossier, avant.a, avant.m, false, figee).cls === 'bad',
      mot: majusculeInitiale(tr(t, 'cadran.motEnCours')),
      couleur: w.couleur,
      encre: w.encre,
      cls: 'warn',
      pourcent: null,
      remplissage: 0,
      explication: tr(t, 'cadran.mentionEnCours', {
        date: dateEnLettres(maintenant, locale, { annee: true }),
      }),
    };
  }
  if (statut.part === null) return null;
  const pourcent = Math.round(statut.part * 100);
  const c = couleurs[statut.cls];
  return {
    enCours: false,
    sansMoisFini: false,
    tenduAvant: false,
    mot: tr(t, c.cle),
    couleur: c.couleur,
    encre: c.encre,
    cls: statut.cls,
    pourcent,
    remplissage: Math.min(100, pourcent),
    explication: tr(t, 'station.tipCadran', { mot: motStatut(t, statut) }),
  };
}

/** Which counter a summary falls under, or null for a record that holds. */
export function categorieCarte(resume: ResumeCarte | null | undefined): CategorieCarte | null {
  if (!resume) return 'inconnu';
  if (resume.enCours) return resume.sansMoisFini ? 'inconnu' : resume.tenduAvant ? 'tendu' : null;
  if (resume.cls === 'bad') return 'tendu';
  if (resume.cls === 'warn') return 'serre';
  return null;
}

/** The record's name on screen: first and last names, else the label, else "Dossier sans nom". */
export function nomAffichageDossier(dossier: unknown, t?: FonctionTraduction): string {
  const d = estObjet(dossier) ? dossier : {};
  const p = estObjet(d.profil) ? d.profil : {};
  const noms = `${texte(p.prenom)} ${texte(p.nom)}`.trim();
  if (noms) return noms;
  const libelle = texte(d.libelle).trim();
  if (libelle) return libelle;
  return t ? tr(t, 'station.nomSansNom') : 'Dossier sans nom';
}

const nombreFr = new Intl.NumberFormat('fr-FR');

const teintesAvatar: readonly { fond: string; encre: string }[] = [
  { fond: '#e8f0fe', encre: '#0071e3' },
  { fond: '#ecfdf5', encre: '#059669' },
  { fond: '#fff3e0', encre: '#e65100' },
  { fond: '#ede9fe', encre: '#7c3aed' },
  { fond: '#fce7f3', encre: '#db2777' },
  { fond: '#ecfeff', encre: '#0891b2' },
];

/** The avatar's letter (first name, else last name, else label, else "?") and its colours. */
export function avatarDossier(dossier: unknown): { lettre: string; fond: string; encre: string } {
  const d = estObjet(dossier) ? dossier : {};
  const p = estObjet(d.profil) ? d.profil : {};
  const source = [texte(p.prenom), texte(p.nom), texte(d.libelle)].map((x) => x.trim()).find((x) => x) ?? '?';
  const lettre = (Array.from(source)[0] ?? '?').toLocaleUpperCase('fr-FR');
  const teinte = teintesAvatar[(lettre.codePointAt(0) ?? 0) % teintesAvatar.length]!;
  return { lettre, ...teinte };
}

/** The line under the name: "Foyer de 3 · couple marié …", empty parts left out. */
export function contexteCarte(dossier: unknown, t: FonctionTraduction, env?: Environnement): string {
  const d = estObjet(dossier) ? dossier : {};
  const p = estObjet(d.profil) ? d.profil : {};
  const taille = tailleFoyerProfil(p, env);
  const parties: string[] = [];
  if (taille > 0) parties.push(tr(t, 'station.contexteFoyer', { n: nombreFr.format(taille) }));
  const situation = minusculeInitiale(texte(p.situationFam).trim());
  if (situation) parties.push(situation);
  return parties.join(' · ');
}

/** The status line of a card without summary, or the count of payments beside one. */
export function lignePaiements(dossier: unknown, resume: ResumeCarte | null, t: FonctionTraduction): string {
  const d = estObjet(dossier) ? dossier : {};
  const n = Array.isArray(d.journal) ? d.journal.length : 0;
  if (resume) return tr(t, n === 1 ? 'station.paiement' : 'station.paiementPl', { n });
  if (n === 0) return tr(t, 'station.aucunPaiement');
  return tr(t, n === 1 ? 'station.sansMoisComplet' : 'station.sansMoisCompletPl', { n });
}

/** The status word on the right of a card: the word alone for a month in progress, else with its percentage. */
export function valeurCarte(resume: ResumeCarte, t: FonctionTraduction): string {
  return resume.enCours ? resume.mot : tr(t, 'station.cadranValeur', { mot: resume.mot, n: resume.pourcent });
}

/** What a card writes that follows from its record, its summary and the language alone. */
export interface TextesCarte {
  nom: string;
  avatar: ReturnType<typeof avatarDossier>;
  contexte: string;
  paiements: string;
  /** The status word beside the payments; empty without a summary. */
  valeur: string;
  /** The names of the card's button and small actions, which all name the record. */
  ariaOuvrir: string;
  ariaModifier: string;
  tipArchiver: string;
  ariaArchiver: string;
  tipRemettre: string;
  ariaRemettre: string;
  tipSupprimer: string;
  ariaSupprimer: string;
}

export function textesCarte(
  dossier: unknown,
  resume: ResumeCarte | null,
  t: FonctionTraduction,
): TextesCarte {
  const nom = nomAffichageDossier(dossier, t);
  return {
    nom,
    avatar: avatarDossier(dossier),
    contexte: contexteCarte(dossier, t),
    paiements: lignePaiements(dossier, resume, t),
    valeur: resume ? valeurCarte(resume, t) : '',
    ariaOuvrir: tr(t, 'station.ariaOuvrir', { nom }),
    ariaModifier: tr(t, 'station.ariaModifier', { nom }),
    tipArchiver: tr(t, 'archLume.tipArchiver', { nom }),
    ariaArchiver: tr(t, 'archLume.ariaArchiver', { nom }),
    tipRemettre: tr(t, 'archLume.tipRemettre', { nom }),
    ariaRemettre: tr(t, 'archLume.ariaRemettre', { nom }),
    tipSupprimer: tr(t, 'station.tipSupprimer', { nom }),
    ariaSupprimer: tr(t, 'station.ariaSupprimer', { nom }),
  };
}
