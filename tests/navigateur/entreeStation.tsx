// Entry of the test bundle of the records station: the browser tests, the
// real-program tests and the station benchmark inject it into a page, where it
// mounts the station, the wizard or the workspace screens over a small stand-in
// of the frame that keeps the list, the bin, the flags and the archives in the
// page's real storage.

import { useState } from 'react';
import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import '../../interface/design/racine.css';
import { identifierDossier, nouveauDossier } from '../../interface/modele/dossier';
import { normaliserDossier } from '../../interface/modele/normaliser';
import type { Dossier } from '../../interface/modele/types';
import {
  listerCorbeille,
  mettreALaCorbeille,
  restaurerDeCorbeille,
} from '../../interface/persistance/corbeille';
import { ecrireDossier, supprimerDossierStocke } from '../../interface/persistance/dossiers';
import { AccueilPro } from '../../interface/station/AccueilPro';
import { AssistantNouveauDossier } from '../../interface/station/AssistantNouveauDossier';
import { archiverDansListe, ressortirDansListe } from '../../interface/station/archives';
import { construireDossier, formInitial, personneVide } from '../../interface/station/assistant';
import { nomAffichageDossier } from '../../interface/station/carte';
import { DialogueArchiver } from '../../interface/station/DialogueArchiver';
import { DialogueRessortirArchive } from '../../interface/station/DialogueRessortirArchive';
import { DialogueSuppression } from '../../interface/station/DialogueSuppression';
import {
  ajouterDrapeauPerso,
  cyclerDrapeau,
  cyclerDrapeauPerso,
  drapeauxDepuis,
  idDrapeauPerso,
  modeleVide,
  modifierDrapeauPerso,
  retirerDrapeauPerso,
  type ModeleDrapeaux,
} from '../../interface/station/drapeaux';
import { nouveauDossierPro } from '../../interface/station/dossierPro';
import { EcranPartagePro } from '../../interface/station/EcranPartagePro';
import { StationDossiers } from '../../interface/station/StationDossiers';
import { jusquaArchive } from '../../interface/station/archives';

const prenoms = [
  'Léa',
  'Hugo',
  'Nadia',
  'Karim',
  'Sophie',
  'Thomas',
  'Inès',
  'Marc',
  'Julie',
  'Paul',
  'Yasmine',
  'Bruno',
];
const noms = [
  'MARTIN',
  'BERNARD',
  'DUBOIS',
  'THOMAS',
  'ROBERT',
  'RICHARD',
  'PETIT',
  'DURAND',
  'LEROY',
  'MOREAU',
];

/** n realistic records: a few months of pay and benefits, charges, references, some households. */
function exemples(n: number, maintenant = new Date()): Dossier[] {
  const liste: Dossier[] = [];
  for (let i = 0; i < n; i++) {
    const prenom = prenoms[i % prenoms.length]!;
    const nom = noms[(i * 7) % noms.length]!;
    const journal = [];
    const mois = 2 + (i % 5);
    for (let k = mois; k >= 1; k--) {
      const d = new Date(maintenant.getFullYear(), maintenant.getMonth() - k, 5);
      const net = 900 + ((i * 137 + k * 53) % 1400);
      journal.push({
        id: `l${i}_${k}`,
        sourceKey: 'salaire',
        annee: d.getFullYear(),
        mois: d.getMonth(),
        montantNet: net,
        montantBrut: Math.round(net * 1.28),
        personne: 'adulte1',
        ref: 'Salaire',
      });
      if (i % 3 === 0)
        journal.push({
          id: `c${i}_${k}`,
          sourceKey: 'prestations',
          annee: d.getFullYear(),
          mois: d.getMonth(),
          montantNet: 240,
          personne: 'foyer',
        });
    }
    const loyer = 450 + ((i * 91) % 600);
    liste.push(
      normaliserDossier({
        id: `d${String(i).padStart(3, '0')}`,
        libelle: `${prenom} ${nom}`,
        dateModif: new Date(maintenant.getTime() - i * 3_600_000).toISOString(),
        profil: {
          prenom,
          nom,
          refDossier:
            i % 4 === 0
              ? `AB ${String(10 + i).padStart(2, '0')} ${String(30 + (i % 60)).padStart(2, '0')}`
              : '',
          refDossierOrganisme: i % 8 === 0 ? 'CAF' : '',
          tailleFoyer: 1 + (i % 4),
          situationFam: i % 2 ? 'Couple marié · 2 adultes' : 'Célibataire · 1 adulte',
        },
        journal: i % 11 === 5 ? [] : journal,
        depenses: {
          modele: [
            { id: 'chg_loyer', cle: 'loyer', libelle: 'Loyer / prêt', montantDefaut: loyer, compte: true },
            { id: 'chg_energie', cle: 'energie', libelle: 'Énergie, eau', montantDefaut: 120, compte: true },
            {
              id: 'chg_assur',
              cle: 'assur',
              libelle: 'Assurances, mutuelle',
              montantDefaut: 90,
              compte: true,
            },
          ],
          snapshots: {},
        },
      }),
    );
  }
  return liste;
}

