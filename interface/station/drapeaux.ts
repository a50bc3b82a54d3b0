// The professional's flags on the followed records: a follow-up level and one
// personal flag per record, kept in the workspace record under `drapeaux`. Every
// operation is pure and returns the very same model when nothing changed.

import { estObjet } from '../modele/commun';
import { idCourt, type Environnement } from '../modele/horloge';
import type { FonctionTraduction } from '../modele/types';
import { niveauSuivant, type Marque, type NiveauDrapeau } from '../persistance/reglages';

export interface DrapeauPerso {
  id: string;
  nom: string;
  couleur: string;
}

/** The marks of one record: a level with the time it was set, a personal flag with its own. */
export interface Pose {
  n?: 1 | 2 | 3;
  le?: string;
  p?: string;
  pLe?: string;
}

// A type (not an interface) so that a model fits the record's `drapeaux` field as it is.
export type ModeleDrapeaux = {
  perso: DrapeauPerso[];
  poses: Record<string, Pose>;
};

/** Colours of the follow-up levels 1 to 3, and the grey of "none". */
export const couleursNiveaux: Readonly<Record<1 | 2 | 3, string>> = {
  1: '#E8890C',
  2: '#C9342E',
  3: '#5B9BD5',
};
export const grisDrapeau = '#AEB6C2';

/** The personal flags' palette, in order: at most one flag per colour. */
export const paletteDrapeaux: readonly string[] = [
  '#1467C2',
  '#973787',
  '#23690D',
  '#8F7552',
  '#C27CBB',
  '#6AAD3E',
];

export const drapeauxPersoMax = paletteDrapeaux.length;
export const nomDrapeauMax = 40;
export const posesGardees = 500;

export function modeleVide(): ModeleDrapeaux {
  return { perso: [], poses: {} };
}

/** The key of a record among the marks: its id as text, or "demo:" and its demonstration index. */
export function cleDossierStation(dossier: unknown): string | null {
  if (!estObjet(dossier)) return null;
  if (typeof dossier.id === 'string' && dossier.id !== '') return dossier.id;
  if (typeof dossier.id === 'number' && Number.isFinite(dossier.id)) return String(dossier.id);
  if (dossier.demo === true && dossier.demoIndex != null) return `demo:${String(dossier.demoIndex)}`;
  return null;
}

function texte(v: unknown): string {
  return typeof v === 'string' ? v : typeof v === 'number' && Number.isFinite(v) ? String(v) : '';
}

function niveauValide(n: unknown): 1 | 2 | 3 | null {
  const v = Number(n);
  return v === 1 || v === 2 || v === 3 ? v : null;
}

/** A model read from any value: valid flags and marks only. */
export function lireModele(valeur: unknown): ModeleDrapeaux {
  if (!estObjet(valeur)) return modeleVide();
  const perso: DrapeauPerso[] = [];
  const ids = new Set<string>();
  const prises = new Set<string>();
  if (Array.isArray(valeur.perso)) {
    for (const f of valeur.perso) {
      if (perso.length >= drapeauxPersoMax) break;
      if (!estObjet(f)) continue;
      const id = texte(f.id);
      const couleur = typeof f.couleur === 'string' ? f.couleur : '';
      if (!id || ids.has(id) || !paletteDrapeaux.includes(couleur) || prises.has(couleur)) continue;
      ids.add(id);
      prises.add(couleur);
      perso.push({ id, nom: texte(f.nom).slice(0, nomDrapeauMax), couleur });
    }
  }
  const poses: Record<string, Pose> = {};
  if (estObjet(valeur.poses)) {
    for (const [cle, m] of Object.entries(valeur.poses)) {
      if (!estObjet(m)) continue;
      const pose: Pose = {};
      const n = niveauValide(m.n);
      if (n !== null) {
        pose.n = n;
        pose.le = m.le == null ? '' : texte(m.le);
      }
      const p = texte(m.p);
      if (p && ids.has(p)) {
        pose.p = p;
        pose.pLe = m.pLe == null ? '' : texte(m.pLe);
      }
      if (pose.n !== undefined || pose.p !== undefined) poses[cle] = pose;
    }
  }
  return { perso, poses };
}

/** The valid flags model of a workspace record; the empty model when it has none. */
export function normaliserDrapeaux(dossierPro: unknown): ModeleDrapeaux {
  return lireModele(estObjet(dossierPro) ? dossierPro.drapeaux : null);
}

/** The workspace record's own model when it carries `drapeaux`, else the legacy levels. */
export function drapeauxDepuis(
  dossierPro: unknown,
  marques: Readonly<Record<string, Marque>>,
): ModeleDrapeaux {
  if (estObjet(dossierPro) && dossierPro.drapeaux != null) return normaliserDrapeaux(dossierPro);
  const poses: Record<string, Pose> = {};
  for (const [cle, m] of Object.entries(marques)) {
    const n = niveauValide(m?.n);
    if (n !== null) poses[cle] = { n, le: texte(m.le) };
  }
  return { perso: [], poses };
}

