import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { envAu } from '../modele/testOutils';
import { extraireRevenus, periodeParDefaut, trimestreCivil } from './extractionRevenus';
import {
  brutAffiche,
  celluleMois,
  extraction,
  libelleSourceRevenu,
  pageDeclarationCaf,
  pageRecapImpots,
  texteDeclarationCaf,
  texteRecapImpots,
  typesLibres,
} from './recapImpots';
import { aVenirCaf, courriersCaf, documentsCaf } from './voletCaf';
import { dictionnaireFr } from '../langues/fr';

const env = envAu(2026, 2, 15);
// Amounts use the French narrow spaces; the expectations are written with plain ones.
const plat = (s: string) => s.replace(/[\u202f\u00a0]/g, ' ');
const noms = dictionnaireFr.mois;

const dossier = () => ({
  libelle: 'Famille <Roux>',
  profil: {
    prenom: 'Inès',
    nom: 'ROUX',
    tailleFoyer: 2,
    foyer: { adulte2: { prenom: 'Marc', nom: 'ROUX', periodes: [{ de: '2020-01', a: null }] } },
    rdvPerso: [
      { type: 'caf', date: '2026-02-20', heure: '10:30', titre: 'Rendez-vous CAF' },
      { type: 'caf', date: '2026-02-14', titre: 'Passé' },
      { type: 'as', date: '2026-02-18', titre: 'Pas la CAF' },
      { type: 'caf', date: '2026-02-16', titre: 'Dépôt' },
    ],
  },
  journal: [
    {
      id: 'a',
      sourceKey: 'salaire',
      annee: 2025,
      mois: 10,
      montantBrut: 1700,
      montantNet: 1350,
      personne: 'adulte1',
    },
    // A counted source with a gross but no net: in the entries and the gross, not in the net.
    { id: 'b', sourceKey: 'salaire', annee: 2025, mois: 11, montantBrut: 1700, personne: 'adulte1' },
    { id: 'c', sourceKey: 'salaire', annee: 2025, mois: 11, montantNet: 200, personne: 'adulte1' },
    // A source not counted in the budget: its gross stands for its net.
    { id: 'd', sourceKey: 'fonciers', annee: 2025, mois: 10, montantBrut: 300, personne: 'adulte2' },
    { id: 'e', sourceKey: 'autre', autreLabel: 'Rente viagère', annee: 2025, mois: 11, montantNet: 80 },
    { id: 'f', sourceKey: 'autre', autreLabel: 'Rente viagère', annee: 2024, mois: 1, montantNet: 80 },
  ],
  coffre: [
    {
      id: 'p1',
      nomFichier: 'attestation-caf.pdf',
      source: 'CAF',
      type: 'Attestation',
      periode: { annee: '2025', mois: 'décembre' },
    },
    { id: 'p2', nomFichier: 'notification.pdf', type: 'CAF', periode: {} },
    { id: 'p3', nomFichier: 'avis-2025.pdf', type: "Avis d'imposition", periode: { annee: 2025 } },
    { id: 'p4', nomFichier: 'mars.pdf', periode: { annee: 2025, mois: 'mars' } },
  ],
  courriersEnvoyes: [
    {
      id: 'c1',
      date: '2026-01-05',
      destinataire: 'caf',
      objet: 'Changement',
      statut: 'envoye',
      suivi: '2026-02-14',
    },
    { id: 'c2', date: '2026-02-01', destinataire: 'caf', objet: '', statut: 'prepare', suivi: '2026-03-01' },
    {
      id: 'c3',
      date: '2026-02-02',
      destinataire: 'caf',
      objet: 'Répondu',
      statut: 'repondu',
      suivi: '2026-03-02',
    },
    { id: 'c4', date: '2026-02-03', destinataire: 'banque', objet: 'Banque', suivi: '2026-03-03' },
  ],
});

const options = {
  debut: '2025-11',
  fin: '2026-01',
  libelleDossier: 'Famille <Roux>',
  aujourdhui: '2026-02-15',
  env,
};

describe('periods and the extraction', () => {
  it('on 15 February 2026: the family-benefit period and the civil quarters', () => {
    expect(periodeParDefaut('caf', env)).toEqual({ debut: '2025-11', fin: '2026-01' });
    expect(periodeParDefaut('impots', env)).toEqual({ debut: '2025-01', fin: '2025-12' });
    expect(trimestreCivil(0, env)).toEqual({ debut: '2026-01', fin: '2026-03' });
    expect(trimestreCivil(-1, env)).toEqual({ debut: '2025-10', fin: '2025-12' });
  });

  it.each([
    ['cut to 24 months from the earlier bound', '2024-01', '2026-12', '2024-01', 24],
    ['bounds swapped when "Du" is later', '2025-12', '2025-10', '2025-10', 3],
  ])('%s', (_, debut, fin, premier, n) => {
    const x = extraireRevenus(dossier(), debut, fin, { nomsMois: noms, libelleSource: String, ordre: [] });
    if (!x.ok) throw new Error('illisible');
    expect(x.moisList).toHaveLength(n);
    expect(`${x.moisList[0].annee}-${String(x.moisList[0].mois + 1).padStart(2, '0')}`).toBe(premier);
  });

  it('labels sources: translated when known, the key otherwise, "Autre" for none', () => {
    expect(libelleSourceRevenu(traduire, 'salaire')).toBe('Salaire');
    expect(libelleSourceRevenu(traduire, 'inconnue')).toBe('inconnue');
    expect(libelleSourceRevenu(traduire, undefined)).toBe('Autre');
  });

  it('month cells: "non renseigné" without a line, the others’ sum marked incomplete when a net lacks', () => {
    const x = extraction(dossier(), '2025-11', '2026-01', traduire, noms, env);
    if (!x.ok) throw new Error('illisible');
    const f = { vide: 'non renseigné', incomplet: (m: string) => `${m} (incomplet)` };
    const titulaire = x.personnes.find((p) => p.id === 'adulte1')!;
    expect(plat(celluleMois(x, titulaire, 0, f))).toBe('1 350,00 €');
    expect(plat(celluleMois(x, titulaire, 1, f))).toBe('200,00 € (incomplet)');
    expect(plat(celluleMois(x, titulaire, 2, f))).toBe('non renseigné');
    expect(plat(celluleMois(x, null, 0, f))).toBe('1 650,00 €');
    expect(brutAffiche({ brut: 0, n: 2, nSansBrut: 2 })).toBe('—');
  });
});

