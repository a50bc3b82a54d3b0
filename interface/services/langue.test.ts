import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  creerServiceLangue,
  interpoler,
  tableLangues,
  type DictionnaireFrancais,
  type OptionsLangue,
} from './langue';
import type { Dictionnaire } from '../langues/types/dictionnaire';
import { dictionnaireFr } from '../langues/fr';
import anglaisReel from '../langues/en';

const MOIS_FR = dictionnaireFr.mois;
const MOIS_EN = anglaisReel.mois;

const francais: DictionnaireFrancais = {
  mois: MOIS_FR,
  src: { ijss: 'Indemnités journalières', salaire: 'Salaire' },
  saisie: {
    revenu: 'Votre revenu réel de {mois} : {montant}',
    marque: 'Bienvenue dans {marque} ({domaine})',
    plafond: 'Plafond',
    plafond_msa: 'Plafond agricole',
  },
};
const anglais: Dictionnaire = {
  mois: MOIS_EN,
  src: { salaire: 'Salary' },
  saisie: { revenu: 'Your real income de {mois}' },
  regimes: { 'Régime agricole': 'Farm scheme' },
};

class StockageMemoire {
  valeurs = new Map<string, string>();
  getItem(cle: string) {
    return this.valeurs.get(cle) ?? null;
  }
  setItem(cle: string, valeur: string) {
    this.valeurs.set(cle, valeur);
  }
}

function service(options: Partial<OptionsLangue> = {}, stockage = new StockageMemoire()) {
  const chargeurs = options.chargeurs ?? {
    en: vi.fn(async () => ({ default: anglais })),
    ar: vi.fn(async () => ({ default: { mois: MOIS_FR.map((m) => `ع${m}`) } })),
    zh: vi.fn(async () => ({ default: { mois: MOIS_FR } })),
  };
  return creerServiceLangue({
    francais,
    stockage: () => stockage,
    attendreImage: () => Promise.resolve(),
    ...options,
    chargeurs,
  });
}

const racine = () => document.documentElement;

beforeEach(() => {
  racine().removeAttribute('dir');
  racine().setAttribute('lang', 'fr');
});

describe('interpoler', () => {
  it.each([
    ['elision before a vowel', 'Revenu de {x}', { x: 'avril 2026' }, true, "Revenu d'avril 2026"],
    ['no elision before a consonant', 'Revenu de {x}', { x: 'juin' }, true, 'Revenu de juin'],
    ['h is not a vowel', 'Séjour de {x}', { x: 'Hôtel' }, true, 'Séjour de Hôtel'],
    ['y is not a vowel', 'Pot de {x}', { x: 'yaourt' }, true, 'Pot de yaourt'],
    ['accented capital vowel', 'Fin de {x}', { x: 'Été' }, true, "Fin d'Été"],
    ['ligature œ', 'Main de {x}', { x: 'œuvre' }, true, "Main d'œuvre"],
    ['capital De', 'De {x} à mai', { x: 'avril' }, true, "D'avril à mai"],
    ['elision off', 'Revenu de {x}', { x: 'avril' }, false, 'Revenu de avril'],
    ['missing value stays with its de', 'Revenu de {x}', {}, true, 'Revenu de {x}'],
    ['null value stays', 'Revenu de {x}', { x: null }, true, 'Revenu de {x}'],
    ['number value', 'Foyer de {n}', { n: 3 }, true, 'Foyer de 3'],
    ['empty value', 'Foyer de {n}', { n: '' }, true, 'Foyer de '],
    ['de inside a word is no de', 'Verde {x}', { x: 'avril' }, true, 'Verde avril'],
    ['de after a letter with an accent is no de', 'Côtéde {x}', { x: 'avril' }, true, 'Côtéde avril'],
    ['bold markers untouched', '**de {x}** et {y}**', { x: 'avril', y: 2 }, true, "**d'avril** et 2**"],
    ['several placeholders', '{a}{b} de {c}', { a: 1, b: 2, c: 'été' }, true, "12 d'été"],
    ['not a placeholder name', '{a-b} {é}', { 'a-b': 1, é: 2 }, true, '{a-b} {é}'],
    ['inherited names are not values', '{constructor}', {}, true, '{constructor}'],
  ])('%s', (_cas, texte, valeurs, elide, attendu) => {
    expect(interpoler(texte, valeurs, elide)).toBe(attendu);
  });
});

