import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { traduire } from '../services/langue';
import { envAu } from '../modele/testOutils';
import { AccueilPro } from './AccueilPro';
import { nouveauDossierPro } from './dossierPro';
import { EcranPartagePro } from './EcranPartagePro';
import { bilanExtractionPro } from './extractionPro';

afterEach(cleanup);
const env = envAu(2025, 6, 15);

describe('AccueilPro', () => {
  function accueil(evenements = () => [] as { id: string; date: string; titre: string }[]) {
    const p = {
      setOnglet: vi.fn(),
      setProprietaire: vi.fn(),
      onQuitter: vi.fn(),
      onVoirArchives: vi.fn(),
    };
    render(
      <AccueilPro
        dossier={nouveauDossierPro(env)}
        nbSuivis={3}
        nbEcheances={2}
        evenements={evenements}
        env={env}
        {...p}
      />,
    );
    return p;
  }

  it('stores the trimmed owner, or null for spaces only, when the field is left', () => {
    const p = accueil();
    const champ = screen.getByLabelText('Ce dossier appartient à…');
    fireEvent.change(champ, { target: { value: '  Mme Bernard ' } });
    fireEvent.blur(champ);
    fireEvent.change(champ, { target: { value: '   ' } });
    fireEvent.blur(champ);
    expect(p.setProprietaire.mock.calls).toEqual([['Mme Bernard'], [null]]);
  });

  it('leads each tile where it says', () => {
    const p = accueil();
    fireEvent.click(screen.getByText('Dossiers suivis'));
    fireEvent.click(screen.getByText('Archives à échéance'));
    fireEvent.click(screen.getByText('Documents rangés'));
    fireEvent.click(screen.getByText('Voir mes organismes'));
    expect(p.onQuitter).toHaveBeenCalled();
    expect(p.onVoirArchives).toHaveBeenCalled();
    expect(p.setOnglet.mock.calls).toEqual([['documents'], ['organismes']]);
  });

  it('counts the agenda and unfolds the next events', () => {
    accueil(() => [
      { id: 'a', date: '2025-06-15', titre: 'Permanence' },
      { id: 'b', date: '2025-09-20', titre: 'Loin' },
    ]);
    expect(screen.getByText('1+')).toBeTruthy();
    expect(screen.getByText("Vous avez 1 rendez-vous aujourd'hui")).toBeTruthy();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getByText('Permanence')).toBeTruthy();
    expect(screen.getByText('15/06')).toBeTruthy();
  });

  it('reads the workspace calendar by itself', () => {
    const dossier = nouveauDossierPro(env);
    dossier.profil = {
      ...dossier.profil,
      rdvPerso: [
        { id: 'r1', date: '2025-06-15', titre: 'Permanence CCAS', heure: '14:00' },
        { id: 'r2', date: '2025-06-01', titre: 'Passé' },
      ],
    };
    render(
      <AccueilPro
        dossier={dossier}
        nbSuivis={0}
        nbEcheances={0}
        env={env}
        setOnglet={vi.fn()}
        setProprietaire={vi.fn()}
        onQuitter={vi.fn()}
        onVoirArchives={vi.fn()}
      />,
    );
    expect(screen.getByText("Vous avez 1 rendez-vous aujourd'hui")).toBeTruthy();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getByText('Permanence CCAS')).toBeTruthy();
    expect(screen.getByText('14:00')).toBeTruthy();
    expect(screen.queryByText('Passé')).toBeNull();
  });

  it('says the agenda is empty without events', () => {
    accueil();
    fireEvent.click(screen.getByLabelText('Afficher ou masquer les prochains rendez-vous'));
    expect(screen.getByText('Rien de posé pour les prochains jours.')).toBeTruthy();
  });
});

describe('EcranPartagePro', () => {
  it('shows the re-import message, and the way back while a previous version exists', async () => {
    const reimporterPro = vi.fn(async () => 'Dossier pro remplacé.');
    const reprendreProAvant = vi.fn(() => "Dossier pro d'avant rétabli.");
    const { container, rerender } = render(
      <EcranPartagePro
        dossier={nouveauDossierPro(env)}
        reimporterPro={reimporterPro}
        reprendreProAvant={reprendreProAvant}
        avantDisponible={false}
      />,
    );
    expect(screen.queryByText("Revenir au dossier d'avant")).toBeNull();
    const champ = container.querySelector('input[type=file]')!;
    await act(async () => fireEvent.change(champ, { target: { files: [new File(['{}'], 'p.json')] } }));
    expect(screen.getByText('Dossier pro remplacé.')).toBeTruthy();
    rerender(
      <EcranPartagePro
        dossier={nouveauDossierPro(env)}
        reimporterPro={reimporterPro}
        reprendreProAvant={reprendreProAvant}
        avantDisponible
      />,
    );
    fireEvent.click(screen.getByText("Revenir au dossier d'avant"));
    expect(screen.getByText("Dossier pro d'avant rétabli.")).toBeTruthy();
  });

  it('extracts and says how it went', async () => {
    const exporter = vi.fn(async () => ({ ok: true as const, manquants: ['a.pdf'] }));
    render(
      <EcranPartagePro
        dossier={nouveauDossierPro(env)}
        reimporterPro={vi.fn()}
        reprendreProAvant={vi.fn(() => '')}
        avantDisponible={false}
        exporterDossierComplet={exporter}
      />,
    );
    await act(async () =>
      fireEvent.click(screen.getByText('Extraire mes données (.zip complet, documents inclus)')),
    );
    expect(screen.getByText('Fichier créé.')).toBeTruthy();
    expect(
      screen.getByText(/n'étaient pas dans le coffre ; le fichier a été créé sans eux : a\.pdf/),
    ).toBeTruthy();
  });

  it.each([
    [{ annule: true as const }, { natif: true, nbDocuments: 0 }, []],
    [{ ok: false as const }, { natif: true, nbDocuments: 0 }, ["L'extraction n'a pas pu être créée."]],
    [
      { ok: true as const, tropVolumineux: true },
      { natif: true, nbDocuments: 3 },
      [expect.stringMatching(/^Fichier créé, mais il dépasse 200 Mo/)],
    ],
    [
      { ok: true as const },
      { natif: false, nbDocuments: 2 },
      ['Fichier créé.', expect.stringMatching(/^Version navigateur/)],
    ],
    [{ ok: true as const }, { natif: false, nbDocuments: 0 }, ['Fichier créé.']],
  ])('bilan of %j in %j', (resultat, contexte, attendu) => {
    expect(bilanExtractionPro(resultat, contexte, traduire).map((n) => n.texte)).toEqual(attendu);
  });
});
