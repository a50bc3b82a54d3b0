import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { setLangue } from '../services/langue';
import { nouveauDossier } from '../modele/dossier';
import { envAu } from '../modele/testOutils';
import type { Dossier } from '../modele/types';
import { ajouterDrapeauPerso, cyclerDrapeau, modeleVide, type ModeleDrapeaux } from './drapeaux';
import { nouveauDossierPro } from './dossierPro';
import { StationDossiers, type StationDossiersProps } from './StationDossiers';
import { grilleFactice, type GrilleFactice } from '../design/grilleFactice';

afterEach(cleanup);

const env = envAu(2025, 6, 15);

function reel(
  id: string,
  prenom: string,
  extra: Record<string, unknown> = {},
  profil: Record<string, unknown> = {},
): Dossier {
  return nouveauDossier({ prenom, nom: 'TEST', ...profil }, { id, libelle: `${prenom} TEST`, ...extra }, env);
}

function station({ drapeaux, ...props }: Partial<StationDossiersProps> & { drapeaux?: ModeleDrapeaux } = {}) {
  const appels = {
    onOuvrir: vi.fn(),
    onNouveau: vi.fn(),
    onRenommer: vi.fn(),
    onSupprimer: vi.fn(),
    onArchiver: vi.fn(),
    onRessortir: vi.fn(),
    onCyclerDrapeau: vi.fn(),
    onCyclerDrapeauPerso: vi.fn(),
    onOuvrirPro: vi.fn(),
  };
  const tout: StationDossiersProps = {
    dossiers: [],
    accueillir: async () => undefined,
    nbCorbeille: 0,
    onOuvrirCorbeille: vi.fn(),
    optionsArchives: { dureeAnnees: 5 },
    onOptionsArchives: vi.fn(),
    dossierPro: { ...nouveauDossierPro(env), drapeaux: drapeaux ?? modeleVide() },
    onAjouterDrapeauPerso: vi.fn(),
    onModifierDrapeauPerso: vi.fn(),
    onRetirerDrapeauPerso: vi.fn(),
    env,
    ...appels,
    ...props,
  };
  const rendu = render(
    <div className="tlume">
      <StationDossiers {...tout} />
    </div>,
  );
  return { ...rendu, appels: { ...appels, ...props } as typeof appels, props: tout };
}

const cartes = () => screen.queryAllByRole('button', { name: /^Ouvrir le dossier de / });
/** The whole card around a card's open button, with its small actions. */
const carteDe = (bouton: HTMLElement) => bouton.closest('.st-carte') as HTMLElement;
const noms = () => cartes().map((c) => c.getAttribute('aria-label')!.replace('Ouvrir le dossier de ', ''));

describe('StationDossiers: heading, counters and empty states', () => {
  it('welcomes an empty list with the three ways in and the workspace button', () => {
    const { appels } = station();
    expect(screen.getByText('0 dossier · une personne suivie = un dossier.')).toBeTruthy();
    expect(screen.getByText('Bienvenue')).toBeTruthy();
    fireEvent.click(screen.getByText('Nouveau dossier'));
    expect(appels.onNouveau).toHaveBeenCalled();
    expect((screen.getByText('Voir une démo') as HTMLButtonElement).disabled).toBe(true);
    expect(screen.queryByText('dossiers suivis')).toBeNull();
    fireEvent.click(screen.getByText('Mon dossier pro'));
    expect(appels.onOuvrirPro).toHaveBeenCalledWith('pro');
  });

  it('says "1 dossier" and counts the categories over active records and demonstrations', () => {
    const dossiers = [
      reel('a', 'Nadia', {
        journal: [
          { id: 'l', annee: 2025, mois: 4, montantNet: 1000, sourceKey: 'salaire', personne: 'adulte1' },
        ],
        depenses: {
          modele: [{ id: 'chg_loyer', libelle: 'Loyer', montantDefaut: 800, compte: true }],
          snapshots: {},
        },
      }),
      reel('d', 'Démo', { demo: true }),
      reel('x', 'Mathis', { archive: { depuis: '2020-01-01', jusqua: '2030-01-01' } }),
    ];
    station({ dossiers });
    expect(screen.getByText('1 dossier · une personne suivie = un dossier.')).toBeTruthy();
    const nombre = (libelle: string) => screen.getByText(libelle).previousSibling!.textContent;
    expect(nombre('dossiers suivis')).toBe('2');
    expect(nombre('marge serrée')).toBe('1');
    expect(nombre('budget tendu')).toBe('0');
    expect(nombre('sans mois complet')).toBe('1');
    expect(screen.getByText('dont 1 démonstration')).toBeTruthy();
    expect(noms()).toEqual(['Nadia TEST', 'Démo TEST']);
  });

  it('shows only archives: the notice in the grid and the drawer below', () => {
    station({ dossiers: [reel('x', 'Xavier', { archive: { depuis: '2020-01-01', jusqua: '2030-01-01' } })] });
    expect(
      screen.getByText('Aucun dossier actif. Vos dossiers conservés sont dans « Mes archives », plus bas.'),
    ).toBeTruthy();
    expect(screen.getByText('Mes archives')).toBeTruthy();
    expect(screen.getByText('· 1 dossier conservé')).toBeTruthy();
  });

  it('shows demonstrations alone as cards, counted with their note', () => {
    station({
      dossiers: [reel('d1', 'Paul', { demo: true }), reel('d2', 'Deux', { demo: true, consultation: true })],
    });
    expect(noms()).toEqual(['Paul TEST', 'Deux TEST']);
    expect(screen.getByText('DÉMO')).toBeTruthy();
    expect(screen.getByText('CONSULTATION')).toBeTruthy();
    expect(screen.getByText('dont 1 démonstration · dont 1 consultation seule')).toBeTruthy();
  });
});

