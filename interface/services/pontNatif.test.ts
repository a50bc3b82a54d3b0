import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ObjetPontNatif } from './commandes';
import { installerPontFactice, type Gestionnaires } from '../../tests/outils/pontFactice';
import * as pont from './pontNatif';

const OCTETS = new Uint8Array([0, 16, 255]);

// Every wrapper, called with ordinary arguments, and its neutral value.
const WRAPPERS: [string, () => Promise<unknown>, unknown][] = [
  ['ouvrirLien', () => pont.ouvrirLien('https://exemple.fr'), undefined],
  ['importerDocument', () => pont.importerDocument('/tmp/a.pdf', 'Famille__d1', 'a.pdf'), null],
  ['ouvrirDocument', () => pont.ouvrirDocument('Famille__d1', 'a.pdf'), undefined],
  ['listerDocumentsCoffre', () => pont.listerDocumentsCoffre('Famille__d1'), []],
  ['cheminCoffre', () => pont.cheminCoffre('Famille__d1'), ''],
  ['ouvrirCoffre', () => pont.ouvrirCoffre('Famille__d1'), undefined],
  ['corbeilleDocument', () => pont.corbeilleDocument('Famille__d1', 'a.pdf'), false],
  ['lireDocumentCoffre', () => pont.lireDocumentCoffre('Famille__d1', 'a.pdf'), null],
  ['marquerDossierSauvegarde', () => pont.marquerDossierSauvegarde('/sauvegardes'), false],
  ['retrouverSauvegardes', () => pont.retrouverSauvegardes(), []],
  ['dossierExiste', () => pont.dossierExiste('/sauvegardes'), false],
  ['ecrireFichier', () => pont.ecrireFichier('/sauvegardes/a.zip', OCTETS), false],
  ['renommerCoffre', () => pont.renommerCoffre('A__1', 'B__1'), undefined],
  ['migrerCoffreParId', () => pont.migrerCoffreParId('d1', 'B__d1', 'A'), undefined],
  ['elaguerGenerations', () => pont.elaguerGenerations('/sauvegardes', 'dossier-', 3, 7), 0],
  ['listerGenerations', () => pont.listerGenerations('/sauvegardes'), []],
  ['lireGeneration', () => pont.lireGeneration('/sauvegardes', 'a.zip'), null],
  ['ecrireDocumentCoffre', () => pont.ecrireDocumentCoffre('Famille__d1', 'a.pdf', OCTETS), null],
  [
    'copierDocumentSauvegarde',
    () =>
      pont.copierDocumentSauvegarde('Famille__d1', 'a.pdf', '/sauvegardes/documents', {
        fichier: 'a_1.pdf',
        taille: 3,
        empreinte: 7,
      }),
    null,
  ],
];

