import { describe, expect, it } from 'vitest';
import { traduire } from '../services/langue';
import { envAu } from '../modele/testOutils';
import { normaliserDossier } from '../modele/normaliser';
import {
  bandeauExport,
  bandeauExportComplet,
  bandeauImport,
  bandeauRestauration,
  bandeauSauvegarde,
} from './ecranFichier';
import {
  bandeauPreparation,
  cochesInitiales,
  dejaPrepare,
  etatVolet,
  jourFrancais,
  noterPassage,
  personnesDuVolet,
} from './voletPassage';

const t = traduire;

describe('import / export banners', () => {
  it.each([
    [
      { ok: true, nom: 'dossier-lea-2025-06-15-09h00.json' },
      false,
      'ok',
      "Dossier exporté : « dossier-lea-2025-06-15-09h00.json ». Le fichier est sur votre appareil ; rien n'a été envoyé nulle part.",
    ],
    [
      { ok: true },
      false,
      'ok',
      "Dossier exporté. Le fichier est sur votre appareil ; rien n'a été envoyé nulle part.",
    ],
    [
      { ok: true },
      true,
      'ok',
      "Dossier exporté. Le fichier est sur votre appareil ; rien n'a été envoyé nulle part. Ce fichier est une démonstration : à l'import, il redeviendra un dossier normal.",
    ],
    [{ ok: false }, false, 'warn', "L'export n'a pas abouti. Rien n'a été modifié dans votre dossier."],
  ])('JSON export %j (demo %s) → %s', (resultat, demo, ton, texte) => {
    expect(bandeauExport(resultat, demo, t)).toEqual({ ton, texte });
  });

  it.each([
    [{ annule: true }, null],
    [
      { ok: true, nbDocuments: 3 },
      { ton: 'ok', texte: t('fichierLume.msgCompletFait', { n: 3 }) },
    ],
    [{ ok: true }, { ton: 'ok', texte: t('fichierLume.msgCompletFait', { n: 0 }) }],
    [
      { ok: true, web: true },
      { ton: 'warn', texte: t('fichierLume.msgCompletWeb') },
    ],
    [{ ok: false }, { ton: 'warn', texte: t('fichierLume.msgExportEchec') }],
  ])('complete export %j', (resultat, attendu) => {
    expect(bandeauExportComplet(resultat, t)).toEqual(attendu);
  });

  it.each([
    [null, null],
    [undefined, null],
    [
      { ok: true, texte: 'Importé, schéma 5.' },
      { ton: 'ok', texte: 'Importé, schéma 5.' },
    ],
    [{ ok: true }, { ton: 'ok', texte: 'Dossier importé.' }],
    [
      { ok: false, texte: '' },
      { ton: 'warn', texte: 'Fichier refusé.' },
    ],
  ])('import %j', (resultat, attendu) => {
    expect(bandeauImport(resultat, t)).toEqual(attendu);
  });

  it('restores or says it could not', () => {
    expect(bandeauRestauration({ ok: true }, t)).toEqual({ ton: 'ok', texte: 'Dossier restauré.' });
    expect(bandeauRestauration({ ok: false, texte: 'Rien à restaurer.' }, t)).toEqual({
      ton: 'warn',
      texte: 'Rien à restaurer.',
    });
  });
});

describe('backup banner', () => {
  const vol = (liste: string) => t('coque.sauveRefuseVolume', { liste });
  it.each([
    ['no result', null, { ton: 'warn', texte: t('fichierLume.sauveIndispo') }],
    ['not ok', { ok: false, raison: 'introuvable' }, { ton: 'warn', texte: t('fichierLume.sauveIndispo') }],
    [
      'failures win over missing documents',
      { ok: true, ecrits: 1, echecs: ['A', 'B'], manquants: [{ dossier: 'C', docs: ['x'] }] },
      { ton: 'warn', texte: t('fichierLume.sauveEchecs', { n: 2 }) },
    ],
    [
      'a record too large is named, not counted as saved',
      { ok: true, ecrits: 2, echecs: [], volumineux: ['Famille Martin'], manquants: [] },
      { ton: 'warn', texte: vol('Famille Martin') },
    ],
    [
      'too large records are named under a failure too',
      { ok: true, ecrits: 0, echecs: ['A'], volumineux: ['B', 'C'] },
      { ton: 'warn', texte: t('fichierLume.sauveEchecs', { n: 1 }), suite: [vol('B, C')] },
    ],
    [
      'missing documents counted over every record',
      {
        ok: true,
        ecrits: 2,
        echecs: [],
        manquants: [
          { dossier: 'A', docs: ['1', '2'] },
          { dossier: 'B', docs: ['3'] },
        ],
      },
      { ton: 'warn', texte: t('fichierLume.sauveManquants', { n: 3 }) },
    ],
    [
      'nothing changed',
      { ok: true, ecrits: 0, inchanges: 4 },
      { ton: 'ok', texte: t('fichierLume.sauveDejaAJour') },
    ],
    ['written', { ok: true, ecrits: 3, inchanges: 1 }, { ton: 'ok', texte: '3 dossier(s) sauvegardé(s).' }],
    [
      'only demonstrations open',
      { ok: true, ecrits: 0, inchanges: 0 },
      { ton: 'warn', texte: t('station.videDemosSeules') },
    ],
  ])('%s', (_nom, bilan, attendu) => {
    expect(bandeauSauvegarde(bilan, t)).toEqual(attendu);
  });
});

