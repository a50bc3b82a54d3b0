import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { normaliserDossier } from '../modele/normaliser';
import { envAu } from '../modele/testOutils';
import {
  chargerDansListe,
  importerSurDossierOuvert,
  lireFichierImport,
  resumeRenommes,
  type ContexteAccueil,
} from './accueil';
import { construireColisBibliotheque, construireDossierComplet } from './dossierComplet';
import { lireAvant } from './dossiers';
import { crc32, ecrireZip, lireZip, messagesZip } from './zip';
import { StockageMemoire } from './stockageMemoire';
import { cleDossierSauvegarde } from '../services/cles';

const lireFixture = (nom: string) => readFileSync(join(process.cwd(), 'interface/persistance/fixtures', nom));
const fixtureJson = (nom: string) => JSON.parse(lireFixture(nom).toString('utf8'));
const fichier = (octets: Uint8Array | string, name: string) => new File([octets as BlobPart], name);
const fichierFixture = (nom: string, name = nom) => fichier(lireFixture(nom), name);
const PDF = new TextEncoder().encode('%PDF-1.7 fiche de paye');
const CPAM = new TextEncoder().encode('%PDF-1.7 attestation');
const env = envAu(2025, 3, 10, 12);

const DOSSIER = fixtureJson('dossier.json');
const complet = () =>
  construireDossierComplet(
    DOSSIER,
    [
      { nom: 'fiche-paye-fevrier.pdf', data: PDF },
      { nom: 'attestation-cpam.pdf', data: CPAM },
    ],
    '0.16.0',
  );

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

/** A context whose dialogs answer as told and record what they were asked. */
function contexte(
  options: { confirme?: boolean; ecartes?: number[] | null; stockage?: StockageMemoire } = {},
) {
  const questions: { question: string; ok: string; annuler: string; titre: string }[] = [];
  const tris: unknown[] = [];
  const ctx: ContexteAccueil = {
    confirmer: async (question, o) => {
      questions.push({ question, ...o });
      return options.confirme ?? true;
    },
    trierSante: async (tri) => {
      tris.push(tri);
      const e = options.ecartes === undefined ? [] : options.ecartes;
      return e === null ? null : new Set(e);
    },
    formaterDate: (iso) => `«${iso.slice(0, 10)}»`,
    stockage: options.stockage ?? new StockageMemoire(),
    env,
  };
  return { ctx, questions, tris };
}

/** A shell whose vault keeps what is written, taking a free name when the plain one is taken. */
function coffreFactice(deja: Record<string, Uint8Array> = {}) {
  const fichiers = new Map<string, Uint8Array>(Object.entries(deja));
  const pont = installerPontFactice({
    migrer_coffre_par_id: () => null,
    ecrire_document_coffre: ({ nom, octets }) => {
      const data = Uint8Array.from(octets);
      let libre = nom;
      for (let i = 1; fichiers.has(libre) && crc32(fichiers.get(libre)!) !== crc32(data); i++) {
        libre = nom.replace(/(\.[^.]*)?$/, `_${i}$1`);
      }
      fichiers.set(libre, data);
      return libre;
    },
    lire_document_coffre: ({ nom }) => {
      const data = fichiers.get(nom);
      if (!data) throw new Error('No such file or directory (os error 2)');
      return [...data];
    },
  });
  return { pont, fichiers };
}

const reel = (id: string, extra: Record<string, unknown> = {}) =>
  normaliserDossier({ id, libelle: `Dossier ${id}`, profil: { prenom: id }, journal: [], ...extra });

