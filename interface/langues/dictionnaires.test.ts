import { describe, expect, it } from 'vitest';
import type { Dictionnaire } from './types/dictionnaire';
import {
  bilanLangue,
  empreinte,
  empreintesDepuis,
  entreesDictionnaire,
} from './controle/controleDictionnaires';
import { languesTraduites } from './controle/languesTraduites';
import { dictionnaireFr } from './fr';

const modules = import.meta.glob<{ default: Dictionnaire }>(['./*.ts', '!./fr.ts', '!./*.test.ts'], {
  eager: true,
});
const fichiersEmpreintes = import.meta.glob<Record<string, string>>('./empreintes/*.json', {
  eager: true,
  import: 'default',
});

const langues = Object.entries(modules)
  .map(([chemin, module]) => {
    const code = /\.\/([^/]+)\.ts$/.exec(chemin)![1];
    return { code, dict: module.default, empreintes: fichiersEmpreintes[`./empreintes/${code}.json`] ?? {} };
  })
  .sort((a, b) => a.code.localeCompare(b.code));

describe('the checks of a translated dictionary', () => {
  const francais: Dictionnaire = {
    mois: ['Janvier'],
    commun: { annuler: 'Annuler', bonjour: 'Bonjour {nom} de {ville}', aide: '**Note** :\nlisez.' },
    src: { salaire: 'Salaire', ijss: 'Indemnités journalières' },
  };
  const mois = Array.from({ length: 12 }, (_, i) => `M${i + 1}`);
  const juste = {
    mois,
    commun: { annuler: 'Cancel', bonjour: 'Hello {nom} from {ville}', aide: '**Note**:\nread.' },
    src: { salaire: 'Salary' },
  };

  it('fingerprints the UTF-8 bytes with SHA-256, eight hex digits', () => {
    expect([empreinte('abc'), empreinte('Été')]).toEqual(['ba7816bf', 'adca3dd5']);
  });

  it('records one fingerprint per translated key, sorted, months and unknown keys left out', () => {
    const traduit = { mois, src: { salaire: 'Salary' }, commun: { annuler: 'Cancel', inconnue: 'x' } };
    const empreintes = empreintesDepuis(francais, traduit);
    expect(Object.keys(empreintes)).toEqual(['commun.annuler', 'src.salaire']);
    expect(empreintes['src.salaire']).toBe(empreinte('Salaire'));
  });

  it('finds nothing to say of a faithful translation made from the current French', () => {
    const bilan = bilanLangue(francais, juste, empreintesDepuis(francais, juste));
    expect(bilan).toEqual({
      perimees: [],
      manquantes: [],
      enTrop: [],
      empreintesOrphelines: [],
      defauts: [],
      moisValides: true,
      traduites: 4,
    });
  });

  it.each([
    ['a renamed placeholder', 'Hello {name} from {ville}', 'balises « name ville » au lieu de « nom ville »'],
    ['a dropped placeholder', 'Hello {nom}', 'balises « nom » au lieu de « nom ville »'],
    ['a lost line break', 'Hello {nom} from {ville}\n', '1 sauts de ligne au lieu de 0'],
    ['an added bold marker', '**Hello {nom} from {ville}', '1 marques ** au lieu de 0'],
    ['an empty text', '  ', 'texte vide'],
    ['a null text', null, 'texte vide'],
  ])('reports %s', (_cas, texte, defaut) => {
    const traduit = { ...juste, commun: { ...juste.commun, bonjour: texte } };
    const bilan = bilanLangue(francais, traduit, empreintesDepuis(francais, traduit));
    expect(bilan.defauts).toEqual([`commun.bonjour : ${defaut}`]);
  });

  it('accepts placeholders in another order and used twice', () => {
    const traduit = { ...juste, commun: { ...juste.commun, bonjour: '{ville} : {nom}, {nom}' } };
    expect(bilanLangue(francais, traduit, empreintesDepuis(francais, traduit)).defauts).toEqual([]);
  });

  it('reports sections and keys French does not have, and the French-only source name', () => {
    const traduit = {
      ...juste,
      autre: { x: 'y' },
      src: { salaire: 'Salary', ijss: 'Daily allowances' },
      commun: { ...juste.commun, nouveau: 'New' },
    };
    const { enTrop } = bilanLangue(francais, traduit, empreintesDepuis(francais, traduit));
    expect(enTrop.sort()).toEqual(['autre', 'commun.nouveau', 'src.ijss']);
  });

  it('reports as stale a key whose French changed since, or that was never recorded', () => {
    const empreintes = empreintesDepuis(francais, juste);
    const francaisModifie = { ...francais, commun: { ...francais.commun, annuler: 'Abandonner' } };
    delete (empreintes as Record<string, string>)['src.salaire'];
    expect(bilanLangue(francaisModifie, juste, empreintes).perimees).toEqual([
      'commun.annuler',
      'src.salaire',
    ]);
  });

  it('reports missing keys, never the French-only ones, and fingerprints left without a key', () => {
    const traduit = { mois, commun: { annuler: 'Cancel' } };
    const bilan = bilanLangue(francais, traduit, empreintesDepuis(francais, juste));
    expect(bilan.manquantes).toEqual(['commun.bonjour', 'commun.aide', 'src.salaire']);
    expect(bilan.empreintesOrphelines).toEqual(['commun.aide', 'commun.bonjour', 'src.salaire']);
  });

  it.each([
    ['eleven names', mois.slice(1)],
    ['an empty name', [...mois.slice(1), '']],
    ['no list', undefined],
  ])('rejects a month list with %s', (_cas, liste) => {
    expect(bilanLangue(francais, { ...juste, mois: liste }, {}).moisValides).toBe(false);
  });
});

