import { beforeEach, describe, expect, it } from 'vitest';
import { envAu } from '../modele/testOutils';
import { marqueursStyle } from './corpsLettre';
import { lettreVide } from './lettreEnCours';
import { valeursLettre } from './lettres';
import {
  MODELES_MAX,
  conflitCollage,
  copieDe,
  enregistrerModele,
  lireModeles,
  memoriserModele,
  modeleEnMemoire,
  nomLibre,
  normaliserModeleLettre,
  renommerModele,
  retirerModele,
  versModele,
  type ModeleCourrier,
} from './modelesPerso';
import { contexteAu, dossierLettres } from './testLettres';

const env = envAu(2026, 5, 12, 9);

function modele(modifs: Partial<ModeleCourrier> = {}): ModeleCourrier {
  return {
    id: 'mdl_1',
    nom: 'Relance',
    dest: 'caf',
    objet: 'Relance',
    corps: 'Madame, Monsieur,',
    options: { chiffres: false, foyer: false },
    cree: '2026-01-01T00:00:00.000Z',
    modifie: '2026-01-01T00:00:00.000Z',
    ...modifs,
  };
}

describe('reading templates', () => {
  it.each([
    ['a complete template', modele(), modele()],
    ['not an object', 'x', null],
    ['no id', { ...modele(), id: '' }, null],
    ['no body', { ...modele(), corps: 3 }, null],
    ['a name of spaces only', { ...modele(), nom: '   ' }, null],
    [
      'a name with runs of spaces, too long',
      { ...modele(), nom: `  Demande   de ${'x'.repeat(80)} ` },
      { ...modele(), nom: `Demande de ${'x'.repeat(49)}` },
    ],
    ['an unknown recipient', { ...modele(), dest: 'mairie' }, { ...modele(), dest: 'libre' }],
    [
      'missing fields',
      { id: 'y'.repeat(50), nom: 'N', corps: '' },
      {
        id: 'y'.repeat(40),
        nom: 'N',
        dest: 'libre',
        objet: '',
        corps: '',
        options: { chiffres: false, foyer: false },
        cree: '',
        modifie: '',
      },
    ],
  ])('%s', (_, valeur, attendu) => {
    expect(normaliserModeleLettre(valeur)).toEqual(attendu);
  });

  it('keeps the valid elements of a list in order, at most 200', () => {
    const liste = [modele({ id: 'a' }), null, modele({ id: 'b', nom: '' }), modele({ id: 'c' })];
    expect(lireModeles(liste).map((m) => m.id)).toEqual(['a', 'c']);
    expect(lireModeles('x')).toEqual([]);
    const beaucoup = Array.from({ length: 250 }, (_, i) => modele({ id: `m${i}` }));
    expect(lireModeles(beaucoup)).toHaveLength(200);
  });
});

describe('saving, renaming, removing', () => {
  it('appends a new template with a new id and both dates now', () => {
    const r = enregistrerModele(
      [modele()],
      { nom: 'Autre', dest: 'banque', objet: '', corps: 'x', options: { chiffres: true, foyer: false } },
      env,
    );
    expect(r.ok).toBe(true);
    if (!r.ok) return;
    expect(r.liste).toHaveLength(2);
    expect(r.modele.id).toMatch(/^mdl_[0-9a-z]+$/);
    expect(r.modele.cree).toBe(env.maintenant!().toISOString());
    expect(r.modele.modifie).toBe(r.modele.cree);
  });

  it('replaces the template with the same id and keeps its creation date', () => {
    const r = enregistrerModele([modele(), modele({ id: 'mdl_2' })], { ...modele(), corps: 'neuf' }, env);
    expect(r.ok && r.liste.map((m) => m.corps)).toEqual(['neuf', 'Madame, Monsieur,']);
    expect(r.ok && r.modele.cree).toBe('2026-01-01T00:00:00.000Z');
  });

  it('refuses a 201st template instead of reporting it saved, but still replaces one of the 200', () => {
    const pleine = Array.from({ length: MODELES_MAX }, (_, i) => modele({ id: `m${i}`, nom: `M${i}` }));
    expect(enregistrerModele(pleine, { nom: 'Nouveau', dest: 'caf', corps: 'x' }, env)).toEqual({
      ok: false,
      raison: 'plein',
    });
    const r = enregistrerModele(pleine, { ...pleine[5], corps: 'revu' }, env);
    expect(r.ok && r.liste[5].corps).toBe('revu');
  });

  it('refuses a template without a name', () => {
    expect(enregistrerModele([], { nom: ' ', dest: 'caf', corps: 'x' }, env)).toEqual({
      ok: false,
      raison: 'invalide',
    });
  });

  it('renames with a cleaned name, never to an empty one; removes by id', () => {
    const liste = [modele(), modele({ id: 'mdl_2' })];
    expect(renommerModele(liste, 'mdl_2', '  Nouveau   nom ', env)[1]).toMatchObject({
      nom: 'Nouveau nom',
      modifie: env.maintenant!().toISOString(),
    });
    expect(renommerModele(liste, 'mdl_2', '   ', env)[1].nom).toBe('Relance');
    expect(retirerModele(liste, 'mdl_1').map((m) => m.id)).toEqual(['mdl_2']);
  });
});

