import { afterEach, describe, expect, it } from 'vitest';
import { installerDisqueFactice, type DisqueFactice } from '../../tests/outils/disqueFactice';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { cleDossierCoffre } from '../services/pontNatif';
import { envAu } from '../modele/testOutils';
import type { Environnement } from '../modele/horloge';
import { cleDerniereSauvegarde, cleDossierSauvegarde } from '../services/cles';
import { construireColisBibliotheque, ouvrirDossierComplet } from './dossierComplet';
import {
  cleEtatSauvegarde,
  empreinteManifeste,
  lireEtatsSauvegarde,
  messageDossierIntrouvable,
  noterSauvegarde,
  sauvegardeAFaire,
  sauvegarderTout,
  verifierGeneration,
} from './sauvegarde';
import { idNomGeneration, nomGeneration, nomGenerationLibre, prefixeGeneration } from './nomsGenerations';

const SAUVE = '/media/cle/Sauvegardes';
const octets = (s: string) => new TextEncoder().encode(s);
const LEA = { id: 'd_lea', libelle: 'Léa Martin', profil: { nom: 'Martin', prenom: 'Léa' }, journal: [] };
const SAM = { id: 'd_sam', libelle: 'Sam Petit', profil: { nom: 'Petit', prenom: 'Sam' }, journal: [] };
const DEMO = { id: 'd_demo', libelle: 'Démo', demo: true, profil: {}, journal: [] };

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  localStorage.clear();
});

/** A disk holding the backup folder (set) and two records' vault documents. */
function disque(): DisqueFactice {
  const d = installerDisqueFactice({ dossiers: [SAUVE] });
  localStorage.setItem(cleDossierSauvegarde, SAUVE);
  d.poserDocument(cleDossierCoffre(LEA), 'avis-impot.pdf', octets('%PDF avis de Léa'));
  d.poserDocument(cleDossierCoffre(LEA), 'bulletin.pdf', octets('%PDF bulletin'));
  d.poserDocument(cleDossierCoffre(SAM), 'caf.pdf', octets('%PDF caf de Sam'));
  return d;
}

const courir = (env: Environnement, dossiers: unknown[] = [LEA, SAM, DEMO], tailleMax?: number) =>
  sauvegarderTout(dossiers, '0.16.0', { env, tailleMax });

const manifeste = (d: DisqueFactice, fichier: string) =>
  ouvrirDossierComplet(d.lire(`${SAUVE}/${fichier}`)).manifeste as { documents: Record<string, unknown>[] };

