import { describe, expect, it, vi } from 'vitest';
import { enregistrerDossiers } from './dossiers';
import { prendreInstantane } from './instantanes';
import { StockageNatif, type Ecritures, type EtatEcriture, type PontStockage } from './stockageNatif';

/**
 * A shell whose writes wait until the test lets them go, one by one, and which
 * fails the writes it is told to: what the disk holds is `disque`.
 */
function shellManuel(disque: Record<string, string> = {}) {
  const envois: Ecritures[] = [];
  const enAttente: { lot: Ecritures; fin: (echec?: string) => void }[] = [];
  const pont: PontStockage = {
    ecrire: (lot) =>
      new Promise((resoudre, rejeter) => {
        envois.push(lot);
        enAttente.push({
          lot,
          fin: (echec) => {
            if (echec) return rejeter(new Error(echec));
            for (const [cle, valeur] of Object.entries(lot)) {
              if (valeur === null) delete disque[cle];
              else disque[cle] = valeur;
            }
            resoudre({ ecrites: Object.keys(lot).length });
          },
        });
      }),
    lire: (prefixes) =>
      Promise.resolve({
        cles: Object.fromEntries(
          Object.entries(disque).filter(([cle]) => prefixes.some((p) => cle.startsWith(p))),
        ),
        illisibles: [],
      }),
  };
  /** Lets the oldest request answer, then lets the storage send what follows. */
  const repondre = async (echec?: string) => {
    enAttente.shift()!.fin(echec);
    await new Promise((fin) => setTimeout(fin, 0));
  };
  return { disque, envois, pont, repondre, enCours: () => enAttente.length };
}

const tick = () => new Promise((fin) => setTimeout(fin, 0));

function suivreEtats(stockage: StockageNatif): EtatEcriture[] {
  const etats: EtatEcriture[] = [];
  stockage.ecouter((etat) => etats.push(etat));
  return etats;
}