describe('the tax-return summary', () => {
  it('copies per person and type, flags lines without net, and lists the documents of the period', () => {
    const texte = texteRecapImpots(dossier(), traduire, { ...options, debut: '2025-01', fin: '2025-12' });
    expect(plat(texte).split('\n')).toEqual([
      'PRÉPARATION DE DÉCLARATION : période janvier 2025 → décembre 2025',
      'Dossier : Famille <Roux> · établi le 15 février 2026',
      "(montants tels que saisis dans mon suivi : aucun calcul d'impôt, aucune interprétation fiscale)",
      '',
      'INÈS ROUX',
      '  Salaire (3) : net reçu 1 550,00 € · brut saisi 3 400,00 € (1 ligne sans net saisi)',
      '  Sous-total : net 1 550,00 € · brut 3 400,00 €',
      '',
      'MARC ROUX',
      '  Revenus fonciers / SCI (1) : net reçu 300,00 € · brut saisi 300,00 €',
      '  Sous-total : net 300,00 € · brut 300,00 €',
      '',
      'FOYER',
      '  Rente viagère (1) : net reçu 80,00 € · brut saisi —',
      '  Sous-total : net 80,00 € · brut —',
      '',
      'TOTAL période : net reçu 1 930,00 € · brut saisi 3 700,00 € (2 sans brut)',
      '(1 ligne sans net saisi : le brut ne le remplace pas)',
      '',
      'DOCUMENTS COUVRANT LA PÉRIODE (3)',
      '  - attestation-caf.pdf (Attestation · décembre 2025)',
      "  - avis-2025.pdf (Avis d'imposition · 2025)",
      '  - mars.pdf (Autre · mars 2025)',
      '  (+ 1 document(s) sans période renseignée : voir « Mes documents »)',
    ]);
  });

  it('prints every value escaped', () => {
    const page = pageRecapImpots(dossier(), traduire, { ...options, debut: '2025-01', fin: '2025-12' });
    expect(page).toContain('Famille &lt;Roux&gt;');
    expect(page).not.toContain('<Roux>');
    expect(page).toContain('(1 sans net saisi)');
  });

  it('lists the typed labels of the whole journal with their counts', () => {
    expect(typesLibres(dossier().journal)).toEqual([{ label: 'Rente viagère', n: 2 }]);
  });
});

describe('the family-benefit screen', () => {
  it('copies the quarterly declaration month by month', () => {
    const texte = texteDeclarationCaf(dossier(), traduire, options);
    expect(plat(texte).split('\n')).toEqual([
      'DÉCLARATION TRIMESTRIELLE CAF : préparation · période novembre 2025 → janvier 2026',
      'Dossier : Famille <Roux> · établi le 15 février 2026',
      '(ressources NETTES telles que saisies : recopiez selon ce que VOTRE formulaire demande ; votre caisse fait foi)',
      '',
      'Inès ROUX :',
      '  Novembre 2025 : 1 350,00 €',
      '  Décembre 2025 : 200,00 € (incomplet)',
      '  Janvier 2026 : non renseigné',
      '  Total : 1 550,00 €',
      '',
      'Marc ROUX :',
      '  Novembre 2025 : 300,00 €',
      '  Décembre 2025 : non renseigné',
      '  Janvier 2026 : non renseigné',
      '  Total : 300,00 €',
      '',
      'Foyer :',
      '  Novembre 2025 : non renseigné',
      '  Décembre 2025 : 80,00 €',
      '  Janvier 2026 : non renseigné',
      '  Total : 80,00 €',
      '',
      'TOTAL foyer sur la période : 1 930,00 €',
      '(1 ligne du journal sans net saisi : non comptée ici, à compléter dans « Saisie »)',
    ]);
    expect(pageDeclarationCaf(dossier(), traduire, options)).toContain('Total foyer');
  });

  it('gathers CAF documents, coming dates from today on, and CAF letters newest first', () => {
    expect(documentsCaf(dossier().coffre).map((d) => d.id)).toEqual(['p1', 'p2']);
    const venir = aVenirCaf(dossier(), '2026-02-15');
    expect(venir.rdv.map((r) => r.titre)).toEqual(['Dépôt', 'Rendez-vous CAF']);
    // The follow-up of yesterday is overdue, not coming; an answered letter has none.
    expect(venir.relances).toEqual([{ suivi: '2026-03-01', objet: '' }]);
    expect(courriersCaf(dossier().courriersEnvoyes).map((c) => c.id)).toEqual(['c3', 'c2', 'c1']);
  });
});
