// The calendar, debts and contracts screens, the recap panel and printing in the
// real program: a realistic record in the web view's storage, opened from the
// station, each screen reached through its tab and drawn by the real web view
// (captures kept); an instalment ticked on the calendar shows paid on the debts
// screen; copying falls back to a selected text when the web view refuses the
// clipboard; a printable page is printed to PDF through the desktop's print dialog.

import { execFile, spawn } from 'node:child_process';
import { existsSync, mkdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { promisify } from 'node:util';
import {
  attendreFinProgramme,
  capturePdf,
  environnement,
  executable,
  fermerProgramme,
  nouveauPersonnel,
  ouvrirProgramme,
  racineDepot,
  validerDialogueImpression,
} from './harnais.mjs';
import { dossierExemple } from '../navigateur/dossierCourriers.mjs';
import { paquetDe } from '../navigateur/paquet.mjs';

const executer = promisify(execFile);
const CAPTURES = join(racineDepot, 'build/captures');
// The program runs on the real clock: the record is dated around today.
const DOSSIER = dossierExemple(new Date());

let personnel;
let pilote;

before(async () => {
  mkdirSync(CAPTURES, { recursive: true });
  ({ personnel, pilote } = await ouvrirProgramme({
    plus: { ORV_TEST_ID_APPLICATION: 'fr.orv-lumesse.essai-courriers' },
  }));
  await pilote.recharger(
    `const d = arguments[0];
     localStorage.setItem('vl_avertissement_v1', '1');
     localStorage.setItem('velaune:bac', JSON.stringify({ schemaBac: 1, ids: [d.id], actifId: d.id }));
     localStorage.setItem('velaune:dossier:' + d.id, JSON.stringify(d));`,
    [DOSSIER],
  );
});

after(() => fermerProgramme({ personnel, pilote }));

async function garderCapture(nom) {
  writeFileSync(join(CAPTURES, `${nom}.png`), await pilote.capture());
}

/**
 * Runs \`corps\` in the page with helpers that act as a person would: \`cliquer(nom)\`
 * presses the button of that accessible name or text (waiting for it to show),
 * \`attendreQue(f)\` waits until f() is true, \`enregistre()\` is the record as the
 * frame last saved it.
 */
function dans(corps, args = []) {
  return pilote.executerAsync(
    `const pause = () => new Promise((r) => setTimeout(r, 50));
     const attendreQue = async (f, quoi) => {
       for (let i = 0; i < 200; i++) { const v = f(); if (v) return v; await pause(); }
       throw new Error('attendu en vain : ' + quoi);
     };
     const nom = (b) => b.getAttribute('aria-label') || b.textContent.trim();
     const cliquer = async (n) =>
       (await attendreQue(() => [...document.querySelectorAll('button, [role=button]')].find((b) => nom(b) === n || nom(b).startsWith(n + ' :')), n)).click();
     const texte = () => document.body.innerText;
     const enregistre = () => JSON.parse(localStorage.getItem('velaune:dossier:' + arguments[0]));
     ${corps}`,
    [DOSSIER.id, ...args],
  );
}

describe('calendar, debts and contracts in the real window, through the frame', () => {
  it('opens the record and draws each screen from its tab', async () => {
    for (const [ecran, onglets, repere] of [
      ['calendrier', ['Mon calendrier'], 'Ce qui arrive'],
      ['dettes', ['Mon calendrier', 'Dettes & plans'], 'Dettes & échéanciers'],
      ['contrats', ['Mes documents', 'Contrats & abonnements'], 'Mes contrats'],
    ]) {
      const vu = await dans(
        `const [, onglets, repere] = arguments;
         if (!document.querySelector('.tab.on')) await cliquer('Ouvrir le dossier de Sarah LEFÈVRE');
         for (const o of onglets) await cliquer(o);
         await attendreQue(() => [...document.querySelectorAll('h2')].some((h) => h.textContent.startsWith(repere)), repere);
         await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100)));
         return texte();`,
        [onglets, repere],
      );
      assert.match(vu, new RegExp(repere));
      await garderCapture(`programme-${ecran}`);
    }
  });

  it('ticks an instalment in the calendar, and the debts screen shows it paid', async () => {
    const r = await dans(`
      await cliquer('Mon calendrier');
      await cliquer('Ce qui arrive');
      // The first unpaid instalment, the third of the plan.
      await cliquer('Marquer payée : Mensualité · Trésor public (100,00 €)');
      await attendreQue(() => enregistre().dettes[0].echeancier[2].fait, 'la mensualité enregistrée');
      await cliquer('Dettes & plans');
      await attendreQue(() => texte().includes('3/12 mensualités réglées'), 'le résumé de la dette');
      return enregistre().dettes[0].echeancier.map((m) => m.fait);`);
    assert.deepEqual(r, [true, true, true, false, false, false, false, false, false, false, false, false]);
  });
});

describe('copying in the real window', () => {
  // The recap panel, shown over the frame's page as the screens that print will show it.
  before(async () => {
    const { script, css } = await paquetDe('entreeCourriers.tsx', 'PaquetCourriers');
    await pilote.executer(
      `${script}\n;const s = document.createElement('style'); s.textContent = arguments[0]; document.head.appendChild(s); return true;`,
      [css],
    );
  });

  const copier = (texte, refuser) =>
    pilote.executerAsync(
      `const [texte, refuser] = arguments;
       if (refuser) {
         // The clipboard refusing the page, as the web view does when it is not allowed.
         navigator.clipboard.writeText = () => Promise.reject(new DOMException('refusé', 'NotAllowedError'));
       }
       globalThis.__courriers.montrerRecap('Récap du rendez-vous', texte);
       const bouton = () => [...document.querySelectorAll('#hote-essai button')].find((b) => b.textContent === 'Copier le récap');
       for (let i = 0; i < 100 && !bouton(); i++) await new Promise((r) => setTimeout(r, 50));
       bouton().click();
       const statut = () => document.querySelector('#hote-essai [role=status]').textContent.trim();
       for (let i = 0; i < 60 && !statut(); i++) await new Promise((r) => setTimeout(r, 50));
       const z = document.querySelector('#hote-essai textarea');
       // The panel focuses and selects its text once it has drawn it, after its status
       // shows: on a loaded machine, some frames later.
       for (let i = 0; i < 60 && z && document.activeElement !== z; i++) await new Promise((r) => setTimeout(r, 50));
       return {
         pilule: statut(),
         zone: z && { valeur: z.value, focus: document.activeElement === z, selection: [z.selectionStart, z.selectionEnd] },
         pressePapiers: refuser ? null : await navigator.clipboard.readText(),
       };`,
      [texte, refuser],
    );
  const texte = 'Reste à vivre : 512 €\nDettes : 1 000 €';

  it("copies the recap into the desktop's clipboard", async () => {
    assert.deepEqual(await copier(texte, false), { pilule: 'Copié', zone: null, pressePapiers: texte });
  });

  it('falls back to the text selected when the clipboard refuses it', async () => {
    assert.deepEqual(await copier(texte, true), {
      pilule: 'Sélectionné : copiez avec Ctrl+C',
      zone: { valeur: texte, focus: true, selection: [0, texte.length] },
      pressePapiers: null,
    });
    await garderCapture('programme-recap-selection');
  });
});

describe('printing in the real window', () => {
  // A plain run of the program (a view driven by WebDriver gets no print dialog):
  // the page prints once it is loaded, then closes the window when the frame is gone.
  it('prints a page to PDF through the print dialog, with its header band and footer', async () => {
    const imprimeur = nouveauPersonnel();
    const sortie = join(imprimeur.home, 'impression.pdf');
    const script = join(imprimeur.home, 'imprimer.js');
    const { script: paquet } = await paquetDe('entreeCourriers.tsx', 'PaquetCourriers');
    writeFileSync(
      script,
      `${paquet}
;(() => {
  const c = globalThis.__courriers;
  c.imprimerHtml(c.pageImpression('Récapitulatif du rendez-vous', 'Famille Lefèvre · avril 2026',
    '<h2>Ce qui reste chaque mois</h2><table><tr><th>Mois</th><th class="num">Reste à vivre</th></tr>' +
    '<tr><td>Mars 2026</td><td class="num">512,40 €</td></tr></table><p>' + c.echapperHtml('Note : <à voir>') + '</p>'));
  const fin = setInterval(() => {
    if (document.querySelector('iframe')) return;
    clearInterval(fin);
    window.__ORV_NATIF__.invoquer('plugin:window|destroy', {});
  }, 200);
})();`,
    );
    const programme = spawn(executable, [], {
      env: environnement(imprimeur, {
        ORV_AUTOMATISATION: '',
        ORV_TEST_SCRIPT: script,
        ORV_TEST_IMPRESSION: sortie,
      }),
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let journal = '';
    programme.stdout.on('data', (d) => (journal += d));
    programme.stderr.on('data', (d) => (journal += d));
    const fini = new Promise((ok) => programme.on('exit', (code) => ok(code)));
    const garde = setTimeout(() => programme.kill('SIGKILL'), 90000);
    try {
      await validerDialogueImpression();
      assert.equal(await fini, 0, journal);
    } finally {
      clearTimeout(garde);
      programme.kill('SIGKILL');
    }
    assert.ok(existsSync(sortie), `pas de PDF imprimé : ${journal}`);
    const { stdout: texte } = await executer('pdftotext', ['-layout', sortie, '-']);
    assert.match(texte, /ORV Lumesse\s+orv-lumesse\.fr/);
    assert.match(texte, /Récapitulatif du rendez-vous/);
    assert.match(texte, /Mars 2026\s+512,40 €/);
    assert.match(texte, /Note : <à voir>/);
    assert.match(
      texte.replace(/\s+/g, ' '),
      /Document de préparation établi à partir de mes saisies via ORV Lumesse · aucun calcul d'impôt ni de droits, aucune valeur de déclaration : l'administration fait foi\. · orv-lumesse\.fr/,
    );
    // The page alone is printed, not the window's own page.
    assert.doesNotMatch(texte, /Un seul fil|Ce qui arrive/);
    assert.ok(statSync(await capturePdf(sortie, 'programme-impression')).size > 1000);
    await attendreFinProgramme(imprimeur.home);
    imprimeur.supprimer();
  });
});
