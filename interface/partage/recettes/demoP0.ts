// Demonstration: the Martins, an owner couple with two salaries and two children,
// a house being paid off. Forty-eight months of journal ending this month; about
// three years ago a month goes into the red, then a tax repayment plan is settled.

import type { Environnement } from '../../modele/horloge';
import type { Inconnu } from '../../modele/types';
import {
  courrierEnvoye,
  fichePaie,
  brutDe,
  Calendrier,
  echeancier,
  instantanes,
  ligne,
  marquesDuMois,
  modeleCharges,
  piece,
  type PosteDemo,
} from './outils';

/** Claire's temporary-work nets before her hiring, oldest first (25 months at most are used). */
const NETS_INTERIM = [
  1184, 1062, 1210, 1148, 1010, 1236, 1095, 1268, 1120, 1177, 1041, 1203, 1155, 1089, 1248, 1132, 1019, 1194,
  1226, 1071, 1160, 1113, 1257, 1038, 1181,
];

const POSTES: readonly PosteDemo[] = [
  { id: 'chg_loyer', libelle: 'Prêt immobilier (maison)', compte: true, jour: 5 },
  { id: 'chg_energie', libelle: 'Énergie, eau', compte: true, jour: 8 },
  { id: 'chg_telecom', libelle: 'Tél., internet', compte: true },
  { id: 'chg_assur', libelle: 'Assurances, mutuelle', compte: true },
  { id: 'chg_credits', libelle: 'Crédits, dettes', compte: true, jour: 12 },
  { id: 'chg_cantine', libelle: 'Cantine, périscolaire', compte: true },
  { id: 'chg_taxe', libelle: 'Taxe foncière', compte: true, jour: 15 },
  { id: 'chg_transport', libelle: 'Transport', compte: false },
  { id: 'chg_alim', libelle: 'Alimentation', compte: false },
  { id: 'chg_sorties', libelle: 'Sorties, loisirs', compte: false, partageable: true },
];

