// Seeded random records thrown at the four doors through which a file's content
// enters: the import check, the normaliser, the portfolio reader and the share
// intake. Values are the kind a hand-edited or hostile JSON file may hold: objects
// whose "toString" is not a function, "__proto__" keys, numbers past the double
// range, lists nested deeper than any record. None of these functions may raise
// (the portfolio reader only with one of its French messages), and the normal form
// of a record must survive a round trip through storage unchanged.

import { describe, expect, it } from 'vitest';
import { dictionnaireFr } from '../langues/fr';
import { tropProfond } from '../modele/commun';
import { normaliserDossier } from '../modele/normaliser';
import { envAu, hasardFixe } from '../modele/testOutils';
import { accueillirPartage, validerImport } from './importation';
import { lirePortefeuille } from './portefeuille';

type Hasard = () => number;

const CLES = [
  'profil',
  'journal',
  'coffre',
  'epargne',
  'montant',
  'mouvements',
  'schema',
  'schemaAdditif',
  'type',
  'app',
  'dossier',
  'dossiers',
  'partageVue',
  'partageDe',
  'role',
  'consultation',
  'lectureSeule',
  'foyer',
  'adulte2',
  'enfants',
  'autresPersonnes',
  'periodes',
  'de',
  'a',
  'courriers',
  'courriersRecus',
  'organismes',
  'suiviSocial',
  'depenses',
  'modele',
  'snapshots',
  'chargesMigrees',
  'charges',
  'loyer',
  'alim',
  'reglages',
  'carte',
  'partage',
  'dest',
  'modeRappelPause',
  'courriers',
  'coordonneesEnTete',
  'nomFichier',
  'nom',
  'prenom',
  'source',
  'mois',
  'annee',
  'montantBrut',
  'montantNet',
  'net',
  'documentId',
  'ecritureId',
  'id',
  'libelle',
  'dateModif',
  'revision',
  'pro',
  'drapeaux',
  'demo',
  'plafonds',
  'smc',
  'smab',
  'dettes',
  'echeancier',
  'tailleFoyer',
  'situation',
  'tailleManuelle',
  'archive',
  'jusqua',
  'titulaireLibelle',
  'date',
  'perimetre',
  'proprietaire',
  'toString',
  'valueOf',
  'toJSON',
  '__proto__',
  'constructor',
  'prototype',
  'hasOwnProperty',
  'length',
  '2025-00',
];

const SCALAIRES = [
  'null',
  'true',
  'false',
  '0',
  '-0',
  '1',
  '-2.5',
  '120',
  '1e309',
  '-1e309',
  '1e308',
  '5e-324',
  '""',
  '" "',
  '"abc"',
  '"2025-03-01T10:00:00.000Z"',
  '"2025-03-01"',
  '" 3 "',
  '"2025"',
  '"650"',
  '"300,50"',
  '"PK"',
  '"dossier-partage"',
  '"portefeuille"',
  '"velaune/portefeuille"',
  '"dossier"',
  '"lumesse"',
  '"ORV Lumesse"',
  '"Courriers"',
  '"CPAM"',
  '"guidee"',
  '"personne"',
  '"Mon dossier pro"',
  '"facture..pdf"',
  '"é\\u0000\\ud800"',
];

const HOSTILES = [
  '{"toString":1}',
  '{"valueOf":{},"toString":[]}',
  '{"toJSON":1}',
  '[{"toString":1}]',
  '{"__proto__":{"toString":1}}',
];

// Lists nested 100,000 deep: parsed once, then put wherever a case holds the mark.
const MARQUE_PROFOND = '§profond§';
const PROFOND: unknown = JSON.parse('['.repeat(100_000) + ']'.repeat(100_000));

function avecProfond(v: unknown): unknown {
  if (v === MARQUE_PROFOND) return PROFOND;
  if (Array.isArray(v)) {
    for (let i = 0; i < v.length; i++) v[i] = avecProfond(v[i]);
  } else if (typeof v === 'object' && v !== null) {
    for (const cle of Object.keys(v))
      Object.defineProperty(v, cle, { value: avecProfond((v as Record<string, unknown>)[cle]) });
  }
  return v;
}

const choix = <T>(h: Hasard, liste: readonly T[]): T => liste[Math.floor(h() * liste.length)];

