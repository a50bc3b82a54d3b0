// The letter in progress on the letters screen: starting it, applying a motif or
// one of the user's templates, refreshing it from the record, the figures and
// household options, attachments, the letter head, what is copied, the trace in
// the documents, and the letters other screens ask for.

import { plier } from '../coffre/devinerClassement';
import { estObjet } from '../modele/commun';
import { aujourdhui, moisMinuscules } from '../modele/dates';
import { chiffresBase36, instant, type Environnement } from '../modele/horloge';
import type { PieceCoffre } from '../modele/types';
import type { IntentionCourrier } from '../services/contexteEcran';
import {
  htmlSegments,
  insererAvantDernier,
  retirerParagraphes,
  sansMarqueurs,
  type EnteteLettre,
} from './corpsLettre';
import { echapperHtml } from './impression';
import { NOM_LIBRE_DEFAUT, type LettreConsignee } from './journalCourriers';
import {
  MARQUE_CHIFFRES,
  MARQUE_FOYER,
  contactDestinataire,
  paragrapheBudget,
  paragrapheFoyer,
  remplirModele,
  remplirObjet,
  valeursLettre,
  type ContexteValeurs,
  type Lettre,
  type ValeursLettre,
} from './lettres';
import { destinataireLettre, estCleDestinataire, modeleLettre } from './modelesLettres';
import type { ModeleCourrier } from './modelesPerso';

/** What every operation on a letter reads: the record, the month and today, the user's templates. */
export interface ContexteLettre {
  dossier: unknown;
  valeurs: ContexteValeurs;
  modeles: readonly ModeleCourrier[];
}

export const PREFIXE_PERSO = 'perso:';

export function valeursDe(lettre: Lettre, c: ContexteLettre): ValeursLettre {
  return valeursLettre(c.dossier, lettre, c.valeurs);
}

/** A letter to that recipient, every field empty, no motif yet. */
export function lettreVide(dest: string): Lettre {
  return {
    dest,
    motif: null,
    objet: '',
    corps: '',
    objetModifie: false,
    corpsModifie: false,
    options: { chiffres: false, foyer: false, pj: [] },
    libreNom: '',
    libreAdresse: '',
    libreRef: '',
    ctxPaye: null,
    consigne: false,
  };
}

/** The user template a "perso:" motif names, when it still exists. */
export function modelePersoDe(
  motif: unknown,
  modeles: readonly ModeleCourrier[],
): ModeleCourrier | undefined {
  if (typeof motif !== 'string' || !motif.startsWith(PREFIXE_PERSO)) return undefined;
  const id = motif.slice(PREFIXE_PERSO.length);
  return modeles.find((m) => m.id === id);
}

/** The subject and body a letter's motif expands: a built-in template or a user one. */
function gabarit(
  lettre: Lettre,
  modeles: readonly ModeleCourrier[],
): { objet: string; corps: string } | null {
  if (!lettre.motif) return null;
  return modelePersoDe(lettre.motif, modeles) ?? modeleLettre(lettre.dest, lettre.motif) ?? null;
}

/** Subject and body rebuilt from the motif's template, each unless the user edited it. */
export function rafraichirLettre(lettre: Lettre, c: ContexteLettre): Lettre {
  const g = gabarit(lettre, c.modeles);
  if (!g || (lettre.objetModifie && lettre.corpsModifie)) return lettre;
  const v = valeursDe(lettre, c);
  const objet = lettre.objetModifie ? lettre.objet : remplirObjet(g.objet, v);
  const corps = lettre.corpsModifie ? lettre.corps : remplirModele(g.corps, v, lettre.options);
  return objet === lettre.objet && corps === lettre.corps ? lettre : { ...lettre, objet, corps };
}

/** A built-in motif applied: its figures flag, the household when its body has that paragraph. */
export function appliquerMotif(lettre: Lettre, motif: string, c: ContexteLettre): Lettre {
  const modele = modeleLettre(lettre.dest, motif);
  if (!modele) return lettre;
  const neuve: Lettre = {
    ...lettre,
    motif,
    objetModifie: false,
    corpsModifie: false,
    consigne: false,
    options: { chiffres: modele.chiffres, foyer: modele.corps.includes('{{foyerDetail}}'), pj: [] },
  };
  const v = valeursDe(neuve, c);
  return {
    ...neuve,
    objet: remplirObjet(modele.objet, v),
    corps: remplirModele(modele.corps, v, neuve.options),
  };
}

/** A user template applied: its options, the attachments kept, then refreshed. */
export function appliquerModelePerso(lettre: Lettre, modele: ModeleCourrier, c: ContexteLettre): Lettre {
  const neuve: Lettre = {
    ...lettre,
    motif: PREFIXE_PERSO + modele.id,
    objetModifie: false,
    corpsModifie: false,
    consigne: false,
    options: { ...lettre.options, chiffres: modele.options.chiffres, foyer: modele.options.foyer },
  };
  return rafraichirLettre(neuve, { ...c, modeles: [modele, ...c.modeles] });
}

