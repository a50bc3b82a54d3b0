// Navigation inside an open record or the workspace: the groups of tabs, the short
// labels of sub-tabs, the screen titles, and which rows and header a screen shows.
// The French texts here are the fallbacks of the dictionary's own.

import type { IdEcran } from '../services/contexteEcran';
import { nomCourtProduit } from '../services/marqueProduit';

export interface GroupeNavigation {
  readonly lab: string;
  readonly cle: string;
  /** The screens of the group; a click on the tab shows the first. */
  readonly ids: readonly IdEcran[];
}

export const groupesNavigation: readonly GroupeNavigation[] = [
  { lab: 'Tableau de bord', cle: 'nav.g_dashboard', ids: ['dashboard'] },
  { lab: 'Saisie', cle: 'nav.g_saisie', ids: ['saisie'] },
  { lab: 'Mes documents', cle: 'nav.g_documents', ids: ['documents', 'contrats'] },
  { lab: 'Mon calendrier', cle: 'nav.g_echeancier', ids: ['calendrier', 'dettes'] },
  { lab: 'Mon net', cle: 'nav.g_net', ids: ['net', 'coach'] },
  { lab: 'Mes démarches', cle: 'nav.g_demarches', ids: ['courriers', 'demarches', 'impots', 'caf'] },
  { lab: 'Mes accompagnants', cle: 'nav.g_accomp', ids: ['as', 'suivi'] },
  { lab: 'Mes organismes', cle: 'nav.g_organismes', ids: ['organismes'] },
  { lab: 'Mon foyer', cle: 'nav.g_foyer', ids: ['profil'] },
  { lab: 'Partage & droits', cle: 'nav.g_partage', ids: ['partage'] },
  { lab: 'Fichier', cle: 'nav.g_fichier', ids: ['fichier'] },
];

/** Not a tab: the record header's file action shows its first screen. */
export const groupeMonDossier: GroupeNavigation = {
  lab: 'Mon dossier',
  cle: 'nav.g_dossier',
  ids: ['fichier', 'partage'],
};

export const groupesPro: readonly GroupeNavigation[] = [
  { lab: 'Tableau de bord', cle: 'nav.g_dashboard', ids: ['pro'] },
  { lab: 'Mes documents', cle: 'nav.g_documents', ids: ['documents'] },
  { lab: 'Mon calendrier', cle: 'nav.g_echeancier', ids: ['calendrier'] },
  { lab: 'Mes contacts pro', cle: 'proLume.navContacts', ids: ['as'] },
  { lab: 'Notes datées', cle: 'nav.s_suivi', ids: ['suivi'] },
  { lab: 'Mes organismes', cle: 'nav.g_organismes', ids: ['organismes'] },
  { lab: 'Courriers', cle: 'nav.s_courriers', ids: ['courriers'] },
  { lab: 'Partage & droits', cle: 'nav.g_partage', ids: ['partagePro'] },
];

/** The screens allowed in workspace mode. */
export const ecransPro: readonly IdEcran[] = [
  ...new Set<IdEcran>([...groupesPro.flatMap((g) => g.ids), 'courriers']),
];

/** The screens whose header or sub-tab row carries the month wheel. */
export const ecransAvecMolette: readonly IdEcran[] = ['dashboard', 'net'];

export const libellesOnglets: Readonly<Partial<Record<IdEcran, string>>> = {
  net: 'Mon reste à vivre',
  coach: 'Mes enveloppes',
  documents: 'Mes documents',
  contrats: 'Contrats & abonnements',
  calendrier: 'Ce qui arrive',
  dettes: 'Dettes & plans',
  demarches: 'Préparer un dossier',
  impots: 'Impôts',
  caf: 'CAF',
  courriers: 'Courriers',
  as: 'Mes accompagnants',
  suivi: 'Notes datées',
  fichier: 'Fichier & portabilité',
  partage: 'Partage & droits',
};

export interface TitreEcran {
  readonly titre: string;
  readonly sousTitre: string;
}

