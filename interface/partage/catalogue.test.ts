import { describe, expect, it } from 'vitest';
import { libelleTypeDocument, moisTraduit } from '../coffre/vocabulaire';
import { traduire } from '../services/langue';
import { libelleCharge } from '../modele/charges';
import { phraseFoyer } from '../modele/foyer';
import { normaliserDossier } from '../modele/normaliser';
import { envAu } from '../modele/testOutils';
import { catalogueExtrait, cochesParDefaut, foyerSensible, type OptionsCatalogue } from './catalogue';
import { appliquerChoixPartage } from './extrait';
import { destinatairesPro, versDestinataire } from './fichierPartage';
import { dossierPartage } from './fixturesPartage';

const env = envAu(2025, 6, 15);
const options: OptionsCatalogue = {
  t: traduire,
  libType: (type) => libelleTypeDocument(type),
  libMois: (m) => ['janvier', 'février', 'mars', 'avril', 'mai', 'juin'][m] ?? String(m),
  libPoste: (l) => libelleCharge(traduire, l),
  libMoisNom: (m) => moisTraduit(m),
  decrireFoyer: (f) => phraseFoyer(f, env),
  auj: new Date(2025, 5, 15, 12),
};
const dossier = dossierPartage(env);
const dest = (cle: string) => destinatairesPro.find((d) => d.cle === cle)!;
const ids = (c: ReturnType<typeof catalogueExtrait>) => c.sections.flatMap((s) => s.lignes.map((l) => l.id));

