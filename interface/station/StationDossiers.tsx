import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { revisionLangue } from '../services/langue';
import { estNatif } from '../services/pontNatif';
import { useLangue } from '../services/useLangue';
import { BoutonCorbeille } from '../design/BoutonCorbeille';
import { cheminIcone, versionApp } from '../design/constantes';
import { Icone } from '../design/Icone';
import { aujourdhui } from '../modele/dates';
import type { IdEcran } from '../demarrage/contexteEcran';
import type { Environnement } from '../modele/horloge';
import { instant } from '../modele/horloge';
import type { Dossier, Inconnu } from '../modele/types';
import { exporterPortefeuille, lireFichierPortefeuille } from '../persistance/portefeuille';
import { lireMarques, niveauSuivant, type OptionsArchives } from '../persistance/reglages';
import { archiveEchue, trierArchives } from './archives';
import { categorieCarte, resumeCarte, type ResumeCarte } from './carte';
import { CarteDossier } from './CarteDossier';
import { DialogueDrapeauxPerso } from './DialogueDrapeauxPerso';
import { DialogueOptionsArchives } from './DialogueOptionsArchives';
import {
  cleDossierStation,
  compteNiveau,
  drapeauxDepuis,
  couleursNiveaux,
  filtrePersoSuivant,
  filtrePersoValide,
  libelleFiltreNiveau,
  passeFiltres,
  persoDuDossier,
  type ModeleDrapeaux,
} from './drapeaux';
import {
  messageExportPortefeuille,
  messageExportTout,
  sousTitreStation,
  type ResultatExportTout,
} from './messagesStation';
import { ChoixFichier } from './ChoixFichier';
import { evenementsAgenda, prochainsEvenements, type EvenementAgenda } from './dossierPro';
import { MessageImport } from './MessageImport';
import { estDemo, listesStation, rechercher, type Resultat } from './recherche';
import { useAffichageProgressif } from './useAffichageProgressif';
import { useStation } from './useStation';
import './station.css';

/** An entry of the demonstration catalogue, as the showcase draws it. */
export interface EntreeDemo {
  id: string;
  icone: string;
  titre: string;
  sousTitre: string;
  disponible: boolean;
  /** What the frame's "open a demonstration" receives for this entry. */
  recette: Inconnu;
}

/** Changes to one personal flag. */
export interface ChangementDrapeauPerso {
  readonly nom?: string;
  readonly couleur?: string;
}

/** What the frame hands the station; every change of a record goes back through these functions. */
export interface StationDossiersProps {
  /** Every record of this device, in load order (indexes below are positions in it). */
  readonly dossiers: readonly Dossier[];
  /** The records are still being loaded: the station shows its empty state meanwhile. */
  readonly chargement?: boolean;
  readonly onOuvrir: (index: number) => void;
  /** Opens the record on "profil", where its identity is edited. */
  readonly onRenommer: (index: number) => void;
  /** Opens the new-record wizard. */
  readonly onNouveau: () => void;
  /** A demonstration is removed at once; a real record opens the delete dialog (held by the frame). */
  readonly onSupprimer: (index: number, estDemo: boolean) => void;
  /** The frame's list intake of a picked file; a message for the user, or nothing. */
  readonly accueillir: (fichier: File) => Promise<string | void>;
  /** The frame's portfolio import; its message. */
  readonly onImporterPortefeuille?: (dossiers: readonly Dossier[], ignores: number) => Promise<string | void>;
  /** The export of every complete archive (inside the desktop shell). */
  readonly exporterTousComplets?: (dossiers: Dossier[], version: string) => Promise<ResultatExportTout>;
  readonly nbCorbeille: number;
  readonly onOuvrirCorbeille: () => void;
  /** Opens the workspace on a screen ("pro" by default, "calendrier" from the agenda box). */
  readonly onOuvrirPro: (ecran?: IdEcran) => void;
  /** Demonstrations: a recipe, or null for the earlier single record; absent while none are built. */
  readonly onOuvrirDemo?: (recette: Inconnu | null) => void;
  readonly onBasculerDemos?: () => void;
  readonly demosToutesPresentes?: boolean;
  readonly catalogueDemos?: readonly EntreeDemo[];
  /** Opens the archive dialog, or the un-archive dialog, for an index. */
  readonly onArchiver?: (index: number) => void;
  readonly onRessortir?: (index: number) => void;
  readonly optionsArchives: OptionsArchives;
  readonly onOptionsArchives?: (options: OptionsArchives) => void;
  /** The workspace home asked for the archives drawer; the station says when it opened it. */
  readonly ouvrirTiroirArchives?: boolean;
  readonly onTiroirArchivesOuvert?: () => void;
  /** The workspace record: its `drapeaux` hold the flags, its calendar gives the agenda box. */
  readonly dossierPro: Dossier | null;
  /** The calendar events of a record (default: its calendar's). */
  readonly evenements?: (dossier: Dossier) => readonly EvenementAgenda[];
  readonly onCyclerDrapeau?: (cle: string) => void;
  readonly onCyclerDrapeauPerso?: (cle: string) => void;
  readonly onAjouterDrapeauPerso?: (nom: string) => void;
  readonly onModifierDrapeauPerso?: (id: string, changement: ChangementDrapeauPerso) => void;
  readonly onRetirerDrapeauPerso?: (id: string) => void;
  /** The synchronisation notice of the backup folder. */
  readonly sync?: ReactNode;
  /** The legal notices, drawn while open. */
  readonly mentions?: (fermer: () => void) => ReactNode;
  readonly env?: Environnement;
}

