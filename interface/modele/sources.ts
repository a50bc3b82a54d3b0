// Income sources and the rules the entry dialog applies to a line: which
// sources are offered, which amount is counted, which fields survive a re-save.

import { estObjet } from './commun';
import { personnesDuDossier, type PersonneDossier } from './foyer';
import type { Environnement } from './horloge';
import { brutDeLigne } from './montants';
import type { FonctionTraduction } from './types';

export interface SourceRevenu {
  label: string;
  icon: string;
  /** True: a gross and a net; false: one amount, which stands for the net. */
  compte: boolean;
  base: 'brut' | 'net' | 'ca';
  bulletin?: boolean;
  justifParVersement?: boolean;
  invalidite?: boolean;
  coef?: boolean;
  saufAsi?: boolean;
  rare?: boolean;
  special?: boolean;
}

export const sourcesRevenus: Readonly<Record<string, SourceRevenu>> = {
  salaire: {
    label: 'Salaire',
    icon: '💼',
    compte: true,
    base: 'brut',
    bulletin: true,
    justifParVersement: true,
  },
  interim: {
    label: 'Intérim (mission)',
    icon: '🧰',
    compte: true,
    base: 'brut',
    bulletin: true,
    justifParVersement: true,
  },
  pension: {
    label: 'Pension Sorelle',
    icon: '🏛️',
    compte: true,
    base: 'brut',
    invalidite: true,
    justifParVersement: true,
  },
  activite: { label: 'Activité indépendante (CA)', icon: '🎨', compte: true, base: 'ca', coef: true },
  ijss: {
    label: 'IJSS (CPAM)',
    icon: '🩺',
    compte: true,
    base: 'brut',
    invalidite: true,
    justifParVersement: true,
  },
  ij_prev: {
    label: 'IJ prévoyance (incapacité)',
    icon: '🩹',
    compte: true,
    base: 'brut',
    invalidite: true,
    justifParVersement: true,
  },
  maintien: {
    label: 'Maintien de salaire',
    icon: '📨',
    compte: true,
    base: 'brut',
    bulletin: true,
    invalidite: true,
    justifParVersement: true,
  },
  chomage: { label: 'Chômage', icon: '📋', compte: true, base: 'brut', justifParVersement: true },
  rente_prev: {
    label: 'Rente de prévoyance',
    icon: '🛡️',
    compte: false,
    base: 'net',
    saufAsi: true,
    invalidite: true,
    justifParVersement: true,
  },
  fonciers: { label: 'Revenus fonciers / SCI', icon: '🏠', compte: false, base: 'net', saufAsi: true },
  capital: { label: 'Capital / dividendes', icon: '💰', compte: false, base: 'net', saufAsi: true },
  complement_ieg: {
    label: 'Complément Sorelle (IEG)',
    icon: '⚡',
    compte: true,
    base: 'brut',
    rare: true,
    invalidite: true,
    justifParVersement: true,
  },
  rente_at: {
    label: 'Rente accident du travail',
    icon: '🦺',
    compte: false,
    base: 'net',
    rare: true,
    invalidite: true,
    justifParVersement: true,
  },
  rente_viag: {
    label: 'Rente viagère',
    icon: '⏳',
    compte: false,
    base: 'net',
    rare: true,
    invalidite: true,
    justifParVersement: true,
  },
  pension_alim: { label: 'Pension alimentaire', icon: '👨👩👧', compte: false, base: 'net', saufAsi: true },
  prestations: { label: 'Prestations familiales', icon: '👶', compte: false, base: 'net' },
  logement: { label: 'Aides au logement', icon: '🏘️', compte: false, base: 'net' },
  aah: { label: 'AAH', icon: '♿', compte: false, base: 'net', special: true, invalidite: true },
  asi: { label: 'ASI (allocation supplémentaire)', icon: '🤝', compte: false, base: 'net', invalidite: true },
};

/** The source of a key of the table, or undefined (the free source "autre" included). */
export function sourceDe(cle: unknown): SourceRevenu | undefined {
  return typeof cle === 'string' && Object.prototype.hasOwnProperty.call(sourcesRevenus, cle)
    ? sourcesRevenus[cle]
    : undefined;
}

/** Self-employed allowance rates by regime, in the order of the regime selectors. */
export const tauxAbattement: Readonly<Record<string, number>> = {
  'Vente (BIC)': 0.71,
  'Services (BIC)': 0.5,
  'BNC (libéral)': 0.34,
  CIPAV: 0.34,
  'Réel / autre': 0,
};

/** The sources this product offers: those not related to disability, in table order. */
export function sourcesAutorisees(): string[] {
  return Object.keys(sourcesRevenus).filter((cle) => !sourcesRevenus[cle].invalidite);
}

/** False only for a source of the table related to disability. */
export function sourceAutorisee(cle: unknown): boolean {
  return !sourceDe(cle)?.invalidite;
}

export interface MontantCompte {
  compte: boolean;
  comptePourCPAM: number;
  label: string;
  icon: string;
}

