// The new-record wizard's form and the record it builds. Everything is
// optional: an empty form still gives a usable record.

import { normaliserReference } from '../budget/references';
import { idCourt, type Environnement } from '../modele/horloge';
import { phraseFoyer, tailleFoyerActuelle } from '../modele/foyer';
import { postesCharges } from '../modele/charges';
import { lireMontant } from '../modele/montants';
import { nettoyerEspaces, normaliserChampIdentite } from '../modele/textes';

/** The address of the public tax office's web site, placed in the default "Impôts" contact. */
export const siteImpots = 'https://www.impots.gouv.fr';

export interface Personne {
  civilite: string;
  prenom: string;
  nom: string;
  naissance: string;
  tel: string;
  adresse: string;
  email: string;
}

export interface FormEnfant extends Personne {
  netAttendu: string;
}

export type CleOrganisme = 'caf' | 'impots' | 'banque' | 'employeur' | 'mutuelle';

export interface FormAssistant extends Personne {
  refDossier: string;
  situation: string | null;
  avecAdulte2: boolean;
  a2civilite: string;
  a2prenom: string;
  a2nom: string;
  a2naissance: string;
  a2tel: string;
  a2adresse: string;
  a2email: string;
  enfants: FormEnfant[];
  netAttendu1: string;
  netAttendu2: string;
  /** Charge category key → amount typed. */
  charges: Record<string, string>;
  orgs: Record<CleOrganisme, boolean>;
}

export function personneVide(): Personne {
  return { civilite: '', prenom: '', nom: '', naissance: '', tel: '', adresse: '', email: '' };
}

export function formInitial(): FormAssistant {
  return {
    ...personneVide(),
    refDossier: '',
    situation: null,
    avecAdulte2: false,
    a2civilite: '',
    a2prenom: '',
    a2nom: '',
    a2naissance: '',
    a2tel: '',
    a2adresse: '',
    a2email: '',
    enfants: [],
    netAttendu1: '',
    netAttendu2: '',
    charges: {},
    orgs: { caf: true, impots: true, banque: true, employeur: true, mutuelle: false },
  };
}

export const civilites: readonly { valeur: string; cle: string }[] = [
  { valeur: 'Monsieur', cle: 'civ.m' },
  { valeur: 'Madame', cle: 'civ.mme' },
  { valeur: 'Autre', cle: 'civ.autre' },
];

export interface ContactParDefaut {
  cle: CleOrganisme;
  contact: Record<string, string>;
  cleLibelle: string;
}

const contacts: readonly ContactParDefaut[] = [
  { cle: 'caf', contact: { type: 'CAF', nom: 'CAF', tel: '3230' }, cleLibelle: 'onbLume.orgCaf' },
  {
    cle: 'impots',
    contact: { type: 'Impôts', nom: 'Service des impôts', site: siteImpots },
    cleLibelle: 'onbLume.orgImpots',
  },
  { cle: 'banque', contact: { type: 'Banque', nom: 'Ma banque' }, cleLibelle: 'onbLume.orgBanque' },
  {
    cle: 'employeur',
    contact: { type: 'Employeur', nom: 'Mon employeur' },
    cleLibelle: 'onbLume.orgEmployeur',
  },
  { cle: 'mutuelle', contact: { type: 'Mutuelle', nom: 'Ma mutuelle' }, cleLibelle: 'onbLume.orgMutuelle' },
];

/** The default contacts in their order; with a choice, the chosen ones' contact objects. */
export function contactsParDefaut(): readonly ContactParDefaut[];
export function contactsParDefaut(choix: Readonly<Record<CleOrganisme, boolean>>): Record<string, string>[];
export function contactsParDefaut(choix?: Readonly<Record<CleOrganisme, boolean>>) {
  if (!choix) return contacts;
  return contacts.filter((c) => choix[c.cle]).map((c) => ({ ...c.contact }));
}

/** The value a field keeps when it is left (names, phone number and the rest cleaned). */
export function nettoyerChamp(champ: keyof Personne | 'refDossier', valeur: string): string {
  switch (champ) {
    case 'nom':
    case 'prenom':
    case 'tel': {
      const v = normaliserChampIdentite(champ, champ === 'prenom' ? nettoyerEspaces(valeur) : valeur);
      return typeof v === 'string' ? v : '';
    }
    case 'civilite':
    case 'naissance':
      return valeur;
    default:
      return valeur.trim();
  }
}