const aucunDossier: readonly Dossier[] = [];

// A fixed alignment spares each icon from measuring its surroundings.
const alignement = { verticalAlign: '-3px' } as const;

/** Cards drawn in the first render of a long list, and at each step as the reader scrolls on. */
const premiersAffiches = 24;

/** The card summaries, computed once per record revision and language texts. */
function useResumes(langue: string, jour: string, env?: Environnement) {
  const cache = useRef(new WeakMap<Dossier, { cle: string; resume: ResumeCarte | null }>());
  const { t, locale } = useLangue();
  return useCallback(
    (dossier: Dossier): ResumeCarte | null => {
      // The revision, not the code alone: a language's texts arrive after it is chosen,
      // and a summary made before its dictionary came in must be made again.
      const cle = `${langue}|${revisionLangue()}|${jour}`;
      const connu = cache.current.get(dossier);
      if (connu && connu.cle === cle) return connu.resume;
      const resume = resumeCarte(dossier, t, env, locale);
      cache.current.set(dossier, { cle, resume });
      return resume;
    },
    [langue, jour, t, env, locale],
  );
}

function Compteur({ n, libelle, classe }: { n: number; libelle: string; classe: string }) {
  return (
    <div className={'st-compteur ' + classe}>
      <span className="st-compteur-n">{n}</span>
      <span className="st-compteur-l">{libelle}</span>
    </div>
  );
}

