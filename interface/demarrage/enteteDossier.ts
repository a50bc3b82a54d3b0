// What the record view shows around the screen: the header's name and household
// line, the received-share banner, the archive date and the demonstration hints.

import { traduireNombre } from '../services/langue';
import { estObjet } from '../modele/commun';
import { tailleFoyerProfil, phraseFoyerTraduite } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import { minusculeInitiale } from '../modele/textes';
import type { Dossier } from '../modele/types';
import type { IdEcran } from '../services/contexteEcran';
import type { Traduction } from './navigation';

const texte = (v: unknown) => (typeof v === 'string' ? v.trim() : '');

/** The header's name: the first and last names, else the label, else "Mon dossier". */
export function nomEntete(dossier: Dossier | null | undefined, t: Traduction): string {
  const p: Record<string, unknown> = estObjet(dossier?.profil) ? dossier.profil : {};
  const noms = [texte(p.prenom), texte(p.nom)].filter((x) => x !== '').join(' ');
  return noms || texte(dossier?.libelle) || t('accueilLume.nomDefaut');
}

/** The household line under the name. */
export function sousTitreFoyer(
  dossier: Dossier | null | undefined,
  pro: boolean,
  t: Traduction,
  env?: Environnement,
): string {
  const profil = dossier?.profil;
  const taille = tailleFoyerProfil(profil, env) || 0;
  const foyer = estObjet(profil) ? profil.foyer : null;
  const nombre = (n: number) => n.toLocaleString('fr-FR');
  if (estObjet(foyer) && taille > 0) {
    const phrase =
      phraseFoyerTraduite(t, foyer, env, traduireNombre) ||
      (typeof profil?.situationFam === 'string' ? profil.situationFam : '');
    const debut = t('coque.foyerDe', { n: nombre(taille) });
    return phrase ? `${debut} · ${minusculeInitiale(phrase)}` : debut;
  }
  if (estObjet(foyer)) return '';
  if (pro) return '';
  return taille > 1 ? t('coque.foyerDe', { n: nombre(taille) }) : t('coque.foyerNonRenseigne');
}

/** Who confided a received share: the share's holder label, else the record's label. */
export function nomDuPartage(dossier: Dossier): string {
  const de = estObjet(dossier.partageDe) ? dossier.partageDe.titulaireLibelle : '';
  if (typeof de === 'string' && de !== '') return de;
  return typeof dossier.libelle === 'string' ? dossier.libelle : '';
}

/** A YYYY-MM-DD date as DD/MM/YYYY; the text itself when it is not such a date. */
export function dateFrancaise(date: unknown): string {
  const m = typeof date === 'string' ? /^(\d{4})-(\d{2})-(\d{2})/.exec(date) : null;
  return m ? `${m[3]}/${m[2]}/${m[1]}` : typeof date === 'string' ? date : '';
}

/** The demonstration hint of a screen: its translation, else the record's own text; null when none. */
export function texteCurriculum(
  dossier: Dossier | null | undefined,
  onglet: IdEcran,
  t: Traduction,
): string | null {
  if (!dossier || dossier.demo !== true || !estObjet(dossier.demoCurriculum)) return null;
  const propre = dossier.demoCurriculum[onglet];
  if (typeof propre !== 'string' || propre === '') return null;
  const id = typeof dossier.id === 'string' ? dossier.id.replace(/^d_demo_/, '') : '';
  const cle = `curr.${id}_${onglet}`;
  const traduit = t(cle);
  return traduit === cle ? propre : traduit;
}