describe('an archive whose document names the cleaning changes', () => {
  it('leaves every entry of the record naming a file the vault holds, in both intakes', async () => {
    const noms = ['facture..pdf', 'é'.repeat(190) + '.pdf', 'relevé de compte été.pdf'];
    const dossier = {
      ...DOSSIER,
      coffre: noms.map((nom, i) => ({ id: `p${i}`, nomFichier: nom, source: 'Banque' })),
    };
    const docs = noms.map((nom, i) => ({ nom, data: new TextEncoder().encode(`%PDF-1.7 ${i}`) }));
    const zip = () => fichier(construireDossierComplet(dossier, docs, '0.16.0'), 'complet.zip');

    const dansListe = coffreFactice();
    const charge = await chargerDansListe({ dossiers: [], actif: null }, zip(), contexte().ctx);
    expect(
      charge.change && charge.dossiers[0].coffre.map((p) => dansListe.fichiers.has(p.nomFichier!)),
    ).toEqual([true, true, true]);

    const surOuvert = coffreFactice();
    const liste = { dossiers: [reel('d_9')], actif: 0 };
    const importe = await importerSurDossierOuvert(liste, zip(), contexte().ctx);
    expect(
      importe.change && importe.dossiers[0].coffre.map((p) => surOuvert.fichiers.has(p.nomFichier!)),
    ).toEqual([true, true, true]);
    expect(importe.message).toContain('3 document(s) restauré(s)');
  });
});

describe('an archive whose documents the vault refuses', () => {
  const docs = ['avis.pdf', 'bulletin.pdf', 'quittance.pdf'].map((nom, i) => ({
    nom,
    data: new TextEncoder().encode(`%PDF-1.7 ${i}`),
  }));
  const dossier = { ...DOSSIER, coffre: docs.map((d, i) => ({ id: `p${i}`, nomFichier: d.nom })) };
  const zip = () => fichier(construireDossierComplet(dossier, docs, '0.16.0'), 'complet.zip');
  /** A vault on a full disk past its first `place` documents. */
  const coffrePlein = (place: number) => {
    let ecrits = 0;
    installerPontFactice({
      migrer_coffre_par_id: () => null,
      ecrire_document_coffre: ({ nom }) => {
        if (ecrits++ >= place) throw new Error('No space left on device (os error 28)');
        return nom;
      },
    });
  };

  it.each([
    [
      'none of them',
      0,
      "Ces documents n'ont pas pu être rangés dans le coffre : avis.pdf, bulletin.pdf, quittance.pdf",
    ],
    [
      'the last two',
      1,
      "Dossier complet chargé : 1 document(s) restauré(s). Ces documents n'ont pas pu être rangés dans le coffre : bulletin.pdf, quittance.pdf",
    ],
  ])('names them when the vault took %s, in both intakes', async (_, place, message) => {
    coffrePlein(place);
    const charge = await chargerDansListe({ dossiers: [], actif: null }, zip(), contexte().ctx);
    expect(charge.change && charge.message).toBe(message);
    coffrePlein(place);
    const importe = await importerSurDossierOuvert(
      { dossiers: [reel('d_9')], actif: 0 },
      zip(),
      contexte().ctx,
    );
    expect(importe.change && importe.message).toContain(message);
  });
});