/** The list of this device's records: search, flags, counters, the actions on the whole list. */
export function StationDossiers(props: StationDossiersProps) {
  const { t, tn, langue } = useLangue();
  const s = useStation(props.ouvrirTiroirArchives === true);
  const { env, dossierPro } = props;
  const dossiers = props.chargement ? aucunDossier : props.dossiers;
  // The flags model exists with a workspace record and a frame that saves its changes.
  const drapeaux = useMemo(
    () => (dossierPro && props.onCyclerDrapeau ? drapeauxDepuis(dossierPro, lireMarques()) : null),
    [dossierPro, props.onCyclerDrapeau],
  );
  // Fixed while the station is shown, so that the cards' props stay the same between renders.
  const [maintenant] = useState(() => instant(env));
  const jour = aujourdhui({ maintenant: () => maintenant });
  const resumeDe = useResumes(langue, jour, env);
  const fichierPortefeuille = useRef<HTMLInputElement>(null);
  const fichierCharge = useRef<HTMLInputElement>(null);

  const listes = useMemo(() => listesStation(dossiers), [dossiers]);
  const resultats = useMemo(() => rechercher(listes.listes, s.recherche), [listes, s.recherche]);
  const modele = drapeaux;
  const montres = useMemo(
    () =>
      modele
        ? resultats.filter((r) =>
            passeFiltres(modele, cleDossierStation(r.dossier), s.filtreNiveau, s.filtrePerso),
          )
        : resultats,
    [resultats, modele, s.filtreNiveau, s.filtrePerso],
  );
  const archivesTrouvees = useMemo(() => {
    const r = rechercher(listes.archives, s.recherche);
    const f = modele
      ? r.filter((x) => passeFiltres(modele, cleDossierStation(x.dossier), s.filtreNiveau, s.filtrePerso))
      : r;
    return trierArchives(f, s.ordreArchives, (x) => x.dossier);
  }, [listes, s.recherche, modele, s.filtreNiveau, s.filtrePerso, s.ordreArchives]);
  // Cards keep their listed place: only an exact reference moves ahead, so a keystroke moves
  // almost nothing in the page.
  const places = useMemo(
    () =>
      montres
        .map((r, i) => {
          const exacte = r.trouve?.par === 'ref' && r.trouve.exacte;
          return { r, i, v: (estDemo(r.dossier) ? 2 : 0) + (exacte ? 0 : 1) };
        })
        .sort((x, y) => x.v - y.v || x.i - y.i),
    [montres],
  );
  // A long list draws the cards in sight and the next ones as the reader gets near them.
  const affichage = useAffichageProgressif(
    places.length,
    premiersAffiches,
    `${s.recherche}|${s.filtreNiveau}|${s.filtrePerso ?? ''}`,
  );
  const rechercheActive = s.recherche.trim() !== '';
  const archivesCorrespondent = rechercheActive && archivesTrouvees.length > 0;

  // The drawer opens when a search finds archived records, and when the workspace home asked for it.
  const { setTiroirOuvert, setOrdreArchives } = s;
  useEffect(() => {
    if (archivesCorrespondent) setTiroirOuvert(true);
  }, [archivesCorrespondent, setTiroirOuvert]);
  const { ouvrirTiroirArchives, onTiroirArchivesOuvert } = props;
  useEffect(() => {
    if (!ouvrirTiroirArchives) return;
    setTiroirOuvert(true);
    onTiroirArchivesOuvert?.();
  }, [ouvrirTiroirArchives, onTiroirArchivesOuvert, setTiroirOuvert]);

  // The next 4 undone workspace events from today, and how many are today.
  const { evenements } = props;
  const agenda = useMemo(() => {
    if (!dossierPro) return { prochains: [], duJour: 0 };
    const horloge = { maintenant: () => maintenant };
    const lire = evenements ?? ((d: Dossier) => evenementsAgenda(d, t, horloge));
    const aVenir = prochainsEvenements(() => lire(dossierPro), Infinity, horloge);
    return {
      prochains: aVenir.slice(0, 4),
      duJour: aVenir.filter((e) => e.date.slice(0, 10) === jour).length,
    };
    // The titles are translated: a change of language draws them again.
  }, [dossierPro, evenements, maintenant, jour, t, langue]);

  // Escape anywhere, while no dialog is on screen, switches the names veil.
  const { setVoile } = s;
  useEffect(() => {
    const touche = (e: KeyboardEvent) => {
      if (e.key !== 'Escape' || e.defaultPrevented) return;
      if (document.querySelector('[role="dialog"], [role="alertdialog"]')) return;
      setVoile((v) => !v);
    };
    window.addEventListener('keydown', touche);
    return () => window.removeEventListener('keydown', touche);
  }, [setVoile]);

  const comptes = useMemo(() => {
    const c = { serre: 0, tendu: 0, inconnu: 0, demos: 0, consultations: 0 };
    for (const e of listes.comptes) {
      const cat = categorieCarte(resumeDe(e.dossier));
      if (cat) c[cat]++;
      if (estDemo(e.dossier)) {
        if (e.dossier.consultation === true) c.consultations++;
        else c.demos++;
      }
    }
    return c;
  }, [listes, resumeDe]);

  const clesListe = useMemo(() => dossiers.map((d) => cleDossierStation(d)), [dossiers]);
  const echues = listes.archives.filter((e) => archiveEchue(e.dossier, jour)).length;
  const reels = useMemo(() => dossiers.filter((d) => d && !estDemo(d)), [dossiers]);

  const { setMessage } = s;
  const exporter = async () => {
    if (reels.length === 0) return setMessage(t('station.msgRienAExporter'));
    const m = messageExportPortefeuille(await exporterPortefeuille(reels, versionApp), t);
    if (m) setMessage(m);
  };
  const exporterTout = async () => {
    if (!props.exporterTousComplets) return;
    let resultat: ResultatExportTout | null = null;
    try {
      resultat = await props.exporterTousComplets(reels, versionApp);
    } catch {
      resultat = { ok: false };
    }
    const m = messageExportTout(resultat, t);
    if (m) setMessage(m);
  };
  const importer = async (fichier: File | undefined) => {
    if (!fichier) return;
    if (!props.onImporterPortefeuille) return setMessage(t('station.msgImportIndispo'));
    try {
      const lu = await lireFichierPortefeuille(fichier);
      const m = await props.onImporterPortefeuille(lu.dossiers, lu.ignores);
      if (m) setMessage(m);
    } catch (erreur) {
      setMessage(
        erreur instanceof Error && erreur.message ? erreur.message : t('station.msgImportIllisible'),
      );
    }
  };
  const charger = async (fichier: File | undefined) => {
    if (!fichier) return;
    const m = await props.accueillir(fichier);
    if (m) setMessage(m);
  };

  const { onCyclerDrapeauPerso } = props;
  const { setDrapeauxOuverts } = s;
  const clicPerso = useCallback(
    (cle: string) => {
      if (modele && modele.perso.length > 0) onCyclerDrapeauPerso?.(cle);
      else setDrapeauxOuverts(true);
    },
    [modele, onCyclerDrapeauPerso, setDrapeauxOuverts],
  );

  const carte = (r: Resultat, archive: boolean) => {
    const cle = cleDossierStation(r.dossier);
    const demo = estDemo(r.dossier);
    return (
      <CarteDossier
        key={`${r.index}:${cle ?? ''}`}
        dossier={r.dossier}
        index={r.index}
        resume={resumeDe(r.dossier)}
        onOuvrir={props.onOuvrir}
        onRenommer={props.onRenommer}
        onSupprimer={props.onSupprimer}
        demo={demo}
        cle={cle}
        pose={cle && modele ? modele.poses[cle] : undefined}
        onCyclerNiveau={props.onCyclerDrapeau}
        marquable={cle !== null && modele !== null}
        onArchiver={demo ? undefined : props.onArchiver}
        archive={archive}
        trouve={r.trouve?.par === 'ref' ? r.trouve : null}
        perso={modele ? persoDuDossier(modele, cle) : null}
        onClicPerso={clicPerso}
        onRessortir={archive ? props.onRessortir : undefined}
        jour={jour}
        maintenant={maintenant}
      />
    );
  };

  const persoChoisi = modele ? filtrePersoValide(modele, s.filtrePerso) : null;
  const filtreActif = rechercheActive || s.filtreNiveau !== 0 || persoChoisi !== null;
  const catalogue = props.catalogueDemos ?? [];
  const nCatalogue = catalogue.length + 1;
  const demosPossibles = props.onOuvrirDemo !== undefined;
  const voile = s.voile;

  let zoneCartes: ReactNode;
  if (montres.length > 0) {
    zoneCartes = (
      <>
        <div className="st-grille">
          {places.slice(0, affichage.n).map(({ r }, position) => (
            <div
              key={`${r.index}:${cleDossierStation(r.dossier) ?? ''}`}
              className="st-carte-place"
              onFocus={affichage.surFocus(position)}
            >
              {carte(r, false)}
            </div>
          ))}
        </div>
        {affichage.reste ? <div ref={affichage.suite} className="st-suite" aria-hidden="true" /> : null}
      </>
    );
  } else if (dossiers.filter(Boolean).length === 0) {
    zoneCartes = (
      <div className="card st-bienvenue">
        <img src={cheminIcone} width={42} height={42} alt="" className="st-icone-app" />
        <h2>{t('station.videTitre')}</h2>
        <p>{t('station.videSous')}</p>
        <div className="st-bienvenue-boutons">
          <button type="button" className="btn" onClick={() => fichierCharge.current?.click()}>
            {t('station.btnReprendre')}
          </button>
          <button type="button" className="btn pri" onClick={props.onNouveau}>
            {t('station.btnNouveauDossier')}
          </button>
          <button
            type="button"
            className="btn"
            disabled={!demosPossibles}
            onClick={() => props.onOuvrirDemo?.(null)}
          >
            {t('station.btnVoirDemo')}
          </button>
        </div>
        <p className="st-note">{t('station.videNote')}</p>
      </div>
    );
  } else if (listes.actifs.length === 0) {
    zoneCartes = (
      <p className="st-vide">
        {listes.archives.length > 0 ? t('archLume.videTousArchives') : t('station.videDemosSeules')}
      </p>
    );
  } else if (archivesCorrespondent) {
    zoneCartes = (
      <p className="st-vide">
        {tn(archivesTrouvees.length, 'archLume.rechercheArchives', 'archLume.rechercheArchivesPl')}
      </p>
    );
  } else {
    zoneCartes = <p className="st-vide">{t('station.videRecherche')}</p>;
  }

  return (
    <div className="st-station">
      <header className="st-tete">
        <div>
          <h1 className="titre-page">{t('station.titre')}</h1>
          <p className="sous-titre">{sousTitreStation(listes.actifs.length, t)}</p>
        </div>
        <div className="st-boutons">
          <button
            type="button"
            className={'btn' + (voile ? ' pri' : '')}
            title={t('station.tipMasque')}
            aria-pressed={voile}
            onClick={() => s.setVoile((v) => !v)}
          >
            <Icone nom={voile ? 'oeil' : 'verrou'} taille={14} style={alignement} />{' '}
            {voile ? t('station.btnAfficherNoms') : t('station.btnProteger')}
          </button>
          <button type="button" className="btn" title={t('station.tipExporter')} onClick={exporter}>
            <Icone nom="exporter" taille={14} style={alignement} /> {t('station.btnExporter')}
          </button>
          {estNatif() && props.exporterTousComplets ? (
            <button type="button" className="btn" title={t('station.tipExporterTout')} onClick={exporterTout}>
              {t('station.btnExporterTout')}
            </button>
          ) : null}
          <button
            type="button"
            className="btn"
            title={t('station.tipImporter')}
            onClick={() => fichierPortefeuille.current?.click()}
          >
            {t('station.btnImporter')}
          </button>
          <button type="button" className="btn" onClick={() => fichierCharge.current?.click()}>
            {t('station.btnCharger')}
          </button>
          <BoutonCorbeille n={props.nbCorbeille} onClick={props.onOuvrirCorbeille} />
          <button type="button" className="btn pri" onClick={props.onNouveau}>
            <Icone nom="plus" taille={14} style={alignement} /> {t('station.btnNouveau')}
          </button>
          <ChoixFichier ref={fichierPortefeuille} accept=".json,application/json" onFichier={importer} />
          <ChoixFichier
            ref={fichierCharge}
            accept=".json,.zip,application/json,application/zip"
            onFichier={charger}
          />
        </div>
      </header>

      <div className="st-filtres">
        <input
          type="search"
          className="st-recherche"
          placeholder={t('station.phRecherche')}
          aria-label={t('station.ariaRecherche')}
          value={s.recherche}
          onChange={(e) => s.setRecherche(e.target.value)}
        />
        {modele ? (
          <>
            <button
              type="button"
              className="chip st-filtre"
              title={t('drapeau.filtreTitre')}
              style={
                s.filtreNiveau
                  ? { color: couleursNiveaux[s.filtreNiveau], borderColor: couleursNiveaux[s.filtreNiveau] }
                  : undefined
              }
              onClick={() => s.setFiltreNiveau(niveauSuivant(s.filtreNiveau))}
            >
              {libelleFiltreNiveau(s.filtreNiveau, t)}
              {(() => {
                const n = compteNiveau(modele, clesListe, s.filtreNiveau);
                return n > 0 ? <strong> {n}</strong> : null;
              })()}
            </button>
            {modele.perso.length > 0 ? (
              <button
                type="button"
                className="chip st-filtre"
                title={t('drapeau.filtrePersoTitre')}
                style={
                  persoChoisi ? { color: persoChoisi.couleur, borderColor: persoChoisi.couleur } : undefined
                }
                onClick={() => s.setFiltrePerso(filtrePersoSuivant(modele, s.filtrePerso))}
              >
                {persoChoisi ? persoChoisi.nom || '?' : t('drapeau.filtrePersoTous')}
                {(() => {
                  const n = persoChoisi
                    ? clesListe.filter((c) => persoDuDossier(modele, c)?.id === persoChoisi.id).length
                    : 0;
                  return n > 0 ? <strong> {n}</strong> : null;
                })()}
              </button>
            ) : null}
            <button type="button" className="chip" onClick={() => s.setDrapeauxOuverts(true)}>
              {t('drapeau.persoGerer')}
            </button>
          </>
        ) : null}
        {filtreActif ? (
          <button
            type="button"
            className="st-effacer"
            title={t('drapeau.filtresEffacer')}
            aria-label={t('drapeau.filtresEffacer')}
            onClick={s.effacerFiltres}
          >
            <Icone nom="croix" taille={14} style={alignement} />
          </button>
        ) : null}
      </div>

      <MessageImport message={s.message} onFin={s.effacerMessage} />

      <div className="st-compteurs-ligne">
        {listes.comptes.length > 0 || dossiers.some(Boolean) ? (
          <div className="st-compteurs">
            <Compteur n={listes.comptes.length} libelle={t('station.casDossiers')} classe="bleu" />
            <Compteur n={comptes.serre} libelle={t('station.casSerre')} classe="serre" />
            <Compteur n={comptes.tendu} libelle={t('station.casTendu')} classe="tendu" />
            <Compteur n={comptes.inconnu} libelle={t('station.casInconnu')} classe="inconnu" />
          </div>
        ) : null}
        <button
          type="button"
          className="btn st-bouton-pro"
          title={t('proLume.tipBoutonAccueil')}
          onClick={() => props.onOuvrirPro('pro')}
        >
          <Icone nom="profil_net" taille={16} style={alignement} /> {t('proLume.boutonAccueil')}
        </button>
      </div>
      {comptes.demos > 0 || comptes.consultations > 0 ? (
        <p className="st-note">
          {[
            comptes.demos > 0
              ? comptes.demos === 1
                ? t('station.casAvecDemos')
                : t('station.casAvecDemosN', { n: comptes.demos })
              : null,
            comptes.consultations > 0
              ? comptes.consultations === 1
                ? t('station.casAvecConsult')
                : t('station.casAvecConsultN', { n: comptes.consultations })
              : null,
          ]
            .filter(Boolean)
            .join(' · ')}
        </p>
      ) : null}

      <div className="st-zone">
        <div
          className={'st-zone-cartes' + (voile ? ' voilee' : '')}
          aria-hidden={voile || undefined}
          inert={voile || undefined}
        >
          {zoneCartes}
        </div>
        {voile ? (
          <div className="st-voile">
            <span className="st-voile-badge" aria-hidden="true">
              <Icone nom="verrou" taille={24} couleur="#55606B" style={alignement} />
            </span>
            <p className="st-voile-titre">{t('station.voileTitre')}</p>
            <p>{t('station.voileSous')}</p>
            <button type="button" className="btn pri" onClick={() => s.setVoile(false)}>
              {t('station.btnAfficherDossiers')}
            </button>
          </div>
        ) : null}
      </div>

      {props.sync}

      <div className="card st-agenda">
        {/* A click anywhere on the head opens the calendar; by keyboard, its title does. */}
        <div className="st-agenda-tete" onClick={() => props.onOuvrirPro('calendrier')}>
          <button
            type="button"
            className={'st-fleche' + (s.agendaOuvert ? ' ouverte' : '')}
            aria-expanded={s.agendaOuvert}
            aria-label={t('proLume.agendaDeplier')}
            title={t('proLume.agendaDeplier')}
            onClick={(e) => {
              e.stopPropagation();
              s.setAgendaOuvert((o) => !o);
            }}
          />
          <button
            type="button"
            className="st-agenda-titre"
            onClick={(e) => {
              e.stopPropagation();
              props.onOuvrirPro('calendrier');
            }}
          >
            <Icone nom="calendrier" taille={16} style={alignement} />{' '}
            <strong>{t('proLume.agendaTitre')}</strong>
          </button>
          <span className={'st-pilule-jour' + (agenda.duJour > 0 ? ' occupe' : '')}>
            {agenda.duJour > 0
              ? t('proLume.agendaAujourdhui', { n: agenda.duJour })
              : t('proLume.agendaAucunAujourdhui')}
          </span>
        </div>
        {s.agendaOuvert ? (
          agenda.prochains.length === 0 ? (
            <p className="st-note">{t('proLume.agendaAccueilVide')}</p>
          ) : (
            <ul className="st-agenda-liste">
              {agenda.prochains.map((e) => (
                <li key={e.id} className="st-pilule-evt">
                  <span className="mono">{`${e.date.slice(8, 10)}/${e.date.slice(5, 7)}`}</span> {e.titre}
                </li>
              ))}
            </ul>
          )
        ) : null}
      </div>

      <hr className="st-separateur" />

      <section className="card st-vitrine">
        <div className="st-vitrine-tete">
          <button
            type="button"
            className="st-vitrine-bascule"
            aria-expanded={s.demosOuvertes}
            onClick={() => s.setDemosOuvertes((o) => !o)}
          >
            <span className={'st-fleche' + (s.demosOuvertes ? ' ouverte' : '')} aria-hidden="true" />
            <strong>{t('station.titreDemos')}</strong>
          </button>
          <span
            className="pt-info"
            tabIndex={0}
            title={t('accueilLume.noteDemo')}
            aria-label={t('accueilLume.noteDemo')}
          >
            i
          </span>
          <button type="button" className="btn gho sm" onClick={() => s.setDemosOuvertes((o) => !o)}>
            {s.demosOuvertes ? t('station.demoReplier') : t('station.demoVoir')}
          </button>
        </div>
        {s.demosOuvertes ? (
          <div className="st-vitrine-corps">
            <p className="st-note">{t('station.noteDemos')}</p>
            <div className="st-vitrine-ligne">
              <span>
                {props.demosToutesPresentes
                  ? t('station.demosDansBac', { n: nCatalogue })
                  : t('station.demosCharger', { n: nCatalogue })}
              </span>
              <button
                type="button"
                className={'btn sm' + (props.demosToutesPresentes ? ' pri' : '')}
                disabled={!props.onBasculerDemos}
                onClick={() => props.onBasculerDemos?.()}
              >
                {props.demosToutesPresentes ? (
                  <>
                    <Icone nom="coche" taille={12} style={alignement} />{' '}
                    {t('station.rangerDemos', { n: nCatalogue })}
                  </>
                ) : (
                  t('station.chargerDemos', { n: nCatalogue })
                )}
              </button>
            </div>
            <div className="st-vitrine-grille">
              <button
                type="button"
                className="st-demo"
                disabled={!demosPossibles}
                onClick={() => props.onOuvrirDemo?.(null)}
              >
                <span className="st-badge-demo">{t('station.badgeDemo')}</span>
                <Icone nom="famille" taille={20} style={alignement} />
                <span className="st-demo-titre">{t('station.btnVoirDemo')}</span>
              </button>
              {catalogue.map((d) => (
                <button
                  key={d.id}
                  type="button"
                  className="st-demo"
                  disabled={!d.disponible || !demosPossibles}
                  onClick={() => props.onOuvrirDemo?.(d.recette)}
                >
                  <span className="st-badge-demo">{t('station.badgeDemo')}</span>
                  <Icone nom={d.icone} taille={20} style={alignement} />
                  <span className="st-demo-titre">{d.titre}</span>
                  <span className="st-demo-sous">{d.sousTitre}</span>
                </button>
              ))}
            </div>
          </div>
        ) : null}
      </section>

      {listes.archives.length > 0 ? (
        <section
          className={'card st-tiroir' + (voile ? ' voilee' : '')}
          aria-hidden={voile || undefined}
          inert={voile || undefined}
        >
          <div className="st-tiroir-tete">
            <button
              type="button"
              className="st-tiroir-bascule"
              aria-expanded={s.tiroirOuvert}
              title={t('archLume.tiroirTip')}
              onClick={() => s.setTiroirOuvert((o) => !o)}
            >
              <span className={'st-fleche' + (s.tiroirOuvert ? ' ouverte' : '')} aria-hidden="true" />
              <Icone nom="dossier" taille={16} style={alignement} />
              <strong>{t('archLume.tiroirTitre')}</strong>
              <span className="st-note">
                {listes.archives.length === 1
                  ? t('archLume.tiroirSous', { n: 1 })
                  : t('archLume.tiroirSousPl', { n: listes.archives.length })}
              </span>
            </button>
            {echues > 0 ? (
              <button
                type="button"
                className="st-alerte-echues"
                title={t('archLume.aSupprimerTip')}
                onClick={() => {
                  setTiroirOuvert(true);
                  setOrdreArchives('proche');
                }}
              >
                <span className="st-point">!</span>{' '}
                {echues === 1 ? t('archLume.aSupprimer') : t('archLume.aSupprimerPl', { n: echues })}
              </button>
            ) : null}
            <button
              type="button"
              className="btn gho sm"
              title={t('archLume.triTitre')}
              onClick={() => {
                setTiroirOuvert(true);
                setOrdreArchives((o) => (o === 'proche' ? 'lointaine' : 'proche'));
              }}
            >
              {s.ordreArchives === 'proche' ? t('archLume.triProche') : t('archLume.triLointaine')}
            </button>
            <button type="button" className="btn gho sm" onClick={() => s.setOptionsOuvertes(true)}>
              {t('archLume.btnOptions')}
            </button>
          </div>
          {s.tiroirOuvert ? (
            archivesTrouvees.length > 0 ? (
              <div className="st-grille st-grille-archives">
                {archivesTrouvees.map((r) => carte(r, true))}
              </div>
            ) : (
              <p className="st-note">{t('archLume.tiroirVideRecherche')}</p>
            )
          ) : null}
        </section>
      ) : null}

      <footer className="st-pied">
        {props.mentions ? (
          <button type="button" className="btn gho sm" onClick={() => s.setMentionsOuvertes(true)}>
            {t('station.btnMentions')}
          </button>
        ) : null}
      </footer>

      {s.drapeauxOuverts && modele ? (
        <DialogueDrapeauxPerso
          modele={modele}
          onAjouter={(nom) => props.onAjouterDrapeauPerso?.(nom)}
          onModifier={(id, c) => props.onModifierDrapeauPerso?.(id, c)}
          onRetirer={(id) => props.onRetirerDrapeauPerso?.(id)}
          onFermer={() => s.setDrapeauxOuverts(false)}
        />
      ) : null}
      {s.optionsOuvertes ? (
        <DialogueOptionsArchives
          dureeAnnees={props.optionsArchives.dureeAnnees}
          onChanger={(dureeAnnees) => props.onOptionsArchives?.({ dureeAnnees })}
          onFermer={() => s.setOptionsOuvertes(false)}
        />
      ) : null}
      {s.mentionsOuvertes && props.mentions ? props.mentions(() => s.setMentionsOuvertes(false)) : null}
    </div>
  );
}
