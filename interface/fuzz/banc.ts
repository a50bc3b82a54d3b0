// The judge of a fuzzed intake. Each case is a damaged file handed to the intake,
// which must end in records that the normaliser leaves as they are (once more,
// and once more after a trip through storage's JSON), or in one of its fixed
// French refusals. Counted against it: an exception that escapes (a crash), a
// case that takes more than a second of processor time (a hang: a synchronous
// loop cannot be interrupted, so it is measured), a prototype changed, inside the records or
// of the program's own objects (pollution), a refusal that is not one of the
// fixed texts, records the normaliser still changes, and memory taken far past
// the file's size (an allocation a size field drove).

import { readFileSync } from 'node:fs';
import { normaliserDossier } from '../modele/normaliser';
import type { Environnement } from '../modele/horloge';
import { entier, type Hasard } from './mutations';

/** What an intake made of a file: the records it accepted, or the message it refused it with. */
export type Issue = { readonly dossiers: readonly unknown[] } | { readonly refus: string };

export interface Cible {
  readonly nom: string;
  /** The valid files the cases start from. */
  readonly graines: readonly Uint8Array[];
  /** One damaged file made from a valid one. */
  muter(h: Hasard, graine: Uint8Array): Uint8Array;
  /** The intake itself. */
  essayer(octets: Uint8Array): Promise<Issue>;
  /** Every refusal the intake may give. */
  readonly refus: ReadonlySet<string>;
  /** False when what the intake accepts is not a record (names, for instance). */
  readonly dossiers?: boolean;
}

export interface Bilan {
  cible: string;
  cas: number;
  acceptes: number;
  refuses: number;
  plantages: number;
  blocages: number;
  pollutions: number;
  refusNonFrancais: number;
  instables: number;
  allocations: number;
  /** The slowest case, in milliseconds. */
  pire: number;
  /** A few of the faults, each with the case's number, to replay it. */
  exemples: string[];
}

export const delaiBlocage = 1000;

const PROTOTYPES: readonly object[] = [
  Object.prototype,
  Array.prototype,
  Function.prototype,
  String.prototype,
];

function empreintePrototypes(): string {
  return PROTOTYPES.map((p) => Reflect.ownKeys(p).map(String).sort().join(',')).join('|');
}

/** A container of the records whose prototype is not the ordinary one, or null. */
function prototypeEtranger(valeur: unknown): string | null {
  const pile: unknown[] = [valeur];
  let vus = 0;
  while (pile.length > 0 && vus < 200_000) {
    const v = pile.pop();
    if (typeof v !== 'object' || v === null) continue;
    vus++;
    const proto = Object.getPrototypeOf(v);
    if (Array.isArray(v)) {
      if (proto !== Array.prototype) return 'une liste au prototype changé';
      for (const x of v) pile.push(x);
    } else {
      if (proto !== Object.prototype) return 'un objet au prototype changé';
      for (const x of Object.values(v)) pile.push(x);
    }
  }
  return null;
}

function normalesStables(dossiers: readonly unknown[], env: Environnement): string | null {
  for (const d of dossiers) {
    const texte = JSON.stringify(d);
    const encore = JSON.stringify(normaliserDossier(d, env));
    if (encore !== texte) return `normalisé encore : ${texte.slice(0, 300)}\n→ ${encore.slice(0, 300)}`;
    const relu = JSON.stringify(normaliserDossier(JSON.parse(texte), env));
    if (relu !== texte) return `changé par le stockage : ${texte.slice(0, 300)}\n→ ${relu.slice(0, 300)}`;
  }
  return null;
}

const memoireTableaux = (): number => process.memoryUsage().arrayBuffers;

/**
 * The processor time this thread has spent, in milliseconds (to the hundredth
 * of a second). Not the wall clock: on a machine shared by many builds it says
 * more about the others than about the case; not the process's either, which
 * counts the other test files running beside this one.
 */
function tempsProcesseur(): number {
  const champs = readFileSync('/proc/thread-self/stat', 'latin1').split(') ')[1].split(' ');
  // utime and stime, the 14th and 15th fields, counted from the state (the 3rd).
  return ((Number(champs[11]) + Number(champs[12])) * 1000) / 100;
}

/** Runs `cas` cases drawn from the seed and counts every fault. */
export async function eprouver(cible: Cible, cas: number, h: Hasard, env: Environnement): Promise<Bilan> {
  const bilan: Bilan = {
    cible: cible.nom,
    cas,
    acceptes: 0,
    refuses: 0,
    plantages: 0,
    blocages: 0,
    pollutions: 0,
    refusNonFrancais: 0,
    instables: 0,
    allocations: 0,
    pire: 0,
    exemples: [],
  };
  const noter = (numero: number, texte: string) => {
    if (bilan.exemples.length < 8) bilan.exemples.push(`cas ${numero} : ${texte}`);
  };
  const reference = empreintePrototypes();
  for (let numero = 0; numero < cas; numero++) {
    const octets = cible.muter(h, cible.graines[entier(h, cible.graines.length)]);
    const avant = memoireTableaux();
    const debut = tempsProcesseur();
    let issue: Issue | null = null;
    try {
      issue = await cible.essayer(octets);
    } catch (erreur) {
      bilan.plantages++;
      noter(
        numero,
        erreur instanceof Error ? `${erreur.name}: ${erreur.message}\n${erreur.stack ?? ''}` : String(erreur),
      );
    }
    const duree = tempsProcesseur() - debut;
    bilan.pire = Math.max(bilan.pire, duree);
    if (duree > delaiBlocage) {
      bilan.blocages++;
      noter(numero, `${Math.round(duree)} ms`);
    }
    // Memory a case may take: a few copies of its file, and room for the records made of it.
    const prise = memoireTableaux() - avant;
    if (prise > 16 * octets.length + (64 << 20)) {
      bilan.allocations++;
      noter(numero, `${prise} octets pris pour un fichier de ${octets.length}`);
    }
    if (empreintePrototypes() !== reference) {
      bilan.pollutions++;
      noter(numero, 'un prototype du programme a changé');
      break;
    }
    if (issue === null) continue;
    if ('refus' in issue) {
      bilan.refuses++;
      if (!cible.refus.has(issue.refus)) {
        bilan.refusNonFrancais++;
        noter(numero, `refus hors liste : ${JSON.stringify(issue.refus)}`);
      }
      continue;
    }
    bilan.acceptes++;
    const etranger = prototypeEtranger(issue.dossiers);
    if (etranger) {
      bilan.pollutions++;
      noter(numero, etranger);
    }
    if (cible.dossiers === false) continue;
    try {
      const instable = normalesStables(issue.dossiers, env);
      if (instable) {
        bilan.instables++;
        noter(numero, instable);
      }
    } catch (erreur) {
      bilan.plantages++;
      noter(numero, `normalisation d'un accepté : ${String(erreur)}`);
    }
  }
  return bilan;
}
