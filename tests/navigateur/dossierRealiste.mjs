// A record as a family's would be after a year of use, for the screens' browser and
// real-program tests and their screenshots: fourteen months of pay, family benefits
// and housing help, charges, documents proving some payments, received letters,
// a debt plan with an unticked instalment, goals and milestones. Dates are relative
// to a "today": by default the fixed day the browser tests use, 15 June 2025.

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

/** The local day n days after a date, YYYY-MM-DD. */
function jour(date, n) {
  const d = new Date(date.getFullYear(), date.getMonth(), date.getDate() + n);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

/** The calendar-month text YYYY-MM of a month index (year × 12 + 0-based month). */
const cle = (index) => `${Math.floor(index / 12)}-${String((index % 12) + 1).padStart(2, '0')}`;

export function dossierRealiste(aujourdhui = AUJOURDHUI) {
  const courant = aujourdhui.getFullYear() * 12 + aujourdhui.getMonth();
  const journal = [];
  const coffre = [];
  // The fourteen months before this one, then the first pay of this month.
  for (let i = 0; i < 14; i++) {
    const index = courant - 14 + i;
    const annee = Math.floor(index / 12);
    const mois = index % 12;
    const c = cle(index);
    const net = 1480 + ((i * 37) % 90);
    journal.push({
      id: `sal-${c}`,
      sourceKey: 'salaire',
      annee,
      mois,
      date: `${c}-28`,
      ref: `Bulletin ${MOIS[mois]}`,
      montantBrut: i % 5 === 3 ? '' : Math.round(net * 1.28),
      montantNet: net,
      personne: 'adulte1',
    });
    journal.push({
      id: `caf-${c}`,
      sourceKey: 'prestations',
      annee,
      mois,
      date: `${c}-05`,
      ref: 'Allocations familiales',
      montantBrut: 148.52,
    });
    journal.push({
      id: `apl-${c}`,
      sourceKey: 'logement',
      annee,
      mois,
      date: `${c}-05`,
      ref: 'APL',
      montantBrut: 212,
    });
    if (i % 3 !== 1) {
      coffre.push({
        id: `doc-paie-${c}`,
        nomFichier: `bulletin-${c}.pdf`,
        type: 'Fiche de paye',
        source: 'Employeur',
        periode: { annee: String(annee), mois: MOIS[mois] },
        personneId: 'adulte1',
        ecritureIds: [`sal-${c}`],
        ecritureId: `sal-${c}`,
        dateAjout: `${c}-29T18:00:00.000Z`,
      });
    }
  }
  const [an, mo] = [Math.floor(courant / 12), courant % 12];
  journal.push({
    id: `sal-${cle(courant)}`,
    sourceKey: 'salaire',
    annee: an,
    mois: mo,
    date: `${cle(courant)}-12`,
    ref: 'Acompte juin',
    montantBrut: 640,
    montantNet: 500,
    personne: 'adulte1',
  });
  journal.push({
    id: 'autre-prime',
    sourceKey: 'autre',
    autreLabel: 'Prime de fin d’année',
    annee: Math.floor((courant - 6) / 12),
    mois: (courant - 6) % 12,
    ref: 'Prime exceptionnelle',
    montantNet: 228.67,
    personne: 'foyer',
  });
  coffre.push({
    id: 'doc-caf',
    nomFichier: 'attestation-caf.pdf',
    type: 'Notification / décision',
    source: 'CAF',
    periode: { annee: String(Math.floor((courant - 3) / 12)) },
    personneId: null,
    ecritureIds: [1, 2, 3].map((k) => `caf-${cle(courant - 2 - k)}`),
    ecritureId: `caf-${cle(courant - 5)}`,
    dateAjout: `${cle(courant - 2)}-02T09:00:00.000Z`,
  });
  coffre.push({
    id: 'doc-libre',
    nomFichier: 'releve-mai.pdf',
    type: 'Relevé / décompte',
    source: 'Banque',
    periode: { annee: String(Math.floor((courant - 1) / 12)), mois: MOIS[(courant - 1) % 12] },
    personneId: 'adulte1',
    ecritureIds: [],
    ecritureId: null,
    dateAjout: `${cle(courant)}-02T09:00:00.000Z`,
  });
  coffre.push({
    id: 'doc-courrier',
    nomFichier: 'courrier-caf.pdf',
    type: 'Courrier',
    source: 'CAF',
    periode: { annee: String(Math.floor((courant - 3) / 12)), mois: MOIS[(courant - 3) % 12] },
    personneId: null,
    ecritureIds: [],
    ecritureId: null,
    dateAjout: `${cle(courant - 3)}-12T09:00:00.000Z`,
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
      annee: aujourdhui.getFullYear(),
      activites: [],
      foyer: {
        situation: 'separe',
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
            periodes: [{ de: cle(courant - 9), a: null, garde: 'alternee' }],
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
          dateReception: `${cle(courant - 3)}-12`,
          titre: 'Révision des droits',
          note: 'Nouveau montant le mois prochain',
          expediteur: 'caisse',
          docId: 'doc-courrier',
        },
        {
          id: 'cr2',
          dateReception: `${cle(courant - 7)}-04`,
          titre: 'Avis de taxe d’habitation',
          note: '',
          expediteur: 'Mairie',
        },
      ],
      jalons: [
        {
          id: 'jal_a1b2c3d',
          mois: cle(courant - 9),
          nature: 'foyer',
          texte: 'Tom vient une semaine sur deux',
        },
        { id: 'jal_e4f5g6h', mois: cle(courant - 4), nature: 'sante', texte: 'Arrêt de travail dix jours' },
      ],
      echeances: {},
      rdvPerso: [
        {
          id: 'rdv_1',
          type: 'as',
          titre: 'Rendez-vous avec Mme Roux',
          date: jour(aujourdhui, 5),
          heure: '10:00',
        },
      ],
    },
    journal,
    coffre,
    depenses: { modele, snapshots: {}, chargesMigrees: true },
    epargne: { montant: 850, mouvements: [{ id: 'mvt_1', date: `${cle(courant - 6)}-01`, montant: 850 }] },
    objectifs: [
      { id: 'o_vac', libelle: 'Vacances d’été', cible: 900, actuel: 420, echeance: cle(courant + 1) },
    ],
    dettes: [
      {
        id: 'dt_edf',
        creancier: 'Fournisseur d’énergie',
        montantInitial: 360,
        echeancier: [
          { date: jour(aujourdhui, -56), montant: 60, fait: true },
          { date: jour(aujourdhui, -26), montant: 60, fait: false },
          { date: jour(aujourdhui, 5), montant: 60, fait: false },
        ],
      },
    ],
    reglages: { modeSaisie: 'rapide' },
    demo: false,
  };
}
