// Builds a test bundle (an entry of tests/navigateur) into one classic script, with
// its stylesheet, for injection into a page. Nothing is written to disk; the
// production build is not involved.

import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';

const depot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const enCours = new Map();

/** { script, css }: the bundle of `entree` (a file name in tests/navigateur). Built once per process. */
export function paquetDe(entree, nom) {
  if (!enCours.has(entree)) {
    enCours.set(
      entree,
      (async () => {
        const sortie = await build({
          configFile: false,
          mode: 'production',
          root: depot,
          logLevel: 'error',
          publicDir: false,
          define: { 'process.env.NODE_ENV': '"production"' },
          build: {
            write: false,
            minify: false,
            target: 'es2022',
            cssCodeSplit: false,
            // Fonts and images inside the stylesheet, which a page of the test server cannot fetch.
            assetsInlineLimit: () => true,
            lib: {
              entry: join(depot, 'tests/navigateur', entree),
              formats: ['iife'],
              name: nom,
              fileName: () => `${nom}.js`,
            },
          },
        });
        const fichiers = (Array.isArray(sortie) ? sortie : [sortie]).flatMap((s) => s.output);
        const script = fichiers.find((f) => f.type === 'chunk')?.code;
        const css = fichiers
          .filter((f) => f.type === 'asset' && f.fileName.endsWith('.css'))
          .map((f) => (typeof f.source === 'string' ? f.source : new TextDecoder().decode(f.source)))
          .join('\n');
        if (!script) throw new Error(`paquet ${entree} vide`);
        return { script, css };
      })(),
    );
  }
  return enCours.get(entree);
}

/**
 * Opens an empty page of the test server (`url`), so that storage works as on a real
 * origin, and injects the bundle of `entree` with its stylesheet.
 */
export async function pageAvecPaquet(page, url, entree, nom) {
  const { script, css } = await paquetDe(entree, nom);
  const vide =
    '<!doctype html><html lang="fr" dir="ltr"><head><meta charset="utf-8"><title>ORV Lumesse</title></head><body></body></html>';
  await page.route(url + 'vide', (r) => r.fulfill({ contentType: 'text/html; charset=utf-8', body: vide }));
  await page.goto(url + 'vide');
  await page.addStyleTag({ content: css });
  await page.addScriptTag({ content: script });
}