describe('the translated dictionaries', () => {
  it('are the 21 languages, each complete language among them', () => {
    expect(langues).toHaveLength(21);
    const codes = langues.map((l) => l.code);
    expect(languesTraduites.filter((code) => !codes.includes(code))).toEqual([]);
  });

  it.each(langues)('$code keeps the French tree: no extra key, every text shaped like its original', (l) => {
    const bilan = bilanLangue(dictionnaireFr, l.dict, l.empreintes, l.code);
    expect(bilan.moisValides, 'twelve month names').toBe(true);
    expect(bilan.enTrop, 'sections or keys French does not have').toEqual([]);
    expect(bilan.defauts, 'texts that do not fit their French original').toEqual([]);
  });

  it.each(langues)(
    '$code was translated from the current French (scripts/langues.mjs perimees $code)',
    (l) => {
      const bilan = bilanLangue(dictionnaireFr, l.dict, l.empreintes, l.code);
      expect(bilan.perimees, 'French changed since the translation: retranslate, then mark').toEqual([]);
      expect(bilan.empreintesOrphelines, 'fingerprints of keys the dictionary lacks').toEqual([]);
    },
  );

  // What the person finds written on French papers is kept under its French name in
  // every language (a gloss beside it the first time), never translated away.
  const nomsFrancais = [
    "avis d'imposition",
    "prime d'activité",
    'mutuelle',
    'allocations familiales',
    'Assurance maladie',
    'Urssaf',
    'CAF',
    'CCAS',
    'RIB',
  ];
  // Either apostrophe; a name is found at the start of a Latin word (Arabic writes its
  // "and" against it: "وallocations familiales").
  const apostrophes = (s: string) => s.replaceAll('’', "'").toLocaleLowerCase('fr-FR');
  it.each(langues)('$code keeps the French names of institutions, benefits and documents', (l) => {
    const traduit = entreesDictionnaire(l.dict);
    const perdus: string[] = [];
    for (const [cle, francais] of entreesDictionnaire(dictionnaireFr)) {
      const texte = traduit.get(cle);
      if (typeof francais !== 'string' || typeof texte !== 'string') continue;
      for (const nom of nomsFrancais) {
        const present = (s: string) =>
          new RegExp(`(^|[^\\p{Script=Latin}])${nom}`, 'iu').test(apostrophes(s));
        if (present(francais) && !present(texte)) perdus.push(`${cle} : ${nom}`);
      }
    }
    expect(perdus).toEqual([]);
  });

  // Vitest refuses an empty table: the test exists once a language is listed.
  if (languesTraduites.length > 0) {
    it.each(languesTraduites)('%s, listed as complete, translates every French key', (code) => {
      const l = langues.find((x) => x.code === code)!;
      expect(bilanLangue(dictionnaireFr, l.dict, l.empreintes, l.code).manquantes).toEqual([]);
    });
  }
});

describe('the plural forms of a translated dictionary', () => {
  const francais: Dictionnaire = {
    mois: ['Janvier'],
    doc: { document: '{n} document', documents: '{n} documents' },
  };
  const mois = Array.from({ length: 12 }, (_, i) => `M${i + 1}`);
  const bilan = (code: string, doc: Record<string, string>) => {
    const traduit = { mois, doc: { document: 'x {n}', documents: 'y {n}', ...doc } };
    return bilanLangue(francais, traduit, empreintesDepuis(francais, traduit), code);
  };

  it('checks a form against the French plural and fingerprints it with that text', () => {
    const r = bilan('ru', { documents_few: '{n} документа', documents_many: '{n} документов' });
    expect(r.defauts).toEqual([]);
    expect(r.enTrop).toEqual([]);
    const empreintes = empreintesDepuis(francais, { mois, doc: { documents_few: '{n} документа' } });
    expect(empreintes).toEqual({ 'doc.documents_few': empreinte('{n} documents') });
  });

  it.each([
    [
      'a category the language has not',
      'de',
      { documents_few: '{n} Dokumente' },
      { enTrop: ['doc.documents_few'] },
    ],
    [
      'a family without all its forms',
      'ru',
      { documents_few: '{n} документа' },
      { defaut: 'doc.documents : formes plurielles absentes : many' },
    ],
    [
      'a form of several counts without its count',
      'ru',
      { documents_few: 'документа', documents_many: '{n} документов' },
      { defaut: 'doc.documents_few : balises «  » au lieu de « n »' },
    ],
  ])('reports %s', (_cas, code, doc, attendu) => {
    const r = bilan(code, doc);
    if ('enTrop' in attendu) expect(r.enTrop).toEqual(attendu.enTrop);
    else expect(r.defauts).toContain(attendu.defaut);
  });

  it('lets a form of a single count name it in words (the Arabic dual)', () => {
    const r = bilan('ar', {
      documents_zero: 'لا وثائق',
      documents_two: 'وثيقتان',
      documents_few: '{n} وثائق',
      documents_many: '{n} وثيقة',
    });
    expect(r.defauts).toEqual([]);
  });
});
