// The file screen's rules apart from React: which banner each outcome of an export,
// an import, a restore or a backup run shows. Every text is a dictionary key with its
// values, translated where the banner is drawn.

import { enNombre, enTexte, estObjet } from '../modele/commun';

/** One banner: "ok" is an information banner, anything else a warning. */
export interface BandeauResultat {
  ton: 'ok' | 'warn';
  texte: string;
  /** Further sentences, each on its own line. */
  suite?: string[];
}

export type Traduire = (cle: string, valeurs?: Record<string, unknown>) => string;

const ok = (texte: string, suite?: string[]): BandeauResultat =>
  suite ? { ton: 'ok', texte, suite } : { ton: 'ok', texte };
const alerte = (texte: string, suite?: string[]): BandeauResultat =>
  suite ? { ton: 'warn', texte, suite } : { ton: 'warn', texte };

const annule = (r: unknown) => estObjet(r) && r.annule === true;
const reussi = (r: unknown) => estObjet(r) && r.ok === true;
const texteDe = (r: unknown): string => (estObjet(r) && typeof r.texte === 'string' ? r.texte : '');

/** The JSON export's banner; null when the person cancelled (the previous banner stays). */
export function bandeauExport(resultat: unknown, demo: boolean, t: Traduire): BandeauResultat | null {
  if (annule(resultat)) return null;
  if (!reussi(resultat)) return alerte(t('fichierLume.msgExportEchec'));
  const nom =
    estObjet(resultat) && typeof resultat.nom === 'string' && resultat.nom !== '' ? resultat.nom : null;
  let texte = nom ? t('fichierLume.msgExporteNom', { nom }) : t('fichierLume.msgExporte');
  if (demo) texte += ' ' + t('fichierLume.msgExporteDemo');
  return ok(texte);
}

/** The complete export's banner; null when cancelled. */
export function bandeauExportComplet(resultat: unknown, t: Traduire): BandeauResultat | null {
  if (annule(resultat)) return null;
  if (!reussi(resultat)) return alerte(t('fichierLume.msgExportEchec'));
  const r = resultat as Record<string, unknown>;
  if (r.web === true) return alerte(t('fichierLume.msgCompletWeb'));
  const n = enNombre(r.nbDocuments);
  return ok(t('fichierLume.msgCompletFait', { n: Number.isFinite(n) ? n : 0 }));
}

/** The import's banner; null when there is nothing to show. */
export function bandeauImport(resultat: unknown, t: Traduire): BandeauResultat | null {
  if (resultat == null || annule(resultat)) return null;
  if (reussi(resultat)) return ok(texteDe(resultat) || t('fichierLume.msgImporte'));
  return alerte(texteDe(resultat) || t('fichierLume.msgRefus'));
}

/** The banner of the return to the version kept before the import. */
export function bandeauRestauration(resultat: unknown, t: Traduire): BandeauResultat {
  if (reussi(resultat)) return ok(texteDe(resultat) || t('fichierLume.msgRestaure'));
  return alerte(texteDe(resultat) || t('fichierLume.msgRestaurationKo'));
}

const noms = (v: unknown): string[] => (Array.isArray(v) ? v.map((x) => enTexte(x)) : []);

/**
 * The banner after a backup run. Records too large to archive are not written: they
 * are named, never counted as saved, and named as well under a failure warning.
 */
export function bandeauSauvegarde(bilan: unknown, t: Traduire): BandeauResultat {
  if (!reussi(bilan)) return alerte(t('fichierLume.sauveIndispo'));
  const b = bilan as Record<string, unknown>;
  const echecs = noms(b.echecs);
  const volumineux = noms(b.volumineux);
  const texteVolumineux =
    volumineux.length > 0 ? t('coque.sauveRefuseVolume', { liste: volumineux.join(', ') }) : '';
  if (echecs.length > 0)
    return alerte(
      t('fichierLume.sauveEchecs', { n: echecs.length }),
      texteVolumineux ? [texteVolumineux] : undefined,
    );
  if (volumineux.length > 0) return alerte(texteVolumineux);
  const manquants = Array.isArray(b.manquants) ? b.manquants : [];
  if (manquants.length > 0) {
    const n = manquants.reduce<number>(
      (s, m) => s + (estObjet(m) && Array.isArray(m.docs) ? m.docs.length : 0),
      0,
    );
    return alerte(t('fichierLume.sauveManquants', { n }));
  }
  const ecrits = enNombre(b.ecrits) || 0;
  const inchanges = enNombre(b.inchanges) || 0;
  if (ecrits === 0 && inchanges > 0) return ok(t('fichierLume.sauveDejaAJour'));
  // No real record to back up (demonstrations never are): not a success to report.
  if (ecrits === 0) return alerte(t('station.videDemosSeules'));
  return ok(t('fichierLume.sauveFaite', { n: ecrits }));
}