describe('files holding what no record holds', () => {
  const profond = '['.repeat(100_000) + ']'.repeat(100_000);
  const couple = '{"situation":"marie","adulte2":{"prenom":"Sam","periodes":[{"de":"2020-01","a":null}]}}';

  const partageRecu = 'Ce fichier est un partage reçu';
  it.each<[string, string, string, string?]>([
    ['a schema that cannot be read', '{"profil":{},"schema":{"toString":1}}', ''],
    ['a savings amount that cannot be read', '{"profil":{},"epargne":{"montant":{"toString":1}}}', ''],
    [
      'health documents whose source cannot be read',
      '{"profil":{},"coffre":[{"source":{"toString":1}}]}',
      '',
    ],
    [
      'dates that cannot be read',
      '{"id":"d_o","profil":{},"dateModif":{"toString":1},"revision":{"valueOf":{}}}',
      '',
    ],
    [
      'lists nested 100,000 deep',
      `{"profil":{},"journal":${profond}}`,
      "Fichier illisible : ce n'est pas un dossier lisible par l'outil.",
    ],
    [
      'a share whose product cannot be read',
      '{"type":"dossier-partage","app":{"toString":1},"dossier":{"profil":{}}}',
      'Ce dossier vient du logiciel Sorelle',
      partageRecu,
    ],
  ])(
    '%s: both intakes end with their message, and a refused one stores nothing',
    async (_cas, texte, attendu, surOuvert = attendu) => {
      const st = new StockageMemoire();
      const { ctx } = contexte({ stockage: st });
      const ouvert = { dossiers: [reel('d_o')], actif: 0 };
      const ouvertIssue = await importerSurDossierOuvert(ouvert, fichier(texte, 'f.json'), ctx);
      const listeIssue = await chargerDansListe(ouvert, fichier(texte, 'f.json'), ctx);
      expect([ouvertIssue.message, listeIssue.message]).toEqual([
        expect.stringContaining(surOuvert),
        expect.stringContaining(attendu),
      ]);
      for (const issue of [ouvertIssue, listeIssue])
        if (!issue.change) expect(lireAvant('d_o', st)).toBeNull();
    },
  );

  it('never lets a "__proto__" key of a file become a household the record does not hold', async () => {
    const texte = `{"id":"d_n","profil":{"prenom":"Ana","__proto__":{"foyer":${couple}}}}`;
    const issue = await chargerDansListe(
      { dossiers: [], actif: null },
      fichier(texte, 'f.json'),
      contexte().ctx,
    );
    expect(issue.change && issue.dossiers[0].profil.foyer).toBeUndefined();
  });

  it('refuses a record file over 200 MiB without reading it', async () => {
    const lire = vi.fn(async () => '{"profil":{}}');
    const gros = { name: 'gros.json', size: 209_715_201, text: lire, arrayBuffer: vi.fn() };
    const issue = await chargerDansListe({ dossiers: [], actif: null }, gros, contexte().ctx);
    expect(issue).toEqual({ change: false, message: 'Fichier trop volumineux (plus de 200 Mo).' });
    expect(lire).not.toHaveBeenCalled();
  });
});

describe('a damaged archive', () => {
  it('is refused before anything is written, its damaged document never taken for good', async () => {
    const octets = complet();
    octets[lireZip(octets)[1].data.byteOffset + 2] ^= 0x20; // a byte of the first document
    const { fichiers } = coffreFactice();
    const issue = await chargerDansListe(
      { dossiers: [], actif: null },
      fichier(octets, 'abime.zip'),
      contexte().ctx,
    );
    expect(issue).toEqual({ change: false, message: messagesZip.crc });
    expect(fichiers.size).toBe(0);
  });
});

