// The intakes under fuzzing, each as the program runs it on a file it did not
// make: a record's JSON file, a complete-record archive and a library archive
// (through the same reading and checks as the station's "Charger un dossier"),
// a portfolio, a share file, the durable mirror read back at start, and the
// paths of files dropped on the documents screen.

import { traduireOu } from '../services/langue';
import { fichiersDeposes } from '../coffre/documents';
import { dictionnaireFr } from '../langues/fr';
import { identifierDossier } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import { normaliserDossier } from '../modele/normaliser';
import { lireFichierImport } from '../persistance/accueil';
import {
  construireColisBibliotheque,
  construireDossierComplet,
  messagesDossierComplet,
  type FichierChoisi,
} from '../persistance/dossierComplet';
import { chargerDossiers } from '../persistance/dossiers';
import {
  accueillirPartage,
  documentsRetenus,
  estPartage,
  messageRefus,
  suivreNomsDesPieces,
  validerImport,
} from '../persistance/importation';
import { restaurerEspaceDurable } from '../persistance/miroir';
import { chargerDossierPro } from '../station/dossierPro';
import { lireFichierPortefeuille } from '../persistance/portefeuille';
import { StockageMemoire } from '../persistance/stockageMemoire';
import { ecrireZip, lireZip, messagesZip, type EntreeZip } from '../persistance/zip';
import dossierFixture from '../persistance/fixtures/dossier.json';
import enveloppeFixture from '../persistance/fixtures/dossier-enveloppe.json';
import partageFixture from '../persistance/fixtures/partage.json';
import consultationFixture from '../persistance/fixtures/partage-consultation.json';
import portefeuilleFixture from '../persistance/fixtures/portefeuille.json';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import type { Cible, Issue } from './banc';
import {
  choix,
  entier,
  muterFichierJson,
  muterOctets,
  muterZip,
  octetsDe,
  texteDe,
  type Hasard,
} from './mutations';

/** A picked file made of bytes, as the file dialog hands it over. */
export function fichierDe(nom: string, octets: Uint8Array): FichierChoisi {
  return {
    name: nom,
    size: octets.length,
    arrayBuffer: async () => octets.slice().buffer,
    text: async () => new TextDecoder('utf-8').decode(octets),
  };
}

const coque = dictionnaireFr.coque;
const station = dictionnaireFr.station;

/** Every refusal that a record's file, archive or share may meet. */
export const refusFichier: ReadonlySet<string> = new Set([
  ...Object.values(messagesZip),
  ...Object.values(messagesDossierComplet),
  traduireOu('station.errLectureFichier', station.errLectureFichier),
  traduireOu('coque.msgFichierIllisible', coque.msgFichierIllisible),
  traduireOu('coque.msgZipDeguise', coque.msgZipDeguise),
  ...['futur', 'sorelle', 'partage', 'portefeuille', 'format'].map(messageRefus),
]);

export const refusPortefeuille: ReadonlySet<string> = new Set([
  messagesDossierComplet.tropVolumineux,
  traduireOu('station.errLectureFichier', station.errLectureFichier),
  traduireOu('station.errFichierVide', station.errFichierVide),
  traduireOu('station.errPasNotreFichier', station.errPasNotreFichier),
  traduireOu('station.errPasPortefeuille', station.errPasPortefeuille),
]);

/**
 * A file loaded into the list of records, step by step as the station takes it,
 * without the catch-all that turns any failure into a message: here a failure
 * is a fault to count. An archive's records then follow its documents' names.
 */
