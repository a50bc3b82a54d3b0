// A person's path in the real program, from a fresh HOME: the terms, a record made
// through the wizard's four steps, then on it the first item of each kind, each through
// its own screen and dialog (an income line in guided and in quick entry, a received
// letter, a child in alternating custody, a charge, a document dropped on the window and,
// on the first record, one picked in the native dialog, a debt with its
// plan, a contract, an envelope, a dated note, an organisation, a person accompanying,
// an appointment, a letter from a template, a share); then the same on a record made by
// "passer l'assistant" and on one loaded from a minimal file ({"profil":{}}). None of
// these records holds the fields yet: the first debt or contract is where a new record
// used to fail. A restart then finds every item in storage (read by the program's own
// persistence modules) and on its screen.
//
// A view driven by WebDriver keeps its storage in memory only: each step is a plain run
// of the program given a script (ORV_TEST_SCRIPT) that drives the page as a person does
// and writes its result into a file.

import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  attendre,
  environnement,
  fenetresVisibles,
  lancer,
  nouveauPersonnel,
  OUTILS_PAGE,
  scriptResultat,
  taperDansDialogue,
  touchesChemin,
} from './harnais.mjs';
import { paquetPersistance } from '../navigateur/paquetPersistance.mjs';

// Page helpers: the harness's waits, clicks and typing, and this path's own.
const OUTILS = `${OUTILS_PAGE}
// "Ouvrir le dossier de Mon dossier", "Ouvrir le dossier d'Awa TRAORÉ".
const carte = (nom) =>
  [...document.querySelectorAll('[aria-label^="Ouvrir le dossier d"]')].find((e) =>
    /^Ouvrir le dossier d(e |')/.test(e.getAttribute('aria-label')) && e.getAttribute('aria-label').endsWith(nom));
const ouvrirCarte = async (nom) =>
  (await attendreQue(() => carte(nom), 15000, () => 'carte ' + nom + ' parmi ' + [...document.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label')).join(' | '))).click();
const ecran = async (groupe, sousOnglet) => {
  await cliquer(groupe);
  if (sousOnglet) await cliquer(sousOnglet);
  await pause(100);
};
// The records as the program reads them from its storage: inside the program, the
// shell's (the bundle's own modules would read the web view's, left empty).
const stockes = () => p.chargerDossiers(window.__ORV_STOCKAGE__).dossiers;
`;

