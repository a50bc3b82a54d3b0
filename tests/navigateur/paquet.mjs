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
