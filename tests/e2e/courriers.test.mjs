// The calendar, debts and contracts screens, the recap panel and printing in the
// real program: the screens drawn by its web view on a realistic record (captures
// kept), copying that falls back to a selected text when the web view refuses the
// clipboard, and a printable page printed to PDF through the desktop's print dialog.

import { execFile, spawn } from 'node:child_process';
import { existsSync, mkdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { promisify } from 'node:util';
import {
  attendreFinProgramme,
  environnement,
  executable,
  nouveauPersonnel,
  Pilote,
  racineDepot,
} from './harnais.mjs';
import { paquetDe } from '../navigateur/paquet.mjs';

const executer = promisify(execFile);
const CAPTURES = join(racineDepot, 'build/captures');
const MAINTENANT = '2026-04-15T10:00:00';

let personnel;
let pilote;

before(async () => {
  mkdirSync(CAPTURES, { recursive: true });
  personnel = nouveauPersonnel();
  pilote = await Pilote.demarrer(environnement(personnel));
  await pilote.ouvrir();
  const { script, css } = await paquetDe('entreeCourriers.tsx', 'PaquetCourriers');
  await pilote.executer(
    `${script}\n;const s = document.createElement('style'); s.textContent = arguments[0]; document.head.appendChild(s); return true;`,
    [css],
  );
});

after(async () => {
  await pilote?.arreter();
  personnel?.supprimer();
});

async function garderCapture(nom) {
  writeFileSync(join(CAPTURES, `${nom}.png`), await pilote.capture());
}

describe('calendar, debts and contracts in the real window', () => {
  for (const [ecran, repere] of [
    ['calendrier', 'Ce qui arrive'],
    ['dettes', 'Dettes & échéanciers'],
    ['contrats', 'Mes contrats'],
  ]) {
    it(`draws the ${ecran} screen on a realistic record`, async () => {
      const texte = await pilote.executerAsync(
        `globalThis.__courriers.montrerEcran(arguments[0], { maintenant: arguments[1] });
         await new Promise((r) => setTimeout(r, 300));
         return document.getElementById('hote-essai').textContent;`,
        [ecran, MAINTENANT],
      );
      assert.match(texte, new RegExp(repere));
      await garderCapture(`programme-${ecran}`);
    });
  }

  it('ticks an instalment in the calendar, and the debts screen shows it paid', async () => {
    const r = await pilote.executerAsync(
      `const c = globalThis.__courriers;
       c.montrerEcran('calendrier', { maintenant: arguments[0] });
       await new Promise((r) => setTimeout(r, 200));
       const bouton = [...document.querySelectorAll('button')].find((b) =>
         (b.getAttribute('aria-label') || '').startsWith('Marquer payée : Mensualité · Trésor public'));
       bouton.click();
       await new Promise((r) => setTimeout(r, 100));
       return c.dossierCourant().dettes[0].echeancier.map((m) => m.fait);`,
      [MAINTENANT],
    );
    assert.deepEqual(r, [true, true, true, false, false, false, false, false, false, false, false, false]);
  });
});

describe('copying in the real window', () => {
  const copier = (texte, refuser) =>
    pilote.executerAsync(
      `const [texte, refuser] = arguments;
       if (refuser) {
         // The clipboard refusing the page, as the web view does when it is not allowed.
         navigator.clipboard.writeText = () => Promise.reject(new DOMException('refusé', 'NotAllowedError'));
       }
       globalThis.__courriers.montrerRecap('Récap du rendez-vous', texte);
       await new Promise((r) => setTimeout(r, 100));
       [...document.querySelectorAll('button')].find((b) => b.textContent === 'Copier le récap').click();
       const statut = () => document.querySelector('[role=status]').textContent.trim();
       for (let i = 0; i < 60 && !statut(); i++) await new Promise((r) => setTimeout(r, 50));
       const z = document.querySelector('textarea');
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
      const { stdout } = await executer('timeout', [
        '60',
        'xdotool',
        'search',
        '--sync',
        '--onlyvisible',
        '--name',
        '^(Print|Imprimer)$',
      ]);
      const dialogue = stdout.trim().split('\n')[0];
      await executer('xdotool', ['windowactivate', '--sync', dialogue]);
      await executer('xdotool', ['key', '--window', dialogue, 'Return']);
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
    await executer('pdftoppm', [
      '-png',
      '-r',
      '70',
      '-f',
      '1',
      '-l',
      '1',
      '-singlefile',
      sortie,
      join(CAPTURES, 'programme-impression'),
    ]);
    assert.ok(statSync(join(CAPTURES, 'programme-impression.png')).size > 1000);
    await attendreFinProgramme(imprimeur.home);
    imprimeur.supprimer();
  });
});
