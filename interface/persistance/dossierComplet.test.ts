import { afterEach, describe, expect, it } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { envAu } from '../modele/testOutils';
import {
  avisPiecesManquantes,
  chargerPiecesBibliotheque,
  construireColisBibliotheque,
  construireDossierComplet,
  deposerPiecesSauvegarde,
  horodatageFichier,
  lireFichierComplet,
  lirePiecesCoffre,
  messagesDossierComplet,
  nettoyerNomPiece,
  nomFichierDossier,
  ouvrirDossierComplet,
  preparerColisBibliotheque,
  racineDocumentsSauvegarde,
  tailleArchiveMax,
  verifierPiece,
} from './dossierComplet';
import { crc32, ecrireZip, lireZip, messagesZip } from './zip';
import { cleDossierSauvegarde } from '../services/cles';

const texte = (s: string) => new TextEncoder().encode(s);
const json = (v: unknown) => texte(JSON.stringify(v));
const DOSSIER = {
  id: 'd_1',
  libelle: 'Famille Martin',
  profil: { prenom: 'Léa', nom: 'Martin' },
  journal: [],
};
const PDF = texte('%PDF-1.7 relevé');
const fichier = (octets: Uint8Array, name = 'x.zip') => new File([octets as BlobPart], name);

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

describe('names', () => {
  it.each([
    ['../x', '__x'],
    ['a/b', 'a_b'],
    ['a\\b', 'a_b'],
    ['...', '_.'],
    ['   ', 'document'],
    [undefined, 'document'],
    ['x'.repeat(200), 'x'.repeat(180)],
    ['  relevé mars.pdf ', 'relevé mars.pdf'],
  ])('nettoyerNomPiece(%j) is %j', (nom, attendu) => {
    expect(nettoyerNomPiece(nom)).toBe(attendu);
  });

  it.each<[string, unknown, string]>([
    ['the names, last name first', DOSSIER, 'Martin Léa'],
    ['the label when no name', { libelle: '  .Mon:dossier  ', profil: {} }, 'Mon dossier'],
    ['"dossier" with neither', { profil: { nom: '' } }, 'dossier'],
    ['"dossier" when cleaning leaves nothing', { libelle: '...' }, 'dossier'],
    ['control characters and reserved signs as spaces', { libelle: 'A\u0007b<c>|d?*"e' }, 'A b c d e'],
    ['60 characters at most', { libelle: `${'a'.repeat(59)} b` }, 'a'.repeat(59)],
  ])('nomFichierDossier: %s', (_cas, dossier, attendu) => {
    expect(nomFichierDossier(dossier)).toBe(attendu);
  });

  it('stamps a moment in local time', () => {
    expect(horodatageFichier(new Date(2025, 2, 5, 9, 7, 3))).toBe('2025-03-05_09h07m03');
  });

  it('puts the backup documents under "documents", trailing separators removed', () => {
    expect(racineDocumentsSauvegarde('/home/u/Sauvegardes//')).toBe('/home/u/Sauvegardes/documents');
  });
});

describe('the complete archive', () => {
  it('holds the manifest, keys in order and compact, then the documents; two builds differ only in date', () => {
    const docs = [
      { nom: 'relevé.pdf', data: PDF },
      { nom: '../fuite.txt', data: texte('x') },
    ];
    const a = construireDossierComplet(DOSSIER, docs, '0.16.0', envAu(2025, 3, 5, 9));
    const entrees = lireZip(a);
    expect(entrees.map((e) => e.nom)).toEqual([
      'orv-dossier.json',
      'documents/relevé.pdf',
      'documents/__fuite.txt',
    ]);
    const texteManifeste = new TextDecoder().decode(entrees[0].data);
    expect(texteManifeste).toBe(
      JSON.stringify({
        app: 'velaune',
        type: 'dossier-complet',
        schema: 'velaune/dossier-complet',
        version: '0.16.0',
        date: new Date(2025, 2, 5, 9).toISOString(),
        nbDocuments: 2,
        documents: [
          { nom: 'relevé.pdf', taille: PDF.length, empreinte: crc32(PDF) },
          { nom: '__fuite.txt', taille: 1, empreinte: crc32(texte('x')) },
        ],
        dossier: DOSSIER,
      }),
    );
    const b = construireDossierComplet(DOSSIER, docs, '0.16.0', envAu(2026, 1, 1));
    const sansDate = (z: Uint8Array) =>
      new TextDecoder().decode(lireZip(z)[0].data).replace(/"date":"[^"]*"/, '');
    expect(sansDate(b)).toBe(sansDate(a));
  });

  it('reads back its record and documents', () => {
    const lu = ouvrirDossierComplet(
      construireDossierComplet(DOSSIER, [{ nom: 'a.pdf', data: PDF }], '0.16.0'),
    );
    expect(lu.dossier).toEqual(DOSSIER);
    expect(lu.bibliotheque).toBe(false);
    expect(lu.fiches).toEqual([]);
    expect(lu.documents.map((d) => [d.nom, [...d.data]])).toEqual([['a.pdf', [...PDF]]]);
  });
});