/** Title and subtitle of each screen; both empty when the screen draws its own heading. */
export const titresEcrans: Readonly<Record<IdEcran, TitreEcran>> = {
  dashboard: { titre: 'Tableau de bord', sousTitre: "Où j'en suis financièrement" },
  pro: { titre: '', sousTitre: '' },
  partagePro: { titre: '', sousTitre: '' },
  saisie: { titre: '', sousTitre: '' },
  net: { titre: '', sousTitre: '' },
  documents: { titre: '', sousTitre: '' },
  organismes: { titre: '', sousTitre: '' },
  profil: {
    titre: 'Profil & foyer',
    sousTitre: "Qui vit au foyer : ce que l'assistante sociale lit en premier",
  },
  coach: { titre: 'Mes enveloppes & projets', sousTitre: '' },
  calendrier: {
    titre: 'Calendrier & rappels',
    sousTitre: 'Ce qui arrive (rendez-vous, factures, échéances) et ce qui est réglé',
  },
  dettes: {
    titre: 'Dettes & plans de remboursement',
    sousTitre:
      "Une dette est un plan de paiements ; l'accord, lui, reste tracé dans une note datée (Mes accompagnants)",
  },
  contrats: {
    titre: 'Coffre à contrats & abonnements',
    sousTitre: "Vue d'ensemble : où vous êtes abonné, où trouver vos factures. Un œil, pas une gestion.",
  },
  demarches: {
    titre: 'Préparer une démarche',
    sousTitre: 'Les justificatifs demandés, cochés depuis vos documents, et où récupérer les manquants',
  },
  courriers: {
    titre: 'Courriers & démarches',
    sousTitre: "Préparer une lettre prête à envoyer, sans quitter l'outil",
  },
  suivi: { titre: 'Suivi social', sousTitre: "Notes datées : l'outil du rendez-vous" },
  as: {
    titre: 'Mes accompagnants',
    sousTitre: 'Les personnes qui vous accompagnent : appeler, écrire, préparer le rendez-vous en un geste',
  },
  impots: {
    titre: "Préparer ma déclaration d'impôts",
    sousTitre: "Extraction par période : les chiffres et les documents à recopier, jamais un calcul d'impôt",
  },
  caf: {
    titre: 'Volet CAF',
    sousTitre: 'Déclaration trimestrielle, documents, échéances : préparation, pas de calcul de droits',
  },
  partage: {
    titre: 'Partage & droits',
    sousTitre:
      "Qui verra quoi : vous choisissez le destinataire, vous voyez l'aperçu exact, et c'est vous qui envoyez",
  },
  fichier: {
    titre: 'Fichier & portabilité',
    sousTitre: 'Le dossier portable de la suite ORV, et la séparation « départ en invalidité »',
  },
};

export type Traduction = (cle: string, valeurs?: Record<string, unknown>) => string;

/** The translation of the key, or the French text when no dictionary has the key. */
export function traduireSinon(t: Traduction, cle: string, francais: string): string {
  const texte = t(cle);
  return texte === cle ? francais : texte;
}

/** The sub-tabs shown under a screen: the other screens of its group, when it has several. */
export function ongletsDuGroupe(id: IdEcran): readonly IdEcran[] {
  if (id === 'partage' || id === 'fichier') return [];
  const groupe = [...groupesNavigation, groupeMonDossier].find((g) => g.ids.includes(id));
  return groupe && groupe.ids.length >= 2 ? groupe.ids : [];
}

/** The tab groups of a mode. */
export function groupesDuMode(pro: boolean): readonly GroupeNavigation[] {
  return pro ? groupesPro : groupesNavigation;
}

/** The label of a sub-tab. */
export function libelleSousOnglet(t: Traduction, id: IdEcran): string {
  return traduireSinon(t, `nav.s_${id}`, libellesOnglets[id] ?? id);
}

/** What the view header of a screen shows; null when it has none. */
export interface EnteteVue {
  readonly titre: string;
  /** The tip of the information mark after the title. */
  readonly info: string | null;
  /** A note after the title. */
  readonly note: string | null;
  readonly sousTitre: string | null;
}

export function enteteVue(t: Traduction, pro: boolean, id: IdEcran): EnteteVue | null {
  const fr = titresEcrans[id];
  if (!fr || (fr.titre === '' && fr.sousTitre === '')) return null;
  let titre: string;
  if (pro && id === 'as') titre = t('proLume.navContacts');
  else if (pro && id === 'suivi') titre = t('nav.s_suivi');
  else titre = traduireSinon(t, `nav.t_${id}`, fr.titre);

  let info: string | null = null;
  let note: string | null = null;
  if (!pro && id === 'suivi') info = t('suivi.intro');
  if (!pro && id === 'as') info = traduireSinon(t, 'nav.st_as', fr.sousTitre);
  if (!pro && id === 'partage') note = t('partage.f_compatible', { logiciel: nomCourtProduit });

  let sousTitre: string | null;
  if (pro && id === 'calendrier') sousTitre = null;
  else if (!pro && (id === 'as' || id === 'suivi')) sousTitre = null;
  else if (pro && id === 'as') sousTitre = t('proLume.contactsSous');
  else if (pro && id === 'suivi') sousTitre = t('proLume.notesSous');
  else sousTitre = traduireSinon(t, `nav.st_${id}`, fr.sousTitre) || null;
  return { titre, info, note, sousTitre };
}

/** Where the month wheel sits for a screen: in the sub-tab row, in the header, or nowhere. */
export function placeMolette(pro: boolean, id: IdEcran): 'sous-onglets' | 'entete' | null {
  if (!ecransAvecMolette.includes(id)) return null;
  const sousOnglets = !pro && ongletsDuGroupe(id).length > 0;
  if (sousOnglets) return 'sous-onglets';
  return 'entete';
}
