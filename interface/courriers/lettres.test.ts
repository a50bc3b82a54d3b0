import { describe, expect, it } from 'vitest';
import {
  champsLettre,
  contactDestinataire,
  libelleDestinataire,
  libelleMotif,
  libelleReference,
  paragrapheBudget,
  rangContactDestinataire,
  remplirModele,
  remplirObjet,
  valeursLettre,
} from './lettres';
import { lettreVide } from './lettreEnCours';
import { destinatairesLettres, libellesMotifs, modelesLettres } from './modelesLettres';
import { contexteAu, dossierLettres } from './testLettres';

const lettre = (
  dest: string,
  libre: Partial<{ libreNom: string; libreAdresse: string; libreRef: string }> = {},
) => ({
  ...lettreVide(dest),
  ...libre,
});

describe('the catalogue', () => {
  it('has 35 templates, one per motif of every recipient, ten with figures by default', () => {
    const cles = destinatairesLettres.flatMap((d) => d.motifs.map((m) => `${d.cle}.${m}`));
    expect(cles).toHaveLength(35);
    expect(Object.keys(modelesLettres).sort()).toEqual([...cles].sort());
    expect(Object.values(modelesLettres).filter((m) => m.chiffres)).toHaveLength(10);
    for (const d of destinatairesLettres) expect(Object.keys(libellesMotifs[d.cle])).toEqual(d.motifs);
  });

  it.each(Object.entries(modelesLettres))('%s opens and closes as its recipient asks', (cle, m) => {
    const dest = cle.split('.')[0];
    const p = m.corps.split('\n\n');
    if (dest === 'medecin') {
      expect(p[0]).toBe('Docteur,');
      expect(p.at(-1)).toContain("vous prie d'agréer, Docteur, l'expression de ma considération distinguée.");
    } else {
      expect(p[0]).toBe('Madame, Monsieur,');
      if (dest === 'as' || dest === 'employeur') expect(p.at(-1)).toBe('Cordialement,');
      else
        expect(p.at(-1)).toMatch(
          /vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée\.$/,
        );
    }
    // Only the sixteen placeholders and the two paragraph marks appear in a template.
    for (const [, nom] of m.corps.matchAll(/\{\{(\w+)\}\}/g)) {
      expect([...champsLettre, 'chiffres']).toContain(nom);
    }
    expect(m.corps.includes('{{chiffres}}')).toBe(m.chiffres);
    expect(m.corps).not.toMatch(/[\uE000-\uE005]/);
  });
});

describe('recipient contacts', () => {
  const profil = {
    organismes: [
      { type: 'autre', nom: 'Caféteria du coin' },
      { type: 'Accompagnement social', nom: 'Mme Roux' },
      { type: 'autre', nom: 'Mutuelle Cafrance' },
      { type: 'caf', nom: 'CAF de Lyon' },
      { type: 'energie', nom: 'EDF' },
      { type: 'autre', nom: 'Docteur Bernard' },
    ],
  };
  it.each([
    ['caf', 3, 'a whole word only: "Caféteria" is not the CAF'],
    ['as', 1, 'the social worker'],
    ['energie', 4, 'by its type'],
    ['medecin', 5, 'a doctor by name'],
    ['banque', -1, 'no bank'],
    ['libre', -1, 'a free recipient never has a contact'],
  ])('%s → %i (%s)', (dest, rang) => {
    expect(rangContactDestinataire(profil, dest)).toBe(rang);
    expect(contactDestinataire(profil, dest)).toBe(rang < 0 ? null : profil.organismes[rang]);
  });

  it('finds "allocations familiales" as the CAF', () => {
    expect(
      rangContactDestinataire({ organismes: [{ type: 'autre', nom: 'Allocations familiales' }] }, 'caf'),
    ).toBe(0);
  });
});

