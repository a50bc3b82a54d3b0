// Procedure checklists: the pieces four usual procedures ask for, found among the
// record's documents and contracts, where to get the missing ones, and the checklist
// as copied text and printed page. Indicative only: nothing is filed or sent.

import { sitesOfficiels } from '../modele/sitesOfficiels';
import { plier } from '../coffre/devinerClassement';
import { estObjet, type Objet } from '../modele/commun';
import { moisMinuscules } from '../modele/dates';
import { traduireAvecRepli } from '../modele/foyer';
import type { FonctionTraduction } from '../modele/types';
import { libelleContrat } from './contrats';
import { nomDocument } from './extractionRevenus';
import { echapperHtml, pageImpression } from './impression';

export type IdPiece =
  | 'identite'
  | 'rib'
  | 'bulletins'
  | 'avis'
  | 'releves'
  | 'quittances'
  | 'travail'
  | 'ref'
  | 'facture'
  | 'releve'
  | 'bail'
  | 'quittance';

export interface Piece {
  id: IdPiece;
  /** French label (fallback of `demarches.pc` + the id with a capital). */
  label: string;
  /** How many items make it complete. */
  n: number;
  parPersonne: boolean;
  /** Where to get it (fallback of `demarches.ou` + the id with a capital). */
  ou: string;
  /** The ready letter that asks for it. */
  courrier?: { dest: string; motif: string };
}

const texte = (v: unknown) => (typeof v === 'string' ? v.trim() : '');

/** The 12 pieces; the first four are shared by several procedures. */
export const pieces: Readonly<Record<IdPiece, Piece>> = {
  identite: {
    id: 'identite',
    label: "Une pièce d'identité en cours de validité",
    n: 1,
    parPersonne: false,
    ou: "vous l'avez déjà : prévoyez une copie recto-verso",
  },
  rib: {
    id: 'rib',
    label: 'Un RIB',
    n: 1,
    parPersonne: false,
    ou: "l'espace en ligne de votre banque (rubrique RIB)",
  },
  bulletins: {
    id: 'bulletins',
    label: 'Les 3 derniers bulletins de salaire',
    n: 3,
    parPersonne: true,
    ou: 'votre employeur (service paie / espace RH)',
  },
  avis: {
    id: 'avis',
    label: "Le dernier avis d'imposition",
    n: 1,
    parPersonne: false,
    ou: " → « Mes documents » (ou l'original papier)",
  },
  releves: {
    id: 'releves',
    label: 'Les 3 derniers relevés de compte',
    n: 3,
    parPersonne: false,
    ou: "l'espace en ligne de votre banque (documents / e-relevés)",
  },
  quittances: {
    id: 'quittances',
    label: 'Les 3 dernières quittances de loyer',
    n: 3,
    parPersonne: false,
    ou: 'votre bailleur actuel',
    courrier: { dest: 'bailleur', motif: 'quittance' },
  },
  travail: {
    id: 'travail',
    label: 'Contrat de travail ou attestation employeur',
    n: 1,
    parPersonne: true,
    ou: 'votre employeur',
    courrier: { dest: 'employeur', motif: 'attestation' },
  },
  ref: {
    id: 'ref',
    label: 'La référence client du contrat concerné',
    n: 1,
    parPersonne: false,
    ou: 'sur une facture, ou notez-la une fois dans « Contrats », elle sera toujours sous la main',
  },
  facture: {
    id: 'facture',
    label: 'Une facture récente du fournisseur',
    n: 1,
    parPersonne: false,
    ou: "l'espace client du fournisseur : le champ « où trouver les factures » de chaque contrat vous le rappelle",
  },
  releve: {
    id: 'releve',
    label: 'Le relevé de compteur (énergie / eau)',
    n: 1,
    parPersonne: false,
    ou: 'à relever le jour du changement',
    courrier: { dest: 'energie', motif: 'resiliation' },
  },
  bail: {
    id: 'bail',
    label: 'Le bail (contrat de location)',
    n: 1,
    parPersonne: false,
    ou: 'votre bailleur (il en garde un exemplaire)',
  },
  quittance: {
    id: 'quittance',
    label: 'Une quittance de loyer récente',
    n: 1,
    parPersonne: false,
    ou: 'votre bailleur',
    courrier: { dest: 'bailleur', motif: 'quittance' },
  },
};

export interface Demarche {
  id: 'credit' | 'location' | 'fournisseur' | 'aide_logement';
  icone: string;
  titre: string;
  sousTitre: string;
  pieces: readonly IdPiece[];
}

