// A letter's placeholders and their values, found in the record, and the
// expansion of a template's subject and body, with the optional paragraphs of the
// month's figures and of the household. Pure text work: the screen drives it.

import { avisMoisEnCours, calculerMois, cleMois, dateDuJourEnLettres, lignesDuMois } from '../modele/bilan';
import { estObjet, type Objet } from '../modele/commun';
import { phraseFoyer, tailleFoyerProfil, traduireAvecRepli } from '../modele/foyer';
import { formaterEuros, formaterNombre } from '../modele/montants';
import type { BilanMois } from '../modele/bilan';
import type { FonctionTraduction } from '../modele/types';
import { insererAvantDernier, paragraphes, sansMarqueurs } from './corpsLettre';
import { destinataireLettre, libellesMotifs } from './modelesLettres';

/** The letter's options: the month's figures, the household, the attachment names. */
export interface OptionsLettre {
  chiffres: boolean;
  foyer: boolean;
  pj: string[];
}

/** A letter being prepared (and, frozen with its head, the letter of a log entry). */
export interface Lettre {
  dest: string;
  /** A motif key, "perso:" + a user template id, or null before a motif is chosen. */
  motif: string | null;
  objet: string;
  corps: string;
  objetModifie: boolean;
  corpsModifie: boolean;
  options: OptionsLettre;
  libreNom: string;
  libreAdresse: string;
  libreRef: string;
  /** Pay-statement context: no screen supplies one. */
  ctxPaye: null;
  /** The letter has just been recorded in the log. */
  consigne: boolean;
}

/** The 16 placeholders filled in subjects and bodies. */
export const champsLettre = [
  'prenomNom',
  'adresse',
  'tel',
  'email',
  'dateJour',
  'orgNom',
  'orgAdresse',
  'interlocuteur',
  'refClient',
  'moisCourant',
  'foyerN',
  'foyerDetail',
  'moisEcart',
  'attendu',
  'recu',
  'ecartPaye',
] as const;

export type ChampLettre = (typeof champsLettre)[number];

const CHAMPS: ReadonlySet<string> = new Set(champsLettre);

export interface ValeursLettre {
  champs: Record<ChampLettre, string>;
  /** A reference of the recipient is known. */
  refPresente: boolean;
  /** The reference as the letter head shows it, its label before it when that helps; "" when none. */
  refAff: string;
  /** The selected month has journal lines or a charges snapshot. */
  moisRenseigne: boolean;
  /** For the current month, the sentence saying more may still come in; "" otherwise. */
  ligneEnCours: string;
  /** The month text of the figures ("avril 2026"). */
  mois: string;
  rav: BilanMois;
  taille: number;
}

export interface ContexteValeurs {
  annee: number;
  /** 0-based. */
  mois: number;
  /** Month names of the interface language (the month of `moisCourant`). */
  nomsMois: readonly string[];
  aujourdhui: Date;
}

const RAPPELS: Readonly<Record<ChampLettre, string>> = {
  prenomNom: '[Votre nom]',
  adresse: '[votre adresse]',
  tel: '[votre téléphone]',
  email: '[votre e-mail]',
  dateJour: '',
  orgNom: "[nom de l'organisme]",
  orgAdresse: "[adresse de l'organisme]",
  interlocuteur: '',
  refClient: '[référence à compléter]',
  moisCourant: '',
  foyerN: '',
  foyerDetail: 'Mon foyer se compose de [nombre] personnes.',
  moisEcart: '[mois concerné]',
  attendu: '[net habituel]',
  recu: '[net reçu]',
  ecartPaye: '[montant]',
};

function texte(v: unknown): string {
  return typeof v === 'string' ? v.trim() : '';
}

function organismes(profil: unknown): unknown[] {
  return estObjet(profil) && Array.isArray(profil.organismes) ? profil.organismes : [];
}

/** Position of the recipient's contact among the profile's `organismes`; −1 when none (always for `libre`). */
export function rangContactDestinataire(profil: unknown, dest: unknown): number {
  const motif = destinataireLettre(dest)?.motifContact;
  if (!motif) return -1;
  return organismes(profil).findIndex(
    (o) => estObjet(o) && motif.test(`${typeof o.type === 'string' ? o.type : ''} ${texte(o.nom)}`),
  );
}

/** The recipient's contact: the first contact whose type and name match the kind; or null. */
export function contactDestinataire(profil: unknown, dest: unknown): Objet | null {
  const i = rangContactDestinataire(profil, dest);
  return i < 0 ? null : (organismes(profil)[i] as Objet);
}

