import { describe, expect, it } from 'vitest';
import { corpsImpressionPreparation, estTitreRecap, periodesRapides } from '../budget/preparation';
import { dictionnaireFr } from '../langues/fr';
import { envAu } from '../modele/testOutils';
import { extraireRevenus, libellePlageMois, periodeParDefaut, periodeDocument } from './extractionRevenus';
import {
  choixMessageDefaut,
  lienCourriel,
  moisAvecDonnees,
  prochainRdvAccompagnement,
  texteMessageAccompagnant,
  texteRecapRendezVous,
} from './preparationRendezVous';

const env = envAu(2025, 6, 15);
const auj = env.maintenant!();
const noms = dictionnaireFr.mois;

const dossier = () => ({
  libelle: 'Dossier R',
  profil: {
    prenom: 'Inès',
    nom: 'ROUX',
    tel: '06 12 34 56 78',
    email: '',
    tailleFoyer: 1,
    organismes: [{ id: 'o1', type: 'Accompagnement social', nom: ' Mme Martin ', email: 'm@ccas.fr' }],
    suiviSocial: [
      { id: 'n1', date: '2025-05-20', auteur: 'Mme Martin', texte: 'Premier point\nà revoir en juin' },
      { id: 'n2', date: '2025-01-02', auteur: '', texte: 'hors période' },
      { id: 'n3', date: 'bientôt', texte: 'sans date lisible' },
    ],
    rdvPerso: [
      { id: 'r1', type: 'as', date: '2025-06-10' },
      { id: 'r2', type: 'as', date: '2025-07-02' },
      { id: 'r3', type: 'as', date: '2025-06-20' },
      { id: 'r4', type: 'perso', date: '2025-06-16' },
    ],
  },
  journal: [
    { id: 'a', sourceKey: 'salaire', annee: 2025, mois: 3, montantNet: 1400, personne: 'adulte1' },
    { id: 'b', sourceKey: 'salaire', annee: 2025, mois: 4, montantBrut: 1700, personne: 'adulte1' },
    { id: 'c', sourceKey: 'prestations', annee: 2025, mois: 4, montantBrut: 150 },
  ],
  coffre: [
    { id: 'p1', nomFichier: 'paie-mai.pdf', type: 'Fiche de paye', periode: { annee: '2025', mois: 'mai' } },
    { id: 'p2', nomFichier: 'vieux.pdf', periode: { annee: 2023 } },
    { id: 'p3', nomFichier: 'sans-date.pdf', periode: {} },
  ],
  depenses: {
    modele: [{ id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 700, compte: true }],
    snapshots: {},
  },
  dettes: [
    {
      id: 'd1',
      creancier: 'Énergie',
      montantInitial: 300,
      echeancier: [
        { date: '2025-05-01', montant: 100, fait: true },
        { date: '2025-06-01', montant: 100, fait: false },
        { date: '2025-07-01', montant: 100, fait: false },
      ],
    },
    { id: 'd2', creancier: 'Vieille', montantInitial: 10, cloture: '2024-01-01', echeancier: [] },
  ],
});

const extraction = (debut: string, fin: string) =>
  extraireRevenus(dossier(), debut, fin, {
    nomsMois: noms,
    libelleSource: (cle) =>
      cle === 'salaire' ? 'Salaire' : cle === 'prestations' ? 'Prestations familiales' : 'Autre',
    ordre: ['adulte1', 'foyer'],
    env,
  });