describe('every accepted and refused shape, loaded from the list of records', () => {
  it.each<[string, () => File, string]>([
    [
      'a portfolio',
      () => fichierFixture('portefeuille.json'),
      "Ce fichier est un portefeuille (plusieurs dossiers) : utilisez le bouton « Importer » de l'écran Mes dossiers.",
    ],
    [
      'a record of a newer version',
      () => fichierFixture('dossier-futur.json'),
      "Refusé : ce fichier vient d'une version plus récente que la vôtre. Mettez l'outil à jour d'abord.",
    ],
    [
      'a record of ORV Sorelle',
      () => fichierFixture('dossier-sorelle.json'),
      "Ce dossier vient du logiciel Sorelle de la suite ORV. Ses informations de santé y restent : il ne se charge pas ici. Pour suivre votre budget dans ce logiciel, créez un nouveau dossier ; une pension s'y saisit comme un revenu de remplacement.",
    ],
    [
      'a share made by another product',
      () => fichierFixture('partage-autre-produit.json'),
      "Ce dossier vient du logiciel Sorelle de la suite ORV. Ses informations de santé y restent : il ne se charge pas ici. Pour suivre votre budget dans ce logiciel, créez un nouveau dossier ; une pension s'y saisit comme un revenu de remplacement.",
    ],
    [
      'a record without profile',
      () => fichierFixture('sans-profil.json'),
      "Refusé : ce n'est pas un dossier de l'outil (profil manquant).",
    ],
    [
      'a complete archive renamed .json',
      () => fichier(complet(), 'dossier.json'),
      "Ce fichier est un dossier complet (.zip) renommé en .json : redonnez-lui l'extension .zip, puis rechargez-le.",
    ],
    [
      'a text that is not JSON',
      () => fichier('Bonjour', 'notes.json'),
      "Fichier illisible : ce n'est pas un dossier lisible par l'outil.",
    ],
    [
      'a ZIP without manifest',
      () => fichier(ecrireZip([{ nom: 'a.txt', data: PDF }]), 'a.ZIP'),
      "Ce fichier n'est pas un dossier complet ORV Lumesse.",
    ],
    [
      'a text file named .zip',
      () => fichier('{"profil":{}}', 'faux.zip'),
      'Archive illisible (fin introuvable).',
    ],
    ['an empty .zip', () => fichier(new Uint8Array(0), 'vide.zip'), 'Fichier vide.'],
  ])('refuses %s with its message, leaving the list as it was', async (_cas, fabriquer, message) => {
    const { ctx, questions } = contexte();
    const issue = await chargerDansListe({ dossiers: [reel('a')], actif: 0 }, fabriquer(), ctx);
    expect(issue).toEqual({ change: false, message });
    expect(questions).toEqual([]);
  });

  it.each([
    ['the record itself', 'dossier.json'],
    ['a record wrapped under `dossier`', 'dossier-enveloppe.json'],
  ])('takes in %s as a new record, opened, with the health triage', async (_cas, nom) => {
    const { ctx, tris } = contexte();
    const issue = await chargerDansListe({ dossiers: [reel('a')], actif: 0 }, fichierFixture(nom), ctx);
    expect(issue).toMatchObject({ change: true, actif: 1, message: '' });
    if (!issue.change) return;
    expect(issue.dossiers[1]).toMatchObject({ id: 'd_lea', libelle: 'Léa Martin', demo: false });
    expect(tris).toHaveLength(1);
  });

  it('takes in a complete archive and writes its documents into the vault', async () => {
    const { fichiers } = coffreFactice();
    const { ctx } = contexte();
    const issue = await chargerDansListe({ dossiers: [], actif: null }, fichier(complet(), 'lea.zip'), ctx);
    expect(issue).toMatchObject({
      change: true,
      message: 'Dossier complet chargé : 2 document(s) restauré(s).',
    });
    expect([...fichiers.keys()]).toEqual(['fiche-paye-fevrier.pdf', 'attestation-cpam.pdf']);
  });

  it('takes in a backup archive, with the notice of the pieces the backup folder lacks', async () => {
    coffreFactice({ 'fiche-paye-fevrier.pdf': PDF });
    localStorage.setItem(cleDossierSauvegarde, '/sauv');
    const lignes = [
      { nom: 'fiche-paye-fevrier.pdf', taille: PDF.length, empreinte: crc32(PDF) },
      { nom: 'attestation-cpam.pdf', taille: CPAM.length, empreinte: crc32(CPAM) },
    ];
    const { ctx } = contexte();
    const issue = await chargerDansListe(
      { dossiers: [], actif: null },
      fichier(
        construireColisBibliotheque(DOSSIER, lignes, '0.16.0'),
        'Martin Léa__d_lea__2025-03-01_10h00m00.zip',
      ),
      ctx,
    );
    expect(issue.message).toBe(
      'Dossier complet chargé : 1 document(s) restauré(s).\n\nAttention : cette sauvegarde ne contient pas la ' +
        'totalité de vos documents.\n\n· 1 document est introuvable dans le dossier de sauvegarde. Si vos fichiers ' +
        'sont sur un cloud, laissez-le finir de se synchroniser, puis rechargez.\n\nVos données, elles, sont ' +
        "complètes. Les documents d'origine restent là où ils étaient.",
    );
  });

  it.each([
    ['partage.json', false, 'Partage reçu ajouté à vos dossiers : « Léa Martin », en lecture seule.'],
    [
      'partage-consultation.json',
      true,
      "Consultation seule ouverte : « Léa Martin ». Rien n'est enregistré dans votre logiciel.",
    ],
  ])('takes in the share %s as a received record', async (nom, consultation, message) => {
    const { ctx, tris } = contexte();
    const issue = await chargerDansListe({ dossiers: [reel('d_lea')], actif: 0 }, fichierFixture(nom), ctx);
    expect(issue).toMatchObject({ change: true, actif: 1, message });
    if (!issue.change) return;
    const recu = issue.dossiers[1];
    expect(recu).toMatchObject({
      id: `recu-${env.maintenant!().getTime().toString(36)}`,
      demo: consultation,
      consultation,
      lectureSeule: consultation,
      partageDe: { titulaireLibelle: 'Léa Martin', date: '2025-03-03T08:00:00.000Z', perimetre: null },
    });
    expect(recu).not.toHaveProperty('partageVue');
    expect(tris).toEqual([]);
  });
});

