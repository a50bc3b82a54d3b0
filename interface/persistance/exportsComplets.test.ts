import { afterEach, describe, expect, it, vi } from 'vitest';
import { installerDisqueFactice, racineCoffreParDefaut } from '../../tests/outils/disqueFactice';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { cleDossierCoffre } from '../services/pontNatif';
import { envAu } from '../modele/testOutils';
import { chercherSauvegardes, nomTrahit } from './decouverteSauvegardes';
import { ouvrirDossierComplet } from './dossierComplet';
import {
  exporterDossierComplet,
  exporterDossierPersonnel,
  exporterTousComplets,
  nomExportComplet,
} from './exportsComplets';

const octets = (s: string) => new TextEncoder().encode(s);
const LEA = { id: 'd_lea', libelle: 'Léa Martin', profil: { nom: 'Martin', prenom: 'Léa' }, journal: [] };
const SAM = { id: 'd_sam', libelle: 'Sam Petit', profil: { nom: 'Petit', prenom: 'Sam' }, journal: [] };
const EXPORT = '/home/u/Exports';
const env = envAu(2026, 12, 16, 9);

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  vi.restoreAllMocks();
});

function disque(options: { choixDossier?: string | null; choixEnregistrement?: string | null } = {}) {
  const d = installerDisqueFactice({ dossiers: [EXPORT], ...options });
  d.poserDocument(cleDossierCoffre(LEA), 'avis.pdf', octets('%PDF avis'));
  d.poserDocument(cleDossierCoffre(LEA), 'bulletin.pdf', octets('%PDF bulletin'));
  return d;
}

describe('exporterTousComplets', () => {
  it('écrit un fichier par dossier réel, documents compris ; réexporter remplace chaque fichier', async () => {
    const d = disque({ choixDossier: EXPORT + '/' });
    const demo = { id: 'd_demo', libelle: 'Démo', demo: true };
    const premier = await exporterTousComplets([LEA, SAM, demo], '0.16.0', env);
    expect(premier).toEqual({ ok: true, total: 2, ecrits: 2, echecs: [], manquants: [], volumineux: [] });
    expect(d.lister(EXPORT)).toEqual(['Martin Léa__d_lea.zip', 'Petit Sam__d_sam.zip']);
    const lu = ouvrirDossierComplet(d.lire(`${EXPORT}/Martin Léa__d_lea.zip`));
    expect(lu.documents.map((doc) => doc.nom)).toEqual(['avis.pdf', 'bulletin.pdf']);
    await exporterTousComplets([LEA, SAM], '0.16.0', env);
    expect(d.lister(EXPORT)).toEqual(['Martin Léa__d_lea.zip', 'Petit Sam__d_sam.zip']);
  });

  it('deux dossiers du même nom et sans id ne s’écrasent pas ; celui sans id finit en __dossier.zip', async () => {
    const d = disque({ choixDossier: EXPORT });
    const a = { libelle: 'Sans id', profil: {} };
    const b = { libelle: 'Sans id', profil: {}, journal: [{ id: 'l' }] };
    expect(await exporterTousComplets([a, b], '1', env)).toMatchObject({ ecrits: 2 });
    expect(d.lister(EXPORT)).toEqual(['Sans id__dossier.zip', 'Sans id__dossier_1.zip']);
  });

  it('nomme les documents illisibles, les échecs d’écriture et les archives trop grosses', async () => {
    const d = disque({ choixDossier: EXPORT });
    d.poserDocument(cleDossierCoffre(LEA), 'vide.pdf', new Uint8Array(0));
    d.reglages.refuserEcriture = (chemin) => chemin.includes('d_sam');
    const bilan = await exporterTousComplets([LEA, SAM], '1', env);
    expect(bilan).toMatchObject({
      ok: true,
      ecrits: 1,
      echecs: ['Sam Petit'],
      manquants: [{ dossier: 'Léa Martin', docs: ['vide.pdf'] }],
    });
    // The failed write showed its own dialog.
    expect(d.messages).toHaveLength(1);
  });

  it.each([
    [
      'sans dossier réel, le dialogue ne s’ouvre pas',
      [{ id: 'x', demo: true }],
      EXPORT,
      { ok: false, raison: 'vide' },
    ],
    ['le dialogue fermé n’écrit rien', [LEA], null, { annule: true }],
  ])('%s', async (_cas, dossiers, choix, attendu) => {
    const d = disque({ choixDossier: choix });
    expect(await exporterTousComplets(dossiers, '1', env)).toEqual(attendu);
    expect(d.lister(EXPORT)).toEqual([]);
    if ('raison' in attendu) expect(d.pont.appelsDe('plugin:dialog|open')).toEqual([]);
  });

  it('hors de la coquille : « web »', async () => {
    expect(await exporterTousComplets([LEA], '1', env)).toEqual({ ok: false, raison: 'web' });
  });
});

