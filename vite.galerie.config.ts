import { defineConfig } from 'vite';

// The component gallery: a development page of its own, built apart from the
// interface so that it never enters the program's embedded files.
//   npx vite --config vite.galerie.config.ts      then open /galerie/
export default defineConfig({
  root: import.meta.dirname + '/interface',
  base: '/',
  publicDir: false,
  build: {
    outDir: process.env.ORV_GALERIE_DIST ?? import.meta.dirname + '/build/galerie-dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    reportCompressedSize: false,
    target: 'es2022',
    rollupOptions: { input: import.meta.dirname + '/interface/galerie/index.html' },
  },
  server: { port: 5174, strictPort: true },
});
