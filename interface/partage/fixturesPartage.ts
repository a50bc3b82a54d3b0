// A small record with something of every kind, for the share tests: secrets that
// must never leave (social security number, address, document amounts and notes,
// letter bodies), a household with a member who left, counted and personal charges.

import { normaliserDossier } from '../modele/normaliser';
import type { Dossier } from '../modele/types';
import type { Environnement } from '../modele/horloge';

export const secrets = {
  nss: '1 84 07 75 123 456 78',
  adresse: '12 rue des Secrets, 75000 Paris',
  noteDoc: 'note privée du document',
  montantDoc: 1234.56,
  lettre: 'Corps de la lettre à ne jamais transmettre',
  notesFoyer: 'Note libre du foyer, confidentielle',
  telEnfant: '06 39 98 00 11',
} as const;

/** Today is 15 June 2025 in these tests: the current month is 2025-05 (0-based). */
export function dossierPartage(env: Environnement, modifs: Record<string, unknown> = {}): Dossier {
  return normaliserDossier(
    {
      id: 'd_test',
      libelle: 'Dossier Léa',
      profil: {
        civilite: 'Mme',
        prenom: 'Léa',
        nom: 'Exemple',
        refDossier: 'REF-42',
        nss: secrets.nss,
        adresse: secrets.adresse,
        tel: '01 99 00 12 34',
        tailleFoyer: 3,
        organismes: [{ id: 'o1', nom: 'CAF (démo)' }],
        suiviSocial: [{ id: 'n1', date: '2025-05-02', texte: 'Point budget' }],
        foyer: {
          situation: 'couple',
          adulte2: {
            id: 'adulte2',
            prenom: 'Marc',
            nom: 'Exemple',
            lien: 'conjoint',
            revenusAuJournal: true,
          },
          enfants: [
            {
              id: 'e_1',
              prenom: 'Zoé',
              nom: 'Exemple',
              naissance: '2015-03-01',
              garde: 'charge',
              tel: secrets.telEnfant,
            },
            {
              id: 'e_2',
              prenom: 'Tom',
              nom: 'Exemple',
              naissance: '2004-01-01',
              garde: 'charge',
              periodes: [{ de: null, a: '2024-12' }],
            },
          ],
          autresPersonnes: [],
          tailleManuelle: null,
          notes: secrets.notesFoyer,
          anciens: [],
        },
      },
      journal: [
        {
          id: 'l1',
          sourceKey: 'salaire',
          annee: 2025,
          mois: 5,
          montantBrut: 2000,
          montantNet: 1560.4,
          personne: 'adulte1',
        },
        {
          id: 'l2',
          sourceKey: 'salaire',
          annee: 2025,
          mois: 5,
          montantBrut: 1500,
          montantNet: 1170,
          personne: 'adulte2',
        },
        {
          id: 'l3',
          sourceKey: 'chomage',
          annee: 2025,
          mois: 4,
          montantBrut: 900,
          montantNet: 820,
          personne: 'adulte1',
        },
        { id: 'l4', sourceKey: 'prestations', annee: 2025, mois: 5, montantBrut: 149, personne: 'foyer' },
        {
          id: 'l5',
          sourceKey: 'salaire',
          annee: 2025,
          mois: 1,
          montantBrut: 700,
          montantNet: 540,
          personne: 'e_2',
        },
        {
          id: 'l6',
          annee: 2025,
          mois: 5,
          montantBrut: 50,
          montantNet: 50,
          personne: 'adulte1',
          autreLabel: 'Vente',
        },
      ],
      coffre: [
        {
          id: 'p1',
          nomFichier: 'fiche-mai.pdf',
          sousDossier: 'Dossier Léa__d_test',
          type: 'Fiches de paye',
          source: 'Employeur',
          periode: { mois: 'mai', annee: '2025' },
          montant: secrets.montantDoc,
          note: secrets.noteDoc,
          personneId: 'adulte1',
          ecritureIds: ['l1'],
          dateAjout: '2025-06-01',
        },
        {
          id: 'p2',
          nomFichier: 'fiche-marc.pdf',
          type: 'Fiches de paye',
          source: 'Employeur',
          personneId: 'adulte2',
        },
        {
          id: 'p3',
          nomFichier: 'remboursement.pdf',
          type: 'Santé / mutuelle',
          source: 'Mutuelle',
          personneId: 'adulte1',
        },
        // A health insurer's letter filed under letters: medical by its issuer.
        {
          id: 'p4',
          nomFichier: 'courrier-mutuelle.pdf',
          type: 'Courrier',
          source: ' Mutuelle ',
          personneId: 'adulte1',
        },
        {
          id: 'p5',
          nomFichier: 'courrier-banque.pdf',
          type: 'Courrier',
          source: 'Banque',
          personneId: 'adulte1',
        },
        { id: 'p6', nomFichier: 'releve.pdf', type: 'Banque', source: 'Banque' },
        { id: 'p7', nomFichier: 'sans-type.pdf' },
      ],
      depenses: {
        modele: [
          { id: 'loyer', libelle: 'Loyer / prêt', montantDefaut: 400.1, compte: true },
          { id: 'energie', libelle: 'Énergie, eau', montantDefaut: '220,25', compte: true },
          { id: 'bizarre', libelle: 'Illisible', montantDefaut: 'abc', compte: true },
          { id: 'alim', libelle: 'Alimentation', montantDefaut: 450, compte: false },
          { id: 'sorties', libelle: 'Sorties', montantDefaut: 80, compte: false, partageable: true },
        ],
        snapshots: {
          '2025-04': [
            { id: 'loyer', libelle: 'Loyer / prêt', montant: 390, compte: true },
            { id: 'energie', libelle: 'Énergie, eau', montant: 210, compte: true },
            { id: 'alim', libelle: 'Alimentation', montant: 430, compte: false },
            { id: 'sorties', libelle: 'Sorties', montant: 60, compte: false },
          ],
        },
      },
      epargne: { montant: 0, mouvements: [{ id: 'm1', date: '2025-01-01', montant: 300 }] },
      objectifs: [{ id: 'g1', libelle: 'Vacances', cible: 600, actuel: 100, echeance: '2025-08' }],
      contrats: [{ id: 'c1', nom: 'Assurance habitation' }],
      dettes: [{ id: 'dt1', creancier: 'Énergie (démo)', montant: 300 }],
      courriersEnvoyes: [{ id: 'cr1', titre: 'Demande de délai', lettre: secrets.lettre, statut: 'envoye' }],
      revModele: [{ id: 'r1', sourceKey: 'salaire', montant: 1560, jour: 28 }],
      ...modifs,
    },
    env,
  );
}