describe('exporterDossierComplet et exporterDossierPersonnel', () => {
  it.each([
    [0, '_0-doc.zip'],
    [1, '_1-doc.zip'],
    [2, '_2-docs.zip'],
  ])('un export de %i document(s) finit en %s', (n, fin) => {
    expect(nomExportComplet(LEA, n, new Date(2026, 11, 16, 9, 0, 0))).toBe(
      `Martin Léa_dossier-complet_2026-12-16_09h00m00${fin}`,
    );
  });

  it('enregistre l’archive au chemin choisi ; fermer le dialogue n’écrit rien', async () => {
    const d = disque({ choixEnregistrement: `${EXPORT}/lea.zip` });
    expect(await exporterDossierComplet(LEA, '1', env)).toEqual({
      ok: true,
      nbDocuments: 2,
      manquants: [],
      tropVolumineux: false,
    });
    expect(ouvrirDossierComplet(d.lire(`${EXPORT}/lea.zip`)).documents).toHaveLength(2);
    const save = d.pont.appelsDe('plugin:dialog|save')[0].args as { defaultPath: string };
    expect(save.defaultPath).toBe('Martin Léa_dossier-complet_2026-12-16_09h00m00_2-docs.zip');
    d.reglages.choixEnregistrement = null;
    expect(await exporterDossierComplet(LEA, '1', env)).toEqual({ annule: true });
  });

  it('hors de la coquille : un téléchargement du dossier seul', async () => {
    const url = vi.fn(() => 'blob:x');
    URL.createObjectURL = url;
    URL.revokeObjectURL = vi.fn();
    const clic = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    expect(await exporterDossierComplet(LEA, '1', env)).toMatchObject({
      ok: true,
      nbDocuments: 0,
      web: true,
    });
    expect(clic).toHaveBeenCalledTimes(1);
  });

  it('l’archive personnelle prend les documents nommés une fois chacun, nomme les absents, et porte le nom du membre', async () => {
    const d = disque({ choixEnregistrement: `${EXPORT}/Noé.zip` });
    const extrait = {
      profil: { nom: 'Martin', prenom: 'Noé' },
      coffre: [
        { nomFichier: 'avis.pdf' },
        { nomFichier: 'avis.pdf' },
        { nomFichier: 'absent.pdf' },
        { nomFichier: '' },
      ],
    };
    const r = await exporterDossierPersonnel(LEA, extrait, '1', env);
    expect(r).toEqual({
      ok: true,
      nbDocuments: 1,
      manquants: ['absent.pdf'],
      tropVolumineux: false,
      nom: 'Noé.zip',
      chemin: `${EXPORT}/Noé.zip`,
    });
    const save = d.pont.appelsDe('plugin:dialog|save')[0].args as { defaultPath: string };
    expect(save.defaultPath).toMatch(/^Martin Noé_dossier-personnel_2026-12-16_09h00m00_1-doc\.zip$/);
    expect(d.lister(`${racineCoffreParDefaut}/${cleDossierCoffre(LEA)}`)).toContain('avis.pdf');
  });
});

describe('découverte', () => {
  it('les dossiers trouvés, le plus court d’abord ; une réponse qui n’est pas une liste n’en donne aucun', async () => {
    installerPontFactice({ retrouver_sauvegardes: () => ['/home/u/Documents/Sauve', '/b/Z', '/b/a', '/x'] });
    expect(await chercherSauvegardes()).toEqual(['/x', '/b/a', '/b/Z', '/home/u/Documents/Sauve']);
    installerPontFactice({ retrouver_sauvegardes: () => 'non' as unknown as string[] });
    expect(await chercherSauvegardes()).toEqual([]);
  });

  it.each([
    ['/home/u/Lumesse/', true],
    ['C:\\Users\\u\\Mes sauvegardes VELAUNE\\', true],
    ['/home/u/Lumesse/Sauvegardes', false],
    ['', false],
    [null, false],
  ])('nomTrahit(%s) = %s', (chemin, attendu) => {
    expect(nomTrahit(chemin)).toBe(attendu);
  });
});