/** "CafChgtSituation" from "caf" and "chgt_situation". */
function camel(...cles: string[]): string {
  return cles
    .flatMap((c) => c.split('_'))
    .map((p) => p.charAt(0).toUpperCase() + p.slice(1))
    .join('');
}

/** The recipient's label: translated, French by default; its key when unknown; "—" when empty. */
export function libelleDestinataire(t: FonctionTraduction | undefined, dest: unknown): string {
  if (dest == null || dest === '') return '—';
  const d = destinataireLettre(dest);
  if (!d) return String(dest);
  return traduireAvecRepli(t, `courriers.dest${camel(d.cle)}`, d.label);
}

/** The label of the reference the recipient knows the person by, or null when the kind has none. */
export function libelleReference(t: FonctionTraduction | undefined, dest: unknown): string | null {
  const d = destinataireLettre(dest);
  if (!d?.ref) return null;
  return traduireAvecRepli(t, `courriers.ref${camel(d.cle)}`, d.ref);
}

/** A motif's label: translated, French by default; its key when unknown; "—" when empty. */
export function libelleMotif(t: FonctionTraduction | undefined, dest: unknown, motif: unknown): string {
  if (motif == null || motif === '') return '—';
  const d = destinataireLettre(dest);
  const francais = d ? libellesMotifs[d.cle][String(motif)] : undefined;
  if (!d || francais === undefined) return String(motif);
  return traduireAvecRepli(t, `courriers.mot${camel(d.cle, String(motif))}`, francais);
}

/** The sender: civility, first name and name. "Autre" is no civility to write on a letter. */
function prenomNom(profil: Objet): string {
  const civilite = texte(profil.civilite);
  return [civilite === 'Autre' ? '' : civilite, texte(profil.prenom), texte(profil.nom)]
    .filter(Boolean)
    .join(' ');
}

function moisRenseigne(dossier: Objet, annee: number, mois: number): boolean {
  if (lignesDuMois(Array.isArray(dossier.journal) ? dossier.journal : [], annee, mois).length > 0)
    return true;
  const depenses = estObjet(dossier.depenses) ? dossier.depenses : {};
  const snapshots = estObjet(depenses.snapshots) ? depenses.snapshots : {};
  return Array.isArray(snapshots[cleMois(annee, mois)]);
}

/** "3 personnes", "1 personne". */
function personnes(n: number): string {
  return `${formaterNombre(n)} personne${n > 1 ? 's' : ''}`;
}

/** The values of the placeholders and what the budget and household paragraphs need. */
export function valeursLettre(
  dossier: unknown,
  lettre: Pick<Lettre, 'dest' | 'libreNom' | 'libreAdresse' | 'libreRef'>,
  c: ContexteValeurs,
): ValeursLettre {
  const d = estObjet(dossier) ? dossier : {};
  const profil = estObjet(d.profil) ? d.profil : {};
  const env = { maintenant: () => c.aujourdhui };
  const libre = lettre.dest === 'libre';
  const contact = libre ? null : contactDestinataire(profil, lettre.dest);
  const orgNom = libre ? texte(lettre.libreNom) : texte(contact?.nom);
  const orgAdresse = libre ? texte(lettre.libreAdresse) : texte(contact?.adresse);
  const ref = libre ? texte(lettre.libreRef) : texte(contact?.refClient);
  const nomMois = (c.nomsMois[c.mois] ?? '').toLocaleLowerCase();
  const mois = `${nomMois} ${c.annee}`;
  const rav = calculerMois(d, c.annee, c.mois, env);
  const taille = rav.tailleFoyer;
  const foyer = estObjet(profil.foyer) ? profil.foyer : null;
  const foyerDetail = rav.foyerRenseigne
    ? `Mon foyer se compose de ${personnes(taille)}${foyer ? ` (${phraseFoyer(foyer, env)})` : ''}.`
    : RAPPELS.foyerDetail;

  const champs: Record<ChampLettre, string> = {
    ...RAPPELS,
    prenomNom: prenomNom(profil) || RAPPELS.prenomNom,
    adresse: texte(profil.adresse) || RAPPELS.adresse,
    tel: texte(profil.tel) || RAPPELS.tel,
    email: texte(profil.email) || RAPPELS.email,
    dateJour: dateDuJourEnLettres(c.aujourdhui),
    orgNom: orgNom || RAPPELS.orgNom,
    orgAdresse: orgAdresse || RAPPELS.orgAdresse,
    interlocuteur: libre ? '' : texte(contact?.interlocuteur),
    refClient: ref || RAPPELS.refClient,
    moisCourant: mois,
    foyerN: formaterNombre(Math.max(1, tailleFoyerProfil(profil, env) || 1)),
    foyerDetail,
  };

  const label = destinataireLettre(lettre.dest)?.ref ?? '';
  const prefixe = label !== '' && !label.toLocaleLowerCase().startsWith('réf') && label.length <= 16;
  return {
    champs,
    refPresente: ref !== '',
    refAff: ref === '' ? '' : prefixe ? `${label} ${ref}` : ref,
    moisRenseigne: moisRenseigne(d, c.annee, c.mois),
    ligneEnCours: avisMoisEnCours(c.annee, c.mois, c.aujourdhui),
    mois,
    rav,
    taille,
  };
}