describe('StationDossiers: workspace agenda', () => {
  it('takes the next undone events of the workspace calendar and counts today’s', () => {
    const evenements = () => [
      { id: 'a', date: '2025-06-15', titre: 'Permanence CCAS' },
      { id: 'b', date: '2025-06-20', titre: 'Commission' },
      { id: 'c', date: '2025-06-10', titre: 'Passé' },
      { id: 'd', date: '2025-06-16', titre: 'Fait', fait: true },
    ];
    const { appels } = station({ evenements });
    expect(screen.getByText("Vous avez 1 rendez-vous aujourd'hui")).toBeTruthy();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getAllByRole('listitem').map((li) => li.textContent)).toEqual([
      '15/06 Permanence CCAS',
      '20/06 Commission',
    ]);
    expect(appels.onOuvrirPro).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText('Mon agenda'));
    expect(appels.onOuvrirPro).toHaveBeenCalledWith('calendrier');
  });

  it('reads the workspace calendar when the frame gives no events of its own', () => {
    const pro = nouveauDossierPro(env);
    pro.profil = {
      ...pro.profil,
      rdvPerso: [
        { id: 'r1', date: '2025-06-15', titre: 'Permanence CCAS' },
        { id: 'r2', date: '2025-07-02', titre: 'Commission FSL' },
      ],
    };
    station({ dossierPro: pro });
    expect(screen.getByText("Vous avez 1 rendez-vous aujourd'hui")).toBeTruthy();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getAllByRole('listitem').map((li) => li.textContent)).toEqual([
      '15/06 Permanence CCAS',
      '02/07 Commission FSL',
    ]);
  });

  it('shows its empty state without a calendar', () => {
    station();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getByText('Rien de posé au calendrier pro.')).toBeTruthy();
  });
});

