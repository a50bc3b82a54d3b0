// The professional's own workspace record: stored apart from the records under
// its own key, never counted among them, and what its home screen counts.

import { estAccompagnant } from '../modele/genresContact';
import { estObjet, tropProfond } from '../modele/commun';
import { aujourdhui, lireDate } from '../modele/dates';
import { nouveauDossier } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import type { Dossier, FonctionTraduction } from '../modele/types';
import { evenementsCalendrier, sousTitreEvenement, titreEvenement } from '../courriers/calendrier';
import { sansMarquesPro } from '../persistance/importation';
import { ecrireEssentiel } from '../persistance/instantanes';
import { enJson, lireTexte, stockageParDefaut, type Stockage } from '../services/stockage';
import { cleDossierPro } from '../services/cles';
import { archiveEchue, estArchive } from './archives';

export { cleDossierPro };
export const idDossierPro = 'pro';
export const libelleDossierPro = 'Mon dossier pro';

/** A record made the workspace record: `pro` true, id "pro", its trimmed label or the default one. */
export function marquerPro(dossier: Dossier, libelle?: string): Dossier {
  const propre = typeof dossier.libelle === 'string' ? dossier.libelle.trim() : '';
  return { ...dossier, pro: true, id: idDossierPro, libelle: libelle ?? (propre || libelleDossierPro) };
}

export function nouveauDossierPro(env?: Environnement): Dossier {
  return nouveauDossier({ organismes: [] }, { pro: true, id: idDossierPro, libelle: libelleDossierPro }, env);
}

/** The stored workspace record, normalised; a fresh one when nothing usable is stored. */
export function chargerDossierPro(
  stockage: Stockage | null = stockageParDefaut(),
  env?: Environnement,
): Dossier {
  try {
    const texte = lireTexte(stockage, cleDossierPro);
    if (texte === null) return nouveauDossierPro(env);
    const valeur: unknown = JSON.parse(texte);
    if (!estObjet(valeur) || Array.isArray(valeur) || tropProfond(valeur)) return nouveauDossierPro(env);
    return marquerPro(normaliserDossier(valeur, env));
  } catch {
    return nouveauDossierPro(env);
  }
}

/** Writes the workspace record; false when storage refuses it. */
export function enregistrerDossierPro(
  dossier: Dossier,
  stockage: Stockage | null = stockageParDefaut(),
): boolean {
  const texte = enJson(dossier);
  return texte !== null && ecrireEssentiel(stockage, cleDossierPro, texte);
}

/** A workspace record made an ordinary one (no `pro`, id, flags or default label); any other record unchanged. */
export function retirerMarquesPro<T>(dossier: T): T {
  if (!estObjet(dossier) || dossier.pro !== true) return dossier;
  return sansMarquesPro(dossier) as T;
}

/** A calendar event as the workspace agenda reads it. */
export interface EvenementAgenda {
  id: string;
  date: string;
  titre: string;
  sousTitre?: string;
  fait?: boolean;
}

/** The undone events dated today or later, by date, the first `n`; an empty list on any failure. */
export function prochainsEvenements<E extends EvenementAgenda>(
  evenements: () => readonly E[],
  n = 5,
  env?: Environnement,
): E[] {
  try {
    const jour = aujourdhui(env);
    return evenements()
      .filter((e) => estObjet(e) && typeof e.date === 'string' && e.date.slice(0, 10) >= jour && !e.fait)
      .map((e, i) => ({ e, i }))
      .sort((a, b) => (a.e.date < b.e.date ? -1 : a.e.date > b.e.date ? 1 : a.i - b.i))
      .slice(0, n)
      .map((x) => x.e);
  } catch {
    return [];
  }
}

/** A record's calendar events from today on, as the agendas read them, titles in the interface language. */
export function evenementsAgenda(
  dossier: unknown,
  t: FonctionTraduction,
  env?: Environnement,
): EvenementAgenda[] {
  const agenda: EvenementAgenda[] = [];
  for (const e of evenementsCalendrier(dossier, { du: aujourdhui(env), env })) {
    if (typeof e.date !== 'string') continue;
    agenda.push({
      id: e.id,
      date: e.date,
      titre: titreEvenement(t, e),
      sousTitre: sousTitreEvenement(t, e),
      fait: e.fait,
    });
  }
  return agenda;
}

/** Whole days from today to a date text, rounded; null when the date is unreadable. */
export function joursJusqua(date: string, env?: Environnement): number | null {
  const d = lireDate(date);
  const j = lireDate(aujourdhui(env));
  if (!d || !j) return null;
  const ecart = Date.UTC(d.annee, d.mois, d.jour) - Date.UTC(j.annee, j.mois, j.jour);
  return Math.round(ecart / 86_400_000);
}

export interface CompteursPro {
  /** Upcoming events at most 90 days away, and whether any lies further. */
  rdv: number;
  rdvPlus: boolean;
  aujourdhui: number;
  documents: number;
  contacts: number;
}

/** The figures of the workspace home for today, from its upcoming events. */
export function compteursPro(
  dossierPro: Dossier,
  aVenir: readonly EvenementAgenda[],
  env?: Environnement,
): CompteursPro {
  const jour = aujourdhui(env);
  let rdv = 0;
  let rdvPlus = false;
  let duJour = 0;
  for (const e of aVenir) {
    const j = joursJusqua(e.date, env);
    if (j === null) continue;
    if (j <= 90) rdv++;
    else rdvPlus = true;
    if (e.date.slice(0, 10) === jour) duJour++;
  }
  const organismes = Array.isArray(dossierPro.profil?.organismes) ? dossierPro.profil.organismes : [];
  return {
    rdv,
    rdvPlus,
    aujourdhui: duJour,
    documents: Array.isArray(dossierPro.coffre) ? dossierPro.coffre.length : 0,
    contacts: organismes.filter(estAccompagnant).length,
  };
}

/** The followed records: real ones that are not archived. */
export function nombreSuivis(dossiers: readonly unknown[]): number {
  return dossiers.filter((d) => estObjet(d) && d.demo !== true && !estArchive(d)).length;
}

/** Real records whose archive is due on the given day. */
export function nombreEcheances(dossiers: readonly unknown[], jour: string): number {
  return dossiers.filter((d) => archiveEchue(d, jour)).length;
}
