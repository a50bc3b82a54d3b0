// Builds a test bundle (entreePersistance.tsx, entreeStation.tsx…) into one classic
// script, with its stylesheet, for injection into a page. Nothing is written to
// disk; the production build is not involved.

import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';

const depot = join(dirname(fileURLToPath(import.meta.url)), '../..');
const paquets = new Map();

/** { script, css }: the code of the bundle of `entree` (a file of tests/navigateur) and its CSS text. Built once per process. */
export function paquetDe(entree) {
  if (!paquets.has(entree))
    paquets.set(
      entree,
      (async () => {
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
            assetsInlineLimit: 100_000_000,
            lib: {
              entry: join(depot, 'tests/navigateur', entree),
              formats: ['iife'],
              name: 'PaquetEssai',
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
        if (!script) throw new Error(`paquet vide : ${entree}`);
        return { script, css };
      })(),
    );
  return paquets.get(entree);
}

/** The bundle of the persistence modules. */
export function paquetPersistance() {
  return paquetDe('entreePersistance.tsx');
}