describe('StationDossiers: a long list', () => {
  const liste = (n: number) =>
    Array.from({ length: n }, (_, i) => reel(`r${i}`, `Prénom${String(i).padStart(3, '0')}`));
  const chercher = (texte: string) =>
    fireEvent.change(screen.getByLabelText('Rechercher un dossier par nom'), { target: { value: texte } });
  const places = () =>
    Array.from(document.querySelectorAll<HTMLElement>('.st-grille [data-place]'), (p) =>
      Number(p.dataset.place),
    );
  /** The places from `debut` to `fin`, excluded. */
  const de = (debut: number, fin: number) => Array.from({ length: fin - debut }, (_, i) => debut + i);
  /** The frame after a scroll, when the list checks what the window needs. */
  const imageSuivante = () =>
    act(() => new Promise<void>((fin) => requestAnimationFrame(() => setTimeout(fin, 0))));

  // Four cards a row, 136 px high and 14 px apart (a row every 150 px), the list's top
  // 100 px down the page, a window 768 px high.
  let grille: GrilleFactice | null = null;
  const disposer = (hauteur: (rangee: number) => number = () => 136) =>
    (grille = grilleFactice({ selecteur: '.st-grille', colonnes: 4, hauteur, ecart: 14, haut: 100 }));
  afterEach(() => {
    grille?.retablir();
    grille = null;
  });

  it('without a way to watch the list’s size, draws every card a search finds', () => {
    station({ dossiers: liste(60) });
    expect(cartes()).toHaveLength(60);
    chercher('prénom00');
    expect(cartes()).toHaveLength(10);
    expect(document.querySelectorAll('.st-carte-bloc')).toHaveLength(10);
    chercher('');
    expect(cartes()).toHaveLength(60);
  });

  it('draws the rows in sight and 400 px around them, the first and last rows; the others hold their places', () => {
    const g = disposer();
    station({ dossiers: liste(200) });
    // Rows meeting −500 to 1,068 px from the list's top: 0 to 7; and the last one.
    expect(places()).toEqual([...de(0, 32), ...de(196, 200)]);
    expect(g.hautDe(196)).toBe(100 + 49 * 150);
    expect(document.querySelector('.st-espace')?.getAttribute('aria-hidden')).toBe('true');
    const items = screen.getAllByRole('listitem');
    expect(
      items.map((i) => [i.getAttribute('aria-posinset'), i.getAttribute('aria-setsize')]).at(-1),
    ).toEqual(['200', '200']);
    expect(noms().slice(30)).toEqual([
      'Prénom030 TEST',
      'Prénom031 TEST',
      ...de(196, 200).map((i) => `Prénom${i} TEST`),
    ]);
  });

  it('follows the scroll: the rows far above let go, those coming near drawn, every row at its place', async () => {
    const g = disposer();
    station({ dossiers: liste(200) });
    g.defiler(4000);
    await imageSuivante();
    // Rows meeting 3,500 to 5,068 px: 23 to 33.
    expect(places()).toEqual([...de(0, 4), ...de(92, 136), ...de(196, 200)]);
    expect(g.hautDe(92)).toBe(100 + 23 * 150);
    // A little further, within what is drawn ahead: nothing changes.
    g.defiler(4150);
    await imageSuivante();
    expect(places()).toEqual([...de(0, 4), ...de(92, 136), ...de(196, 200)]);
    g.defiler(0);
    await imageSuivante();
    expect(places()).toEqual([...de(0, 32), ...de(196, 200)]);
  });

  it('keeps the focused card, and the rows on either side of it, when the window goes far from it', async () => {
    const g = disposer();
    station({ dossiers: liste(200) });
    act(() => screen.getByLabelText('Ouvrir le dossier de Prénom013 TEST').focus());
    g.defiler(4000);
    await imageSuivante();
    // Row 3 and its neighbours, 2 and 4.
    expect(places()).toEqual([...de(0, 4), ...de(8, 20), ...de(92, 136), ...de(196, 200)]);
    expect(document.activeElement?.getAttribute('aria-label')).toBe('Ouvrir le dossier de Prénom013 TEST');
    expect(g.hautDe(8)).toBe(100 + 2 * 150);
    act(() => screen.getByLabelText('Rechercher un dossier par nom').focus());
    expect(places()).toEqual([...de(0, 4), ...de(92, 136), ...de(196, 200)]);
  });

  it('keeps the card in sight where it was on the screen when the rows drawn above it are not as high as estimated', async () => {
    // Rows from 40 on are 176 px high, those before 136: the estimate is wrong for each.
    const g = disposer((r) => (r >= 40 ? 176 : 136));
    station({ dossiers: liste(240) });
    const aLEcran = (place: number) => g.hautDe(place)! - g.defilement();
    // Straight to the rows past 40, as the scroll bar's thumb dragged down takes the window.
    g.defiler(8000);
    await imageSuivante();
    const place = places().find((p) => p > 4 && aLEcran(p) >= 0)!;
    const avant = { ecran: aLEcran(place), page: g.hautDe(place)! };
    // Up by 900 px: rows never drawn come in above, taller or shorter than their spacer said.
    g.defiler(g.defilement() - 900);
    await imageSuivante();
    expect(g.hautDe(place)).not.toBe(avant.page);
    expect(aLEcran(place)).toBe(avant.ecran + 900);
  });

  it('draws what it has and waits for the next scroll when the rows never measure the same twice', async () => {
    // Content that grows a little each time it is measured.
    let mesures = 0;
    const g = disposer(() => 136 + mesures++ / 100);
    station({ dossiers: liste(200) });
    expect(places().slice(0, 4)).toEqual(de(0, 4));
    // A scroll far down still draws the rows it comes to, then stops again.
    g.defiler(6000);
    await imageSuivante();
    const haut = places().find((p) => p > 4)!;
    expect(haut).toBeGreaterThan(100);
    expect(g.hautDe(haut)! - g.defilement()).toBeLessThan(768);
    const avant = mesures;
    await imageSuivante();
    await imageSuivante();
    expect(mesures).toBe(avant);
  });

  it('draws at once the cards a search finds in the window, and fills the places drawn with them', () => {
    disposer();
    const { appels } = station({ dossiers: liste(200) });
    const premiere = cartes()[0]!;
    chercher('prénom1');
    expect(places()).toEqual([...de(0, 32), ...de(96, 100)]);
    expect(noms().slice(0, 2)).toEqual(['Prénom100 TEST', 'Prénom101 TEST']);
    // The same element, now the card of the first record found: a search builds no new card.
    expect(cartes()[0]).toBe(premiere);
    chercher('prénom05');
    expect(noms()).toEqual(Array.from({ length: 10 }, (_, i) => `Prénom05${i} TEST`));
    fireEvent.click(cartes()[3]!);
    expect(appels.onOuvrir).toHaveBeenCalledWith(53);
    fireEvent.click(screen.getByLabelText('Supprimer le dossier Prénom053 TEST'));
    expect(appels.onSupprimer).toHaveBeenCalledWith(53, false);
    chercher('');
    expect(noms().slice(0, 3)).toEqual(['Prénom000 TEST', 'Prénom001 TEST', 'Prénom002 TEST']);
  });

  it('keeps every other card’s element when a record goes, and its actions reach the frame’s latest callbacks with the new indexes', () => {
    const dossiers = liste(60);
    const { rerender, props, appels } = station({ dossiers });
    const avant = new Map(cartes().map((c) => [c.getAttribute('aria-label'), c]));
    const restants = dossiers.filter((_, i) => i !== 2);
    // As the frame does: its callbacks made anew at each of its renders.
    const nouveaux = { onOuvrir: vi.fn(), onSupprimer: vi.fn(), onArchiver: vi.fn() };
    rerender(
      <div className="tlume">
        <StationDossiers {...props} {...nouveaux} dossiers={restants} />
      </div>,
    );
    expect(noms()).toEqual(
      Array.from({ length: 59 }, (_, i) => `Prénom${String(i < 2 ? i : i + 1).padStart(3, '0')} TEST`),
    );
    // Each card still drawn is the element that showed its record: nothing moved its text.
    for (const carte of cartes()) {
      const nom = carte.getAttribute('aria-label');
      if (avant.has(nom)) expect(carte).toBe(avant.get(nom));
    }
    fireEvent.click(screen.getByLabelText('Ouvrir le dossier de Prénom010 TEST'));
    fireEvent.click(screen.getByLabelText('Supprimer le dossier Prénom003 TEST'));
    fireEvent.click(screen.getByLabelText('Mettre le dossier Prénom020 TEST aux archives'));
    expect(nouveaux.onOuvrir).toHaveBeenCalledWith(9);
    expect(nouveaux.onSupprimer).toHaveBeenCalledWith(2, false);
    expect(nouveaux.onArchiver).toHaveBeenCalledWith(19);
    expect(appels.onOuvrir).not.toHaveBeenCalled();
  });
});