describe('sauvegarderTout', () => {
  it.each([
    ['hors de la coquille', false, null, 'web'],
    ['sans dossier de sauvegarde', true, null, 'non-configure'],
  ])('%s : rien n’est touché', async (_cas, natif, _chemin, raison) => {
    const pont = natif ? installerPontFactice({}) : null;
    expect(await courir(envAu(2026, 12, 16))).toEqual({ ok: false, raison });
    expect(pont?.appels ?? []).toEqual([]);
  });

  it('écrit une archive par dossier réel, ses documents à part, et relit chaque archive', async () => {
    const d = disque();
    const bilan = await courir(envAu(2026, 12, 16, 18));
    expect(bilan).toEqual({
      ok: true,
      total: 2,
      ecrits: 2,
      echecs: [],
      manquants: [],
      volumineux: [],
      refuses: 0,
      renommes: [],
      tenus: [],
      inchanges: 0,
    });
    expect(d.generations(SAUVE)).toEqual([
      'Martin Léa__d_lea__2026-12-16_18h00m00.zip',
      'Petit Sam__d_sam__2026-12-16_18h00m00.zip',
    ]);
    expect(d.lister(`${SAUVE}/documents/${cleDossierCoffre(LEA)}`)).toEqual([
      '.coffre-dossier.json',
      'avis-impot.pdf',
      'bulletin.pdf',
    ]);
    const lu = ouvrirDossierComplet(d.lire(`${SAUVE}/Martin Léa__d_lea__2026-12-16_18h00m00.zip`));
    expect(lu.bibliotheque).toBe(true);
    expect(lu.documents).toEqual([]);
    expect(lu.fiches.map((f) => (f as { nom: string }).nom)).toEqual(['avis-impot.pdf', 'bulletin.pdf']);
    expect(d.pont.appelsDe('lire_generation')).toHaveLength(2);
    expect(d.pont.appelsDe('elaguer_generations').map((a) => a.args)).toEqual([
      { dossier: SAUVE, prefixe: '__d_lea__', garderRecentes: 30, garderJours: 120 },
      { dossier: SAUVE, prefixe: '__d_sam__', garderRecentes: 30, garderJours: 120 },
    ]);
    expect(Object.keys(lireEtatsSauvegarde())).toEqual([
      cleEtatSauvegarde(SAUVE, 'd_lea'),
      cleEtatSauvegarde(SAUVE, 'd_sam'),
    ]);
  });

  it('le même jour, rien de changé n’écrit rien ; le lendemain tout est réécrit ; un document changé réécrit son dossier seul', async () => {
    const d = disque();
    await courir(envAu(2026, 12, 16, 9));
    const memeJour = await courir(envAu(2026, 12, 16, 17));
    expect(memeJour).toMatchObject({ ok: true, ecrits: 0, inchanges: 2 });
    expect(d.generations(SAUVE)).toHaveLength(2);

    expect(await courir(envAu(2026, 12, 17, 9))).toMatchObject({ ecrits: 2, inchanges: 0 });
    d.poserDocument(cleDossierCoffre(SAM), 'caf.pdf', octets('%PDF caf de Sam, décembre'));
    expect(await courir(envAu(2026, 12, 17, 10))).toMatchObject({ ecrits: 1, inchanges: 1 });
    expect(d.generations(SAUVE).filter((n) => n.includes('d_sam'))).toHaveLength(3);
  });

  it.each([
    ['une nouvelle version du programme', (v: string) => v + '.1', () => {}],
    [
      'un document ajouté',
      (v: string) => v,
      (d: DisqueFactice) => d.poserDocument(cleDossierCoffre(LEA), 'neuf.pdf', octets('neuf')),
    ],
    [
      'un document retiré',
      (v: string) => v,
      (d: DisqueFactice) =>
        d.fichiers.delete(`/home/u/Documents/ORV Lumesse/documents/${cleDossierCoffre(LEA)}/bulletin.pdf`),
    ],
  ])('%s change l’empreinte et donne une nouvelle archive le même jour', async (_cas, version, changer) => {
    const d = disque();
    await sauvegarderTout([LEA], '0.16.0', { env: envAu(2026, 12, 16, 9) });
    changer(d);
    const bilan = await sauvegarderTout([LEA], version('0.16.0'), { env: envAu(2026, 12, 16, 10) });
    expect(bilan).toMatchObject({ ecrits: 1, inchanges: 0 });
  });

  it('un document inchangé rangé sous un autre nom n’est pas recopié à chaque passage', async () => {
    const d = disque();
    // The backup already holds another file under the plain name.
    d.poserDocument(cleDossierCoffre(LEA), 'bulletin.pdf', octets('autre chose'), `${SAUVE}/documents`);
    const premier = await courir(envAu(2026, 12, 16, 9));
    expect(premier).toMatchObject({
      ecrits: 2,
      renommes: [{ dossier: 'Léa Martin', sur: [{ avant: 'bulletin.pdf', apres: 'bulletin_1.pdf' }] }],
    });
    for (const jour of [17, 18]) {
      const bilan = await courir(envAu(2026, 12, jour, 9));
      expect(bilan).toMatchObject({ ecrits: 2, renommes: [] });
    }
    expect(d.lister(`${SAUVE}/documents/${cleDossierCoffre(LEA)}`)).toEqual([
      '.coffre-dossier.json',
      'avis-impot.pdf',
      'bulletin.pdf',
      'bulletin_1.pdf',
    ]);
    const dernier = d
      .generations(SAUVE)
      .filter((n) => n.includes('d_lea'))
      .pop()!;
    expect(manifeste(d, dernier).documents[1]).toMatchObject({
      nom: 'bulletin.pdf',
      fichier: 'bulletin_1.pdf',
    });
  });

  it('aucun document ne traverse le pont ; une copie effacée ou changée dans la sauvegarde est refaite', async () => {
    const d = disque();
    await courir(envAu(2026, 12, 16, 9));
    expect(await courir(envAu(2026, 12, 17, 9))).toMatchObject({ ecrits: 2, manquants: [], tenus: [] });
    expect([
      ...d.pont.appelsDe('lire_document_coffre'),
      ...d.pont.appelsDe('ecrire_document_coffre'),
    ]).toEqual([]);
    const sam = `${SAUVE}/documents/${cleDossierCoffre(SAM)}`;
    d.fichiers.delete(`${sam}/caf.pdf`);
    d.fichiers.set(`${SAUVE}/documents/${cleDossierCoffre(LEA)}/bulletin.pdf`, octets('%PDF abîmé'));
    expect(await courir(envAu(2026, 12, 18, 9))).toMatchObject({
      ecrits: 2,
      renommes: [{ dossier: 'Léa Martin', sur: [{ avant: 'bulletin.pdf', apres: 'bulletin_1.pdf' }] }],
    });
    expect(Array.from(d.lire(`${sam}/caf.pdf`) ?? [])).toEqual(Array.from(octets('%PDF caf de Sam')));
    const lea = d
      .generations(SAUVE)
      .filter((n) => n.includes('d_lea'))
      .pop()!;
    expect(manifeste(d, lea).documents[1]).toMatchObject({ nom: 'bulletin.pdf', fichier: 'bulletin_1.pdf' });
  });

  it('un document vide est laissé de côté et signalé manquant', async () => {
    const d = disque();
    d.poserDocument(cleDossierCoffre(SAM), 'vide.pdf', new Uint8Array(0));
    const bilan = await courir(envAu(2026, 12, 16));
    expect(bilan).toMatchObject({ ecrits: 2, manquants: [{ dossier: 'Sam Petit', docs: ['vide.pdf'] }] });
    const sam = d.generations(SAUVE).find((n) => n.includes('d_sam'))!;
    expect(manifeste(d, sam).documents.map((l) => l.nom)).toEqual(['caf.pdf']);
    expect(d.lister(`${SAUVE}/documents/${cleDossierCoffre(SAM)}`)).not.toContain('vide.pdf');
  });

  it('une copie ratée : le dossier est écrit même inchangé, tenu, sans élagage, et le document manque', async () => {
    const d = disque();
    await courir(envAu(2026, 12, 16, 9));
    d.reglages.refuserCopie = (nom) => nom === 'caf.pdf';
    d.fichiers.delete(`${SAUVE}/documents/${cleDossierCoffre(SAM)}/caf.pdf`);
    const bilan = await courir(envAu(2026, 12, 16, 10));
    expect(bilan).toMatchObject({
      ecrits: 1,
      inchanges: 1,
      tenus: ['Sam Petit'],
      manquants: [{ dossier: 'Sam Petit', docs: ['caf.pdf'] }],
    });
    expect(d.pont.appelsDe('elaguer_generations')).toHaveLength(2);
  });

  it('un dossier trop volumineux est nommé, compté refusé, rien n’est écrit pour lui', async () => {
    const d = disque();
    const gros = {
      ...SAM,
      journal: Array.from({ length: 200 }, (_, i) => ({ id: `l${i}`, note: 'x'.repeat(50) })),
    };
    const bilan = await courir(envAu(2026, 12, 16), [LEA, gros], 6000);
    expect(bilan).toMatchObject({ total: 2, ecrits: 1, volumineux: ['Sam Petit'], refuses: 1, echecs: [] });
    expect(d.generations(SAUVE).some((n) => n.includes('d_sam'))).toBe(false);
    expect(d.lister(`${SAUVE}/documents/${cleDossierCoffre(SAM)}`)).toContain('caf.pdf');
    expect(lireEtatsSauvegarde()[cleEtatSauvegarde(SAUVE, 'd_sam')]).toBeUndefined();
  });

  it('une archive relue autrement compte en échec, son état n’est pas noté et elle est réécrite ensuite', async () => {
    const d = disque();
    d.reglages.relire = (o, fichier) => (fichier.includes('d_sam') ? o.slice(1) : o);
    expect(await courir(envAu(2026, 12, 16, 9))).toMatchObject({ ecrits: 1, echecs: ['Sam Petit'] });
    expect(d.pont.appelsDe('elaguer_generations')).toHaveLength(1);
    d.reglages.relire = (o) => o;
    expect(await courir(envAu(2026, 12, 16, 10))).toMatchObject({ ecrits: 1, inchanges: 1, echecs: [] });
  });

  it('le nom de la seconde déjà pris (autre casse) : l’horodatage avance d’une seconde', async () => {
    const d = disque();
    d.fichiers.set(`${SAUVE}/MARTIN LÉA__d_lea__2026-12-16_12h00m00.ZIP`, new Uint8Array([1]));
    await courir(envAu(2026, 12, 16), [LEA]);
    expect(d.generations(SAUVE)).toContain('Martin Léa__d_lea__2026-12-16_12h00m01.zip');
  });

  it('sans dossier réel, le dossier est marqué et listé, et tout vaut zéro', async () => {
    const d = disque();
    expect(await courir(envAu(2026, 12, 16), [DEMO, null])).toMatchObject({ ok: true, total: 0, ecrits: 0 });
    expect(d.pont.appelsDe('marquer_dossier_sauvegarde')).toHaveLength(1);
    expect(d.pont.appelsDe('lister_generations')).toHaveLength(1);
  });

  it('un dossier qui existe mais refuse toute écriture : « ecriture », chaque dossier en échec, aucun message', async () => {
    const d = disque();
    d.reglages.refuserEcriture = () => true;
    const bilan = await courir(envAu(2026, 12, 16));
    expect(bilan).toMatchObject({
      ok: true,
      raison: 'ecriture',
      ecrits: 0,
      echecs: ['Léa Martin', 'Sam Petit'],
    });
    expect(d.messages).toEqual([]);
  });

  describe('le dossier de sauvegarde a disparu', () => {
    it('l’utilisateur est prévenu avec l’ancien chemin ; annuler donne « introuvable » et ne recrée rien', async () => {
      const d = disque();
      d.supprimerDossier(SAUVE);
      expect(await courir(envAu(2026, 12, 16))).toEqual({ ok: false, raison: 'introuvable' });
      expect(d.messages).toEqual([messageDossierIntrouvable(SAUVE)]);
      expect(d.messages[0]).toContain(`Ancien emplacement :\n${SAUVE}\n`);
      expect(d.dossiers.has(SAUVE)).toBe(false);
      expect([...d.fichiers.keys()].some((f) => f.startsWith(SAUVE))).toBe(false);
    });

    it('un nouveau dossier choisi reçoit toute la seconde passe, dont les écritures ratées montrent leur dialogue', async () => {
      const d = disque();
      d.supprimerDossier(SAUVE);
      d.creerDossier('/media/autre/Sauve');
      d.reglages.choixDossier = '/media/autre/Sauve';
      d.reglages.refuserEcriture = (chemin) => chemin.includes('d_sam');
      const bilan = await courir(envAu(2026, 12, 16));
      expect(bilan).toMatchObject({ ok: true, total: 2, ecrits: 1, echecs: ['Sam Petit'] });
      expect(localStorage.getItem(cleDossierSauvegarde)).toBe('/media/autre/Sauve');
      expect(d.generations('/media/autre/Sauve')).toHaveLength(1);
      // The warning, then the failed write's own dialog.
      expect(d.messages).toHaveLength(2);
      expect(d.messages[1]).toContain('Permission denied');
    });

    it('disparu au milieu d’une passe : les dossiers suivants ne le recréent pas, et l’utilisateur est prévenu', async () => {
      const d = disque();
      d.reglages.apresEcriture = (chemin) => {
        if (chemin.includes('d_lea')) d.supprimerDossier(SAUVE);
      };
      expect(await courir(envAu(2026, 12, 16))).toEqual({ ok: false, raison: 'introuvable' });
      expect(d.dossiers.has(SAUVE)).toBe(false);
      expect(
        d.pont
          .appelsDe('copier_document_sauvegarde')
          .filter((a) => String(JSON.stringify(a.args)).includes('caf.pdf')),
      ).toEqual([]);
      expect(d.messages).toEqual([messageDossierIntrouvable(SAUVE)]);
    });
  });

  it('un chemin écrit avec des « \\ » et un séparateur final partage les états du même chemin en minuscules', async () => {
    disque();
    noterSauvegarde(cleEtatSauvegarde('C:\\Users\\Léa\\Sauve\\', 'd_1'), '42', '2026-12-16');
    expect(lireEtatsSauvegarde()[cleEtatSauvegarde('c:/users/léa/sauve', 'd_1')]).toEqual({
      empreinte: '42',
      jour: '2026-12-16',
    });
    expect(lireEtatsSauvegarde()[cleEtatSauvegarde('c:/users/léa/autre', 'd_1')]).toBeUndefined();
    localStorage.setItem(cleDerniereSauvegarde, '[1,2]');
    expect(lireEtatsSauvegarde()).toEqual({});
  });
});