/** A JSON text: `niveau` bounds the nesting of what it builds. */
function valeur(h: Hasard, niveau: number): string {
  const r = h();
  if (r < 0.003) return JSON.stringify(MARQUE_PROFOND);
  if (r < 0.01) return '{"a":'.repeat(150) + '1' + '}'.repeat(150);
  if (niveau <= 0 || r < 0.35) return choix(h, SCALAIRES);
  if (r < 0.45) return choix(h, HOSTILES);
  if (r < 0.65) {
    const n = Math.floor(h() * 4);
    return '[' + Array.from({ length: n }, () => valeur(h, niveau - 1)).join(',') + ']';
  }
  return objet(h, niveau - 1);
}

function objet(h: Hasard, niveau: number, imposees: readonly string[] = []): string {
  const cles = [...imposees];
  const n = Math.floor(h() * 5);
  for (let i = 0; i < n; i++) cles.push(choix(h, CLES));
  return '{' + cles.map((c) => `${JSON.stringify(c)}:${valeur(h, niveau)}`).join(',') + '}';
}

/** A record-like object most of the time, else a share file, a portfolio, a wrapper or anything. */
function candidat(h: Hasard): unknown {
  const r = h();
  let texte: string;
  if (r < 0.5) texte = objet(h, 4, ['profil']);
  else if (r < 0.65)
    texte = `{"type":"dossier-partage","app":${valeur(h, 1)},"role":${valeur(h, 1)},"dossier":${objet(h, 3, h() < 0.5 ? ['profil', 'partageVue'] : ['profil'])}}`;
  else if (r < 0.8)
    texte = `{"type":"portefeuille","dossiers":[${objet(h, 3, ['profil'])},${objet(h, 3, ['profil'])}]}`;
  else if (r < 0.9) texte = `{"type":"dossier","dossier":${objet(h, 3, ['profil'])}}`;
  else texte = valeur(h, 4);
  return avecProfond(JSON.parse(texte));
}

// ORV_FUZZ_CAS runs more cases by hand (the suite runs a thousand per door).
const CAS = Number(process.env.ORV_FUZZ_CAS) || 1000;
const env = envAu(2025, 6, 15);

function corpus(graine: number): unknown[] {
  const h = hasardFixe(graine);
  return Array.from({ length: CAS }, () => candidat(h));
}

const station = dictionnaireFr.station;
const MESSAGES_PORTEFEUILLE = new Set<string>(
  [station.errFichierVide, station.errPasNotreFichier, station.errPasPortefeuille].map((m) =>
    m.replace('{marque}', 'ORV Lumesse'),
  ),
);

/** The cases on which `essai` raises, each with its error: none is the expected count. */
function echecs(graine: number, essai: (c: unknown) => void): string[] {
  const vus: string[] = [];
  for (const c of corpus(graine)) {
    try {
      essai(c);
    } catch (erreur) {
      vus.push(
        erreur instanceof Error
          ? `${erreur.name}: ${erreur.message}\n${(erreur.stack ?? '')
              .split('\n')
              .filter((l) => l.includes('/interface/'))
              .slice(0, 2)
              .join(' ')}`
          : String(erreur),
      );
    }
  }
  return vus;
}

describe('every door a file comes in by holds against hostile values', () => {
  it('validerImport answers every case', () => {
    expect(echecs(1, (c) => validerImport(c))).toEqual([]);
  });

  it('accueillirPartage answers every case', () => {
    const options = { idNeuf: 'recu-1', dateISO: '2025-06-15T10:00:00.000Z' };
    expect(echecs(2, (c) => accueillirPartage(c, options))).toEqual([]);
  });

  it('lirePortefeuille reads or refuses with one of its messages', () => {
    const inattendus = echecs(3, (c) => {
      try {
        lirePortefeuille(c, env);
      } catch (erreur) {
        if (!MESSAGES_PORTEFEUILLE.has((erreur as Error).message)) throw erreur;
      }
    });
    expect(inattendus).toEqual([]);
  });

  it('normaliserDossier gives in one pass a form that storage gives back unchanged', () => {
    const instables = echecs(4, (c) => {
      const normal = normaliserDossier(c, env);
      if (tropProfond(c)) return;
      const texte = JSON.stringify(normal);
      const encore = JSON.stringify(normaliserDossier(normal, env));
      if (encore !== texte) throw new Error(`not idempotent:\n${texte}\n${encore}`);
      const relu = JSON.stringify(normaliserDossier(JSON.parse(texte), env));
      if (relu !== texte) throw new Error(`changed by storage:\n${texte}\n${relu}`);
    });
    expect(instables).toEqual([]);
  });
});
