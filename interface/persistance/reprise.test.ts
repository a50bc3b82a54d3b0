import { afterEach, describe, expect, it } from 'vitest';
import { installerPontFactice } from '../../tests/outils/pontFactice';
import { identifierDossier, marquerRevision, nouveauDossier } from '../modele/dossier';
import { chargerDossiers } from './dossiers';
import { preparerStockage } from './preparationStockage';
import { fusionnerReprise } from './reprise';
import { installerStockage } from '../services/stockage';
import { StockageMemoire } from './stockageMemoire';
import type { PontStockage } from './stockageNatif';

afterEach(() => {
  delete globalThis.__ORV_NATIF__;
  installerStockage(null);
});

/** A record as the wizard leaves it, then `n` edits, each stamped a second apart. */
function dossierEdite(nom: string, n: number, depart = Date.UTC(2025, 0, 1)) {
  let dossier: Record<string, unknown> = identifierDossier(nouveauDossier({ prenom: nom, nom: 'Durand' }), {
    maintenant: () => new Date(depart),
  });
  dossier = { ...dossier, id: `id-${nom}` };
  for (let i = 1; i <= n; i++) {
    const suivant = { ...dossier, journal: [...(dossier.journal as unknown[]), { texte: `note ${i}` }] };
    dossier = marquerRevision(dossier, suivant, { maintenant: () => new Date(depart + i * 1000) });
  }
  return dossier;
}

const cle = (d: Record<string, unknown>) => `velaune:dossier:${String(d.id)}`;
const index = (ids: string[], actifId: string | null = null) =>
  JSON.stringify({ schemaBac: 1, ids, actifId });

/** The shell's storage held in memory, with the mirror file beside it. */
function shell(miroir: string | null, disque: Record<string, string> = {}) {
  installerPontFactice({ lire_espace_durable: () => miroir });
  const pont: PontStockage = {
    lire: (prefixes) =>
      Promise.resolve({
        cles: Object.fromEntries(
          Object.entries(disque).filter(([c]) => prefixes.some((p) => c.startsWith(p))),
        ),
        illisibles: [],
      }),
    ecrire: (ecritures) => {
      for (const [c, v] of Object.entries(ecritures)) {
        if (v === null) delete disque[c];
        else disque[c] = v;
      }
      return Promise.resolve({ ecrites: Object.keys(ecritures).length });
    },
  };
  return { disque, pont };
}

describe('the carry-over of older storage', () => {
  it('keeps each record in its newest version, from the web view or from the mirror', () => {
    const aLocal = dossierEdite('a', 5);
    const aMiroir = dossierEdite('a', 3);
    const bLocal = dossierEdite('b', 1);
    const bMiroir = dossierEdite('b', 4);
    const local = {
      [cle(aLocal)]: JSON.stringify(aLocal),
      [cle(bLocal)]: JSON.stringify(bLocal),
      'velaune:bac': index(['id-a', 'id-b'], 'id-b'),
      'orv:zoom-interface': '1.25',
    };
    const miroir = {
      [cle(aMiroir)]: JSON.stringify(aMiroir),
      [cle(bMiroir)]: JSON.stringify(bMiroir),
      'velaune:bac': index(['id-b', 'id-a']),
      'orv:zoom-interface': '1.5',
    };
    const fusion = fusionnerReprise({}, local, miroir);
    expect(JSON.parse(fusion[cle(aLocal)]).revision).toBe(5);
    expect(JSON.parse(fusion[cle(bLocal)]).revision).toBe(4);
    expect(JSON.parse(fusion['velaune:bac'])).toEqual({
      schemaBac: 1,
      ids: ['id-a', 'id-b'],
      actifId: 'id-b',
    });
    expect(fusion['orv:zoom-interface']).toBe('1.25');
  });

  it('brings back what only the mirror holds, except the tombstoned records of either side', () => {
    const a = dossierEdite('a', 2);
    const mort = dossierEdite('mort', 1);
    const supprimeIci = dossierEdite('supprime', 1);
    const local = {
      'velaune:bac': index(['id-a']),
      'velaune:tombes': '["id-supprime"]',
      'velaune:snap:id-a:1700000000000': JSON.stringify(a),
      vl_langue: 'de',
    };
    const miroir = {
      [cle(a)]: JSON.stringify(a),
      [cle(mort)]: JSON.stringify(mort),
      [cle(supprimeIci)]: JSON.stringify(supprimeIci),
      'velaune:avant:id-mort': JSON.stringify(mort),
      'velaune:bac': index(['id-a', 'id-mort', 'id-supprime']),
      'velaune:tombes': '["id-mort"]',
      'velaune:racine-coffre': '/home/u/Coffre',
      // Kept out of the mirror: never taken from it.
      'orv:corbeille:v1': '[]',
    };
    const fusion = fusionnerReprise({}, local, miroir);
    expect(Object.keys(fusion).sort()).toEqual([
      'velaune:bac',
      cle(a),
      'velaune:racine-coffre',
      'velaune:snap:id-a:1700000000000',
      'velaune:tombes',
      'vl_langue',
    ]);
    expect(JSON.parse(fusion['velaune:bac']).ids).toEqual(['id-a']);
    expect(JSON.parse(fusion['velaune:tombes'])).toEqual(['id-supprime', 'id-mort']);
  });

  it('never loses a record the web view holds, even one the mirror tombstoned since', () => {
    const rendu = dossierEdite('rendu', 2);
    const fusion = fusionnerReprise(
      {},
      { [cle(rendu)]: JSON.stringify(rendu), 'velaune:bac': index(['id-rendu']) },
      { 'velaune:tombes': '["id-rendu"]', 'velaune:bac': index([]) },
    );
    expect(fusion[cle(rendu)]).toBe(JSON.stringify(rendu));
    expect(JSON.parse(fusion['velaune:bac']).ids).toEqual(['id-rendu']);
    expect(JSON.parse(fusion['velaune:tombes'])).toEqual([]);
  });

  it('keeps what an earlier carry-over cut short already wrote, unless older', () => {
    const ecrit = dossierEdite('a', 6);
    const vieux = dossierEdite('a', 2);
    const fusion = fusionnerReprise(
      { [cle(ecrit)]: JSON.stringify(ecrit), 'orv:zoom-interface': '2' },
      { [cle(vieux)]: JSON.stringify(vieux), 'orv:zoom-interface': '1.25' },
      null,
    );
    expect(JSON.parse(fusion[cle(ecrit)]).revision).toBe(6);
    expect(fusion['orv:zoom-interface']).toBe('2');
  });
});

