import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { formaterEurosCentimes } from '../modele/montants';
import { envAu } from '../modele/testOutils';
import {
  anneesExtrait,
  bornesExtrait,
  construireExtraitNet,
  corpsImpressionExtrait,
  periodePersonnalisee,
  texteExtraitNet,
} from './extraitNet';

const env = envAu(2025, 6, 1);
const ligne = (annee: number, mois: number, net: number) => ({
  id: `l${annee}${mois}`,
  sourceKey: 'chomage',
  annee,
  mois,
  montantNet: net,
});
const charges = [
  { id: 'chg_loyer', libelle: 'Loyer / prêt', montantDefaut: 600, compte: true },
  { id: 'd_sorties', libelle: 'Sorties <b>cinéma</b>', montantDefaut: 450, compte: false },
];
const dossier = (journal: unknown[], plus: Record<string, unknown> = {}) => ({
  libelle: 'Dossier R',
  profil: { prenom: 'Inès', nom: 'ROUX' },
  journal,
  depenses: { modele: charges, snapshots: {} },
  ...plus,
});
const f = (n: number) => formaterEurosCentimes(n);

describe('net extract', () => {
  it('has one row per month holding a line: January and March, February and April skipped', () => {
    const d = dossier([ligne(2025, 0, 1000), ligne(2025, 2, 1200)]);
    const x = construireExtraitNet(d, 2025, 3, true, f, 12, { env })!;
    expect(x.lignes.map((l) => l.cells[0])).toEqual(['Janvier 2025', 'Mars 2025']);
    expect(x.lignes[0].cells).toEqual(['Janvier 2025', f(1000), f(600), f(400), f(450), f(-50)]);
    expect(x.lignes[0]).toMatchObject({ negatif: true, alt: false });
    expect(x.lignes[1]).toMatchObject({ negatif: false, alt: false });
    expect(x.tot).toEqual(['Total sur 2 mois', f(2200), f(1200), f(1000), f(900), f(100)]);
    expect(x.moy).toEqual(['Moyenne par mois', f(1100), f(600), f(500), f(450), f(50)]);
    expect(x.titre).toBe('Mes dépenses mois par mois : Inès ROUX');
    expect(x.sous).toBe('Établi le 1er juin 2025 · montants en net');
    expect(x.detailTitre).toBe('Le détail des postes : Avril 2025');
    expect(x.detail.map((r) => r.cells[2])).toEqual(['oui', 'non (charge personnelle)']);
  });

  it('is null when no month of the period has a line', () => {
    expect(construireExtraitNet(dossier([ligne(2023, 0, 1000)]), 2025, 3, true, f, 12, { env })).toBeNull();
    expect(construireExtraitNet(dossier([]), 2025, 3, true, f, 0, { env })).toBeNull();
  });

  it('"Tout" starts at the earliest journal month, even before the twelfth month back', () => {
    const d = dossier([ligne(2022, 10, 900), ligne(2025, 3, 1000)]);
    expect(construireExtraitNet(d, 2025, 3, true, f, 12, { env })!.lignes).toHaveLength(1);
    expect(construireExtraitNet(d, 2025, 3, true, f, 0, { env })!.lignes.map((l) => l.cells[0])).toEqual([
      'Novembre 2022',
      'Avril 2025',
    ]);
    expect(construireExtraitNet(d, 2025, 3, true, f, 3, { env })!.lignes).toHaveLength(1);
  });

  it('without personal charges: three figures, no personal detail row, and the subtitle says so', () => {
    const x = construireExtraitNet(dossier([ligne(2025, 1, 1000)]), 2025, 1, false, f, 12, { env })!;
    expect(x.cols).toEqual(['Mois', 'Ressources', 'Charges comptées', 'Reste à vivre']);
    expect(x.lignes[0].cells).toHaveLength(4);
    expect(x.lignes[0]).toMatchObject({ negatif: false, alt: true });
    expect(x.detail.map((r) => r.perso)).toEqual([false]);
    expect(x.sous).toBe('Établi le 1er juin 2025 · montants en net · sans mes charges personnelles');
  });

  it('applies a custom period from June back to February as February to June', () => {
    const p = periodePersonnalisee(2025 * 12 + 5, 2025 * 12 + 1);
    expect(p).toEqual({ debut: 2025 * 12 + 1, fin: 2025 * 12 + 5 });
    expect(bornesExtrait({ annee: 2024, mois: 0 }, 12, p)).toEqual({ anneeFin: 2025, moisFin: 5, nombre: 5 });
    expect(bornesExtrait({ annee: 2024, mois: 0 }, 6, null)).toEqual({
      anneeFin: 2024,
      moisFin: 0,
      nombre: 6,
    });
    const d = dossier([ligne(2025, 0, 1), ligne(2025, 1, 2), ligne(2025, 5, 3), ligne(2025, 6, 4)]);
    const x = construireExtraitNet(d, 2025, 5, true, f, 5, { env })!;
    expect(x.lignes.map((l) => l.cells[0])).toEqual(['Février 2025', 'Juin 2025']);
  });

  it('copies as tab-separated lines, the two foot texts on lines of their own', () => {
    const x = construireExtraitNet(dossier([ligne(2025, 0, 1000)]), 2025, 0, true, f, 12, { env })!;
    const lignes = texteExtraitNet(x).split('\n');
    expect(lignes.slice(0, 4)).toEqual([
      'Mes dépenses mois par mois : Inès ROUX',
      'Établi le 1er juin 2025 · montants en net',
      '',
      'Mois\tRessources\tCharges comptées\tReste à vivre\tMes charges personnelles\tMa marge du mois',
    ]);
    expect(lignes[4]).toBe(['Janvier 2025', f(1000), f(600), f(400), f(450), f(-50)].join('\t'));
    expect(lignes.slice(-2)).toEqual([
      "Le seuil retenu, ce sont les charges cochées ci-dessus. Il n'existe pas de formule",
      'légale unique du reste à vivre : ces choix sont ceux de la personne, pas un barème national.',
    ]);
    expect(lignes[lignes.length - 3]).toBe('');
    expect(texteExtraitNet(null)).toBe('');
  });

  it('prints every text from the record escaped, the foot texts joined by a space', () => {
    const d = dossier([ligne(2025, 0, 1000)], { profil: { prenom: '<script>x</script>', nom: '' } });
    const x = construireExtraitNet(d, 2025, 0, true, f, 12, { env })!;
    const corps = corpsImpressionExtrait(x);
    expect(corps).toContain('Sorties &lt;b&gt;cinéma&lt;/b&gt;');
    expect(corps).not.toContain('<b>');
    expect(corps).toContain('<tr class="perso">');
    expect(corps).toContain('<tr class="neg">');
    expect(corps).toContain('<tr class="tot">');
    expect(corps).toContain('formule légale unique');
    expect(x.titre).toBe('Mes dépenses mois par mois : <script>x</script>');
  });

  it('gives the displayed headers from the dictionary and the custom period its years', () => {
    const x = construireExtraitNet(dossier([ligne(2025, 0, 1)]), 2025, 0, true, f, 12, { env, t: traduire })!;
    expect(x.colsAff[0]).toBe('Mois');
    expect(x.detailTitreAff).toBe('Le détail des postes : Janvier 2025');
    expect(anneesExtrait(dossier([ligne(2023, 4, 1), ligne(2024, 1, 1)]), 2025)).toEqual([2023, 2024, 2025]);
    expect(anneesExtrait(dossier([]), 2025)).toEqual([2025]);
  });
});
