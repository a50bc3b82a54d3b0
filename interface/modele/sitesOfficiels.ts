// The official public sites the screens send people to, to check for themselves.
// Their addresses and display names are settings of the program, kept here and
// nowhere else: a site that moves is changed once.

export interface SiteOfficiel {
  /** The address opened (outside the program, by the system's browser). */
  adresse: string;
  /** How the site is named in the texts. */
  nom: string;
}

export const sitesOfficiels = {
  /** The national family-benefits agency. */
  caf: { adresse: 'https://www.caf.fr/', nom: 'caf.fr' },
  /** The public-service portal. */
  servicePublic: { adresse: 'https://www.service-public.fr/', nom: 'service-public.fr' },
  /** The official simulator of social rights. */
  simulateurDroits: { adresse: 'https://www.mesdroitssociaux.gouv.fr/', nom: 'mesdroitssociaux.gouv.fr' },
  /** The tax site. */
  impots: { adresse: 'https://www.impots.gouv.fr/', nom: 'impots.gouv.fr' },
} as const satisfies Record<string, SiteOfficiel>;
