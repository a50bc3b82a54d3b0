// The net extract: a month-by-month table of what came in, what the counted charges
// took and what was left, to be shown to whoever the person chooses. Built from
// the record; copied as tab-separated text or printed as a page. Nothing is sent.

import { echapperHtml } from '../courriers/impression';
import { dateLongue } from '../courriers/dettes';
import { calculerMois, chargesDuMois } from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { dateIso, indexMois, moisDeIndex } from '../modele/dates';
import { instant, type Environnement } from '../modele/horloge';
import { libelleCharge } from '../modele/charges';
import { dictionnaireFr } from '../langues/fr';
import type { FonctionTraduction } from '../modele/types';

export interface LigneExtrait {
  cells: string[];
  /** Personal charges included and the margin below 0. */
  negatif: boolean;
  /** An odd month number (February, April…). */
  alt: boolean;
}

export interface DetailExtrait {
  cells: string[];
  perso: boolean;
}

export interface ExtraitNet {
  titre: string;
  sous: string;
  cols: string[];
  colsAff: string[];
  lignes: LigneExtrait[];
  tot: string[];
  moy: string[];
  detailTitre: string;
  detailTitreAff: string;
  detailCols: string[];
  detailColsAff: string[];
  detail: DetailExtrait[];
  pied: [string, string];
}

export interface OptionsExtrait {
  /** The translation function of the interface (the displayed headers); French when absent. */
  t?: FonctionTraduction;
  /** Month names of the rows and titles; French when absent. */
  nomsMois?: readonly string[];
  env?: Environnement;
}

const COLS = ['Mois', 'Ressources', 'Charges comptées', 'Reste à vivre'];
const COLS_PERSO = ['Mes charges personnelles', 'Ma marge du mois'];
const CLES_COLS = ['colMois', 'colRessources', 'colChargesComptees', 'colReste'];
const CLES_COLS_PERSO = ['colPerso', 'colMarge'];
const DETAIL_COLS = ['Poste', 'Montant', 'Dans mon seuil'];
const CLES_DETAIL = ['detailColPoste', 'detailColMontant', 'detailColSeuil'];
const PIED: [string, string] = [
  "Le seuil retenu, ce sont les charges cochées ci-dessus. Il n'existe pas de formule",
  'légale unique du reste à vivre : ces choix sont ceux de la personne, pas un barème national.',
];

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

function traduction(
  t: FonctionTraduction | undefined,
  cle: string,
  francais: string,
  valeurs?: object,
): string {
  const r = t?.(`extraitNet.${cle}`, valeurs as Record<string, unknown>);
  return typeof r === 'string' && r !== `extraitNet.${cle}` ? r : francais;
}

/** The month index of every journal line (a line without year is of the current year, as the month computation reads it). */
function indexJournal(dossier: unknown, env?: Environnement): number[] {
  const journal = estObjet(dossier) && Array.isArray(dossier.journal) ? dossier.journal : [];
  const anneeCourante = instant(env).getFullYear();
  const r: number[] = [];
  for (const l of journal) {
    if (!estObjet(l) || typeof l.mois !== 'number' || !Number.isInteger(l.mois)) continue;
    const annee = l.annee == null ? anneeCourante : l.annee;
    if (typeof annee === 'number' && Number.isInteger(annee)) r.push(indexMois(annee, l.mois));
  }
  return r;
}

/**
 * The first month of the extract ending at `fin` over `nombre` months (0: the whole
 * history); never before the earliest of the twelfth month back and the first journal line.
 */
export function debutExtrait(dossier: unknown, fin: number, nombre: number, env?: Environnement): number {
  let plusTot = fin - 11;
  for (const i of indexJournal(dossier, env)) if (i < plusTot) plusTot = i;
  if (nombre <= 0) return plusTot;
  return Math.max(fin - (nombre - 1), plusTot);
}