export async function chargerFichier(nom: string, octets: Uint8Array, env: Environnement): Promise<Issue> {
  const lu = await lireFichierImport(fichierDe(nom, octets));
  if (!lu.ok) return { refus: lu.message };
  if (estPartage(lu.contenu)) {
    const verdict = accueillirPartage(lu.contenu, { idNeuf: 'recu-1', dateISO: '2025-06-15T10:00:00.000Z' });
    if (!verdict.ok) {
      const raison = verdict.raison === 'sorelle' || verdict.raison === 'futur' ? verdict.raison : 'format';
      return { refus: messageRefus(raison) };
    }
    return { dossiers: [identifierDossier(normaliserDossier(verdict.dossier, env), env)] };
  }
  const verdict = validerImport(lu.contenu, { refuserSorelle: true });
  if (!verdict.ok) return { refus: messageRefus(verdict.raison) };
  let dossier = identifierDossier(normaliserDossier({ ...verdict.dossier, demo: false }, env), env);
  if (lu.archive) {
    const documents = lu.archive.documents;
    for (const d of documents) {
      if (d.nom === '' || /[/\\]/.test(d.nom) || d.nom.includes('..'))
        throw new Error(`nom de document hors du dossier : ${JSON.stringify(d.nom)}`);
    }
    const coffre = suivreNomsDesPieces(dossier.coffre, documents);
    documentsRetenus(documents, coffre, new Set());
    if (coffre !== dossier.coffre) dossier = { ...dossier, coffre };
  }
  return { dossiers: [dossier] };
}

const enOctets = (valeur: unknown) => octetsDe(JSON.stringify(valeur));

const documentsGraine = [
  { nom: 'avis-imposition-2024.pdf', data: octetsDe('%PDF-1.4\n1 0 obj <<>> endobj\n%%EOF\n') },
  { nom: 'relevé été.jpg', data: Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46]) },
  { nom: 'vide.png', data: new Uint8Array(0) },
];

/** The record fixture with vault entries naming the archive's documents. */
function dossierAvecPieces(): Record<string, unknown> {
  return {
    ...dossierFixture,
    coffre: documentsGraine.map((d, i) => ({
      id: `p${i}`,
      nomFichier: d.nom,
      source: 'CAF',
      type: 'Attestation',
    })),
  };
}

function cibleFichier(
  nom: string,
  nomFichier: string,
  graines: readonly Uint8Array[],
  muter: (h: Hasard, graine: Uint8Array) => Uint8Array,
  env: Environnement,
): Cible {
  return {
    nom,
    graines,
    muter,
    refus: refusFichier,
    essayer: (octets) => chargerFichier(nomFichier, octets, env),
  };
}

const muterJsonOctets = (h: Hasard, graine: Uint8Array) => muterFichierJson(h, JSON.parse(texteDe(graine)));

/**
 * A ZIP archive damaged in its layout, or rewritten with its manifest damaged and,
 * now and then, a document whose name reaches outside the folder or repeats another.
 */
function muterArchive(h: Hasard, graine: Uint8Array): Uint8Array {
  if (h() < 0.6) return muterZip(h, graine);
  const entrees: EntreeZip[] = [...lireZip(graine)];
  const [manifeste] = entrees.splice(
    entrees.findIndex((e) => e.nom.endsWith('.json')),
    1,
  );
  entrees.unshift({ nom: manifeste.nom, data: muterFichierJson(h, JSON.parse(texteDe(manifeste.data))) });
  if (h() < 0.3) {
    const nom = choix(h, [
      '../x.pdf',
      'documents/../../x',
      'documents/a/b.pdf',
      'documents/..',
      'documents/',
      'documents/relevé été.jpg',
      manifeste.nom,
    ]);
    entrees.splice(entier(h, entrees.length + 1), 0, { nom, data: octetsDe('x') });
  }
  return ecrireZip(entrees);
}

