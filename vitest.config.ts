import { configDefaults, defineConfig } from 'vitest/config';

// The record model's rules are pure and draw nothing: their tests run in Node.
// Everything else that renders or touches the page runs in jsdom.
const regles = 'interface/modele/**/*.test.{ts,tsx}';

export default defineConfig({
  test: {
    pool: 'threads',
    // The suite shares its machine with other builds: a slow test is not a failed one.
    testTimeout: 30000,
    projects: [
      { extends: true, test: { name: 'regles', include: [regles], environment: 'node' } },
      {
        extends: true,
        test: {
          name: 'interface',
          include: ['interface/**/*.test.{ts,tsx}'],
          exclude: [...configDefaults.exclude, regles],
          environment: 'jsdom',
          setupFiles: ['tests/outils/attentesDom.ts'],
        },
      },
    ],
  },
});