/** The extract ending at the given month, or null when no month of the period has a journal line. */
export function construireExtraitNet(
  dossier: unknown,
  anneeFin: number,
  moisFin: number,
  avecPerso: boolean,
  formater: (montant: number) => string,
  nombre = 12,
  options: OptionsExtrait = {},
): ExtraitNet | null {
  const { t, env } = options;
  const noms = options.nomsMois ?? dictionnaireFr.mois;
  const nomMois = (m: number) => noms[m] ?? dictionnaireFr.mois[m];
  const fin = indexMois(anneeFin, moisFin);
  const debut = debutExtrait(dossier, fin, nombre, env);
  // Only the months that hold a line make a row: walked from the journal, not month by month.
  const remplis = [...new Set(indexJournal(dossier, env))]
    .filter((i) => i >= debut && i <= fin)
    .sort((a, b) => a - b);

  const lignes: LigneExtrait[] = [];
  const sommes = new Array<number>(avecPerso ? 5 : 3).fill(0);
  for (const i of remplis) {
    const { annee, mois } = moisDeIndex(i);
    const b = calculerMois(dossier, annee, mois, env);
    const valeurs = [b.ressources, b.chargesComptees, b.resteAVivre];
    let marge = 0;
    if (avecPerso) {
      let perso = 0;
      for (const c of chargesDuMois(dossier, annee, mois)) if (!c.compte) perso += c.montant;
      marge = b.resteAVivre - perso;
      valeurs.push(perso, marge);
    }
    valeurs.forEach((v, k) => (sommes[k] += v));
    lignes.push({
      cells: [`${nomMois(mois)} ${annee}`, ...valeurs.map(formater)],
      negatif: avecPerso && marge < 0,
      alt: mois % 2 === 1,
    });
  }
  if (lignes.length === 0) return null;

  const profil = estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
  const nom =
    [texte(profil.prenom).trim(), texte(profil.nom).trim()].filter(Boolean).join(' ') ||
    (estObjet(dossier) ? texte(dossier.libelle).trim() : '') ||
    '—';
  const n = lignes.length;
  const detail: DetailExtrait[] = [];
  for (const c of chargesDuMois(dossier, anneeFin, moisFin)) {
    if (!c.compte && !avecPerso) continue;
    detail.push({
      cells: [libelleCharge(t, c), formater(c.montant), c.compte ? 'oui' : 'non (charge personnelle)'],
      perso: !c.compte,
    });
  }
  const cols = avecPerso ? [...COLS, ...COLS_PERSO] : COLS;
  const cles = avecPerso ? [...CLES_COLS, ...CLES_COLS_PERSO] : CLES_COLS;
  return {
    titre: `Mes dépenses mois par mois : ${nom}`,
    sous:
      `Établi le ${dateLongue(dateIso(instant(env)), 'fr-FR')} · montants en net` +
      (avecPerso ? '' : ' · sans mes charges personnelles'),
    cols,
    colsAff: cles.map((cle, k) => traduction(t, cle, cols[k])),
    lignes,
    tot: [`Total sur ${n} mois`, ...sommes.map(formater)],
    moy: ['Moyenne par mois', ...sommes.map((s) => formater(s / n))],
    detailTitre: `Le détail des postes : ${nomMois(moisFin)} ${anneeFin}`,
    detailTitreAff: traduction(t, 'detailTitre', `Le détail des postes : ${nomMois(moisFin)} ${anneeFin}`, {
      mois: nomMois(moisFin),
      annee: anneeFin,
    }),
    detailCols: DETAIL_COLS,
    detailColsAff: CLES_DETAIL.map((cle, k) => traduction(t, cle, DETAIL_COLS[k])),
    detail,
    pied: PIED,
  };
}

/** The extract as tab-separated text, lines joined by line feeds; "" without extract. */
export function texteExtraitNet(extrait: ExtraitNet | null | undefined): string {
  if (!extrait) return '';
  const tab = (cells: readonly string[]) => cells.join('\t');
  return [
    extrait.titre,
    extrait.sous,
    '',
    tab(extrait.cols),
    ...extrait.lignes.map((l) => tab(l.cells)),
    tab(extrait.tot),
    tab(extrait.moy),
    '',
    extrait.detailTitre,
    tab(extrait.detailCols),
    ...extrait.detail.map((d) => tab(d.cells)),
    '',
    extrait.pied[0],
    extrait.pied[1],
  ].join('\n');
}

function ligneHtml(cells: readonly string[], balise: 'td' | 'th', classe: string): string {
  const tds = cells
    .map((c, k) => `<${balise}${k === 0 ? '' : ' class="num"'}>${echapperHtml(c)}</${balise}>`)
    .join('');
  return `<tr${classe ? ` class="${classe}"` : ''}>${tds}</tr>`;
}

/** The body of the printed extract: every text from the record is escaped. */
export function corpsImpressionExtrait(extrait: ExtraitNet): string {
  const lignes = extrait.lignes
    .map((l) =>
      ligneHtml(l.cells, 'td', [l.negatif ? 'neg' : '', l.alt ? 'mois-alt' : ''].filter(Boolean).join(' ')),
    )
    .join('');
  const detail = extrait.detail.map((d) => ligneHtml(d.cells, 'td', d.perso ? 'perso' : '')).join('');
  return (
    `<table class="tab-extrait"><thead>${ligneHtml(extrait.cols, 'th', '')}</thead><tbody>${lignes}` +
    `${ligneHtml(extrait.tot, 'td', 'tot')}${ligneHtml(extrait.moy, 'td', 'tot')}</tbody></table>` +
    `<h3>${echapperHtml(extrait.detailTitre)}</h3>` +
    `<table class="tab-extrait"><thead>${ligneHtml(extrait.detailCols, 'th', '')}</thead><tbody>${detail}</tbody></table>` +
    `<p class="foot-note">${echapperHtml(extrait.pied.join(' '))}</p>`
  );
}

/** The title of the printed page. */
export const TITRE_IMPRESSION_EXTRAIT = 'Mes dépenses mois par mois';

/** A period chosen by hand, as month indexes; its two ends are put in order. */
export function periodePersonnalisee(debut: number, fin: number): { debut: number; fin: number } {
  return debut <= fin ? { debut, fin } : { debut: fin, fin: debut };
}

/** The end month and number of months of the extract: a custom period's, else the selected month and the chip. */
export function bornesExtrait(
  selection: { annee: number; mois: number },
  nombre: number,
  perso: { debut: number; fin: number } | null,
): { anneeFin: number; moisFin: number; nombre: number } {
  if (perso) {
    const { annee, mois } = moisDeIndex(perso.fin);
    return { anneeFin: annee, moisFin: mois, nombre: perso.fin - perso.debut + 1 };
  }
  return { anneeFin: selection.annee, moisFin: selection.mois, nombre };
}

/** The years the custom period offers: from the first journal year to the later of the last one and the selected year. */
export function anneesExtrait(dossier: unknown, anneeChoisie: number): number[] {
  let premiere = Infinity;
  let derniere = anneeChoisie;
  for (const i of indexJournal(dossier)) {
    premiere = Math.min(premiere, Math.floor(i / 12));
    derniere = Math.max(derniere, Math.floor(i / 12));
  }
  if (!Number.isFinite(premiere) || premiere > derniere) premiere = Math.min(anneeChoisie, derniere);
  const r: number[] = [];
  for (let a = premiere; a <= derniere; a++) r.push(a);
  return r;
}