describe('catalogueExtrait', () => {
  const catalogue = catalogueExtrait(dossier, options);

  it('gives the sections in order, each with its lines', () => {
    expect(catalogue.sections.map((s) => s.id)).toEqual([
      'revenus',
      'budget',
      'perso',
      'foyer',
      'suivi',
      'documents',
    ]);
    expect(catalogue.personne).toEqual({ initiale: 'L', prenom: 'Léa', nom: 'Léa Exemple' });
  });

  it('sums the nets of the latest month not after today, source by source, in the order of the sources table', () => {
    const revenus = catalogue.sections[0];
    expect(revenus.titre).toBe('Revenus (juin 2025)');
    expect(revenus.total).toBe(true);
    expect(revenus.lignes).toEqual([
      { id: 'src:salaire', lib: 'Salaire', montant: 2730.4 },
      { id: 'src:chomage', lib: 'Chômage', texte: 'rien ce mois-là' },
      { id: 'src:prestations', lib: traduire('src.prestations'), montant: 149 },
      { id: 'src:autre', lib: 'Autre', montant: 50 },
    ]);
  });

  it('titles "Revenus" and reads "rien ce mois-là" everywhere when every line is in a future month', () => {
    const futur = dossierPartage(env, {
      journal: [{ id: 'f', sourceKey: 'salaire', annee: 2025, mois: 8, montantNet: 1000, montantBrut: 1300 }],
    });
    const revenus = catalogueExtrait(futur, options).sections[0];
    expect(revenus.titre).toBe('Revenus');
    expect(revenus.lignes).toEqual([{ id: 'src:salaire', lib: 'Salaire', texte: 'rien ce mois-là' }]);
  });

  it('offers the charges of the month, their detail and the envelopes', () => {
    const budget = catalogue.sections[1];
    expect(budget.lignes.map((l) => l.id)).toEqual(['charges', 'detailCharges', 'enveloppes']);
    expect(budget.lignes[0]).toMatchObject({ montant: 620.35, libVu: 'Charges retenues du mois' });
    expect(budget.lignes[1]).toMatchObject({
      dependDe: 'charges',
      details: [
        ['Loyer / prêt', 400.1],
        ['Énergie, eau', 220.25],
        ['Illisible', 0],
      ],
    });
    expect(budget.lignes[2].texte).toBe('épargne 300 € · 1 objectif');
    expect(catalogue.sections[2].lignes.map((l) => [l.id, l.montant])).toEqual([
      ['perso:alim', 450],
      ['perso:sorties', 80],
    ]);
  });

  it('on an extract whose charges are one total line, offers the total and no detail', () => {
    const extrait = appliquerChoixPartage(dossier, dest('assistant_social'), ['charges'], {}, { env });
    const budget = catalogueExtrait(extrait, options).sections.find((s) => s.id === 'budget')!;
    expect(budget.lignes.map((l) => l.id)).toEqual(['charges']);
    expect(budget.lignes[0].montant).toBe(620.35);
  });

  it('offers the household details only when it holds more than the reduced form', () => {
    expect(catalogue.sections[3].lignes.map((l) => l.id)).toEqual(['foyer', 'foyerStatut']);
    expect(
      foyerSensible({
        situation: 'seul',
        enfants: [{ id: 'e', prenom: 'A', garde: 'charge' }],
        notes: ' ',
        anciens: [],
      }),
    ).toBe(false);
    expect(foyerSensible({ situation: 'seul', anciens: [{ id: 'x' }] })).toBe(true);
    expect(foyerSensible({ situation: 'seul', adulte2: { id: 'adulte2', tel: '01' } })).toBe(true);
  });

  it('counts the follow-up items', () => {
    expect(catalogue.sections[4].lignes).toEqual([
      { id: 'contrats', lib: 'Contrats & abonnements', texte: '1 élément' },
      { id: 'courriers', lib: 'Courriers envoyés', texte: '1 élément' },
      { id: 'social', lib: 'Dettes et notes datées', texte: '2 éléments' },
    ]);
  });

  it('groups documents by type in category order, typeless ones under "Autres", names with their period', () => {
    const docs = dossierPartage(env, {
      coffre: [
        { id: 'a', nomFichier: 'sans.pdf' },
        { id: 'b', nomFichier: 'releve-mars.pdf', type: 'Banque', periode: { mois: 'mars', annee: '2025' } },
        {
          id: 'c',
          nom: 'Relevé annuel',
          nomFichier: 'r.pdf',
          type: 'Banque',
          periode: { mois: '', annee: '2024' },
        },
      ],
    });
    const documents = catalogueExtrait(docs, options).sections.at(-1)!;
    expect(documents.lignes).toEqual([
      {
        id: 'doc:Banque',
        lib: 'Banque',
        fichiers: [
          { id: 'b', nom: 'releve-mars.pdf · mars 2025' },
          { id: 'c', nom: 'Relevé annuel · 2024' },
        ],
      },
      { id: 'doc:Autres', lib: 'Autres', fichiers: [{ id: 'a', nom: 'sans.pdf' }] },
    ]);
  });

  it('has no section for a record with nothing to share', () => {
    const vide = normaliserDossier({ profil: { prenom: '', nom: 'Durand' } }, env);
    expect(catalogueExtrait(vide, options)).toEqual({
      personne: { initiale: 'D', prenom: '', nom: 'Durand' },
      sections: [],
    });
  });
});

describe('cochesParDefaut', () => {
  const catalogue = catalogueExtrait(dossier, options);

  it('ticks nothing for a personal recipient nor for the work doctor', () => {
    const perso = versDestinataire({ cle: 'perso-1', nom: 'Un proche', employeur: false, trace: true });
    expect(cochesParDefaut(perso, catalogue.sections, dossier)).toEqual([]);
    expect(cochesParDefaut(dest('medecin_travail'), catalogue.sections, dossier)).toEqual([]);
  });

  it('ticks everything for the social worker but the detail, the household details and private personal charges', () => {
    const coches = cochesParDefaut(dest('assistant_social'), catalogue.sections, dossier);
    expect(coches).toEqual(
      ids(catalogue).filter((id) => !['detailCharges', 'foyerStatut', 'perso:alim'].includes(id)),
    );
    expect(coches).toContain('perso:sorties');
  });

  it('ticks for payroll the salary sources and payslip groups it may receive, nothing refused', () => {
    expect(cochesParDefaut(dest('rh_paie'), catalogue.sections, dossier)).toEqual([
      'src:salaire',
      'doc:Fiches de paye',
    ]);
  });
});