describe('ouvrirDossierComplet', () => {
  const zip = (entrees: [string, Uint8Array][]) => ecrireZip(entrees.map(([nom, data]) => ({ nom, data })));

  it.each<[string, () => Uint8Array | null, string]>([
    ['no bytes', () => new Uint8Array(0), messagesDossierComplet.vide],
    ['nothing at all', () => null, messagesDossierComplet.vide],
    ['not a ZIP', () => texte('{"profil":{}}'), messagesZip.fin],
    [
      'no manifest (names compared exactly)',
      () => zip([['Orv-dossier.json', json({ dossier: DOSSIER })]]),
      "Ce fichier n'est pas un dossier complet ORV Lumesse.",
    ],
    ['a manifest that is not JSON', () => zip([['orv-dossier.json', texte('{pas')]]), 'Manifeste illisible.'],
    [
      'a manifest that is not UTF-8',
      () => zip([['orv-dossier.json', Uint8Array.from([0x7b, 0xff, 0x7d])]]),
      'Manifeste illisible.',
    ],
    [
      'a manifest of null',
      () => zip([['orv-dossier.json', texte('null')]]),
      'Aucun dossier dans ce fichier.',
    ],
    [
      'a manifest whose record is empty text',
      () => zip([['orv-dossier.json', json({ dossier: '' })]]),
      'Aucun dossier dans ce fichier.',
    ],
  ])('refuses %s', (_cas, fabriquer, message) => {
    expect(() => ouvrirDossierComplet(fabriquer())).toThrow(message);
  });

  it('takes the first manifest in directory order, even the older name, and passes over a second one', () => {
    const lu = ouvrirDossierComplet(
      zip([
        ['velaune.json', json({ dossier: { libelle: 'ancien' } })],
        ['orv-dossier.json', json({ dossier: { libelle: 'neuf' } })],
        ['documents/a.pdf', PDF],
      ]),
    );
    expect(lu.dossier).toEqual({ libelle: 'ancien' });
    expect(lu.documents.map((d) => d.nom)).toEqual(['a.pdf']);
  });

  it('drops entries that are not files directly under "documents/" and reads the rest', () => {
    const lu = ouvrirDossierComplet(
      zip([
        ['orv-dossier.json', json({ dossier: DOSSIER })],
        ['documents/', new Uint8Array(0)],
        ['documents/sous/x.pdf', PDF],
        ['documents/a..b.pdf', PDF],
        ['documents/..\\..\\x.pdf', PDF],
        ['Documents/x.pdf', PDF],
        ['autre.txt', PDF],
        ['documents/garde.pdf', PDF],
      ]),
    );
    expect(lu.documents.map((d) => d.nom)).toEqual(['garde.pdf']);
  });

  it('reads a manifest whose `bibliotheque` is the text "true" as a complete archive', () => {
    const lu = ouvrirDossierComplet(
      zip([
        ['orv-dossier.json', json({ bibliotheque: 'true', documents: [{ nom: 'a' }], dossier: DOSSIER })],
      ]),
    );
    expect([lu.bibliotheque, lu.fiches]).toEqual([false, []]);
  });

  it('reads an archive of exactly 200 MiB; one more byte is refused', () => {
    // The manifest's entry first, the directory at the very end, untouched zeros between.
    const petit = zip([['orv-dossier.json', json({ dossier: DOSSIER })]]);
    const finLocale = new DataView(petit.buffer).getUint32(petit.length - 6, true);
    const queue = petit.subarray(finLocale);
    const grand = (taille: number) => {
      const octets = new Uint8Array(taille);
      octets.set(petit.subarray(0, finLocale));
      octets.set(queue, taille - queue.length);
      new DataView(octets.buffer).setUint32(taille - 6, taille - queue.length, true);
      return octets;
    };
    expect(ouvrirDossierComplet(grand(tailleArchiveMax)).dossier).toEqual(DOSSIER);
    expect(() => ouvrirDossierComplet(grand(tailleArchiveMax + 1))).toThrow(
      'Fichier trop volumineux (plus de 200 Mo).',
    );
  });
});

