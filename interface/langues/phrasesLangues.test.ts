// @vitest-environment node
// The sentences that embed a month, a date or a count, in every interface language,
// assembled from the real dictionaries by the functions the screens call.
import { describe, expect, it } from 'vitest';
import { dateLongue } from '../courriers/dettes';
import { creerServiceLangue, type CodeLangue } from '../services/langue';
import { categoriePluriel, categorieUnique, dansMoisAnnee, moisAnnee } from '../modele/formesLangue';

const CODES: readonly CodeLangue[] = [
  'fr',
  'en',
  'es',
  'it',
  'pt',
  'de',
  'nl',
  'uk',
  'ro',
  'tr',
  'pl',
  'el',
  'ru',
  'cs',
  'hu',
  'hr',
  'bg',
  'sq',
  'zh',
  'hi',
  'ta',
  'ar',
];
const COMPTES = [0, 1, 2, 5, 11, 21, 101];

// singular key, plural key: the counted texts of the documents, letters, sync, calendar,
// envelopes and archives screens
const FAMILLES: readonly (readonly [string, string])[] = [
  ['doc.document', 'doc.documents'],
  ['doc.fichier', 'doc.fichiers'],
  ['sync.saisie', 'sync.saisies'],
  ['sync.document', 'sync.documents'],
  ['courrierRecu.singulier', 'courrierRecu.pluriel'],
  ['enveloppes.sousListe', 'enveloppes.sousListePl'],
  ['archLume.rechercheArchives', 'archLume.rechercheArchivesPl'],
  ['calLume.histoCompte', 'calLume.histoComptePl'],
  ['sync.avisUn', 'sync.avisPlusieurs'],
  ['sync.bilanUn', 'sync.bilanPlusieurs'],
  ['sync.btnRecupererUn', 'sync.btnRecuperer'],
  ['doc.rattacheRevenuN', 'doc.rattacheRevenuN'],
  ['foyer.frCharge1', 'foyer.frChargeN'],
];

const modules = import.meta.glob<unknown>(['./*.ts', '!./fr.ts', '!./*.test.ts']);

async function langue(code: CodeLangue) {
  const chargeur = modules[`./${code}.ts`];
  const s = creerServiceLangue({
    chargeurs: chargeur ? { [code]: chargeur } : {},
    stockage: () => null,
    document: () => null,
  });
  s.setLangue(code);
  await s.chargerLangue(code);
  const locale = s.localeLangue();
  const noms = s.nomsMois();
  return {
    locale,
    jalons: (annee: number, mois: number) =>
      s.traduire('tableauLume.repTitre', { quand: dansMoisAnnee(noms, locale, annee, mois) }),
    badge: (annee: number, mois: number) => moisAnnee(noms, locale, annee, mois),
    date: (iso: string) => dateLongue(iso, locale),
    compte: (n: number, [un, plusieurs]: readonly [string, string]) =>
      s.traduireNombre(n, un, plusieurs, { noms: 'Léa', du: 'A', au: 'B', qui: 'Q' }),
  };
}

// Engines differ on the space before "г." (narrow no-break in recent ones, plain in WebKit's).
const espaces = (s: string) => s.replace(/[\u00a0\u202f]/g, ' ');

describe.each(CODES)('%s', (code) => {
  it('fills every month of the milestones head and every counted text for 0, 1, 2, 5, 11, 21, 101', async () => {
    const l = await langue(code);
    for (let mois = 0; mois < 12; mois++) {
      const titre = l.jalons(2025, mois);
      expect(titre, titre).not.toMatch(/[{}]/);
      expect(titre).toContain('2025');
    }
    for (const famille of FAMILLES) {
      for (const n of COMPTES) {
        const texte = l.compte(n, famille);
        expect(texte, `${famille[1]} ${n}`).not.toMatch(/[{}]/);
        // Only a form for a single count may say it in words (the Arabic dual, "ملف واحد").
        const enMots = n === 1 || categorieUnique(l.locale, categoriePluriel(l.locale, n));
        if (!enMots) expect(texte, `${famille[1]} ${n}`).toContain(String(n));
      }
    }
  });
});

// What a reader of each language expects, a few cases each.
const LU: Readonly<
  Record<
    CodeLangue,
    {
      jalons?: string;
      badge?: string;
      date?: string;
      comptes?: readonly (readonly [string, number, string])[];
    }
  >
