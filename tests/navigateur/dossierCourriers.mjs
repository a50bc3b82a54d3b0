// A realistic record for the calendar, debts and contracts screens, dated around a
// given "today": a couple and a child, three months of pay, charges with their debit
// days, two debts (one repaid), appointments, a letter awaiting an answer and the
// household's contracts.

/** The local day of a date, YYYY-MM-DD. */
const iso = (d) =>
  `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;

/** The record, dated around `maintenant` (a Date). */
export function dossierExemple(maintenant) {
  const jour = (decalage) =>
    iso(new Date(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate() + decalage));
  const mois = (decalage, j) => iso(new Date(maintenant.getFullYear(), maintenant.getMonth() + decalage, j));
  const journal = [];
  for (let k = 1; k <= 3; k++) {
    const d = new Date(maintenant.getFullYear(), maintenant.getMonth() - k, 28);
    journal.push(
      {
        id: `l_sal_${k}`,
        sourceKey: 'salaire',
        annee: d.getFullYear(),
        mois: d.getMonth(),
        date: iso(d),
        ref: 'Boulangerie Martin',
        montantBrut: 1890,
        montantNet: 1480,
        personne: 'adulte1',
      },
      {
        id: `l_caf_${k}`,
        sourceKey: 'prestations',
        annee: d.getFullYear(),
        mois: d.getMonth(),
        date: iso(d),
        ref: 'Allocations familiales',
        montantBrut: 148.5,
        personne: 'foyer',
      },
    );
  }
  const profil = {
    civilite: 'Mme',
    prenom: 'Sarah',
    nom: 'LEFÈVRE',
    refDossier: '',
    nss: '',
    srcSalaire: true,
    srcInterim: false,
    srcIndep: false,
    srcChomage: false,
    annee: maintenant.getFullYear(),
    activites: [],
    charges: {},
    tailleFoyer: 3,
    courriersRecus: [],
    foyer: {
      situation: 'couple_libre',
      adulte2: { prenom: 'Karim', nom: 'LEFÈVRE', lien: 'concubin', periodes: [{ de: '2019-03', a: null }] },
      enfants: [{ id: 'e_lou', prenom: 'Lou', naissance: '2017-06-02', garde: 'charge', periodes: [] }],
      autresPersonnes: [],
      anciens: [],
      tailleManuelle: null,
      notes: '',
    },
    organismes: [
      { id: 'org_caf', type: 'caf', nom: 'CAF du Rhône', tel: '09 69 32 52 52' },
      { id: 'org_sip', type: 'impots', nom: 'SIP Lyon 3e' },
      { id: 'org_as', type: 'acc_social', famille: 'accompagnant', nom: 'Mme Roche (CCAS)' },
    ],
    rdvPerso: [
      {
        id: 'rdv_as',
        titre: 'Point budget avec Mme Roche',
        type: 'acc_social',
        date: jour(6),
        heure: '10:00',
        lieu: 'CCAS, 2e étage',
        note: 'Apporter les trois dernières payes',
        avecId: 'org_as',
        personneId: null,
        aConfirmer: false,
        tel: '04 72 00 00 00',
        adresse: '12 rue de la Part-Dieu, Lyon',
      },
      {
        id: 'rdv_caf',
        titre: 'Rendez-vous CAF',
        type: 'caf',
        date: jour(20),
        heure: '14:30',
        lieu: '',
        note: '',
        avecId: 'org_caf',
        personneId: 'adulte2',
        aConfirmer: true,
      },
      {
        id: 'rdv_med',
        titre: 'Médecin de Lou',
        type: 'medecin',
        date: jour(-4),
        heure: '17:15',
        lieu: 'Cabinet Pasteur',
      },
      { id: 'rdv_ecole', titre: 'Réunion école', type: 'autre', date: jour(-12), heure: '18:00' },
    ],
    echeances: {
      [`rdv_ecole@${jour(-12)}`]: {
        fait: true,
        le: jour(-12),
        faitLe: maintenant.getTime() - 12 * 86_400_000,
        t: 'Réunion école',
      },
    },
    suiviSocial: [
      {
        id: 'sn_accord',
        date: mois(-2, 10),
        auteur: "Note d'accord · pré-rédigée par l'assistant",
        texte: 'Accord…',
      },
    ],
  };
  return {
    id: 'd_essai_lefevre',
    libelle: 'Famille Lefèvre',
    profil,
    journal,
    coffre: [],
    revModele: [{ id: 'r_sal', jourPaye: 28, netAttendu: 1480, ref: 'Boulangerie Martin' }],
    depenses: {
      modele: [
        {
          id: 'chg_loyer',
          cle: 'loyer',
          libelle: 'Loyer / prêt',
          montantDefaut: 650,
          compte: true,
          jourPrelevement: 5,
        },
        {
          id: 'chg_energie',
          cle: 'energie',
          libelle: 'Énergie, eau',
          montantDefaut: 95,
          compte: true,
          jourPrelevement: 12,
        },
        {
          id: 'chg_telecom',
          cle: 'telecom',
          libelle: 'Tél., internet',
          montantDefaut: 42,
          compte: true,
          jourPrelevement: 20,
        },
        { id: 'chg_alim', cle: 'alim', libelle: 'Alimentation', montantDefaut: 480, compte: false },
      ],
      snapshots: {},
      chargesMigrees: true,
    },
    dettes: [
      {
        id: 'det_tresor',
        creancier: 'Trésor public',
        personneId: null,
        montantInitial: 1200,
        note: 'Régularisation de taxe d’habitation',
        noteId: 'sn_accord',
        echeancier: Array.from({ length: 12 }, (_, i) => ({
          date: mois(i - 2, 10),
          montant: 100,
          fait: i < 2,
        })),
        cloture: null,
      },
      {
        id: 'det_energie',
        creancier: 'Éco Énergie',
        personneId: 'adulte1',
        montantInitial: 132,
        note: '',
        noteId: null,
        echeancier: Array.from({ length: 3 }, (_, i) => ({ date: mois(i - 5, 8), montant: 44, fait: true })),
        cloture: mois(-3, 8),
      },
    ],
    courriersEnvoyes: [
      {
        id: 'crr_1',
        destinataireNom: 'CAF du Rhône',
        objet: 'Demande de révision de l’aide au logement',
        statut: 'envoye',
        suivi: jour(9),
      },
    ],
    contrats: [
      {
        id: 'ct_energie',
        type: 'energie',
        fournisseur: 'Éco Énergie',
        refClient: 'EE-2044-118',
        echeance: jour(45),
        rappel: true,
        ouFactures: 'espace client, e-mail',
        personneId: null,
        note: 'Tarif bloqué jusqu’à l’échéance',
      },
      {
        id: 'ct_auto',
        type: 'auto',
        fournisseur: 'Mutuelle du Rhône',
        refClient: 'AUTO-55 120',
        echeance: jour(-30),
        rappel: false,
        ouFactures: 'papier',
        personneId: 'adulte2',
        note: '',
      },
      {
        id: 'ct_box',
        type: 'internet',
        fournisseur: 'Box & Co',
        refClient: '0478 112 233',
        echeance: '',
        rappel: false,
        ouFactures: 'espace client',
        personneId: null,
        note: '',
      },
      {
        id: 'ct_mutuelle',
        type: 'sante',
        fournisseur: 'Santé Solidaire',
        refClient: 'SS-9981',
        echeance: jour(75),
        rappel: true,
        ouFactures: '',
        personneId: null,
        note: '',
      },
    ],
    reglages: { modeRappelPause: null, carte: { partage: null, dest: null } },
    proprietaire: null,
    archive: null,
    demo: false,
  };
}
