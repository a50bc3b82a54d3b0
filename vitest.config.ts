import { configDefaults, defineConfig } from 'vitest/config';
import testsAvecPage from './tests/outils/testsAvecPage.json';

// Tests of pure rules draw nothing: they run in Node, which starts much faster
// than a page. Components (.tsx) and the tests listed in testsAvecPage.json, which
// use the page (its document, storage, links, media or parser), run in jsdom. A new
// test that fails in Node on "document is not defined" or the like belongs in that
// list. The lint step reads it too: the Node tests share their modules (below), so
// they must mock nothing.

export default defineConfig({
  test: {
    pool: 'threads',
    // The suite shares its machine with other builds: a slow test is not a failed one.
    testTimeout: 30000,
    projects: [
      {
        extends: true,
        test: {
          name: 'regles',
          include: ['interface/**/*.test.ts'],
          exclude: [...configDefaults.exclude, ...testsAvecPage],
          environment: 'node',
          // Pure rules keep no state between calls, mock nothing and touch no global:
          // their files share one module cache per worker instead of importing the
          // whole model again for each of them (a quarter of the time and work).
          isolate: false,
        },
      },
      {
        extends: true,
        test: {
          name: 'interface',
          include: ['interface/**/*.test.tsx', ...testsAvecPage],
          environment: 'jsdom',
          // Each file gets a page of its own in a fresh context of a worker that
          // stays up, instead of a new worker importing jsdom again: the page's
          // set-up was two thirds of these tests' time.
          pool: 'vmThreads',
          setupFiles: ['tests/outils/attentesDom.ts'],
        },
      },
    ],
  },
});