// The command and exact JSON arguments each wrapper sends (no vault root stored).
const ENVOIS: [string, string, unknown][] = [
  ['ouvrirLien', 'ouvrir_lien', { url: 'https://exemple.fr' }],
  [
    'importerDocument',
    'importer_document',
    { source: '/tmp/a.pdf', sousDossier: 'Famille__d1', nomCible: 'a.pdf' },
  ],
  ['ouvrirDocument', 'ouvrir_document', { sousDossier: 'Famille__d1', nom: 'a.pdf' }],
  ['listerDocumentsCoffre', 'lister_documents_coffre', { sousDossier: 'Famille__d1' }],
  ['cheminCoffre', 'chemin_coffre', { sousDossier: 'Famille__d1' }],
  ['ouvrirCoffre', 'ouvrir_coffre', { sousDossier: 'Famille__d1' }],
  ['corbeilleDocument', 'corbeille_document', { sousDossier: 'Famille__d1', nom: 'a.pdf' }],
  ['lireDocumentCoffre', 'lire_document_coffre', { sousDossier: 'Famille__d1', nom: 'a.pdf' }],
  ['marquerDossierSauvegarde', 'marquer_dossier_sauvegarde', { chemin: '/sauvegardes' }],
  ['retrouverSauvegardes', 'retrouver_sauvegardes', undefined],
  ['dossierExiste', 'dossier_existe', { chemin: '/sauvegardes' }],
  ['renommerCoffre', 'renommer_coffre', { ancien: 'A__1', nouveau: 'B__1' }],
  ['migrerCoffreParId', 'migrer_coffre_par_id', { id: 'd1', cleCible: 'B__d1', ancienLibelle: 'A' }],
  [
    'elaguerGenerations',
    'elaguer_generations',
    { dossier: '/sauvegardes', prefixe: 'dossier-', garderRecentes: 3, garderJours: 7 },
  ],
  ['listerGenerations', 'lister_generations', { dossier: '/sauvegardes' }],
  ['lireGeneration', 'lire_generation', { dossier: '/sauvegardes', fichier: 'a.zip' }],
  [
    'ecrireDocumentCoffre',
    'ecrire_document_coffre',
    { sousDossier: 'Famille__d1', nom: 'a.pdf', octets: [0, 16, 255] },
  ],
  [
    'copierDocumentSauvegarde',
    'copier_document_sauvegarde',
    {
      sousDossier: 'Famille__d1',
      nom: 'a.pdf',
      racineSauvegarde: '/sauvegardes/documents',
      fichierPrecedent: 'a_1.pdf',
      taillePrecedente: 3,
      empreintePrecedente: 7,
    },
  ],
];
const VAULT_COMMANDS = new Set([
  'importer_document',
  'ouvrir_document',
  'lister_documents_coffre',
  'chemin_coffre',
  'ouvrir_coffre',
  'corbeille_document',
  'lire_document_coffre',
  'renommer_coffre',
  'migrer_coffre_par_id',
  'ecrire_document_coffre',
  'copier_document_sauvegarde',
]);

const appeler = (nom: string) => WRAPPERS.find(([n]) => n === nom)![1]();

// A bridge where every program command fails with `erreur` and dialogs are recorded.
function pontEnEchec(erreur: unknown = new Error('disque plein')) {
  const echec = () => Promise.reject(erreur);
  const gestionnaires: Record<string, unknown> = { 'plugin:dialog|message': () => true };
  for (const [, commande] of ENVOIS) gestionnaires[commande] = echec;
  gestionnaires.ecrire_fichier = echec;
  return installerPontFactice(gestionnaires as Gestionnaires);
}

let factice: ReturnType<typeof installerPontFactice> | undefined;
beforeEach(() => localStorage.clear());
afterEach(() => {
  factice?.retirer();
  factice = undefined;
  vi.restoreAllMocks();
});

describe('outside the shell', () => {
  it('detects no shell', () => {
    expect(pont.estNatif()).toBe(false);
  });

  it.each(WRAPPERS)('%s returns its neutral value', async (_nom, appel, neutre) => {
    vi.spyOn(window, 'open').mockReturnValue(null);
    await expect(appel()).resolves.toStrictEqual(neutre);
  });

  it('ouvrirLien opens a new tab without opener', async () => {
    const ouvrir = vi.spyOn(window, 'open').mockReturnValue(null);
    await pont.ouvrirLien('mailto:as@exemple.fr');
    expect(ouvrir).toHaveBeenCalledWith('mailto:as@exemple.fr', '_blank', 'noopener,noreferrer');
  });

  it('a refused pop-up does not escape', async () => {
    vi.spyOn(window, 'open').mockImplementation(() => {
      throw new Error('bloqué');
    });
    await expect(pont.ouvrirLien('https://exemple.fr')).resolves.toBeUndefined();
  });
});