describe('lookup', () => {
  it('finds French texts, fills them with elision and with the product names', () => {
    const s = service();
    expect(s.traduire('saisie.revenu', { mois: 'avril 2026', montant: '1 200 €' })).toBe(
      "Votre revenu réel d'avril 2026 : 1 200 €",
    );
    expect(s.traduire('saisie.marque')).toBe('Bienvenue dans ORV Lumesse (orv-lumesse.fr)');
    expect(s.traduire('saisie.marque', { marque: 'X', domaine: 'y.fr' })).toBe('Bienvenue dans X (y.fr)');
  });

  it.each([
    ['a key found nowhere gives the key', 'saisie.absente'],
    ['a missing section gives the key', 'rien.du.tout'],
    ['walking into a text gives the key', 'src.ijss.plus'],
    ['an inherited name gives the key', 'src.constructor'],
  ])('%s', (_cas, cle) => {
    expect(service().traduire(cle)).toBe(cle);
  });

  it('returns non-text entries unchanged', () => {
    expect(service().traduire('mois')).toBe(MOIS_FR);
  });

  it('traduireOu gives the fallback, filled, only when the key is found nowhere', () => {
    const s = service();
    expect(s.traduireOu('src.salaire', 'Repli')).toBe('Salaire');
    expect(s.traduireOu('pont.absent', 'Erreur de {x} :\n{err}', { x: 'ouverture', err: 'E' })).toBe(
      "Erreur d'ouverture :\nE",
    );
  });

  it('traduireFr reads French only, with elision, even when a translation is shown', async () => {
    const s = service();
    s.setLangue('en');
    await s.chargerLangue('en');
    expect(s.traduire('saisie.revenu', { mois: 'avril' })).toBe('Your real income de avril');
    expect(s.traduireFr('saisie.revenu', { mois: 'avril', montant: 3 })).toBe(
      "Votre revenu réel d'avril : 3",
    );
    expect(s.traduireFr('saisie.absente')).toBe('saisie.absente');
  });

  it('falls back to French, elided, for keys the translation lacks; never elides translated texts', async () => {
    const s = service();
    s.setLangue('en');
    expect(s.traduire('src.salaire')).toBe('Salaire'); // not loaded yet
    await s.chargerLangue('en');
    expect(s.traduire('src.salaire')).toBe('Salary');
    expect(s.traduire('src.ijss')).toBe('Indemnités journalières');
    expect(s.traduire('saisie.revenu', { mois: 'avril', montant: 1 })).toBe('Your real income de avril');
    expect(s.traduire('mois')).toBe(MOIS_EN);
  });

  it('traduireRegime uses the regime-suffixed key only when a dictionary has it', () => {
    const s = service();
    expect(s.traduireRegime('msa', 'saisie.plafond')).toBe('Plafond agricole');
    expect(s.traduireRegime('regime-general', 'saisie.plafond')).toBe('Plafond');
    expect(s.traduireRegime('', 'saisie.plafond')).toBe('Plafond');
    expect(s.traduireRegime('autre', 'saisie.plafond')).toBe('Plafond');
  });

  it('traduireNomRegime translates from the regimes section, never in French', async () => {
    const s = service();
    expect(s.traduireNomRegime('Régime agricole')).toBe('Régime agricole');
    s.setLangue('en');
    await s.chargerLangue('en');
    expect(s.traduireNomRegime('Régime agricole')).toBe('Farm scheme');
    expect(s.traduireNomRegime('Régime inconnu')).toBe('Régime inconnu');
    await s.enFrancais(() => expect(s.traduireNomRegime('Régime agricole')).toBe('Régime agricole'));
  });

  it('nomsMois and localeLangue follow the language shown', async () => {
    const s = service();
    expect([s.nomsMois(), s.localeLangue()]).toEqual([MOIS_FR, 'fr-FR']);
    s.setLangue('en');
    expect(s.nomsMois()).toBe(MOIS_FR); // dictionary not in yet
    expect(s.localeLangue()).toBe('en-GB');
    await s.chargerLangue('en');
    expect(s.nomsMois()).toBe(MOIS_EN);
  });
});