describe('StationDossiers: search', () => {
  const dossiers = [
    reel('a', 'Zoé', { dateModif: '2025-05-01' }, { nom: 'AB1234' }),
    reel('b', 'Yves', { dateModif: '2025-01-01' }, { refDossier: 'AB 12 34', refDossierOrganisme: 'CAF' }),
    reel('c', 'Xénia', { dateModif: '2025-03-01' }),
    reel(
      'z',
      'Bernard',
      { archive: { depuis: '2020-01-01', jusqua: '2030-01-01' } },
      { refDossier: 'QQ 99' },
    ),
  ];

  it('lists by last change, finds "ab1234" by reference first, and says how it was found', () => {
    station({ dossiers });
    expect(noms()).toEqual(['Zoé AB1234', 'Xénia TEST', 'Yves TEST']);
    fireEvent.change(screen.getByLabelText('Rechercher un dossier par nom'), { target: { value: 'ab1234' } });
    expect(noms()).toEqual(['Yves TEST', 'Zoé AB1234']);
    expect(screen.getByText('Trouvé par la référence AB 12 34 (CAF)')).toBeTruthy();
    fireEvent.click(screen.getByLabelText('Effacer les filtres'));
    expect(noms()).toHaveLength(3);
  });

  it('points to the archives and opens the drawer when only an archive matches', () => {
    station({ dossiers });
    fireEvent.change(screen.getByLabelText('Rechercher un dossier par nom'), { target: { value: 'qq99' } });
    expect(
      screen.getByText(
        'Aucun dossier actif ne correspond. 1 correspondance dans « Mes archives », plus bas.',
      ),
    ).toBeTruthy();
    expect(noms()).toEqual(['Bernard TEST']);
    expect(screen.getByText("À conserver jusqu'au 01/01/2030")).toBeTruthy();
  });

  it('says nothing matches otherwise', () => {
    station({ dossiers });
    fireEvent.change(screen.getByLabelText('Rechercher un dossier par nom'), {
      target: { value: 'personne' },
    });
    expect(screen.getByText('Aucun dossier ne correspond à cette recherche.')).toBeTruthy();
  });
});