// What each record gets, through its screens.
const ITEMS = `
const poserItems = async (suffixe) => {
  const erreurs = [];
  window.addEventListener('error', (e) => erreurs.push(String(e.message)));
  window.addEventListener('unhandledrejection', (e) => erreurs.push(String(e.reason && e.reason.message || e.reason)));

  // An income line through the guided dialog, then one in quick entry.
  const ouvrirSaisie = async () => {
    await ecran('Saisie');
    (await attendreQue(() => [...document.querySelectorAll('button')].find((b) => b.textContent.includes("J'ai reçu un paiement")))).click();
    return attendreQue(() => document.querySelector('[role="dialog"] [aria-label="Sources de revenu"]')?.closest('[role="dialog"]'));
  };
  const salaire = async (dlg, brut, net) => {
    dlg = document.querySelector('[role="dialog"]') ?? dlg;
    // A record that declared no income kind offers salaries among all the sources.
    const chipSalaire = () =>
      [...dlg.querySelector('[aria-label="Sources de revenu"]').querySelectorAll('button')].find((b) =>
        b.textContent.trim().startsWith('Salaire'),
      );
    if (!chipSalaire()) await cliquer('Voir toutes les sources', dlg);
    (await attendreQue(chipSalaire)).click();
    const montant = () => document.querySelector('[role="dialog"] input[aria-label$="Premier montant, en euros"]');
    await pause(200);
    if (!montant()) await cliquer('Suivant →', dlg);
    poser(await attendreQue(montant, 15000, () => 'montant, dialogue : ' + (document.querySelector('[role="dialog"]')?.innerText ?? 'aucun')), brut);
    poser(document.querySelector('[role="dialog"] input[aria-label$="Net reçu, en euros"]'), net);
    dlg = document.querySelector('[role="dialog"]');
    for (let i = 0; i < 5 && !bouton('Enregistrer', dlg); i++) await cliquer('Suivant →', dlg);
    await cliquer('Enregistrer', dlg);
    await attendreQue(() => !document.querySelector('[role="dialog"] [aria-label="Sources de revenu"]'));
  };
  await salaire(await ouvrirSaisie(), '2100', '1600');
  await ecran('Saisie');
  await cliquer('Rapide');
  const rapide = await ouvrirSaisie();
  await salaire(rapide, '900', '700');

  // A letter received, noted from the journal.
  await ecran('Saisie');
  await cliquer("J'ai reçu un document");
  const recu = await attendreQue(() => document.querySelector('[role="dialog"][aria-label="J\\'ai reçu un document"]') ?? [...document.querySelectorAll('[role="dialog"]')].find((d) => d.textContent.includes('Titre du document')));
  const titreRecu = await attendreQue(() => recu.querySelector('input[aria-label="Titre du document"]') ?? champ('Titre du document', recu));
  poser(titreRecu, 'Avis CAF ' + suffixe);
  await cliquer('Enregistrer', recu);
  await attendreQue(() => !recu.isConnected || !document.body.contains(titreRecu));

  // A child arriving this month, in alternating custody: the custody lives in periods.
  await ecran('Mon foyer');
  // A record without a household yet first has it described.
  await attendreQue(() => bouton('Ajouter un enfant') || bouton('Décrire la composition du foyer'));
  if (!bouton('Ajouter un enfant')) await cliquer('Décrire la composition du foyer');
  await cliquer('Ajouter un enfant');
  const arrivee = await dialogue('Depuis quand cette personne vit-elle au foyer ?');
  (await attendreQue(() => [...arrivee.querySelectorAll('label')].find((l) => l.textContent.trim().startsWith('Elle est arrivée au foyer en')))).querySelector('input').click();
  await cliquer('Ajouter', arrivee);
  const membre = await attendreQue(() => [...document.querySelectorAll('[role="dialog"]')].find((d) => d.querySelector('select') && champ('Prénom', d)));
  await taper('Prénom', 'Lina', membre);
  await taper('Mode de garde', 'alternee', membre);
  await cliquer('Terminé', membre);
  await voit('Lina');

  // A charge of the household's own.
  await ecran('Mon net', 'Mon reste à vivre');
  (await attendreQue(() => document.querySelector('#net-sec-reste button.cc-ajouter'))).click();
  const nommer = await attendreQue(() => [...document.querySelectorAll('input[aria-label="Nommer…"]')].find((i) => i.value === ''));
  const carteCharge = nommer.closest('.cc-case');
  poser(nommer, 'Assurance ' + suffixe);
  await pause(200);
  poser(await attendreQue(() => carteCharge.querySelector('.cc-montant input')), '45');
  await pause(200);

  // A document dropped on the window, classified.
  await ecran('Mes documents');
  await attendreQue(() => document.body.innerText.includes('Documents/ORV Lumesse'));
  window.__ORV_NATIF__.__recevoir('fenetre:glisser-deposer', { type: 'drop', chemins: [document.__pdf] });
  const classement = await dialogue('avis_imposition_2024.pdf');
  await cliquer('Classer ce document', classement);
  await voit('avis_imposition_2024.pdf');
  // On the first record, one more picked in the native open dialog (the test answers it).
  if (suffixe === 'assistant') {
    await cliquer('Ajouter un document');
    const choisi = await attendreQue(() => [...document.querySelectorAll('[role="dialog"]')].find((d) => d.textContent.includes('releve_banque_2025.pdf')), 90000, () => 'le document choisi');
    await cliquer('Classer ce document', choisi);
    await voit('releve_banque_2025.pdf');
  }

  await ecran('Mon calendrier', 'Dettes & plans');
  await cliquer('Poser une dette et son échéancier');
  await taper('Créancier', 'Trésorerie ' + suffixe);
  await taper('Dette totale (€)', '600');
  await taper('Mensualité envisagée (€)', '100');
  await cliquer("Créer l'échéancier");
  await voit('Trésorerie ' + suffixe);

  await ecran('Mes documents', 'Contrats & abonnements');
  await cliquer('Ajouter un contrat');
  const fiche = await dialogue('Fournisseur');
  await taper('Fournisseur', 'Éco Énergie ' + suffixe, fiche);
  await taper('Réf. client', 'EE-' + suffixe, fiche);
  await cliquer('Ajouter', fiche);
  await attendreQue(() => !document.querySelector('[role="dialog"]') || ![...document.querySelectorAll('[role="dialog"]')].some((d) => d.textContent.includes('Fournisseur')));
  await voit('Éco Énergie ' + suffixe);

  await ecran('Mon net', 'Mes enveloppes');
  const forme = await attendreQue(() => [...document.querySelectorAll('form')].find((f) => f.textContent.includes('Vacances / week-end')));
  await taper('Nom des vacances', 'Juillet', forme);
  await taper('Budget', '600', forme);
  await cliquer("Créer l'enveloppe", forme);
  await voit('Vacances (Juillet)');

  await ecran('Mes accompagnants', 'Notes datées');
  await cliquer('Ajouter une note datée');
  const note = await attendreQue(() => document.querySelector('textarea[aria-label^="Ce qui a été dit"]'));
  poser(note, 'Rendez-vous ' + suffixe);

  await ecran('Mes organismes');
  await cliquer('Ajouter un organisme');
  await taper('Nom', 'Mairie ' + suffixe);
  await pause(300);

  await ecran('Mes accompagnants');
  await cliquer('Enregistrer mon assistante sociale');
  await taper('Nom', 'Mme Martin ' + suffixe);
  await pause(300);

  await ecran('Mon calendrier', 'Ce qui arrive');
  const editeur = (await attendreQue(() =>
    [...document.querySelectorAll('h2')].find((h) => h.textContent.trim() === 'Poser un rendez-vous ou un rappel'))).closest('section, form, .card');
  await taper('Titre', 'RDV CAF ' + suffixe, editeur);
  await taper('Date', (new Date().getFullYear() + 1) + '-03-15', editeur);
  await cliquer('Ajouter', editeur);
  await voit('RDV CAF ' + suffixe);

  // A letter from a template, put in the sent-letters log.
  await ecran('Mes démarches', 'Courriers');
  (await attendreQue(() => [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith('Nouveau courrier')))).click();
  (await attendreQue(() => document.querySelector('.courriers-dest'))).click();
  const motif = await attendreQue(() => document.querySelector('.courriers-chips .chip'));
  const objet = motif.textContent.trim();
  motif.click();
  await attendreQue(() => document.querySelector('.editeur-zone'));
  await cliquer('Consigner au journal');
  await pause(300);

  // A share for the social worker, to be read only: the file goes to the Downloads folder.
  await ecran('Partage & droits');
  (await attendreQue(() => document.querySelector('.pt-carte') && bouton('Partager mon dossier', document.querySelector('.pt-carte')))).click();
  const compositeur = (await attendreQue(() => document.querySelector('.modale-carte .ptg'))).closest('.modale-carte');
  await cliquer('Assistante sociale', compositeur);
  await pause(100);
  [...compositeur.querySelectorAll('.ptg-trace input[type="radio"]')][1].click();
  await pause(100);
  [...compositeur.querySelectorAll('.btn.pri')].find((b) => b.textContent.trim().startsWith('Créer le fichier')).click();
  const partage = await attendreQue(() => compositeur.querySelector('.ptg-statut')?.textContent);
  await cliquer('Fermer', compositeur);
  return { erreurs, objet, partage };
};
`;

