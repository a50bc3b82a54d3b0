// Builds a test bundle (an entry of this folder, such as entreePersistance.tsx) into
// one classic script, with its stylesheet, for injection into a page. Nothing is
// written to disk; the production build is not involved.

import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';

const depot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const enCours = new Map();

/** { script, css }: the code and CSS text of the bundle of the persistence modules. */
export function paquetPersistance() {
  return paquetTest('entreePersistance.tsx');
}

/** { script, css }: the code and CSS text of the bundle of one entry. Built once per process. */
export function paquetTest(entree) {
  if (enCours.has(entree)) return enCours.get(entree);
  const paquet = (async () => {
    const sortie = await build({
      configFile: false,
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
          name: 'PaquetTest',
          fileName: () => 'paquet.js',
        },
      },
    });
    const fichiers = (Array.isArray(sortie) ? sortie : [sortie]).flatMap((s) => s.output);
    const script = fichiers.find((f) => f.type === 'chunk')?.code;
    const css = fichiers
      .filter((f) => f.type === 'asset' && f.fileName.endsWith('.css'))
      .map((f) => (typeof f.source === 'string' ? f.source : new TextDecoder().decode(f.source)))
      .join('\n');
    if (!script) throw new Error(`paquet de test vide : ${entree}`);
    return { script, css };
  })();
  enCours.set(entree, paquet);
  return paquet;
}
