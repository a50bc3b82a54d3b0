import { describe, expect, it } from 'vitest';
import { normaliserDossier } from '../modele/normaliser';
import { envAu } from '../modele/testOutils';
import { estPartageDuProduit, accueillirPartage } from '../persistance/importation';
import { appliquerChoixPartage } from './extrait';
import {
  construireFichierPartage,
  destinatairesPro,
  memoireApresAjout,
  memoireApresCreation,
  memoireApresRetrait,
  memoireVide,
  nomFichierPartage,
  nouveauDestinatairePerso,
  texteFichierPartage,
  traceParDefaut,
  versDestinataire,
} from './fichierPartage';
import { dossierPartage } from './fixturesPartage';

const env = envAu(2025, 6, 15, 9);
const dossier = dossierPartage(env);
const social = destinatairesPro[1];
const produit = { app: 'ORV Lumesse', version: '0.16.0' };

describe('the share file', () => {
  const extrait = appliquerChoixPartage(dossier, social, ['src:salaire'], {}, { env });

  it.each([
    [true, false],
    [false, true],
  ])(
    'with the trace %s has consultation %s, keys in their order, written with two spaces',
    (trace, consultation) => {
      const fichier = construireFichierPartage(extrait, dossier, social, trace, produit, env);
      expect(Object.keys(fichier)).toEqual([
        'app',
        'type',
        'version',
        'date',
        'role',
        'titulaireLibelle',
        'perimetre',
        'titreDeclare',
        'consultation',
        'dossier',
      ]);
      expect(fichier).toMatchObject({
        app: 'ORV Lumesse',
        type: 'dossier-partage',
        version: '0.16.0',
        date: new Date(2025, 5, 15, 9).toISOString(),
        role: 'assistant_social',
        titulaireLibelle: 'Léa Exemple',
        perimetre: null,
        titreDeclare: false,
        consultation,
      });
      const texte = texteFichierPartage(fichier);
      expect(texte.startsWith('{\n  "app": "ORV Lumesse",\n  "type": "dossier-partage",\n')).toBe(true);
      expect(texte).toContain('\n  "dossier": {\n    "');
      expect(JSON.parse(texte)).toEqual(JSON.parse(JSON.stringify(fichier)));
    },
  );

  it('gives a personal recipient the most restrictive role', () => {
    const perso = versDestinataire(nouveauDestinatairePerso('  Ma sœur ', false, true, env));
    const fichier = construireFichierPartage(extrait, dossier, perso, true, produit, env);
    expect(fichier.role).toBe('lecteur_referent');
    expect(perso.nom).toBe('Ma sœur');
  });

  it('is read back by the intake as a share of this product', () => {
    const fichier = JSON.parse(
      texteFichierPartage(construireFichierPartage(extrait, dossier, social, false, produit, env)),
    );
    expect(estPartageDuProduit(fichier)).toBe(true);
    const recu = accueillirPartage(fichier, { idNeuf: 'recu-1', dateISO: '2025-06-16T00:00:00.000Z' });
    expect(recu).toMatchObject({
      ok: true,
      dossier: { consultation: true, lectureSeule: true, role: 'assistant_social' },
    });
  });
});

describe('the share file name', () => {
  const lea = dossier;
  const sansNom = normaliserDossier({ profil: { prenom: '', nom: '' } }, env);
  it.each([
    [
      'a personal recipient',
      versDestinataire({ cle: 'p', nom: 'Conseiller bancaire', employeur: false, trace: false }),
      lea,
      'partage-conseiller-bancaire-lea-exemple.orv.json',
    ],
    [
      'a name of symbols only',
      versDestinataire({ cle: 'p', nom: '★ ✿ !', employeur: false, trace: false }),
      lea,
      'partage--lea-exemple.orv.json',
    ],
    ['the social worker, no names', social, sansNom, 'partage-assistant-social-dossier.orv.json'],
    ['payroll', destinatairesPro[3], lea, 'partage-rh-paie-lea-exemple.orv.json'],
  ])('for %s', (_nom, destinataire, source, attendu) => {
    expect(nomFichierPartage(destinataire, source)).toBe(attendu);
  });
});

describe('the screen memory', () => {
  it('remembers ticks and traces, forgets the ticks of removed recipients but not their traces', () => {
    const perso = nouveauDestinatairePerso('Un proche', false, false, env);
    expect(perso.cle).toBe(`perso-${new Date(2025, 5, 15, 9).getTime().toString(36)}`);
    let memoire = memoireApresAjout(memoireVide(), perso);
    memoire = memoireApresCreation(memoire, perso.cle, ['foyer'], true);
    expect(traceParDefaut(memoire, versDestinataire(perso))).toBe(true);
    expect(traceParDefaut(memoire, social)).toBe(true);
    memoire = memoireApresRetrait(memoire, [perso.cle]);
    expect(memoire).toEqual({ perso: [], coches: {}, traces: { [perso.cle]: true } });
  });
});
