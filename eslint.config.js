// The lint step of the test command: the rules of React hooks over the interface
// and the tests' TypeScript, and the interface's layers. A hook called conditionally
// or out of order fails the suite; an incomplete dependency list is reported as a
// warning, since the rule also flags correct code (a callback listing the props
// member it calls). Formatting is Prettier's, types are tsc's.
//
// Layers, from the bottom: the model and the dictionaries; the services every
// screen uses (bridge, language, product identity, storage); storage; the shared
// widgets; the screens; the frame that starts the program and mounts them. A folder
// never imports one above it, and no two folders import each other, even by a detour.
import parseurTypeScript from '@typescript-eslint/parser';
import reactHooks from 'eslint-plugin-react-hooks';
import { readFileSync } from 'node:fs';
import dossiers from './scripts/lint/cycleDossiers.mjs';

const tests = ['interface/**/*.test.{ts,tsx}', 'interface/**/test[A-Z]*.{ts,tsx}'];
const cadre = {
  group: ['**/demarrage/**'],
  message: 'the frame (demarrage/) is the top layer: nothing below imports it',
};
// A props shape may name React's types; running React is the hook's or component's job.
const react = {
  name: 'react',
  allowTypeImports: true,
  message: 'a pure module takes no React: its hook or component does',
};
const ecrans = ['budget', 'coffre', 'courriers', 'foyer-lumesse', 'outils', 'partage', 'station', 'galerie'];

// The unit tests that run in a page; the other .test.ts files run in Node (vitest.config.ts).
const testsAvecPage = JSON.parse(
  readFileSync(new URL('./tests/outils/testsAvecPage.json', import.meta.url), 'utf8'),
);
// Replacing a module, a clock or a global, which a file sharing its modules with the next cannot undo.
const remplacements = ['mock', 'doMock', 'hoisted', 'spyOn', 'stubGlobal', 'stubEnv', 'useFakeTimers'];

/** A `no-restricted-imports` rule from its forbidden names and path patterns. */
const interdits = (paths, patterns) => ['error', { paths, patterns }];

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  {
    files: ['interface/**/*.{ts,tsx}', 'tests/**/*.{ts,tsx}'],
    languageOptions: {
      parser: parseurTypeScript,
      parserOptions: { ecmaFeatures: { jsx: true } },
    },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    plugins: { 'react-hooks': reactHooks, dossiers },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
    },
  },
  {
    files: ['interface/**/*.{ts,tsx}'],
    ignores: tests,
    rules: { 'dossiers/cycle-dossiers': 'error' },
  },
  // The rule tests share one module cache per worker (vitest.config.ts): what one
  // file replaces would still be replaced in the files after it.
  {
    files: ['interface/**/*.test.ts'],
    ignores: testsAvecPage,
    rules: {
      'no-restricted-properties': [
        'error',
        ...remplacements.map((property) => ({
          object: 'vi',
          property,
          message:
            'a rule test runs in Node beside other files: list it in tests/outils/testsAvecPage.json to replace this',
        })),
      ],
    },
  },
  // The model, and each folder's rule modules (lower-case names, hooks aside),
  // compute: no React, no frame.
  {
    files: ['interface/modele/**/*.ts', 'interface/*/**/[a-z]*.ts'],
    ignores: [...tests, 'interface/**/use[A-Z]*.ts', 'interface/demarrage/**'],
    rules: { 'no-restricted-imports': interdits([react], [cadre]) },
  },
  {
    files: ['interface/design/**/*.{ts,tsx}'],
    ignores: tests,
    rules: {
      'no-restricted-imports': interdits(
        [],
        [
          {
            group: ['**/persistance/**'],
            message: 'a widget reads no storage: its screen passes what it shows',
          },
          cadre,
        ],
      ),
    },
  },
  {
    files: ['interface/services/**/*.{ts,tsx}'],
    ignores: tests,
    rules: {
      'no-restricted-imports': interdits(
        [],
        [
          {
            group: [...ecrans, 'design', 'persistance'].map((d) => `**/${d}/**`),
            message: 'a service sits below the screens, the widgets and storage',
          },
          cadre,
        ],
      ),
    },
  },
];
