import { describe, expect, it } from 'vitest';
import { identifierDossier } from '../modele/dossier';
import { normaliserDossier } from '../modele/normaliser';
import { normaliserReference } from '../budget/references';
import { envAu } from '../modele/testOutils';
import {
  construireDossier,
  contactsParDefaut,
  formInitial,
  nettoyerChamp,
  personneVide,
  type FormAssistant,
} from './assistant';

const env = envAu(2025, 6, 15);

function form(modifs: Partial<FormAssistant> = {}): FormAssistant {
  return { ...formInitial(), ...modifs };
}

describe('passer l’assistant on an empty first step', () => {
  const brut = construireDossier(form(), env);
  const dossier = identifierDossier(normaliserDossier(brut, env), env);

  it('labels it "Mon dossier", household of 1, no household, the 8 charge lines at 0', () => {
    expect(dossier.libelle).toBe('Mon dossier');
    expect(dossier.profil.tailleFoyer).toBe(1);
    expect(dossier.profil.foyer ?? null).toBeNull();
    expect(dossier.depenses.modele.map((l) => [l.id, l.montantDefaut])).toEqual(
      ['loyer', 'energie', 'telecom', 'assur', 'transport', 'alim', 'credits', 'autres'].map((c) => [
        `chg_${c}`,
        0,
      ]),
    );
    expect(dossier.revModele).toEqual([]);
  });

  it('brings the four default contacts into the profile, and no top-level list', () => {
    expect((dossier.profil.organismes as { type: string }[]).map((o) => o.type)).toEqual([
      'CAF',
      'Impôts',
      'Banque',
      'Employeur',
    ]);
    expect(dossier).not.toHaveProperty('organismes');
  });
});

describe('construireDossier', () => {
  it('keeps children with a first name, last name or birth date, and their typed salaries even when empty', () => {
    const enfants = [
      { ...personneVide(), prenom: 'Noé', naissance: '2015-04-02', netAttendu: '' },
      { ...personneVide(), netAttendu: '450' },
      { ...personneVide(), nom: 'ROY', netAttendu: '0' },
    ];
    const d = construireDossier(form({ enfants }), env) as {
      profil: { foyer: { enfants: { prenom: string; nom: string; garde: string; id: string }[] } };
      revModele: { ref: string; netAttendu: number }[];
    };
    expect(d.profil.foyer.enfants.map((e) => [e.prenom, e.nom, e.garde])).toEqual([
      ['Noé', '', 'charge'],
      ['', 'ROY', 'charge'],
    ]);
    expect(d.profil.foyer.enfants[0]!.id).toMatch(/^e_[0-9a-z]+$/);
    expect(d.revModele.map((r) => [r.ref, r.netAttendu])).toEqual([['Salaire enfant', 450]]);
  });

  it('creates income lines only for non-zero amounts, and none for a second person removed', () => {
    const base = { prenom: 'Léa', nom: 'MARTIN', netAttendu1: '1 650,50', netAttendu2: '1200' };
    const avec = construireDossier(form({ ...base, avecAdulte2: true }), env).revModele as Record<
      string,
      unknown
    >[];
    expect(avec.map((r) => [r.ref, r.netAttendu, r.personneId])).toEqual([
      ['Salaire Léa MARTIN', 1650.5, undefined],
      ['Salaire du 2e adulte', 1200, 'adulte2'],
    ]);
    expect(
      (construireDossier(form({ ...base, avecAdulte2: false }), env).revModele as unknown[]).length,
    ).toBe(1);
    expect(construireDossier(form({ netAttendu1: '0' }), env).revModele).toEqual([]);
  });

  it('builds the household with the second person and the situation sentence', () => {
    const d = construireDossier(
      form({ prenom: 'Léa', nom: 'MARTIN', situation: 'couple_marie', avecAdulte2: true, a2prenom: 'Tom' }),
      env,
    ) as { libelle: string; profil: Record<string, unknown> & { foyer: Record<string, unknown> } };
    expect(d.libelle).toBe('Léa MARTIN');
    expect(d.profil.foyer.adulte2).toMatchObject({
      prenom: 'Tom',
      lien: 'conjoint',
      revenusAuJournal: true,
      naissance: null,
    });
    expect(d.profil.tailleFoyer).toBe(2);
    expect(d.profil.situationFam).toMatch(/^Couple marié/);
  });

  it('takes typed charges as amounts, 0 for unreadable or negative ones', () => {
    const d = construireDossier(
      form({ charges: { loyer: '650', energie: '-5', telecom: 'abc', alim: '300,5' } }),
      env,
    ) as {
      depenses: { modele: { cle: string; montantDefaut: number; compte: boolean }[] };
    };
    const parCle = Object.fromEntries(d.depenses.modele.map((l) => [l.cle, l.montantDefaut]));
    expect(parCle).toMatchObject({ loyer: 650, energie: 0, telecom: 0, alim: 300.5 });
    expect(d.depenses.modele.find((l) => l.cle === 'transport')!.compte).toBe(false);
  });

  it('cuts the reference to 30 characters', () => {
    expect(normaliserReference('  ' + 'R'.repeat(29) + ' X' + '  ')).toBe('R'.repeat(29));
    expect(
      (construireDossier(form({ refDossier: 'A'.repeat(40) }), env).profil as { refDossier: string })
        .refDossier,
    ).toHaveLength(30);
  });

  it('hands the chosen contacts in the table order', () => {
    const choix = { caf: false, impots: true, banque: false, employeur: false, mutuelle: true };
    expect(contactsParDefaut(choix).map((c) => c.nom)).toEqual(['Service des impôts', 'Ma mutuelle']);
    expect(contactsParDefaut()[0]!.contact).toEqual({ type: 'CAF', nom: 'CAF', tel: '3230' });
  });
});

describe('nettoyerChamp', () => {
  it.each([
    ['nom', '  de la fontaine ', 'DE LA FONTAINE'],
    ['prenom', '  jean   marc ', 'Jean marc'],
    ['tel', '0612345678', '06 12 34 56 78'],
    ['email', '  a@b.fr ', 'a@b.fr'],
    ['refDossier', ' AB 12 ', 'AB 12'],
  ] as const)('%s "%s" becomes "%s"', (champ, valeur, attendu) => {
    expect(nettoyerChamp(champ, valeur)).toBe(attendu);
  });
});