/**
 * n records as the wizard hands them to the frame, which normalises and identifies them:
 * a person each (names numbered in the list's order, most recent first), some with a
 * reference, a partner or a child, a pay and a rent.
 */
function commeAssistant(n: number, maintenant = new Date()): Dossier[] {
  return Array.from({ length: n }, (_, i) => {
    const form = {
      ...formInitial(),
      civilite: i % 2 ? 'Madame' : 'Monsieur',
      prenom: `Prénom${String(i).padStart(3, '0')}`,
      nom: noms[i % noms.length]!,
      refDossier: i % 5 === 0 ? `AB ${10 + (i % 90)} ${String(i).padStart(3, '0')}` : '',
      situation: i % 3 === 0 ? 'Couple marié' : null,
      avecAdulte2: i % 3 === 0,
      a2prenom: i % 3 === 0 ? 'Alex' : '',
      enfants:
        i % 4 === 0 ? [{ ...personneVide(), prenom: 'Sam', naissance: '2015-03-02', netAttendu: '' }] : [],
      netAttendu1: String(1100 + ((i * 37) % 900)),
      charges: { loyer: String(400 + ((i * 53) % 500)) },
    };
    const d = identifierDossier(normaliserDossier(construireDossier(form)));
    return { ...d, dateModif: new Date(maintenant.getTime() - i * 60_000).toISOString() };
  });
}

interface OptionsBanc {
  dossiers?: Dossier[];
  drapeaux?: ModeleDrapeaux;
}

/** What the stand-in frame did, for the tests to read. */
const journalBanc: { crees: Record<string, unknown>[]; ouverts: number[]; pro: string[] } = {
  crees: [],
  ouverts: [],
  pro: [],
};