describe('arguments', () => {
  beforeEach(() => {
    const reponses: Record<string, unknown> = {};
    for (const [, commande] of ENVOIS) reponses[commande] = () => null;
    factice = installerPontFactice(reponses as Gestionnaires);
  });

  it.each(ENVOIS)('%s sends %s with its exact keys, racine left out', async (wrapper, commande, args) => {
    await appeler(wrapper);
    expect(factice!.appels).toStrictEqual([{ nom: commande, args }]);
  });

  it.each(ENVOIS.filter(([, c]) => VAULT_COMMANDS.has(c)))(
    '%s adds the stored vault root as racine',
    async (wrapper, commande, args) => {
      localStorage.setItem('velaune:racine-coffre', '/home/a/Coffre');
      await appeler(wrapper);
      expect(factice!.appels).toStrictEqual([
        { nom: commande, args: { ...(args as object), racine: '/home/a/Coffre' } },
      ]);
    },
  );

  it('an empty stored root is left out, and the backup commands never take one', async () => {
    localStorage.setItem('velaune:racine-coffre', '');
    await pont.cheminCoffre('X');
    localStorage.setItem('velaune:racine-coffre', '/home/a/Coffre');
    await pont.listerGenerations('/s');
    expect(factice!.appels.map((a) => a.args)).toStrictEqual([{ sousDossier: 'X' }, { dossier: '/s' }]);
  });

  it("the caller's root wins over the stored one where a wrapper takes one", async () => {
    localStorage.setItem('velaune:racine-coffre', '/home/a/Coffre');
    await pont.listerDocumentsCoffre('X', '/media/sauvegarde/documents');
    await pont.lireDocumentCoffre('X', 'a.pdf', '/media/sauvegarde/documents');
    await pont.ecrireDocumentCoffre('X', 'a.pdf', [1], '/media/sauvegarde/documents');
    await pont.listerDocumentsCoffre('X', '');
    expect(factice!.appels.map((a) => (a.args as { racine?: string }).racine)).toEqual([
      '/media/sauvegarde/documents',
      '/media/sauvegarde/documents',
      '/media/sauvegarde/documents',
      '/home/a/Coffre',
    ]);
  });

  it('migrerCoffreParId sends ancienLibelle null when none is given', async () => {
    await pont.migrerCoffreParId('d1', 'B__d1', '');
    await pont.migrerCoffreParId('d1', 'B__d1');
    expect(factice!.appels.map((a) => (a.args as { ancienLibelle: unknown }).ancienLibelle)).toEqual([
      null,
      null,
    ]);
  });

  it.each([
    ['marquerDossierSauvegarde', () => pont.marquerDossierSauvegarde('')],
    ['dossierExiste', () => pont.dossierExiste('')],
    ['ouvrirLien', () => pont.ouvrirLien('')],
  ])('%s with an empty argument calls nothing', async (_nom, appel) => {
    await appel();
    expect(factice!.appels).toEqual([]);
  });

  it.each(['file:///home/a/script.sh', 'javascript:alert(1)', 'smb://serveur/partage', 'page.html'])(
    'ouvrirLien refuses %s: only web, mail and telephone addresses reach the system handler',
    async (adresse) => {
      await pont.ouvrirLien(adresse);
      expect(factice!.appels).toEqual([]);
    },
  );
});

describe('ecrireFichier', () => {
  it('sends the bytes as the raw body and the path percent-encoded in x-orv-chemin', async () => {
    factice = installerPontFactice({ ecrire_fichier: () => null });
    const octets = new Uint8Array([80, 75, 3, 4]);
    await expect(pont.ecrireFichier('C:\\Users\\A\\Mes sauvegardes\\été.zip', octets)).resolves.toBe(true);
    const [appel] = factice.appels;
    expect(appel.nom).toBe('ecrire_fichier');
    const { octets: corps, entetes } = appel.args as { octets: Uint8Array; entetes: Record<string, string> };
    expect(entetes).toStrictEqual({
      'x-orv-chemin': 'C%3A%5CUsers%5CA%5CMes%20sauvegardes%5C%C3%A9t%C3%A9.zip',
    });
    expect(corps).toBe(octets);
  });

  it.each([
    ['unreserved marks stay', "/a-_.!~*'()b", "%2Fa-_.!~*'()b"],
    ['plus, percent and ampersand are encoded', '/x+y%z&w', '%2Fx%2By%25z%26w'],
  ])('header: %s', async (_cas, chemin, attendu) => {
    factice = installerPontFactice({ ecrire_fichier: () => null });
    await pont.ecrireFichier(chemin, new Uint8Array());
    expect((factice.appels[0].args as { entetes: Record<string, string> }).entetes['x-orv-chemin']).toBe(
      attendu,
    );
  });

  it('copies a plain list of byte values into a byte array', async () => {
    factice = installerPontFactice({ ecrire_fichier: () => null });
    await pont.ecrireFichier('/a.zip', [1, 2, 255]);
    const corps = (factice.appels[0].args as { octets: unknown }).octets;
    expect(corps).toBeInstanceOf(Uint8Array);
    expect(Array.from(corps as Uint8Array)).toEqual([1, 2, 255]);
  });

  it('fails silently when asked, with the dialog otherwise', async () => {
    factice = pontEnEchec(new Error('chemin absent de la requête'));
    await expect(pont.ecrireFichier('/a.zip', OCTETS, true)).resolves.toBe(false);
    expect(factice.appelsDe('plugin:dialog|message')).toEqual([]);
    await expect(pont.ecrireFichier('/a.zip', OCTETS)).resolves.toBe(false);
    expect(factice.appelsDe('plugin:dialog|message').map((a) => a.args)).toStrictEqual([
      {
        message: "Échec de l'enregistrement du fichier complet.\n\nchemin absent de la requête",
        title: 'ORV Lumesse',
        kind: 'error',
      },
    ]);
  });

  it('a path that cannot be encoded is a failure, not an exception', async () => {
    factice = installerPontFactice({ ecrire_fichier: () => null, 'plugin:dialog|message': () => true });
    await expect(pont.ecrireFichier('/a\uD800.zip', OCTETS)).resolves.toBe(false);
    expect(factice.appelsDe('ecrire_fichier')).toEqual([]);
    expect(factice.appelsDe('plugin:dialog|message')).toHaveLength(1);
  });
});