/** Every intake, with the environment its clock comes from. */
export function cibles(env: Environnement): Cible[] {
  const complet = construireDossierComplet(dossierAvecPieces(), documentsGraine, '1.0.0', env);
  const bibliotheque = construireColisBibliotheque(
    dossierAvecPieces(),
    documentsGraine.map((d) => ({ nom: d.nom, taille: d.data.length, empreinte: 7 })),
    '1.0.0',
    env,
  );
  const miroir = texteMiroir(dossierFixture, { ...enveloppeFixture.dossier, id: 'd_autre' });
  return [
    cibleFichier(
      'dossier JSON',
      'dossier.json',
      [enOctets(dossierFixture), enOctets(enveloppeFixture)],
      muterJsonOctets,
      env,
    ),
    cibleFichier('archive complète', 'dossier.zip', [complet], muterArchive, env),
    cibleFichier('archive de bibliothèque', 'bibliotheque.zip', [bibliotheque], muterArchive, env),
    {
      nom: 'portefeuille',
      graines: [enOctets(portefeuilleFixture)],
      muter: muterJsonOctets,
      refus: refusPortefeuille,
      async essayer(octets) {
        try {
          return {
            dossiers: (await lireFichierPortefeuille(fichierDe('portefeuille.json', octets), env)).dossiers,
          };
        } catch (erreur) {
          if (erreur instanceof Error && refusPortefeuille.has(erreur.message))
            return { refus: erreur.message };
          throw erreur;
        }
      },
    },
    cibleFichier(
      'partage',
      'partage.json',
      [enOctets(partageFixture), enOctets(consultationFixture)],
      muterJsonOctets,
      env,
    ),
    {
      nom: 'miroir durable',
      graines: [octetsDe(miroir)],
      muter: muterMiroir,
      refus: new Set(),
      essayer: (octets) => restaurerMiroir(octets, env),
    },
    {
      nom: 'noms déposés',
      graines: [
        octetsDe(
          ['/home/léa/Documents/avis 2024.pdf', 'C:\\Users\\x\\scan.JPG', '/tmp/photo.heic'].join('\n'),
        ),
      ],
      muter: (h, g) => muterOctets(h, g),
      refus: new Set(),
      dossiers: false,
      async essayer(octets) {
        const chemins = texteDe(octets).split('\n');
        const fichiers = fichiersDeposes(chemins, ['CAF', 'CPAM', 'Impots']);
        for (const f of fichiers) {
          if (/[/\\]/.test(f.nomFichier))
            throw new Error(`nom avec un séparateur : ${JSON.stringify(f.nomFichier)}`);
        }
        return { dossiers: fichiers };
      },
    },
  ];
}

// ---------------------------------------------------------------------------
// The durable mirror

const CLE_INDEX = 'velaune:bac';
const PREFIXE = 'velaune:dossier:';

function texteMiroir(...dossiers: { id: string }[]): string {
  const miroir: Record<string, string> = {
    [CLE_INDEX]: JSON.stringify({ ids: dossiers.map((d) => d.id), actifId: dossiers[0].id }),
    'velaune:tombes': '[]',
  };
  for (const d of dossiers) miroir[PREFIXE + d.id] = JSON.stringify(d);
  miroir['velaune:dossier-pro'] = JSON.stringify({
    ...dossiers[0],
    id: 'pro',
    pro: true,
    libelle: 'Cabinet',
  });
  return JSON.stringify(miroir);
}

/** The mirror damaged as a document, or one of the texts it keeps damaged as a record. */
function muterMiroir(h: Hasard, graine: Uint8Array): Uint8Array {
  const miroir = JSON.parse(texteDe(graine)) as Record<string, string>;
  if (h() < 0.4) return muterFichierJson(h, miroir);
  const cle = choix(h, Object.keys(miroir));
  let valeur: unknown;
  try {
    valeur = JSON.parse(miroir[cle]);
  } catch {
    valeur = miroir[cle];
  }
  const copie: Record<string, string> = { ...miroir, [cle]: texteDe(muterFichierJson(h, valeur)) };
  return octetsDe(JSON.stringify(copie));
}

let reponseMiroir: string | null = null;

async function restaurerMiroir(octets: Uint8Array, env: Environnement): Promise<Issue> {
  const texte = (() => {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(octets);
    } catch {
      return null;
    }
  })();
  // The shell refuses a mirror that is not UTF-8 text: storage is then left as it is.
  if (texte === null) return { dossiers: [] };
  reponseMiroir = texte;
  installerPontFactice({ lire_espace_durable: () => reponseMiroir });
  const stockage = new StockageMemoire();
  await restaurerEspaceDurable(stockage);
  return { dossiers: [...chargerDossiers(stockage, env).dossiers, chargerDossierPro(stockage, env)] };
}
