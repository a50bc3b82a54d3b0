// Demonstration: Léo, a single young person from apprenticeship to a permanent job.
// Four years of pay, two moves, a student loan paid off, an energy regularisation
// six months ago, and savings put aside for a project.

import type { Environnement } from '../../modele/horloge';
import type { Inconnu } from '../../modele/types';
import {
  courrierEnvoye,
  fichePaie,
  Calendrier,
  echeancier,
  instantanes,
  ligne,
  marquesDuMois,
  modeleCharges,
  piece,
  type PosteDemo,
} from './outils';

const POSTES: readonly PosteDemo[] = [
  { id: 'chg_loyer', libelle: 'Loyer / prêt', compte: true, jour: 4 },
  { id: 'chg_energie', libelle: 'Énergie, eau', compte: true, jour: 12 },
  { id: 'chg_telecom', libelle: 'Tél., internet', compte: true },
  { id: 'chg_assur', libelle: 'Assurances, mutuelle', compte: true },
  { id: 'chg_credits', libelle: 'Crédits, dettes', compte: true },
  { id: 'chg_transport', libelle: 'Transport', compte: false },
  { id: 'chg_alim', libelle: 'Alimentation', compte: false },
  { id: 'chg_sorties', libelle: 'Sorties, loisirs', compte: false },
];

/** The five periods of charges, by months ago. */
function montant(n: number, id: string): number | null {
  const etudiant = n >= 19;
  const table: Record<string, number | null> = etudiant
    ? {
        chg_loyer: 330,
        chg_energie: 34,
        chg_telecom: 21,
        chg_assur: 24,
        chg_credits: n >= 24 ? 100 : null,
        chg_alim: 190,
        chg_sorties: 60,
      }
    : {
        chg_loyer: 495,
        chg_energie: 52,
        chg_telecom: 26,
        chg_assur: 38,
        chg_credits: n >= 13 ? 80 : null,
        chg_alim: 245,
        chg_sorties: 70,
      };
  table.chg_transport = 32;
  if (n === 6) table.chg_energie = 667;
  else if (n < 6) table.chg_energie = 103;
  return table[id] ?? null;
}

function paye(n: number): [string, number, number] {
  if (n >= 36) return ['Apprentissage', 1052, 1052];
  if (n >= 30) return ['Salaire (CDD)', 1486, 1905];
  if (n >= 23) return ['Salaire (CDI)', 1528, 1959];
  if (n >= 12) return ['Salaire', 1592, 2041];
  return ['Salaire', 1703, 2183];
}