describe('StationDossiers: names veil', () => {
  it('Escape veils and unveils, but not while a dialog is open', () => {
    station({ dossiers: [reel('a', 'Nadia')], drapeaux: modeleVide() });
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.getByText('Dossiers masqués')).toBeTruthy();
    expect(screen.getByText('Afficher les noms')).toBeTruthy();
    fireEvent.click(screen.getByText('Afficher les dossiers'));
    expect(screen.queryByText('Dossiers masqués')).toBeNull();
    fireEvent.click(screen.getByText('Mes drapeaux perso'));
    expect(screen.getByRole('dialog')).toBeTruthy();
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByText('Dossiers masqués')).toBeNull();
  });
});

describe('StationDossiers: cards and flags', () => {
  it('opens, renames, deletes and archives without opening the card', () => {
    const { appels } = station({ dossiers: [reel('a', 'Nadia'), reel('d', 'Démo', { demo: true })] });
    fireEvent.click(screen.getByLabelText("Modifier l'identité de Nadia TEST"));
    fireEvent.click(screen.getByLabelText('Supprimer le dossier Démo TEST'));
    fireEvent.click(screen.getByLabelText('Mettre le dossier Nadia TEST aux archives'));
    expect(appels.onRenommer).toHaveBeenCalledWith(0);
    expect(appels.onSupprimer).toHaveBeenCalledWith(1, true);
    expect(appels.onArchiver).toHaveBeenCalledWith(0);
    expect(appels.onOuvrir).not.toHaveBeenCalled();
    expect(screen.queryByLabelText('Mettre le dossier Démo TEST aux archives')).toBeNull();
    // The open action is a button of its own, beside the small ones, not around them.
    expect(cartes()[0]!.tagName).toBe('BUTTON');
    expect(cartes()[0]!.querySelector('button')).toBeNull();
    fireEvent.click(cartes()[0]!);
    expect(appels.onOuvrir).toHaveBeenCalledWith(0);
  });

  it('draws the level, filters by it, and opens the flags dialog when no personal flag exists', () => {
    let m: ModeleDrapeaux = cyclerDrapeau(modeleVide(), 'b', new Date().toISOString());
    m = cyclerDrapeau(m, 'b', new Date().toISOString());
    const { appels } = station({ dossiers: [reel('a', 'Nadia'), reel('b', 'Bob')], drapeaux: m });
    const bob = carteDe(cartes().find((c) => c.getAttribute('aria-label')!.includes('Bob'))!);
    expect(within(bob).getByLabelText("Urgent, marqué aujourd'hui")).toBeTruthy();
    fireEvent.click(within(bob).getByLabelText('Ajouter un drapeau perso'));
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(screen.getByText("Aucun drapeau perso pour l'instant.")).toBeTruthy();
    fireEvent.click(screen.getByText('Fermer', { selector: '.modale-pied button' }));
    const filtre = screen.getByTitle('Filtrer par marque : cliquer pour passer au suivant');
    expect(filtre.textContent).toBe('À suivre 1');
    fireEvent.click(filtre);
    fireEvent.click(filtre);
    expect(noms()).toEqual(['Bob TEST']);
    fireEvent.click(within(carteDe(cartes()[0]!)).getByLabelText("Urgent, marqué aujourd'hui"));
    expect(appels.onCyclerDrapeau).toHaveBeenCalledWith('b');
  });

  it('cycles the personal flag once one exists', () => {
    const m = cyclerDrapeau(ajouterDrapeauPerso(modeleVide(), 'MDPH', 'p1'), 'a', new Date().toISOString());
    const { appels } = station({ dossiers: [reel('a', 'Nadia')], drapeaux: m });
    fireEvent.click(screen.getByLabelText('Ajouter un drapeau perso'));
    expect(appels.onCyclerDrapeauPerso).toHaveBeenCalledWith('a');
    expect(screen.getByText('Drapeaux perso')).toBeTruthy();
  });

  it('writes a record’s new revision on its card: name, action labels and payments', () => {
    const { rerender, props } = station({ dossiers: [reel('a', 'Nadia')] });
    expect(screen.getByText('Aucun paiement saisi')).toBeTruthy();
    const journal = [
      { id: 'l', annee: 2025, mois: 5, montantNet: 900, sourceKey: 'salaire', personne: 'adulte1' },
    ];
    rerender(
      <div className="tlume">
        <StationDossiers {...props} dossiers={[reel('a', 'Nadine', { journal })]} />
      </div>,
    );
    expect(noms()).toEqual(['Nadine TEST']);
    expect(screen.getByLabelText('Supprimer le dossier Nadine TEST')).toBeTruthy();
    expect(screen.getByTitle('Mettre « Nadine TEST » aux archives')).toBeTruthy();
    expect(screen.queryAllByLabelText(/Nadia/)).toHaveLength(0);
    expect(screen.getByText('1 paiement')).toBeTruthy();
  });

  it('shows record names as text, never as markup', () => {
    station({ dossiers: [reel('a', 'Z<img src=x onerror=alert(1)>')] });
    expect(document.querySelector('.st-carte img')).toBeNull();
    expect(screen.getByText('Z<img src=x onerror=alert(1)> TEST')).toBeTruthy();
  });
});