function Banc({ options }: { options: OptionsBanc }) {
  const [dossiers, setDossiers] = useState<Dossier[]>(options.dossiers ?? []);
  const [corbeille, setCorbeille] = useState(() => listerCorbeille());
  const [dossierPro, setDossierPro] = useState<Dossier>(() => ({
    ...nouveauDossierPro(),
    drapeaux: options.drapeaux ?? modeleVide(),
  }));
  const [aSupprimer, setASupprimer] = useState<number | null>(null);
  const [aArchiver, setAArchiver] = useState<number | null>(null);
  const [aRessortir, setARessortir] = useState<number | null>(null);
  const [duree, setDuree] = useState(5);
  const changerDrapeaux = (f: (m: ModeleDrapeaux) => ModeleDrapeaux) =>
    setDossierPro((p) => ({ ...p, drapeaux: f(drapeauxDepuis(p, {})) }));

  const supprimer = (i: number) => {
    const d = dossiers[i];
    setASupprimer(null);
    if (!d) return;
    if (d.demo !== true && d.id) {
      mettreALaCorbeille(d);
      supprimerDossierStocke(d.id);
      setCorbeille(listerCorbeille());
    }
    setDossiers(dossiers.filter((_, j) => j !== i));
  };
  const ecrire = (id: string, d: Dossier) => ecrireDossier(id, d);

  return (
    <>
      <StationDossiers
        dossiers={dossiers}
        onOuvrir={(i) => journalBanc.ouverts.push(i)}
        onNouveau={() => journalBanc.pro.push('assistant')}
        onRenommer={(i) => journalBanc.ouverts.push(i)}
        onSupprimer={(i, demo) => (demo ? supprimer(i) : setASupprimer(i))}
        accueillir={async () => undefined}
        nbCorbeille={corbeille.length}
        onOuvrirCorbeille={() => {
          const entree = corbeille[0];
          if (!entree) return;
          const d = restaurerDeCorbeille(entree.id);
          setCorbeille(listerCorbeille());
          if (d) {
            const restaure = identifierDossier(normaliserDossier({ ...(d as object), demo: false }));
            ecrireDossier(restaure.id!, restaure);
            setDossiers((l) => [...l, restaure]);
          }
        }}
        onOuvrirPro={(o) => journalBanc.pro.push(o ?? 'pro')}
        onArchiver={setAArchiver}
        onRessortir={setARessortir}
        optionsArchives={{ dureeAnnees: duree }}
        onOptionsArchives={(o) => setDuree(o.dureeAnnees)}
        dossierPro={dossierPro}
        onCyclerDrapeau={(cle) => changerDrapeaux((m) => cyclerDrapeau(m, cle))}
        onCyclerDrapeauPerso={(cle) => changerDrapeaux((m) => cyclerDrapeauPerso(m, cle))}
        onAjouterDrapeauPerso={(nom) => changerDrapeaux((m) => ajouterDrapeauPerso(m, nom, idDrapeauPerso()))}
        onModifierDrapeauPerso={(id, c) => changerDrapeaux((m) => modifierDrapeauPerso(m, id, c))}
        onRetirerDrapeauPerso={(id) => changerDrapeaux((m) => retirerDrapeauPerso(m, id))}
      />
      {aSupprimer !== null && dossiers[aSupprimer] ? (
        <DialogueSuppression
          nom={dossiers[aSupprimer]!.libelle || 'Mon dossier'}
          onAnnuler={() => setASupprimer(null)}
          onConfirmer={() => supprimer(aSupprimer)}
        />
      ) : null}
      {aArchiver !== null && dossiers[aArchiver] ? (
        <DialogueArchiver
          nom={nomAffichageDossier(dossiers[aArchiver])}
          dureeParDefaut={duree}
          onAnnuler={() => setAArchiver(null)}
          onValider={(annees) => {
            const r = archiverDansListe(dossiers, aArchiver, annees, ecrire);
            setAArchiver(null);
            if (r.dossiers) setDossiers(r.dossiers);
          }}
        />
      ) : null}
      {aRessortir !== null && dossiers[aRessortir] ? (
        <DialogueRessortirArchive
          nom={nomAffichageDossier(dossiers[aRessortir])}
          jusqua={jusquaArchive(dossiers[aRessortir])}
          onAnnuler={() => setARessortir(null)}
          onConfirmer={() => {
            const r = ressortirDansListe(dossiers, aRessortir, ecrire);
            setARessortir(null);
            if (r.dossiers) setDossiers(r.dossiers);
          }}
        />
      ) : null}
    </>
  );
}

let racine: Root | null = null;

function hote(): HTMLElement {
  if (!document.getElementById('banc-style')) {
    const style = document.createElement('style');
    style.id = 'banc-style';
    style.textContent = 'body > :not(#banc-station):not(script):not(style) { display: none !important; }';
    document.head.appendChild(style);
  }
  let el = document.getElementById('banc-station');
  if (!el) {
    el = document.createElement('div');
    el.id = 'banc-station';
    el.className = 'tlume';
    document.body.appendChild(el);
  }
  return el;
}

type Ecran = 'station' | 'assistant' | 'pro' | 'partagePro';