describe('labels', () => {
  const t = (cle: string) => (cle === 'courriers.destCaf' ? 'Family office' : cle);
  it.each([
    [libelleDestinataire(t, 'caf'), 'Family office'],
    [libelleDestinataire(t, 'banque'), 'Banque'],
    [libelleDestinataire(t, 'mairie'), 'mairie'],
    [libelleDestinataire(t, ''), '—'],
    [libelleReference(t, 'impots'), 'n° fiscal'],
    [libelleReference(t, 'as'), null],
    [libelleMotif(t, 'caf', 'chgt_situation'), 'Changement de situation'],
    [libelleMotif(t, 'caf', 'inconnu'), 'inconnu'],
    [libelleMotif(t, 'caf', null), '—'],
  ])('%s', (obtenu, attendu) => {
    expect(obtenu).toBe(attendu);
  });
});

describe('placeholder values', () => {
  it('fills the 16 placeholders and leaves an unknown name as written', () => {
    const v = valeursLettre(dossierLettres(), lettre('caf'), contexteAu(new Date(2026, 4, 1, 9)));
    const corps = champsLettre.map((c) => `${c}={{${c}}}`).join('\n') + '\nautre={{numeroSecu}} {pas_un}';
    expect(remplirModele(corps, v).split('\n')).toEqual([
      'prenomNom=Madame Léa Martin',
      'adresse=12 rue des Lilas, 69003 Lyon',
      'tel=06 12 34 56 78',
      'email=lea.martin@example.fr',
      'dateJour=1er mai 2026',
      'orgNom=CAF du Rhône',
      'orgAdresse=67 boulevard Vivier-Merle, 69003 Lyon',
      'interlocuteur=Service des prestations',
      'refClient=7654321',
      'moisCourant=avril 2026',
      'foyerN=1',
      'foyerDetail=Mon foyer se compose de [nombre] personnes.',
      'moisEcart=[mois concerné]',
      'attendu=[net habituel]',
      'recu=[net reçu]',
      'ecartPaye=[montant]',
      'autre={{numeroSecu}} {pas_un}',
    ]);
  });

  it('gives the reminders when the record says nothing', () => {
    const d = dossierLettres({
      profil: { civilite: '', prenom: '', nom: '', adresse: ' ', tel: '', email: '', organismes: [] },
    });
    const v = valeursLettre(d, lettre('banque'), contexteAu());
    expect(v.champs).toMatchObject({
      prenomNom: '[Votre nom]',
      adresse: '[votre adresse]',
      tel: '[votre téléphone]',
      email: '[votre e-mail]',
      orgNom: "[nom de l'organisme]",
      orgAdresse: "[adresse de l'organisme]",
      interlocuteur: '',
      refClient: '[référence à compléter]',
    });
    expect(v.refPresente).toBe(false);
  });

  it('writes no "Autre" civility before the name', () => {
    const v = valeursLettre(dossierLettres({ profil: { civilite: 'Autre' } }), lettre('caf'), contexteAu());
    expect(v.champs.prenomNom).toBe('Léa Martin');
  });

  it('takes a free recipient from what was typed, trimmed', () => {
    const v = valeursLettre(
      dossierLettres(),
      lettre('libre', {
        libreNom: ' Mairie de Lyon ',
        libreAdresse: '1 place de la Comédie',
        libreRef: ' 77 ',
      }),
      contexteAu(),
    );
    expect(v.champs).toMatchObject({
      orgNom: 'Mairie de Lyon',
      orgAdresse: '1 place de la Comédie',
      refClient: '77',
    });
    expect(v.refAff).toBe('77');
  });

  it('replaces values literally: "$&" and braces typed by the user stay as they are', () => {
    const d = dossierLettres({ profil: { adresse: '$& rue {{tel}} $1' } });
    const v = valeursLettre(d, lettre('caf'), contexteAu());
    expect(remplirModele('Au {{adresse}}.', v)).toBe('Au $& rue {{tel}} $1.');
    expect(remplirObjet('{{adresse}}', v)).toBe('$& rue {{tel}} $1');
  });

  it('leaves a placeholder without a value as typed, never "undefined"', () => {
    const v = valeursLettre(dossierLettres({ profil: { tel: '06 12' } }), lettre('caf'), contexteAu());
    const { interlocuteur: _, ...sansInterlocuteur } = v.champs;
    const partielles = { ...v, champs: sansInterlocuteur as typeof v.champs };
    expect(remplirModele('À {{interlocuteur}}, tél. {{tel}}.', partielles)).toBe(
      'À {{interlocuteur}}, tél. 06 12.',
    );
    expect(remplirObjet('Pour {{interlocuteur}}', partielles)).toBe('Pour {{interlocuteur}}');
  });

  it.each([
    ['caf', '7654321', 'n° allocataire 7654321'],
    ['employeur', 'E-42', 'matricule E-42'],
    ['impots', '123 456', 'n° fiscal 123 456'],
    ['bailleur', 'BAIL-9', 'BAIL-9'],
    ['banque', '1234', '1234'],
    ['energie', 'PDL 55', 'PDL 55'],
    ['libre', 'R-1', 'R-1'],
    ['as', 'X', 'X'],
  ])('the head reference of %s "%s" reads "%s"', (dest, ref, attendu) => {
    const d = dossierLettres({ profil: { organismes: [] } });
    const profil = d.profil as Record<string, unknown>;
    const type = { as: 'Accompagnement social', energie: 'energie' }[dest] ?? dest;
    profil.organismes = dest === 'libre' ? [] : [{ type, nom: 'X', refClient: ref }];
    const v = valeursLettre(d, lettre(dest, { libreRef: ref }), contexteAu());
    expect(v.refAff).toBe(attendu);
  });

  it('has no head reference when none is known', () => {
    expect(
      valeursLettre(dossierLettres({ profil: { organismes: [] } }), lettre('caf'), contexteAu()).refAff,
    ).toBe('');
  });
});