describe('importing over the open record', () => {
  it.each([
    [
      'a share',
      'partage.json',
      "Ce fichier est un partage reçu : il s'ouvre à part, depuis la liste de vos dossiers (« Charger un dossier »), en lecture seule. Rien n'a été modifié.",
    ],
    [
      'a portfolio',
      'portefeuille.json',
      "Ce fichier est un portefeuille (plusieurs dossiers) : utilisez le bouton « Importer » de l'écran Mes dossiers.",
    ],
  ])('refuses %s', async (_cas, nom, message) => {
    const { ctx } = contexte();
    expect(
      await importerSurDossierOuvert({ dossiers: [reel('a')], actif: 0 }, fichierFixture(nom), ctx),
    ).toEqual({
      change: false,
      message,
    });
  });

  it('replaces the open record, keeping its id and label, after keeping it for the way back', async () => {
    const st = new StockageMemoire();
    const ouvert = reel('a', { dateModif: '2025-01-01T00:00:00.000Z' });
    const { ctx, questions } = contexte({ stockage: st });
    const issue = await importerSurDossierOuvert(
      { dossiers: [reel('z'), ouvert], actif: 1 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(questions).toEqual([
      {
        question:
          "Le contenu du dossier ouvert « Dossier a » sera remplacé par celui du fichier.\nAucun autre dossier n'est touché, et votre fichier exporté n'est pas modifié.\n\nContinuer ?",
        titre: 'Importer un dossier',
        ok: 'Importer',
        annuler: 'Annuler',
      },
    ]);
    expect(issue).toMatchObject({
      change: true,
      actif: 1,
      message: 'Dossier importé et mis au format courant (schéma 5).',
    });
    if (!issue.change) return;
    expect(issue.dossiers[1]).toMatchObject({ id: 'a', libelle: 'Dossier a', journal: DOSSIER.journal });
    expect(lireAvant('a', st)).toEqual(ouvert);
  });

  it('warns when the file is older and poorer, with the way-back line, and asks with the other buttons', async () => {
    const ouvert = reel('a', {
      dateModif: '2025-03-05T00:00:00.000Z',
      journal: [{ id: 'x1' }, { id: 'x2' }],
    });
    const { ctx, questions } = contexte({ confirme: false });
    const issue = await importerSurDossierOuvert(
      { dossiers: [ouvert], actif: 0 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(issue).toEqual({ change: false, message: "Import annulé : rien n'a changé." });
    expect(questions[0].question).toBe(
      "Le contenu du dossier ouvert « Dossier a » sera remplacé par celui du fichier.\nAucun autre dossier n'est touché, et votre fichier exporté n'est pas modifié.\n" +
        "\nCe fichier date du «2025-03-01». Votre dossier a été modifié depuis, le «2025-03-05».\nSi vous l'importez, les changements faits depuis seront remplacés.\n" +
        "\nCe fichier contient moins d'informations que votre dossier.\nSi vous l'importez, certaines saisies récentes seront remplacées.\n" +
        "\nVous pourrez revenir en arrière depuis l'onglet Fichier.\n" +
        '\nContinuer ?',
    );
    expect([questions[0].ok, questions[0].annuler]).toEqual(['Importer quand même', 'Garder mon dossier']);
  });

  it('keeps its own id over a demonstration record, unless another record has it, and says the demo flag went', async () => {
    const demo = normaliserDossier({ id: 'demo1', demo: true, profil: {} });
    const fichierDemo = fichier(JSON.stringify({ ...DOSSIER, demo: true }), 'demo.json');
    const seul = await importerSurDossierOuvert({ dossiers: [demo], actif: 0 }, fichierDemo, contexte().ctx);
    expect(seul.change && seul.dossiers[0]).toMatchObject({ id: 'd_lea', demo: false });
    expect(seul.message).toBe(
      'Dossier importé et mis au format courant (schéma 5). Le drapeau démonstration a été retiré : un fichier de démo ne devient jamais un vrai dossier par accident.',
    );
    const pris = await importerSurDossierOuvert(
      { dossiers: [reel('d_lea'), demo], actif: 1 },
      fichierDemo,
      contexte().ctx,
    );
    expect(pris.change && pris.dossiers[1].id).toMatch(/^d_/);
    expect(pris.change && pris.dossiers[1].id).not.toBe('d_lea');
  });

  it('does nothing over an archived record', async () => {
    const archive = reel('a', { archive: { depuis: '2024-01-01', jusqua: '2029-01-01' } });
    const { ctx, questions } = contexte();
    expect(
      await importerSurDossierOuvert({ dossiers: [archive], actif: 0 }, fichierFixture('dossier.json'), ctx),
    ).toEqual({
      change: false,
      message: '',
    });
    expect(questions).toEqual([]);
  });

  it('runs the health triage: excluded entries leave the record, and a file named only by them is not written', async () => {
    const { fichiers } = coffreFactice();
    const { ctx, tris } = contexte({ ecartes: [1] });
    const issue = await importerSurDossierOuvert(
      { dossiers: [reel('a')], actif: 0 },
      fichier(complet(), 'lea.zip'),
      ctx,
    );
    expect(tris).toEqual([
      {
        nbSante: 1,
        fiches: [
          { fiche: DOSSIER.coffre[0], i: 0, sante: false, garder: true },
          { fiche: DOSSIER.coffre[1], i: 1, sante: true, garder: false },
        ],
      },
    ]);
    expect(issue.change && issue.dossiers[0].coffre.map((p) => p.id)).toEqual(['p1']);
    expect([...fichiers.keys()]).toEqual(['fiche-paye-fevrier.pdf']);
    expect(issue.message).toBe(
      "Dossier importé et mis au format courant (schéma 5). Dossier complet chargé : 1 document(s) restauré(s). 1 document(s) de santé écarté(s) à l'import.",
    );
  });

  it('a cancelled triage changes nothing in the list, the kept version having been stored', async () => {
    const st = new StockageMemoire();
    const { ctx } = contexte({ ecartes: null, stockage: st });
    const issue = await importerSurDossierOuvert(
      { dossiers: [reel('a')], actif: 0 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(issue).toEqual({ change: false, message: "Import annulé : rien n'a changé." });
    expect(lireAvant('a', st)).not.toBeNull();
  });
});

describe('faults mended in the intakes', () => {
  const PLEIN =
    "Import annulé : l'espace de stockage de l'ordinateur est plein, la version actuelle du dossier n'a pas pu être mise de côté pour revenir en arrière. Rien n'a changé.";

  it('an import over the open record stops with a warning when the way back cannot be kept', async () => {
    const st = new StockageMemoire();
    st.quota = 0;
    const { pont } = coffreFactice();
    const { ctx } = contexte({ stockage: st });
    const issue = await importerSurDossierOuvert(
      { dossiers: [reel('a')], actif: 0 },
      fichier(complet(), 'lea.zip'),
      ctx,
    );
    expect(issue).toEqual({ change: false, message: PLEIN });
    // Nothing reached the vault either.
    expect(pont.appelsDe('ecrire_document_coffre')).toEqual([]);
  });

  it('a reconnection stops with the same warning when the local version cannot be kept', async () => {
    const st = new StockageMemoire();
    st.quota = 0;
    const local = reel('d_lea', { dateModif: '2025-01-01T00:00:00.000Z' });
    const { ctx, questions } = contexte({ stockage: st });
    const issue = await chargerDansListe(
      { dossiers: [local], actif: 0 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(issue).toEqual({ change: false, message: PLEIN });
    expect(questions).toEqual([]);
  });

  it('a document the vault stored under a free name is named so in the record', async () => {
    // The vault already holds other bytes under the first document's name.
    const { fichiers } = coffreFactice({ 'fiche-paye-fevrier.pdf': new TextEncoder().encode('autre') });
    const { ctx } = contexte();
    const issue = await chargerDansListe({ dossiers: [], actif: null }, fichier(complet(), 'lea.zip'), ctx);
    expect(issue.change && issue.dossiers[0].coffre.map((p) => p.nomFichier)).toEqual([
      'fiche-paye-fevrier_1.pdf',
      'attestation-cpam.pdf',
    ]);
    expect([...fichiers.get('fiche-paye-fevrier_1.pdf')!]).toEqual([...PDF]);
  });
});

describe('reconnection in the list', () => {
  it('replaces a newer, not poorer version without a question and keeps the previous one', async () => {
    const st = new StockageMemoire();
    const local = reel('d_lea', { dateModif: '2025-01-01T00:00:00.000Z' });
    const { ctx, questions } = contexte({ stockage: st });
    const issue = await chargerDansListe(
      { dossiers: [reel('a'), local], actif: 0 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(questions).toEqual([]);
    expect(issue).toMatchObject({ change: true, actif: 1 });
    expect(lireAvant('d_lea', st)).toEqual(local);
  });

  it('asks before taking in an older version, naming the record and both dates', async () => {
    const local = reel('d_lea', { dateModif: '2025-03-09T00:00:00.000Z' });
    const { ctx, questions } = contexte({ confirme: false });
    const issue = await chargerDansListe(
      { dossiers: [local], actif: 0 },
      fichierFixture('dossier.json'),
      ctx,
    );
    expect(issue).toEqual({ change: false, message: "Import annulé : rien n'a changé." });
    expect(questions[0].question).toBe(
      'Ce fichier correspond au dossier « Dossier d_lea », déjà présent. Il date du «2025-03-01» ; le dossier a été modifié depuis, le «2025-03-09».\n' +
        "Si vous l'importez, les changements faits depuis seront remplacés.\nVous pourrez revenir en arrière depuis l'onglet Fichier.",
    );
  });
});

describe('reading a picked file', () => {
  it('reads a .zip in any letter case as an archive, anything else as JSON', async () => {
    const zip = await lireFichierImport(fichier(complet(), 'LEA.ZIP'));
    expect(zip.ok && zip.archive?.documents.length).toBe(2);
    const json = await lireFichierImport(fichierFixture('dossier.json', 'lea.txt'));
    expect(json).toMatchObject({ ok: true, archive: null, contenu: { id: 'd_lea' } });
  });

  it('says "Impossible de lire le fichier." when the text cannot be read', async () => {
    const illisible = {
      name: 'a.json',
      size: 3,
      text: vi.fn().mockRejectedValue(new Error('x')),
      arrayBuffer: vi.fn(),
    };
    expect(await lireFichierImport(illisible)).toEqual({
      ok: false,
      message: 'Impossible de lire le fichier.',
    });
  });
});

it.each([
  [[], ''],
  [[{ apres: 'a_1.pdf' }], 'a_1.pdf'],
  [[{ apres: 'a' }, { apres: 'b' }, { apres: 'c' }, { apres: 'd' }], 'a, b, c et 1 autre'],
  [[{ apres: 'a' }, { apres: 'b' }, { apres: 'c' }, { apres: 'd' }, { apres: 'e' }], 'a, b, c et 2 autres'],
])('resumeRenommes(%j) is %j', (renommes, attendu) => {
  expect(resumeRenommes(renommes)).toBe(attendu);
});