/** Mounts a screen (synchronously); returns the time the first render took, in ms. */
function monter(ecran: Ecran, options: OptionsBanc & { n?: number } = {}): number {
  racine?.unmount();
  racine = createRoot(hote());
  const dossiers = options.dossiers ?? exemples(options.n ?? 0);
  const pro = nouveauDossierPro();
  const debut = performance.now();
  flushSync(() => {
    racine!.render(
      ecran === 'station' ? (
        <Banc options={{ ...options, dossiers }} />
      ) : ecran === 'assistant' ? (
        <AssistantNouveauDossier
          onCreer={(d) => journalBanc.crees.push(d)}
          onAnnuler={() => journalBanc.pro.push('annuler')}
        />
      ) : ecran === 'pro' ? (
        <AccueilPro
          dossier={{
            ...pro,
            proprietaire: 'Claire Fontaine',
            coffre: [{ id: 'p1' }, { id: 'p2' }, { id: 'p3' }],
          }}
          nbSuivis={dossiers.length}
          nbEcheances={1}
          setOnglet={(o) => journalBanc.pro.push(o)}
          setProprietaire={() => undefined}
          onQuitter={() => journalBanc.pro.push('quitter')}
          onVoirArchives={() => journalBanc.pro.push('archives')}
        />
      ) : (
        <EcranPartagePro
          dossier={pro}
          reimporterPro={async () => null}
          reprendreProAvant={() => ''}
          avantDisponible
        />
      ),
    );
  });
  return performance.now() - debut;
}

/** Mounts the station of n records and lays its first screen out; the time taken, in ms. */
function monterPremierEcran(n: number): number {
  const dossiers = exemples(n);
  demonter();
  const debut = performance.now();
  monter('station', { dossiers });
  void document.documentElement.offsetHeight;
  return performance.now() - debut;
}

/** Types one character more into the search field and renders it, laid out; the time taken, in ms. */
function frapper(texte: string): number {
  const champ = document.querySelector<HTMLInputElement>('#banc-station input[type="search"]')!;
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  const debut = performance.now();
  flushSync(() => {
    setter.call(champ, texte);
    champ.dispatchEvent(new Event('input', { bubbles: true }));
  });
  void document.documentElement.offsetHeight;
  return performance.now() - debut;
}

/**
 * The baselines of n records, each the same work without React or rules: the station's
 * first screen with n plain cards (its very markup, the first cards drawn repeated up
 * to n), inserted as HTML and laid out; and one keystroke of a bare filtered list of
 * the same names (filter, then the list's HTML replaced and laid out). Times in ms.
 */
function bases(n: number, saisie: string): { cartes: number; frappes: number[] } {
  monter('station', { n });
  const grille = hote().querySelector('.st-grille')!;
  const places = [...grille.children].map((p) => p.outerHTML);
  const noms = [...grille.querySelectorAll('.st-carte-nom')].map((x) => x.textContent ?? '');
  const tousLesNoms = Array.from({ length: n }, (_, i) => noms[i % noms.length]!);
  grille.innerHTML = Array.from({ length: n }, (_, i) => places[i % places.length]).join('');
  const balisage = hote().innerHTML;
  demonter();
  const el = hote();
  const debut = performance.now();
  el.innerHTML = balisage;
  void document.documentElement.offsetHeight;
  const cartes = performance.now() - debut;
  el.innerHTML = '<ul></ul>';
  const liste = el.firstElementChild!;
  const echapper = (x: string) => x.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const frappes = [];
  for (let k = 1; k <= saisie.length; k++) {
    const t0 = performance.now();
    const q = saisie.slice(0, k).toLocaleLowerCase('fr-FR');
    liste.innerHTML = tousLesNoms
      .filter((x) => x.toLocaleLowerCase('fr-FR').includes(q))
      .map((x) => `<li>${echapper(x)}</li>`)
      .join('');
    void document.documentElement.offsetHeight;
    frappes.push(performance.now() - t0);
  }
  el.innerHTML = '';
  return { cartes, frappes };
}

function demonter() {
  racine?.unmount();
  racine = null;
}

Object.assign(globalThis, {
  __station: {
    exemples,
    commeAssistant,
    monter,
    monterPremierEcran,
    bases,
    frapper,
    demonter,
    journal: journalBanc,
    nouveauDossier,
    listerCorbeille,
  },
});
