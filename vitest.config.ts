import { configDefaults, defineConfig } from 'vitest/config';

// Tests of pure rules draw nothing: they run in Node, which starts much faster
// than a page. Components (.tsx) and the tests below, which use the page
// (its document, storage, links, media or parser), run in jsdom. A new test
// that fails in Node on "document is not defined" or the like belongs in this list.
const pageRequise = [
  'interface/courriers/corpsLettre.test.ts',
  'interface/courriers/impression.test.ts',
  'interface/demarrage/deriveHalos.test.ts',
  'interface/demarrage/interceptionLiens.test.ts',
  'interface/services/langue.test.ts',
  'interface/demarrage/lecteursAuRepos.test.ts',
  'interface/demarrage/livrees.test.ts',
  'interface/demarrage/ouverture-lumesse.test.ts',
  'interface/demarrage/polices/couverturePolices.test.ts',
  'interface/services/pontNatif.test.ts',
  'interface/demarrage/zoom.test.ts',
  'interface/persistance/accueil.test.ts',
  'interface/persistance/dossierComplet.test.ts',
  'interface/persistance/dossierSauvegarde.test.ts',
  'interface/persistance/exportsComplets.test.ts',
  'interface/persistance/portefeuille.test.ts',
  'interface/persistance/sauvegarde.test.ts',
  'interface/persistance/stockageNatif.test.ts',
  'interface/persistance/syncSauvegarde.test.ts',
];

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
          exclude: [...configDefaults.exclude, ...pageRequise],
          environment: 'node',
        },
      },
      {
        extends: true,
        test: {
          name: 'interface',
          include: ['interface/**/*.test.tsx', ...pageRequise],
          environment: 'jsdom',
          setupFiles: ['tests/outils/attentesDom.ts'],
        },
      },
    ],
  },
});