describe('the write queue of the shell storage', () => {
  it('sends the keys of one change together, and a key changed twice meanwhile once, with its last value', async () => {
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    stockage.setItem('velaune:dossier:a', 'v1');
    stockage.setItem('velaune:bac', 'i1');
    await tick();
    expect(shell.envois).toEqual([{ 'velaune:dossier:a': 'v1', 'velaune:bac': 'i1' }]);

    // Three keystrokes while the first write is under way.
    stockage.setItem('velaune:dossier:a', 'v2');
    stockage.setItem('velaune:dossier:a', 'v3');
    stockage.removeItem('velaune:bac');
    await tick();
    expect(shell.envois).toHaveLength(1);
    await shell.repondre();
    expect(shell.envois[1]).toEqual({ 'velaune:dossier:a': 'v3', 'velaune:bac': null });
    await shell.repondre();
    expect(shell.disque).toEqual({ 'velaune:dossier:a': 'v3' });
    expect(stockage.getItem('velaune:dossier:a')).toBe('v3');
  });

  it('sends nothing for a value unchanged or the probe, and the later keys of a change in the next request', async () => {
    const shell = shellManuel({ 'orv:zoom-interface': '1.25' });
    const stockage = new StockageNatif({ 'orv:zoom-interface': '1.25' }, shell.pont);
    stockage.setItem('orv:zoom-interface', '1.25');
    stockage.setItem('__test_velaune__', '1');
    stockage.removeItem('__test_velaune__');
    await tick();
    expect(shell.envois).toEqual([]);
    expect(stockage.etat).toBe('enregistre');

    stockage.setItem('b', '1');
    await tick();
    stockage.setItem('c', '1');
    stockage.setItem('a', '1');
    stockage.setItem('c', '2');
    await shell.repondre();
    expect(Object.keys(shell.envois[1])).toEqual(['c', 'a']);
  });

  it('says saved only once the shell has answered the write of the last change', async () => {
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    const etats = suivreEtats(stockage);
    stockage.setItem('a', '1');
    expect(stockage.etat).toBe('enCours');
    await tick();
    stockage.setItem('a', '2');
    await shell.repondre();
    // The first write returned, the second is under way: not saved yet.
    expect(stockage.etat).toBe('enCours');
    await shell.repondre();
    expect(stockage.etat).toBe('enregistre');
    expect(etats).toEqual(['enCours', 'enregistre']);
  });

  it('after a failed write says so, keeps the keys waiting and sends them with the next change', async () => {
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    stockage.setItem('velaune:dossier:a', 'v1');
    stockage.setItem('velaune:bac', 'i1');
    await tick();
    await shell.repondre('No space left on device (os error 28)');
    expect(stockage.etat).toBe('echec');
    expect(shell.enCours()).toBe(0);
    // Memory keeps the change: the screens go on reading it.
    expect(stockage.getItem('velaune:dossier:a')).toBe('v1');

    stockage.setItem('velaune:dossier:b', 'w1');
    await tick();
    expect(shell.envois[1]).toEqual({
      'velaune:dossier:a': 'v1',
      'velaune:bac': 'i1',
      'velaune:dossier:b': 'w1',
    });
    await shell.repondre();
    expect(stockage.etat).toBe('enregistre');
    expect(shell.disque).toEqual({
      'velaune:dossier:a': 'v1',
      'velaune:bac': 'i1',
      'velaune:dossier:b': 'w1',
    });
  });

  it('retries at once when changes came during the failed write, with the newest value of a key', async () => {
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    stockage.setItem('a', '1');
    stockage.setItem('b', '1');
    await tick();
    stockage.setItem('b', '2');
    stockage.setItem('c', '1');
    await shell.repondre('disque plein');
    expect(shell.envois[1]).toEqual({ a: '1', b: '2', c: '1' });
    expect(stockage.etat).toBe('echec');
    await shell.repondre();
    expect(stockage.etat).toBe('enregistre');
  });

  it('on `vider`, sends a failed write again and resolves once the shell has answered', async () => {
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    stockage.setItem('a', '1');
    await tick();
    await shell.repondre('disque plein');
    const vide = stockage.vider();
    await tick();
    expect(shell.envois).toHaveLength(2);
    let fini: boolean | null = null;
    void vide.then((ok) => (fini = ok));
    await tick();
    expect(fini).toBeNull();
    await shell.repondre();
    expect(fini).toBe(true);
  });

  it('saves a record and its index with one request at a keystroke, the other records untouched', async () => {
    const shell = shellManuel();
    const dossiers = Array.from({ length: 300 }, (_, i) => ({
      id: `d${i}`,
      profil: { nom: `N${i}` },
      journal: [],
    }));
    const contenu: Record<string, string> = {};
    for (const d of dossiers) contenu[`velaune:dossier:${d.id}`] = JSON.stringify(d);
    contenu['velaune:bac'] = JSON.stringify({ schemaBac: 1, ids: dossiers.map((d) => d.id), actifId: 'd7' });
    const stockage = new StockageNatif(contenu, shell.pont);
    dossiers[7] = { ...dossiers[7], profil: { nom: 'N7x' } };
    expect(enregistrerDossiers(dossiers, 7, [], stockage)).toBe(true);
    await tick();
    expect(shell.envois).toEqual([{ 'velaune:dossier:d7': JSON.stringify(dossiers[7]) }]);
  });

  it("reads a record's snapshots from the shell when first needed, and takes them only then", async () => {
    const dossier = { id: 'a', profil: { nom: 'Martin' }, journal: [] };
    const ancien = { ...dossier, profil: { nom: 'Marti' } };
    const shell = shellManuel({ 'velaune:snap:a:1000': JSON.stringify(ancien) });
    const stockage = new StockageNatif({}, shell.pont, { differes: ['velaune:snap:'] });
    expect(prendreInstantane(dossier, { now: 200_000 }, stockage)).toBe(false);
    await tick();
    expect(stockage.getItem('velaune:snap:a:1000')).toBe(JSON.stringify(ancien));
    // Under five minutes after the stored one: not due.
    expect(prendreInstantane(dossier, { now: 200_000 }, stockage)).toBe(false);
    expect(prendreInstantane(dossier, { now: 301_000 }, stockage)).toBe(true);
    await tick();
    expect(shell.envois).toEqual([{ 'velaune:snap:a:301000': JSON.stringify(dossier) }]);
  });

  it('raises on reading a key the shell could not read, until it is written again', () => {
    const stockage = new StockageNatif({}, shellManuel().pont, { illisibles: ['velaune:dossier:x'] });
    expect(() => stockage.getItem('velaune:dossier:x')).toThrow();
    stockage.setItem('velaune:dossier:x', '{}');
    expect(stockage.getItem('velaune:dossier:x')).toBe('{}');
  });
});

describe('a shell storage met by another copy of this module', () => {
  it('is known as the shell’s, and waiting for its writes waits for the shell’s answer', async () => {
    vi.resetModules();
    const copie = await import('./stockageNatif');
    expect(copie.StockageNatif).not.toBe(StockageNatif);
    const shell = shellManuel();
    const stockage = new StockageNatif({}, shell.pont);
    expect(copie.estStockageNatif(stockage)).toBe(true);
    expect(copie.estStockageNatif(localStorage)).toBe(false);
    stockage.setItem('velaune:dossier:a', 'v1');
    let fini = false;
    const attente = copie.ecrituresTerminees(stockage).then((ecrit) => (fini = ecrit));
    await tick();
    expect(fini).toBe(false);
    await shell.repondre();
    await attente;
    expect(fini).toBe(true);
    expect(shell.disque).toEqual({ 'velaune:dossier:a': 'v1' });
  });
});