export function demoP0(env?: Environnement): Inconnu {
  const cal = new Calendrier(env);
  // The "red month" is the October of three years ago; the rest of the story hangs on it.
  const rouge = cal.depuisDernier(9) + 36;
  const embauche = rouge - 13;
  const chaudiere = rouge - 16;
  const pretTravaux = rouge - 17;
  const hausse = rouge - 20;
  const ecole = rouge - 23;

  const journal: Inconnu[] = [];
  const fiches: Inconnu[] = [];
  for (let n = 47; n >= 0; n--) {
    const [netJ, brutJ] = n <= 11 ? [1506, 1930] : n <= hausse ? [1448, 1851] : [1395, 1782];
    const idJ = `p0_j_${n}`;
    journal.push(
      ligne(cal, n, {
        id: idJ,
        sourceKey: 'salaire',
        personne: 'adulte1',
        ref: 'Salaire Julien',
        net: netJ,
        brut: brutJ,
      }),
    );
    let idC: string | null = null;
    if (n <= embauche) {
      idC = `p0_c_${n}`;
      journal.push(
        ligne(cal, n, {
          id: idC,
          sourceKey: 'salaire',
          personne: 'adulte2',
          ref: n === embauche ? 'Salaire Claire (embauche)' : 'Salaire Claire',
          net: 1402,
          brut: 1795,
          jour: 30,
        }),
      );
    } else if (n !== rouge) {
      const net = NETS_INTERIM[(n - embauche - 1) % NETS_INTERIM.length];
      journal.push(
        ligne(cal, n, {
          id: `p0_i_${n}`,
          sourceKey: 'interim',
          personne: 'adulte2',
          ref: 'Missions intérim Claire',
          net,
          brut: brutDe(net, 0.78),
          jour: 10,
        }),
      );
    }
    if (n > 0 && n < embauche && cal.mois(n).mois === 11)
      journal.push(
        ligne(cal, n, {
          id: `p0_b_${n}`,
          sourceKey: 'salaire',
          personne: 'adulte2',
          ref: "Prime de fin d'année Claire",
          net: 620,
          brut: 795,
          jour: 20,
        }),
      );
    journal.push(
      ligne(cal, n, {
        id: `p0_af_${n}`,
        sourceKey: 'prestations',
        personne: 'foyer',
        ref: 'Allocations familiales',
        brut: 149,
        jour: 5,
      }),
    );
    if (n <= 7) {
      fiches.push(
        fichePaie(cal, n, {
          id: `p0_fj_${n}`,
          prefixeFichier: 'fiche-paie-julien',
          personneId: 'adulte1',
          ligneId: idJ,
          jourAjout: 29,
        }),
      );
      if (idC)
        fiches.push(
          fichePaie(cal, n, {
            id: `p0_fc_${n}`,
            prefixeFichier: 'fiche-paie-claire',
            personneId: 'adulte2',
            ligneId: idC,
            jourAjout: 30,
          }),
        );
    }
  }

  const hiver = (n: number) => [11, 0, 1].includes(cal.mois(n).mois);
  const montant = (n: number, id: string): number => {
    const p1 = n >= rouge;
    const p3ouApres = n <= pretTravaux;
    const p4 = n <= ecole;
    switch (id) {
      case 'chg_loyer':
        return 1148;
      case 'chg_energie':
        return p3ouApres ? (hiver(n) ? 242 : 186) : hiver(n) ? 268 : 198;
      case 'chg_telecom':
        return 74;
      case 'chg_assur':
        return 236;
      case 'chg_credits':
        return p3ouApres ? 291 : 216;
      case 'chg_cantine':
        return p4 ? 189 : 118;
      case 'chg_taxe':
        return p1 ? 0 : 108;
      case 'chg_transport':
        return 248;
      case 'chg_alim':
        return p4 ? 495 : 462;
      default:
        return 70;
    }
  };

  const autres = [
    piece({
      id: 'p0_d1',
      nomFichier: 'avis-taxe-fonciere.pdf',
      type: 'Impôts',
      source: 'Impôts',
      periode: cal.periode(cal.depuisDernier(8)),
      dateAjout: cal.jour(cal.depuisDernier(8), 20),
    }),
    piece({
      id: 'p0_d2',
      nomFichier: 'avis-imposition.pdf',
      type: 'Impôts',
      source: 'Impôts',
      periode: { mois: '', annee: String(cal.mois(12).annee) },
      dateAjout: cal.jour(cal.depuisDernier(7), 12),
    }),
    piece({
      id: 'p0_d3',
      nomFichier: 'offre-pret-travaux.pdf',
      type: 'Banque',
      source: 'Banque',
      periode: cal.periode(pretTravaux),
      dateAjout: cal.jour(pretTravaux, 3),
    }),
    piece({
      id: 'p0_d4',
      nomFichier: 'releve-compte-joint.pdf',
      type: 'Banque',
      source: 'Banque',
      periode: cal.periode(1),
      dateAjout: cal.jour(0, 2),
    }),
    piece({
      id: 'p0_d5',
      nomFichier: 'facture-chaudiere.pdf',
      type: 'Logement',
      source: 'Autre',
      periode: cal.periode(chaudiere),
      dateAjout: cal.jour(chaudiere, 18),
    }),
    piece({
      id: 'p0_d6',
      nomFichier: 'echeancier-energie.pdf',
      type: 'Énergie',
      source: 'Autre',
      periode: cal.periode(2),
      dateAjout: cal.jour(2, 9),
    }),
    piece({
      id: 'p0_d7',
      nomFichier: 'attestation-caf.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(3),
      dateAjout: cal.jour(3, 6),
    }),
    piece({
      id: 'p0_d8',
      nomFichier: 'attestation-assurance-habitation.pdf',
      type: 'Contrats & assurances',
      source: 'Autre',
      periode: { mois: '', annee: String(cal.auj.getFullYear()) },
      dateAjout: cal.jour(4, 14),
    }),
    piece({
      id: 'p0_d9',
      nomFichier: 'plan-reglement-impots.pdf',
      type: 'Courriers',
      source: 'Impôts',
      periode: cal.periode(rouge - 1),
      dateAjout: cal.jour(rouge - 1, 4),
    }),
  ];

  return {
    libelle: 'Famille Martin (démo)',
    profil: {
      civilite: 'Monsieur',
      prenom: 'Julien',
      nom: 'MARTIN',
      refDossier: 'DEMO-MARTIN',
      naissance: cal.naissance(43, '04-12'),
      tel: '01 99 00 41 12',
      email: 'julien.martin@famille-martin.dem',
      adresse: '8 allée des Tilleuls, 45000 Orléans',
      logement: 'proprietaire',
      srcSalaire: true,
      srcInterim: true,
      annee: cal.auj.getFullYear(),
      tailleFoyer: 4,
      foyer: {
        situation: 'couple_marie',
        adulte2: {
          id: 'adulte2',
          civilite: 'Madame',
          prenom: 'Claire',
          nom: 'MARTIN',
          naissance: cal.naissance(41, '09-03'),
          lien: 'conjoint',
          revenusAuJournal: true,
        },
        enfants: [
          {
            id: 'e_p0_lena',
            prenom: 'Léna',
            nom: 'MARTIN',
            naissance: cal.naissance(11, '02-21'),
            garde: 'charge',
          },
          {
            id: 'e_p0_hugo',
            prenom: 'Hugo',
            nom: 'MARTIN',
            naissance: cal.naissance(7, '06-30'),
            garde: 'charge',
          },
        ],
        autresPersonnes: [],
        tailleManuelle: null,
        notes: '',
        anciens: [],
      },
      courriersRecus: [
        {
          id: 'cr_p0_1',
          dateReception: cal.jour(rouge - 1, 4),
          expediteur: 'Impôts (démo)',
          titre: 'Accord de plan de règlement',
          note: '12 mensualités de 108 €',
          docId: 'p0_d9',
        },
        {
          id: 'cr_p0_2',
          dateReception: cal.jour(3, 6),
          expediteur: 'caisse',
          titre: 'Attestation de paiement CAF',
          note: '',
          docId: 'p0_d7',
        },
        {
          id: 'cr_p0_3',
          dateReception: cal.jour(2, 9),
          expediteur: 'Énergie Plus (démo)',
          titre: 'Nouvel échéancier annuel',
          note: 'Mensualité revue à la baisse',
          docId: 'p0_d6',
        },
        {
          id: 'cr_p0_4',
          dateReception: cal.jour(1, 16),
          expediteur: 'employeur',
          titre: 'Planning du travail posté',
          note: 'Équipes en 2x8 pour Julien',
          docId: null,
        },
      ],
      jalons: [
        {
          id: 'jal_p0hugo',
          mois: cal.cle(ecole),
          nature: 'foyer',
          texte: "Hugo entre à l'école : cantine et périscolaire",
        },
        { id: 'jal_p0hauss', mois: cal.cle(hausse), nature: 'travail', texte: 'Augmentation de Julien' },
        {
          id: 'jal_p0trava',
          mois: cal.cle(pretTravaux),
          nature: 'logement',
          texte: 'Prêt travaux pour la toiture',
        },
        { id: 'jal_p0chaud', mois: cal.cle(chaudiere), nature: 'logement', texte: 'Chaudière remplacée' },
        {
          id: 'jal_p0embau',
          mois: cal.cle(embauche),
          nature: 'travail',
          texte: 'Claire est embauchée en CDI',
        },
        {
          id: 'jal_p0rouge',
          mois: cal.cle(rouge),
          nature: 'argent',
          texte: 'Mois dans le rouge : pas de mission pour Claire',
        },
        {
          id: 'jal_p0plan1',
          mois: cal.cle(rouge - 1),
          nature: 'demarche',
          texte: 'Plan de règlement accordé par les impôts',
        },
        { id: 'jal_p0solde', mois: cal.cle(rouge - 12), nature: 'argent', texte: 'Dette d’impôts soldée' },
        { id: 'jal_p0poste', mois: cal.cle(11), nature: 'travail', texte: 'Julien passe en travail posté' },
      ],
      echeances: marquesDuMois(cal, [
        { id: 'fact_chg_loyer', jour: 5, titre: 'Prélèvement Prêt immobilier (maison) · 1 148,00 €' },
        { id: 'fact_chg_energie', jour: 8, titre: 'Prélèvement Énergie, eau · 186,00 €' },
        { id: 'fact_chg_credits', jour: 12, titre: 'Prélèvement Crédits, dettes · 291,00 €' },
        { id: 'fact_chg_taxe', jour: 15, titre: 'Prélèvement Taxe foncière · 108,00 €' },
        { id: 'paye_p0_rev1', jour: 28, titre: 'Vérifier ma paye · Salaire Julien' },
        { id: 'paye_p0_rev2', jour: 30, titre: 'Vérifier ma paye · Salaire Claire' },
      ]),
    },
    organismes: [
      {
        id: 'org_p0_1',
        type: 'employeur',
        nom: 'Métallerie du Val (démo)',
        interlocuteur: 'Service paie',
        tel: '01 99 00 10 01',
        email: 'paie@metallerie-val.dem',
        refClient: 'Matricule 4471',
      },
      {
        id: 'org_p0_2',
        type: 'employeur',
        nom: 'Clinique des Saules (démo)',
        interlocuteur: 'Ressources humaines',
        tel: '01 99 00 10 02',
        email: 'rh@clinique-saules.dem',
      },
      {
        id: 'org_p0_3',
        type: 'impots',
        nom: 'Service des impôts des particuliers (démo)',
        tel: '01 99 00 10 03',
        refClient: 'Numéro fiscal 00 00 000 000 000',
      },
      {
        id: 'org_p0_4',
        type: 'caf',
        nom: 'CAF du Loiret (démonstration)',
        tel: '01 99 00 10 04',
        refClient: 'Allocataire 9990001',
      },
      {
        id: 'org_p0_5',
        type: 'banque',
        nom: 'Banque Coopérative (démo)',
        interlocuteur: 'Mme Roux, conseillère',
        tel: '01 99 00 10 05',
        email: 'conseil@banque-coop.dem',
      },
      {
        id: 'org_p0_6',
        type: 'energie',
        nom: 'Énergie Plus (démo)',
        tel: '01 99 00 10 06',
        refClient: 'Contrat EP-2231',
      },
      {
        id: 'org_p0_7',
        type: 'ecole',
        nom: 'École Jean Zay (démo)',
        tel: '01 99 00 10 07',
        email: 'ecole.jeanzay@ecoles.dem',
      },
      {
        id: 'org_p0_8',
        type: 'acc_social',
        famille: 'accompagnant',
        nom: 'Mme Berger (démo)',
        interlocuteur: 'Assistante sociale du département',
        tel: '06 39 98 10 08',
        email: 'a.berger@departement.dem',
      },
    ],
    suiviSocial: [
      {
        id: 'sn_p0_2',
        date: cal.jour(rouge - 12, 16),
        auteur: 'Julien',
        texte: 'Dernière mensualité réglée : la dette d’impôts est soldée.',
      },
      {
        id: 'sn_p0_1',
        date: cal.jour(rouge - 1, 4),
        auteur: "Note d'accord · Impôts (démo)",
        texte: 'Accord pour un échéancier de 12 mensualités de 108 € le 15 du mois, à partir de ce mois-ci.',
      },
    ],
    journal,
    coffre: [...fiches, ...autres],
    revModele: [
      {
        id: 'p0_rev1',
        ref: 'Salaire Julien',
        sourceKey: 'salaire',
        netAttendu: 1506,
        jourPaye: 28,
        personneId: 'adulte1',
      },
      {
        id: 'p0_rev2',
        ref: 'Salaire Claire',
        sourceKey: 'salaire',
        netAttendu: 1402,
        jourPaye: 30,
        personneId: 'adulte2',
      },
    ],
    depenses: {
      modele: modeleCharges(POSTES, (id) => montant(0, id)),
      snapshots: instantanes(cal, POSTES, 1, 47, montant),
      chargesMigrees: true,
    },
    epargne: {
      montant: 1180,
      mouvements: [
        { id: 'mvt_p0a001', date: cal.jour(14, 2), montant: 900 },
        { id: 'mvt_p0a002', date: cal.jour(9, 2), montant: -200 },
        { id: 'mvt_p0a003', date: cal.jour(2, 2), montant: 480 },
      ],
    },
    objectifs: [
      { id: 'o_p0_vacances', libelle: "Vacances d'été", cible: 900, actuel: 340, echeance: cal.prochain(6) },
    ],
    contrats: [
      {
        id: 'ct_p0_1',
        type: 'habitation',
        fournisseur: 'Assurances du Centre (démo)',
        refClient: 'MH-88412',
        echeance: cal.jour(-5, 1),
        rappel: true,
        ouFactures: 'Espace client, rubrique « Mes documents »',
        personneId: null,
        note: '',
      },
      {
        id: 'ct_p0_2',
        type: 'auto',
        fournisseur: 'Assurances du Centre (démo)',
        refClient: 'AU-30277',
        echeance: '',
        rappel: false,
        ouFactures: 'Courrier annuel',
        personneId: 'adulte1',
        note: '',
      },
      {
        id: 'ct_p0_3',
        type: 'energie',
        fournisseur: 'Énergie Plus (démo)',
        refClient: 'EP-2231',
        echeance: '',
        rappel: false,
        ouFactures: 'Application Énergie Plus',
        personneId: null,
        note: 'Mensualisé',
      },
      {
        id: 'ct_p0_4',
        type: 'internet',
        fournisseur: 'Box Horizon (démo)',
        refClient: 'BH-55190',
        echeance: '',
        rappel: false,
        ouFactures: 'Courriel mensuel',
        personneId: null,
        note: '',
      },
    ],
    dettes: [
      {
        id: 'det_p0_impots',
        creancier: 'Impôts (démo)',
        personneId: null,
        montantInitial: 1296,
        note: '',
        noteId: 'sn_p0_1',
        echeancier: echeancier(cal, rouge - 1, 12, 108, 15, () => true),
        cloture: cal.jour(rouge - 12, 15),
      },
    ],
    courriersEnvoyes: [
      courrierEnvoye({
        id: 'crr_p0_1',
        date: cal.jour(rouge - 1, 1),
        destinataire: 'impots',
        destinataireNom: 'Service des impôts des particuliers (démo)',
        motif: 'delai',
        objet: 'Demande de délai de paiement',
        chiffresJoints: true,
        statut: 'repondu',
        corps:
          'Madame, Monsieur,\n\nSuite à une baisse ponctuelle de nos revenus, nous sollicitons un étalement de notre solde d’impôt sur douze mois.\n\nVeuillez agréer nos salutations distinguées.',
      }),
      courrierEnvoye({
        id: 'crr_p0_2',
        date: cal.jour(pretTravaux + 1, 10),
        destinataire: 'banque',
        destinataireNom: 'Banque Coopérative (démo)',
        motif: 'rdv',
        objet: 'Demande de rendez-vous pour un prêt travaux',
        chiffresJoints: false,
        statut: 'repondu',
        corps:
          'Madame,\n\nNous souhaiterions vous rencontrer pour étudier le financement de la réfection de notre toiture.\n\nBien cordialement.',
      }),
    ],
    agenda: [
      { id: 'ag_p0_1', date: cal.jour(-1, 14), libelle: 'Réunion de rentrée à l’école (démo)' },
      { id: 'ag_p0_2', date: cal.jour(-2, 3), libelle: 'Entretien annuel de la chaudière' },
    ],
  };
}