const PIECE = { taille: 3, empreinte: 7, fichier: 'a_1.pdf', erreur: '' };
const PIECE_RATEE = { taille: 3, empreinte: 7, fichier: null, erreur: 'disque plein' };

describe('replies', () => {
  const generation = {
    fichier: 'A__d1__2026-04-02_10h00m00.zip',
    id: 'd1',
    nom: 'A',
    stamp: '2026-04-02_10h00m00',
    octets: 10,
  };
  it.each([
    ['importerDocument', 'importer_document', 'a (2).pdf', 'a (2).pdf'],
    ['importerDocument', 'importer_document', 42, null],
    ['listerDocumentsCoffre', 'lister_documents_coffre', ['a.pdf'], ['a.pdf']],
    ['listerDocumentsCoffre', 'lister_documents_coffre', 'a.pdf', []],
    ['cheminCoffre', 'chemin_coffre', '/home/a/Documents/ORV', '/home/a/Documents/ORV'],
    ['cheminCoffre', 'chemin_coffre', null, ''],
    ['corbeilleDocument', 'corbeille_document', null, true],
    ['lireDocumentCoffre', 'lire_document_coffre', [0, 16, 255], new Uint8Array([0, 16, 255])],
    ['lireDocumentCoffre', 'lire_document_coffre', [], new Uint8Array()],
    ['lireDocumentCoffre', 'lire_document_coffre', [1, 256], null],
    ['lireDocumentCoffre', 'lire_document_coffre', [1.5], null],
    ['lireDocumentCoffre', 'lire_document_coffre', '[1]', null],
    ['marquerDossierSauvegarde', 'marquer_dossier_sauvegarde', null, true],
    ['retrouverSauvegardes', 'retrouver_sauvegardes', ['/media/s'], ['/media/s']],
    ['retrouverSauvegardes', 'retrouver_sauvegardes', { 0: '/media/s' }, []],
    ['dossierExiste', 'dossier_existe', true, true],
    ['dossierExiste', 'dossier_existe', 'true', false],
    ['elaguerGenerations', 'elaguer_generations', 4, 4],
    ['elaguerGenerations', 'elaguer_generations', '4', 0],
    ['listerGenerations', 'lister_generations', [generation], [generation]],
    ['listerGenerations', 'lister_generations', null, []],
    ['lireGeneration', 'lire_generation', [], new Uint8Array()],
    ['lireGeneration', 'lire_generation', null, null],
    ['ecrireDocumentCoffre', 'ecrire_document_coffre', 'a (2).pdf', 'a (2).pdf'],
    ['ecrireDocumentCoffre', 'ecrire_document_coffre', '', 'a.pdf'],
    ['ecrireDocumentCoffre', 'ecrire_document_coffre', null, 'a.pdf'],
    ['copierDocumentSauvegarde', 'copier_document_sauvegarde', PIECE, PIECE],
    ['copierDocumentSauvegarde', 'copier_document_sauvegarde', PIECE_RATEE, PIECE_RATEE],
    ['copierDocumentSauvegarde', 'copier_document_sauvegarde', { taille: '3', empreinte: 7 }, null],
    ['copierDocumentSauvegarde', 'copier_document_sauvegarde', 'a_1.pdf', null],
  ])('%s: a reply %j of %s gives %j', async (wrapper, commande, reponse, attendu) => {
    factice = installerPontFactice({ [commande]: () => reponse } as Gestionnaires);
    await expect(appeler(wrapper)).resolves.toStrictEqual(attendu);
  });
});