describe('free names', () => {
  const liste = [
    modele({ id: 'a', nom: 'Relance' }),
    modele({ id: 'b', nom: 'relance (2)' }),
    modele({ id: 'c', nom: 'Relance', dest: 'banque' }),
  ];
  it.each([
    ['caf', 'Attestation', 'Attestation'],
    ['caf', 'RELANCE', 'RELANCE (3)'],
    ['banque', 'Relance', 'Relance (2)'],
    ['impots', 'Relance', 'Relance'],
    ['caf', '   ', 'Modèle'],
  ])('for %s, "%s" → "%s"', (dest, nom, attendu) => {
    expect(nomLibre(liste, dest, nom)).toBe(attendu);
  });

  it('cuts a long name so that it fits 60 characters with its suffix', () => {
    const long = 'x'.repeat(59) + 'y';
    const libre = nomLibre([modele({ nom: long })], 'caf', long);
    expect(libre).toBe('x'.repeat(56) + ' (2)');
    expect(libre).toHaveLength(60);
  });
});

describe('pasting', () => {
  const copie = copieDe(modele({ nom: 'Relance' }));
  it.each([
    ['an identical template of another name', [modele({ nom: 'Rappel' })], 'identique'],
    ['the same name with another text', [modele({ corps: 'autre' })], 'nom'],
    ['the same name for another recipient', [modele({ dest: 'banque', corps: 'autre' })], null],
    ['nothing alike', [modele({ nom: 'Autre', corps: 'autre' })], null],
  ])('%s', (_, liste, type) => {
    expect(conflitCollage(liste, copie)?.type ?? null).toBe(type);
  });

  it('offers "(2)" then "(3)" for pastes under a taken name', () => {
    let liste = [modele({ corps: 'autre' })];
    const premier = conflitCollage(liste, copie);
    expect(premier?.type === 'nom' && premier.nomLibre).toBe('Relance (2)');
    liste = [...liste, modele({ id: 'x', nom: 'Relance (2)', corps: 'encore' })];
    const second = conflitCollage(liste, copie);
    expect(second?.type === 'nom' && second.nomLibre).toBe('Relance (3)');
  });

  describe('the clipboard', () => {
    beforeEach(() => memoriserModele(null));
    it('holds a copy of one template', () => {
      expect(modeleEnMemoire()).toBeNull();
      const c = copieDe(modele());
      memoriserModele(c);
      c.options.chiffres = true;
      expect(modeleEnMemoire()).toEqual(copieDe(modele()));
    });
  });
});

describe('a letter turned into a template', () => {
  const v = valeursLettre(dossierLettres(), lettreVide('caf'), contexteAu());

  it("puts placeholders back where the person's data were, twice if need be", () => {
    const corps = 'Je soussignée Madame Léa Martin, au 12 rue des Lilas, 69003 Lyon.\n\nMadame Léa Martin';
    expect(versModele('Objet CAF du Rhône', corps, v)).toEqual({
      objet: 'Objet {{orgNom}}',
      corps: 'Je soussignée {{prenomNom}}, au {{adresse}}.\n\n{{prenomNom}}',
    });
  });

  it('turns an unfilled reminder back too, but not a value of two letters', () => {
    const d = dossierLettres({
      profil: { adresse: '', organismes: [{ type: 'caf', nom: 'CAF', refClient: '12' }] },
    });
    const w = valeursLettre(d, lettreVide('caf'), contexteAu());
    expect(versModele('', 'Au [votre adresse], n° 12, CAF', w).corps).toBe(
      'Au {{adresse}}, n° 12, {{orgNom}}',
    );
  });

  it('makes the figures and household paragraphs placeholders again', () => {
    const B = marqueursStyle.grasDebut;
    const corps = `Madame,\n\n${B}Situation${marqueursStyle.grasFin} budgétaire d'avril 2026 :\n  …\n\nMon foyer se compose de 2 personnes.\n\nFin`;
    expect(versModele('', corps, v).corps).toBe('Madame,\n\n{{chiffres}}\n\n{{foyerDetail}}\n\nFin');
  });

  it('never finds a short value inside a placeholder it has put in', () => {
    const d = dossierLettres({ profil: { prenom: 'Léa', nom: 'Nom', civilite: '' } });
    const w = valeursLettre(
      { ...d, profil: { ...d.profil, organismes: [{ type: 'caf', nom: 'Nom' }] } },
      lettreVide('caf'),
      contexteAu(),
    );
    expect(versModele('', 'Léa Nom écrit à Nom', w).corps).toBe('{{prenomNom}} écrit à {{orgNom}}');
  });
});
