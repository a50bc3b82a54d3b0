// An ESLint rule: no import cycle between the interface's folders. The graph is
// built once per run from every module's relative imports (type-only ones too: a
// cycle of types still ties the folders together); each folder is a node, so a
// screen folder may import a service but the service may never reach back. An import
// on a cycle is reported with the cycle it closes. Tests and their helpers import
// what they check and are left out of the graph.
import fs from 'node:fs';
import path from 'node:path';

const racine = path.resolve(import.meta.dirname, '../..');
const interfaceRacine = path.join(racine, 'interface');
const extensions = ['', '.ts', '.tsx', '/index.ts', '/index.tsx'];
const importation =
  /(?:^|[\s;])(?:import|export)\b[^'"`;]*?\bfrom\s*['"](\.[^'"]+)['"]|\bimport\s*\(?\s*['"](\.[^'"]+)['"]/g;

/** A test, a test helper, or a test's data: not part of the program's layers. */
export const estTest = (fichier) => /\.test\.tsx?$|[/\\]test[A-Z][^/\\]*$|[/\\]fixtures[/\\]/.test(fichier);

function* modules(dossier) {
  for (const entree of fs.readdirSync(dossier, { withFileTypes: true })) {
    const chemin = path.join(dossier, entree.name);
    if (entree.isDirectory()) yield* modules(chemin);
    else if (/\.tsx?$/.test(entree.name) && !estTest(chemin)) yield chemin;
  }
}

/** The module a relative specifier names, or null (a style sheet, an asset, outside). */
export function cible(fichier, specificateur) {
  const base = path.resolve(path.dirname(fichier), specificateur);
  for (const ext of extensions) {
    const chemin = base + ext;
    if (/\.tsx?$/.test(chemin) && fs.existsSync(chemin)) return chemin;
  }
  return null;
}

/** The folder a module belongs to, relative to interface/, or null outside it. */
export function dossierDe(fichier) {
  const relatif = path.relative(interfaceRacine, path.dirname(fichier));
  return relatif.startsWith('..') || path.isAbsolute(relatif)
    ? null
    : relatif.split(path.sep).join('/') || '.';
}

/** Folder → the folders it imports. */
export function grapheDossiers(fichiers) {
  const graphe = new Map();
  for (const fichier of fichiers) {
    const depart = dossierDe(fichier);
    if (depart === null) continue;
    if (!graphe.has(depart)) graphe.set(depart, new Set());
    for (const trouve of fs.readFileSync(fichier, 'utf8').matchAll(importation)) {
      const arrivee = cible(fichier, trouve[1] ?? trouve[2]);
      const dossier = arrivee && dossierDe(arrivee);
      if (dossier && dossier !== depart) graphe.get(depart).add(dossier);
    }
  }
  return graphe;
}

/** The shortest path of folders from `depart` to `arrivee`, or null. */
function chemin(graphe, depart, arrivee) {
  const precedent = new Map([[depart, null]]);
  const file = [depart];
  while (file.length > 0) {
    const courant = file.shift();
    if (courant === arrivee) {
      const suite = [];
      for (let d = courant; d !== null; d = precedent.get(d)) suite.unshift(d);
      return suite;
    }
    for (const voisin of graphe.get(courant) ?? []) {
      if (!precedent.has(voisin)) {
        precedent.set(voisin, courant);
        file.push(voisin);
      }
    }
  }
  return null;
}

let grapheCourant = null;
const graphe = () => (grapheCourant ??= grapheDossiers(modules(interfaceRacine)));

/** The cycle the import `depart → arrivee` closes, as a list of folders, or null. */
export function cycleFerme(g, depart, arrivee) {
  const retour = chemin(g, arrivee, depart);
  return retour === null ? null : [depart, ...retour];
}

const regle = {
  meta: {
    type: 'problem',
    docs: { description: 'no import cycle between the folders of interface/' },
    messages: { cycle: 'import cycle between folders: {{cycle}}' },
    schema: [],
  },
  create(contexte) {
    const fichier = contexte.filename;
    const depart = dossierDe(fichier);
    if (depart === null || estTest(fichier)) return {};
    const verifier = (noeud) => {
      const source = noeud.source;
      if (!source || typeof source.value !== 'string' || !source.value.startsWith('.')) return;
      const arrivee = cible(fichier, source.value);
      const dossier = arrivee && dossierDe(arrivee);
      if (!dossier || dossier === depart) return;
      const cycle = cycleFerme(graphe(), depart, dossier);
      if (cycle) contexte.report({ node: source, messageId: 'cycle', data: { cycle: cycle.join(' → ') } });
    };
    return {
      ImportDeclaration: verifier,
      ExportNamedDeclaration: verifier,
      ExportAllDeclaration: verifier,
      ImportExpression: verifier,
    };
  },
};

export default { rules: { 'cycle-dossiers': regle } };