/** A new letter for a recipient, its motif (or user template) applied at once when it exists. */
export function nouvelleLettre(dest: string, motif: string | null | undefined, c: ContexteLettre): Lettre {
  const vide = lettreVide(dest);
  if (!motif) return vide;
  const perso = modelePersoDe(motif, c.modeles);
  if (perso) return appliquerModelePerso(vide, perso, c);
  return modeleLettre(dest, motif) ? appliquerMotif(vide, motif, c) : vide;
}

/**
 * Turns the figures (or household) paragraph on or off. An unedited body is
 * rebuilt with the option; an edited one gets the paragraph put in or taken out,
 * the rest of the edits kept.
 */
export function basculerOption(
  lettre: Lettre,
  option: 'chiffres' | 'foyer',
  actif: boolean,
  c: ContexteLettre,
): Lettre {
  const neuve: Lettre = { ...lettre, options: { ...lettre.options, [option]: actif } };
  if (!lettre.corpsModifie) return rafraichirLettre(neuve, c);
  const marque = option === 'chiffres' ? MARQUE_CHIFFRES : MARQUE_FOYER;
  if (!actif) return { ...neuve, corps: retirerParagraphes(neuve.corps, marque) };
  if (sansMarqueurs(neuve.corps).includes(marque)) return neuve;
  const v = valeursDe(neuve, c);
  const bloc = option === 'chiffres' ? paragrapheBudget(v) : paragrapheFoyer(v);
  return { ...neuve, corps: insererAvantDernier(neuve.corps, bloc) };
}

/** The head: sender, recipient, date and reference; the phone and e-mail only with the setting. */
export function enteteLettre(dossier: unknown, v: ValeursLettre, coordonneesEnTete: boolean): EnteteLettre {
  const profil = estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
  const t = (x: unknown) => (typeof x === 'string' ? x.trim() : '');
  return {
    expediteur: v.champs.prenomNom,
    adresse: v.champs.adresse,
    telmail: coordonneesEnTete ? [t(profil.tel), t(profil.email)].filter(Boolean).join(' · ') : '',
    orgNom: v.champs.orgNom,
    interlocuteur: v.champs.interlocuteur,
    orgAdresse: v.champs.orgAdresse,
    dateJour: v.champs.dateJour,
    ref: v.refAff,
  };
}

/** The setting that puts the phone and e-mail in the head: on unless it is false. */
export function coordonneesEnTete(reglages: unknown): boolean {
  const r = estObjet(reglages) && estObjet(reglages.courriers) ? reglages.courriers : {};
  return r.coordonneesEnTete !== false;
}

/** The recipient's name as the letter addresses it: typed name, else contact name, else the label. */
export function nomDestinataireAffiche(profil: unknown, lettre: Lettre, label: string): string {
  if (lettre.dest === 'libre') return lettre.libreNom.trim() || label;
  const contact = contactDestinataire(profil, lettre.dest);
  return (typeof contact?.nom === 'string' ? contact.nom.trim() : '') || label;
}

// ---------------------------------------------------------------------------
// Attachments

/** Ticks (the name moves to the end) or unticks an attachment. */
export function basculerPiece(lettre: Lettre, nom: string, coche: boolean): Lettre {
  const sans = lettre.options.pj.filter((x) => x !== nom);
  return { ...lettre, options: { ...lettre.options, pj: coche ? [...sans, nom] : sans } };
}

/** Adds a typed attachment name (trimmed) unless empty or present. */
export function ajouterPiece(lettre: Lettre, nom: string): Lettre {
  const propre = nom.trim();
  if (propre === '' || lettre.options.pj.includes(propre)) return lettre;
  return { ...lettre, options: { ...lettre.options, pj: [...lettre.options.pj, propre] } };
}

/** The organisation a ticked document is filed under, when it is not the letter's recipient. */
export function sourceDiscordante(piece: unknown, nomDest: string): string | null {
  const source = estObjet(piece) && typeof piece.source === 'string' ? piece.source.trim() : '';
  const dest = nomDest.trim();
  if (source === '' || dest === '') return null;
  return plier(source) === plier(dest) ? null : source;
}

// ---------------------------------------------------------------------------
// Copy and trace

/** The letter as copied: plain text, and the same as HTML. */
export function texteCopieLettre(
  lettre: Pick<Lettre, 'objet' | 'corps' | 'options'>,
  signature: string,
): { texte: string; html: string } {
  const pj = lettre.options.pj;
  let texte = `Objet : ${lettre.objet}\n\n${sansMarqueurs(lettre.corps)}\n\n${signature}`;
  if (pj.length > 0) texte += `\n\nP.J. : ${pj.join(' · ')}`;
  let html =
    `<div><b>Objet : ${echapperHtml(lettre.objet)}</b><br><br>` +
    `${htmlSegments(lettre.corps, true)}<br><br>${echapperHtml(signature)}`;
  if (pj.length > 0) html += `<br><br>P.J. : ${pj.map(echapperHtml).join(' · ')}`;
  return { texte, html: html + '</div>' };
}

