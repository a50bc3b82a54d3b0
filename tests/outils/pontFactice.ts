// A stand-in for the shell's bridge object, for tests: it records every call and
// answers with the handlers given, typed by the command map. A command without a
// handler fails as the shell answers an unknown command.

import type {
  ArgsCommande,
  Evenements,
  NomCommande,
  NomEvenement,
  ObjetPontNatif,
  ReponseCommande,
} from '../../interface/services/commandes';

export interface EnvoiBrut {
  readonly octets: Uint8Array | ArrayBuffer;
  readonly entetes: Record<string, string>;
}

type ArgsRecus<N extends NomCommande> = N extends 'ecrire_fichier' ? EnvoiBrut : ArgsCommande<N>;

export type Gestionnaires = {
  readonly [N in NomCommande]?: (args: ArgsRecus<N>) => ReponseCommande<N> | Promise<ReponseCommande<N>>;
};

export interface AppelFactice {
  readonly nom: string;
  /** The JSON arguments as sent (undefined when none), or the raw body and headers. */
  readonly args: unknown;
}

export function installerPontFactice(gestionnaires: Gestionnaires = {}) {
  const appels: AppelFactice[] = [];
  const ecouteurs = new Map<string, Set<(charge: unknown) => void>>();

  async function repondre(nom: string, args: unknown): Promise<unknown> {
    appels.push({ nom, args });
    const gestionnaire = (gestionnaires as Record<string, ((a: unknown) => unknown) | undefined>)[nom];
    if (!gestionnaire) throw new Error(`Command ${nom} not found`);
    return await gestionnaire(args);
  }

  const objet: ObjetPontNatif = {
    invoquer: (nom, args) => repondre(nom, args),
    // The handlers answer in the JSON form; a byte reply is the shell's to make.
    invoquerOctets: (nom, args) => repondre(nom, args),
    invoquerBrut(nom, octets, entetes) {
      // Bytes sent raw beside their arguments reach the handler as the JSON form
      // would, as they reach the native command.
      const args = entetes['x-orv-arguments'];
      if (args === undefined) return repondre(nom, { octets, entetes });
      const vus = octets instanceof Uint8Array ? octets : new Uint8Array(octets);
      return repondre(nom, { ...JSON.parse(decodeURIComponent(args)), octets: Array.from(vus) });
    },
    ecouter(evenement, rappel) {
      const liste = ecouteurs.get(evenement) ?? new Set();
      liste.add(rappel);
      ecouteurs.set(evenement, liste);
      return () => liste.delete(rappel);
    },
  };
  globalThis.__ORV_NATIF__ = objet;

  return {
    appels,
    /** The calls of one command. */
    appelsDe: (nom: NomCommande) => appels.filter((a) => a.nom === nom),
    emettre<E extends NomEvenement>(evenement: E, charge: Evenements[E]): void {
      for (const rappel of ecouteurs.get(evenement) ?? []) rappel(charge);
    },
    retirer(): void {
      delete globalThis.__ORV_NATIF__;
    },
  };
}
