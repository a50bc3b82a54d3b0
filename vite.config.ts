import { defineConfig } from 'vite';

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
  server: { port: 5173, strictPort: true },
});
