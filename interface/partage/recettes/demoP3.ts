// Demonstration: the Benalis, five people over five years in the same rented flat.
// A partner and a grown child leave, a grandmother comes and goes; benefits start and
// stop. Built from one row per month, oldest first, so the journal ids run in order.

import { arrondiCentimes } from '../../modele/commun';
import type { Environnement } from '../../modele/horloge';
import type { Inconnu } from '../../modele/types';
import {
  Calendrier,
  courrierEnvoye,
  echeancier,
  marquesDuMois,
  modeleCharges,
  piece,
  type PosteDemo,
} from './outils';

interface Revenu {
  libelle: string;
  sourceKey: string;
  personne: string;
  net: number | null;
  brut?: number;
}

interface Rangee {
  n: number;
  revenus: Revenu[];
  changements: Record<string, number> | null;
}

const POSTES: readonly PosteDemo[] = [
  { id: 'loyer', libelle: 'Loyer / prêt', compte: true, jour: 4 },
  { id: 'assur', libelle: 'Assurances, mutuelle', compte: true, jour: 5 },
  { id: 'scolarite', libelle: 'Scolarité, cantine', compte: true, jour: 6 },
  { id: 'energie', libelle: 'Énergie, eau', compte: true, jour: 8 },
  { id: 'telecom', libelle: 'Tél., internet', compte: true, jour: 10 },
  { id: 'credits', libelle: 'Crédits, dettes', compte: true },
  { id: 'banque', libelle: 'Frais bancaires', compte: true },
  { id: 'transport', libelle: 'Transport', compte: false },
  { id: 'alim', libelle: 'Alimentation', compte: false },
];

const MODELE: Record<string, number> = {
  loyer: 836.02,
  assur: 128.4,
  scolarite: 68.4,
  energie: 138,
  telecom: 51.85,
  credits: 44,
  banque: 12,
  transport: 118,
  alim: 372,
};

/** Charge changes by months ago: the rows of the table that change an amount from that month on. */
const CHANGEMENTS: Readonly<Record<number, Record<string, number>>> = {
  59: {
    loyer: 748,
    energie: 96,
    telecom: 63.8,
    assur: 214.6,
    credits: 579.55,
    banque: 12,
    transport: 248,
    alim: 628,
  },
  48: { credits: 312.4, energie: 104 },
  40: { assur: 168.2, telecom: 49.99 },
  36: { energie: 118, alim: 590 },
  30: { credits: 0, transport: 210 },
  24: { assur: 128.4, energie: 126 },
  18: { alim: 540 },
  14: { banque: 30 },
  13: { banque: 66 },
  12: { banque: 36 },
  11: { banque: 12, loyer: 836.02 },
  10: { banque: 48, transport: 136, alim: 496 },
  8: { banque: 12 },
  7: { telecom: 63.8 },
  6: { credits: 44 },
  5: { energie: 138 },
  3: { telecom: 51.85, transport: 118, alim: 372 },
};

const A = 'adulte1';
const B = 'adulte2';
const AINE = 'e_p3_yanis';
const rev = (
  libelle: string,
  sourceKey: string,
  personne: string,
  net: number | null,
  brut?: number,
): Revenu => ({
  libelle,
  sourceKey,
  personne,
  net,
  brut,
});

function salaireNadia(n: number): number {
  if (n <= 8) return 1474.56;
  if (n <= 23) return 1205.4;
  if (n <= 47) return 1138.2;
  return 1082;
}

function salaireSamir(n: number): number {
  if (n <= 29) return 1420.55;
  if (n <= 47) return 1391.2;
  return 1348.4;
}

function allocations(n: number): number | null {
  if (n <= 3) return null;
  if (n === 4) return 154.06;
  return n <= 35 ? 151.04 : 132.08;
}