describe('failures', () => {
  // The wrappers whose failure shows a dialog, and its French text with {err} = "disque plein".
  const DIALOGUES: Record<string, string> = {
    ouvrirLien: "Impossible d'ouvrir le lien :\nhttps://exemple.fr\n\ndisque plein",
    importerDocument: "Impossible d'enregistrer le document :\n\ndisque plein",
    ouvrirDocument: "Impossible d'ouvrir le document.\n\ndisque plein",
    ouvrirCoffre: "Impossible d'ouvrir le dossier des documents.\n\ndisque plein",
    corbeilleDocument: "Impossible d'envoyer le fichier à la corbeille.\n\ndisque plein",
    ecrireFichier: "Échec de l'enregistrement du fichier complet.\n\ndisque plein",
  };

  it.each(WRAPPERS)(
    '%s returns its neutral value, with the right dialog or none',
    async (nom, appel, neutre) => {
      factice = pontEnEchec();
      await expect(appel()).resolves.toStrictEqual(neutre);
      const dialogues = factice.appelsDe('plugin:dialog|message').map((a) => a.args);
      expect(dialogues).toStrictEqual(
        DIALOGUES[nom] ? [{ message: DIALOGUES[nom], title: 'ORV Lumesse', kind: 'error' }] : [],
      );
    },
  );

  it('waits for the dialog to be dismissed before returning', async () => {
    let fermer: (v: boolean) => void = () => {};
    factice = installerPontFactice({
      ouvrir_coffre: () => Promise.reject(new Error('x')),
      'plugin:dialog|message': () => new Promise<boolean>((fin) => (fermer = fin)),
    });
    let fini = false;
    const appel = pont.ouvrirCoffre('X').then(() => (fini = true));
    await vi.waitFor(() => expect(factice!.appelsDe('plugin:dialog|message')).toHaveLength(1));
    expect(fini).toBe(false);
    fermer(true);
    await appel;
    expect(fini).toBe(true);
  });

  it.each([
    ['a text rejection', 'refusé', 'refusé'],
    ['an object without message', { code: 5 }, '[object Object]'],
    ['an Error without message', new Error(''), 'Error'],
  ])('the dialog shows %s as text', async (_cas, erreur, texte) => {
    factice = pontEnEchec(erreur);
    await pont.ouvrirDocument('X', 'a.pdf');
    expect((factice.appelsDe('plugin:dialog|message')[0].args as { message: string }).message).toBe(
      `Impossible d'ouvrir le document.\n\n${texte}`,
    );
  });

  it('a dialog that cannot be shown is ignored', async () => {
    factice = installerPontFactice({ corbeille_document: () => Promise.reject(new Error('x')) });
    await expect(pont.corbeilleDocument('X', 'a.pdf')).resolves.toBe(false);
    expect(factice.appelsDe('plugin:dialog|message')).toHaveLength(1);
  });

  it.each(WRAPPERS)(
    '%s never throws, even from a bridge object that throws at once',
    async (_nom, appel, neutre) => {
      const casse = () => {
        throw new TypeError('pont cassé');
      };
      globalThis.__ORV_NATIF__ = {
        invoquer: casse,
        invoquerOctets: casse,
        invoquerBrut: casse,
        ecouter: casse,
      } as ObjetPontNatif;
      try {
        await expect(appel()).resolves.toStrictEqual(neutre);
      } finally {
        delete globalThis.__ORV_NATIF__;
      }
    },
  );
});