describe('preparerStockage', () => {
  const caseload = (n: number) => Array.from({ length: n }, (_, i) => dossierEdite(`p${i}`, 1 + (i % 4)));

  it('carries a profile holding both over into the shell, leaves both as they were, and only once', async () => {
    const dossiers = caseload(200);
    const webView = new StockageMemoire();
    // The web view lost the second half (its quota), the mirror holds older versions of the first.
    for (const d of dossiers.slice(0, 100)) webView.setItem(cle(d), JSON.stringify(d));
    webView.setItem('velaune:bac', index(dossiers.slice(0, 100).map((d) => String(d.id))));
    const miroir: Record<string, string> = { 'velaune:bac': index(dossiers.map((d) => String(d.id))) };
    const versionsMiroir = dossiers.map((_, i) => dossierEdite(`p${i}`, 1));
    for (const d of versionsMiroir) miroir[cle(d)] = JSON.stringify(d);
    const attendu = dossiers.map((d, i) => [d.id, i < 100 ? d.revision : 1]);
    const avantWebView = webView.contenu();
    const texteMiroir = JSON.stringify(miroir);
    const { disque, pont } = shell(texteMiroir);

    const stockage = await preparerStockage(pont, webView);
    expect(stockage).not.toBeNull();
    expect(await stockage!.vider()).toBe(true);
    // The marker follows in a request of its own.
    expect(await stockage!.vider()).toBe(true);
    expect(disque['orv:reprise-stockage']).toBe('1');
    const lus = chargerDossiers(stockage!);
    expect(lus.dossiers.map((d) => [d.id, d.revision])).toEqual(attendu);
    expect(webView.contenu()).toEqual(avantWebView);

    // The next start reads the shell alone: a change in the web view no longer counts.
    webView.setItem('orv:zoom-interface', '3');
    const relu = await preparerStockage(shell(texteMiroir, disque).pont, webView);
    expect(relu!.getItem('orv:zoom-interface')).toBeNull();
    expect(chargerDossiers(relu!).dossiers).toHaveLength(200);
  });

  it('carries a profile holding only the mirror over into the shell', async () => {
    const dossiers = caseload(120);
    const miroir: Record<string, string> = { 'velaune:bac': index(dossiers.map((d) => String(d.id))) };
    for (const d of dossiers) miroir[cle(d)] = JSON.stringify(d);
    miroir['velaune:dossier-pro'] = JSON.stringify({ id: 'pro', pro: true, profil: {} });
    const { disque, pont } = shell(JSON.stringify(miroir));
    const stockage = await preparerStockage(pont, new StockageMemoire());
    await stockage!.vider();
    await stockage!.vider();
    for (const d of dossiers) expect(JSON.parse(disque[cle(d)]).revision).toBe(d.revision);
    expect(disque['velaune:dossier-pro']).toBe(miroir['velaune:dossier-pro']);
    expect(disque['orv:reprise-stockage']).toBe('1');
  });

  it('leaves the marker unwritten when the mirror file could not be read, so the next start tries again', async () => {
    const d = dossierEdite('a', 1);
    const webView = new StockageMemoire({ [cle(d)]: JSON.stringify(d), 'velaune:bac': index(['id-a']) });
    const { disque, pont } = shell(null);
    installerPontFactice({
      lire_espace_durable: () => {
        throw new Error('Permission denied (os error 13)');
      },
    });
    const stockage = await preparerStockage(pont, webView);
    await stockage!.vider();
    await stockage!.vider();
    expect(disque[cle(d)]).toBe(JSON.stringify(d));
    expect(disque['orv:reprise-stockage']).toBeUndefined();
  });

  it('keeps the web view in use when the shell cannot give its storage', async () => {
    installerPontFactice({});
    const pont: PontStockage = {
      lire: () => Promise.reject(new Error('Command lire_stockage not found')),
      ecrire: () => Promise.reject(new Error('no')),
    };
    expect(await preparerStockage(pont, new StockageMemoire())).toBeNull();
  });
});
