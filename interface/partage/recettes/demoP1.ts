// Demonstration: Sarah, a separated parent of two on a part-time salary. Her former
// partner left the household fourteen months ago; a repayment plan with the energy
// supplier runs since two months, and an appointment with the social worker is set.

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

const POSTES: readonly PosteDemo[] = [
  { id: 'chg_loyer', libelle: 'Loyer / prêt', compte: true, jour: 4 },
  { id: 'chg_assur', libelle: 'Assurances, mutuelle', compte: true, jour: 6 },
  { id: 'chg_energie', libelle: 'Énergie, eau', compte: true, jour: 8 },
  { id: 'chg_telecom', libelle: 'Tél., internet', compte: true },
  { id: 'chg_cantine', libelle: 'Cantine', compte: true },
  { id: 'chg_auto', libelle: 'Crédit auto', compte: true },
  { id: 'chg_frais', libelle: "Frais bancaires d'incident", compte: true },
  { id: 'chg_accord', libelle: 'Échéancier énergie', compte: true, jour: 15 },
  { id: 'chg_transport', libelle: 'Transport', compte: false, partageable: true },
  { id: 'chg_alim', libelle: 'Alimentation', compte: false },
];

function montant(n: number, id: string): number | null {
  switch (id) {
    case 'chg_loyer':
      return n >= 23 ? 632 : 648;
    case 'chg_energie':
      return n <= 5 ? 118 : 92;
    case 'chg_telecom':
      return 34;
    case 'chg_assur':
      return 86;
    case 'chg_cantine':
      return 92;
    case 'chg_auto':
      return n >= 3 && n <= 38 ? 158 : null;
    case 'chg_frais':
      return n <= 11 ? 24 : null;
    case 'chg_accord':
      return n <= 2 ? 44 : null;
    case 'chg_transport':
      return 95;
    default:
      return n <= 13 ? 300 : 415;
  }
}