describe('StationDossiers: list actions', () => {
  it('has nothing to export without a real record', async () => {
    station({ dossiers: [reel('d', 'Démo', { demo: true })] });
    await act(async () => fireEvent.click(screen.getByText('Exporter')));
    expect(screen.getByRole('status').textContent).toBe(
      "Aucun dossier à exporter : vous n'avez encore aucun dossier réel.",
    );
  });

  it('hands a picked file to the intake and shows its message', async () => {
    const accueillir = vi.fn(async () => 'Dossier chargé.');
    const { container } = station({ accueillir });
    const champ = container.querySelector('input[accept=".json,.zip,application/json,application/zip"]')!;
    const f = new File(['{}'], 'x.json');
    await act(async () => fireEvent.change(champ, { target: { files: [f] } }));
    expect(accueillir).toHaveBeenCalledWith(f);
    expect(screen.getByRole('status').textContent).toBe('Dossier chargé.');
  });

  it('reads a portfolio and shows the reader’s own message on a bad file', async () => {
    const onImporterPortefeuille = vi.fn(async () => 'Importé.');
    const { container } = station({ onImporterPortefeuille });
    const champ = container.querySelector('input[accept=".json,application/json"]')!;
    await act(async () =>
      fireEvent.change(champ, { target: { files: [new File(['pas du json'], 'p.json')] } }),
    );
    expect(screen.getByRole('status').textContent).toMatch(/^Fichier illisible/);
    const portefeuille = { type: 'portefeuille', dossiers: [reel('a', 'Nadia')] };
    await act(async () =>
      fireEvent.change(champ, { target: { files: [new File([JSON.stringify(portefeuille)], 'p.json')] } }),
    );
    expect(onImporterPortefeuille).toHaveBeenCalledWith([expect.objectContaining({ id: 'a' })], 0);
    expect(screen.getByRole('status').textContent).toBe('Importé.');
  });
});

describe('in another language', () => {
  afterEach(() => act(() => setLangue('fr')));

  it('draws the cards again in the language once its dictionary has come in', async () => {
    const journal = [
      { id: 'l', annee: 2025, mois: 6, montantNet: 900, sourceKey: 'salaire', personne: 'adulte1' },
    ];
    station({ dossiers: [reel('a', 'Nadia', { journal })] });
    expect(screen.getByText('Ça tient · 0 %')).toBeTruthy();
    act(() => setLangue('en'));
    // The language is chosen before its texts arrive: the cards must not keep French.
    expect(await screen.findByText('It holds · 0%')).toBeTruthy();
    expect(screen.queryByText('Ça tient · 0 %')).toBeNull();
  });
});