function rangees(cal: Calendrier): Rangee[] {
  const r: Rangee[] = [];
  for (let n = 59; n >= 0; n--) {
    const revenus: Revenu[] = [];
    if (n === 54) {
      r.push({ n, revenus, changements: null });
      continue;
    }
    if (n === 2) revenus.push(rev('Salaire Nadia', 'salaire', A, null, 1891));
    else revenus.push(rev('Salaire Nadia', 'salaire', A, salaireNadia(n)));
    if (n > 15 && n !== 37) {
      revenus.push(rev('Salaire Samir', 'salaire', B, salaireSamir(n)));
      // His pay of the month before came late: two pays this month.
      if (n === 36)
        revenus.push(rev('Salaire Samir (rappel du mois précédent)', 'salaire', B, salaireSamir(37)));
    }
    if (n === 15) {
      revenus.push(rev('Salaire Samir', 'salaire', B, 1462.85));
      revenus.push(rev('Solde de tout compte Samir', 'salaire', B, 2629));
    }
    const chomage: Record<number, number> = { 13: 370.37, 12: 1043.77, 11: 1043.77, 10: 1010.1 };
    if (chomage[n] !== undefined) revenus.push(rev('Allocation chômage Samir', 'chomage', B, chomage[n]));
    const af = allocations(n);
    if (af !== null) revenus.push(rev('Allocations familiales', 'prestations', 'foyer', af));
    if (n <= 11 && n >= 3) revenus.push(rev('Apprentissage Yanis', 'salaire', AINE, 774.77));
    if (n <= 8) revenus.push(rev("Prime d'activité", 'prestations', 'foyer', n <= 5 ? 171.25 : 288.4));
    if (n <= 8) revenus.push(rev('Aide au logement', 'logement', 'foyer', 218.45));
    if (n <= 7) revenus.push(rev('Pension alimentaire', 'pension_alim', A, 94.5));
    r.push({ n, revenus, changements: CHANGEMENTS[n] ?? null });
  }

  const parMois = new Map(r.map((x) => [x.n, x]));
  // Back-to-school allowance in the last five Augusts, oldest first.
  const aout = cal.depuisDernier(7);
  const rentree = [820.07, 832.7, 871, 446.85, 455.8];
  for (let i = 0; i < 5; i++) {
    const n = aout + 12 * (4 - i);
    if ([3, 4, 5, 13, 54].includes(n) || n > 59) continue;
    parMois.get(n)!.revenus.push(rev('Allocation de rentrée scolaire', 'prestations', 'foyer', rentree[i]));
  }
  // Samir's year-end bonus in the Decembers 16 to 59 months ago, the most recent taking the last amounts.
  const primes = [512, 573.4, 545.2, 604.8];
  const decembres: number[] = [];
  for (let n = 16; n <= 59; n++) if (cal.mois(n).mois === 11 && n !== 54) decembres.push(n === 37 ? 36 : n);
  decembres.forEach((n, i) => {
    const montant = primes[primes.length - 1 - i];
    if (montant !== undefined)
      parMois.get(n)!.revenus.push(rev("Prime de fin d'année Samir", 'salaire', B, montant));
  });
  return r;
}

function brutDeRevenu(r: Revenu): number | null {
  if (r.brut !== undefined) return r.brut;
  if (r.net === null) return null;
  if (r.sourceKey === 'salaire') return Math.round(r.net / 0.78);
  if (r.sourceKey === 'chomage') return Math.round(r.net / 0.885);
  return r.net;
}

/** The school costs of a month: the back-to-school Septembers, else the period's amount. */
function scolarite(cal: Calendrier, n: number): number {
  const septembre = cal.depuisDernier(8);
  const rentrees = [282.4, 444.8, 418.8, 410.8, 386.4];
  for (let i = 0; i < rentrees.length; i++)
    if (n === septembre + 12 * i && ![3, 4, 5].includes(n)) return rentrees[i];
  if (n >= 48) return 118.4;
  if (n >= 12) return 126.8;
  return 68.4;
}

