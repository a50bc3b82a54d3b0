import { describe, expect, it } from 'vitest';
import { demarchesTypes, documentsParPeriode, etatPieces, pageCheckList, texteCheckList } from './demarches';

const demarche = (id: string) => demarchesTypes.find((d) => d.id === id)!;

const coffre = [
  {
    id: 'b1',
    nomFichier: 'paie-janvier.pdf',
    type: 'Fiche de paye',
    personneId: 'adulte1',
    periode: { annee: 2026, mois: 'janvier' },
  },
  {
    id: 'b2',
    nomFichier: 'paie-mars.pdf',
    type: 'Fiche de paye',
    personneId: 'adulte1',
    periode: { annee: 2026, mois: 'mars' },
  },
  {
    id: 'b3',
    nomFichier: 'paie-fevrier.pdf',
    type: 'Fiche de paye',
    periode: { annee: 2026, mois: 'février' },
  },
  {
    id: 'b4',
    nomFichier: 'paie-marc.pdf',
    type: 'Fiche de paye',
    personneId: 'adulte2',
    periode: { annee: 2026, mois: 'mars' },
  },
  // The plural category is a folder name, not a pay statement.
  { id: 'b5', nomFichier: 'lot.pdf', type: 'Fiches de paye', periode: { annee: 2026, mois: 'avril' } },
  { id: 'q1', nomFichier: 'Quittance-Mai.pdf', periode: { annee: 2025, mois: 'mai' } },
  { id: 'a1', nomFichier: 'avis-2025.pdf', source: 'Impôts', type: 'Autre', periode: { annee: 2025 } },
  { id: 't1', nomFichier: 'Contrat_Travail.pdf', personneId: 'adulte2' },
];
const contrats = [
  { id: 'k1', type: 'energie', fournisseur: 'Éco Énergie', refClient: 'EE-1' },
  { id: 'k2', type: 'tel', fournisseur: 'Opéra', refClient: 'T-2' },
];

describe('procedure pieces', () => {
  it('orders documents newest period first, the undated last', () => {
    expect(documentsParPeriode(coffre).map((d) => d.id)).toEqual([
      'b5',
      'b2',
      'b4',
      'b3',
      'b1',
      'q1',
      'a1',
      't1',
    ]);
  });

  it('counts pay statements of the person or of nobody, typed exactly "Fiche de paye"', () => {
    const titulaire = etatPieces(demarche('credit'), 'adulte1', coffre, [], {});
    const bulletins = titulaire.find((e) => e.piece.id === 'bulletins')!;
    expect(bulletins).toMatchObject({ auto: true, ok: true, partiel: false });
    expect(bulletins.docs.map((d) => (d.genre === 'document' ? d.document.id : ''))).toEqual([
      'b2',
      'b3',
      'b1',
    ]);
    const second = etatPieces(demarche('credit'), 'adulte2', coffre, [], {}).find(
      (e) => e.piece.id === 'bulletins',
    )!;
    expect(second).toMatchObject({ auto: false, ok: false, partiel: true });
    expect(second.docs).toHaveLength(2);
  });

  it.each([
    ['avis', 'credit', 'adulte1', true],
    ['quittances', 'location', 'adulte1', false],
    ['travail', 'location', 'adulte1', false],
    ['travail', 'location', 'adulte2', true],
    ['quittance', 'aide_logement', 'adulte1', true],
  ])('%s (%s, %s) found: %s', (piece, dem, personne, auto) => {
    const e = etatPieces(demarche(dem), personne, coffre, contrats, {}).find((x) => x.piece.id === piece)!;
    expect(e.auto).toBe(auto);
  });

  it('finds the reference among contracts, the first only; identity, RIB and meter reading never', () => {
    const etats = etatPieces(demarche('fournisseur'), 'adulte1', coffre, contrats, {});
    const ref = etats.find((e) => e.piece.id === 'ref')!;
    expect(ref.auto).toBe(true);
    expect(ref.docs).toEqual([{ genre: 'contrat', contrat: contrats[0] }]);
    expect(etats.filter((e) => e.auto).map((e) => e.piece.id)).toEqual(['ref']);
  });
});

describe('the checklist', () => {
  const coches = { 'fournisseur.rib': true, 'credit.rib': true };
  const options = { libelleDossier: 'Léa <M>', aujourdhui: '15 mars 2026', personne: 'Léa Martin' };

  it('copies the ready, partial and missing pieces; a hand tick counts ready', () => {
    const d = demarche('fournisseur');
    const texte = texteCheckList(undefined, d, etatPieces(d, 'adulte1', coffre, contrats, coches), options);
    expect(texte.split('\n')).toEqual([
      'CHECK-LIST : RÉSILIATION / CHANGEMENT DE FOURNISSEUR · Léa <M> · établie le 15 mars 2026',
      "(liste indicative : l'organisme qui instruit votre dossier fait foi ; rien n'est déposé ni envoyé par l'outil)",
      '',
      '[x] La référence client du contrat concerné',
      '      trouvé : Énergie (Éco Énergie) · réf. EE-1',
      '[ ] Une facture récente du fournisseur',
      "      où : l'espace client du fournisseur : le champ « où trouver les factures » de chaque contrat vous le rappelle",
      '[x] Un RIB',
      '[ ] Le relevé de compteur (énergie / eau)',
      '      où : à relever le jour du changement',
      '',
      '2 pièces prêtes sur 4.',
    ]);
  });

  it('marks a partial piece and the person of a per-person piece', () => {
    const d = demarche('credit');
    const texte = texteCheckList(undefined, d, etatPieces(d, 'adulte2', coffre, [], {}), {
      ...options,
      personne: 'Marc',
    });
    expect(texte).toContain('[ ] Les 3 derniers bulletins de salaire (Marc)\n      trouvé : paie-marc.pdf\n');
    expect(texte).toContain('      (2 sur 3, il en manque)\n      où : votre employeur');
    expect(texte.endsWith('\n\n1 pièce prête sur 5.')).toBe(true);
    const vide = texteCheckList(undefined, d, etatPieces(d, 'adulte1', [], [], {}), options);
    expect(vide).toContain("      où : impots.gouv.fr → « Mes documents » (ou l'original papier)");
  });

  it('prints a hand-ticked piece as in your possession, every value escaped', () => {
    const d = demarche('credit');
    const page = pageCheckList(undefined, d, etatPieces(d, 'adulte1', coffre, [], coches), options);
    expect(page).toContain('en votre possession (cochée à la main)');
    expect(page).toContain('Léa &lt;M&gt;');
    expect(page).toContain('Pièces à rassembler : 3 / 5 prêtes');
  });
});