export function demoP1(env?: Environnement): Inconnu {
  const cal = new Calendrier(env);
  const fermeture = 9;
  const journal: Inconnu[] = [];
  const fiches: Inconnu[] = [];
  for (let n = 47; n >= 0; n--) {
    const net = n === fermeture ? 780 : 1040;
    const id = `p1_s_${n}`;
    journal.push(
      ligne(cal, n, {
        id,
        sourceKey: 'salaire',
        personne: 'adulte1',
        ref: 'Salaire Sarah',
        net,
        brut: brutDe(net, 0.779),
        jour: 27,
      }),
    );
    if (n >= 14)
      journal.push(
        ligne(cal, n, {
          id: `p1_k_${n}`,
          sourceKey: 'salaire',
          personne: 'adulte2',
          ref: 'Salaire Karim',
          net: 1620,
          brut: brutDe(1620, 0.78),
          jour: 30,
        }),
      );
    if ([4, 16, 28, 40].includes(n))
      journal.push(
        ligne(cal, n, {
          id: `p1_p_${n}`,
          sourceKey: 'salaire',
          personne: 'adulte1',
          ref: 'Prime annuelle',
          net: 380,
          brut: brutDe(380, 0.779),
          jour: 27,
        }),
      );
    journal.push(
      ligne(cal, n, {
        id: `p1_af_${n}`,
        sourceKey: 'prestations',
        personne: 'foyer',
        ref: 'Allocations familiales',
        brut: 149,
        jour: 5,
      }),
    );
    if (n <= 3) {
      fiches.push(
        fichePaie(cal, n, {
          id: `p1_f_${n}`,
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
      id: 'p1_d1',
      nomFichier: 'quittance-loyer.pdf',
      type: 'Logement',
      source: 'Bailleur',
      periode: cal.periode(1),
      dateAjout: cal.jour(1, 5),
    }),
    piece({
      id: 'p1_d2',
      nomFichier: 'attestation-caf.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(2),
      dateAjout: cal.jour(2, 7),
    }),
    piece({
      id: 'p1_d3',
      nomFichier: 'accord-echeancier-energie.pdf',
      type: 'Énergie',
      source: 'Autre',
      periode: cal.periode(2),
      dateAjout: cal.jour(2, 3),
    }),
    piece({
      id: 'p1_d4',
      nomFichier: 'avis-imposition.pdf',
      type: 'Impôts',
      source: 'Impôts',
      periode: { mois: '', annee: String(cal.mois(12).annee) },
      dateAjout: cal.jour(cal.depuisDernier(8), 2),
    }),
    piece({
      id: 'p1_d5',
      nomFichier: 'releve-compte.pdf',
      type: 'Banque',
      source: 'Banque',
      periode: cal.periode(1),
      dateAjout: cal.jour(0, 3),
    }),
    piece({
      id: 'p1_d6',
      nomFichier: 'courrier-frais-incident.pdf',
      type: 'Courriers',
      source: 'Banque',
      periode: cal.periode(6),
      dateAjout: cal.jour(6, 12),
    }),
    piece({
      id: 'p1_d7',
      nomFichier: 'courrier-fermeture-site.pdf',
      type: 'Courriers',
      source: 'Employeur',
      periode: cal.periode(fermeture + 1),
      dateAjout: cal.jour(fermeture + 1, 20),
    }),
  ];

  return {
    libelle: 'Sarah Lefèvre (démo)',
    profil: {
      civilite: 'Madame',
      prenom: 'Sarah',
      nom: 'LEFÈVRE',
      refDossier: 'DEMO-LEFEVRE',
      naissance: cal.naissance(37, '11-08'),
      tel: '06 39 98 20 14',
      email: 'sarah.lefevre@courriel.dem',
      adresse: '3 rue des Lilas, appartement 12, 59000 Lille',
      logement: 'locataire',
      srcSalaire: true,
      annee: cal.auj.getFullYear(),
      tailleFoyer: 3,
      foyer: {
        situation: 'separe',
        adulte2: null,
        enfants: [
          {
            id: 'e_p1_ines',
            prenom: 'Inès',
            nom: 'LEFÈVRE',
            naissance: cal.naissance(12, '03-15'),
            garde: 'charge',
          },
          {
            id: 'e_p1_noah',
            prenom: 'Noah',
            nom: 'LEFÈVRE',
            naissance: cal.naissance(8, '10-02'),
            garde: 'charge',
          },
        ],
        autresPersonnes: [],
        tailleManuelle: null,
        notes: '',
        anciens: [
          {
            id: 'adulte2',
            prenom: 'Karim',
            nom: 'HADDAD',
            naissance: cal.naissance(39, '05-27'),
            entree: null,
            depuis: cal.cle(14),
            poids: 1,
            ancienDeuxiemeAdulte: true,
          },
        ],
      },
      rdvPerso: [
        {
          id: 'rdv_p1_as',
          titre: 'Rendez-vous avec Mme Garnier',
          type: 'as',
          date: cal.jour(-1, 12),
          heure: '09:30',
          lieu: 'Centre médico-social, 2 place du Marché',
          note: 'Apporter les trois derniers bulletins',
          adresse: '',
          email: '',
          tel: '',
          personneId: 'adulte1',
          avecId: 'org_p1_6',
          aConfirmer: false,
          echeanceId: null,
          depuisRdvId: null,
        },
      ],
      courriersRecus: [
        {
          id: 'cr_p1_1',
          dateReception: cal.jour(2, 3),
          expediteur: 'Énergie Plus (démo)',
          titre: "Accord d'échéancier",
          note: '12 mensualités de 44 €',
          docId: 'p1_d3',
        },
        {
          id: 'cr_p1_2',
          dateReception: cal.jour(6, 12),
          expediteur: 'Banque Coopérative (démo)',
          titre: "Frais d'incident",
          note: '',
          docId: 'p1_d6',
        },
        {
          id: 'cr_p1_3',
          dateReception: cal.jour(fermeture + 1, 20),
          expediteur: 'employeur',
          titre: 'Fermeture annuelle du site',
          note: 'Un mois payé en partie',
          docId: 'p1_d7',
        },
        {
          id: 'cr_p1_4',
          dateReception: cal.jour(2, 7),
          expediteur: 'caisse',
          titre: 'Attestation de droits CAF',
          note: '',
          docId: 'p1_d2',
        },
      ],
      jalons: [
        { id: 'jal_p1loyer', mois: cal.cle(22), nature: 'logement', texte: 'Hausse du loyer' },
        { id: 'jal_p1sepa', mois: cal.cle(13), nature: 'foyer', texte: 'Séparation : Karim quitte le foyer' },
        { id: 'jal_p1alim', mois: cal.cle(13), nature: 'argent', texte: 'Budget alimentation revu' },
        { id: 'jal_p1frais', mois: cal.cle(11), nature: 'argent', texte: "Premiers frais d'incident" },
        {
          id: 'jal_p1ferm',
          mois: cal.cle(fermeture),
          nature: 'travail',
          texte: 'Fermeture annuelle du site',
        },
        { id: 'jal_p1auto', mois: cal.cle(3), nature: 'argent', texte: 'Crédit auto remboursé' },
        {
          id: 'jal_p1plan',
          mois: cal.cle(2),
          nature: 'demarche',
          texte: 'Échéancier accordé par le fournisseur',
        },
      ],
      echeances: marquesDuMois(cal, [
        { id: 'fact_chg_loyer', jour: 4, titre: 'Prélèvement Loyer / prêt · 648,00 €' },
        { id: 'fact_chg_assur', jour: 6, titre: 'Prélèvement Assurances, mutuelle · 86,00 €' },
        { id: 'fact_chg_energie', jour: 8, titre: 'Prélèvement Énergie, eau · 118,00 €' },
        { id: 'fact_chg_accord', jour: 15, titre: 'Prélèvement Échéancier énergie · 44,00 €' },
        { id: 'paye_p1_rev1', jour: 27, titre: 'Vérifier ma paye · Salaire Sarah' },
      ]),
    },
    organismes: [
      {
        id: 'org_p1_1',
        type: 'employeur',
        nom: 'Logistique du Nord (démo)',
        interlocuteur: 'Service du personnel',
        tel: '01 99 00 20 01',
        email: 'personnel@logistique-nord.dem',
      },
      {
        id: 'org_p1_2',
        type: 'caf',
        nom: 'CAF du Nord (démonstration)',
        tel: '01 99 00 20 02',
        refClient: 'Allocataire 9990002',
      },
      {
        id: 'org_p1_3',
        type: 'bailleur',
        nom: 'Habitat Lillois (démo)',
        interlocuteur: 'Gestion locative',
        tel: '01 99 00 20 03',
        refClient: 'Bail 12-0441',
      },
      {
        id: 'org_p1_4',
        type: 'energie',
        nom: 'Énergie Plus (démo)',
        tel: '01 99 00 20 04',
        refClient: 'Contrat EP-7781',
      },
      {
        id: 'org_p1_5',
        type: 'banque',
        nom: 'Banque Coopérative (démo)',
        tel: '01 99 00 20 05',
        email: 'agence.lille@banque-coop.dem',
      },
      {
        id: 'org_p1_6',
        type: 'acc_social',
        famille: 'accompagnant',
        nom: 'Mme Garnier (démo)',
        interlocuteur: 'Assistante sociale',
        tel: '06 39 98 20 06',
        email: 'c.garnier@ccas-lille.dem',
      },
      { id: 'org_p1_7', type: 'ecole', nom: 'Collège Victor Hugo (démo)', tel: '01 99 00 20 07' },
    ],
    suiviSocial: [
      {
        id: 'sn_p1_4',
        date: cal.jour(1, 10),
        auteur: 'Mme Garnier',
        texte: 'Point sur le budget : les frais bancaires pèsent, voir avec la banque pour un plafonnement.',
      },
      {
        id: 'sn_p1_3',
        date: cal.jour(2, 3),
        auteur: "Note d'accord · pré-rédigée par l'assistant",
        texte: 'Accord avec Énergie Plus : échéancier de 528 € en 12 mensualités de 44 € le 15 du mois.',
      },
      {
        id: 'sn_p1_2',
        date: cal.jour(8, 14),
        auteur: 'Sarah',
        texte: 'Paye réduite ce mois-ci à cause de la fermeture du site.',
      },
      {
        id: 'sn_p1_1',
        date: cal.jour(13, 20),
        auteur: 'Sarah',
        texte: 'Karim a quitté le logement. Demande de révision des droits CAF envoyée.',
      },
    ],
    journal,
    coffre: [...fiches, ...autres],
    revModele: [
      {
        id: 'p1_rev1',
        ref: 'Salaire Sarah',
        sourceKey: 'salaire',
        netAttendu: 1040,
        jourPaye: 27,
        personneId: 'adulte1',
      },
    ],
    depenses: {
      modele: modeleCharges(POSTES, (id) => montant(0, id)),
      snapshots: instantanes(cal, POSTES, 1, 47, montant),
      chargesMigrees: true,
    },
    epargne: { montant: 70, mouvements: [{ id: 'mvt_p1a001', date: cal.jour(1, 28), montant: 70 }] },
    objectifs: [
      {
        id: 'o_p1_fermeture',
        libelle: 'Coussin pour le mois de fermeture',
        cible: 260,
        actuel: 70,
        echeance: cal.prochain(cal.mois(fermeture).mois),
      },
    ],
    contrats: [
      {
        id: 'ct_p1_1',
        type: 'habitation',
        fournisseur: 'Mutuelle Habitat (démo)',
        refClient: 'HAB-22017',
        echeance: '',
        rappel: false,
        ouFactures: 'Espace en ligne',
        personneId: null,
        note: '',
      },
      {
        id: 'ct_p1_2',
        type: 'tel',
        fournisseur: 'Mobile Éco (démo)',
        refClient: 'ME-90314',
        echeance: '',
        rappel: false,
        ouFactures: 'Application',
        personneId: 'adulte1',
        note: 'Forfait sans engagement',
      },
    ],
    dettes: [
      {
        id: 'det_p1_energie',
        creancier: 'Énergie Plus (démo)',
        personneId: 'adulte1',
        montantInitial: 528,
        note: '',
        noteId: 'sn_p1_3',
        echeancier: echeancier(cal, 2, 12, 44, 15, (_i, n) => n >= 0),
        cloture: null,
      },
    ],
    courriersEnvoyes: [
      courrierEnvoye({
        id: 'crr_p1_1',
        date: cal.jour(13, 22),
        destinataire: 'caf',
        destinataireNom: 'CAF du Nord (démonstration)',
        motif: 'changement',
        objet: 'Changement de situation familiale',
        chiffresJoints: false,
        statut: 'repondu',
        corps:
          'Madame, Monsieur,\n\nJe vous informe de ma séparation et vous demande de revoir mes droits.\n\nCordialement.',
      }),
      courrierEnvoye({
        id: 'crr_p1_2',
        date: cal.jour(0, 2),
        destinataire: 'banque',
        destinataireNom: 'Banque Coopérative (démo)',
        motif: 'frais',
        objet: "Demande de plafonnement des frais d'incident",
        chiffresJoints: true,
        statut: 'prepare',
        corps:
          "Madame, Monsieur,\n\nJe sollicite le plafonnement des frais d'incident prévu pour les clients en situation de fragilité financière.\n\nCordialement.",
      }),
    ],
  };
}
