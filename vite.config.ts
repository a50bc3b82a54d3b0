import { readFileSync } from 'node:fs';
import { defineConfig, type Plugin } from 'vite';

// The version is written once, in package.json; the page's title takes it here.
const { version } = JSON.parse(readFileSync(import.meta.dirname + '/package.json', 'utf8')) as {
  version: string;
};
const versionDansLaPage: Plugin = {
  name: 'orv-version',
  transformIndexHtml: (html) => html.replaceAll('%VERSION_APP%', version),
};

// The interface is built into static files that the native build compresses
// and compiles into the executable; nothing is fetched at run time.
export default defineConfig({
  root: import.meta.dirname + '/interface',
  base: '/',
  publicDir: false,
  build: {
    outDir: process.env.ORV_DIST ?? import.meta.dirname + '/build/interface-dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    target: 'es2022',
  },
  plugins: [versionDansLaPage],
  // The development loop (scripts/developper.sh): the development build of the
  // shell gives the page these files under the program's own origin, so the
  // hot-reload client must be told where the server's socket is.
  server: {
    port: 5173,
    strictPort: true,
    host: 'localhost',
    hmr: { protocol: 'ws', host: 'localhost', clientPort: 5173 },
  },
});
