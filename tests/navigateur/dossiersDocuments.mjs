// Realistic records for the documents screen: a household with its income lines,
// organisations, received letters and `n` documents of every kind, some linked to
// lines, a few with their file gone. Shared by the browser tests, the real-program
// test and the benchmark.

const MOIS = [
  'janvier',
  'février',
  'mars',
  'avril',
  'mai',
  'juin',
  'juillet',
  'août',
  'septembre',
  'octobre',
  'novembre',
  'décembre',
];

const MODELES = [
  {
    type: 'Fiches de paye',
    source: 'Employeur',
    nom: (a, m) => `bulletin_paie_${String(m + 1).padStart(2, '0')}_${a}.pdf`,
    mois: true,
  },
  { type: 'CAF', source: 'CAF', nom: (a, m) => `attestation_caf_${MOIS[m]}_${a}.pdf`, mois: true },
  {
    type: 'Banque',
    source: 'Crédit Local',
    nom: (a, m) => `releve_Credit_Local_${a}-${String(m + 1).padStart(2, '0')}.pdf`,
    mois: true,
  },
  {
    type: 'Logement',
    source: 'Bailleur',
    nom: (a, m) => `quittance_loyer_${String(m + 1).padStart(2, '0')}${a}.pdf`,
    mois: true,
  },
  { type: "Avis d'imposition", source: 'Impôts', nom: (a) => `avis_imposition_${a + 1}.pdf`, mois: false },
  { type: 'Énergie', source: 'Autre', nom: (a, m) => `facture_energie_${MOIS[m]}_${a}.jpg`, mois: true },
  {
    type: 'Santé / mutuelle',
    source: 'Mutuelle',
    nom: (a, m) => `decompte_mutuelle_${a}_${m + 1}.png`,
    mois: true,
  },
  {
    type: 'Contrats & assurances',
    source: 'Autre',
    nom: (a) => `contrat_assurance_habitation_${a}.pdf`,
    mois: false,
  },
];

const PERSONNES = ['adulte1', 'adulte1', 'adulte2', 'foyer', 'e_ines'];

/**
 * A household record with `n` documents, and the file names of its vault folder: every
 * entry's but the last `manquants`, and two files no entry names.
 */
export function dossierDocuments(n = 30, { manquants = 2, id = 'd_martin' } = {}) {
  const journal = [];
  for (let i = 0; i < 24; i++) {
    const annee = 2024 + Math.floor(i / 12);
    const mois = i % 12;
    journal.push({
      id: `l_sal_${i}`,
      sourceKey: 'salaire',
      annee,
      mois,
      ref: 'Salaire Atelier Durand',
      montantBrut: 2100,
      montantNet: 1640.52,
      personne: 'adulte1',
    });
    journal.push({
      id: `l_caf_${i}`,
      sourceKey: 'prestations',
      annee,
      mois,
      montantNet: 312.4,
      personne: 'foyer',
    });
  }
  const coffre = [];
  for (let i = 0; i < n; i++) {
    const modele = MODELES[i % MODELES.length];
    const rang = Math.floor(i / MODELES.length);
    const annee = 2025 - (rang % 2);
    const mois = (11 - (rang % 12) + 12) % 12;
    const lie =
      modele.type === 'Fiches de paye'
        ? [`l_sal_${(annee - 2024) * 12 + mois}`]
        : modele.type === 'CAF' && i % 3 === 1
          ? [
              `l_caf_${(annee - 2024) * 12 + mois}`,
              `l_caf_${(annee - 2024) * 12 + ((mois + 11) % 12)}`,
              `l_caf_${(annee - 2024) * 12 + ((mois + 10) % 12)}`,
            ]
          : [];
    coffre.push({
      id: `doc_${String(i).padStart(5, '0')}`,
      nomFichier:
        n > 200
          ? `${i}_${modele.nom(annee, mois)}`
          : modele.nom(annee, mois).replace('.', i >= MODELES.length ? `_${rang}.` : '.'),
      sousDossier: 'Léa Martin__d_martin',
      source: modele.source,
      type: modele.type,
      periode: { annee: String(modele.mois ? annee : annee), mois: modele.mois ? MOIS[mois] : '' },
      montant: modele.type === 'Fiches de paye' ? '1 640,52 €' : '',
      note: i % 7 === 3 ? "À montrer à l'assistante sociale" : '',
      personneId: PERSONNES[i % PERSONNES.length],
      ecritureIds: lie,
      ecritureId: lie[0] ?? null,
      dateAjout: new Date(Date.UTC(2025, 0, 1) + i * 3600e3).toISOString(),
    });
  }
  const courriersRecus = [
    {
      id: 'cr1',
      dateReception: '2025-03-12',
      expediteur: 'caisse',
      titre: 'Attestation de la CAF',
      note: '',
      docId: coffre[1]?.id ?? null,
    },
    {
      id: 'cr2',
      dateReception: '2025-05-02',
      expediteur: 'Syndic Horizon',
      titre: 'Appel de fonds',
      note: 'À payer avant le 30',
      docId: null,
    },
  ];
  const dossier = {
    id,
    libelle: 'Léa Martin',
    profil: {
      civilite: 'Mme',
      prenom: 'Léa',
      nom: 'Martin',
      organismes: [
        { type: 'banque', nom: 'Crédit Local' },
        { type: 'caf', nom: 'CAF' },
      ],
      courriersRecus,
      foyer: {
        situation: 'couple_libre',
        adulte2: { prenom: 'Sam', nom: 'Martin', lien: 'concubin', periodes: [{ de: '2018-01', a: null }] },
        enfants: [
          {
            id: 'e_ines',
            prenom: 'Inès',
            naissance: '2014-02-11',
            garde: 'charge',
            periodes: [{ de: '2014-02', a: null }],
          },
        ],
        autresPersonnes: [],
        anciens: [],
        tailleManuelle: null,
        notes: '',
      },
    },
    journal,
    coffre,
  };
  const fichiers = [
    ...coffre.slice(0, Math.max(0, coffre.length - manquants)).map((p) => p.nomFichier),
    'scan_2025-04-18.pdf',
    'Attestation employeur.pdf',
  ];
  return { dossier, fichiers };
}