/** A name for a file: accents dropped, lower case, every other run of characters one "-". */
export function slugNom(texte: string): string {
  return plier(texte)
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

/** The file name the trace of a printed letter shows. */
export function fichierTrace(nomDest: string, env?: Environnement): string {
  return `courrier-${slugNom(nomDest)}-${aujourdhui(env)}.pdf`;
}

/** The marker entry a printed letter leaves in the documents list (no file is written). */
export function traceCourrier(nomDest: string, objet: string, env?: Environnement): PieceCoffre {
  const maintenant = instant(env);
  return {
    id: 'doc_' + maintenant.getTime().toString(36) + chiffresBase36(4, env),
    dateAjout: maintenant.toISOString(),
    nomFichier: fichierTrace(nomDest, env),
    type: 'Courrier',
    source: nomDest,
    periode: { annee: String(maintenant.getFullYear()), mois: moisMinuscules[maintenant.getMonth()] },
    personneId: null,
    note: objet.trim(),
  } as Record<string, unknown> as PieceCoffre;
}

// ---------------------------------------------------------------------------
// Letters asked for elsewhere

const DISPONIBILITES = '[vos disponibilités]';

/** The letter an intent asks for; it counts as edited when an appointment filled its availability. */
export function lettreDeIntention(intention: IntentionCourrier, c: ContexteLettre): Lettre {
  let lettre = nouvelleLettre(intention.dest, intention.motif, c);
  if (intention.libreNom || intention.libreRef) {
    lettre = {
      ...lettre,
      libreNom: intention.libreNom ?? lettre.libreNom,
      libreRef: intention.libreRef ?? lettre.libreRef,
    };
    lettre = rafraichirLettre(lettre, c);
  }
  if (intention.dateRdv && lettre.corps.includes(DISPONIBILITES)) {
    const quand =
      'le ' +
      intention.dateRdv +
      (intention.heure ? ' à ' + intention.heure : '') +
      ' (ou à un autre moment qui vous conviendrait)';
    const i = lettre.corps.indexOf(DISPONIBILITES);
    const corps = lettre.corps.slice(0, i) + quand + lettre.corps.slice(i + DISPONIBILITES.length);
    lettre = { ...lettre, corps, corpsModifie: true };
  }
  return lettre;
}

/**
 * "Modifier et réutiliser": the stored letter reopened, its figures and household
 * paragraphs made fresh when the body was edited, then refreshed (an unedited
 * letter is rebuilt from its template with today's values).
 */
export function lettreReutilisee(l: LettreConsignee, c: ContexteLettre): Lettre {
  let lettre: Lettre = {
    dest: estCleDestinataire(l.dest) ? l.dest : 'libre',
    motif: l.motif,
    objet: l.objet,
    corps: l.corps,
    objetModifie: l.objetModifie,
    corpsModifie: l.corpsModifie,
    options: { ...l.options, pj: [...l.options.pj] },
    libreNom: l.libreNom,
    libreAdresse: l.libreAdresse,
    libreRef: l.libreRef,
    ctxPaye: null,
    consigne: false,
  };
  if (lettre.corpsModifie) {
    const v = valeursDe(lettre, c);
    for (const [actif, marque, bloc] of [
      [lettre.options.chiffres, MARQUE_CHIFFRES, () => paragrapheBudget(v)],
      [lettre.options.foyer, MARQUE_FOYER, () => paragrapheFoyer(v)],
    ] as const) {
      if (actif && sansMarqueurs(lettre.corps).includes(marque)) {
        lettre = { ...lettre, corps: insererAvantDernier(retirerParagraphes(lettre.corps, marque), bloc()) };
      }
    }
  }
  return rafraichirLettre(lettre, c);
}

/** "Refaire": the same recipient and motif from the template; a free recipient keeps its stored name. */
export function lettreRefaite(entree: unknown, c: ContexteLettre): Lettre | null {
  if (!estObjet(entree) || !destinataireLettre(entree.destinataire)) return null;
  const dest = entree.destinataire as string;
  const motif = typeof entree.motif === 'string' ? entree.motif : null;
  let lettre = nouvelleLettre(dest, motif, c);
  const nom = typeof entree.destinataireNom === 'string' ? entree.destinataireNom.trim() : '';
  if (dest === 'libre' && nom !== '' && nom !== NOM_LIBRE_DEFAUT) {
    lettre = rafraichirLettre({ ...lettre, libreNom: nom }, c);
  }
  return lettre;
}