describe('subjects', () => {
  const sansRef = valeursLettre(
    dossierLettres({ profil: { organismes: [] } }),
    lettre('impots'),
    contexteAu(),
  );
  const avecRef = valeursLettre(dossierLettres(), lettre('caf'), contexteAu());
  it.each([
    ['Demande de délai de paiement (n° fiscal {{refClient}})', sansRef, 'Demande de délai de paiement'],
    ['Demande de rendez-vous (compte n° ****{{refClient}})', sansRef, 'Demande de rendez-vous'],
    [
      'Changement de situation (n° allocataire {{refClient}})',
      avecRef,
      'Changement de situation (n° allocataire 7654321)',
    ],
    ['Relance — dossier {{refClient}}', sansRef, 'Relance'],
    ['Relance (avril) — dossier {{refClient}}', sansRef, 'Relance (avril)'],
    [
      'Loyer de [mois concerné] : demande (réf. {{refClient}})',
      sansRef,
      'Loyer de [mois concerné] : demande',
    ],
    ['Ma référence {{refClient}} (rappel)', sansRef, 'Ma référence [référence à compléter] (rappel)'],
    ['  Demande de rendez-vous  ', sansRef, 'Demande de rendez-vous'],
  ])('"%s"', (objet, v, attendu) => {
    expect(remplirObjet(objet, v)).toBe(attendu);
  });

  it('caf.attestation without a CAF contact: a bare subject, the reminder after "n°" in the body', () => {
    const v = valeursLettre(dossierLettres({ profil: { organismes: [] } }), lettre('caf'), contexteAu());
    const m = modelesLettres['caf.attestation'];
    expect(remplirObjet(m.objet, v)).toBe("Demande d'attestation de paiement");
    expect(remplirModele(m.corps, v, { chiffres: false, foyer: false })).toContain(
      '(n° [référence à compléter])',
    );
  });

  it('employeur.acompte in March 2026: the month in lower case with its year', () => {
    const v = valeursLettre(
      dossierLettres(),
      lettre('employeur'),
      contexteAu(new Date(2026, 2, 10), 2026, 2),
    );
    expect(remplirObjet(modelesLettres['employeur.acompte'].objet, v)).toBe(
      "Demande d'acompte sur salaire (mars 2026)",
    );
  });

  it('employeur.bulletin always shows its four pay reminders', () => {
    const v = valeursLettre(dossierLettres(), lettre('employeur'), contexteAu());
    const m = modelesLettres['employeur.bulletin'];
    const texte = remplirObjet(m.objet, v) + remplirModele(m.corps, v, { chiffres: false, foyer: false });
    for (const r of ['[mois concerné]', '[net habituel]', '[net reçu]', '[montant]'])
      expect(texte).toContain(r);
  });
});

