// The tax-return and family-benefit preparations drawn from the income extraction:
// labels of persons and sources, month cells, the copied summaries and their
// printed pages. Everything here is what was typed: no tax and no entitlement.

import { estObjet } from '../modele/commun';
import { moisFr } from '../modele/dates';
import { libellePersonne, personnesDuDossier } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import { formaterEuros } from '../modele/montants';
import { sourceDe } from '../modele/sources';
import type { FonctionTraduction } from '../modele/types';
import { dateLongue } from './dettes';
import {
  categorieDocumentAffichee,
  extraireRevenus,
  libellePlageMois,
  nomDocument,
  periodeDocument,
  type Extraction,
  type PersonneExtraite,
  type TypeExtrait,
} from './extractionRevenus';
import { echapperHtml, pageImpression } from './impression';

export const euros = (v: number) => formaterEuros(v, true);

/** The source label of a journal line: translated for a known source, the key itself, else "Autre". */
export function libelleSourceRevenu(t: FonctionTraduction, cle: unknown): string {
  if (typeof cle !== 'string' || cle === '') return 'Autre';
  return sourceDe(cle) ? String(t(`src.${cle}`)) : cle;
}

/** Person ids in household order, for the extraction. */
export function ordreFoyer(profil: unknown, env?: Environnement): string[] {
  return personnesDuDossier(profil, undefined, env).map((p) => p.id);
}

/** The extraction of a record's period, with the screens' labels. */
export function extraction(
  dossier: unknown,
  debut: string,
  fin: string,
  t: FonctionTraduction,
  nomsMois: readonly string[],
  env?: Environnement,
): Extraction | { ok: false } {
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  return extraireRevenus(dossier, debut, fin, {
    nomsMois,
    libelleSource: (cle) => libelleSourceRevenu(t, cle),
    ordre: ordreFoyer(profil, env),
    env,
  });
}

/** A person of an extraction: "Foyer" for the household, "Ancienne personne du foyer" when gone. */
export function libellePersonneRecap(profil: unknown, id: string, env?: Environnement): string {
  return libellePersonne(
    profil,
    id,
    {
      foyer: 'Foyer',
      ancienAdulte2: 'Ancienne personne du foyer',
      anciennePersonne: 'Ancienne personne du foyer',
    },
    env,
  );
}

/** The gross of a group: "—" when every line lacks one, else the sum. */
export function brutAffiche(g: Pick<TypeExtrait, 'brut' | 'n' | 'nSansBrut'>): string {
  return g.n > 0 && g.nSansBrut === g.n ? '—' : euros(g.brut);
}

/** Some but not all of the lines lack their gross. */
export function brutIncomplet(g: Pick<TypeExtrait, 'n' | 'nSansBrut'>): boolean {
  return g.nSansBrut > 0 && g.nSansBrut < g.n;
}

export interface FormatCellule {
  vide: string;
  /** Wraps an amount when some line of the month lacks its net. */
  incomplet: (montant: string) => string;
  formater?: (v: number) => string;
}

/**
 * One month of the extraction for a person (or every person): the empty text when
 * the month has no line, else the net received, marked incomplete when a line of
 * that month lacks its net.
 */
export function celluleMois(
  x: Extraction,
  personne: PersonneExtraite | null,
  k: number,
  f: FormatCellule,
): string {
  if (!x.moisRenseignes[k]) return f.vide;
  const qui = personne ? [personne] : x.personnes;
  if (!qui.some((p) => p.parMois[k] !== 0 || p.parMoisSansNet[k] > 0) && personne) return f.vide;
  const somme = qui.reduce((s, p) => s + p.parMois[k], 0);
  const montant = (f.formater ?? euros)(somme);
  return qui.some((p) => p.parMoisSansNet[k] > 0) ? f.incomplet(montant) : montant;
}

const s = (n: number) => (n > 1 ? 's' : '');

export interface OptionsRecapImpots {
  debut: string;
  fin: string;
  libelleDossier: string;
  /** Today as YYYY-MM-DD. */
  aujourdhui: string;
  env?: Environnement;
}