describe('verifierPiece', () => {
  it.each<[string, unknown, Uint8Array | null, string]>([
    ['no bytes', { taille: 3 }, null, 'absente'],
    ['zero bytes', { taille: 0 }, new Uint8Array(0), 'absente'],
    ['another size', { taille: PDF.length + 1, empreinte: crc32(PDF) }, PDF, 'taille'],
    [
      'the right size, other content',
      { taille: PDF.length, empreinte: (crc32(PDF) ^ 1) >>> 0 },
      PDF,
      'empreinte',
    ],
    ['size and fingerprint of 0', { taille: 0, empreinte: 0 }, PDF, 'ok'],
    ['a matching line', { taille: PDF.length, empreinte: crc32(PDF) }, PDF, 'ok'],
  ])('%s', (_cas, ligne, octets, verdict) => {
    expect(verifierPiece(ligne, octets)).toBe(verdict);
  });
});

describe('the library variant', () => {
  const abime = PDF.map((b, i) => (i === 3 ? b ^ 1 : b)); // same size, one byte changed
  const lignes = [
    { nom: 'bon.pdf', taille: PDF.length, empreinte: crc32(PDF) },
    { nom: 'renomme.pdf', fichier: 'renomme_1.pdf', taille: PDF.length, empreinte: crc32(PDF) },
    { nom: 'absent.pdf', taille: 4, empreinte: 9 },
    { nom: 'abime.pdf', taille: PDF.length, empreinte: crc32(PDF) },
    { nom: 'court.pdf', taille: 99, empreinte: 0 },
  ];
  const surDisque: Record<string, Uint8Array> = {
    'bon.pdf': PDF,
    'renomme_1.pdf': PDF,
    'abime.pdf': abime,
    'court.pdf': PDF,
  };

  function backupDansLeShell() {
    return installerPontFactice({
      lire_document_coffre: ({ sousDossier, nom, racine }) => {
        expect([sousDossier, racine]).toEqual(['Famille Martin__d_1', '/sauv/documents']);
        const octets = surDisque[nom];
        if (!octets) throw new Error('No such file or directory (os error 2)');
        return [...octets];
      },
    });
  }

  it('writes the manifest alone, `fichier` only where it differs from the cleaned name', () => {
    const z = construireColisBibliotheque(
      DOSSIER,
      [
        { nom: 'a.pdf', taille: 3, empreinte: 7, fichier: 'a_1.pdf' },
        { nom: 'a/b.pdf', taille: 'x' as unknown as number, fichier: 'a_b.pdf' },
      ],
      '0.16.0',
    );
    const entrees = lireZip(z);
    expect(entrees.map((e) => e.nom)).toEqual(['orv-dossier-bibliotheque.json']);
    const m = JSON.parse(new TextDecoder().decode(entrees[0].data));
    expect(Object.keys(m)).toEqual([
      'app',
      'type',
      'schema',
      'version',
      'date',
      'bibliotheque',
      'nbDocuments',
      'documents',
      'dossier',
    ]);
    expect(m.documents).toEqual([
      { nom: 'a.pdf', taille: 3, empreinte: 7, fichier: 'a_1.pdf' },
      { nom: 'a_b.pdf', taille: 0, empreinte: 0 },
    ]);
  });

  it('fetches its pieces from the backup folder, returning the good ones under their names', async () => {
    backupDansLeShell();
    const pieces = await chargerPiecesBibliotheque(DOSSIER, [...lignes, null, { taille: 1 }], '/sauv');
    expect(pieces.documents.map((d) => d.nom)).toEqual(['bon.pdf', 'renomme.pdf']);
    expect(pieces.manquantes).toEqual(['absent.pdf']);
    expect(pieces.abimees).toEqual([
      { nom: 'abime.pdf', cause: 'empreinte' },
      { nom: 'court.pdf', cause: 'taille' },
    ]);
  });

  it('read from a file, discards documents carried inside it and uses the stored backup folder', async () => {
    backupDansLeShell();
    localStorage.setItem(cleDossierSauvegarde, '/sauv');
    const z = construireColisBibliotheque(DOSSIER, lignes, '0.16.0');
    // Add a stray document entry to the library archive.
    const entrees = lireZip(z).map((e) => ({ nom: e.nom, data: e.data.slice() }));
    const avecIntrus = ecrireZip([...entrees, { nom: 'documents/intrus.pdf', data: PDF }]);
    const lu = await lireFichierComplet(fichier(avecIntrus));
    expect(lu.bibliotheque).toBe(true);
    expect(lu.documents.map((d) => d.nom)).toEqual(['bon.pdf', 'renomme.pdf']);
    expect(lu.piecesManquantes).toEqual(['absent.pdf']);
    expect(lu.piecesAbimees.map((p) => p.nom)).toEqual(['abime.pdf', 'court.pdf']);
  });

  it('outside the shell, or with no backup folder, comes back with no document and every line missing', async () => {
    const z = construireColisBibliotheque(DOSSIER, lignes.slice(0, 2), '0.16.0');
    const dehors = await lireFichierComplet(fichier(z));
    expect([dehors.documents, dehors.piecesManquantes]).toEqual([[], ['bon.pdf', 'renomme.pdf']]);
    const pont = installerPontFactice({});
    const sansDossier = await lireFichierComplet(fichier(z));
    expect(sansDossier.piecesManquantes).toEqual(['bon.pdf', 'renomme.pdf']);
    expect(pont.appels).toEqual([]);
    expect(avisPiecesManquantes(sansDossier)).toContain('· 2 documents sont introuvables dans le dossier');
  });
});

