import { describe, expect, it } from 'vitest';
import { nouveauDossier } from '../modele/dossier';
import { envAu } from '../modele/testOutils';
import type { Dossier, LigneJournal } from '../modele/types';
import { piecesOffertes } from '../outils/saisie/dialogueRevenu';
import { lignesLiees } from '../persistance/liensPieces';
import {
  avecCourrierRecu,
  avecLigneEnregistree,
  avecRdvCopie,
  rdvCopies,
  saisieGuidee,
  sansCourrierRecu,
  sansLigne,
} from './operations';

const env = envAu(2026, 3, 10);
const dossier = (plus: Record<string, unknown> = {}): Dossier =>
  nouveauDossier(
    {},
    {
      id: 'd_1',
      coffre: [
        { id: 'doc_a', nomFichier: 'a.pdf' },
        { id: 'doc_b', nomFichier: 'b.pdf', ecritureIds: ['l_ancienne'], ecritureId: 'l_ancienne' },
      ],
      ...plus,
    },
    env,
  );
const liens = (d: Dossier) => Object.fromEntries(d.coffre.map((p) => [p.id, lignesLiees(p)]));

describe('avecLigneEnregistree', () => {
  it('gives a new line its id and links both proof documents to it', () => {
    const d = avecLigneEnregistree(
      dossier(),
      { montantNet: 900, _justifDocIds: ['doc_a', 'doc_b'] } as LigneJournal,
      env,
    );
    const ligne = d.journal[0];
    expect(ligne.id).toMatch(new RegExp(`^${env.maintenant!().getTime()}-[0-9a-z]{4}$`));
    expect('_justifDocIds' in ligne).toBe(false);
    expect(liens(d)).toEqual({ doc_a: [ligne.id], doc_b: ['l_ancienne', ligne.id] });
  });

  it('saved again with one proof, the line leaves the other document', () => {
    const une = avecLigneEnregistree(
      dossier(),
      { montantNet: 900, _justifDocIds: ['doc_a', 'doc_b'] } as LigneJournal,
      env,
    );
    const id = une.journal[0].id;
    const deux = avecLigneEnregistree(
      une,
      { id, montantNet: 950, _justifDocId: 'doc_b' } as LigneJournal,
      env,
    );
    expect(deux.journal).toEqual([expect.objectContaining({ id, montantNet: 950 })]);
    expect(liens(deux)).toEqual({ doc_a: [], doc_b: ['l_ancienne', id] });
  });

  it('leaves the links untouched when the line carries no proof field, and ignores unknown documents', () => {
    const d = avecLigneEnregistree(dossier(), { id: 'l_x', montantNet: 1 } as LigneJournal, env);
    expect(liens(d)).toEqual({ doc_a: [], doc_b: ['l_ancienne'] });
    const e = avecLigneEnregistree(
      dossier(),
      { id: 'l_y', _justifDocIds: ['doc_absent'] } as LigneJournal,
      env,
    );
    expect(liens(e)).toEqual({ doc_a: [], doc_b: ['l_ancienne'] });
  });

  it('deleting a line unlinks its proofs, which the entry dialog then offers again', () => {
    const depart = dossier({
      journal: [{ id: 'l_ancienne' }, { id: 'l_2' }],
      coffre: [
        { id: 'doc_a', nomFichier: 'a.pdf', ecritureIds: ['l_ancienne'], ecritureId: 'l_ancienne' },
        { id: 'doc_b', nomFichier: 'b.pdf', ecritureIds: ['l_ancienne', 'l_2'], ecritureId: 'l_ancienne' },
        { id: 'doc_c', nomFichier: 'c.pdf', ecritureIds: ['l_2'], ecritureId: 'l_2' },
      ],
    });
    const offertes = (d: Dossier) => piecesOffertes(d.coffre, null, [], new Set(), 2026, 3).map((p) => p.id);
    expect(offertes(depart)).toEqual([]);
    const d = sansLigne(depart, 'l_ancienne');
    expect(d.journal.map((l) => l.id)).toEqual(['l_2']);
    expect(liens(d)).toEqual({ doc_a: [], doc_b: ['l_2'], doc_c: ['l_2'] });
    expect(d.coffre.map((p) => p.ecritureId)).toEqual([null, 'l_2', 'l_2']);
    expect(offertes(d)).toEqual(['doc_a']);
    expect(sansLigne(d, 'l_absente')).toBe(d);
  });
});

describe('received letters', () => {
  it('replaces a letter by id, appends one without id with "cr" and the time, and deletes by id', () => {
    const d0 = dossier();
    const d1 = avecCourrierRecu(d0, { titre: 'Avis CAF' }, env);
    const [nouveau] = d1.profil.courriersRecus as { id: string }[];
    expect(nouveau.id).toBe(`cr${env.maintenant!().getTime()}`);
    const d2 = avecCourrierRecu(d1, { id: nouveau.id, titre: 'Avis CAF corrigé' }, env);
    expect(d2.profil.courriersRecus).toEqual([{ id: nouveau.id, titre: 'Avis CAF corrigé' }]);
    expect(sansCourrierRecu(d2, nouveau.id).profil.courriersRecus).toEqual([]);
    expect(sansCourrierRecu(d2, 'absent')).toBe(d2);
  });
});

describe('appointments copied into the workspace', () => {
  it('appends a copy each time, whose own id wins, and finds those already copied', () => {
    const pro = dossier({ id: 'pro', pro: true });
    const une = avecRdvCopie(pro, { titre: 'CAF', depuisRdvId: 'r1' }, env)!;
    const deux = avecRdvCopie(une, { id: 'r9', titre: 'CAF', depuisRdvId: 'r1' }, env)!;
    const rdv = deux.profil.rdvPerso as { id: string }[];
    expect(rdv).toHaveLength(2);
    expect(rdv[0].id).toMatch(/^rdv_[0-9a-z]+$/);
    expect(rdv[1].id).toBe('r9');
    expect([...rdvCopies(deux)]).toEqual(['r1']);
    expect(avecRdvCopie(pro, null, env)).toBeNull();
  });
});

describe('saisieGuidee', () => {
  it.each([
    ['no stored mode and an empty journal', {}, null, true],
    ['no stored mode and a journal', { journal: [{ id: 'l' }] }, null, false],
    ['the guided mode stored', { journal: [{ id: 'l' }], reglages: { modeSaisie: 'guidee' } }, null, true],
    ['the quick mode stored', { reglages: { modeSaisie: 'rapide' } }, null, false],
    ['editing a line', {}, { id: 'l' }, false],
  ])('%s', (_, plus, ligne, attendu) => {
    const d = dossier(plus);
    expect(saisieGuidee({ ...d, ...(plus as object) } as Dossier, ligne as LigneJournal | null)).toBe(
      attendu,
    );
  });
});
