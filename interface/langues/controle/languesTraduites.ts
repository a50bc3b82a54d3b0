// The languages whose dictionary is complete: every French key is translated
// (the French-only keys excepted), and the dictionaries' test holds them to it.
// A language joins this list when its whole translation lands; one code a line.

import type { CodeLangue } from '../../services/langue';

// prettier-ignore
export const languesTraduites: readonly CodeLangue[] = [
  'en',
  'es',
  'it',
  'pt',
  'de',
  'nl',
  'ar',
  'uk',
  'tr',
  'ro',
  'pl',
  'bg',
  'sq',
  'zh',
  'hi',
  'ta',
  'hu',
  'hr',
  'cs',
  'el',
  'ru',
];