const VOYELLE_INITIALE = /^[aàâeéèêioôu]/i;

const euros = (v: number) => formaterEuros(v, true);

/** The paragraph of the month's figures. */
export function paragrapheBudget(v: ValeursLettre): string {
  const de = VOYELLE_INITIALE.test(v.mois) ? "d'" : 'de ';
  if (!v.moisRenseigne) {
    return `Situation budgétaire ${de}${v.mois} : ce mois n'est pas encore renseigné dans mon suivi, je ne donne pas de chiffre.`;
  }
  const r = v.rav;
  const lignes = [
    `Situation budgétaire ${de}${v.mois} (établie à partir de mon suivi) :`,
    `  Ressources nettes du mois ....... ${euros(r.ressources)}`,
    `  Charges retenues ................ ${euros(r.chargesComptees)}`,
    `  Reste à vivre ................... ${euros(r.resteAVivre)}`,
    r.foyerRenseigne
      ? `  Foyer ........................... ${personnes(r.tailleFoyer)}, soit ${euros(r.parJourParPersonne)} / jour / personne`
      : "  Foyer ........................... composition non renseignée : je n'indique pas de montant par personne",
  ];
  if (v.ligneEnCours) lignes.push(`  ${v.ligneEnCours}`);
  return lignes.join('\n');
}

/** The household paragraph. */
export function paragrapheFoyer(v: ValeursLettre): string {
  return v.champs.foyerDetail;
}

const PLACEHOLDER = /\{\{([A-Za-z0-9_]+)\}\}/g;

/**
 * Every double-braced name that is one of the 16 placeholders becomes its value,
 * taken literally; any other stays as typed. One pass: a value holding braces is
 * never expanded again.
 */
export function remplirChamps(texteModele: string, v: ValeursLettre): string {
  return texteModele.replace(PLACEHOLDER, (tout, nom: string) => {
    const valeur = CHAMPS.has(nom) ? (v.champs as Partial<Record<string, unknown>>)[nom] : undefined;
    return typeof valeur === 'string' ? valeur : tout;
  });
}

export const MARQUE_CHIFFRES = 'Situation budgétaire';
export const MARQUE_FOYER = 'Mon foyer se compose';

/** The expanded body; with options, the figures and household paragraphs put in or left out. */
export function remplirModele(
  corps: string,
  v: ValeursLettre,
  options?: Pick<OptionsLettre, 'chiffres' | 'foyer'> | null,
): string {
  let resultat = corps;
  if (options) {
    const blocs: string[] = [];
    for (const p of paragraphes(corps)) {
      const nu = sansMarqueurs(p).trim();
      if (nu === '{{chiffres}}') {
        if (options.chiffres) blocs.push(paragrapheBudget(v));
      } else if (nu === '{{foyerDetail}}') {
        if (options.foyer) blocs.push(paragrapheFoyer(v));
      } else blocs.push(p);
    }
    resultat = blocs.join('\n\n');
    if (
      options.chiffres &&
      !corps.includes('{{chiffres}}') &&
      !sansMarqueurs(resultat).includes(MARQUE_CHIFFRES)
    ) {
      resultat = insererAvantDernier(resultat, paragrapheBudget(v));
    }
    if (
      options.foyer &&
      !corps.includes('{{foyerDetail}}') &&
      !sansMarqueurs(resultat).includes(MARQUE_FOYER)
    ) {
      resultat = insererAvantDernier(resultat, paragrapheFoyer(v));
    }
  }
  return remplirChamps(resultat, v);
}

const GROUPE_FINAL_REF = /\s*\([^()]*\{\{refClient\}\}[^()]*\)\s*$/;
const CLAUSE_FINALE_REF = /\s*—[^—]*\{\{refClient\}\}[^—]*$/;

/** The expanded subject; without a reference, the trailing mention of it goes. */
export function remplirObjet(objet: string, v: ValeursLettre): string {
  let s = objet;
  if (!v.refPresente) s = s.replace(GROUPE_FINAL_REF, '').replace(CLAUSE_FINALE_REF, '');
  return remplirChamps(s, v).trim();
}
