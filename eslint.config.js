// The lint step of the test command: the rules of React hooks over the interface
// and the tests' TypeScript. A hook called conditionally or out of order fails the
// suite; an incomplete dependency list is reported as a warning, since the rule
// also flags correct code (a callback listing the props member it calls).
// Formatting is Prettier's, types are tsc's.
import parseurTypeScript from '@typescript-eslint/parser';
import reactHooks from 'eslint-plugin-react-hooks';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  {
    files: ['interface/**/*.{ts,tsx}', 'tests/**/*.{ts,tsx}'],
    languageOptions: {
      parser: parseurTypeScript,
      parserOptions: { ecmaFeatures: { jsx: true } },
    },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    plugins: { 'react-hooks': reactHooks },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
    },
  },
];
