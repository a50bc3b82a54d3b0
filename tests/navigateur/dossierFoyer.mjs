// The realistic record made a household's, for the household, budget and contacts
// screens' browser and real-program tests and their screenshots: a second adult who
// left three months ago (his unemployment benefit entered until then), a child in
// alternating custody since his departure and a dependent one, counted and personal
// charges with a frozen past month, savings and envelopes, organisations and a social
// worker, dated notes, references and an appointment to confirm. Dates are relative
// to the "today" given (by default the browser tests' fixed day).

import { AUJOURDHUI, dossierRealiste } from './dossierRealiste.mjs';

/** The calendar-month text YYYY-MM of a month index (year × 12 + 0-based month). */
const cle = (index) => `${Math.floor(index / 12)}-${String((index % 12) + 1).padStart(2, '0')}`;

/** The local day n days after a date, YYYY-MM-DD. */
function jour(date, n) {
  const d = new Date(date.getFullYear(), date.getMonth(), date.getDate() + n);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

export function dossierFoyer(aujourdhui = AUJOURDHUI) {
  const base = dossierRealiste(aujourdhui);
  const courant = aujourdhui.getFullYear() * 12 + aujourdhui.getMonth();
  const depart = courant - 3;
  const chomage = [];
  for (let index = courant - 14; index <= depart; index++) {
    chomage.push({
      id: `cho-${cle(index)}`,
      sourceKey: 'chomage',
      annee: Math.floor(index / 12),
      mois: index % 12,
      date: `${cle(index)}-03`,
      ref: 'Allocation',
      montantBrut: 1010,
      montantNet: 905,
      personne: 'adulte2',
    });
  }
  const modele = [
    ...base.depenses.modele.map((l) =>
      l.id === 'chg_alim'
        ? { ...l, partageable: true }
        : l.id === 'chg_autres'
          ? { ...l, montantDefaut: 25 }
          : l,
    ),
    { id: 'd_m3k2s9a', libelle: 'Cantine et activités', montantDefaut: 85, compte: true },
  ];
  const gele = courant - 5;
  return {
    ...base,
    id: 'd_foyer_roux',
    libelle: 'Inès Roux',
    journal: [...base.journal, ...chomage],
    profil: {
      ...base.profil,
      civilite: 'Madame',
      prenom: 'Inès',
      nom: 'ROUX',
      naissance: '1988-09-12',
      tel: '06 12 34 56 78',
      email: 'ines.roux@exemple.fr',
      adresse: '12 rue des Lilas, 33000 Bordeaux',
      refDossier: 'CAF 1234567',
      refDossierOrganisme: 'CAF de la Gironde',
      autresReferences: [{ id: 'ref_sp1', ref: 'DOS-2024-118', organisme: 'Secours populaire' }],
      srcIndep: true,
      tailleFoyer: 2.5,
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
          tel: '32 30',
          site: 'caf.fr',
          horaires: 'du lundi au vendredi, de 9 h à 16 h',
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
          adresse: '8 quai des Chartrons, 33000 Bordeaux',
          note: 'Demander l’attestation employeur',
        },
        { id: 'org_banque', type: 'Banque', nom: 'Banque du Sud-Ouest', email: 'conseil@bso-exemple' },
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
    },
    depenses: {
      modele,
      snapshots: {
        [`${Math.floor(gele / 12)}-${String(gele % 12).padStart(2, '0')}`]: modele.map((l) => ({
          id: l.id,
          libelle: l.libelle,
          montant: l.id === 'chg_energie' ? 146 : l.montantDefaut,
          compte: l.compte,
        })),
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
  };
}

/** The web-view storage of a device holding that record, the terms accepted. */
export function stockageFoyer(dossier = dossierFoyer(), plus = {}) {
  return {
    vl_avertissement_v1: '1',
    'velaune:bac': JSON.stringify({ schemaBac: 1, ids: [dossier.id], actifId: dossier.id }),
    [`velaune:dossier:${dossier.id}`]: JSON.stringify(dossier),
    ...plus,
  };
}

/**
 * Where each screen sits in the frame's navigation: its tab's position in the tab row,
 * and its position among the tab's sub-tabs (null without sub-tabs). Positions, not
 * names, so that the same steps reach it in every interface language.
 */
export const placesEcrans = {
  net: [4, 0],
  coach: [4, 1],
  as: [6, 0],
  suivi: [6, 1],
  organismes: [7, null],
  profil: [8, null],
};