describe('income extraction', () => {
  it('sums per person and type, counts lines without net, and finds the documents of the period', () => {
    const x = extraction('2025-06', '2025-04');
    if (!x.ok) throw new Error('illisible');
    expect(x.moisList).toEqual([
      { annee: 2025, mois: 3 },
      { annee: 2025, mois: 4 },
      { annee: 2025, mois: 5 },
    ]);
    expect(x.personnes.map((p) => p.id)).toEqual(['adulte1', '_foyer']);
    expect(x.personnes[0]).toMatchObject({ net: 1400, brut: 1700, n: 2, nSansNet: 1, nSansBrut: 1 });
    expect(x.personnes[1].types[0]).toMatchObject({ label: 'Prestations familiales', net: 150 });
    expect(x.moisRenseignes).toEqual([true, true, false]);
    expect(x.docs.map((d) => d.id)).toEqual(['p1']);
    expect(x.docsSansDate).toBe(1);
    expect(
      extraireRevenus(dossier(), '2025-13', '2025-01', { nomsMois: noms, libelleSource: String, ordre: [] }),
    ).toEqual({
      ok: false,
    });
  });

  it('labels periods and document periods, and starts each use on its own period', () => {
    expect(libellePlageMois('2024-11', '2025-01', noms, 'fr-FR')).toBe('novembre 2024 → janvier 2025');
    expect(libellePlageMois('x', '2025-01', noms, 'fr-FR')).toBe('— → janvier 2025');
    expect(periodeDocument({ periode: { annee: '2025', mois: 'mai' } })).toBe('mai 2025');
    expect(periodeDocument({ periode: {} })).toBe('—');
    expect(periodeParDefaut('as', env)).toEqual({ debut: '2025-06', fin: '2025-06' });
    expect(periodeParDefaut('caf', env)).toEqual({ debut: '2025-03', fin: '2025-05' });
  });

  it('"3 derniers mois" in January covers November of the year before to January', () => {
    expect(periodesRapides(envAu(2026, 1, 10))).toEqual({
      courant: { debut: '2026-01', fin: '2026-01' },
      precedent: { debut: '2025-12', fin: '2025-12' },
      trois: { debut: '2025-11', fin: '2026-01' },
    });
  });
});

describe('appointment preparation text', () => {
  it('reads the period in either order, says which months hold data, and lists incomes, debts, notes, documents', () => {
    const texte = texteRecapRendezVous(dossier(), {
      debut: '2025-06',
      fin: '2025-04',
      nomsMois: noms,
      jourEmission: '15 juin 2025',
      libelleDocument: (p) => String(p.nomFichier),
      extraction: extraction('2025-04', '2025-06'),
      auj,
    });
    const l = texte.split('\n');
    expect(l.slice(0, 4)).toEqual([
      'PRÉPARATION DE RENDEZ-VOUS : Inès ROUX',
      'Établi le 15 juin 2025 par Inès ROUX',
      '',
      'CE QUI RESTE, MOIS PAR MOIS',
    ]);
    expect(l[4]).toBe('  Avril 2025 : reçu 1\u202f400,00 € · charges 700,00 € · reste 700,00 €');
    expect(l[5]).toBe('  Mai 2025 : reçu 150,00 € · charges 700,00 € · reste -550,00 €   incomplet');
    expect(l[6]).toBe("        1 ligne de revenu n'est pas comptée : le net reçu n'a pas encore été saisi.");
    expect(l[8]).toBe('  Juin 2025 : mois non renseigné dans mon suivi, je ne donne pas de chiffre.');
    expect(texte).not.toContain('Foyer de');
    expect(texte).toContain(
      '  Ces montants portent sur 2 mois renseignés sur les 3 de la période : ne les divisez pas par 3.',
    );
    expect(texte).toContain('  INÈS ROUX\n    - Salaire : 1\u202f400,00 €   (1 sans net saisi, non compté)');
    expect(texte).toContain('  Total net reçu sur 2 mois : 1\u202f550,00 €   1 ligne(s) non comptée(s)');
    expect(texte).toContain(
      'MES DETTES EN COURS\n  - Énergie : restant dû 200,00 € sur 300,00 € · 1/3 mensualités réglée\n      prochaine : 100,00 € le 2025-06-01',
    );
    expect(texte).not.toContain('Vieille');
    expect(texte).toContain(
      'CE QUI A ÉTÉ NOTÉ SUR LA PÉRIODE\n  - 2025-05-20 · Mme Martin\n      Premier point\n      à revoir en juin',
    );
    expect(texte).not.toContain('hors période');
    expect(texte).toContain(
      'LES DOCUMENTS QUE JE PEUX APPORTER\n  - paie-mai.pdf\n  (1 document(s) sans date dans mon coffre, non listé(s) ici)',
    );
    expect(l.slice(-2)).toEqual([
      "Ces chiffres viennent de mon suivi personnel : ils n'ont pas de valeur officielle.",
      '06 12 34 56 78',
    ]);
  });

  it('without finances holds only the headings, notes, documents and contact line', () => {
    const texte = texteRecapRendezVous(dossier(), {
      debut: '2025-05',
      fin: '2025-05',
      nomsMois: noms,
      jourEmission: '15 juin 2025',
      libelleDocument: (p) => String(p.nomFichier),
      extraction: extraction('2025-05', '2025-05'),
      sansFinances: true,
      auj,
    });
    expect(texte).not.toMatch(/CE QUI RESTE|MES REVENUS|MES DETTES|valeur officielle/);
    expect(texte).toContain('CE QUI A ÉTÉ NOTÉ SUR LA PÉRIODE');
    expect(texte).toContain('LES DOCUMENTS QUE JE PEUX APPORTER');
  });

  it('finds the next appointment with the social worker from today on', () => {
    expect(prochainRdvAccompagnement(dossier().profil, '2025-06-15')?.id).toBe('r3');
    expect(prochainRdvAccompagnement({}, '2025-06-15')).toBeNull();
    expect(moisAvecDonnees(dossier(), 2025, 5)).toBe(false);
    expect(moisAvecDonnees({ depenses: { snapshots: { '2025-05': [] } } }, 2025, 5)).toBe(true);
  });

  it('prints headings from lines in capitals longer than three characters, indented lines in grey, all escaped', () => {
    expect(estTitreRecap('MES DETTES EN COURS')).toBe(true);
    expect(estTitreRecap('Mes dettes en cours')).toBe(false);
    expect(estTitreRecap('CAF')).toBe(false);
    const corps = corpsImpressionPreparation('TITRE ICI\n\n    détail <b>\nligne');
    expect(corps).toContain('<h2>TITRE ICI</h2>');
    expect(corps).toContain('<div style="height:8px"></div>');
    expect(corps).toContain('padding-left:18px;color:#55606B">    détail &lt;b&gt;</div>');
    expect(corps).toContain('<div style="white-space:pre-wrap;margin:0">ligne</div>');
  });
});

