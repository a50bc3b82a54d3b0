// A household's record after fourteen months of use, for the household, budget and
// contacts screens' browser and real-program tests and their screenshots: a second
// adult who left three months ago, a child in alternating custody and a dependent
// one, pay and benefits, counted and personal charges, savings and envelopes,
// organisations and a social worker, dated notes, references, a debt and an
// appointment. Dates are relative to the "today" given.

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

/** The calendar-month text YYYY-MM of a month index (year × 12 + 0-based month). */
const cle = (index: number) => `${Math.floor(index / 12)}-${String((index % 12) + 1).padStart(2, '0')}`;

/** The local day n days after a date, YYYY-MM-DD. */
function jour(date: Date, n: number): string {
  const d = new Date(date.getFullYear(), date.getMonth(), date.getDate() + n);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

export function dossierFoyer(aujourdhui: Date) {
  const courant = aujourdhui.getFullYear() * 12 + aujourdhui.getMonth();
  const depart = courant - 3;
  const journal: Record<string, unknown>[] = [];
  const coffre: Record<string, unknown>[] = [];
  for (let i = 0; i < 14; i++) {
    const index = courant - 14 + i;
    const annee = Math.floor(index / 12);
    const mois = index % 12;
    const c = cle(index);
    journal.push({
      id: `sal-${c}`,
      sourceKey: 'salaire',
      annee,
      mois,
      date: `${c}-28`,
      ref: `Bulletin ${MOIS[mois]}`,
      montantBrut: 1890,
      montantNet: 1452 + ((i * 23) % 60),
      personne: 'adulte1',
    });
    journal.push({
      id: `cho-${c}`,
      sourceKey: 'chomage',
      annee,
      mois,
      date: `${c}-03`,
      ref: 'Allocation',
      montantBrut: 1010,
      montantNet: 905,
      personne: 'adulte2',
    });
    journal.push({
      id: `caf-${c}`,
      sourceKey: 'prestations',
      annee,
      mois,
      ref: 'Allocations familiales',
      montantBrut: 148.52,
    });
    journal.push({ id: `apl-${c}`, sourceKey: 'logement', annee, mois, ref: 'APL', montantBrut: 212 });
    if (i % 4 === 0) {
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
  journal.push({
    id: `sal-${cle(courant)}`,
    sourceKey: 'salaire',
    annee: Math.floor(courant / 12),
    mois: courant % 12,
    ref: 'Acompte',
    montantBrut: 640,
    montantNet: 500,
    personne: 'adulte1',
  });

  const modele = [
    {
      id: 'chg_loyer',
      cle: 'loyer',
      libelle: 'Loyer / prêt',
      montantDefaut: 690,
      compte: true,
      jourPrelevement: 5,
    },
    {
      id: 'chg_energie',
      cle: 'energie',
      libelle: 'Énergie, eau',
      montantDefaut: 104,
      compte: true,
      jourPrelevement: 12,
    },
    { id: 'chg_telecom', cle: 'telecom', libelle: 'Tél., internet', montantDefaut: 39.99, compte: true },
    { id: 'chg_assur', cle: 'assur', libelle: 'Assurances, mutuelle', montantDefaut: 72, compte: true },
    { id: 'chg_credits', cle: 'credits', libelle: 'Crédits, dettes', montantDefaut: 60, compte: true },
    {
      id: 'chg_alim',
      cle: 'alim',
      libelle: 'Alimentation',
      montantDefaut: 520,
      compte: false,
      partageable: true,
    },
    { id: 'chg_transport', cle: 'transport', libelle: 'Transport', montantDefaut: 64, compte: false },
    { id: 'd_m3k2s9a', libelle: 'Cantine et activités', montantDefaut: 85, compte: true },
  ];

  return {
    id: 'd_foyer_roux',
    libelle: 'Inès Roux',
    profil: {
      civilite: 'Madame',
      prenom: 'Inès',
      nom: 'ROUX',
      naissance: '1988-09-12',
      tel: '06 12 34 56 78',
      email: 'ines.roux@exemple.fr',
      adresse: '12 rue des Lilas, 33000 Bordeaux',
      logement: 'locataire',
      refDossier: 'CAF 1234567',
      refDossierOrganisme: 'CAF de la Gironde',
      autresReferences: [{ id: 'ref_sp1', ref: 'DOS-2024-118', organisme: 'Secours populaire' }],
      srcSalaire: true,
      srcInterim: false,
      srcIndep: true,
      srcChomage: false,
      annee: aujourdhui.getFullYear(),
      tailleFoyer: 2.5,
      situationFam: '',
      activites: [
        {
          id: 'act_couture',
          alias: 'Couture et retouches',
          personneId: 'adulte1',
          regime: 'Services (BIC)',
          couleur: '#af52de',
          dateOuverture: '2024-03-01',
          dateFermeture: '',
        },
      ],
      foyer: {
        situation: 'separe',
        adulte2: {
          civilite: 'Monsieur',
          prenom: 'Karim',
          nom: 'BENALI',
          naissance: '1985-02-20',
          tel: '07 61 22 33 44',
          email: '',
          adresse: '',
          lien: 'conjoint',
          revenusAuJournal: true,
          periodes: [{ de: null, a: cle(depart) }],
        },
        enfants: [
          {
            id: 'e_lina',
            prenom: 'Lina',
            nom: 'BENALI',
            naissance: '2015-04-10',
            garde: 'alternee',
            periodes: [
              { de: null, a: cle(depart), garde: 'charge' },
              { de: cle(depart + 1), a: null, garde: 'alternee' },
            ],
          },
          {
            id: 'e_noe',
            prenom: 'Noé',
            nom: 'ROUX',
            naissance: '2019-11-02',
            garde: 'charge',
            periodes: [{ de: null, a: null }],
          },
        ],
        autresPersonnes: [],
        anciens: [],
        tailleManuelle: null,
        horsStructure: 0,
        notes: 'Les enfants vont chez leur père un week-end sur deux et la moitié des vacances.',
        montrerLesPartis: false,
      },
      organismes: [
        {
          id: 'org_as',
          type: 'Accompagnement social',
          famille: 'accompagnant',
          nom: 'Mme Martin',
          service: 'CCAS de Bordeaux',
          tel: '05 56 10 20 30',
          portable: '',
          email: 'c.martin@ccas-exemple.fr',
          adresse: '4 place Pey-Berland, 33000 Bordeaux',
          horaires: 'Permanence le mardi matin, sur rendez-vous le jeudi',
        },
        {
          id: 'org_caf',
          type: 'caf',
          nom: 'CAF de la Gironde',
          refClient: '1234567 A',
          interlocuteur: '',
          tel: '32 30',
          portable: '',
          email: '',
          site: 'caf.fr',
          adresse: '',
          horaires: 'du lundi au vendredi, de 9 h à 16 h',
          note: '',
        },
        {
          id: 'org_emp',
          type: 'employeur',
          nom: 'Atelier Durand',
          refClient: 'Matricule 0442',
          interlocuteur: 'M. Durand, service paie',
          tel: '05 57 00 11 22',
          portable: '06 98 76 54 32',
          email: 'paie@atelier-durand.fr',
          site: '',
          adresse: '8 quai des Chartrons, 33000 Bordeaux',
          horaires: '',
          note: 'Demander l’attestation employeur',
        },
        {
          id: 'org_banque',
          type: 'Banque',
          nom: 'Banque du Sud-Ouest',
          refClient: '',
          tel: '',
          email: 'conseil@bso-exemple',
        },
      ],
      suiviSocial: [
        {
          id: 'sn1',
          date: jour(aujourdhui, -20),
          auteur: 'Mme Martin, assistante sociale',
          texte:
            'Point sur le budget après le départ de M. Benali. Dossier de révision CAF à envoyer avant la fin du mois.',
        },
        {
          id: 'sn2',
          date: jour(aujourdhui, -62),
          auteur: 'Note d’accord',
          texte: 'Accord avec le fournisseur d’énergie : échéancier de 6 × 60 €, premier prélèvement le 5.',
        },
        { id: 'sn3', date: jour(aujourdhui, -150), auteur: '', texte: 'Premier rendez-vous au CCAS.' },
      ],
      rdvPerso: [
        {
          id: 'rdv_as1',
          type: 'as',
          titre: 'Rendez-vous · Mme Martin',
          date: jour(aujourdhui, 6),
          heure: '10:30',
          lieu: 'CCAS de Bordeaux',
          avecId: 'org_as',
          aConfirmer: true,
          note: 'apporter les trois derniers bulletins',
        },
      ],
      courriersRecus: [],
      jalons: [],
      echeances: {},
    },
    journal,
    coffre,
    depenses: {
      modele,
      snapshots: {
        [`${Math.floor((courant - 5) / 12)}-${String((courant - 5) % 12).padStart(2, '0')}`]: modele.map(
          (l) => ({
            id: l.id,
            libelle: l.libelle,
            montant: l.id === 'chg_energie' ? 146 : l.montantDefaut,
            compte: l.compte,
          }),
        ),
      },
      chargesMigrees: true,
    },
    epargne: {
      montant: 620,
      mouvements: [
        { id: 'mvt_a1', date: jour(aujourdhui, -120), montant: 500 },
        { id: 'mvt_a2', date: jour(aujourdhui, -60), montant: 200 },
        { id: 'mvt_a3', date: jour(aujourdhui, -15), montant: -80 },
      ],
    },
    objectifs: [
      { id: 'o_vac', libelle: 'Vacances (Juillet)', cible: 600, actuel: 240, echeance: cle(courant + 1) },
      { id: 'o_rentree', libelle: 'Rentrée scolaire', cible: 350, actuel: 0, echeance: cle(courant + 3) },
    ],
    dettes: [
      {
        id: 'dt_energie',
        creancier: 'Fournisseur d’énergie',
        montantInitial: 360,
        echeancier: [
          { date: jour(aujourdhui, -40), montant: 60, fait: true },
          { date: jour(aujourdhui, -10), montant: 60, fait: true },
          { date: jour(aujourdhui, 20), montant: 60, fait: false },
        ],
      },
    ],
    reglages: { modeSaisie: 'rapide' },
    demo: false,
  };
}
