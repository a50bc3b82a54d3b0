import { describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import { marqueursStyle } from './corpsLettre';
import { entreeJournal } from './journalCourriers';
import {
  ajouterPiece,
  appliquerModelePerso,
  basculerOption,
  basculerPiece,
  coordonneesEnTete,
  enteteLettre,
  lettreDeIntention,
  lettreRefaite,
  lettreReutilisee,
  lettreVide,
  nouvelleLettre,
  rafraichirLettre,
  slugNom,
  sourceDiscordante,
  texteCopieLettre,
  traceCourrier,
  valeursDe,
} from './lettreEnCours';
import type { ModeleCourrier } from './modelesPerso';
import { contexteAu, contexteLettre, dossierLettres } from './testLettres';

const c = contexteLettre();

describe('starting a letter', () => {
  it('a recipient alone: empty, no motif', () => {
    expect(nouvelleLettre('banque', null, c)).toEqual(lettreVide('banque'));
  });

  it('a motif is applied at once: subject and body filled, options from the template', () => {
    const l = nouvelleLettre('caf', 'chgt_situation', c);
    expect(l.objet).toBe('Changement de situation (n° allocataire 7654321)');
    expect(l.options).toEqual({ chiffres: false, foyer: true, pj: [] });
    expect(l.corps).toContain('Allocataire de votre caisse (n° 7654321)');
    expect(l.corps).toContain('Mon foyer se compose de [nombre] personnes.');
    expect(nouvelleLettre('caf', 'aide_exceptionnelle', c).corps).toContain(
      "Situation budgétaire d'avril 2026",
    );
  });

  it('an unknown motif leaves the letter without one', () => {
    expect(nouvelleLettre('caf', 'inconnu', c).motif).toBeNull();
  });
});

describe('refreshing', () => {
  it('keeps what the user edited', () => {
    const l = { ...nouvelleLettre('caf', 'attestation', c), objet: 'Mon objet', objetModifie: true };
    const autre = contexteLettre(dossierLettres({ profil: { prenom: 'Zoé' } }));
    const r = rafraichirLettre({ ...l, corps: 'vieux corps' }, autre);
    expect(r.objet).toBe('Mon objet');
    expect(r.corps).toContain('Allocataire de votre caisse');
  });

  it("a free recipient's typed reference reaches the subject", () => {
    const l = { ...nouvelleLettre('libre', 'resiliation', c), libreRef: 'ABO-77' };
    expect(rafraichirLettre(l, c).objet).toBe('Résiliation (réf. ABO-77)');
    expect(nouvelleLettre('libre', 'resiliation', c).objet).toBe('Résiliation');
  });
});

describe('the figures and household options', () => {
  it('an unedited body is rebuilt with the option', () => {
    const l = nouvelleLettre('caf', 'attestation', c);
    const avec = basculerOption(l, 'chiffres', true, c);
    expect(avec.corps.split('\n\n')[3]).toMatch(/^Situation budgétaire/);
    expect(basculerOption(avec, 'chiffres', false, c).corps).toBe(l.corps);
  });

  it('an edited body keeps its edits: the paragraph goes in before the last one, and out again', () => {
    const l = { ...nouvelleLettre('caf', 'aide_exceptionnelle', c), corpsModifie: true };
    const edite = { ...l, corps: l.corps.replace('passagère', 'passagère (édité)') };
    const sans = basculerOption(edite, 'chiffres', false, c);
    expect(sans.corps).not.toContain('Situation budgétaire');
    expect(sans.corps).toContain('(édité)');
    const avec = basculerOption(sans, 'chiffres', true, c);
    expect(avec.corps.split('\n\n').at(-2)).toMatch(/^Situation budgétaire/);
    expect(basculerOption(avec, 'chiffres', true, c).corps).toBe(avec.corps);
  });

  it('the household paragraph likewise', () => {
    const l = { ...nouvelleLettre('banque', 'frais', c), corpsModifie: true };
    const avec = basculerOption(l, 'foyer', true, c);
    expect(avec.corps.split('\n\n').at(-2)).toBe('Mon foyer se compose de [nombre] personnes.');
    expect(basculerOption(avec, 'foyer', false, c).corps).toBe(l.corps);
  });
});

describe('the letter head', () => {
  const v = valeursDe(nouvelleLettre('caf', 'attestation', c), c);
  it('has the phone and e-mail only with the setting', () => {
    expect(enteteLettre(c.dossier, v, true)).toEqual({
      expediteur: 'Madame Léa Martin',
      adresse: '12 rue des Lilas, 69003 Lyon',
      telmail: '06 12 34 56 78 · lea.martin@example.fr',
      orgNom: 'CAF du Rhône',
      interlocuteur: 'Service des prestations',
      orgAdresse: '67 boulevard Vivier-Merle, 69003 Lyon',
      dateJour: '12 mai 2026',
      ref: 'n° allocataire 7654321',
    });
    expect(enteteLettre(c.dossier, v, false).telmail).toBe('');
    expect(enteteLettre(c.dossier, v, false).adresse).toBe('12 rue des Lilas, 69003 Lyon');
  });

  it.each([
    [{}, true],
    [{ courriers: { coordonneesEnTete: true } }, true],
    [{ courriers: { coordonneesEnTete: false } }, false],
  ])('setting %j → %s', (reglages, attendu) => {
    expect(coordonneesEnTete(reglages)).toBe(attendu);
  });
});

describe('attachments', () => {
  const l = lettreVide('caf');
  it('ticking moves a name to the end, unticking removes it, a typed name once', () => {
    const a = basculerPiece(basculerPiece(l, 'RIB', true), 'Avis', true);
    expect(basculerPiece(a, 'RIB', true).options.pj).toEqual(['Avis', 'RIB']);
    expect(basculerPiece(a, 'RIB', false).options.pj).toEqual(['Avis']);
    expect(ajouterPiece(a, '  quittance de mai ').options.pj).toEqual(['RIB', 'Avis', 'quittance de mai']);
    expect(ajouterPiece(a, 'RIB')).toBe(a);
    expect(ajouterPiece(a, '   ')).toBe(a);
  });

  it.each([
    [{ source: 'Banque' }, 'CAF du Rhône', 'Banque'],
    [{ source: 'CAF du Rhône' }, ' caf du rhone ', null],
    [{ source: 'Énergie' }, 'energie', null],
    [{}, 'CAF', null],
    [{ source: 'Banque' }, ' ', null],
  ])('a document of source %j for "%s" warns of %s', (piece, dest, attendu) => {
    expect(sourceDiscordante(piece, dest)).toBe(attendu);
  });
});

describe('copying', () => {
  const { grasDebut: B, grasFin: b } = marqueursStyle;
  it('writes plain text and HTML, both with the subject, the HTML escaped', () => {
    const lettre = {
      objet: 'Loyer <mai> & "charges"',
      corps: `Madame,\n\nJe ${B}confirme${b}.`,
      options: { chiffres: false, foyer: false, pj: ['RIB', '<avis>'] },
    };
    const { texte, html } = texteCopieLettre(lettre, 'Léa <Martin>');
    expect(texte).toBe(
      'Objet : Loyer <mai> & "charges"\n\nMadame,\n\nJe confirme.\n\nLéa <Martin>\n\nP.J. : RIB · <avis>',
    );
    expect(html).toBe(
      '<div><b>Objet : Loyer &lt;mai&gt; &amp; &quot;charges&quot;</b><br><br>Madame,<br><br>Je <b>confirme</b>.' +
        '<br><br>Léa &lt;Martin&gt;<br><br>P.J. : RIB · &lt;avis&gt;</div>',
    );
  });

  it('leaves the attachments line out when there are none', () => {
    const { texte } = texteCopieLettre(
      { objet: 'O', corps: 'C', options: { chiffres: false, foyer: false, pj: [] } },
      'S',
    );
    expect(texte).toBe('Objet : O\n\nC\n\nS');
  });
});

describe('the trace in the documents', () => {
  it('marks the printed letter, no file written', () => {
    const env = envAu(2026, 3, 9, 14);
    const trace = traceCourrier("Caisse d'Allocations Familiales du Rhône", ' Attestation ', env);
    expect(trace).toMatchObject({
      nomFichier: 'courrier-caisse-d-allocations-familiales-du-rhone-2026-03-09.pdf',
      type: 'Courrier',
      source: "Caisse d'Allocations Familiales du Rhône",
      periode: { annee: '2026', mois: 'mars' },
      personneId: null,
      note: 'Attestation',
    });
    expect(trace.id).toMatch(/^doc_[0-9a-z]+$/);
    expect(slugNom('  --Écrit à l’Été!! ')).toBe('ecrit-a-l-ete');
  });
});

describe('letters asked for by other screens', () => {
  it('an appointment fills the availability of as.rdv, and the body counts as edited', () => {
    const l = lettreDeIntention(
      { dest: 'as', motif: 'rdv', dateRdv: 'mardi 12 mai 2026', heure: '14 h 30' },
      c,
    );
    expect(l.corps).toContain(
      'Je suis disponible le mardi 12 mai 2026 à 14 h 30 (ou à un autre moment qui vous conviendrait).',
    );
    expect(l.corpsModifie).toBe(true);
    const sansHeure = lettreDeIntention({ dest: 'as', motif: 'rdv', dateRdv: 'jeudi' }, c);
    expect(sansHeure.corps).toContain('disponible le jeudi (ou à un autre moment');
  });

  it('a contract gives a free recipient with its name and reference', () => {
    const l = lettreDeIntention({ dest: 'libre', libreNom: 'Free', libreRef: 'FR-1' }, c);
    expect(l).toMatchObject({ dest: 'libre', motif: null, libreNom: 'Free', libreRef: 'FR-1' });
  });
});

describe('reusing a logged letter', () => {
  const env = { maintenant: () => new Date(2026, 4, 12, 12) };
  const profil = dossierLettres().profil;

  it("an unedited letter is rebuilt from its template with today's values", () => {
    const ancien = contexteLettre(dossierLettres(), [], contexteAu(new Date(2026, 1, 3), 2026, 0));
    const lettre = nouvelleLettre('caf', 'aide_exceptionnelle', ancien);
    expect(lettre.corps).toContain('janvier 2026');
    const e = entreeJournal(
      profil,
      lettre,
      enteteLettre(ancien.dossier, valeursDe(lettre, ancien), true),
      env,
    );
    const r = lettreReutilisee(e.lettre!, c);
    expect(r.corps).toContain("Situation budgétaire d'avril 2026");
    expect(r.corps).not.toContain('janvier 2026');
    expect(r.consigne).toBe(false);
  });

  it('an edited letter keeps its edits and gets fresh figures before its last paragraph', () => {
    const ancien = contexteLettre(dossierLettres(), [], contexteAu(new Date(2026, 1, 3), 2026, 0));
    const lettre = nouvelleLettre('caf', 'aide_exceptionnelle', ancien);
    const edite = {
      ...lettre,
      corps: lettre.corps.replace('passagère', 'passagère, édité'),
      corpsModifie: true,
    };
    const e = entreeJournal(profil, edite, enteteLettre(ancien.dossier, valeursDe(edite, ancien), true), env);
    const r = lettreReutilisee(e.lettre!, c);
    expect(r.corps).toContain('passagère, édité');
    expect(r.corps).not.toContain('janvier 2026');
    expect(r.corps.split('\n\n').at(-2)).toMatch(/^Situation budgétaire d'avril 2026/);
  });

  it('a recipient kind no longer known becomes free', () => {
    const e = entreeJournal(
      profil,
      { ...lettreVide('mairie'), objet: 'x' },
      enteteLettre({}, valeursDe(lettreVide('caf'), c), false),
    );
    expect(lettreReutilisee(e.lettre!, c).dest).toBe('libre');
  });

  it.each([
    [{ destinataire: 'libre', destinataireNom: 'Mairie', motif: 'renseignements' }, 'Mairie'],
    [{ destinataire: 'libre', destinataireNom: 'Autre organisme', motif: 'renseignements' }, ''],
  ])('"Refaire" %j keeps the typed name "%s"', (entree, nom) => {
    const l = lettreRefaite(entree, c)!;
    expect(l.libreNom).toBe(nom);
    expect(l.motif).toBe('renseignements');
    expect(l.corps).toContain('[Cliente / Client]');
  });

  it('"Refaire" needs a known recipient kind', () => {
    expect(lettreRefaite({ destinataire: 'mairie' }, c)).toBeNull();
  });
});

describe('user templates', () => {
  const modele: ModeleCourrier = {
    id: 'mdl_x',
    nom: 'Relance',
    dest: 'caf',
    objet: 'Relance (n° {{refClient}})',
    corps: 'Madame, Monsieur,\n\nJe suis {{prenomNom}}.\n\nMerci.',
    options: { chiffres: true, foyer: false },
    cree: '',
    modifie: '',
  };

  it('applying one keeps the attachments and fills it with the current values', () => {
    const l = { ...lettreVide('caf'), options: { chiffres: false, foyer: true, pj: ['RIB'] } };
    const r = appliquerModelePerso(l, modele, c);
    expect(r.motif).toBe('perso:mdl_x');
    expect(r.options).toEqual({ chiffres: true, foyer: false, pj: ['RIB'] });
    expect(r.objet).toBe('Relance (n° 7654321)');
    expect(r.corps.split('\n\n')).toHaveLength(4);
    expect(r.corps).toContain('Je suis Madame Léa Martin.');
  });

  it('a "perso:" motif of a template still there starts a letter from it', () => {
    expect(nouvelleLettre('caf', 'perso:mdl_x', contexteLettre(undefined, [modele])).objet).toBe(
      'Relance (n° 7654321)',
    );
  });
});