function noms(prenom: string, nom: string): string {
  return `${prenom} ${nom}`.trim();
}

/** The amount typed as a number; 0 when empty, unreadable or negative. */
function montantSaisi(texte: string): number {
  const n = lireMontant(texte);
  return Number.isFinite(n) && n > 0 ? n : 0;
}

/** An expected salary typed: any non-zero number, else 0 (no income line). */
function salaireSaisi(texte: string): number {
  const n = lireMontant(texte);
  return Number.isFinite(n) ? n : 0;
}

function idAvec(prefixe: string, env?: Environnement): string {
  return prefixe + idCourt(env);
}

/** The record the wizard hands the frame, not yet normalised nor identified. */
export function construireDossier(form: FormAssistant, env?: Environnement): Record<string, unknown> {
  const enfants = form.enfants
    .filter((e) => e.prenom.trim() || e.nom.trim() || e.naissance.trim())
    .map((e) => ({
      id: idAvec('e_', env),
      civilite: e.civilite || '',
      prenom: e.prenom.trim(),
      nom: e.nom.trim(),
      tel: e.tel.trim(),
      adresse: e.adresse.trim(),
      email: e.email.trim(),
      naissance: e.naissance || null,
      garde: 'charge',
    }));
  const avecFoyer = Boolean(form.situation) || form.avecAdulte2 || enfants.length > 0;
  const foyer = avecFoyer
    ? {
        situation: form.situation,
        adulte2: form.avecAdulte2
          ? {
              civilite: form.a2civilite,
              prenom: form.a2prenom.trim(),
              nom: form.a2nom.trim(),
              naissance: form.a2naissance || null,
              tel: form.a2tel.trim(),
              adresse: form.a2adresse.trim(),
              email: form.a2email.trim(),
              lien: 'conjoint',
              revenusAuJournal: true,
            }
          : null,
        enfants,
        autresPersonnes: [],
        tailleManuelle: null,
        notes: '',
      }
    : null;

  const revModele: Record<string, unknown>[] = [];
  const net1 = salaireSaisi(form.netAttendu1);
  if (net1 !== 0)
    revModele.push({
      id: idAvec('rm_', env),
      ref: `Salaire ${noms(form.prenom, form.nom)}`.trim(),
      sourceKey: 'salaire',
      netAttendu: net1,
    });
  const net2 = salaireSaisi(form.netAttendu2);
  if (form.avecAdulte2 && net2 !== 0)
    revModele.push({
      id: idAvec('rm_', env),
      ref: 'Salaire du 2e adulte',
      sourceKey: 'salaire',
      netAttendu: net2,
      personneId: 'adulte2',
    });
  for (const e of form.enfants) {
    const net = salaireSaisi(e.netAttendu);
    if (net === 0) continue;
    revModele.push({
      id: idAvec('rm_', env),
      ref: `Salaire ${noms(e.prenom, e.nom) || 'enfant'}`.trim(),
      sourceKey: 'salaire',
      netAttendu: net,
    });
  }

  const depenses = {
    modele: postesCharges.map((p) => ({
      id: `chg_${p.cle}`,
      cle: p.cle,
      libelle: p.libelle,
      montantDefaut: montantSaisi(form.charges[p.cle] ?? ''),
      compte: p.compteDefaut,
    })),
    snapshots: {},
  };

  return {
    libelle: noms(form.prenom, form.nom) || 'Mon dossier',
    profil: {
      civilite: form.civilite,
      prenom: form.prenom,
      nom: form.nom,
      naissance: form.naissance || null,
      tel: form.tel,
      adresse: form.adresse,
      email: form.email,
      refDossier: normaliserReference(form.refDossier),
      tailleFoyer: foyer ? tailleFoyerActuelle(foyer, env) : 1,
      situationFam: foyer ? phraseFoyer(foyer, env) : '',
      foyer,
      srcSalaire: true,
    },
    journal: [],
    coffre: [],
    depenses,
    revModele,
    organismes: contactsParDefaut(form.orgs),
  };
}