/** The record carrying the source's flags (cleaned); the very same record when the source has none. */
export function reprendreDrapeaux<T extends Record<string, unknown>>(dossier: T, source: unknown): T {
  if (!estObjet(source) || source.drapeaux == null) return dossier;
  return { ...dossier, drapeaux: normaliserDrapeaux(source) };
}

function touche(p: Pose): string {
  const le = p.le ?? '';
  const pLe = p.pLe ?? '';
  return le > pLe ? le : pLe;
}

/** Without empty marks, and with only the 500 most recently touched ones. */
export function limiterPoses(modele: ModeleDrapeaux): ModeleDrapeaux {
  const entrees = Object.entries(modele.poses).filter(([, p]) => p.n !== undefined || p.p !== undefined);
  const vides = entrees.length !== Object.keys(modele.poses).length;
  if (!vides && entrees.length <= posesGardees) return modele;
  const gardees =
    entrees.length <= posesGardees
      ? entrees
      : entrees
          .map((e, i) => ({ e, i, t: touche(e[1]) }))
          .sort((a, b) => (a.t < b.t ? 1 : a.t > b.t ? -1 : a.i - b.i))
          .slice(0, posesGardees)
          .sort((a, b) => a.i - b.i)
          .map((x) => x.e);
  return { ...modele, poses: Object.fromEntries(gardees) };
}

export function niveauDuDossier(modele: ModeleDrapeaux, cle: string | null): NiveauDrapeau {
  return (cle !== null && modele.poses[cle]?.n) || 0;
}

export function persoDuDossier(modele: ModeleDrapeaux, cle: string | null): DrapeauPerso | null {
  if (cle === null) return null;
  const p = modele.poses[cle]?.p;
  return p ? (modele.perso.find((f) => f.id === p) ?? null) : null;
}

function avecPose(modele: ModeleDrapeaux, cle: string, pose: Pose): ModeleDrapeaux {
  const poses = { ...modele.poses };
  if (pose.n === undefined && pose.p === undefined) delete poses[cle];
  else poses[cle] = pose;
  return limiterPoses({ ...modele, poses });
}

/** The record's level moves to the next of the cycle none → à suivre → urgent → inactif → none. */
export function cyclerDrapeau(
  modele: ModeleDrapeaux,
  cle: string | null,
  temps: string = new Date().toISOString(),
): ModeleDrapeaux {
  if (!cle) return modele;
  const { n: _n, le: _le, ...reste } = modele.poses[cle] ?? {};
  const suivant = niveauSuivant(modele.poses[cle]?.n);
  return avecPose(modele, cle, suivant === 0 ? reste : { ...reste, n: suivant, le: temps });
}

/** The record's personal flag moves to the next one in list order, then to none. */
export function cyclerDrapeauPerso(
  modele: ModeleDrapeaux,
  cle: string | null,
  temps: string = new Date().toISOString(),
): ModeleDrapeaux {
  if (!cle || modele.perso.length === 0) return modele;
  const { p: _p, pLe: _pLe, ...reste } = modele.poses[cle] ?? {};
  const actuel = persoDuDossier(modele, cle);
  const position = actuel ? modele.perso.indexOf(actuel) : -1;
  const suivant = modele.perso[position + 1];
  return avecPose(modele, cle, suivant ? { ...reste, p: suivant.id, pLe: temps } : reste);
}

function nomPropre(nom: unknown): string {
  return texte(nom).trim().slice(0, nomDrapeauMax);
}

/** Appends a flag in the first free colour; unchanged when every colour is taken or the id is empty. */
export function ajouterDrapeauPerso(modele: ModeleDrapeaux, nom: unknown, id: string): ModeleDrapeaux {
  if (!id || modele.perso.some((f) => f.id === id)) return modele;
  const couleur = paletteDrapeaux.find((c) => !modele.perso.some((f) => f.couleur === c));
  if (!couleur) return modele;
  return { ...modele, perso: [...modele.perso, { id, nom: nomPropre(nom), couleur }] };
}

/** Renames or recolours a flag; a colour outside the palette or used by another flag changes nothing at all. */
export function modifierDrapeauPerso(
  modele: ModeleDrapeaux,
  id: string,
  changements: { nom?: unknown; couleur?: unknown },
): ModeleDrapeaux {
  const i = modele.perso.findIndex((f) => f.id === id);
  if (i < 0) return modele;
  const ancien = modele.perso[i]!;
  const neuf = { ...ancien };
  if (changements.nom !== undefined) neuf.nom = nomPropre(changements.nom);
  if (changements.couleur !== undefined) {
    const c = changements.couleur;
    if (
      typeof c !== 'string' ||
      !paletteDrapeaux.includes(c) ||
      modele.perso.some((f) => f.id !== id && f.couleur === c)
    )
      return modele;
    neuf.couleur = c;
  }
  if (neuf.nom === ancien.nom && neuf.couleur === ancien.couleur) return modele;
  const perso = modele.perso.slice();
  perso[i] = neuf;
  return { ...modele, perso };
}