describe('règles de la course', () => {
  it.each([
    ['aucun état', undefined, '1', '2026-12-16', true],
    ['empreinte vide stockée', { empreinte: '', jour: '2026-12-16' }, '1', '2026-12-16', true],
    ['jour manquant', { empreinte: '1' }, '1', '2026-12-16', true],
    ['autre jour', { empreinte: '1', jour: '2026-12-15' }, '1', '2026-12-16', true],
    ['autre empreinte', { empreinte: '1', jour: '2026-12-16' }, '2', '2026-12-16', true],
    ['nouvelle empreinte vide', { empreinte: '1', jour: '2026-12-16' }, '', '2026-12-16', true],
    ['tout pareil', { empreinte: '1', jour: '2026-12-16' }, '1', '2026-12-16', false],
  ])('sauvegardeAFaire : %s', (_cas, etat, empreinte, jour, attendu) => {
    expect(sauvegardeAFaire(etat, empreinte, jour)).toBe(attendu);
  });

  it('empreinteManifeste ne dépend pas du moment de la construction ; une archive illisible donne ""', () => {
    const a = construireColisBibliotheque(
      LEA,
      [{ nom: 'a.pdf', taille: 3, empreinte: 7 }],
      '1',
      envAu(2026, 1, 1),
    );
    const b = construireColisBibliotheque(
      LEA,
      [{ nom: 'a.pdf', taille: 3, empreinte: 7 }],
      '1',
      envAu(2026, 6, 1),
    );
    const c = construireColisBibliotheque(
      LEA,
      [{ nom: 'a.pdf', taille: 3, empreinte: 8 }],
      '1',
      envAu(2026, 6, 1),
    );
    expect(empreinteManifeste(a)).toMatch(/^\d+$/);
    expect(empreinteManifeste(a)).toBe(empreinteManifeste(b));
    expect(empreinteManifeste(a)).not.toBe(empreinteManifeste(c));
    expect(empreinteManifeste(octets('pas un zip'))).toBe('');
  });

  it.each([
    ['rien de relu', null, 'illisible'],
    ['une autre longueur', 'court', 'taille'],
    ['un octet différent', 'autre', 'contenu'],
    ['identique', 'meme', 'ok'],
  ])('verifierGeneration : %s', (_cas, relu, attendu) => {
    const ecrit = construireColisBibliotheque(LEA, [], '1');
    const relus =
      relu === null
        ? null
        : relu === 'court'
          ? ecrit.slice(1)
          : relu === 'autre'
            ? ecrit.map((o, i) => (i === 40 ? o ^ 1 : o))
            : ecrit.slice();
    expect(verifierGeneration(ecrit, relus)).toBe(attendu);
  });

  it('verifierGeneration : des octets identiques que le lecteur refuse donnent « ouverture »', () => {
    expect(verifierGeneration(octets('pas un zip'), octets('pas un zip'))).toBe('ouverture');
  });

  it.each([
    ['un id ordinaire', { id: 'd_lea-2' }, 'd_lea-2'],
    ['des caractères hors ASCII et des espaces retirés', { id: 'é t/é:1' }, 't1'],
    ['coupé à 40', { id: 'a'.repeat(50) }, 'a'.repeat(40)],
    ['sans id', {}, 'dossier'],
    ['un id numérique', { id: 42 }, '42'],
  ])('idNomGeneration : %s', (_cas, dossier, attendu) => {
    expect(idNomGeneration(dossier)).toBe(attendu);
    expect(prefixeGeneration(dossier)).toBe(`__${attendu}__`);
  });

  it('un libellé qui contient « __ » ne déplace pas la partie id du nom', () => {
    const nom = nomGeneration({ id: 'd_x', libelle: 'A__B__' }, new Date(2026, 11, 16, 8, 5, 9));
    expect(nom).toBe('A_B__d_x__2026-12-16_08h05m09.zip');
    expect(nom.split('__')[1]).toBe('d_x');
  });

  it('nomGenerationLibre s’arrête après 3600 pas sur le dernier candidat', () => {
    const moment = new Date(2026, 11, 16, 8, 0, 0);
    const pris = new Set<string>();
    for (let s = 0; s <= 3600; s++)
      pris.add(nomGeneration(LEA, new Date(moment.getTime() + s * 1000)).toLowerCase());
    expect(nomGenerationLibre(LEA, pris, moment)).toBe(
      nomGeneration(LEA, new Date(moment.getTime() + 3600_000)),
    );
  });
});