describe('start and language changes', () => {
  it('starts in French with empty storage, fetching nothing', () => {
    const chargeurs = { en: vi.fn(async () => ({ default: anglais })) };
    const s = service({ chargeurs });
    s.initialiserLangue();
    expect(s.langueCourante()).toBe('fr');
    expect([racine().lang, racine().dir]).toEqual(['fr', 'ltr']);
    expect(chargeurs.en).not.toHaveBeenCalled();
  });

  it.each([
    ['a code not in the table', 'xx'],
    ['a code whose module is missing', 'de'],
    ['an inherited name', 'constructor'],
  ])('starts in French for %s', (_cas, stockee) => {
    const stockage = new StockageMemoire();
    stockage.setItem('vl_langue', stockee);
    const s = service({}, stockage);
    s.initialiserLangue();
    expect(s.langueCourante()).toBe('fr');
    expect(racine().lang).toBe('fr');
  });

  it('starts in French when storage cannot be read', () => {
    const s = service({
      stockage: () => {
        throw new Error('refusé');
      },
    });
    s.initialiserLangue();
    expect(s.langueCourante()).toBe('fr');
  });

  it('a stored "ar" makes the page right to left at once and starts its load', async () => {
    const stockage = new StockageMemoire();
    stockage.setItem('vl_langue', 'ar');
    const s = service({}, stockage);
    const entendu = vi.fn();
    s.ecouterLangue(entendu);
    s.initialiserLangue();
    expect([racine().lang, racine().dir]).toEqual(['ar', 'rtl']);
    expect(s.nomsMois()).toBe(MOIS_FR);
    await s.chargerLangue('ar');
    expect(s.nomsMois()[0]).toBe('عJanvier');
    expect(entendu).toHaveBeenCalledWith('ar');
  });

  it('setLangue stores the code, sets the page, notifies, then loads', async () => {
    const stockage = new StockageMemoire();
    const s = service({}, stockage);
    const entendu = vi.fn();
    s.ecouterLangue(entendu);
    s.setLangue('zh');
    expect(stockage.getItem('vl_langue')).toBe('zh');
    expect([racine().lang, racine().dir]).toEqual(['zh-CN', 'ltr']);
    expect(entendu).toHaveBeenCalledTimes(1);
    await s.chargerLangue('zh');
    expect(entendu).toHaveBeenCalledTimes(2);
    s.setLangue('ar');
    expect(racine().dir).toBe('rtl');
  });

  it('setLangue ignores unknown codes and the current one', () => {
    const chargeurs = { en: vi.fn(async () => ({ default: anglais })) };
    const stockage = new StockageMemoire();
    const s = service({ chargeurs }, stockage);
    const entendu = vi.fn();
    s.ecouterLangue(entendu);
    s.setLangue('fr');
    s.setLangue('de');
    expect(entendu).not.toHaveBeenCalled();
    expect(stockage.valeurs.size).toBe(0);
  });

  it('a storage failure on change is ignored: the language changes for this run', () => {
    const s = service({
      stockage: () => ({
        getItem: () => null,
        setItem: () => {
          throw new Error('plein');
        },
      }),
    });
    s.setLangue('en');
    expect(s.langueCourante()).toBe('en');
  });

  it('offers French and only the languages that have a dictionary module', () => {
    const s = service({ chargeurs: { en: async () => anglais } });
    expect(Object.keys(s.tableLangues)).toEqual(['fr', 'en']);
  });

  it('a failing listener does not stop the others; a removed one hears nothing', () => {
    const s = service();
    const apres = vi.fn();
    const retire = vi.fn();
    s.ecouterLangue(() => {
      throw new Error('écran cassé');
    });
    s.ecouterLangue(apres);
    s.ecouterLangue(retire)();
    s.setLangue('en');
    expect(apres).toHaveBeenCalledWith('en');
    expect(retire).not.toHaveBeenCalled();
  });
});