export const demarchesTypes: readonly Demarche[] = [
  {
    id: 'credit',
    icone: 'institution',
    titre: 'Demande de crédit',
    sousTitre: 'les justificatifs que les prêteurs demandent le plus souvent',
    pieces: ['bulletins', 'avis', 'releves', 'identite', 'rib'],
  },
  {
    id: 'location',
    icone: 'maison',
    titre: 'Dossier de location',
    sousTitre: "les pièces types d'un dossier bailleur / agence",
    pieces: ['identite', 'bulletins', 'avis', 'quittances', 'travail'],
  },
  {
    id: 'fournisseur',
    icone: 'prise',
    titre: 'Résiliation / changement de fournisseur',
    sousTitre: 'références et factures : le coffre à contrats sait où',
    pieces: ['ref', 'facture', 'rib', 'releve'],
  },
  {
    id: 'aide_logement',
    icone: 'logement_aide',
    titre: "Demande d'aide au logement",
    sousTitre: "préparer le dossier côté CAF : l'outil ne calcule aucun droit",
    pieces: ['bail', 'quittance', 'avis', 'rib', 'identite'],
  },
];

const capitale = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);
const cleDemarche = (id: string) => (id === 'aide_logement' ? 'AideLogement' : capitale(id));

export const titreDemarche = (t: FonctionTraduction | undefined, d: Demarche) =>
  traduireAvecRepli(t, `demarches.dem${cleDemarche(d.id)}`, d.titre);
export const sousTitreDemarche = (t: FonctionTraduction | undefined, d: Demarche) =>
  traduireAvecRepli(t, `demarches.dem${cleDemarche(d.id)}Sous`, d.sousTitre);
export const labelPiece = (t: FonctionTraduction | undefined, p: Piece) =>
  traduireAvecRepli(t, `demarches.pc${capitale(p.id)}`, p.label);

/** Where to get a piece; the tax notice names the national tax site first. */
export function ouPiece(t: FonctionTraduction | undefined, p: Piece): string {
  const ou = traduireAvecRepli(t, `demarches.ou${capitale(p.id)}`, p.ou);
  return p.id === 'avis' ? sitesOfficiels.impots.nom + ou : ou;
}

// ---------------------------------------------------------------------------
// Finding the pieces

/** A document's name for the tests: accents dropped, lower case. */
const nomPlie = (d: Objet) => plier(texte(d.nomFichier) || texte(d.nom));

const pourPersonne = (d: Objet, personne: string) => {
  const p = texte(d.personneId);
  return p === '' || p === personne;
};

type Trouveur = (d: Objet, personne: string) => boolean;

const trouveurs: Partial<Record<IdPiece, Trouveur>> = {
  bulletins: (d, p) => texte(d.type) === 'Fiche de paye' && pourPersonne(d, p),
  avis: (d) =>
    texte(d.type) === "Avis d'imposition" || (texte(d.source) === 'Impôts' && nomPlie(d).includes('avis')),
  releves: (d) =>
    texte(d.source) === 'Banque' && (texte(d.type) === 'Relevé / décompte' || nomPlie(d).includes('relev')),
  quittances: (d) =>
    nomPlie(d).includes('quittance') || (texte(d.source) === 'Bailleur' && texte(d.type) === 'Justificatif'),
  travail: (d, p) =>
    (/contrat.{0,3}travail|attestation.{0,3}employeur/.test(nomPlie(d)) ||
      (texte(d.source) === 'Employeur' && texte(d.type) === 'Attestation')) &&
    pourPersonne(d, p),
  facture: (d) => nomPlie(d).includes('facture'),
  bail: (d) => nomPlie(d).includes('bail'),
  quittance: (d) => nomPlie(d).includes('quittance'),
};

/** Newest period first: year × 100 + the French month number (0 when none); ties keep their order. */
export function documentsParPeriode(coffre: unknown): Objet[] {
  const cle = (d: Objet) => {
    const p = estObjet(d.periode) ? d.periode : {};
    const annee = Number(typeof p.annee === 'number' ? p.annee : texte(p.annee)) || 0;
    const mois = moisMinuscules.indexOf(texte(p.mois).toLocaleLowerCase('fr-FR')) + 1;
    return annee * 100 + mois;
  };
  return (Array.isArray(coffre) ? coffre : [])
    .filter(estObjet)
    .map((d, i) => ({ d, i, k: cle(d) }))
    .sort((a, b) => b.k - a.k || a.i - b.i)
    .map((x) => x.d);
}

export type ItemTrouve = { genre: 'document'; document: Objet } | { genre: 'contrat'; contrat: Objet };

export interface EtatPiece {
  piece: Piece;
  docs: ItemTrouve[];
  auto: boolean;
  manuel: boolean;
  ok: boolean;
  partiel: boolean;
}

