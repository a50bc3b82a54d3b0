// Signals of a possible entitlement, derived from the figures of one month. The
// tool never states an entitlement or an amount: each signal says what might exist
// and why it shows, and points to the official site where the person checks.

import { calculerMois, chargesDuMois, lignesDuFoyer, lignesDuMois, type BilanMois } from '../modele/bilan';
import { estObjet } from '../modele/commun';
import { indexMois, moisDeIndex } from '../modele/dates';
import { gardeAuMois, presentAuMois } from '../modele/foyer';
import { figerMaintenant, type Environnement } from '../modele/horloge';
import { tauxLogement } from '../modele/statut';
import type { NomIcone } from '../design/icones';
import { sitesOfficiels, type SiteOfficiel } from '../modele/sitesOfficiels';

/** The facts of a month the signals read. */
export interface ContextePistes {
  bilan: BilanMois;
  tauxLogement: number;
  enfantsComptes: number;
  revenusActivite: boolean;
  chargesEnergie: number;
  revenuConnu: boolean;
  serre: boolean;
  sousZero: boolean;
  partEnergie: number;
  proprietaire: boolean;
  /** Sources of every journal line of the month and of the two months before it. */
  recusRecemment: ReadonlySet<string>;
}

const SOURCES_ACTIVITE = new Set(['salaire', 'interim', 'activite']);

/** The post key of a charge line: its `cle`, else its id without a leading "d_" or "chg_". */
function clePoste(ligne: { id?: unknown; cle?: unknown }): string {
  if (typeof ligne.cle === 'string' && ligne.cle) return ligne.cle;
  return String(ligne.id ?? '').replace(/^(d_|chg_)/, '');
}

export function contextePistes(
  dossier: unknown,
  annee: number,
  mois: number,
  env?: Environnement,
): ContextePistes {
  const e = figerMaintenant(env);
  const bilan = calculerMois(dossier, annee, mois, e);
  const profil = estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
  const foyer = estObjet(profil.foyer) ? profil.foyer : null;

  let enfantsComptes = 0;
  for (const enfant of foyer && Array.isArray(foyer.enfants) ? foyer.enfants : []) {
    if (!estObjet(enfant) || !presentAuMois(enfant, annee, mois)) continue;
    const garde = gardeAuMois(enfant, annee, mois);
    if (garde === 'charge' || garde === 'alternee') enfantsComptes += 1;
  }

  const comptees = lignesDuMois(lignesDuFoyer(dossier, e), annee, mois, e);
  const revenusActivite = comptees.some((l) => SOURCES_ACTIVITE.has(String(l.sourceKey)));

  let chargesEnergie = 0;
  for (const c of chargesDuMois(dossier, annee, mois)) {
    if (c.compte && clePoste(c) === 'energie') chargesEnergie += c.montant;
  }

  const journal = estObjet(dossier) && Array.isArray(dossier.journal) ? dossier.journal : [];
  const recusRecemment = new Set<string>();
  for (let k = 0; k < 3; k++) {
    const m = moisDeIndex(indexMois(annee, mois) - k);
    for (const l of lignesDuMois(journal, m.annee, m.mois, e)) {
      if (estObjet(l) && typeof l.sourceKey === 'string') recusRecemment.add(l.sourceKey);
    }
  }

  const { ressources } = bilan;
  const revenuConnu = ressources > 0 || bilan.lignesAvecNet > 0;
  return {
    bilan,
    tauxLogement: tauxLogement(dossier, annee, mois, bilan, e),
    enfantsComptes,
    revenusActivite,
    chargesEnergie,
    revenuConnu,
    serre: revenuConnu && ressources > 0 && bilan.chargesComptees / ressources > 0.7,
    sousZero: revenuConnu && bilan.resteAVivre < 0,
    partEnergie: ressources === 0 ? 0 : chargesEnergie / ressources,
    proprietaire: profil.logement === 'proprietaire',
    recusRecemment,
  };
}

export type IdPiste = 'famille' | 'logement' | 'activite' | 'energie' | 'horizon';

export interface PisteDroit {
  id: IdPiste;
  icone: NomIcone | null;
  lien: SiteOfficiel;
  /** Dictionary key of the text and its French text (used when the key has no translation). */
  cle: string;
  texte: string;
  cleCause: string;
  cause: string;
  /** Variables of the text and of the cause. */
  vars: Record<string, string | number>;
}

const pourcent = (x: number) => Math.round(x * 100);

/** The signals of a month, in their fixed order, without the dismissed ones. */
export function pistesDroits(c: ContextePistes, ecartees: ReadonlySet<string> = new Set()): PisteDroit[] {
  const { caf, servicePublic, simulateurDroits } = sitesOfficiels;
  const pistes: (PisteDroit & { si: boolean })[] = [
    {
      id: 'famille',
      si: c.enfantsComptes > 0 && c.serre && !c.recusRecemment.has('prestations'),
      icone: 'famille',
      lien: caf,
      cle: 'tableauLume.droitFamille',
      texte: 'Des aides familiales existent peut-être : ça vaut le coup de vérifier sur {site}.',
      cleCause: 'tableauLume.causeFamille',
      cause: 'des enfants sont comptés au foyer et le reste à vivre du mois est serré',
      vars: { site: caf.nom },
    },
    {
      id: 'logement',
      si: c.tauxLogement > 0.33 && !c.proprietaire && !c.recusRecemment.has('logement'),
      icone: 'logement_aide',
      lien: caf,
      cle: 'tableauLume.droitLogement',
      texte: 'Une aide au logement existe peut-être : ça vaut le coup de vérifier.',
      cleCause: 'tableauLume.causeLogement',
      cause: "le loyer représente {pct} % des ressources du mois (plus d'un tiers)",
      vars: { pct: pourcent(c.tauxLogement) },
    },
    {
      id: 'activite',
      si: c.revenusActivite && c.serre,
      icone: 'salaire',
      lien: caf,
      cle: 'tableauLume.droitActivite',
      texte:
        "La prime d'activité concerne parfois les revenus d'activité modestes : ça vaut le coup de vérifier.",
      cleCause: 'tableauLume.causeActivite',
      cause: "des revenus d'activité sont saisis ce mois-ci et le reste à vivre est serré",
      vars: {},
    },
    {
      id: 'energie',
      si: c.partEnergie > 0.08,
      icone: 'eclair',
      lien: servicePublic,
      cle: 'tableauLume.droitEnergie',
      texte:
        "Des aides pour l'énergie existent peut-être (attribuées sous conditions) : ça vaut le coup de vérifier.",
      cleCause: 'tableauLume.causeEnergie',
      cause: "l'énergie pèse {pct} % des ressources du mois",
      vars: { pct: pourcent(c.partEnergie) },
    },
    {
      id: 'horizon',
      si: c.sousZero,
      icone: null,
      lien: simulateurDroits,
      cle: 'tableauLume.droitHorizon',
      texte:
        "Un tour d'horizon de toutes les aides peut valoir le coup : le simulateur officiel les passe en revue.",
      cleCause: 'tableauLume.causeHorizon',
      cause: 'les charges que vous avez cochées absorbent presque tout ce qui rentre',
      vars: {},
    },
  ];
  return pistes.filter((p) => p.si && !ecartees.has(p.id)).map(({ si: _si, ...p }) => p);
}
