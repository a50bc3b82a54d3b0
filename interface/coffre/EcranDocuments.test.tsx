import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PieceCoffre } from '../modele/types';
import { montrerEcran } from './testEcran';

const piece = (id: string, champs: Partial<PieceCoffre> = {}): PieceCoffre => ({
  id,
  nomFichier: `${id}.pdf`,
  source: 'Autre',
  type: 'Autre',
  periode: { annee: '2024', mois: '' },
  ...champs,
});

const carte = (nom: string) => screen.getByRole('article', { name: nom });
const cartes = () => screen.queryAllByRole('article').map((a) => a.getAttribute('aria-label'));
const bouton = (nom: string | RegExp, dans: HTMLElement = document.body) =>
  within(dans).getByRole('button', { name: nom });
const dialogue = (nom: string) => screen.getByRole('dialog', { name: nom });

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

describe('EcranDocuments: the folder', () => {
  it('migrates the folder before listing it, shows its path, the files to classify and the missing ones', async () => {
    const e = montrerEcran({
      dossier: { coffre: [piece('present'), piece('perdu')] },
      fichiers: ['present.pdf', 'bulletin_paie_03_2024.pdf'],
    });
    expect(await screen.findByText('/home/lea/Documents/ORV Lumesse/Léa Martin__d_1')).toBeTruthy();
    const noms = e.pont!.appels.map((a) => a.nom);
    expect(noms.indexOf('migrer_coffre_par_id')).toBeLessThan(noms.indexOf('lister_documents_coffre'));
    expect(e.pont!.appelsDe('migrer_coffre_par_id')[0].args).toEqual({
      id: 'd_1',
      cleCible: 'Léa Martin__d_1',
      ancienLibelle: 'Léa Martin',
    });
    expect(screen.getByText('1 fichier à classer')).toBeTruthy();
    // the entry whose file is gone: badge, red border, no "Consulter"
    const perdu = carte('perdu.pdf');
    expect(within(perdu).getByText('fichier introuvable')).toBeTruthy();
    expect(perdu.className).toContain('introuvable');
    expect(within(perdu).queryByRole('button', { name: 'Consulter' })).toBeNull();
    expect(within(carte('present.pdf')).getByRole('button', { name: 'Consulter' })).toBeTruthy();
    // its confirmation offers only the removal of the entry
    fireEvent.click(bouton('Retirer ce document', perdu));
    const confirmation = dialogue('Retirer ce document ?');
    expect(within(confirmation).getByText(/déjà introuvable/)).toBeTruthy();
    expect(
      within(confirmation)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['', 'Retirer seulement la fiche (garder le fichier)', 'Annuler']);
  });

  it('classifies a file found in the folder without copying it, under its listed name', async () => {
    const e = montrerEcran({
      dossier: { coffre: [piece('a')] },
      fichiers: ['a.pdf', 'quittance_loyer_122023.pdf'],
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Classer' }));
    const d = dialogue('Ajouter un document');
    expect(within(d).getByText('quittance_loyer_122023.pdf')).toBeTruthy();
    expect((within(d).getByRole('combobox', { name: /^Source/ }) as HTMLSelectElement).value).toBe(
      'Bailleur',
    );
    fireEvent.click(bouton('Classer ce document', d));
    await waitFor(() => expect(e.coffre()).toHaveLength(2));
    expect(e.pont!.appelsDe('importer_document')).toEqual([]);
    expect(e.coffre()[1]).toMatchObject({
      nomFichier: 'quittance_loyer_122023.pdf',
      sousDossier: 'Léa Martin__d_1',
      source: 'Bailleur',
      type: 'Autre',
      periode: { annee: '2023', mois: 'décembre' },
    });
    await waitFor(() => expect(screen.queryByText(/à classer/)).toBeNull());
  });

  it('copies two picked files under the free names the vault gives, and records those names', async () => {
    const e = montrerEcran({
      fichiers: ['avis_imposition_2024.pdf', 'scan.PDF'],
      choisis: ['/home/lea/Téléchargements/avis_imposition_2024.pdf', '/home/lea/scan.PDF'],
    });
    await screen.findByText(/2 fichiers à classer/);
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter un document' }));
    const premier = await screen.findByRole('dialog', { name: 'Ajouter un document' });
    expect(within(premier).getByText('avis_imposition_2024.pdf')).toBeTruthy();
    expect(within(premier).getByText(/pré-rempli/)).toBeTruthy();
    fireEvent.click(bouton('Classer ce document', premier));
    await waitFor(() =>
      expect(screen.getByRole('dialog', { name: 'Ajouter un document' }).textContent).toContain('scan.PDF'),
    );
    // the second file starts from its own guess
    expect(screen.queryByText(/pré-rempli/)).toBeNull();
    fireEvent.click(bouton('Classer ce document'));
    await waitFor(() => expect(e.coffre()).toHaveLength(2));
    expect(e.pont!.appelsDe('importer_document').map((a) => a.args)).toEqual([
      {
        source: '/home/lea/Téléchargements/avis_imposition_2024.pdf',
        sousDossier: 'Léa Martin__d_1',
        nomCible: 'avis_imposition_2024.pdf',
      },
      { source: '/home/lea/scan.PDF', sousDossier: 'Léa Martin__d_1', nomCible: 'scan.PDF' },
    ]);
    expect(e.coffre().map((p) => [p.nomFichier, p.source, p.type])).toEqual([
      ['avis_imposition_2024_1.pdf', 'Impôts', "Avis d'imposition"],
      ['scan_1.PDF', 'Autre', 'Autre'],
    ]);
    expect(cartes()).toEqual(['scan_1.PDF', 'avis_imposition_2024_1.pdf']);
  });

  it('adds no entry when the copy fails, and goes on with the next file', async () => {
    const e = montrerEcran({
      choisis: ['/a/un.pdf', '/a/deux.pdf'],
      gestionnaires: {
        importer_document: ({ nomCible }) => {
          if (nomCible === 'un.pdf') throw new Error('Permission non accordée (os error 13)');
          return nomCible;
        },
      },
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Ajouter un document' }));
    fireEvent.click(
      bouton('Classer ce document', await screen.findByRole('dialog', { name: 'Ajouter un document' })),
    );
    await waitFor(() =>
      expect(screen.getByRole('dialog', { name: 'Ajouter un document' }).textContent).toContain('deux.pdf'),
    );
    expect(e.coffre()).toEqual([]);
    expect(e.pont!.appelsDe('plugin:dialog|message')[0].args).toMatchObject({
      message: "Impossible d'enregistrer le document :\n\nPermission non accordée (os error 13)",
      kind: 'error',
    });
  });

  it('takes the documents among dropped paths; a folder or another file changes nothing', async () => {
    const e = montrerEcran();
    await screen.findByText("Vous n'avez pas encore de documents");
    act(() => e.pont!.emettre('fenetre:glisser-deposer', { type: 'enter', chemins: [] }));
    expect(screen.getByText('Déposez vos documents ici')).toBeTruthy();
    act(() =>
      e.pont!.emettre('fenetre:glisser-deposer', {
        type: 'drop',
        chemins: ['/home/lea/Scans', '/home/lea/notes.txt'],
      }),
    );
    expect(screen.queryByText('Déposez vos documents ici')).toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
    act(() =>
      e.pont!.emettre('fenetre:glisser-deposer', {
        type: 'drop',
        chemins: ['/home/lea/notes.txt', '/home/lea/Fiche.JPG'],
      }),
    );
    expect(within(dialogue('Ajouter un document')).getByText('Fiche.JPG')).toBeTruthy();
  });

  it('says outside the desktop shell that files can only be chosen in the installed application', async () => {
    montrerEcran({ natif: false });
    fireEvent.click(screen.getByRole('button', { name: 'Ajouter un document' }));
    expect((await screen.findByRole('alert')).textContent).toBe(
      "Le choix de fichier n'est disponible que dans l'application installée (pas dans un navigateur).",
    );
    expect(screen.queryByText(/copiés ici/)).toBeNull();
    expect(screen.queryByRole('button', { name: 'Actualiser' })).toBeNull();
  });
});

describe('EcranDocuments: removal', () => {
  it('removes the entry only: its file is listed to classify at once; the undo appends it again', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const e = montrerEcran({ dossier: { coffre: [piece('a'), piece('b')] }, fichiers: ['a.pdf', 'b.pdf'] });
    await screen.findByText(/copiés ici/);
    fireEvent.click(bouton('Retirer ce document', carte('a.pdf')));
    fireEvent.click(bouton('Retirer seulement la fiche (garder le fichier)'));
    expect(e.coffre().map((p) => p.id)).toEqual(['b']);
    expect(await screen.findByText('1 fichier à classer')).toBeTruthy();
    expect(screen.getByRole('status').textContent).toContain('Le fichier reste sur votre ordinateur.');
    fireEvent.click(bouton('Annuler', screen.getByRole('status')));
    expect(e.coffre().map((p) => p.id)).toEqual(['b', 'a']);
    expect(cartes()).toEqual(['a.pdf', 'b.pdf']);
    await waitFor(() => expect(screen.queryByText(/à classer/)).toBeNull());
    // a second removal: after 8 s its undo is gone
    fireEvent.click(bouton('Retirer ce document', carte('b.pdf')));
    fireEvent.click(bouton('Retirer seulement la fiche (garder le fichier)'));
    act(() => vi.advanceTimersByTime(8000));
    expect(screen.queryByRole('status')).toBeNull();
    expect(e.coffre().map((p) => p.id)).toEqual(['a']);
  });

  it('sends the vault copy to the bin only once the notice has gone, and never after an undo', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const e = montrerEcran({ dossier: { coffre: [piece('a'), piece('b')] }, fichiers: ['a.pdf', 'b.pdf'] });
    await screen.findByText(/copiés ici/);
    const corbeille = () => e.pont!.appelsDe('corbeille_document').map((a) => a.args);

    fireEvent.click(bouton('Retirer ce document', carte('a.pdf')));
    fireEvent.click(bouton('Mettre la copie du coffre à la Corbeille'));
    expect(cartes()).toEqual(['b.pdf']);
    // meanwhile the record still holds the entry, and the folder the file
    expect(e.coffre().map((p) => p.id)).toEqual(['a', 'b']);
    act(() => vi.advanceTimersByTime(7900));
    expect(corbeille()).toEqual([]);
    fireEvent.click(bouton('Annuler', screen.getByRole('status')));
    expect(cartes()).toEqual(['b.pdf', 'a.pdf']);
    act(() => vi.advanceTimersByTime(10000));
    expect(corbeille()).toEqual([]);

    fireEvent.click(bouton('Retirer ce document', carte('a.pdf')));
    fireEvent.click(bouton('Mettre la copie du coffre à la Corbeille'));
    act(() => vi.advanceTimersByTime(8000));
    await waitFor(() => expect(e.coffre().map((p) => p.id)).toEqual(['b']));
    expect(corbeille()).toEqual([{ sousDossier: 'Léa Martin__d_1', nom: 'a.pdf' }]);
    expect(e.disque.fichiers).toEqual(['b.pdf']);
    expect(cartes()).toEqual(['b.pdf']);
  });

  it('keeps the entry when the bin refuses the move, after the error dialog', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const e = montrerEcran({ dossier: { coffre: [piece('a')] }, fichiers: ['a.pdf'] });
    e.disque.refusCorbeille = 'Corbeille indisponible';
    await screen.findByText(/copiés ici/);
    fireEvent.click(bouton('Retirer ce document', carte('a.pdf')));
    fireEvent.click(bouton('Mettre la copie du coffre à la Corbeille'));
    // a new notice makes the previous one go: its move is made then
    fireEvent.click(bouton('Fermer', screen.getByRole('status')));
    await waitFor(() => expect(cartes()).toEqual(['a.pdf']));
    expect(e.coffre().map((p) => p.id)).toEqual(['a']);
    expect(e.pont!.appelsDe('plugin:dialog|message')[0].args).toMatchObject({
      message: "Impossible d'envoyer le fichier à la corbeille.\n\nCorbeille indisponible",
    });
    expect(screen.queryByRole('status')).toBeNull();
  });

  it.each([
    ['the screen ends', (e: ReturnType<typeof montrerEcran>) => e.unmount()],
    [
      'the window is asked to close',
      (e: ReturnType<typeof montrerEcran>) => act(() => e.pont!.emettre('fenetre:fermeture-demandee', null)),
    ],
  ])('leaves entry and file together when %s during the delay', async (_, couper) => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const e = montrerEcran({ dossier: { coffre: [piece('a')] }, fichiers: ['a.pdf'] });
    await screen.findByText(/copiés ici/);
    fireEvent.click(bouton('Retirer ce document', carte('a.pdf')));
    fireEvent.click(bouton('Mettre la copie du coffre à la Corbeille'));
    couper(e);
    act(() => vi.advanceTimersByTime(10000));
    expect(e.pont!.appelsDe('corbeille_document')).toEqual([]);
    expect(e.coffre().map((p) => p.id)).toEqual(['a']);
    expect(e.disque.fichiers).toEqual(['a.pdf']);
    // Still shown while the window goes, its notice gone.
    if (document.querySelector('.doc-ecran')) {
      expect(cartes()).toEqual(['a.pdf']);
      expect(screen.queryByRole('status')).toBeNull();
    }
  });
});