describe('member panel', () => {
  const env = envAu(2025, 6, 15);
  const seul = normaliserDossier(
    {
      profil: { prenom: 'Léa', nom: 'Exemple' },
      journal: [
        { id: 'l1', sourceKey: 'salaire', annee: 2025, mois: 5, personne: 'adulte1', montantNet: 1000 },
      ],
      coffre: [
        { id: 'a', nomFichier: 'fiche.pdf', personneId: 'adulte1' },
        { id: 'b', nomFichier: 'releve.pdf', type: 'Banque' },
        { id: 'c', nom: 'Attestation', nomFichier: 'att.pdf', ecritureIds: ['l1'] },
      ],
    },
    env,
  );

  it('offers the holder alone, with every unattributed document ticked', () => {
    const personnes = personnesDuVolet(seul, t, env);
    expect(personnes.map((p) => p.id)).toEqual(['adulte1']);
    const { dOffice, aPreciser } = etatVolet(seul, 'adulte1', []);
    expect(dOffice.map((p) => p.id)).toEqual(['a', 'c']);
    expect(cochesInitiales(seul, personnes, aPreciser)).toEqual(['b']);
    expect(etatVolet(seul, 'adulte1', ['b']).nombre).toBe(3);
  });

  it('ticks nothing when a second adult lives there', () => {
    const couple = normaliserDossier(
      {
        ...seul,
        profil: {
          ...seul.profil,
          foyer: {
            situation: 'couple_marie',
            adulte2: { id: 'adulte2', prenom: 'Marc' },
            enfants: [],
            autresPersonnes: [],
            anciens: [],
          },
        },
      },
      env,
    );
    const personnes = personnesDuVolet(couple, t, env);
    expect(personnes.map((p) => p.id)).toEqual(['adulte1', 'adulte2']);
    expect(cochesInitiales(couple, personnes, etatVolet(couple, 'adulte1', []).aPreciser)).toEqual([]);
  });

  it('warns of an earlier preparation with its day and path', () => {
    const prepare = {
      ...seul,
      passagesInvalidite: { adulte1: { le: '2025-06-01', fichier: 'lea.zip', chemin: '/home/lea/lea.zip' } },
    };
    expect(dejaPrepare(prepare, 'adulte1', 'Léa', t)).toEqual({
      ton: 'warn',
      texte: 'Attention : un dossier a déjà été préparé pour Léa le 01/06/2025. Fichier : « lea.zip ».',
      suite: ['Il a été enregistré ici : /home/lea/lea.zip'],
    });
    expect(dejaPrepare(seul, 'adulte1', 'Léa', t)).toBeNull();
    expect(jourFrancais('plus tard')).toBe('');
  });

  it('notes a preparation that went through, and only that one', () => {
    const env = envAu(2025, 6, 15);
    const ok = { ok: true, nom: 'lea.zip', chemin: '/d/lea.zip', nbDocuments: 1 };
    const note = noterPassage(seul, 'adulte1', ok, env);
    expect(note.passagesInvalidite).toEqual({
      adulte1: { le: '2025-06-15', fichier: 'lea.zip', chemin: '/d/lea.zip' },
    });
    // A download has no path; another member's entry stays.
    const web = noterPassage(note, 'e_1', { ok: true, web: true, nom: 'tom.json' }, env);
    expect(web.passagesInvalidite).toMatchObject({
      adulte1: { fichier: 'lea.zip' },
      e_1: { fichier: 'tom.json', chemin: null },
    });
    for (const r of [{ ok: false }, { annule: true }, null])
      expect(noterPassage(seul, 'adulte1', r, env)).toBe(seul);
  });

  it.each([
    ['cancelled', { annule: true }, null],
    ['failed', { ok: false }, { ton: 'warn', texte: t('fichierLume.msgExportEchec') }],
    [
      'with documents, some missing',
      { ok: true, nom: 'lea.zip', chemin: '/d/lea.zip', nbDocuments: 2, manquants: ['x'] },
      {
        ton: 'warn',
        texte: t('fichierLume.passerFait', { nom: 'Léa', chemin: '/d/lea.zip' }),
        suite: ['Documents joints : 2.', "1 document introuvable sur cet appareil n'a pas pu être joint."],
      },
    ],
    [
      'in a browser',
      { ok: true, web: true, nom: 'lea.json', nbDocuments: 0 },
      { ton: 'warn', texte: t('fichierLume.passerFaitWeb', { nom: 'Léa', fichier: 'lea.json' }) },
    ],
  ])('preparation %s', (_nom, resultat, attendu) => {
    expect(bandeauPreparation(resultat, 'Léa', t)).toEqual(attendu);
  });
});