/** Removes a flag, and its mark from every record. */
export function retirerDrapeauPerso(modele: ModeleDrapeaux, id: string): ModeleDrapeaux {
  if (!modele.perso.some((f) => f.id === id)) return modele;
  const poses: Record<string, Pose> = {};
  for (const [cle, pose] of Object.entries(modele.poses)) {
    if (pose.p === id) {
      const { p: _p, pLe: _pLe, ...reste } = pose;
      poses[cle] = reste;
    } else poses[cle] = pose;
  }
  return limiterPoses({ perso: modele.perso.filter((f) => f.id !== id), poses });
}

export function nombrePorteurs(modele: ModeleDrapeaux, id: string): number {
  return Object.values(modele.poses).filter((p) => p.p === id).length;
}

/** Whole days since a mark was set (0 or less means today); null for an unreadable time. */
export function joursDepuis(le: string | undefined, maintenant: Date): number | null {
  const t = Date.parse(le ?? '');
  if (!Number.isFinite(t)) return null;
  return Math.floor((maintenant.getTime() - t) / 86_400_000);
}

function tr(t: FonctionTraduction, cle: string, valeurs?: Record<string, unknown>): string {
  return String(t(cle, valeurs));
}

const motsNiveaux: Readonly<Record<1 | 2 | 3, string>> = {
  1: 'drapeau.suivre',
  2: 'drapeau.urgent',
  3: 'drapeau.inactif',
};
const versNiveaux: Readonly<Record<1 | 2 | 3, string>> = {
  1: 'drapeau.versUrgent',
  2: 'drapeau.versInactif',
  3: 'drapeau.versRien',
};

/** "marqué aujourd'hui", "marqué il y a 2 j", or "" for an unreadable time. */
export function ageMarque(le: string | undefined, t: FonctionTraduction, maintenant: Date): string {
  const jours = joursDepuis(le, maintenant);
  if (jours === null) return '';
  return jours <= 0 ? tr(t, 'drapeau.aujourdhui') : tr(t, 'drapeau.depuis', { n: jours });
}

/** Tooltip and accessible name of a card's level button. */
export function textesNiveau(
  pose: Pose | undefined,
  t: FonctionTraduction,
  maintenant: Date,
): { titre: string; aria: string } {
  const n = pose?.n;
  if (!n) return { titre: tr(t, 'drapeau.poser'), aria: tr(t, 'drapeau.poser') };
  const age = ageMarque(pose.le, t, maintenant);
  const vers = tr(t, versNiveaux[n]);
  const mot = tr(t, motsNiveaux[n]);
  return { titre: age ? `${vers} · ${age}` : vers, aria: age ? `${mot}, ${age}` : mot };
}

const filtresNiveaux: readonly string[] = [
  'drapeau.filtreTous',
  'drapeau.filtreSuivre',
  'drapeau.filtreUrgent',
  'drapeau.filtreInactif',
];

export function libelleFiltreNiveau(niveau: NiveauDrapeau, t: FonctionTraduction): string {
  return tr(t, filtresNiveaux[niveau]!);
}

/** The count beside the level filter: records of that level, or carrying any level when none is chosen. */
export function compteNiveau(
  modele: ModeleDrapeaux,
  cles: readonly (string | null)[],
  niveau: NiveauDrapeau,
): number {
  return cles.filter((c) => {
    const n = niveauDuDossier(modele, c);
    return niveau === 0 ? n !== 0 : n === niveau;
  }).length;
}

/** The chosen personal flag when it still exists, else null. */
export function filtrePersoValide(modele: ModeleDrapeaux, id: string | null): DrapeauPerso | null {
  return id ? (modele.perso.find((f) => f.id === id) ?? null) : null;
}

/** The next personal filter: the next flag in list order, none after the last. */
export function filtrePersoSuivant(modele: ModeleDrapeaux, id: string | null): string | null {
  const actuel = filtrePersoValide(modele, id);
  const i = actuel ? modele.perso.indexOf(actuel) : -1;
  return modele.perso[i + 1]?.id ?? null;
}

/** Whether a record passes the chosen level and personal filters. */
export function passeFiltres(
  modele: ModeleDrapeaux,
  cle: string | null,
  niveau: NiveauDrapeau,
  persoId: string | null,
): boolean {
  if (niveau !== 0 && niveauDuDossier(modele, cle) !== niveau) return false;
  const perso = filtrePersoValide(modele, persoId);
  if (perso && persoDuDossier(modele, cle)?.id !== perso.id) return false;
  return true;
}

/** The question asked before a personal flag is removed. */
export function questionRetrait(
  modele: ModeleDrapeaux,
  drapeau: DrapeauPerso,
  t: FonctionTraduction,
): string {
  const n = nombrePorteurs(modele, drapeau.id);
  const cle =
    n >= 2
      ? 'drapeau.persoSupprConfirm'
      : n === 1
        ? 'drapeau.persoSupprConfirmUn'
        : 'drapeau.persoSupprConfirm0';
  return tr(t, cle, { nom: drapeau.nom, n });
}

/** A new personal flag's id: "dp", the time in base 36 and 4 random base-36 digits. */
export function idDrapeauPerso(env?: Environnement): string {
  return 'dp' + idCourt(env);
}
