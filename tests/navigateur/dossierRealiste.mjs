// A record as a family's would be after a year of use, for the screens' browser and
// real-program tests and their screenshots: fourteen months of pay, family benefits
// and housing help, charges, documents proving some payments, received letters,
// a debt plan with an unticked instalment, goals and milestones. Dates are relative
// to the fixed "today" the tests use: 15 June 2025.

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

export const AUJOURDHUI = new Date(2025, 5, 15, 12);

export function dossierRealiste() {
  const journal = [];
  const coffre = [];
  // April 2024 to May 2025, then the first pay of June.
  for (let i = 0; i < 14; i++) {
    const index = 2024 * 12 + 3 + i;
    const annee = Math.floor(index / 12);
    const mois = index % 12;
    const cle = `${annee}-${String(mois + 1).padStart(2, '0')}`;
    const net = 1480 + ((i * 37) % 90);
    journal.push({
      id: `sal-${cle}`,
      sourceKey: 'salaire',
      annee,
      mois,
      date: `${cle}-28`,
      ref: `Bulletin ${MOIS[mois]}`,
      montantBrut: i % 5 === 3 ? '' : Math.round(net * 1.28),
      montantNet: net,
      personne: 'adulte1',
    });
    journal.push({
      id: `caf-${cle}`,
      sourceKey: 'prestations',
      annee,
      mois,
      date: `${cle}-05`,
      ref: 'Allocations familiales',
      montantBrut: 148.52,
    });
    journal.push({
      id: `apl-${cle}`,
      sourceKey: 'logement',
      annee,
      mois,
      date: `${cle}-05`,
      ref: 'APL',
      montantBrut: 212,
    });
    if (i % 3 !== 1) {
      coffre.push({
        id: `doc-paie-${cle}`,
        nomFichier: `bulletin-${cle}.pdf`,
        type: 'Fiche de paye',
        source: 'Employeur',
        periode: { annee: String(annee), mois: MOIS[mois] },
        personneId: 'adulte1',
        ecritureIds: [`sal-${cle}`],
        ecritureId: `sal-${cle}`,
        dateAjout: `${cle}-29T18:00:00.000Z`,
      });
    }
  }
  journal.push({
    id: 'sal-2025-06',
    sourceKey: 'salaire',
    annee: 2025,
    mois: 5,
    date: '2025-06-12',
    ref: 'Acompte juin',
    montantBrut: 640,
    montantNet: 500,
    personne: 'adulte1',
  });
  journal.push({
    id: 'autre-2025-02',
    sourceKey: 'autre',
    autreLabel: 'Prime de Noël',
    annee: 2024,
    mois: 11,
    ref: 'Prime exceptionnelle',
    montantNet: 228.67,
    personne: 'foyer',
  });
  coffre.push({
    id: 'doc-caf-2025',
    nomFichier: 'attestation-caf-2025.pdf',
    type: 'Notification / décision',
    source: 'CAF',
    periode: { annee: '2025' },
    personneId: null,
    ecritureIds: ['caf-2025-01', 'caf-2025-02', 'caf-2025-03'],
    ecritureId: 'caf-2025-01',
    dateAjout: '2025-04-02T09:00:00.000Z',
  });
  coffre.push({
    id: 'doc-libre',
    nomFichier: 'releve-mai.pdf',
    type: 'Relevé / décompte',
    source: 'Banque',
    periode: { annee: '2025', mois: 'mai' },
    personneId: 'adulte1',
    ecritureIds: [],
    ecritureId: null,
    dateAjout: '2025-06-02T09:00:00.000Z',
  });
  coffre.push({
    id: 'doc-courrier',
    nomFichier: 'courrier-caf.pdf',
    type: 'Courrier',
    source: 'CAF',
    periode: { annee: '2025', mois: 'mars' },
    personneId: null,
    ecritureIds: [],
    ecritureId: null,
    dateAjout: '2025-03-12T09:00:00.000Z',
  });

  const modele = [
    {
      id: 'chg_loyer',
      cle: 'loyer',
      libelle: 'Loyer / prêt',
      montantDefaut: 720,
      compte: true,
      jourPrelevement: 5,
    },
    {
      id: 'chg_energie',
      cle: 'energie',
      libelle: 'Énergie, eau',
      montantDefaut: 96,
      compte: true,
      jourPrelevement: 10,
    },
    { id: 'chg_telecom', cle: 'telecom', libelle: 'Tél., internet', montantDefaut: 45, compte: true },
    { id: 'chg_assur', cle: 'assur', libelle: 'Assurances, mutuelle', montantDefaut: 68, compte: true },
    { id: 'chg_transport', cle: 'transport', libelle: 'Transport', montantDefaut: 75, compte: false },
    { id: 'chg_alim', cle: 'alim', libelle: 'Alimentation', montantDefaut: 430, compte: false },
    { id: 'chg_credits', cle: 'credits', libelle: 'Crédits, dettes', montantDefaut: 60, compte: true },
    { id: 'chg_autres', cle: 'autres', libelle: 'Autres', montantDefaut: 40, compte: true },
  ];

  return {
    id: 'd_realiste_1',
    libelle: 'Nadia Martin',
    profil: {
      civilite: 'Mme',
      prenom: 'Nadia',
      nom: 'MARTIN',
      srcSalaire: true,
      srcInterim: false,
      srcIndep: false,
      srcChomage: false,
      logement: 'locataire',
      tailleFoyer: 3,
      annee: 2025,
      activites: [],
      foyer: {
        situation: 'parent_isole',
        adulte2: null,
        enfants: [
          {
            id: 'e_lina',
            prenom: 'Lina',
            naissance: '2015-03-02',
            garde: 'charge',
            periodes: [{ de: null, a: null }],
          },
          {
            id: 'e_tom',
            prenom: 'Tom',
            naissance: '2019-10-21',
            garde: 'alternee',
            periodes: [{ de: '2024-09', a: null, garde: 'alternee' }],
          },
        ],
        autresPersonnes: [],
        anciens: [],
        tailleManuelle: null,
        notes: '',
      },
      organismes: [
        {
          id: 'org_as',
          type: 'Accompagnement social',
          famille: 'accompagnant',
          nom: 'Mme Roux',
          tel: '05 56 00 12 34',
        },
        { id: 'org_caf', type: 'CAF', nom: 'CAF de la Gironde' },
      ],
      courriersRecus: [
        {
          id: 'cr1',
          dateReception: '2025-03-12',
          titre: 'Révision des droits',
          note: 'Nouveau montant à partir d’avril',
          expediteur: 'caisse',
          docId: 'doc-courrier',
        },
        {
          id: 'cr2',
          dateReception: '2024-11-04',
          titre: 'Avis de taxe d’habitation',
          note: '',
          expediteur: 'Mairie',
        },
      ],
      jalons: [
        { id: 'jal_a1b2c3d', mois: '2024-09', nature: 'foyer', texte: 'Tom vient une semaine sur deux' },
        { id: 'jal_e4f5g6h', mois: '2025-02', nature: 'sante', texte: 'Arrêt de travail dix jours' },
      ],
      echeances: {},
      rdvPerso: [
        { id: 'rdv_1', type: 'as', titre: 'Rendez-vous avec Mme Roux', date: '2025-06-20', heure: '10:00' },
      ],
    },
    journal,
    coffre,
    depenses: { modele, snapshots: {}, chargesMigrees: true },
    epargne: { montant: 850, mouvements: [{ id: 'mvt_1', date: '2024-12-01', montant: 850 }] },
    objectifs: [{ id: 'o_vac', libelle: 'Vacances d’été', cible: 900, actuel: 420, echeance: '2025-07' }],
    dettes: [
      {
        id: 'dt_edf',
        creancier: 'Fournisseur d’énergie',
        montantInitial: 360,
        echeancier: [
          { date: '2025-04-20', montant: 60, fait: true },
          { date: '2025-05-20', montant: 60, fait: false },
          { date: '2025-06-20', montant: 60, fait: false },
        ],
      },
    ],
    reglages: { modeSaisie: 'rapide' },
    demo: false,
  };
}
