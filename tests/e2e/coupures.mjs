// A campaign of SIGKILLs on the real program while it saves. Each run of the
// program loads the records from the program's own storage (one file per key) as
// the frame does, writes what it loaded to a file, then makes a seeded stream of
// typing bursts, imports, exports, backups and deletions, writing after each one
// what it has seen saved: a change counts as saved once the storage's write of it
// has returned, when the save pill says "Sauvegardé". The run is killed at a seeded
// moment; the next run's load is then held against everything reported saved, and
// every file under a final name is opened whole: the storage's files (private, each
// one a key the storage reads back), the backup archives, the copies of the
// documents, the exports.
// Used by coupures.test.mjs (a few kills) and coupuresLongues.mjs (many).

import { execFileSync } from 'node:child_process';
import {
  watch,
  existsSync,
  mkdirSync,
  readFileSync,
  readdirSync,
  statSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import { basename, dirname, join, relative } from 'node:path';
import { paquetPersistance } from '../navigateur/paquetPersistance.mjs';
import { attendre, attendreFinProgramme, lancer, nouveauPersonnel, scriptResultat } from './harnais.mjs';

export const NOMBRE_DOSSIERS = 20;
const OPERATIONS = 24;
const TAILLE_PIECE = 150_000;
// An export carries a bigger document, so that its write lasts long enough to be cut.
const TAILLE_EXPORT = 4_000_000;
const VERSION = '0.16.0';
const SUFFIXE_TEMPORAIRE = '.ecriture-tmp';
const DOSSIER_STOCKAGE = 'ORV Lumesse - stockage';
const MARQUE_CONSOLE = 'ORV-COUPURES ';

/** A small seeded draw (mulberry32): the same seed gives the same delays. */
export function tirage(germe) {
  let a = germe >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The bytes of a test document tell their own length and mark in a first line,
// and the rest follows from that line: a file cut short, or the start of one
// version glued to another, no longer matches. The same text runs in the page.
const SOURCE_PIECE = `function piece(marque, taille) {
  const tete = new TextEncoder().encode('ORV-ESSAI ' + taille + ' ' + marque + '\\n');
  const o = new Uint8Array(Math.max(taille, tete.length));
  o.set(tete);
  let h = 2166136261;
  for (const c of tete) h = Math.imul(h ^ c, 16777619);
  for (let i = tete.length; i < o.length; i++) {
    h = Math.imul(h ^ i, 16777619);
    o[i] = h >>> 24;
  }
  return o;
}`;
const piece = new Function(`${SOURCE_PIECE}; return piece;`)();

/** Whether these bytes are a whole test document. */
export function pieceEntiere(octets) {
  const fin = octets.indexOf(10);
  if (fin < 0 || fin > 200) return false;
  const m = /^ORV-ESSAI (\d+) (\S+)$/.exec(octets.subarray(0, fin).toString('latin1'));
  return !!m && Buffer.from(piece(m[2], Number(m[1]))).equals(octets);
}

/**
 * Whether a file of the storage's folder is a key the storage reads back: its name
 * is the key's encoding (bytes other than letters, digits, "_" and "-" as "%XX"),
 * its text is UTF-8, and a record or the list of records is whole JSON.
 */
export function entreeLisible(nom, octets) {
  if (!/^(?:[A-Za-z0-9_-]|%[0-9A-F]{2})+$/.test(nom)) return false;
  const codes = [...nom.matchAll(/%([0-9A-F]{2})/g)].map((m) => parseInt(m[1], 16));
  if (codes.some((o) => /[A-Za-z0-9_-]/.test(String.fromCharCode(o)))) return false;
  let cle, texte;
  try {
    const decodeur = new TextDecoder('utf-8', { fatal: true });
    cle = decodeur.decode(
      Buffer.from(
        nom.replace(/%([0-9A-F]{2})/g, (_, x) => String.fromCharCode(parseInt(x, 16))),
        'latin1',
      ),
    );
    texte = decodeur.decode(octets);
  } catch {
    return false;
  }
  if (!cle.startsWith('velaune:dossier:') && cle !== 'velaune:bac') return true;
  try {
    JSON.parse(texte);
    return true;
  } catch {
    return false;
  }
}

const libelleDe = (i) => `Personne ${String(i + 1).padStart(2, '0')}`;
const cleCoffre = (d) => `${d.libelle}__${d.id}`;

function dossierInitial(i) {
  return {
    id: `d_${String(i + 1).padStart(2, '0')}`,
    libelle: libelleDe(i),
    revision: 1,
    profil: { prenom: 'Personne', nom: String(i + 1) },
    journal: [{ id: 'depart', montantNet: 1000 + i }],
    coffre: [
      { id: 'p1', nomFichier: 'releve-1.pdf' },
      { id: 'p2', nomFichier: 'releve-2.pdf' },
    ],
  };
}

// The page's side of a run. `cfg` holds the paths, the seed and whether the
// records are to be created first; `p` is the persistence bundle.
const CORPS = (cfg) => `
  const cfg = ${JSON.stringify(cfg)};
  ${SOURCE_PIECE}
  ${tirage.toString()}
  const natif = window.__ORV_NATIF__;
  for (const fin = Date.now() + 30000; !window.__ORV_STOCKAGE__ && Date.now() < fin; )
    await new Promise((r) => setTimeout(r, 20));
  const stockage = window.__ORV_STOCKAGE__;
  if (!stockage) throw new Error('le stockage du programme n’est pas lu');
  p.installerStockage(stockage);
  const ecrire = (chemin, octets) => natif.invoquerBrut('ecrire_fichier', octets,
    { 'x-orv-chemin': encodeURIComponent(chemin) });
  const texte = (v) => new TextEncoder().encode(JSON.stringify(v));
  const etat = (d) => ({ revision: d.revision ?? 0, journal: (d.journal ?? []).map((e) => e.id) });
  const ctx = { confirmer: async () => true, trierSante: async () => new Set() };

  stockage.setItem('velaune:dossier-sauvegarde', cfg.sauve);
  if (cfg.creer) {
    for (let i = 0; i < cfg.dossiers.length; i++) p.enregistrerDossiers(cfg.dossiers, i);
    if (!(await stockage.vider())) throw new Error('les dossiers de départ ne sont pas écrits');
  }
  const charge = p.chargerDossiers();
  let liste = charge.dossiers;
  let actif = charge.actif;
  const illisibles = charge.illisibles;
  await ecrire(cfg.debut, texte({
    dossiers: Object.fromEntries(liste.map((d) => [d.id, etat(d)])),
    corbeille: Object.fromEntries(p.listerCorbeille().map((e) => [e.id, etat(e.dossier)])),
    illisibles,
  }));

  const tirer = tirage(cfg.graine);
  const rapport = { operations: [], dossiers: {}, supprimes: [] };
  // Said at once on the console too, which does not go through the disk: the
  // report file waits behind the storage's writes, the console does not.
  const annoncer = (quoi) => console.log(cfg.marque + JSON.stringify(quoi));
  const noter = async (quoi) => {
    rapport.operations.push(quoi);
    await ecrire(cfg.rapport, texte(rapport));
  };
  const pieces = (marque) => [
    { nom: 'releve-1.pdf', data: piece(marque + '-1', cfg.taille) },
    { nom: 'attestation.pdf', data: piece(marque + '-2', Math.round(cfg.taille / 3)) },
  ];
  // Saved once the storage's write of the change has returned: what the pill calls "Sauvegardé".
  const enregistrer = async (i, d, quoi) => {
    liste = liste.map((x, j) => (j === i ? d : x));
    actif = i;
    const ok = p.enregistrerDossiers(liste, i, illisibles) && (await stockage.vider());
    if (ok) {
      rapport.dossiers[d.id] = etat(d);
      annoncer({ enregistre: d.id, etat: etat(d) });
    }
    return ok ? quoi : quoi + ' refusé';
  };

  for (let k = 0; k < cfg.operations; k++) {
    const r = tirer();
    const i = Math.floor(tirer() * liste.length);
    const d = liste[i];
    const marque = 'c' + cfg.course + '-' + k;
    if (r < 0.5) {
      // Typing: a burst of keystrokes, each one a change of the record saved at once
      // as the screens do, a few milliseconds apart; the burst is reported once written.
      const frappes = 1 + Math.floor(tirer() * 6);
      let suite = d;
      for (let f = 0; f < frappes; f++) {
        suite = { ...suite, revision: (suite.revision ?? 0) + 1, dateModif: new Date().toISOString(),
          journal: [...suite.journal, { id: marque + '-' + f, montantNet: 10 + k }] };
        liste = liste.map((x, j) => (j === i ? suite : x));
        p.enregistrerDossiers(liste, i, illisibles);
        await new Promise((r) => setTimeout(r, Math.floor(tirer() * 30)));
      }
      await noter(await enregistrer(i, suite, 'saisir ' + frappes));
    } else if (r < 0.65) {
      // A complete-record archive comes in: a new record, or a later version of one of the list.
      const neuf = tirer() < 0.5;
      const entrant = neuf
        ? { id: 'imp-' + marque, libelle: 'Import ' + marque, revision: 1, profil: { prenom: 'Import' },
            journal: [{ id: marque, montantNet: 1 }], coffre: [] }
        : { ...d, revision: (d.revision ?? 0) + 1, dateModif: new Date().toISOString(),
            journal: [...d.journal, { id: marque, montantNet: 2 }] };
      const docs = pieces(marque);
      entrant.coffre = [...(entrant.coffre ?? []), ...docs.map((x, j) => ({ id: marque + 'p' + j, nomFichier: x.nom }))];
      const octets = p.construireDossierComplet(entrant, docs, cfg.version);
      const fichier = new File([octets], entrant.libelle + '.zip');
      const issue = await p.chargerDansListe({ dossiers: liste, actif }, fichier, ctx);
      if (!issue.change) { await noter('importer refusé : ' + issue.message); continue; }
      liste = issue.dossiers;
      await noter(await enregistrer(issue.actif, issue.dossiers[issue.actif], 'importer'));
    } else if (r < 0.78) {
      const docs = [...pieces(marque), { nom: 'gros.pdf', data: piece(marque + '-3', cfg.tailleExport) }];
      const octets = p.construireDossierComplet(d, docs, cfg.version);
      let quoi = 'exporter';
      try { await ecrire(cfg.telechargements + '/' + d.id + '.zip', octets); }
      catch (e) { quoi = 'exporter refusé : ' + e.message; }
      await noter(quoi);
    } else if (r < 0.94) {
      const bilan = await p.sauvegarderTout(liste, cfg.version);
      await noter('sauvegarder ' + (bilan.ok ? bilan.ecrits + ' écrits' : bilan.raison));
    } else {
      const j = liste.findIndex((x) => String(x.id).startsWith('imp-'));
      if (j < 0) { await noter('supprimer : rien'); continue; }
      const id = liste[j].id;
      const s = await p.supprimerDossier(liste, actif, j, { illisibles });
      if (!s.ok) { await noter('supprimer refusé : ' + s.message); continue; }
      liste = s.dossiers;
      actif = s.actif;
      if (s.enregistre && (await stockage.vider())) {
        rapport.supprimes.push(id);
        annoncer({ supprime: id });
      }
      await noter('supprimer');
    }
  }
  await stockage.vider();
  return { operations: rapport.operations.length };
`;

/** Every file below these folders. */
function fichiersSous(...dossiers) {
  const trouves = [];
  const parcourir = (d) => {
    for (const e of readdirSync(d, { withFileTypes: true })) {
      const chemin = join(d, e.name);
      if (e.isDirectory()) parcourir(chemin);
      else if (e.isFile()) trouves.push(chemin);
    }
  };
  for (const d of dossiers) if (existsSync(d)) parcourir(d);
  return trouves;
}

/** The archives among `chemins` that do not open whole with their manifest. */
function archivesAbimees(chemins) {
  if (chemins.length === 0) return [];
  const sortie = execFileSync(
    '/usr/bin/python3',
    [
      '-c',
      `import json, sys, zipfile
for chemin in sys.argv[1:]:
    try:
        with zipfile.ZipFile(chemin) as z:
            assert z.testzip() is None
            noms = z.namelist()
            manifeste = 'orv-dossier.json' if 'orv-dossier.json' in noms else 'orv-dossier-bibliotheque.json'
            json.loads(z.read(manifeste))
    except Exception as e:
        print(chemin)`,
      ...chemins,
    ],
    { encoding: 'utf8' },
  );
  return sortie.split('\n').filter(Boolean);
}

/**
 * Runs the campaign: `coupures` kills, each at a seeded moment of a run of the
 * program. Gives the figures and the faults seen (one text each); `journal`
 * receives a line per kill.
 */
export async function campagneCoupures({ coupures, graine, journal = () => {} }) {
  const paquet = (await paquetPersistance()).script;
  const personnel = nouveauPersonnel();
  const h = personnel.home;
  const sauve = join(h, 'Sauvegardes');
  const telechargements = join(h, 'Téléchargements');
  const coffre = join(h, 'Documents', 'ORV Lumesse', 'documents');
  const magasin = join(personnel.env.XDG_DATA_HOME, DOSSIER_STOCKAGE);
  for (const d of [sauve, telechargements]) mkdirSync(d, { recursive: true });
  const dossiers = Array.from({ length: NOMBRE_DOSSIERS }, (_, i) => dossierInitial(i));
  for (const d of dossiers) {
    mkdirSync(join(coffre, cleCoffre(d)), { recursive: true });
    for (const [j, c] of d.coffre.entries())
      writeFileSync(join(coffre, cleCoffre(d), c.nomFichier), piece(`${d.id}-${j}`, TAILLE_PIECE));
  }

  /** What the page reported saved: id → { revision, journal }; and the ids it reported deleted. */
  const attendu = new Map(dossiers.map((d) => [d.id, { revision: 1, journal: ['depart'] }]));
  const supprimes = new Set();
  const fautes = [];
  const chiffres = {
    coupures: 0,
    survecues: 0,
    pendantEcriture: 0,
    temporairesVus: 0,
    perdus: 0,
    revenus: 0,
    abimes: 0,
    temporairesRestes: 0,
    temporairesEnAttente: 0,
  };
  let course = 0;

  /** The folders the program writes documents, archives and the mirror into. */
  function dossiersEcrits() {
    const sous = (d) =>
      existsSync(d)
        ? readdirSync(d, { withFileTypes: true })
            .filter((e) => e.isDirectory())
            .map((e) => join(d, e.name))
        : [];
    return [telechargements, sauve, magasin, ...sous(coffre), ...sous(join(sauve, 'documents'))].filter((d) =>
      existsSync(d),
    );
  }

  /** Resolves as soon as a temporary file of a write appears in one of those folders, or after `limite` ms. */
  function premiereEcriture(limite) {
    return new Promise((fin) => {
      const veilleurs = [];
      const finir = (vu) => {
        clearTimeout(minuteur);
        for (const v of veilleurs) v.close();
        fin(vu);
      };
      const minuteur = setTimeout(() => finir(false), limite);
      for (const d of dossiersEcrits()) {
        try {
          veilleurs.push(
            watch(d, (_, nom) => {
              if (String(nom).endsWith(SUFFIXE_TEMPORAIRE)) finir(true);
            }),
          );
        } catch {
          // a folder gone meanwhile
        }
      }
    });
  }

  /**
   * One run; killed `delai` ms after it began loading (then, with `pendantEcriture`,
   * at the first write it starts after that), or left to finish when `delai` is null.
   */
  async function courir(delai, { creer = false, pendantEcriture = false, limite = 0 } = {}) {
    course++;
    const debut = join(h, `debut-${course}.json`);
    const rapport = join(h, `rapport-${course}.json`);
    const sortie = join(h, `resultat-${course}.json`);
    const script = join(h, `course-${course}.js`);
    const cfg = {
      course,
      creer,
      dossiers: creer ? dossiers : [],
      graine: (graine + course * 7919) >>> 0,
      operations: OPERATIONS,
      taille: TAILLE_PIECE,
      tailleExport: TAILLE_EXPORT,
      version: VERSION,
      sauve,
      telechargements,
      debut,
      rapport,
      marque: MARQUE_CONSOLE,
    };
    writeFileSync(script, scriptResultat({ paquet, sortie, corps: CORPS(cfg) }));
    const env = {
      ...process.env,
      ...personnel.env,
      // An identifier of its own for each run: a run never meets the one before it,
      // still leaving the session bus after its kill, as the running instance.
      ORV_TEST_ID_APPLICATION: `fr.orv-lumesse.essai-coupures-${course}`,
      ORV_TEST_SCRIPT: script,
      ORV_TEST_CONSOLE: '1',
    };
    let enfant;
    const fin = lancer(env, [], { delai: 120000, surDepart: (p) => (enfant = p) });
    for (let i = 0; i < 4500 && !existsSync(debut) && enfant.exitCode === null; i++) await attendre(20);
    const t0 = Date.now();
    if (!existsSync(debut)) {
      const r = await fin;
      throw new Error(
        `la course ${course} n'a pas chargé ses dossiers (fin : ${r.code ?? r.signal}) : ${r.sortie}`,
      );
    }
    let cible = false;
    if (delai !== null) {
      await attendre(delai);
      if (pendantEcriture) cible = await premiereEcriture(limite);
      enfant.kill('SIGKILL');
    }
    const r = await fin;
    const ms = Date.now() - t0;
    await attendreFinProgramme(h);
    const lire = (f) => {
      if (!existsSync(f)) return null;
      try {
        return JSON.parse(readFileSync(f, 'utf8'));
      } catch {
        fautes.push(`course ${course} : ${relative(h, f)} est entamé`);
        return null;
      }
    };
    const resultat = lire(sortie);
    if (delai === null && (r.code !== 0 || resultat?.erreur || !resultat))
      throw new Error(`la course ${course} a échoué : ${resultat?.erreur ?? r.sortie}`);
    const annonces = [...r.sortie.matchAll(new RegExp(`${MARQUE_CONSOLE}(\\{.*\\})`, 'g'))].map((m) =>
      JSON.parse(m[1]),
    );
    return { charge: lire(debut), rapport: lire(rapport), annonces, ms, tue: r.signal === 'SIGKILL', cible };
  }

  /** Holds a run's load against what was reported saved before it. */
  function comparer(charge, quand) {
    if (!charge) return;
    for (const id of charge.illisibles) fautes.push(`${quand} : le dossier ${id} est illisible`);
    const tient = (lu, voulu) =>
      !!lu && lu.revision >= voulu.revision && voulu.journal.every((e, i) => lu.journal[i] === e);
    for (const [id, voulu] of attendu) {
      const lu = charge.dossiers[id];
      // A deletion cut before it was reported leaves the record in the bin, whole.
      if (!lu && tient(charge.corbeille[id], voulu)) {
        attendu.delete(id);
        continue;
      }
      if (!tient(lu, voulu)) {
        chiffres.perdus++;
        fautes.push(
          `${quand} : ${id} enregistré en révision ${voulu.revision}, relu ${lu ? `en révision ${lu.revision}` : 'absent'}`,
        );
      }
    }
    for (const id of supprimes)
      if (charge.dossiers[id]) {
        chiffres.revenus++;
        fautes.push(`${quand} : ${id}, supprimé, est revenu`);
      }
  }

  /** What a run said saved: its report file, then what it said on the console since, in order. */
  function retenir({ rapport, annonces }) {
    const supprimer = (id) => {
      attendu.delete(id);
      supprimes.add(id);
    };
    if (rapport) {
      for (const [id, e] of Object.entries(rapport.dossiers)) attendu.set(id, e);
      for (const id of rapport.supprimes) supprimer(id);
    }
    for (const a of annonces) {
      if (a.enregistre) {
        attendu.set(a.enregistre, a.etat);
        supprimes.delete(a.enregistre);
      } else if (a.supprime) supprimer(a.supprime);
    }
  }

  /** Every file under a final name opens whole; gives the temporary files left. */
  function verifierFichiers(quand) {
    const tous = fichiersSous(coffre, sauve, telechargements, magasin);
    const temporaires = tous.filter((f) => f.endsWith(SUFFIXE_TEMPORAIRE));
    const finals = tous.filter((f) => !f.endsWith(SUFFIXE_TEMPORAIRE));
    const abimes = [];
    if (existsSync(magasin) && (statSync(magasin).mode & 0o777) !== 0o700)
      fautes.push(`${quand} : le dossier du stockage n’est pas privé`);
    for (const f of finals.filter((x) => dirname(x) === magasin)) {
      if ((statSync(f).mode & 0o777) !== 0o600) fautes.push(`${quand} : ${relative(h, f)} n’est pas privé`);
      if (!entreeLisible(basename(f), readFileSync(f))) abimes.push(f);
    }
    const zips = finals.filter(
      (f) => (f.startsWith(sauve) || f.startsWith(telechargements)) && f.toLowerCase().endsWith('.zip'),
    );
    abimes.push(...archivesAbimees(zips));
    const pieces = finals.filter(
      (f) => (f.startsWith(coffre) || f.startsWith(join(sauve, 'documents'))) && !/\/[.⚠]/.test(f),
    );
    for (const f of pieces) if (!pieceEntiere(readFileSync(f))) abimes.push(f);
    for (const f of abimes) fautes.push(`${quand} : ${relative(h, f)} est à moitié écrit`);
    chiffres.abimes += abimes.length;
    return temporaires;
  }

  // The kills whose aftermath showed a fault: a kill's effects are seen on disk
  // right after it, and in what the next run loads.
  const fautives = new Set();
  const imputer = (coupure, avant) => {
    if (coupure !== null && fautes.length > avant) fautives.add(coupure);
  };
  try {
    // A first run creates the records and measures how long a whole run lasts.
    const etalon = await courir(null, { creer: true });
    comparer(etalon.charge, 'première course');
    retenir(etalon);
    verifierFichiers('première course');
    const tirer = tirage(graine);
    const delais = [];
    let derniere = null;
    for (let i = 0; i < coupures; i++) {
      // Every other kill waits, after its delay, for the next write to begin.
      const pendantEcriture = i % 2 === 1;
      const delai = Math.round(tirer() * etalon.ms * (pendantEcriture ? 0.6 : 1.1));
      delais.push(delai);
      let avant = fautes.length;
      const c = await courir(delai, { pendantEcriture, limite: etalon.ms });
      if (c.cible) chiffres.pendantEcriture++;
      comparer(c.charge, `course ${course}`);
      imputer(derniere, avant);
      retenir(c);
      chiffres.coupures++;
      avant = fautes.length;
      const temporaires = verifierFichiers(`coupure ${i + 1}`);
      chiffres.temporairesVus += temporaires.length;
      imputer(i, avant);
      derniere = i;
      journal(
        `coupure ${i + 1}/${coupures} : ${delai} ms${c.cible ? ' puis au début d’une écriture' : ''}, ${c.tue ? 'tué' : 'fini avant'} après ${c.rapport?.operations.length ?? 0} opérations, ${temporaires.length} fichiers temporaires`,
      );
    }
    // A whole run checks the last kill; then the leftovers, made stale, go at the next
    // run, from every folder that run writes a file into (a leftover goes when a new
    // file comes into its folder, or when the backup folder is marked at start). A
    // folder the run does not write into, such as that of a record whose import was
    // cut before it was saved, keeps its leftover until then: counted, not a fault.
    let avant = fautes.length;
    const fin = await courir(null);
    comparer(fin.charge, 'course finale');
    imputer(derniere, avant);
    retenir(fin);
    chiffres.survecues = chiffres.coupures - fautives.size;
    const restes = verifierFichiers('course finale');
    const vieux = (Date.now() - 11 * 60 * 1000) / 1000;
    for (const f of restes) utimesSync(f, vieux, vieux);
    const debutNettoyage = Date.now();
    const nettoyage = await courir(null);
    comparer(nettoyage.charge, 'course de nettoyage');
    const toujours = verifierFichiers('course de nettoyage').filter(
      (f) => statSync(f).mtimeMs / 1000 <= vieux + 1,
    );
    const dossierEcrit = (f) =>
      readdirSync(dirname(f), { withFileTypes: true }).some(
        (e) => e.isFile() && statSync(join(dirname(f), e.name)).mtimeMs >= debutNettoyage,
      );
    const restesFautifs = toujours.filter(dossierEcrit);
    chiffres.temporairesRestes = restesFautifs.length;
    chiffres.temporairesEnAttente = toujours.length - restesFautifs.length;
    for (const f of restesFautifs) fautes.push(`un fichier temporaire reste : ${relative(h, f)}`);
    return { graine, etalonMs: etalon.ms, delais, chiffres, fautes };
  } finally {
    personnel.supprimer();
  }
}