> = {
  fr: {
    jalons: "Ce qui s'est passé en juin 2025",
    badge: 'juin 2025',
    date: '21 décembre 2026',
    comptes: [
      ['doc.documents', 0, '0 document'],
      ['doc.documents', 2, '2 documents'],
      ['sync.avisPlusieurs', 1, '1 dossier à synchroniser.'],
    ],
  },
  en: {
    jalons: 'What happened in June 2025',
    date: '16 December 2026',
    comptes: [
      ['doc.documents', 0, '0 documents'],
      ['doc.documents', 1, '1 document'],
    ],
  },
  es: { jalons: 'Lo que pasó en junio de 2025', badge: 'junio de 2025', date: '21 de diciembre de 2026' },
  it: { jalons: 'Cosa è successo a giugno 2025', badge: 'giugno 2025' },
  pt: { jalons: 'O que aconteceu em junho de 2025', date: '21 de dezembro de 2026' },
  de: { jalons: 'Was im Juni 2025 geschah', badge: 'Juni 2025', date: '21. Dezember 2026' },
  nl: { jalons: 'Wat er gebeurde in juni 2025', date: '21 december 2026' },
  uk: {
    jalons: 'Що сталося у червні 2025 р.',
    badge: 'червень 2025 р.',
    date: '21 грудня 2026 р.',
    comptes: [
      ['doc.documents', 2, '2 документи'],
      ['doc.documents', 5, '5 документів'],
      ['doc.documents', 21, '21 документ'],
      ['sync.avisPlusieurs', 21, '21 справа для синхронізації.'],
    ],
  },
  ro: { jalons: 'Ce s-a întâmplat în iunie 2025', date: '21 decembrie 2026' },
  tr: { jalons: "Haziran 2025'te neler oldu", date: '21 Aralık 2026' },
  pl: {
    jalons: 'Co się wydarzyło w czerwcu 2025',
    date: '21 grudnia 2026',
    comptes: [
      ['doc.documents', 2, '2 dokumenty'],
      ['doc.documents', 5, '5 dokumentów'],
      ['doc.documents', 21, '21 dokumentów'],
      ['doc.fichiers', 22, '22 pliki'],
      ['sync.btnRecuperer', 12, 'Odzyskaj 12 teczek'],
    ],
  },
  el: { jalons: 'Τι συνέβη τον Ιούνιο του 2025', badge: 'Ιούνιος 2025', date: '21 Δεκεμβρίου 2026' },
  ru: {
    jalons: 'Что произошло в июне 2025 г.',
    badge: 'июнь 2025 г.',
    date: '21 декабря 2026 г.',
    comptes: [
      ['doc.documents', 0, '0 документов'],
      ['doc.documents', 2, '2 документа'],
      ['doc.documents', 11, '11 документов'],
      ['doc.documents', 21, '21 документ'],
      ['courrierRecu.pluriel', 2, '2 полученных письма'],
      ['calLume.histoComptePl', 5, '· 5 отметок · очищается само через 60 дней'],
      ['doc.rattacheRevenuN', 3, 'подтверждает 3 платежа: A → B'],
      ['foyer.frChargeN', 5, '5 детей на иждивении (Q)'],
    ],
  },
  cs: {
    jalons: 'Co se stalo v červnu 2025',
    date: '21. prosince 2026',
    comptes: [
      ['doc.documents', 2, '2 dokumenty'],
      ['doc.documents', 5, '5 dokumentů'],
      ['courrierRecu.pluriel', 3, '3 přijaté dopisy'],
    ],
  },
  hu: { jalons: 'Mi történt 2025 júniusában', badge: '2025. június', date: '2026. december 21.' },
  hr: {
    jalons: 'Što se dogodilo u lipnju 2025.',
    badge: 'lipanj 2025.',
    date: '21. prosinca 2026.',
    comptes: [
      ['doc.documents', 2, '2 dokumenta'],
      ['doc.documents', 5, '5 dokumenata'],
      ['doc.documents', 21, '21 dokument'],
      ['courrierRecu.pluriel', 2, '2 primljena pisma'],
    ],
  },
  bg: {
    jalons: 'Какво се случи през юни 2025 г.',
    date: '21 декември 2026 г.',
    comptes: [
      ['doc.documents', 5, '5 документа'],
      ['sync.avisPlusieurs', 2, '2 досиета за синхронизиране.'],
    ],
  },
  sq: { jalons: 'Çfarë ndodhi në qershor 2025', date: '21 dhjetor 2026' },
  zh: { jalons: '2025年6月发生了什么', badge: '2025年6月', date: '2026年12月21日' },
  hi: { jalons: 'जून 2025 में क्या हुआ', date: '21 दिसंबर 2026' },
  ta: { jalons: 'ஜூன் 2025 இல் நடந்தவை' },
  ar: {
    jalons: 'ما حدث في يونيو 2025',
    date: '21 دجنبر 2026',
    comptes: [
      ['enveloppes.sousListePl', 2, 'ظرفان'],
      ['enveloppes.sousListePl', 5, '5 ظروف'],
      ['enveloppes.sousListePl', 11, '11 ظرفًا'],
      ['enveloppes.sousListePl', 101, '101 ظرف'],
      ['archLume.rechercheArchivesPl', 2, 'لا يطابق أي ملف نشط. نتيجتان في « أرشيفي »، أدناه.'],
      ['archLume.rechercheArchivesPl', 11, 'لا يطابق أي ملف نشط. 11 نتيجة في « أرشيفي »، أدناه.'],
      ['archLume.rechercheArchivesPl', 101, 'لا يطابق أي ملف نشط. 101 نتيجة في « أرشيفي »، أدناه.'],
      ['foyer.frChargeN', 2, 'طفلان في الكفالة (Q)'],
      ['foyer.frChargeN', 11, '11 طفلًا في الكفالة (Q)'],
      ['doc.documents', 1, 'وثيقة واحدة'],
      ['doc.documents', 2, 'وثيقتان'],
    ],
  },
};

const cas = CODES.flatMap((code) => {
  const lu = LU[code];
  const lignes: [CodeLangue, string, (l: Awaited<ReturnType<typeof langue>>) => string, string][] = [];
  if (lu.jalons) lignes.push([code, 'milestones head, June 2025', (l) => l.jalons(2025, 5), lu.jalons]);
  if (lu.badge) lignes.push([code, 'document badge, June 2025', (l) => l.badge(2025, 5), lu.badge]);
  if (lu.date) {
    const iso = code === 'en' ? '2026-12-16' : '2026-12-21';
    lignes.push([code, `calendar date ${iso}`, (l) => l.date(iso), lu.date]);
  }
  for (const [cle, n, attendu] of lu.comptes ?? []) {
    const famille = FAMILLES.find((f) => f[1] === cle)!;
    lignes.push([code, `${cle} ${n}`, (l) => l.compte(n, famille), attendu]);
  }
  return lignes;
});

describe('as a reader of the language writes them', () => {
  it.each(cas)('%s: %s', async (code, _cas, phrase, attendu) => {
    expect(espaces(phrase(await langue(code)))).toBe(attendu);
  });
});