describe('chargerLangue', () => {
  it('fetches a dictionary once, sharing the pending load', async () => {
    const chargeurs = { en: vi.fn(async () => ({ default: anglais })) };
    const s = service({ chargeurs });
    const a = s.chargerLangue('en');
    const b = s.chargerLangue('en');
    expect(a).toBe(b);
    await a;
    await s.chargerLangue('en');
    expect(chargeurs.en).toHaveBeenCalledTimes(1);
  });

  it('takes the whole module when it has no default export', async () => {
    const s = service({ chargeurs: { en: async () => anglais } });
    s.setLangue('en');
    await s.chargerLangue('en');
    expect(s.traduire('src.salaire')).toBe('Salary');
  });

  it.each([
    ['a rejected fetch', () => Promise.reject(new Error('réseau'))],
    [
      'a loader that throws at once',
      () => {
        throw new Error('absent');
      },
    ],
    ['a module that is no dictionary', async () => ({ default: 42 })],
  ])('survives %s: French texts, no error, and the next call retries', async (_cas, echec) => {
    const chargeur = vi.fn(echec as () => Promise<unknown>);
    const s = service({ chargeurs: { en: chargeur } });
    const entendu = vi.fn();
    s.ecouterLangue(entendu);
    s.setLangue('en');
    await expect(s.chargerLangue('en')).resolves.toBeUndefined();
    expect(s.langueCourante()).toBe('en');
    expect(s.traduire('src.salaire')).toBe('Salaire');
    expect(entendu).toHaveBeenCalledTimes(1); // the change itself, no load notice
    chargeur.mockImplementation(async () => ({ default: anglais }));
    await s.chargerLangue('en');
    expect(chargeur).toHaveBeenCalledTimes(2); // the load setLangue started (awaited above), then the retry
    expect(s.traduire('src.salaire')).toBe('Salary');
  });

  it('selecting the current language again does not retry a failed load', async () => {
    const chargeur = vi.fn(() => Promise.reject(new Error('réseau')));
    const s = service({ chargeurs: { en: chargeur } });
    s.setLangue('en');
    await Promise.resolve();
    await s.chargerLangue('en'); // the pending one
    s.setLangue('en');
    expect(chargeur).toHaveBeenCalledTimes(1);
  });

  it('a dictionary arriving after the user moved on is kept but notifies nobody', async () => {
    let livrer: (m: unknown) => void = () => {};
    const s = service({
      chargeurs: {
        en: () => new Promise((fin) => (livrer = fin)),
        zh: async () => ({ default: { mois: MOIS_FR } }),
      },
    });
    s.setLangue('en');
    const chargement = s.chargerLangue('en');
    s.setLangue('zh');
    const entendu = vi.fn();
    s.ecouterLangue(entendu);
    await Promise.resolve();
    livrer({ default: anglais });
    await chargement;
    expect(entendu).not.toHaveBeenCalledWith('en');
    expect(s.tableLangues.en?.dict).toBe(anglais);
  });
});

describe('enFrancais', () => {
  let s: ReturnType<typeof service>;
  beforeEach(async () => {
    s = service();
    s.setLangue('ar');
    await s.chargerLangue('ar');
  });
  afterEach(() => vi.restoreAllMocks());

  it('runs the action in French, left to right, then restores the language', async () => {
    const entendu: string[] = [];
    s.ecouterLangue((code) => entendu.push(code));
    const resultat = await s.enFrancais(() => {
      expect([racine().dir, racine().lang]).toEqual(['ltr', 'fr']);
      expect([s.nomsMois(), s.localeLangue(), s.langueCourante()]).toEqual([MOIS_FR, 'fr-FR', 'ar']);
      return 'document';
    });
    expect(resultat).toBe('document');
    expect([racine().dir, racine().lang]).toEqual(['rtl', 'ar']);
    expect(entendu).toEqual(['fr', 'ar']);
    expect(s.localeLangue()).toBe('ar-MA');
  });

  it('restores direction and language when the action fails', async () => {
    await expect(
      s.enFrancais(async () => {
        throw new Error('impression refusée');
      }),
    ).rejects.toThrow('impression refusée');
    expect([racine().dir, racine().lang]).toEqual(['rtl', 'ar']);
    expect(s.nomsMois()[0]).toBe('عJanvier');
  });

  it('waits for two drawn frames before the action', async () => {
    const ordre: string[] = [];
    const avecImages = service({
      attendreImage: async () => {
        ordre.push('image');
      },
    });
    await avecImages.enFrancais(() => ordre.push('action'));
    expect(ordre).toEqual(['image', 'image', 'action']);
  });

  it('overlapping calls leave the page in the user language once both end', async () => {
    let finirPremier: () => void = () => {};
    const premier = s.enFrancais(() => new Promise<void>((fin) => (finirPremier = fin)));
    const second = s.enFrancais(() => Promise.resolve());
    await second;
    finirPremier();
    await premier;
    expect([racine().dir, racine().lang]).toEqual(['rtl', 'ar']);
  });
});