const personnel = nouveauPersonnel();
after(() => personnel.supprimer());
const PDF = join(personnel.home, 'avis_imposition_2024.pdf');
const RELEVE = join(personnel.home, 'releve_banque_2025.pdf');
writeFileSync(RELEVE, '%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
writeFileSync(PDF, '%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
let paquet;
before(async () => {
  paquet = (await paquetPersistance()).script;
});

/** Answers the native open dialog "Ajouter un document" with `chemin`, as a person types it. */
async function repondreDialogueOuverture(env, chemin, fini) {
  let id = null;
  while (!id && !fini.oui) {
    [id] = fenetresVisibles(env, '^Ajouter un document$');
    if (!id) await attendre(200);
  }
  if (id) await taperDansDialogue(env, id, touchesChemin(chemin));
}

let etape = 0;
/** Runs the program once with `corps` (an async function body) and gives what it returned. */
async function executerDansLeProgramme(corps, { choisir = null } = {}) {
  etape++;
  const sortie = join(personnel.home, `parcours-${etape}.json`);
  const script = join(personnel.home, `parcours-${etape}.js`);
  // The page's error stacks do not carry the message: both are kept.
  const corpsEntier = `document.__pdf = ${JSON.stringify(PDF)};${OUTILS}${ITEMS}
    try { ${corps} } catch (e) { return { erreur: String(e && e.message) + ' ' + String(e && e.stack) }; }`;
  writeFileSync(script, scriptResultat({ paquet, corps: corpsEntier, sortie }));
  const env = environnement(personnel, { ORV_AUTOMATISATION: '', ORV_TEST_SCRIPT: script });
  const fini = { oui: false };
  const programme = lancer(env, [], { delai: 240000 }).finally(() => (fini.oui = true));
  if (choisir) await repondreDialogueOuverture(env, choisir, fini);
  const run = await programme;
  assert.ok(existsSync(sortie), `pas de résultat : ${run.sortie}`);
  const r = JSON.parse(readFileSync(sortie, 'utf8'));
  assert.equal(r?.erreur, undefined, r?.erreur);
  return r;
}

const SUFFIXES = ['assistant', 'passe', 'importe'];

test("un dossier fait par l'assistant, un par « passer l'assistant », un chargé de {\"profil\":{}} : chaque premier élément s'enregistre", async () => {
  const r = await executerDansLeProgramme(
    `
    await sansIntro();
    await cliquer("J'ai lu et j'accepte les CGU/CGV");
    const erreurs = {};

    // The wizard's four steps.
    await cliquer('Nouveau dossier');
    await taper('Prénom', 'Élodie');
    await taper('Nom', 'Dupont');
    for (let i = 0; i < 3; i++) await cliquer('Continuer →');
    await cliquer('Créer mon dossier');
    await attendreQue(() => entete());
    const objets = {};
    const partages = {};
    ({ erreurs: erreurs.assistant, objet: objets.assistant, partage: partages.assistant } = await poserItems('assistant'));

    // "passer l'assistant".
    await cliquer('Accueil');
    await cliquer('Nouveau');
    await taper('Prénom', 'Awa');
    await taper('Nom', 'Traoré');
    await cliquer("passer l'assistant");
    await attendreQue(() => entete() === 'Awa TRAORÉ');
    ({ erreurs: erreurs.passe, objet: objets.passe, partage: partages.passe } = await poserItems('passe'));

    // A minimal record file, loaded from the station.
    await cliquer('Accueil');
    const entree = await attendreQue(() =>
      [...document.querySelectorAll('input[type="file"]')].find((i) => (i.accept || '').includes('.zip')));
    const fichiers = new DataTransfer();
    fichiers.items.add(new File(['{"profil":{}}'], 'dossier-minimal.json', { type: 'application/json' }));
    entree.files = fichiers.files;
    entree.dispatchEvent(new Event('change', { bubbles: true }));
    await attendreQue(() => entete() === 'Mon dossier' || carte('Mon dossier'));
    if (!entete()) await ouvrirCarte('Mon dossier');
    await attendreQue(() => entete() === 'Mon dossier');
    ({ erreurs: erreurs.importe, objet: objets.importe, partage: partages.importe } = await poserItems('importe'));
    await cliquer('Accueil');
    await pause(1500);
    await pause(1500);
    return { erreurs, objets, partages, stockes: stockes() };
  `,
    { choisir: RELEVE },
  );
  assert.deepEqual(r.erreurs, { assistant: [], passe: [], importe: [] });
  verifierStockes(r.stockes);
  for (const d of r.stockes)
    assert.equal(
      d.courriersEnvoyes.length,
      1,
      `courrier consigné de ${d.libelle} (${JSON.stringify(r.objets)})`,
    );
  for (const s of SUFFIXES) assert.match(r.partages[s], /^Fichier créé\./, s);
  const telecharges = readdirSync(join(personnel.home, 'Downloads')).filter((n) => n.endsWith('.json'));
  assert.equal(telecharges.length, 3, telecharges.join(', '));
});

/** Each of the three records holds its own items, as stored. */
function verifierStockes(dossiers) {
  assert.equal(dossiers.length, 3, JSON.stringify(dossiers.map((d) => d.libelle)));
  const parLibelle = Object.fromEntries(dossiers.map((d) => [d.libelle, d]));
  const noms = { assistant: 'Élodie DUPONT', passe: 'Awa TRAORÉ', importe: 'Mon dossier' };
  for (const s of SUFFIXES) {
    const d = parLibelle[noms[s]];
    assert.ok(d, `dossier ${noms[s]} : ${Object.keys(parLibelle)}`);
    assert.deepEqual(
      d.journal.map((l) => [l.sourceKey, l.montantBrut, l.montantNet]),
      [
        ['salaire', 2100, 1600],
        ['salaire', 900, 700],
      ],
      `revenus de ${s}`,
    );
    assert.deepEqual(
      (d.profil.foyer?.enfants ?? []).map((e) => [e.prenom, e.periodes?.at(-1)?.garde ?? e.garde]),
      [['Lina', 'alternee']],
      `enfant de ${s} : ${JSON.stringify(d.profil.foyer?.enfants)}`,
    );
    assert.ok(d.profil.foyer.enfants[0].periodes.length >= 1, `périodes de ${s}`);
    assert.ok(
      JSON.stringify(d.profil.courriersRecus).includes(`Avis CAF ${s}`),
      `courrier reçu de ${s} : ${JSON.stringify(d.profil.courriersRecus)}`,
    );
    assert.deepEqual(
      d.depenses.modele.filter((l) => l.libelle === `Assurance ${s}`).map((l) => l.montantDefaut),
      [45],
      `charge de ${s} : ${JSON.stringify(d.depenses.modele.map((l) => [l.libelle, l.montantDefaut]))}`,
    );
    assert.deepEqual(
      d.coffre.map((x) => x.nomFichier),
      s === 'assistant'
        ? ['avis_imposition_2024.pdf', 'releve_banque_2025.pdf']
        : ['avis_imposition_2024.pdf'],
      `document de ${s}`,
    );
    assert.deepEqual(
      d.dettes.map((x) => [x.creancier, x.montantInitial, x.echeancier.length]),
      [[`Trésorerie ${s}`, 600, 6]],
      `dette de ${s}`,
    );
    assert.deepEqual(
      d.contrats.map((x) => [x.fournisseur, x.refClient]),
      [[`Éco Énergie ${s}`, `EE-${s}`]],
      `contrat de ${s}`,
    );
    assert.deepEqual(
      d.objectifs.map((x) => [x.libelle, x.cible]),
      [['Vacances (Juillet)', 600]],
      `enveloppe de ${s}`,
    );
    assert.ok(
      d.profil.suiviSocial.some((n) => n.texte === `Rendez-vous ${s}`),
      `note datée de ${s} : ${JSON.stringify(d.profil.suiviSocial)}`,
    );
    assert.ok(
      d.profil.organismes.some((o) => o.nom === `Mairie ${s}`),
      `organisme de ${s} : ${JSON.stringify(d.profil.organismes.map((o) => o.nom))}`,
    );
    assert.ok(
      d.profil.organismes.some((o) => o.type === 'Accompagnement social' && o.nom === `Mme Martin ${s}`),
      `accompagnant de ${s} : ${JSON.stringify(d.profil.organismes.map((o) => [o.type, o.nom]))}`,
    );
    assert.deepEqual(
      d.profil.rdvPerso.map((x) => x.titre),
      [`RDV CAF ${s}`],
      `rendez-vous de ${s}`,
    );
  }
}

test('après un redémarrage, chaque élément est dans le stockage et sur son écran', async () => {
  const r = await executerDansLeProgramme(`
    await sansIntro();
    const vus = {};
    const noms = { assistant: 'Élodie DUPONT', passe: 'Awa TRAORÉ', importe: 'Mon dossier' };
    const texte = () => document.body.innerText;
    for (const [s, nom] of Object.entries(noms)) {
      await ouvrirCarte(nom);
      await attendreQue(() => entete() === nom);
      const v = {};
      await ecran('Saisie');
      await attendreQue(() => document.querySelector('.t-journal'));
      const cellules = () => [...document.querySelectorAll('.t-journal td')].map((td) => td.textContent.replace(/\\s/g, ' ')).join(' | ');
      v.revenus = await attendreQue(() => cellules().includes('1 600') && cellules().includes('700'), 15000, cellules);
      v.courrierRecu = await attendreQue(() => document.body.textContent.includes('Avis CAF ' + s), 15000, () => 'courrier reçu');
      await ecran('Mon foyer');
      v.enfant = await attendreQue(() => document.body.textContent.includes('Lina'));
      await ecran('Mon net', 'Mon reste à vivre');
      v.charge = await attendreQue(() => [...document.querySelectorAll('#net-sec-reste input')].some((i) => i.value === 'Assurance ' + s) || document.querySelector('#net-sec-reste')?.innerText.includes('Assurance ' + s));
      await ecran('Mes documents');
      v.document = await voit('avis_imposition_2024.pdf').then(() => true);
      if (s === 'assistant') await voit('releve_banque_2025.pdf');
      await ecran('Mon calendrier', 'Dettes & plans');
      v.dette = await voit('Trésorerie ' + s).then(() => true);
      await ecran('Mes documents', 'Contrats & abonnements');
      v.contrat = await voit('Éco Énergie ' + s).then(() => true);
      await ecran('Mon net', 'Mes enveloppes');
      v.enveloppe = await voit('Vacances (Juillet)').then(() => true);
      await ecran('Mes accompagnants', 'Notes datées');
      v.note = await attendreQue(() => [...document.querySelectorAll('textarea')].some((t) => t.value === 'Rendez-vous ' + s));
      await ecran('Mes organismes');
      v.organisme = await voit('Mairie ' + s).then(() => true);
      await ecran('Mes accompagnants');
      const fiches = await attendreQue(() =>
        [...document.querySelectorAll('details summary')].find((x) => x.textContent.includes('Fiches des accompagnants')));
      if (!fiches.closest('details').open) fiches.click();
      v.accompagnant = await voit('Mme Martin ' + s).then(() => true);
      await ecran('Mon calendrier', 'Ce qui arrive');
      v.rdv = await voit('RDV CAF ' + s).then(() => true);
      await ecran('Mes démarches', 'Courriers');
      (await attendreQue(() => [...document.querySelectorAll('button.courriers-carte')].find((b) => b.querySelector('b')?.textContent === 'Reprendre un courrier déjà fait'))).click();
      const objet = stockes().find((d) => d.libelle === nom).courriersEnvoyes[0].objet;
      v.courrier = await attendreQue(() => document.querySelector('.courriers-journal')?.textContent.includes(objet), 15000, () => 'courrier ' + objet + ' dans ' + (document.querySelector('.courriers-journal')?.textContent ?? 'aucun journal, onglet ' + history.state?.onglet + ', ' + [...document.querySelectorAll('h1, h2')].map((h) => h.textContent).join(' | ')));
      vus[s] = v;
      await cliquer('Accueil');
    }
    return { vus, stockes: stockes() };
  `);
  for (const s of SUFFIXES)
    assert.deepEqual(
      r.vus[s],
      {
        revenus: true,
        courrierRecu: true,
        enfant: true,
        charge: true,
        document: true,
        dette: true,
        contrat: true,
        enveloppe: true,
        note: true,
        organisme: true,
        accompagnant: true,
        rdv: true,
        courrier: true,
      },
      s,
    );
  verifierStockes(r.stockes);
});