describe('EcranDocuments: filters and cards', () => {
  const sources = (n: number) =>
    Array.from({ length: n }, (_, i) =>
      piece(`p${i}`, { source: `Organisme ${String.fromCharCode(65 + i)}` }),
    );

  it('shows three issuers as chips, a second click on the active one clearing it', async () => {
    montrerEcran({ dossier: { coffre: sources(3) }, fichiers: ['p0.pdf', 'p1.pdf', 'p2.pdf'] });
    await screen.findByText(/copiés ici/);
    const groupe = screen.getByRole('group', { name: 'Filtrer par organisme émetteur' });
    expect(
      within(groupe)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Toutes', 'Organisme A', 'Organisme B', 'Organisme C']);
    fireEvent.click(within(groupe).getByRole('button', { name: 'Organisme B' }));
    expect(cartes()).toEqual(['p1.pdf']);
    expect(screen.getByText(/^1 document sur 3 · du plus récent au plus ancien$/)).toBeTruthy();
    fireEvent.click(within(groupe).getByRole('button', { name: 'Organisme B' }));
    expect(cartes()).toHaveLength(3);
  });

  it('shows nine issuers as a select, and the chosen one as an active-filter chip', async () => {
    montrerEcran({ dossier: { coffre: sources(9) } });
    const select = (await screen.findByRole('combobox', {
      name: 'Filtrer par organisme émetteur',
    })) as HTMLSelectElement;
    fireEvent.change(select, { target: { value: 'Organisme E' } });
    expect(cartes()).toEqual(['p4.pdf']);
    fireEvent.click(screen.getByRole('button', { name: /^Organisme E/ }));
    expect(select.value).toBe('');
    expect(cartes()).toHaveLength(9);
  });

  it('counts each type under the other filters, and tells when nothing matches', async () => {
    montrerEcran({
      dossier: {
        coffre: [
          piece('a', { type: 'Banque', source: 'Banque' }),
          piece('b', { type: 'Banque', source: 'CAF' }),
          piece('c', { type: 'CAF', source: 'CAF', personneId: 'foyer' }),
        ],
      },
    });
    const type = (await screen.findByRole('combobox', {
      name: 'Filtrer par type de document',
    })) as HTMLSelectElement;
    const libelles = () => [...type.options].map((o) => o.textContent);
    expect(libelles().slice(0, 3)).toEqual(['Tous les types', 'Fiches de paie', 'Banque (2)']);
    fireEvent.change(screen.getByRole('searchbox', { name: 'Rechercher un document' }), {
      target: { value: 'foyer' },
    });
    expect(cartes()).toEqual(['c.pdf']);
    expect(libelles()).toContain('CAF (1)');
    expect(libelles()).toContain('Banque');
    fireEvent.change(type, { target: { value: 'Banque' } });
    expect(screen.getByText('Aucun document ne correspond aux filtres choisis.')).toBeTruthy();
  });

  it('adds a type typed in the filter to the user types, cleaned, without changing the filter', async () => {
    montrerEcran({ dossier: { coffre: [piece('a')] } });
    const type = await screen.findByRole('combobox', { name: 'Filtrer par type de document' });
    fireEvent.change(type, { target: { value: '\u0000creer' } });
    const champ = screen.getByRole('textbox', { name: 'Nom de la nouvelle catégorie (Entrée pour valider)' });
    fireEvent.change(champ, { target: { value: '  Quittances   EDF ' } });
    fireEvent.keyDown(champ, { key: 'Enter' });
    const apres = screen.getByRole('combobox', { name: 'Filtrer par type de document' }) as HTMLSelectElement;
    expect(apres.value).toBe('');
    expect([...apres.options].map((o) => o.value)).toContain('Quittances EDF');
    expect(JSON.parse(localStorage.getItem('orv:categories')!).docTypes).toEqual(['Quittances EDF']);
  });

  it('shows text as text, and the link and letter badges of a card', async () => {
    montrerEcran({
      dossier: {
        journal: [
          { id: 'l1', annee: 2024, mois: 2, sourceKey: 'salaire', montantNet: 1200 },
          { id: 'l2', annee: 2024, mois: 3, sourceKey: 'salaire', montantNet: 1200 },
        ],
        coffre: [
          piece('p', {
            nomFichier: '<b>paie</b>.pdf',
            source: '<img src=x>',
            montant: '1 200 €',
            ecritureIds: ['l1', 'l2'],
          }),
        ],
        profil: {
          prenom: 'Léa',
          courriersRecus: [
            {
              id: 'cr1',
              dateReception: '2024-04-02',
              expediteur: 'caisse',
              titre: 'Attestation',
              docId: 'p',
            },
          ],
        },
      },
    });
    const c = await screen.findByRole('article', { name: '<b>paie</b>.pdf' });
    expect(c.querySelector('b, img')).toBeNull();
    expect(within(c).getByText('<img src=x>')).toBeTruthy();
    expect(c.querySelector('.doc-nom')?.textContent).toBe('<b>paie</b>.pdf · 1 200 €');
    expect(within(c).getByText("rattaché au revenu d'avril 2024 et mars 2024")).toBeTruthy();
    expect(within(c).getByText('rangé en courrier : Attestation · 02/04/2024')).toBeTruthy();
  });

  it('switches to the letters view and back', async () => {
    montrerEcran({
      dossier: {
        coffre: [piece('p')],
        profil: {
          courriersRecus: [
            {
              id: 'cr1',
              dateReception: '2024-01-02',
              expediteur: 'mdph',
              titre: 'Notification',
              note: '',
              docId: null,
            },
            {
              id: 'cr2',
              dateReception: '2024-04-02',
              expediteur: 'Syndic',
              titre: 'Appel de fonds',
              note: 'À payer',
              docId: 'p',
            },
          ],
        },
      },
      fichiers: ['p.pdf'],
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Courriers' }));
    expect(screen.getByText('2 courriers reçus · triés par date de réception')).toBeTruthy();
    expect(cartes()).toEqual(['Appel de fonds', 'Notification']);
    expect(within(carte('Notification')).getByText('sans pièce jointe')).toBeTruthy();
    expect(within(carte('Appel de fonds')).getByText('Syndic')).toBeTruthy();
    expect(screen.queryByRole('searchbox')).toBeNull();
    fireEvent.click(bouton('Consulter', carte('Appel de fonds')));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Courriers' })).toBeTruthy());
    fireEvent.click(screen.getByRole('button', { name: 'Courriers' }));
    expect(cartes()).toEqual(['p.pdf']);
  });
});

describe('EcranDocuments: read-only, workspace, demonstration', () => {
  it('offers no add, change or remove in a read-only record; searching stays free', async () => {
    montrerEcran({ dossier: { coffre: [piece('a')] }, fichiers: ['a.pdf', 'b.pdf'], lectureSeule: true });
    await screen.findByText(/copiés ici/);
    expect(screen.queryByRole('button', { name: 'Ajouter un document' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Modifier' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Retirer ce document' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Classer' })).toBeNull();
    expect(screen.getByRole('searchbox').hasAttribute('data-lecture-libre')).toBe(true);
  });

  it('in the workspace, files a document against a followed record', async () => {
    const e = montrerEcran({
      dossier: { id: 'pro', libelle: 'Mon dossier pro', pro: true },
      dossiersSuivis: [
        { id: 'd_sam', libelle: 'Sam Petit', ancien: false },
        { id: 'd_old', libelle: 'Ancien Suivi', ancien: true },
      ],
      choisis: ['/tmp/attestation.pdf'],
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Ajouter un document' }));
    const d = await screen.findByRole('dialog', { name: 'Ajouter un document' });
    const source = within(d).getByRole('combobox', {
      name: /^Organisme émetteur, ou dossier suivi/,
    }) as HTMLSelectElement;
    expect([...source.querySelectorAll('optgroup')].map((g) => g.label)).toEqual([
      'Organismes',
      'Dossiers suivis',
    ]);
    expect(within(d).queryByRole('option', { name: 'Ancien Suivi' })).toBeNull();
    fireEvent.change(source, { target: { value: '__dossier__d_sam' } });
    fireEvent.click(bouton('Classer ce document', d));
    await waitFor(() => expect(e.coffre()).toHaveLength(1));
    expect(e.coffre()[0]).toMatchObject({
      source: 'Autre',
      personneId: 'd_sam',
      sousDossier: 'Mon dossier pro__pro',
    });
    expect(within(carte('attestation.pdf')).getByText('Sam Petit')).toBeTruthy();
    const filtre = screen.getByRole('combobox', { name: 'Dossier concerné' }) as HTMLSelectElement;
    expect([...filtre.options].map((o) => o.textContent)).toEqual([
      'Toutes les personnes',
      'Sam Petit',
      'Ancien Suivi',
    ]);
  });

  it('opens the mock-up for a demonstration document; Escape closes it and the page scrolls again', async () => {
    montrerEcran({
      dossier: { demo: true, coffre: [piece('demo', { type: "Avis d'imposition", source: 'Impôts' })] },
    });
    const c = await screen.findByRole('article', { name: 'demo.pdf' });
    // The card is drawn before the folder is listed; the badge follows the listing.
    expect(await within(c).findByText('pièce de démonstration, pas de fichier')).toBeTruthy();
    fireEvent.click(bouton('Consulter', c));
    const apercu = screen.getByRole('dialog', { name: "Avis d'imposition" });
    expect(within(apercu).getByText('Revenu fiscal de référence')).toBeTruthy();
    expect(within(apercu).getByText('2024')).toBeTruthy();
    expect(document.body.style.overflow).toBe('hidden');
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.body.style.overflow).toBe('');
  });

  it('highlights the document the journal asked for', async () => {
    montrerEcran({ dossier: { coffre: [piece('a'), piece('b')] }, docEnEvidence: 'a' });
    expect((await screen.findByRole('article', { name: 'a.pdf' })).className).toContain('en-evidence');
    expect(carte('b.pdf').className).not.toContain('en-evidence');
  });
});

describe('EcranDocuments in the interface language', () => {
  afterEach(async () => {
    const { setLangue } = await import('../services/langue');
    act(() => setLangue('fr'));
  });

  it.each([
    [
      'ru',
      '2 документа',
      'июнь 2024 г.',
      'подтверждает 3 платежа: март 2024 г. → май 2024 г.',
      '5 полученных писем',
    ],
    ['ar', 'وثيقتان', 'يونيو 2024', 'تثبت 3 دفعات: مارس 2024 ← ماي 2024', '5 رسائل مستلَمة'],
  ])(
    '%s: counts, the period badge and the link badge read as the language writes them',
    async (code, compte, periode, lien, courriers) => {
      const { chargerLangue, setLangue, traduire } = await import('../services/langue');
      await act(async () => {
        setLangue(code);
        await chargerLangue(code);
      });
      const ligne = (id: string, mois: number) => ({
        id,
        annee: 2024,
        mois,
        sourceKey: 'salaire',
        montantNet: 1,
      });
      const courrier = (i: number) => ({
        id: `cr${i}`,
        dateReception: '2024-04-02',
        expediteur: 'caisse',
        titre: `T${i}`,
      });
      montrerEcran({
        dossier: {
          journal: [ligne('l1', 2), ligne('l2', 3), ligne('l3', 4)],
          coffre: [
            piece('a', { periode: { annee: '2024', mois: 'juin' } }),
            piece('b', { ecritureIds: ['l1', 'l2', 'l3'] }),
          ],
          profil: { prenom: 'Léa', courriersRecus: [1, 2, 3, 4, 5].map(courrier) },
        },
      });
      const a = await screen.findByRole('article', { name: 'a.pdf' });
      expect(document.querySelector('.doc-compte')?.textContent).toContain(compte);
      expect(
        within(a).getByText(`· ${periode}`.replace(/[\u00a0\u202f]/g, ' '), {
          normalizer: (s) => s.replace(/[\u00a0\u202f]/g, ' '),
        }),
      ).toBeTruthy();
      const b = carte('b.pdf');
      expect(b.textContent?.replace(/[\u00a0\u202f]/g, ' ')).toContain(lien);
      fireEvent.click(screen.getByRole('button', { name: traduire('courrierRecu.filtreChip') }));
      expect(document.querySelector('.doc-courriers .doc-compte')?.textContent).toContain(courriers);
    },
  );
});
