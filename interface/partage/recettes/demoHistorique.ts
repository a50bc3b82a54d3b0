// The original demonstration: a married couple with one child in alternating custody,
// two years of journal and one ordinary month fully filled in.

import type { Environnement } from '../../modele/horloge';
import type { Inconnu } from '../../modele/types';
import {
  courrierEnvoye,
  fichePaie,
  Calendrier,
  instantanes,
  ligne,
  marquesDuMois,
  modeleCharges,
  piece,
  type PosteDemo,
} from './outils';

const POSTES: readonly PosteDemo[] = [
  { id: 'chg_loyer', libelle: 'Loyer / prêt', compte: true, jour: 5 },
  { id: 'chg_energie', libelle: 'Énergie, eau', compte: true },
  { id: 'chg_telecom', libelle: 'Tél., internet', compte: true },
  { id: 'chg_assur', libelle: 'Assurances, mutuelle', compte: true },
  { id: 'chg_credits', libelle: 'Crédits, dettes', compte: true },
  { id: 'chg_transport', libelle: 'Transport', compte: false },
  { id: 'chg_alim', libelle: 'Alimentation', compte: false },
];

export function demoHistorique(env?: Environnement): Inconnu {
  const cal = new Calendrier(env);
  const hiver = (n: number) => [11, 0, 1].includes(cal.mois(n).mois);
  const montant = (n: number, id: string): number => {
    const avant = n >= 18;
    switch (id) {
      case 'chg_loyer':
        return avant ? 660 : 560;
      case 'chg_energie': {
        if (n <= 3) return 95;
        let m = avant ? 118 : 95;
        if (hiver(n)) m += 33;
        if (n === 8) m += 100;
        return m;
      }
      case 'chg_telecom':
        return 32;
      case 'chg_assur':
        return avant ? 66 : 58;
      case 'chg_credits':
        return 120;
      case 'chg_transport':
        return 74;
      default:
        return n >= 12 ? 365 : 390;
    }
  };

  const journal: Inconnu[] = [];
  for (let n = 23; n >= 0; n--) {
    const [net, brut] = n <= 14 ? [1284, 1663] : n === 20 || n === 21 ? [790, 1023] : [1012, 1311];
    journal.push(
      ligne(cal, n, { id: `h_s_${n}`, sourceKey: 'salaire', personne: 'adulte1', ref: 'Salaire', net, brut }),
    );
    journal.push(
      ligne(cal, n, {
        id: `h_af_${n}`,
        sourceKey: 'prestations',
        personne: 'foyer',
        ref: 'Allocations familiales',
        brut: 138,
        jour: 5,
      }),
    );
    journal.push(
      ligne(cal, n, {
        id: `h_pa_${n}`,
        sourceKey: 'pension_alim',
        personne: 'foyer',
        ref: 'Pension alimentaire',
        brut: 180,
        jour: 10,
      }),
    );
    const apl = n >= 18 ? 196 : n >= 5 ? 188 : 212;
    journal.push(
      ligne(cal, n, {
        id: `h_al_${n}`,
        sourceKey: 'logement',
        personne: 'foyer',
        ref: 'Aide au logement',
        brut: apl,
        jour: 5,
      }),
    );
    if (n === 2 || n === 14) {
      const prime = n === 2 ? 350 : 220;
      journal.push(
        ligne(cal, n, {
          id: `h_pv_${n}`,
          sourceKey: 'autre',
          personne: 'adulte1',
          ref: 'Prime de vacances',
          autreLabel: 'Prime de vacances',
          net: prime,
          brut: prime,
        }),
      );
    }
  }

  // The third instalment falls in four days; the others a month apart around it.
  const troisieme = cal.dansJours(4);
  const echeancier = [0, 1, 2, 3].map((k) => ({
    date: cal.decaler(troisieme, 2 - k),
    montant: 75,
    fait: k < 2,
  }));

  return {
    libelle: 'Démonstration (couple, un enfant)',
    profil: {
      civilite: 'Madame',
      prenom: 'Camille',
      nom: 'DUPONT',
      refDossier: 'DEMO-DUPONT',
      naissance: cal.naissance(34, '05-10'),
      tel: '01 99 00 50 10',
      email: 'camille.dupont@courriel.dem',
      adresse: '5 impasse des Vignes, 33000 Bordeaux',
      logement: 'locataire',
      srcSalaire: true,
      annee: cal.auj.getFullYear(),
      tailleFoyer: 2.5,
      foyer: {
        situation: 'couple_marie',
        adulte2: {
          id: 'adulte2',
          prenom: 'Thomas',
          nom: 'DUPONT',
          naissance: cal.naissance(36, '02-02'),
          lien: 'conjoint',
          revenusAuJournal: false,
        },
        enfants: [
          {
            id: 'e_h_jules',
            prenom: 'Jules',
            nom: 'DUPONT',
            naissance: cal.naissance(9, '09-17'),
            garde: 'alternee',
          },
        ],
        autresPersonnes: [],
        tailleManuelle: null,
        notes: '',
        anciens: [],
      },
      rdvPerso: [
        {
          id: 'rdv_h_as',
          titre: "Rendez-vous avec l'assistante sociale",
          type: 'as',
          date: cal.dansJours(12),
          heure: '10:30',
          lieu: 'Mairie annexe',
          note: '',
          adresse: '',
          email: '',
          tel: '',
          personneId: 'adulte1',
          avecId: 'org_h_9',
          aConfirmer: false,
          echeanceId: null,
          depuisRdvId: null,
        },
      ],
      courriersRecus: [
        {
          id: 'cr_h_1',
          dateReception: cal.jour(1, 6),
          expediteur: 'caisse',
          titre: "Droits à l'aide au logement",
          note: '',
          docId: 'h_d3',
        },
        {
          id: 'cr_h_2',
          dateReception: cal.jour(2, 12),
          expediteur: 'Énergie Plus (démo)',
          titre: "Accord d'échéancier",
          note: '4 mensualités de 75 €',
          docId: 'h_d4',
        },
        {
          id: 'cr_h_3',
          dateReception: cal.jour(4, 2),
          expediteur: 'Impôts (démo)',
          titre: "Avis d'imposition",
          note: '',
          docId: 'h_d5',
        },
        {
          id: 'cr_h_4',
          dateReception: cal.jour(7, 20),
          expediteur: 'employeur',
          titre: 'Attestation employeur',
          note: '',
          docId: null,
        },
        {
          id: 'cr_h_5',
          dateReception: cal.jour(10, 9),
          expediteur: 'autre',
          titre: 'Courrier de la mairie',
          note: 'Inscription au centre de loisirs',
          docId: null,
        },
      ],
      jalons: [
        {
          id: 'jal_hloyer',
          mois: cal.cle(17),
          nature: 'logement',
          texte: 'Nouveau logement, loyer plus bas',
        },
        { id: 'jal_hbaisse', mois: cal.cle(21), nature: 'travail', texte: 'Temps partiel pendant deux mois' },
        { id: 'jal_hprime', mois: cal.cle(14), nature: 'argent', texte: 'Prime de vacances' },
        { id: 'jal_hhausse', mois: cal.cle(14), nature: 'travail', texte: 'Passage à temps plein' },
        { id: 'jal_hgarde', mois: cal.cle(12), nature: 'foyer', texte: 'Garde alternée de Jules organisée' },
        { id: 'jal_hregul', mois: cal.cle(8), nature: 'logement', texte: "Régularisation d'énergie" },
        { id: 'jal_hplan', mois: cal.cle(2), nature: 'demarche', texte: 'Échéancier avec le fournisseur' },
      ],
      echeances: marquesDuMois(
        cal,
        [
          { id: 'fact_chg_loyer', jour: 5, titre: 'Prélèvement Loyer / prêt · 560,00 €' },
          { id: 'paye_h_rev1', jour: 28, titre: 'Vérifier ma paye · Salaire' },
        ],
        true,
      ),
    },
    organismes: [
      { id: 'org_h_1', type: 'employeur', nom: 'Supermarché des Quais (démo)', tel: '01 99 00 50 01' },
      { id: 'org_h_2', type: 'caf', nom: 'CAF de la Gironde (démonstration)', tel: '01 99 00 50 02' },
      { id: 'org_h_3', type: 'impots', nom: 'Centre des finances publiques (démo)', tel: '01 99 00 50 03' },
      { id: 'org_h_4', type: 'bailleur', nom: 'Aquitaine Logement (démo)', tel: '01 99 00 50 04' },
      { id: 'org_h_5', type: 'energie', nom: 'Énergie Plus (démo)', tel: '01 99 00 50 05' },
      { id: 'org_h_6', type: 'banque', nom: 'Banque Atlantique (démo)', tel: '01 99 00 50 06' },
      { id: 'org_h_7', type: 'telecom', nom: 'Box Horizon (démo)', tel: '01 99 00 50 07' },
      { id: 'org_h_8', type: 'maladie', nom: 'Assurance maladie (démo)', tel: '01 99 00 50 08' },
      {
        id: 'org_h_9',
        type: 'acc_social',
        famille: 'accompagnant',
        nom: 'Mme Lambert (démo)',
        tel: '06 39 98 50 09',
      },
      { id: 'org_h_10', type: 'ecole', nom: 'École des Chartrons (démo)', tel: '01 99 00 50 10' },
    ],
    suiviSocial: [
      {
        id: 'sn_h_2',
        date: cal.jour(2, 12),
        auteur: "Note d'accord · pré-rédigée par l'assistant",
        texte: 'Échéancier de 300 € en 4 mensualités de 75 € avec Énergie Plus.',
      },
      {
        id: 'sn_h_1',
        date: cal.jour(6, 3),
        auteur: 'Mme Lambert',
        texte: 'Premier rendez-vous : budget repris ligne par ligne.',
      },
    ],
    journal,
    coffre: [
      piece({
        id: 'h_d1',
        nomFichier: 'bulletin-salaire.pdf',
        type: 'Fiches de paye',
        source: 'Employeur',
        periode: cal.periode(1),
        personneId: 'adulte1',
        ecritureIds: ['h_s_1'],
        dateAjout: cal.jour(1, 29),
      }),
      piece({
        id: 'h_d2',
        nomFichier: 'quittance-loyer.pdf',
        type: 'Logement',
        source: 'Bailleur',
        periode: cal.periode(1),
        dateAjout: cal.jour(1, 6),
      }),
      piece({
        id: 'h_d3',
        nomFichier: 'attestation-aide-logement.pdf',
        type: 'CAF',
        source: 'CAF',
        periode: cal.periode(1),
        dateAjout: cal.jour(1, 6),
      }),
      piece({
        id: 'h_d4',
        nomFichier: 'accord-echeancier.pdf',
        type: 'Énergie',
        source: 'Autre',
        periode: cal.periode(2),
        dateAjout: cal.jour(2, 12),
      }),
      piece({
        id: 'h_d5',
        nomFichier: 'avis-imposition.pdf',
        type: 'Impôts',
        source: 'Impôts',
        periode: { mois: '', annee: String(cal.mois(12).annee) },
        dateAjout: cal.jour(4, 2),
      }),
      piece({
        id: 'h_d6',
        nomFichier: 'jugement-garde.pdf',
        type: 'Courriers',
        source: 'Autre',
        periode: cal.periode(12),
        dateAjout: cal.jour(12, 15),
      }),
      piece({
        id: 'h_d7',
        nomFichier: 'releve-compte.pdf',
        type: 'Banque',
        source: 'Banque',
        periode: cal.periode(1),
        dateAjout: cal.jour(0, 2),
      }),
    ],
    revModele: [
      {
        id: 'h_rev1',
        ref: 'Salaire',
        sourceKey: 'salaire',
        netAttendu: 1284,
        jourPaye: 28,
        personneId: 'adulte1',
      },
    ],
    depenses: {
      modele: modeleCharges(POSTES, (id) => montant(0, id)),
      snapshots: instantanes(cal, POSTES, 1, 23, montant),
      chargesMigrees: true,
    },
    epargne: {
      montant: 1800,
      mouvements: [
        { id: 'mvt_ha0001', date: cal.jour(20, 1), montant: 1500 },
        { id: 'mvt_ha0002', date: cal.jour(3, 1), montant: 300 },
      ],
    },
    objectifs: [
      { id: 'o_h_rentree', libelle: 'Rentrée scolaire', cible: 450, actuel: 180, echeance: cal.cle(-3) },
    ],
    contrats: [
      {
        id: 'ct_h_1',
        type: 'habitation',
        fournisseur: 'Assurances Atlantique (démo)',
        refClient: 'AA-1001',
        echeance: '',
        rappel: false,
        ouFactures: 'Espace client',
        personneId: null,
        note: '',
      },
      {
        id: 'ct_h_2',
        type: 'internet',
        fournisseur: 'Box Horizon (démo)',
        refClient: 'BH-1002',
        echeance: '',
        rappel: false,
        ouFactures: 'Courriel mensuel',
        personneId: null,
        note: '',
      },
      {
        id: 'ct_h_3',
        type: 'energie',
        fournisseur: 'Énergie Plus (démo)',
        refClient: 'EP-1003',
        echeance: '',
        rappel: false,
        ouFactures: 'Application',
        personneId: null,
        note: '',
      },
    ],
    dettes: [
      {
        id: 'det_h_energie',
        creancier: 'Énergie Plus (démo)',
        personneId: null,
        montantInitial: 300,
        note: '',
        noteId: 'sn_h_2',
        echeancier,
        cloture: null,
      },
    ],
    courriersEnvoyes: [
      courrierEnvoye({
        id: 'crr_h_1',
        date: cal.jour(2, 8),
        destinataire: 'energie',
        destinataireNom: 'Énergie Plus (démo)',
        motif: 'delai',
        objet: 'Demande de délai de paiement',
        chiffresJoints: true,
        statut: 'repondu',
        corps:
          'Madame, Monsieur,\n\nJe sollicite un échelonnement de ma facture en quatre fois.\n\nCordialement.',
      }),
    ],
  };
}
