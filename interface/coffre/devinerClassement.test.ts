import { describe, expect, it } from 'vitest';
import { aDevine, compacter, devinerClassement, devinerEmetteur } from './devinerClassement';

describe('devinerClassement', () => {
  it.each<[string, string, string, string, string]>([
    ['avis_imposition_2024.pdf', 'Impôts', "Avis d'imposition", '2023', ''],
    ['bulletin_paie_03_2024.pdf', '', 'Fiche de paye', '2024', 'mars'],
    ['quittance_loyer_122023.pdf', 'Bailleur', '', '2023', 'décembre'],
    ['attestation-allocations-familiales-juin-2023.pdf', 'CAF', 'Attestation', '2023', 'juin'],
    ['caf2024_attestation.pdf', 'CAF', 'Attestation', '2024', ''],
    ['CAF_attestation_2024.pdf', '', 'Attestation', '2024', ''],
    // the number pattern wants the month before the year
    ['releve_bancaire_2023-11.pdf', 'Banque', 'Relevé / décompte', '2023', ''],
    ['scan_domaine_2024.jpg', '', '', '2024', 'mai'],
    ['Décision_Pôle_Emploi_Février_2022.PDF', 'France Travail', 'Notification / décision', '2022', 'février'],
    ['Fiche de paye AOÛT 2021.heic', '', 'Fiche de paye', '2021', 'août'],
    ['urssaf_decompte_11.2022.png', 'URSSAF', 'Relevé / décompte', '2022', 'novembre'],
    ['mutuelle_remboursements.pdf', 'Mutuelle', '', '', ''],
    ['avis-dgfip-2019.pdf', 'Impôts', "Avis d'imposition", '2018', ''],
    ['courrier_bailleur.pdf', 'Bailleur', 'Courrier', '', ''],
    ['justificatif_domicile_1324.pdf', '', 'Justificatif', '', ''],
    ['photo.webp', '', '', '', ''],
  ])('%s → %j, %j, %j, %j', (nom, source, type, annee, mois) => {
    expect(devinerClassement(nom)).toEqual({ source, type, annee, mois });
  });

  it('prefers a known issuer found in the name, as its own text', () => {
    expect(devinerClassement('releve_Credit_Local_0424.pdf', ['Crédit Local'])).toEqual({
      source: 'Crédit Local',
      type: 'Relevé / décompte',
      annee: '',
      mois: '',
    });
  });

  it('skips known issuers too short to be recognised, and takes the first that matches', () => {
    expect(devinerClassement('ab_caf_2024.pdf', ['AB', 'Caf du Rhône', 'Caf']).source).toBe('Caf');
    expect(devinerClassement('edf_gdf_2024.pdf', ['GDF', 'EDF']).source).toBe('GDF');
  });

  it.each<[string, string]>([
    ['caf', 'CAF'],
    ['caf2024pdf', 'CAF'],
    ['x2caf3', 'CAF'],
    ['cafattestation', ''],
    ['escafandre', ''],
    ['monrib', 'Banque'],
    ['ribpdf', ''],
    ['banquepostale', 'Banque'],
    ['relevexbancaire', 'Banque'],
    ['relevexxbancaire', ''],
    ['poleemploi', 'France Travail'],
    ['', ''],
  ])('devinerEmetteur(%j) = %j', (compact, attendu) => {
    expect(devinerEmetteur(compact)).toBe(attendu);
  });

  it('compacts a name to its letters and digits without accents', () => {
    expect(compacter('Bulletin_Paie 03-2024 (Été).pdf')).toBe('bulletinpaie032024etepdf');
  });

  it('tells whether anything was guessed', () => {
    expect(aDevine(devinerClassement('photo.webp'))).toBe(false);
    expect(aDevine(devinerClassement('scan_2024.pdf'))).toBe(true);
  });
});