describe('the budget paragraph', () => {
  it('April 2026 with data: "d\'avril", the figures and the household line', () => {
    const v = valeursLettre(dossierLettres(), lettre('caf'), contexteAu(new Date(2026, 5, 3)));
    expect(paragrapheBudget(v).split('\n')).toEqual([
      "Situation budgétaire d'avril 2026 (établie à partir de mon suivi) :",
      '  Ressources nettes du mois ....... 1\u202f510,00 €',
      '  Charges retenues ................ 710,00 €',
      '  Reste à vivre ................... 800,00 €',
      "  Foyer ........................... composition non renseignée : je n'indique pas de montant par personne",
    ]);
  });

  it('March 2026 is preceded by "de "; a filled-in household gives the amount per person and day', () => {
    const d = dossierLettres({ profil: { tailleFoyer: 2 } });
    const v = valeursLettre(d, lettre('caf'), contexteAu(new Date(2026, 5, 3), 2026, 2));
    const lignes = paragrapheBudget(v).split('\n');
    expect(lignes[0]).toBe('Situation budgétaire de mars 2026 (établie à partir de mon suivi) :');
    expect(lignes[4]).toBe('  Foyer ........................... 2 personnes, soit 9,67 € / jour / personne');
  });

  it('a month without data gives no figure', () => {
    const v = valeursLettre(dossierLettres(), lettre('caf'), contexteAu(new Date(2026, 5, 3), 2026, 7));
    expect(paragrapheBudget(v)).toBe(
      "Situation budgétaire d'août 2026 : ce mois n'est pas encore renseigné dans mon suivi, je ne donne pas de chiffre.",
    );
  });

  it('the current month adds that more may still come in', () => {
    const v = valeursLettre(dossierLettres(), lettre('caf'), contexteAu(new Date(2026, 3, 1, 10)));
    expect(paragrapheBudget(v).split('\n').at(-1)).toBe(
      "  Avril 2026 est en cours (chiffres au 1er avril 2026) : d'autres versements peuvent encore arriver.",
    );
  });
});

describe('body expansion', () => {
  const v = valeursLettre(dossierLettres({ profil: { tailleFoyer: 3 } }), lettre('caf'), contexteAu());

  it('puts the figures where "{{chiffres}}" stands, or takes the paragraph away', () => {
    const corps = 'Madame,\n\nTexte.\n\n{{chiffres}}\n\nFin.';
    expect(remplirModele(corps, v, { chiffres: true, foyer: false }).split('\n\n')[2]).toMatch(
      /^Situation budgétaire d'avril 2026/,
    );
    expect(remplirModele(corps, v, { chiffres: false, foyer: false })).toBe('Madame,\n\nTexte.\n\nFin.');
  });

  it('figures on for a template without their place: just before the closing paragraph', () => {
    const m = modelesLettres['caf.attestation'];
    const p = remplirModele(m.corps, v, { chiffres: true, foyer: false }).split('\n\n');
    expect(p).toHaveLength(5);
    expect(p[3]).toMatch(/^Situation budgétaire/);
    expect(p[4]).toMatch(/^Je vous en remercie/);
  });

  it('the household paragraph in its place, with the size', () => {
    const m = modelesLettres['caf.chgt_situation'];
    const p = remplirModele(m.corps, v, { chiffres: false, foyer: true }).split('\n\n');
    expect(p[2]).toBe('Mon foyer se compose de 3 personnes.');
    expect(remplirModele(m.corps, v, { chiffres: false, foyer: false }).split('\n\n')).toHaveLength(4);
  });

  it('without options, paragraph marks stay and only placeholders are filled', () => {
    expect(remplirModele('{{chiffres}}\n\n{{tel}}', v)).toBe('{{chiffres}}\n\n06 12 34 56 78');
  });
});