/** The amount the entry dialog shows as retained for a line. */
export function montantCompte(ligne: unknown): MontantCompte {
  if (!estObjet(ligne)) return { compte: false, comptePourCPAM: 0, label: '', icon: '' };
  const source = sourceDe(ligne.sourceKey);
  const brut = brutDeLigne(ligne);
  if (!source) {
    return {
      compte: true,
      comptePourCPAM: Number.isNaN(brut) ? 0 : brut,
      label: typeof ligne.autreLabel === 'string' && ligne.autreLabel ? ligne.autreLabel : 'Autre',
      icon: '➕',
    };
  }
  const compte = !source.invalidite;
  let retenu = 0;
  if (compte) {
    retenu = brut;
    if (source.base === 'ca') {
      const regime = ligne.regime as string;
      const taux = Object.prototype.hasOwnProperty.call(tauxAbattement, regime) ? tauxAbattement[regime] : 0;
      retenu = brut * (1 - taux);
    }
    if (Number.isNaN(retenu)) retenu = 0;
  }
  return { compte, comptePourCPAM: retenu, label: source.label, icon: source.icon };
}

/** True unless the source is known by one amount only. */
export function sourceDistingueBrutNet(cle: unknown): boolean {
  return sourceDe(cle)?.compte !== false;
}

export function champMontantPrincipal(distingue: boolean): 'net' | 'montant' {
  return distingue ? 'net' : 'montant';
}

export interface QuestionsSaisie {
  sousChoixR341: boolean;
  autreCpam: boolean;
  personneFoyer: boolean;
}

/** The questions the entry dialog asks in this product: only the person. */
export const questionsSaisieDefaut: Readonly<QuestionsSaisie> = Object.freeze({
  sousChoixR341: false,
  autreCpam: false,
  personneFoyer: true,
});

/** The persons of the entry dialog. */
export function personnesSaisie(
  profil: unknown,
  t?: FonctionTraduction,
  env?: Environnement,
): PersonneDossier[] {
  return personnesDuDossier(profil, t, env);
}

const CHAMPS_ECRITS = [
  'sourceKey',
  'mois',
  'annee',
  'date',
  'ref',
  'montantBrut',
  'montantNet',
  'montant',
  'net',
  'regime',
  'activite',
  'couleur',
  'autreLabel',
  '_justifDocId',
  '_justifDocIds',
];

const SOUS_CHOIX = [
  'chomagePostInvalidite',
  'prevContrat',
  'postAttribution',
  'activiteProfessionnelle',
  'ijssVersement',
];

/** The fields of a line being re-saved that the entry dialog keeps. */
export function champsConserves(
  ligne: unknown,
  options: { src?: string; questions?: QuestionsSaisie; estIeg?: boolean } = {},
): Record<string, unknown> {
  if (!estObjet(ligne)) return {};
  const questions = options.questions ?? questionsSaisieDefaut;
  const r: Record<string, unknown> = { ...ligne };
  for (const cle of CHAMPS_ECRITS) delete r[cle];
  if (questions.autreCpam) delete r.autreCompte;
  if (questions.personneFoyer) delete r.personne;
  const sourceChange = options.src !== ligne.sourceKey;
  if ((questions.sousChoixR341 && !options.estIeg) || sourceChange)
    for (const cle of SOUS_CHOIX) delete r[cle];
  if (sourceChange) delete r.autreCompte;
  return r;
}

export interface NoteSaisie {
  cle: string;
  debut: string;
  gras: string;
  fin: string;
}

/** The explanatory notes of the entry dialog: a lead, a bold part and an end. */
export const notesSaisie: Readonly<Record<'noteMontants' | 'notePiece' | 'notePied', NoteSaisie>> = {
  noteMontants: {
    cle: 'sai.noteMontants',
    debut: "Recopiez les deux montants de votre bulletin ou du relevé de l'organisme. ",
    gras: 'En cas de doute sur le brut, prenez celui que vous avez sous les yeux',
    fin: ' : votre assistante sociale saura vous dire lequel retenir, et la ligne reste modifiable.',
  },
  notePiece: {
    cle: 'sai.notePiece',
    debut: "Joignez la pièce si vous l'avez : c'est elle qui permet de ",
    gras: 'retrouver et vérifier ce montant plus tard',
    fin: ', sans tout rechercher. Vous pouvez aussi le faire après : la ligne restera modifiable.',
  },
  notePied: {
    cle: 'sai.notePied',
    debut: 'Les paiements vivent dans le ',
    gras: 'journal',
    fin: ' : la source unique de vérité.',
  },
};

/** The translated note, or its French text with the bold markers when the key is missing. */
export function texteNote(t: FonctionTraduction | undefined, note: NoteSaisie): string {
  const r = t?.(note.cle);
  if (typeof r === 'string' && r !== '' && r !== note.cle) return r;
  return `${note.debut}**${note.gras}**${note.fin}`;
}