/** The copied tax-return summary; French throughout (the caller runs it in French). */
export function texteRecapImpots(dossier: unknown, t: FonctionTraduction, o: OptionsRecapImpots): string {
  const x = extraction(dossier, o.debut, o.fin, t, moisFr, o.env);
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  const l: string[] = [
    `PRÉPARATION DE DÉCLARATION : période ${libellePlageMois(o.debut, o.fin, moisFr, 'fr-FR')}`,
    `Dossier : ${o.libelleDossier || '—'} · établi le ${dateLongue(o.aujourdhui, 'fr-FR')}`,
    "(montants tels que saisis dans mon suivi : aucun calcul d'impôt, aucune interprétation fiscale)",
    '',
  ];
  if (!x.ok) return l.join('\n');
  if (x.personnes.length === 0) l.push('Aucun revenu saisi sur cette période.');
  const plusieurs = x.personnes.length > 1;
  for (const p of x.personnes) {
    if (plusieurs) l.push(libellePersonneRecap(profil, p.id, o.env).toLocaleUpperCase('fr-FR'));
    for (const ty of p.types) {
      l.push(
        `  ${ty.label} (${ty.n}) : net reçu ${euros(ty.net)} · brut saisi ${brutAffiche(ty)}` +
          (ty.nSansNet > 0 ? ` (${ty.nSansNet} ligne${s(ty.nSansNet)} sans net saisi)` : ''),
      );
    }
    l.push(`  Sous-total : net ${euros(p.net)} · brut ${brutAffiche(p)}`, '');
  }
  const tot = { brut: x.totBrut, n: x.nbEntrees, nSansBrut: x.totSansBrut };
  l.push(
    `TOTAL période : net reçu ${euros(x.totNet)} · brut saisi ${brutAffiche(tot)}` +
      (brutIncomplet(tot) ? ` (${x.totSansBrut} sans brut)` : ''),
  );
  if (x.totSansNet > 0)
    l.push(`(${x.totSansNet} ligne${s(x.totSansNet)} sans net saisi : le brut ne le remplace pas)`);
  l.push('', `DOCUMENTS COUVRANT LA PÉRIODE (${x.docs.length})`);
  for (const d of x.docs) {
    l.push(`  - ${nomDocument(d)} (${categorieDocumentAffichee(d)} · ${periodeDocument(d)})`);
  }
  if (x.docsSansDate > 0) {
    l.push(`  (+ ${x.docsSansDate} document(s) sans période renseignée : voir « Mes documents »)`);
  }
  return l.join('\n');
}

/** The printed tax-return summary, every value escaped. */
export function pageRecapImpots(dossier: unknown, t: FonctionTraduction, o: OptionsRecapImpots): string {
  const x = extraction(dossier, o.debut, o.fin, t, moisFr, o.env);
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  const periode = libellePlageMois(o.debut, o.fin, moisFr, 'fr-FR');
  const h = echapperHtml;
  let corps = '';
  if (x.ok) {
    const plusieurs = x.personnes.length > 1;
    for (const p of x.personnes) {
      corps += `<h2>${h(plusieurs ? libellePersonneRecap(profil, p.id, o.env) : "Combien j'ai gagné")}</h2>`;
      corps +=
        '<table><thead><tr><th>Type de revenu</th><th class="num">Entrées</th><th class="num">Brut saisi</th>' +
        '<th class="num">Net reçu</th></tr></thead><tbody>';
      for (const ty of p.types) {
        const manque =
          ty.nSansNet > 0 ? ` <span style="color:#92400e">(${ty.nSansNet} sans net saisi)</span>` : '';
        corps +=
          `<tr><td>${h(ty.label)}${manque}</td><td class="num">${ty.n}</td>` +
          `<td class="num">${h(brutAffiche(ty))}</td><td class="num">${h(euros(ty.net))}</td></tr>`;
      }
      corps +=
        `<tr style="font-weight:bold"><td>Sous-total</td><td class="num">${p.n}</td>` +
        `<td class="num">${h(brutAffiche(p))}</td><td class="num">${h(euros(p.net))}</td></tr></tbody></table>`;
    }
    const tot = { brut: x.totBrut, n: x.nbEntrees, nSansBrut: x.totSansBrut };
    corps +=
      '<p style="text-align:right;font-size:14px">Total période : net reçu ' +
      `<b>${h(euros(x.totNet))}</b> · brut saisi <b>${h(brutAffiche(tot))}</b>` +
      (brutIncomplet(tot) ? ` (${x.totSansBrut} sans brut)` : '') +
      '</p>';
    if (x.docs.length > 0) {
      corps +=
        `<h2>La pile de documents (${x.docs.length})</h2>` +
        '<table><thead><tr><th>Document</th><th>Catégorie</th><th>Période</th></tr></thead><tbody>' +
        x.docs
          .map(
            (d) =>
              `<tr><td>${h(nomDocument(d))}</td><td>${h(categorieDocumentAffichee(d))}</td>` +
              `<td>${h(periodeDocument(d))}</td></tr>`,
          )
          .join('') +
        '</tbody></table>';
    }
  }
  return pageImpression(
    `Préparer ma déclaration : ${periode}`,
    `${o.libelleDossier || '—'} · montants tels que saisis, aucun calcul d'impôt`,
    corps,
  );
}