describe('lireFichierComplet', () => {
  it('refuses a file over 200 MiB without reading it', async () => {
    const enorme = {
      name: 'x.zip',
      size: tailleArchiveMax + 1,
      arrayBuffer: () => Promise.reject(new Error('lu quand même')),
      text: () => Promise.reject(new Error('lu quand même')),
    };
    await expect(lireFichierComplet(enorme)).rejects.toThrow('Fichier trop volumineux (plus de 200 Mo).');
  });

  it('says "Impossible de lire le fichier." when the file cannot be read', async () => {
    const illisible = {
      name: 'x.zip',
      size: 10,
      arrayBuffer: () => Promise.reject(new Error('NotReadableError')),
      text: () => Promise.reject(new Error('NotReadableError')),
    };
    await expect(lireFichierComplet(illisible)).rejects.toThrow('Impossible de lire le fichier.');
  });

  it('gives a complete archive its own documents and no missing piece', async () => {
    const lu = await lireFichierComplet(
      fichier(construireDossierComplet(DOSSIER, [{ nom: 'a.pdf', data: PDF }])),
    );
    expect(lu.documents.map((d) => d.nom)).toEqual(['a.pdf']);
    expect([lu.piecesManquantes, lu.piecesAbimees, avisPiecesManquantes(lu)]).toEqual([[], [], '']);
  });
});

describe('avisPiecesManquantes', () => {
  const lu = (m: number, d: number, bibliotheque = true) => ({
    bibliotheque,
    piecesManquantes: Array.from({ length: m }, (_, i) => `m${i}`),
    piecesAbimees: Array.from({ length: d }, (_, i) => ({ nom: `d${i}`, cause: 'taille' as const })),
  });

  it('writes the singular for one missing and one damaged piece', () => {
    expect(avisPiecesManquantes(lu(1, 1))).toBe(
      '\n\nAttention : cette sauvegarde ne contient pas la totalité de vos documents.\n\n' +
        '· 1 document est introuvable dans le dossier de sauvegarde. Si vos fichiers sont sur un cloud, ' +
        'laissez-le finir de se synchroniser, puis rechargez.\n' +
        '· 1 document est arrivé abîmé (leur contenu ne correspond pas à ce qui avait été enregistré). ' +
        "Ils n'ont pas été restaurés, pour ne pas remplacer un fichier correct par un fichier corrompu.\n" +
        "\nVos données, elles, sont complètes. Les documents d'origine restent là où ils étaient.",
    );
  });

  it('writes the plural from two, and nothing for a complete archive or a backup with every piece', () => {
    expect(avisPiecesManquantes(lu(0, 2))).toContain('· 2 documents sont arrivés abîmés (leur contenu');
    expect(avisPiecesManquantes(lu(0, 2))).not.toContain('introuvable');
    expect(avisPiecesManquantes(lu(2, 0, false))).toBe('');
    expect(avisPiecesManquantes(lu(0, 0))).toBe('');
  });
});