/** The state of every piece of a procedure for a person, from documents, contracts and hand ticks. */
export function etatPieces(
  demarche: Demarche,
  personne: string,
  coffre: unknown,
  contrats: unknown,
  coches: Readonly<Record<string, boolean>>,
): EtatPiece[] {
  const docs = documentsParPeriode(coffre);
  return demarche.pieces.map((id) => {
    const piece = pieces[id];
    let trouves: ItemTrouve[] = [];
    let cherche = false;
    if (id === 'ref') {
      cherche = true;
      trouves = (Array.isArray(contrats) ? contrats : [])
        .filter((c): c is Objet => estObjet(c) && texte(c.refClient) !== '')
        .map((contrat) => ({ genre: 'contrat', contrat }));
    } else {
      const f = trouveurs[id];
      if (f) {
        cherche = true;
        trouves = docs.filter((d) => f(d, personne)).map((document) => ({ genre: 'document', document }));
      }
    }
    trouves = trouves.slice(0, piece.n);
    const auto = cherche && trouves.length >= piece.n;
    const manuel = coches[`${demarche.id}.${id}`] === true;
    return { piece, docs: trouves, auto, manuel, ok: auto || manuel, partiel: !auto && trouves.length > 0 };
  });
}

/** How a found item is named: a document's name; a contract's type, supplier and reference. */
export function libelleItem(t: FonctionTraduction | undefined, item: ItemTrouve): string {
  if (item.genre === 'document') return nomDocument(item.document);
  const ref = texte(item.contrat.refClient);
  return libelleContrat(t, item.contrat) + (ref ? ` · réf. ${ref}` : '');
}

export interface OptionsCheckList {
  libelleDossier: string;
  /** Today in words ("15 mars 2026"). */
  aujourdhui: string;
  /** The chosen person's label, for the per-person pieces. */
  personne: string;
}

const s = (n: number) => (n > 1 ? 's' : '');

/** The checklist as plain text; the caller builds it in French. */
export function texteCheckList(
  t: FonctionTraduction | undefined,
  demarche: Demarche,
  etats: readonly EtatPiece[],
  o: OptionsCheckList,
): string {
  const l = [
    `CHECK-LIST : ${titreDemarche(t, demarche).toLocaleUpperCase('fr-FR')} · ${o.libelleDossier || '—'} · établie le ${o.aujourdhui}`,
    "(liste indicative : l'organisme qui instruit votre dossier fait foi ; rien n'est déposé ni envoyé par l'outil)",
    '',
  ];
  for (const e of etats) {
    l.push(`[${e.ok ? 'x' : ' '}] ${labelPiece(t, e.piece)}${e.piece.parPersonne ? ` (${o.personne})` : ''}`);
    for (const item of e.docs) l.push(`      trouvé : ${libelleItem(t, item)}`);
    if (e.partiel) l.push(`      (${e.docs.length} sur ${e.piece.n}, il en manque)`);
    if (!e.ok) l.push(`      où : ${ouPiece(t, e.piece)}`);
  }
  const k = etats.filter((e) => e.ok).length;
  l.push('', `${k} pièce${s(k)} prête${s(k)} sur ${etats.length}.`);
  return l.join('\n');
}

/** The printed checklist, every value escaped; the caller builds it in French. */
export function pageCheckList(
  t: FonctionTraduction | undefined,
  demarche: Demarche,
  etats: readonly EtatPiece[],
  o: OptionsCheckList,
): string {
  const h = echapperHtml;
  const k = etats.filter((e) => e.ok).length;
  const lignes = etats.map((e) => {
    const items = e.docs.map((i) => libelleItem(t, i)).join(' · ');
    const etat = e.auto
      ? `trouvée : ${items}`
      : e.manuel
        ? 'en votre possession (cochée à la main)'
        : e.partiel
          ? `${e.docs.length} sur ${e.piece.n} (${items})`
          : 'à récupérer';
    return (
      `<tr><td style="font-size:15px">${e.ok ? '☑' : '☐'}</td>` +
      `<td>${h(labelPiece(t, e.piece))}${e.piece.parPersonne ? ` (${h(o.personne)})` : ''}</td>` +
      `<td>${h(etat)}</td><td>${e.ok ? '—' : h(ouPiece(t, e.piece))}</td></tr>`
    );
  });
  const corps =
    `<h2>Pièces à rassembler : ${k} / ${etats.length} prête${s(k)}</h2>` +
    '<table><thead><tr><th></th><th>Pièce</th><th>État</th><th>Où la récupérer</th></tr></thead><tbody>' +
    lignes.join('') +
    '</tbody></table>';
  return pageImpression(
    `Check-list : ${titreDemarche(t, demarche)}`,
    `${o.libelleDossier || '—'} · pièces à rassembler · liste indicative, l'organisme fait foi`,
    corps,
  );
}