export function demoP2(env?: Environnement): Inconnu {
  const cal = new Calendrier(env);
  const journal: Inconnu[] = [];
  const fiches: Inconnu[] = [];
  for (let n = 47; n >= 0; n--) {
    const [ref, net, brut] = paye(n);
    const id = `p2_s_${n}`;
    journal.push(ligne(cal, n, { id, sourceKey: 'salaire', personne: 'adulte1', ref, net, brut, jour: 27 }));
    if ([8, 20, 32, 44].includes(n))
      journal.push(
        ligne(cal, n, {
          id: `p2_i_${n}`,
          sourceKey: 'salaire',
          personne: 'adulte1',
          ref: "Prime d'intéressement",
          net: 600,
          brut: 665,
          jour: 27,
        }),
      );
    if (n >= 34)
      journal.push(
        ligne(cal, n, {
          id: `p2_l_${n}`,
          sourceKey: 'logement',
          personne: 'adulte1',
          ref: 'Aide au logement',
          brut: 96,
          jour: 5,
        }),
      );
    if (n <= 5) {
      fiches.push(
        fichePaie(cal, n, {
          id: `p2_f_${n}`,
          prefixeFichier: 'bulletin',
          personneId: 'adulte1',
          ligneId: id,
          jourAjout: 28,
        }),
      );
    }
  }
  const autres = [
    piece({
      id: 'p2_d1',
      nomFichier: 'contrat-cdi.pdf',
      type: 'Courriers',
      source: 'Employeur',
      periode: cal.periode(23),
      dateAjout: cal.jour(23, 2),
    }),
    piece({
      id: 'p2_d2',
      nomFichier: 'bail-appartement.pdf',
      type: 'Logement',
      source: 'Bailleur',
      periode: cal.periode(18),
      dateAjout: cal.jour(18, 1),
    }),
    piece({
      id: 'p2_d3',
      nomFichier: 'regularisation-energie.pdf',
      type: 'Énergie',
      source: 'Autre',
      periode: cal.periode(6),
      dateAjout: cal.jour(6, 14),
    }),
    piece({
      id: 'p2_d4',
      nomFichier: 'avis-imposition.pdf',
      type: 'Impôts',
      source: 'Impôts',
      periode: { mois: '', annee: String(cal.mois(12).annee) },
      dateAjout: cal.jour(cal.depuisDernier(8), 4),
    }),
    piece({
      id: 'p2_d5',
      nomFichier: 'attestation-fin-pret-etudiant.pdf',
      type: 'Banque',
      source: 'Banque',
      periode: cal.periode(13),
      dateAjout: cal.jour(13, 9),
    }),
    piece({
      id: 'p2_d6',
      nomFichier: 'attestation-aide-logement.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(35),
      dateAjout: cal.jour(35, 8),
    }),
    piece({
      id: 'p2_d7',
      nomFichier: 'attestation-assurance.pdf',
      type: 'Contrats & assurances',
      source: 'Autre',
      periode: { mois: '', annee: String(cal.auj.getFullYear()) },
      dateAjout: cal.jour(3, 11),
    }),
  ];

  return {
    libelle: 'Léo Moreau (démo)',
    profil: {
      civilite: 'Monsieur',
      prenom: 'Léo',
      nom: 'MOREAU',
      refDossier: 'DEMO-MOREAU',
      naissance: cal.naissance(24, '07-19'),
      tel: '06 39 98 30 21',
      email: 'leo.moreau@courriel.dem',
      adresse: '21 boulevard Gambetta, 69000 Lyon',
      logement: 'locataire',
      srcSalaire: true,
      annee: cal.auj.getFullYear(),
      tailleFoyer: 1,
      foyer: {
        situation: 'celibataire',
        adulte2: null,
        enfants: [],
        autresPersonnes: [],
        tailleManuelle: null,
        notes: '',
        anciens: [],
      },
      rdvPerso: [
        {
          id: 'rdv_p2_banque',
          titre: 'Rendez-vous banque : projet de voiture',
          type: 'banque',
          date: cal.jour(-1, 18),
          heure: '17:30',
          lieu: 'Agence Bellecour',
          note: 'Comparer avec le simulateur avant',
          adresse: '',
          email: '',
          tel: '',
          personneId: 'adulte1',
          avecId: 'org_p2_3',
          aConfirmer: false,
          echeanceId: null,
          depuisRdvId: null,
        },
      ],
      courriersRecus: [
        {
          id: 'cr_p2_1',
          dateReception: cal.jour(6, 14),
          expediteur: 'Énergie Plus (démo)',
          titre: 'Facture de régularisation',
          note: '667 € à régler',
          docId: 'p2_d3',
        },
        {
          id: 'cr_p2_2',
          dateReception: cal.jour(13, 9),
          expediteur: 'Banque Étudiante (démo)',
          titre: 'Fin du prêt étudiant',
          note: '',
          docId: 'p2_d5',
        },
        {
          id: 'cr_p2_3',
          dateReception: cal.jour(23, 2),
          expediteur: 'employeur',
          titre: 'Contrat à durée indéterminée',
          note: '',
          docId: 'p2_d1',
        },
        {
          id: 'cr_p2_4',
          dateReception: cal.jour(35, 8),
          expediteur: 'caisse',
          titre: "Droits à l'aide au logement",
          note: '',
          docId: 'p2_d6',
        },
      ],
      jalons: [
        {
          id: 'jal_p2cdd',
          mois: cal.cle(35),
          nature: 'travail',
          texte: "Fin de l'apprentissage, premier CDD",
        },
        { id: 'jal_p2cdi', mois: cal.cle(29), nature: 'travail', texte: 'Embauche en CDI' },
        { id: 'jal_p2dem', mois: cal.cle(18), nature: 'logement', texte: 'Déménagement dans un T2' },
        { id: 'jal_p2pret', mois: cal.cle(13), nature: 'argent', texte: 'Prêt étudiant remboursé' },
        { id: 'jal_p2augm', mois: cal.cle(11), nature: 'travail', texte: 'Augmentation annuelle' },
        { id: 'jal_p2regul', mois: cal.cle(6), nature: 'logement', texte: "Régularisation d'énergie" },
        { id: 'jal_p2proj', mois: cal.cle(2), nature: 'argent', texte: 'Début de l’épargne pour la voiture' },
      ],
      echeances: marquesDuMois(cal, [
        { id: 'fact_chg_loyer', jour: 4, titre: 'Prélèvement Loyer / prêt · 495,00 €' },
        { id: 'fact_chg_energie', jour: 12, titre: 'Prélèvement Énergie, eau · 103,00 €' },
        { id: 'paye_p2_rev1', jour: 27, titre: 'Vérifier ma paye · Salaire Léo' },
      ]),
    },
    organismes: [
      {
        id: 'org_p2_1',
        type: 'employeur',
        nom: 'Atelier Numérique (démo)',
        interlocuteur: 'Service RH',
        tel: '01 99 00 30 01',
        email: 'rh@atelier-numerique.dem',
      },
      {
        id: 'org_p2_2',
        type: 'bailleur',
        nom: 'M. Perrin (démo)',
        interlocuteur: 'Propriétaire',
        tel: '06 39 98 30 02',
      },
      {
        id: 'org_p2_3',
        type: 'banque',
        nom: 'Banque du Rhône (démo)',
        interlocuteur: 'M. Caron, conseiller',
        tel: '01 99 00 30 03',
        email: 'conseil@banque-rhone.dem',
      },
      {
        id: 'org_p2_4',
        type: 'energie',
        nom: 'Énergie Plus (démo)',
        tel: '01 99 00 30 04',
        refClient: 'EP-1190',
      },
      { id: 'org_p2_5', type: 'caf', nom: 'CAF du Rhône (démonstration)', tel: '01 99 00 30 05' },
      { id: 'org_p2_6', type: 'mutuelle', nom: 'Mutuelle des Jeunes Actifs (démo)', tel: '01 99 00 30 06' },
      {
        id: 'org_p2_7',
        type: 'acc_social',
        famille: 'accompagnant',
        nom: 'M. Da Silva (démo)',
        interlocuteur: 'Assistant social du service du personnel',
        tel: '06 39 98 30 07',
        email: 'p.dasilva@atelier-numerique.dem',
      },
    ],
    suiviSocial: [
      {
        id: 'sn_p2_6',
        date: cal.jour(2, 6),
        auteur: 'Léo',
        texte: 'Objectif voiture : 2 500 € à réunir, 620 € déjà de côté.',
      },
      {
        id: 'sn_p2_5',
        date: cal.jour(6, 15),
        auteur: 'Léo',
        texte: "Régularisation d'énergie de 667 € : payée en une fois, mensualité relevée à 103 €.",
      },
      {
        id: 'sn_p2_4',
        date: cal.jour(13, 10),
        auteur: 'Léo',
        texte: 'Dernière mensualité du prêt étudiant : dossier clos.',
      },
      {
        id: 'sn_p2_3',
        date: cal.jour(18, 2),
        auteur: 'Léo',
        texte: 'Échéancier de 6 mensualités de 80 € convenu pour solder le prêt étudiant.',
      },
      {
        id: 'sn_p2_2',
        date: cal.jour(29, 3),
        auteur: 'M. Da Silva',
        texte: 'Premier CDI : point sur le budget et ouverture d’une épargne de sécurité.',
      },
      {
        id: 'sn_p2_1',
        date: cal.jour(40, 11),
        auteur: 'Léo',
        texte: "Apprentissage : le salaire ne couvre pas tout, l'aide au logement aide.",
      },
    ],
    journal,
    coffre: [...fiches, ...autres],
    revModele: [
      {
        id: 'p2_rev1',
        ref: 'Salaire Léo',
        sourceKey: 'salaire',
        netAttendu: 1703,
        jourPaye: 27,
        personneId: 'adulte1',
      },
    ],
    depenses: {
      modele: modeleCharges(POSTES, (id) => montant(0, id)),
      snapshots: instantanes(cal, POSTES, 6, 47, montant),
      chargesMigrees: true,
    },
    epargne: {
      montant: 740,
      mouvements: [
        { id: 'mvt_p2a001', date: cal.jour(10, 28), montant: 400 },
        { id: 'mvt_p2a002', date: cal.jour(6, 15), montant: -280 },
        { id: 'mvt_p2a003', date: cal.jour(2, 28), montant: 620 },
      ],
    },
    objectifs: [
      { id: 'o_p2_voiture', libelle: "Voiture d'occasion", cible: 2500, actuel: 620, echeance: cal.cle(-14) },
    ],
    contrats: [
      {
        id: 'ct_p2_1',
        type: 'internet',
        fournisseur: 'Box Horizon (démo)',
        refClient: 'BH-71820',
        echeance: '',
        rappel: false,
        ouFactures: 'Courriel mensuel',
        personneId: 'adulte1',
        note: '',
      },
      {
        id: 'ct_p2_2',
        type: 'sante',
        fournisseur: 'Mutuelle des Jeunes Actifs (démo)',
        refClient: 'MJA-3381',
        echeance: '',
        rappel: false,
        ouFactures: 'Espace adhérent',
        personneId: 'adulte1',
        note: "Prise en charge à 50 % par l'employeur",
      },
    ],
    dettes: [
      {
        id: 'det_p2_pret',
        creancier: 'Banque Étudiante (démo)',
        personneId: 'adulte1',
        montantInitial: 480,
        note: '',
        noteId: 'sn_p2_3',
        echeancier: echeancier(cal, 18, 6, 80, 5, () => true),
        cloture: cal.jour(13, 5),
      },
    ],
    courriersEnvoyes: [
      courrierEnvoye({
        id: 'crr_p2_1',
        date: cal.jour(18, 1),
        destinataire: 'banque',
        destinataireNom: 'Banque Étudiante (démo)',
        motif: 'delai',
        objet: 'Échéancier pour solder mon prêt étudiant',
        chiffresJoints: true,
        statut: 'repondu',
        corps: 'Madame, Monsieur,\n\nJe souhaite solder mon prêt en six mensualités.\n\nCordialement.',
      }),
      courrierEnvoye({
        id: 'crr_p2_2',
        date: cal.jour(6, 16),
        destinataire: 'energie',
        destinataireNom: 'Énergie Plus (démo)',
        motif: 'reclamation',
        objet: 'Question sur la régularisation annuelle',
        chiffresJoints: false,
        statut: 'repondu',
        corps:
          'Madame, Monsieur,\n\nPourriez-vous me détailler le calcul de la régularisation ?\n\nCordialement.',
      }),
      courrierEnvoye({
        id: 'crr_p2_3',
        date: cal.jour(1, 9),
        destinataire: 'bailleur',
        destinataireNom: 'M. Perrin (démo)',
        motif: 'attestation',
        objet: "Demande d'attestation de loyer",
        chiffresJoints: false,
        statut: 'envoye',
        corps:
          'Monsieur,\n\nPourriez-vous me faire parvenir une attestation de loyer à jour ?\n\nBien cordialement.',
      }),
    ],
    agenda: [{ id: 'ag_p2_1', date: cal.jour(-2, 10), libelle: 'Visite annuelle de la chaudière' }],
  };
}