describe('message to the social worker', () => {
  const options = (choix = choixMessageDefaut()) => ({
    annee: 2025,
    mois: 3,
    nomsMois: noms,
    choix,
    libelleLigne: () => 'Salaire',
    auj,
  });

  it('greets the contact, gives the month’s figures, incomes and charges, and signs', () => {
    const texte = texteMessageAccompagnant(dossier(), options());
    const l = texte.split('\n');
    expect(l.slice(0, 3)).toEqual([
      'Bonjour Mme Martin,',
      '',
      'Je vous écris au sujet de ma situation. Voici les éléments de mon suivi pour avril 2025 :',
    ]);
    expect(texte).toContain(
      '  Ressources nettes ......... 1\u202f400,00 €\n  Charges retenues .......... 700,00 €',
    );
    expect(texte).toContain('  Moyenne sur 1 mois suivi ... 700,00 € / mois');
    expect(texte).toContain('REVENUS DU MOIS (nets)\n  - Salaire : 1\u202f400,00 €');
    expect(texte).toContain('CHARGES RETENUES\n  - Loyer / prêt : 700,00 €\n  Total : 700,00 €');
    expect(l.slice(-4)).toEqual([
      "Ces chiffres viennent de mon suivi personnel. Je reste disponible pour en parler. Merci d'avance.",
      '',
      'Inès ROUX',
      '06 12 34 56 78',
    ]);
  });

  it('without any part nor note keeps the greeting, the opening, the closing and the signature', () => {
    const texte = texteMessageAccompagnant(
      dossier(),
      options({ rav: false, revenus: false, charges: false, note: '' }),
    );
    expect(texte).toBe(
      [
        'Bonjour Mme Martin,',
        '',
        'Je vous écris au sujet de ma situation. Voici les éléments de mon suivi pour avril 2025 :',
        '',
        "Je reste disponible pour en parler. Merci d'avance.",
        '',
        'Inès ROUX',
        '06 12 34 56 78',
      ].join('\n'),
    );
  });

  it('says the current month is in progress once, after the first section', () => {
    const texte = texteMessageAccompagnant(dossier(), { ...options(), mois: 5 });
    expect(texte).toContain('pour juin 2025. Les chiffres ci-dessous seraient faux');
    expect(texte.match(/est en cours/g)).toHaveLength(1);
    expect(texte.indexOf('est en cours')).toBeGreaterThan(texte.indexOf('REVENUS DU MOIS'));
  });

  it('builds the mail link with every part encoded', () => {
    expect(lienCourriel(' m@ccas.fr ', "Bonjour,\nl'été")).toBe(
      "mailto:m%40ccas.fr?subject=Demande%20d'%C3%A9change%20sur%20ma%20situation&body=Bonjour%2C%0Al'%C3%A9t%C3%A9",
    );
    expect(lienCourriel('', 'x')).toMatch(/^mailto:\?subject=/);
  });
});
