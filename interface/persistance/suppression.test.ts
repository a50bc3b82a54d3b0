import { afterEach, describe, expect, it } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { listerCorbeille } from './corbeille';
import { enregistrerDossiers, garderAvant, lireTombes } from './dossiers';
import { listerInstantanes, prendreInstantane } from './instantanes';
import { StockageMemoire } from './stockageMemoire';
import { StockageNatif } from './stockageNatif';
import { supprimerDossier } from './suppression';
import { cleCorbeille, cleIndex } from '../services/cles';

const T0 = Date.parse('2025-03-01T10:00:00.000Z');
const dossier = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  libelle: `Dossier ${id}`,
  profil: { prenom: id },
  journal: [],
  ...extra,
});

function stockageAvec(liste: ReturnType<typeof dossier>[]) {
  const st = new StockageMemoire();
  liste.forEach((_, i) => enregistrerDossiers(liste, i, [], st));
  return st;
}

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
});

describe('deleting a record', () => {
  it('puts it in the bin, removes its key, kept version and snapshots, mirrors, then saves the shorter list', async () => {
    const liste = [dossier('a'), dossier('b'), dossier('c')];
    const st = stockageAvec(liste);
    garderAvant('b', liste[1], st);
    prendreInstantane(liste[1], { now: T0 }, st);
    const pont = installerPontFactice({ ecrire_espace_durable: () => null });

    const r = await supprimerDossier(liste, 2, 1, { stockage: st, maintenant: T0 });

    expect(r).toEqual({ ok: true, dossiers: [liste[0], liste[2]], actif: 1, enregistre: true });
    expect(listerCorbeille(T0, st).map((e) => e.id)).toEqual(['b']);
    expect(st.getItem('velaune:dossier:b')).toBeNull();
    expect(st.getItem('velaune:avant:b')).toBeNull();
    expect(listerInstantanes('b', st)).toEqual([]);
    expect([...lireTombes(st)]).toEqual(['b']);
    expect(JSON.parse(st.getItem(cleIndex)!)).toEqual({ schemaBac: 1, ids: ['a', 'c'], actifId: 'c' });
    const miroir = JSON.parse(
      (pont.appelsDe('ecrire_espace_durable')[0].args as { contenu: string }).contenu,
    );
    expect(Object.keys(miroir)).not.toContain('velaune:dossier:b');
  });

  it.each([
    ['the open record', 1, null],
    ['a record after the open one', 2, 1],
    ['a record before the open one', 0, 0],
  ])('moves the open position when deleting %s', async (_cas, position, actif) => {
    const liste = [dossier('a'), dossier('b'), dossier('c')];
    const r = await supprimerDossier(liste, 1, position, { stockage: stockageAvec(liste) });
    expect(r.ok && r.actif).toBe(actif);
  });

  it('keeps the record, and says so, when the bin cannot be written', async () => {
    const liste = [dossier('a'), dossier('b', { journal: [{ id: 'l1', ref: 'x'.repeat(500) }] })];
    const st = stockageAvec(liste);
    st.quota = st.utilise + 100;
    const avant = st.contenu();
    const pont = installerPontFactice({ ecrire_espace_durable: () => null });

    const r = await supprimerDossier(liste, 1, 1, { stockage: st, maintenant: T0 });

    expect(r).toEqual({
      ok: false,
      message:
        "Ce dossier n'a pas été supprimé : l'espace de stockage de l'ordinateur est plein et il n'a pas pu être mis à la corbeille. Il reste dans votre liste.",
    });
    expect(st.contenu()).toEqual(avant);
    expect(st.getItem(cleCorbeille)).toBeNull();
    expect(pont.appels).toEqual([]);
  });

  it('a demonstration record leaves the list without touching the bin or storage keys', async () => {
    const liste = [dossier('a'), dossier('demo', { demo: true })];
    const st = stockageAvec(liste);
    const r = await supprimerDossier(liste, 1, 1, { stockage: st });
    expect(r).toMatchObject({ ok: true, dossiers: [liste[0]], actif: null });
    expect(st.getItem(cleCorbeille)).toBeNull();
    expect(lireTombes(st).size).toBe(0);
  });
});

describe("deleting a record from the shell's storage", () => {
  it('leaves the record and the bin as they were when the disk refuses the bin', async () => {
    const liste = [dossier('a'), dossier('b')];
    const web = stockageAvec(liste);
    const disque = web.contenu();
    let plein = true;
    const st = new StockageNatif(
      { ...disque },
      {
        ecrire: async (ecritures) => {
          if (plein)
            throw new Error('« orv:corbeille:v1 » non écrite : No space left on device (os error 28)');
          for (const [cle, valeur] of Object.entries(ecritures)) {
            if (valeur === null) delete disque[cle];
            else disque[cle] = valeur;
          }
          return { ecrites: Object.keys(ecritures).length };
        },
        lire: async () => ({ cles: {}, illisibles: [] }),
      },
    );

    const r = await supprimerDossier(liste, null, 1, { stockage: st, maintenant: T0 });
    expect(r.ok).toBe(false);
    expect(st.getItem('velaune:dossier:b')).not.toBeNull();
    expect(listerCorbeille(T0, st)).toEqual([]);

    // Room comes back: the next change writes nothing of the refused deletion.
    plein = false;
    st.setItem('orv:zoom-interface', '1.25');
    expect(await st.vider()).toBe(true);
    expect(disque[cleCorbeille]).toBeUndefined();
    expect(disque['velaune:dossier:b']).toBe(web.getItem('velaune:dossier:b'));

    const ok = await supprimerDossier(liste, null, 1, { stockage: st, maintenant: T0 });
    expect(ok.ok).toBe(true);
    await st.vider();
    expect(disque['velaune:dossier:b']).toBeUndefined();
    expect(JSON.parse(disque[cleCorbeille]).map((e: { id: string }) => e.id)).toEqual(['b']);
  });
});