describe('documents as bytes between the page and its shell', () => {
  // The shell's own object: what each of its three ways of sending received.
  function pontOctets(reponse: unknown) {
    const recu: { voie: string; nom: string; args?: unknown; octets?: Uint8Array; entetes?: unknown }[] = [];
    globalThis.__ORV_NATIF__ = {
      invoquer: (nom, args) => (recu.push({ voie: 'json', nom, args }), Promise.resolve(reponse)),
      invoquerOctets: (nom, args) => (recu.push({ voie: 'octets', nom, args }), Promise.resolve(reponse)),
      invoquerBrut: (nom, octets, entetes) => {
        recu.push({ voie: 'brut', nom, octets: new Uint8Array(octets), entetes });
        return Promise.resolve(reponse);
      },
      ecouter: () => () => {},
    };
    return recu;
  }
  afterEach(() => delete globalThis.__ORV_NATIF__);

  it.each([
    ['lireDocumentCoffre', () => pont.lireDocumentCoffre('Famille__d1', 'a.pdf', '/coffre')],
    ['lireGeneration', () => pont.lireGeneration('/sauvegardes', 'a.zip')],
  ])('%s asks for the bytes raw and hands the very bytes on', async (_nom, appel) => {
    const octets = new Uint8Array([0, 16, 255]);
    const recu = pontOctets(octets);
    await expect(appel()).resolves.toBe(octets);
    expect(recu.map((r) => r.voie)).toEqual(['octets']);
  });

  it('ecrireDocumentCoffre sends the bytes as the body and the other arguments in their header', async () => {
    localStorage.setItem('velaune:racine-coffre', '/mes documents');
    const recu = pontOctets('relevé_1.pdf');
    await expect(pont.ecrireDocumentCoffre('Famille__d1', 'relevé.pdf', [0, 16, 255])).resolves.toBe(
      'relevé_1.pdf',
    );
    expect(recu).toHaveLength(1);
    expect(recu[0].voie).toBe('brut');
    expect(recu[0].octets).toEqual(new Uint8Array([0, 16, 255]));
    const entete = (recu[0].entetes as Record<string, string>)['x-orv-arguments'];
    expect(entete).toMatch(/^[\x21-\x7e]+$/);
    expect(JSON.parse(decodeURIComponent(entete))).toEqual({
      sousDossier: 'Famille__d1',
      nom: 'relevé.pdf',
      racine: '/mes documents',
    });
  });
});

describe('events', () => {
  it('ecouter passes the payload on and returns its stop function', () => {
    factice = installerPontFactice();
    const recu = vi.fn();
    const arreter = pont.ecouter('fenetre:glisser-deposer', recu);
    factice.emettre('fenetre:glisser-deposer', { type: 'drop', chemins: ['/a.pdf'] });
    arreter();
    factice.emettre('fenetre:glisser-deposer', { type: 'leave', chemins: [] });
    expect(recu).toHaveBeenCalledTimes(1);
    expect(recu).toHaveBeenCalledWith({ type: 'drop', chemins: ['/a.pdf'] });
  });

  it('outside the shell ecouter gives a stop function that does nothing', () => {
    expect(() => pont.ecouter('fenetre:fermeture-demandee', () => {})()).not.toThrow();
  });
});

describe('vault folder keys', () => {
  it.each([
    ['label and id', { libelle: '  Famille A ', id: 'd_lx3k_1_ab9z' }, 'Famille A__d_lx3k_1_ab9z'],
    ['id reduced to safe characters', { libelle: 'Famille A', id: 'rec/1.a' }, 'Famille A__rec1a'],
    ['id with only other characters', { libelle: 'Famille A', id: '/..\\' }, 'Famille A'],
    ['no id, empty label', { libelle: '' }, 'dossier'],
    ['blank label with id', { libelle: ' \n\t', id: 'd1' }, 'dossier__d1'],
    ['numeric id', { libelle: 'B', id: 12 }, 'B__12'],
    ['no record', null, 'dossier'],
  ])('cleDossierCoffre: %s', (_cas, dossier, attendu) => {
    expect(pont.cleDossierCoffre(dossier)).toBe(attendu);
  });

  it.each([
    [{ libelle: ' Famille B ' }, 'Famille B'],
    [{ libelle: '   ' }, 'dossier'],
    [{}, 'dossier'],
    [{ libelle: 7 }, 'dossier'],
  ])('libelleOuDossier(%j) is %s', (dossier, attendu) => {
    expect(pont.libelleOuDossier(dossier)).toBe(attendu);
  });
});
