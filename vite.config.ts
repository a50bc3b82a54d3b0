import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import react from '@vitejs/plugin-react';
import { defineConfig, type Plugin } from 'vite';

// The version is written once, in package.json; the page's title takes it here.
const { version } = JSON.parse(readFileSync(import.meta.dirname + '/package.json', 'utf8')) as {
  version: string;
};
const versionDansLaPage: Plugin = {
  name: 'orv-version',
  transformIndexHtml: (html) => html.replaceAll('%VERSION_APP%', version),
};

// The development loop shows the page under the program's own security
// policy, which runs the page's script files only: a script that a development
// plugin writes into the page itself (Fast Refresh's set-up) is served as a
// file of the server instead, named after its content.
const prefixeScript = 'virtual:orv-script-page-';
const scriptsServis = new Map<string, string>();
const scriptsEnFichiers: Plugin = {
  name: 'orv-scripts-en-fichiers',
  apply: 'serve',
  transformIndexHtml: {
    order: 'post',
    handler: (html) =>
      html.replace(/<script type="module">([\s\S]*?)<\/script>/g, (_, code: string) => {
        const nom = createHash('sha256').update(code).digest('hex').slice(0, 16);
        scriptsServis.set(nom, code);
        return `<script type="module" src="/@id/${prefixeScript}${nom}"></script>`;
      }),
  },
  resolveId: (id) => (id.startsWith(prefixeScript) ? '\0' + id : undefined),
  load: (id) =>
    id.startsWith('\0' + prefixeScript) ? scriptsServis.get(id.slice(prefixeScript.length + 1)) : undefined,
};

// The development server's port, chosen by scripts/boucle-developpement.sh.
const portDeveloppement = Number(process.env.ORV_PORT_DEVELOPPEMENT ?? 5173);

// The interface is built into static files that the native build compresses
// and compiles into the executable; nothing is fetched at run time.
export default defineConfig(({ command }) => ({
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
  // React Fast Refresh in the development loop: a saved component is swapped
  // in the open window and the screen keeps its state. The product's build
  // is left as it was.
  plugins: [versionDansLaPage, ...(command === 'serve' ? [react(), scriptsEnFichiers] : [])],
  // The development loop (scripts/developper.sh): the development build of the
  // shell gives the page these files under the program's own origin, so the
  // hot-reload client must be told where the server's socket is. The loop picks
  // a free port and hands it to both the server and the shell.
  server: {
    port: portDeveloppement,
    strictPort: true,
    host: 'localhost',
    hmr: { protocol: 'ws', host: 'localhost', clientPort: portDeveloppement },
  },
}));
