// Shared pieces of the interface benchmarks: module loading through Vite's
// module runner, a record of ten years, and the median of repeated timings.

import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';
import { runnerImport } from 'vite';

export const racine = resolve(dirname(fileURLToPath(import.meta.url)), '..');

/** Imports a TypeScript module of the interface. */
export const charger = async (chemin) =>
  (await runnerImport(resolve(racine, chemin), { configFile: false, root: racine, logLevel: 'error' }))
    .module;

/**
 * A record of ten years: 3,000 income lines (25 a month, or `lignesParMois`), 120
 * months of charge snapshots, 200 documents, a household of 5 with changes (not normalised).
 */
export function dossierDixAns({ lignesParMois = 25 } = {}) {
  const sources = ['salaire', 'prestations', 'logement', 'chomage', 'activite', 'pension_alim'];
  const personnes = ['adulte1', 'adulte2', 'e_aine', 'e_cadet', 'p_mamie', 'foyer'];
  const journal = [];
  for (let i = 0; i < 120 * lignesParMois; i++) {
    const mois = i % 120; // the same number of lines each month over ten years
    const annee = 2015 + Math.floor(mois / 12) + 1;
    journal.push({
      id: `l_${i}`,
      sourceKey: sources[i % sources.length],
      annee,
      mois: mois % 12,
      date: `${annee}-${String((mois % 12) + 1).padStart(2, '0')}-05`,
      ref: `Versement ${i}`,
      montantBrut: 100 + (i % 37) * 13.5,
      montantNet: i % 11 === 0 ? '' : 80 + (i % 37) * 10.25,
      personne: personnes[i % personnes.length],
      ...(i % 6 === 4 ? { regime: 'Services (BIC)', activite: 'Atelier', couleur: '#0071e3' } : {}),
    });
  }
  const modele = [
    {
      id: 'chg_loyer',
      cle: 'loyer',
      libelle: 'Loyer / prêt',
      montantDefaut: 720,
      compte: true,
      jourPrelevement: 5,
    },
    { id: 'chg_energie', cle: 'energie', libelle: 'Énergie, eau', montantDefaut: 140, compte: true },
    { id: 'chg_telecom', cle: 'telecom', libelle: 'Tél., internet', montantDefaut: 45, compte: true },
    { id: 'chg_assur', cle: 'assur', libelle: 'Assurances, mutuelle', montantDefaut: 95, compte: true },
    { id: 'chg_transport', cle: 'transport', libelle: 'Transport', montantDefaut: 80, compte: false },
    { id: 'chg_alim', cle: 'alim', libelle: 'Alimentation', montantDefaut: 450, compte: false },
    { id: 'chg_credits', cle: 'credits', libelle: 'Crédits, dettes', montantDefaut: 120, compte: true },
    { id: 'chg_autres', cle: 'autres', libelle: 'Autres', montantDefaut: 60, compte: true },
  ];
  const snapshots = {};
  for (let m = 0; m < 120; m++) {
    const annee = 2016 + Math.floor(m / 12);
    snapshots[`${annee}-${String(m % 12).padStart(2, '0')}`] = modele.map((l) => ({
      id: l.id,
      libelle: l.libelle,
      montant: l.montantDefaut - 30 + (m % 7) * 5,
      compte: l.compte,
    }));
  }
  const coffre = [];
  for (let i = 0; i < 200; i++) {
    coffre.push({
      id: `doc_${i}`,
      nomFichier: `piece-${i}.pdf`,
      sousDossier: 'Famille L__d_abc',
      source: 'CAF',
      type: i % 5 === 0 ? 'Fiches de paye' : 'Banque',
      periode: { mois: 'mars', annee: String(2016 + (i % 10)) },
      montant: i * 3,
      note: '',
      personneId: personnes[i % 5],
      ecritureIds: [`l_${i * 15}`],
      ecritureId: `l_${i * 15}`,
      dateAjout: '2024-01-01T10:00:00.000Z',
    });
  }
  const foyer = {
    situation: 'couple_libre',
    adulte2: {
      prenom: 'Sam',
      nom: 'L',
      lien: 'concubin',
      revenusAuJournal: true,
      periodes: [{ de: '2017-04', a: null }],
    },
    enfants: [
      {
        id: 'e_aine',
        prenom: 'Inès',
        naissance: '2009-02-11',
        garde: 'alternee',
        periodes: [
          { de: null, a: '2021-08', garde: 'charge' },
          { de: '2021-09', a: null, garde: 'alternee' },
        ],
      },
      {
        id: 'e_cadet',
        prenom: 'Tom',
        naissance: '2018-07-30',
        garde: 'charge',
        periodes: [{ de: '2018-07', a: null }],
      },
    ],
    autresPersonnes: [
      {
        id: 'p_mamie',
        prenom: 'Jeanne',
        lien: 'Grand-mère',
        aCharge: true,
        periodes: [{ de: '2022-01', a: '2024-06' }],
      },
    ],
    tailleManuelle: null,
    horsStructure: 0,
    notes: '',
    anciens: [],
  };
  return {
    id: 'd_bench',
    libelle: 'Famille L',
    profil: { prenom: 'Lina', nom: 'L', tailleFoyer: 4.5, foyer, organismes: [{ type: 'caf', nom: 'CAF' }] },
    journal,
    coffre,
    depenses: { modele, snapshots, chargesMigrees: true },
    epargne: { montant: 1500, mouvements: [{ id: 'mvt_a', date: '2024-01-01', montant: 1500 }] },
    objectifs: [{ id: 'o_1', libelle: 'Vacances', cible: 1200, actuel: 300, echeance: '2026-07' }],
  };
}

/**
 * The quick mode the test suite runs every benchmark in (ORV_BANC_RAPIDE=1):
 * one short iteration of each measure, figures not judged.
 */
export const rapide = process.env.ORV_BANC_RAPIDE === '1';

/** Median time in ms of `tours` calls (one in the quick mode), after a warm-up. */
export function mediane(fonction, tours) {
  if (rapide) tours = 1;
  for (let i = 0; i < Math.min(50, tours); i++) fonction(i); // warm-up
  const temps = [];
  for (let i = 0; i < tours; i++) {
    const t0 = performance.now();
    fonction(i);
    temps.push(performance.now() - t0);
  }
  temps.sort((a, b) => a - b);
  return temps[Math.floor(temps.length / 2)];
}
