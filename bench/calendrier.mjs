// Benchmark of the calendar engine on a ten-year record.
// Run from the repository root:   node bench/calendrier.mjs
// (ORV_BANC_RAPIDE=1: one short iteration of each, as the test suite runs it.)
//
// The record of bench/outils.mjs (3,000 income lines over ten years) gets 50 debts
// of two years of instalments each, 30 contracts with their reminder on, 200
// appointments, 120 letters awaiting an answer and a year of done-marks. Prints
// the median time of `evenementsCalendrier` for one month, for one year and for
// the whole record, beside a baseline measured in the same run: a JSON round trip
// of the same record. Target: one month ≤ 20 ms.

import { charger, dossierDixAns, mediane } from './outils.mjs';

const rapide = process.env.ORV_BANC_RAPIDE === '1';
const { evenementsCalendrier } = await charger('interface/courriers/calendrier.ts');

const env = { maintenant: () => new Date(2025, 5, 15, 12), aleatoire: () => 0.5 };
const iso = (a, m, j) => `${a}-${String(m).padStart(2, '0')}-${String(j).padStart(2, '0')}`;

function dossierCalendrier() {
  const d = dossierDixAns();
  d.revModele = [
    { id: 'r1', jourPaye: 28, netAttendu: 1450, ref: 'Atelier' },
    { id: 'r2', jourPaye: 5, netAttendu: 320 },
  ];
  d.depenses.modele = d.depenses.modele.map((c, i) => ({ ...c, jourPrelevement: 1 + ((i * 4) % 28) }));
  d.dettes = Array.from({ length: 50 }, (_, i) => ({
    id: `det_${i}`,
    creancier: `Créancier ${i}`,
    personneId: null,
    montantInitial: 2400,
    note: '',
    noteId: null,
    cloture: null,
    echeancier: Array.from({ length: 24 }, (_, k) => {
      const index = (2016 + (i % 10)) * 12 + k;
      return { date: iso(Math.floor(index / 12), (index % 12) + 1, 5), montant: 100, fait: k < 12 };
    }),
  }));
  d.contrats = Array.from({ length: 30 }, (_, i) => ({
    id: `ct_${i}`,
    type: ['auto', 'habitation', 'energie', 'tel', 'eau'][i % 5],
    fournisseur: `Fournisseur ${i}`,
    refClient: `REF-${i}`,
    echeance: iso(2016 + (i % 10), 1 + (i % 12), 10),
    rappel: true,
    ouFactures: 'espace client',
    personneId: null,
    note: '',
  }));
  d.courriersEnvoyes = Array.from({ length: 120 }, (_, i) => ({
    id: `c_${i}`,
    suivi: iso(2016 + Math.floor(i / 12), 1 + (i % 12), 20),
    statut: i % 3 === 0 ? 'repondu' : 'envoye',
    destinataireNom: `Organisme ${i}`,
    objet: 'Relance',
  }));
  const echeances = {};
  d.profil.rdvPerso = Array.from({ length: 200 }, (_, i) => {
    const date = iso(2016 + Math.floor(i / 20), 1 + (i % 12), 1 + (i % 28));
    if (i % 2 === 0) echeances[`rdv_${i}@${date}`] = { fait: true, le: date, faitLe: 1, t: 'RDV' };
    return { id: `rdv_${i}`, titre: `Rendez-vous ${i}`, type: 'as', date, heure: '10:00', lieu: 'CCAS' };
  });
  d.profil.echeances = echeances;
  return d;
}

const dossier = dossierCalendrier();
const tours = rapide ? 1 : 400;
const base = mediane(() => JSON.parse(JSON.stringify(dossier)), rapide ? 1 : 200);
const mois = mediane(() => evenementsCalendrier(dossier, { du: '2025-06-01', au: '2025-06-30', env }), tours);
const annee = mediane(
  () => evenementsCalendrier(dossier, { du: '2025-01-01', au: '2025-12-31', env }),
  tours,
);
const tout = mediane(() => evenementsCalendrier(dossier, { env }), rapide ? 1 : 200);
const nombres = [
  evenementsCalendrier(dossier, { du: '2025-06-01', au: '2025-06-30', env }).length,
  evenementsCalendrier(dossier, { du: '2025-01-01', au: '2025-12-31', env }).length,
  evenementsCalendrier(dossier, { env }).length,
];

const lignes = [
  ['JSON round trip (baseline)', base, null, null],
  ['evenementsCalendrier, one month', mois, 20, nombres[0]],
  ['evenementsCalendrier, one year', annee, null, nombres[1]],
  ['evenementsCalendrier, whole record', tout, null, nombres[2]],
];
console.log(
  `record: ${dossier.journal.length} lines, ${dossier.dettes.length} debts, ${dossier.contrats.length} contracts, ${dossier.profil.rdvPerso.length} appointments${rapide ? ' (quick mode: figures not judged)' : ''}`,
);
console.log(
  'operation'.padEnd(40),
  'events'.padStart(7),
  'median ms'.padStart(10),
  'ratio'.padStart(8),
  'target'.padStart(8),
);
for (const [nom, ms, cible, n] of lignes) {
  console.log(
    nom.padEnd(40),
    (n === null ? '' : String(n)).padStart(7),
    ms.toFixed(3).padStart(10),
    (ms / base).toFixed(3).padStart(8),
    (cible === null ? '' : `≤ ${cible}`).padStart(8),
  );
}