describe('the vault side of a backup', () => {
  it('reads the vault folder after bringing it up to date, and copies the documents into the backup folder', async () => {
    const ecrits: [string, string, string | undefined][] = [];
    const pont = installerPontFactice({
      migrer_coffre_par_id: () => null,
      lister_documents_coffre: () => ['a.pdf', 'vide.pdf', 'b.pdf'],
      lire_document_coffre: ({ nom }) => (nom === 'vide.pdf' ? [] : [...PDF]),
      ecrire_document_coffre: ({ sousDossier, nom, racine }) => {
        ecrits.push([sousDossier, nom, racine]);
        if (nom === 'b.pdf') return 'b_1.pdf';
        return nom;
      },
    });
    const lus = await lirePiecesCoffre(DOSSIER);
    expect(pont.appels[0]).toEqual({
      nom: 'migrer_coffre_par_id',
      args: { id: 'd_1', cleCible: 'Famille Martin__d_1', ancienLibelle: 'Famille Martin' },
    });
    expect(lus.docs.map((d) => d.nom)).toEqual(['a.pdf', 'b.pdf']);
    expect(lus.fiches).toEqual([
      { nom: 'a.pdf', taille: PDF.length, empreinte: crc32(PDF) },
      { nom: 'b.pdf', taille: PDF.length, empreinte: crc32(PDF) },
    ]);
    expect(lus.manquants).toEqual(['vide.pdf']);

    const depot = await deposerPiecesSauvegarde('/sauv/', DOSSIER, lus.docs);
    expect(ecrits).toEqual([
      ['Famille Martin__d_1', 'a.pdf', '/sauv/documents'],
      ['Famille Martin__d_1', 'b.pdf', '/sauv/documents'],
    ]);
    expect(depot.renommes).toEqual([{ avant: 'b.pdf', apres: 'b_1.pdf' }]);
    expect(depot.echecs).toEqual([]);

    const { bytes, tropVolumineux } = preparerColisBibliotheque(DOSSIER, lus.fiches, depot.places, '0.16.0');
    expect(tropVolumineux).toBe(false);
    const relu = ouvrirDossierComplet(bytes);
    expect(relu.fiches).toEqual([lus.fiches[0], { ...lus.fiches[1], fichier: 'b_1.pdf' }]);
  });

  it('finds again on restore every document whose name the cleaning changes', async () => {
    const noms = [
      'facture..pdf',
      'x'.repeat(200) + '.pdf',
      'relevé de compte été.pdf',
      'a...b.pdf',
      'bon.pdf',
    ];
    const coffre = new Map(noms.map((nom, i) => [nom, texte(`%PDF-1.7 document ${i}`)]));
    const sauvegarde = new Map<string, Uint8Array>();
    installerPontFactice({
      migrer_coffre_par_id: () => null,
      lister_documents_coffre: () => [...coffre.keys()],
      lire_document_coffre: ({ nom, racine }) => {
        const octets = (racine === undefined ? coffre : sauvegarde).get(nom);
        if (!octets) throw new Error('No such file or directory (os error 2)');
        return [...octets];
      },
      ecrire_document_coffre: ({ nom, octets }) => {
        sauvegarde.set(nom, Uint8Array.from(octets));
        return nom;
      },
    });
    const lus = await lirePiecesCoffre(DOSSIER);
    const depot = await deposerPiecesSauvegarde('/sauv', DOSSIER, lus.docs);
    const { bytes } = preparerColisBibliotheque(DOSSIER, lus.fiches, depot.places, '0.16.0');
    const relu = ouvrirDossierComplet(bytes);
    const pieces = await chargerPiecesBibliotheque(relu.dossier, relu.fiches, '/sauv');
    expect([pieces.manquantes, pieces.abimees]).toEqual([[], []]);
    expect(pieces.documents.map((d) => [d.nom, new TextDecoder().decode(d.data)])).toEqual(
      noms.map((nom, i) => [nettoyerNomPiece(nom), `%PDF-1.7 document ${i}`]),
    );
    expect(relu.fiches.map((f) => (f as { fichier?: string }).fichier)).toEqual([
      'facture..pdf',
      'x'.repeat(200) + '.pdf',
      undefined,
      'a...b.pdf',
      undefined,
    ]);
  });

  it('does nothing outside the desktop shell', async () => {
    expect(await lirePiecesCoffre(DOSSIER)).toEqual({ docs: [], fiches: [], manquants: [] });
    expect(await deposerPiecesSauvegarde('/sauv', DOSSIER, [{ nom: 'a.pdf', data: PDF }])).toEqual({
      echecs: [],
      renommes: [],
      places: new Map(),
    });
  });
});