/** The distinct typed labels of the whole journal, in order of first appearance, with their counts. */
export function typesLibres(journal: unknown): { label: string; n: number }[] {
  const compte = new Map<string, number>();
  for (const l of Array.isArray(journal) ? journal : []) {
    if (!estObjet(l)) continue;
    const label = typeof l.autreLabel === 'string' ? l.autreLabel.trim() : '';
    if (label) compte.set(label, (compte.get(label) ?? 0) + 1);
  }
  return [...compte].map(([label, n]) => ({ label, n }));
}

// ---------------------------------------------------------------------------
// Family-benefit office: the quarterly declaration

const CELLULE_FR: FormatCellule = { vide: 'non renseigné', incomplet: (m) => `${m} (incomplet)` };

/** The copied quarterly declaration; French throughout. */
export function texteDeclarationCaf(dossier: unknown, t: FonctionTraduction, o: OptionsRecapImpots): string {
  const x = extraction(dossier, o.debut, o.fin, t, moisFr, o.env);
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  const l: string[] = [
    `DÉCLARATION TRIMESTRIELLE CAF : préparation · période ${libellePlageMois(o.debut, o.fin, moisFr, 'fr-FR')}`,
    `Dossier : ${o.libelleDossier || '—'} · établi le ${dateLongue(o.aujourdhui, 'fr-FR')}`,
    '(ressources NETTES telles que saisies : recopiez selon ce que VOTRE formulaire demande ; votre caisse fait foi)',
    '',
  ];
  if (!x.ok) return l.join('\n');
  if (x.personnes.length === 0) l.push('Aucun revenu saisi sur cette période.');
  for (const p of x.personnes) {
    l.push(`${libellePersonneRecap(profil, p.id, o.env)} :`);
    x.moisList.forEach((m, k) => {
      l.push(`  ${moisFr[m.mois]} ${m.annee} : ${celluleMois(x, p, k, CELLULE_FR)}`);
    });
    l.push(`  Total : ${euros(p.net)}`, '');
  }
  l.push(`TOTAL foyer sur la période : ${euros(x.totNet)}`);
  if (x.totSansNet > 0) {
    const k = x.totSansNet;
    l.push(
      `(${k} ligne${s(k)} du journal sans net saisi : non comptée${s(k)} ici, à compléter dans « Saisie »)`,
    );
  }
  return l.join('\n');
}

/** The printed quarterly declaration, every value escaped. */
export function pageDeclarationCaf(dossier: unknown, t: FonctionTraduction, o: OptionsRecapImpots): string {
  const x = extraction(dossier, o.debut, o.fin, t, moisFr, o.env);
  const profil = estObjet(dossier) ? dossier.profil : undefined;
  const h = echapperHtml;
  let corps = '<h2>Ressources nettes, mois par mois</h2>';
  if (x.ok && x.personnes.length > 0) {
    const tete = x.moisList.map((m) => `<th class="num">${h(`${moisFr[m.mois]} ${m.annee}`)}</th>`).join('');
    const ligne = (label: string, p: PersonneExtraite | null, net: number, gras: boolean) =>
      `<tr${gras ? ' style="font-weight:bold"' : ''}><td>${h(label)}</td>` +
      x.moisList.map((_, k) => `<td class="num">${h(celluleMois(x, p, k, CELLULE_FR))}</td>`).join('') +
      `<td class="num"><b>${h(euros(net))}</b></td></tr>`;
    corps +=
      `<table><thead><tr><th>Personne</th>${tete}<th class="num">Total</th></tr></thead><tbody>` +
      x.personnes.map((p) => ligne(libellePersonneRecap(profil, p.id, o.env), p, p.net, false)).join('') +
      (x.personnes.length > 1 ? ligne('Total foyer', null, x.totNet, true) : '') +
      '</tbody></table>' +
      '<p style="font-size:11.5px;color:#555">Ressources nettes telles que saisies dans mon suivi : à recopier selon ce que le formulaire demande ; ma caisse fait foi.</p>';
  } else {
    corps += '<p>Aucun revenu saisi sur cette période.</p>';
  }
  return pageImpression(
    `Déclaration trimestrielle CAF : préparation · ${libellePlageMois(o.debut, o.fin, moisFr, 'fr-FR')}`,
    `${o.libelleDossier || '—'} · ressources nettes telles que saisies, aucun calcul de droits`,
    corps,
  );
}