export function demoP3(env?: Environnement): Inconnu {
  const cal = new Calendrier(env);
  const journal: Inconnu[] = [];
  const snapshots: Record<string, Inconnu[]> = {};
  const courant: Record<string, number> = {};
  let numero = 0;
  for (const rangee of rangees(cal)) {
    if (rangee.changements) Object.assign(courant, rangee.changements);
    const { annee, mois } = cal.mois(rangee.n);
    for (const r of rangee.revenus) {
      const l: Inconnu = {
        id: `p3_${++numero}`,
        annee,
        mois,
        sourceKey: r.sourceKey,
        personne: r.personne,
        libelle: r.libelle,
        ref: r.libelle,
        montantBrut: brutDeRevenu(r),
      };
      if (r.net !== null) l.montantNet = r.net;
      journal.push(l);
    }
    if (rangee.n === 0 || rangee.n === 54) continue;
    snapshots[cal.cleInstantane(rangee.n)] = POSTES.map((p) => ({
      id: p.id,
      libelle: p.libelle,
      montant: arrondiCentimes(
        p.id === 'scolarite' ? scolarite(cal, rangee.n) : (courant[p.id] ?? MODELE[p.id]),
      ),
      compte: p.compte,
    }));
  }

  const ids = (pred: (l: Inconnu) => boolean) => journal.filter(pred).map((l) => l.id as string);
  const dernieres = (personne: string, nombre: number) =>
    ids((l) => l.personne === personne && l.sourceKey === 'salaire').slice(-nombre);
  const fichesNadia = dernieres(A, 6);
  const fichesSamir = ids(
    (l) => l.personne === B && l.sourceKey === 'salaire' && l.ref === 'Salaire Samir',
  ).slice(-3);
  const moisDe = (id: string) => {
    const l = journal.find((x) => x.id === id)!;
    return cal.auj.getFullYear() * 12 + cal.auj.getMonth() - ((l.annee as number) * 12 + (l.mois as number));
  };
  const coffre: Inconnu[] = [
    ...fichesNadia.map((id) =>
      piece({
        id: `p3_fn_${id}`,
        nomFichier: `bulletin-nadia-${cal.periode(moisDe(id)).mois}.pdf`,
        type: 'Fiches de paye',
        source: 'Employeur',
        periode: cal.periode(moisDe(id)),
        personneId: A,
        ecritureIds: [id],
        dateAjout: cal.jour(moisDe(id), 28),
      }),
    ),
    ...fichesSamir.map((id) =>
      piece({
        id: `p3_fs_${id}`,
        nomFichier: `bulletin-samir-${cal.periode(moisDe(id)).mois}.pdf`,
        type: 'Fiches de paye',
        source: 'Employeur',
        periode: cal.periode(moisDe(id)),
        personneId: B,
        ecritureIds: [id],
        dateAjout: cal.jour(moisDe(id), 29),
      }),
    ),
    piece({
      id: 'p3_d1',
      nomFichier: 'solde-tout-compte-samir.pdf',
      type: 'Courriers',
      source: 'Employeur',
      periode: cal.periode(15),
      personneId: B,
      dateAjout: cal.jour(15, 30),
    }),
    piece({
      id: 'p3_d2',
      nomFichier: 'notification-chomage.pdf',
      type: 'Courriers',
      source: 'France Travail',
      periode: cal.periode(13),
      personneId: B,
      dateAjout: cal.jour(13, 9),
    }),
    piece({
      id: 'p3_d3',
      nomFichier: 'contrat-apprentissage-yanis.pdf',
      type: 'Courriers',
      source: 'Autre',
      periode: cal.periode(11),
      personneId: AINE,
      dateAjout: cal.jour(11, 2),
    }),
    piece({
      id: 'p3_d4',
      nomFichier: 'notification-aide-logement.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(8),
      dateAjout: cal.jour(8, 12),
    }),
    piece({
      id: 'p3_d5',
      nomFichier: 'notification-prime-activite.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(5),
      dateAjout: cal.jour(5, 10),
    }),
    piece({
      id: 'p3_d6',
      nomFichier: 'fin-allocations-familiales.pdf',
      type: 'CAF',
      source: 'CAF',
      periode: cal.periode(3),
      dateAjout: cal.jour(3, 8),
    }),
    piece({
      id: 'p3_d7',
      nomFichier: 'jugement-pension.pdf',
      type: 'Courriers',
      source: 'Autre',
      periode: cal.periode(7),
      dateAjout: cal.jour(7, 21),
    }),
    piece({
      id: 'p3_d8',
      nomFichier: 'quittance-loyer.pdf',
      type: 'Logement',
      source: 'Bailleur',
      periode: cal.periode(1),
      dateAjout: cal.jour(1, 4),
    }),
    piece({
      id: 'p3_d9',
      nomFichier: 'bail-logement.pdf',
      type: 'Logement',
      source: 'Bailleur',
      periode: cal.periode(59),
      dateAjout: cal.jour(59, 1),
    }),
    piece({
      id: 'p3_d10',
      nomFichier: 'echeancier-energie.pdf',
      type: 'Énergie',
      source: 'Autre',
      periode: cal.periode(17),
      dateAjout: cal.jour(17, 20),
    }),
    piece({
      id: 'p3_d11',
      nomFichier: 'plan-remboursement-banque.pdf',
      type: 'Banque',
      source: 'Banque',
      periode: cal.periode(6),
      dateAjout: cal.jour(6, 25),
    }),
    piece({
      id: 'p3_d12',
      nomFichier: 'avis-imposition.pdf',
      type: 'Impôts',
      source: 'Impôts',
      periode: { mois: '', annee: String(cal.mois(12).annee) },
      dateAjout: cal.jour(cal.depuisDernier(8), 6),
    }),
    piece({
      id: 'p3_d13',
      nomFichier: 'attestation-mutuelle.pdf',
      type: 'Santé / mutuelle',
      source: 'Mutuelle',
      periode: { mois: '', annee: String(cal.auj.getFullYear()) },
      dateAjout: cal.jour(4, 3),
    }),
    piece({
      id: 'p3_d14',
      nomFichier: 'certificat-scolarite-lina.pdf',
      type: 'Autres',
      source: 'Autre',
      periode: cal.periode(cal.depuisDernier(8)),
      personneId: 'e_p3_lina',
      dateAjout: cal.jour(cal.depuisDernier(8), 15),
    }),
  ];

  return {
    libelle: 'Famille Benali (démo)',
    profil: {
      civilite: 'Madame',
      prenom: 'Nadia',
      nom: 'BENALI',
      refDossier: 'DEMO-BENALI',
      naissance: cal.naissance(41, '01-25'),
      tel: '06 39 98 40 11',
      email: 'nadia.benali@courriel.dem',
      adresse: '14 rue Voltaire, bâtiment B, 13000 Marseille',
      logement: 'locataire',
      srcSalaire: true,
      annee: cal.auj.getFullYear(),
      tailleFoyer: 2,
      foyer: {
        situation: 'separe',
        adulte2: {
          id: 'adulte2',
          prenom: 'Samir',
          nom: 'BENALI',
          naissance: cal.naissance(43, '08-14'),
          lien: 'concubin',
          revenusAuJournal: true,
          periodes: [{ de: null, a: cal.cle(11) }],
        },
        enfants: [
          {
            id: AINE,
            prenom: 'Yanis',
            nom: 'BENALI',
            naissance: cal.naissance(19, '04-03'),
            garde: 'charge',
            revenusAuJournal: true,
            periodes: [{ de: null, a: cal.cle(5) }],
          },
          {
            id: 'e_p3_lina',
            prenom: 'Lina',
            nom: 'BENALI',
            naissance: cal.naissance(13, '12-09'),
            garde: 'charge',
          },
        ],
        autresPersonnes: [
          {
            id: 'p_p3_fatima',
            prenom: 'Fatima',
            nom: 'HAMDI',
            naissance: cal.naissance(74, '06-01'),
            lien: 'autre',
            aCharge: true,
            periodes: [
              { de: cal.cle(35), a: cal.cle(27) },
              { de: cal.cle(19), a: cal.cle(17) },
            ],
          },
        ],
        tailleManuelle: null,
        notes: '',
        anciens: [],
      },
      rdvPerso: [
        {
          id: 'rdv_p3_as',
          titre: 'Rendez-vous avec Mme Fabre',
          type: 'as',
          date: cal.jour(-1, 9),
          heure: '09:30',
          lieu: 'Maison de la solidarité',
          note: 'Point sur la dette bancaire',
          adresse: '',
          email: '',
          tel: '',
          personneId: A,
          avecId: 'org_p3_6',
          aConfirmer: false,
          echeanceId: null,
          depuisRdvId: null,
        },
        {
          id: 'rdv_p3_caf',
          titre: 'Rendez-vous CAF',
          type: 'caf',
          date: cal.jour(-2, 16),
          heure: '14:00',
          lieu: 'Agence CAF du centre',
          note: 'Révision des droits après le départ de Yanis',
          adresse: '',
          email: '',
          tel: '',
          personneId: A,
          avecId: 'org_p3_3',
          aConfirmer: true,
          echeanceId: null,
          depuisRdvId: null,
        },
        {
          id: 'rdv_p3_banque',
          titre: 'Rendez-vous banque',
          type: 'banque',
          date: cal.jour(-3, 7),
          heure: '11:00',
          lieu: 'Agence Voltaire',
          note: '',
          adresse: '',
          email: '',
          tel: '',
          personneId: A,
          avecId: 'org_p3_4',
          aConfirmer: false,
          echeanceId: null,
          depuisRdvId: null,
        },
      ],
      courriersRecus: [
        {
          id: 'cr_p3_1',
          dateReception: cal.jour(3, 8),
          expediteur: 'caisse',
          titre: 'Fin des allocations familiales',
          note: 'Un seul enfant à charge désormais',
          docId: 'p3_d6',
        },
        {
          id: 'cr_p3_2',
          dateReception: cal.jour(5, 10),
          expediteur: 'caisse',
          titre: "Nouveau montant de la prime d'activité",
          note: '',
          docId: 'p3_d5',
        },
        {
          id: 'cr_p3_3',
          dateReception: cal.jour(6, 25),
          expediteur: 'Banque Méditerranée (démo)',
          titre: 'Plan de remboursement du découvert',
          note: '12 mensualités de 44 €',
          docId: 'p3_d11',
        },
        {
          id: 'cr_p3_4',
          dateReception: cal.jour(13, 9),
          expediteur: 'francetravail',
          titre: "Notification d'ouverture de droits",
          note: 'Samir',
          docId: 'p3_d2',
        },
      ],
      jalons: [
        {
          id: 'jal_p3mere1',
          mois: cal.cle(35),
          nature: 'foyer',
          texte: "La mère de Nadia s'installe pour sa convalescence",
        },
        {
          id: 'jal_p3mere2',
          mois: cal.cle(19),
          nature: 'sante',
          texte: 'Fatima revient après une hospitalisation',
        },
        {
          id: 'jal_p3licen',
          mois: cal.cle(15),
          nature: 'travail',
          texte: 'Licenciement économique de Samir',
        },
        {
          id: 'jal_p3appre',
          mois: cal.cle(11),
          nature: 'travail',
          texte: 'Yanis commence son apprentissage',
        },
        {
          id: 'jal_p3depar',
          mois: cal.cle(10),
          nature: 'foyer',
          texte: 'Séparation : Samir quitte le logement',
        },
        {
          id: 'jal_p3aides',
          mois: cal.cle(8),
          nature: 'demarche',
          texte: "Aide au logement et prime d'activité accordées",
        },
        {
          id: 'jal_p3dette',
          mois: cal.cle(6),
          nature: 'argent',
          texte: 'Plan de remboursement avec la banque',
        },
        { id: 'jal_p3yanis', mois: cal.cle(4), nature: 'foyer', texte: 'Yanis prend son premier logement' },
      ],
      echeances: marquesDuMois(cal, [
        { id: 'paye_p3_rev1', jour: 2, titre: 'Vérifier ma paye · Salaire Nadia' },
        { id: 'fact_loyer', jour: 4, titre: 'Prélèvement Loyer / prêt · 836,02 €' },
        { id: 'fact_assur', jour: 5, titre: 'Prélèvement Assurances, mutuelle · 128,40 €' },
        { id: 'fact_scolarite', jour: 6, titre: 'Prélèvement Scolarité, cantine · 68,40 €' },
        { id: 'fact_energie', jour: 8, titre: 'Prélèvement Énergie, eau · 138,00 €' },
        { id: 'fact_telecom', jour: 10, titre: 'Prélèvement Tél., internet · 51,85 €' },
      ]),
    },
    organismes: [
      {
        id: 'org_p3_1',
        type: 'employeur',
        nom: 'Restauration Collective du Sud (démo)',
        interlocuteur: 'Service paie',
        tel: '01 99 00 40 01',
        email: 'paie@rcs.dem',
      },
      {
        id: 'org_p3_2',
        type: 'bailleur',
        nom: 'Logis Provence (démo)',
        interlocuteur: 'Chargée de clientèle',
        tel: '01 99 00 40 02',
        refClient: 'Locataire 55-1208',
      },
      {
        id: 'org_p3_3',
        type: 'caf',
        nom: 'CAF des Bouches-du-Rhône (démonstration)',
        tel: '01 99 00 40 03',
        refClient: 'Allocataire 9990004',
      },
      {
        id: 'org_p3_4',
        type: 'banque',
        nom: 'Banque Méditerranée (démo)',
        interlocuteur: 'M. Orsini',
        tel: '01 99 00 40 04',
        email: 'agence.voltaire@banque-med.dem',
      },
      {
        id: 'org_p3_5',
        type: 'energie',
        nom: 'Énergie Plus (démo)',
        tel: '01 99 00 40 05',
        refClient: 'EP-6650',
      },
      {
        id: 'org_p3_6',
        type: 'acc_social',
        famille: 'accompagnant',
        nom: 'Mme Fabre (démo)',
        interlocuteur: 'Assistante sociale de secteur',
        tel: '06 39 98 40 06',
        email: 'm.fabre@solidarite.dem',
      },
      { id: 'org_p3_7', type: 'ecole', nom: 'Collège Marcel Pagnol (démo)', tel: '01 99 00 40 07' },
    ],
    suiviSocial: [
      {
        id: 'sn_p3_9',
        date: cal.jour(1, 12),
        auteur: 'Mme Fabre',
        texte: 'Budget tendu depuis la fin des allocations familiales ; demande de rendez-vous CAF.',
      },
      {
        id: 'sn_p3_8',
        date: cal.jour(3, 9),
        auteur: 'Nadia',
        texte: 'Plus d’allocations familiales : Lina est la seule enfant au foyer.',
      },
      {
        id: 'sn_p3_7',
        date: cal.jour(5, 6),
        auteur: 'Nadia',
        texte: 'Yanis part dans son premier logement ; il garde son apprentissage.',
      },
      {
        id: 'sn_p3_6',
        date: cal.jour(6, 25),
        auteur: "Note d'accord · pré-rédigée par l'assistant",
        texte: 'Accord avec la banque : échéancier de 528 € en 12 mensualités de 44 € le 28.',
      },
      {
        id: 'sn_p3_5',
        date: cal.jour(8, 15),
        auteur: 'Mme Fabre',
        texte: "Dossier d'aide au logement et de prime d'activité déposé.",
      },
      {
        id: 'sn_p3_4',
        date: cal.jour(10, 20),
        auteur: 'Nadia',
        texte: 'Samir a quitté le logement ; pension alimentaire à fixer.',
      },
      {
        id: 'sn_p3_3',
        date: cal.jour(15, 28),
        auteur: 'Nadia',
        texte: 'Licenciement de Samir : solde de tout compte reçu.',
      },
      {
        id: 'sn_p3_2',
        date: cal.jour(17, 20),
        auteur: "Note d'accord · pré-rédigée par l'assistant",
        texte: 'Accord avec Énergie Plus : échéancier de 487,60 € en 12 mensualités le 28.',
      },
      {
        id: 'sn_p3_1',
        date: cal.jour(35, 3),
        auteur: 'Mme Fabre',
        texte: 'La mère de Nadia vient vivre au foyer pour sa convalescence.',
      },
    ],
    journal,
    coffre,
    revModele: [
      {
        id: 'p3_rev1',
        ref: 'Salaire Nadia',
        sourceKey: 'salaire',
        netAttendu: 1474.56,
        jourPaye: 2,
        personneId: A,
      },
    ],
    depenses: { modele: modeleCharges(POSTES, (id) => MODELE[id]), snapshots, chargesMigrees: true },
    epargne: {
      montant: 340,
      mouvements: [
        { id: 'mvt_p3a001', date: cal.jour(4, 3), montant: 240 },
        { id: 'mvt_p3a002', date: cal.jour(1, 3), montant: 100 },
      ],
    },
    objectifs: [
      {
        id: 'o_p3_avance',
        libelle: "Un mois de charges d'avance",
        cible: 1278.67,
        actuel: 340,
        echeance: cal.prochain(11),
      },
    ],
    contrats: [
      {
        id: 'ct_p3_1',
        type: 'habitation',
        fournisseur: 'Assurances du Littoral (démo)',
        refClient: 'AL-40917',
        echeance: cal.jour(-2, 1),
        rappel: true,
        ouFactures: 'Espace client',
        personneId: null,
        note: 'Penser à comparer avant le renouvellement',
      },
      {
        id: 'ct_p3_2',
        type: 'internet',
        fournisseur: 'Box Horizon (démo)',
        refClient: 'BH-33012',
        echeance: cal.jour(-7, 15),
        rappel: false,
        ouFactures: 'Courriel mensuel',
        personneId: null,
        note: 'Fin de la période promotionnelle',
      },
      {
        id: 'ct_p3_3',
        type: 'sante',
        fournisseur: 'Mutuelle Solidaire (démo)',
        refClient: 'MS-7781',
        echeance: '',
        rappel: false,
        ouFactures: 'Espace adhérent',
        personneId: A,
        note: '',
      },
      {
        id: 'ct_p3_4',
        type: 'energie',
        fournisseur: 'Énergie Plus (démo)',
        refClient: 'EP-6650',
        echeance: '',
        rappel: false,
        ouFactures: 'Application',
        personneId: null,
        note: '',
      },
    ],
    dettes: [
      {
        id: 'det_p3_energie',
        creancier: 'Énergie Plus (démo)',
        personneId: null,
        montantInitial: 487.6,
        note: '',
        noteId: 'sn_p3_2',
        echeancier: echeancier(cal, 17, 12, 40.63, 28, () => true, 40.67),
        cloture: cal.jour(6, 28),
      },
      {
        id: 'det_p3_banque',
        creancier: 'Banque Méditerranée (démo)',
        personneId: A,
        montantInitial: 528,
        note: '',
        noteId: 'sn_p3_6',
        echeancier: echeancier(cal, 6, 12, 44, 28, (i) => i < 5),
        cloture: null,
      },
    ],
    courriersEnvoyes: [
      lettre(
        'crr_p3_1',
        cal.jour(34, 5),
        'caf',
        'CAF des Bouches-du-Rhône (démonstration)',
        'changement',
        'Arrivée de ma mère au foyer',
        'repondu',
      ),
      lettre(
        'crr_p3_2',
        cal.jour(17, 10),
        'energie',
        'Énergie Plus (démo)',
        'delai',
        'Demande d’échéancier pour la facture de régularisation',
        'repondu',
      ),
      lettre(
        'crr_p3_3',
        cal.jour(14, 3),
        'francetravail',
        'France Travail (démo)',
        'inscription',
        'Inscription de Samir',
        'repondu',
      ),
      lettre(
        'crr_p3_4',
        cal.jour(9, 4),
        'caf',
        'CAF des Bouches-du-Rhône (démonstration)',
        'changement',
        'Séparation et demande d’aide au logement',
        'repondu',
      ),
      lettre(
        'crr_p3_5',
        cal.jour(7, 2),
        'banque',
        'Banque Méditerranée (démo)',
        'delai',
        'Demande de plan pour le découvert',
        'repondu',
      ),
      {
        ...lettre(
          'crr_p3_6',
          cal.jour(1, 8),
          'bailleur',
          'Logis Provence (démo)',
          'attestation',
          'Demande d’attestation de loyer à jour',
          'envoye',
        ),
        suivi: cal.jour(-1, 8),
      },
      lettre(
        'crr_p3_7',
        cal.jour(0, 1),
        'caf',
        'CAF des Bouches-du-Rhône (démonstration)',
        'changement',
        'Départ de Yanis du foyer',
        'prepare',
      ),
    ],
    agenda: [
      { id: 'ag_p3_1', date: cal.jour(-1, 20), libelle: 'Réunion parents-professeurs (Lina)' },
      { id: 'ag_p3_2', date: cal.jour(-4, 2), libelle: 'Renouvellement de la carte de transport' },
    ],
  };
}

function lettre(
  id: string,
  date: string,
  destinataire: string,
  destinataireNom: string,
  motif: string,
  objet: string,
  statut: 'prepare' | 'envoye' | 'repondu',
): Inconnu {
  const corps = `Madame, Monsieur,\n\n${objet}.\n\nJe vous prie d'agréer mes salutations distinguées.\n\nNadia Benali`;
  return courrierEnvoye({ id, date, destinataire, destinataireNom, motif, objet, statut, corps });
}