describe('the page language service', () => {
  it('offers the 22 languages in order, Arabic right to left', () => {
    expect(Object.keys(tableLangues).join(' ')).toBe(
      'fr en es it pt de nl uk ro tr pl el ru cs hu hr bg sq zh hi ta ar',
    );
    expect(Object.entries(tableLangues).filter(([, l]) => l?.rtl)).toEqual([['ar', expect.anything()]]);
    expect(tableLangues.fr?.dict).not.toBeNull();
    expect(tableLangues.en).toMatchObject({
      nom: 'English',
      nomFr: 'Anglais',
      pays: 'gb',
      dict: null,
      auto: true,
    });
  });

  it('each translated dictionary module gives twelve month names', async () => {
    const modules = import.meta.glob<{ default: Dictionnaire }>(
      ['../langues/*.ts', '!../langues/fr.ts', '!../langues/*.test.ts'],
      {
        eager: true,
      },
    );
    expect(Object.keys(modules)).toHaveLength(21);
    for (const [chemin, module] of Object.entries(modules)) {
      const mois = module.default.mois;
      expect(Array.isArray(mois) && mois.length === 12 && mois.every((m) => m.length > 0), chemin).toBe(true);
    }
  });
});

describe('traduireNombre', () => {
  const compte = {
    un: '{n} dossier',
    pl: '{n} dossiers',
    avisUn: '1 dossier à voir.',
    avisPl: '{n} dossiers à voir.',
  };
  const russe: Dictionnaire = {
    mois: MOIS_FR,
    compte: {
      un: '{n} досье-один',
      pl: '{n} досье-дробь',
      pl_few: '{n} досье-несколько',
      pl_many: '{n} досье-много',
      avisUn: '1 досье к просмотру.',
      avisPl_one: '{n} досье-один к просмотру.',
    },
  };
  const arabe: Dictionnaire = { mois: MOIS_FR, compte: { un: '{n} ملف', pl: '{n} ملف', pl_two: 'ملفان' } };
  const avec = async (code: string, dict?: Dictionnaire) => {
    const s = service({
      francais: { ...francais, compte },
      chargeurs: dict ? { [code]: async () => ({ default: dict }) } : {},
    });
    s.setLangue(code);
    await s.chargerLangue(code);
    return s;
  };

  it.each([
    ['French 0: the singular, which names the count', 0, 'un', 'pl', '0 dossier'],
    ['French 1', 1, 'un', 'pl', '1 dossier'],
    ['French 2', 2, 'un', 'pl', '2 dossiers'],
    [
      'French 0 where the singular says "1" in words: the plural',
      0,
      'avisUn',
      'avisPl',
      '0 dossiers à voir.',
    ],
  ])('%s', async (_cas, n, un, pl, attendu) => {
    const s = await avec('fr');
    expect(s.traduireNombre(n, `compte.${un}`, `compte.${pl}`)).toBe(attendu);
  });

  it.each([
    [1, 'un', 'pl', '1 досье-один'],
    [21, 'un', 'pl', '21 досье-один'],
    [3, 'un', 'pl', '3 досье-несколько'],
    [11, 'un', 'pl', '11 досье-много'],
    // a form of the category "one" serves 1 as well as 21
    [1, 'avisUn', 'avisPl', '1 досье-один к просмотру.'],
    [21, 'avisUn', 'avisPl', '21 досье-один к просмотру.'],
    // no "many" form in this dictionary: its plural, not the French one
    [5, 'avisUn', 'avisPl', '5 dossiers à voir.'],
  ])('Russian %i takes the form of its category', async (n, un, pl, attendu) => {
    const s = await avec('ru', russe);
    expect(s.traduireNombre(n, `compte.${un}`, `compte.${pl}`)).toBe(attendu);
  });

  it('gives the Arabic dual its own form, and keeps French forms while a document is made in French', async () => {
    const s = await avec('ar', arabe);
    expect([2, 3].map((n) => s.traduireNombre(n, 'compte.un', 'compte.pl'))).toEqual(['ملفان', '3 ملف']);
    await s.enFrancais(() => expect(s.traduireNombre(2, 'compte.un', 'compte.pl')).toBe('2 dossiers'));
  });
});
