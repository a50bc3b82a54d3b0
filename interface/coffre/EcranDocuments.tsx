// "Mes documents": the record's document entries, the files of its vault folder, and
// everything that brings a file in (picking, dropping, classifying), opens it, or
// takes it out (the entry alone, or the vault copy into the bin).

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { DossierSuivi, Modificateur } from '../demarrage/contexteEcran';
import { traduireRegime } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import { natureDossierPartage } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import type { Dossier, LigneJournal, PieceCoffre } from '../modele/types';
import { lireCategoriesPerso } from '../persistance/categories';
import { ApercuDocumentDemo } from './ApercuDocumentDemo';
import { BandeFiltres } from './BandeFiltres';
import { CarteDocument, type ActionCarte, type EtatFichier } from './CarteDocument';
import { ConfirmationRetrait } from './ConfirmationRetrait';
import { DialogueClassement } from './DialogueClassement';
import {
  filtreActif,
  infosCarte,
  filtrerPieces,
  indexerPieces,
  optionsTypeFiltre,
  sourcesDistinctes,
  type InfosCarte,
} from './documents';
import { GestionCategories } from './GestionCategories';
import { SymbolesIcones, usePrefixeIcones } from './IconesCartes';
import { useEcranDocuments } from './useEcranDocuments';
import { VueCourriers } from './VueCourriers';
import { moisAnneeEnPhrase } from '../services/phrasesLangue';
import './coffre.css';

export interface EcranDocumentsProps {
  /** The open record, or the workspace record in workspace mode. */
  dossier: Dossier;
  setCoffre: Modificateur<PieceCoffre[]>;
  /** A document to bring forward, asked for by the income journal. */
  docEnEvidence: string | null;
  /** Workspace mode: the followed records (archived ones last); empty otherwise. */
  dossiersSuivis: readonly DossierSuivi[];
  lectureSeule: boolean;
  env?: Environnement;
}

/** The year the interface started in: the classification dialog's "current year". */
const ANNEE_DE_DEMARRAGE = new Date().getFullYear();

/** Cards drawn at first, and added each time the end of the list comes near. */
const CARTES_PAR_LOT = 40;

const texte = (v: unknown) => (typeof v === 'string' ? v : '');
const AUCUN: never[] = [];

export function EcranDocuments({
  dossier,
  setCoffre,
  docEnEvidence,
  dossiersSuivis,
  lectureSeule,
  env,
}: EcranDocumentsProps) {
  const { t, tn, langue } = useLangue();
  const ecran = useEcranDocuments({ dossier, setCoffre, dossiersSuivis, lectureSeule, env });
  const { coffre, etat, filtres } = ecran;
  const anneeCourante = env?.maintenant ? env.maintenant().getFullYear() : ANNEE_DE_DEMARRAGE;
  const profil = dossier.profil as unknown as Record<string, unknown>;
  const courriers = Array.isArray(profil?.courriersRecus) ? profil.courriersRecus : AUCUN;
  const journal: readonly LigneJournal[] = Array.isArray(dossier.journal) ? dossier.journal : AUCUN;
  const [typesPerso, setTypesPerso] = useState(() => lireCategoriesPerso().docTypes);

  const index = useMemo(() => indexerPieces(coffre, ecran.personnesFiltre), [coffre, ecran.personnesFiltre]);
  const listees = useMemo(() => filtrerPieces(index, filtres), [index, filtres]);
  const optionsType = useMemo(
    () => optionsTypeFiltre(index, filtres, typesPerso),
    [index, filtres, typesPerso],
  );
  const sources = useMemo(() => sourcesDistinctes(index), [index]);
  const enOrdre = useMemo(() => [...listees].reverse(), [listees]);

  // The list grows by lots as its end comes into view, so that a record of thousands of
  // documents draws at once; the highlighted card is always among those drawn.
  const [limite, setLimite] = useState(CARTES_PAR_LOT);
  const rangEvidence = docEnEvidence === null ? -1 : enOrdre.findIndex((p) => p.piece.id === docEnEvidence);
  const nbDessinees = Math.min(enOrdre.length, Math.max(limite, rangEvidence + 1));
  const suite = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    const bouton = suite.current;
    if (!bouton || typeof IntersectionObserver !== 'function') return;
    const observateur = new IntersectionObserver(
      (entrees) => {
        if (entrees.some((e) => e.isIntersecting)) setLimite((l) => l + CARTES_PAR_LOT);
      },
      { rootMargin: '600px' },
    );
    observateur.observe(bouton);
    return () => observateur.disconnect();
  }, [nbDessinees, enOrdre.length]);

  const nommerMois = useCallback(
    (annee: number, mois: number) => moisAnneeEnPhrase(annee, mois),
    // The month names come from the language service: drawn again when it changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [langue],
  );
  const partage = natureDossierPartage(dossier) === 'recu' || dossier.consultation === true;
  const demo = dossier.demo === true;
  const etatFichier = (p: PieceCoffre): EtatFichier => {
    if (!etat.manquants.has(texte(p.nomFichier))) return 'present';
    if (partage) return 'nonTransmis';
    return demo ? 'demo' : 'introuvable';
  };
  const libellesDossiers = useMemo(
    () => new Map(dossiersSuivis.map((d) => [d.id, d.libelle])),
    [dossiersSuivis],
  );
  // What each card shows besides the entry, computed when the card is first drawn and
  // kept while its sources stay, so that a filter keystroke only draws the new cards.
  const infosDe = useMemo(() => {
    const connues = new WeakMap<PieceCoffre, InfosCarte>();
    return (piece: PieceCoffre): InfosCarte => {
      let infos = connues.get(piece);
      if (!infos) {
        infos = infosCarte(piece, journal, courriers, anneeCourante, nommerMois);
        connues.set(piece, infos);
      }
      return infos;
    };
  }, [journal, courriers, anneeCourante, nommerMois]);

  const actions = useRef(ecran);
  actions.current = ecran;
  const surAction = useCallback((action: ActionCarte, piece: PieceCoffre) => {
    const a = actions.current;
    if (action === 'modifier') a.modifier(piece);
    else if (action === 'consulter') a.consulter(piece);
    else a.demanderRetrait(piece);
  }, []);

  const sansRien = coffre.length === 0 && courriers.length === 0;
  const boutonAjouter = !lectureSeule ? (
    <button type="button" className="btn pri" onClick={() => void ecran.choisir()}>
      <Icone nom="plus" taille={16} style={ALIGNEE} />
      {t('doc.btnAjouter')}
    </button>
  ) : null;
  const n = listees.length;
  const prefixeIcones = usePrefixeIcones();
  const element = ecran.edition ?? ecran.enAttente?.fichier ?? null;

  return (
    <div className="doc-ecran">
      <SymbolesIcones prefixe={prefixeIcones} />
      <div className="doc-entete">
        <h1 className="titre-page">
          {t('doc.titre')}{' '}
          <span
            className="tipp tip-bas doc-info"
            data-tip={t('doc.intro')}
            tabIndex={0}
            role="img"
            aria-label={t('doc.intro')}
          >
            <Icone nom="info" taille={18} style={ALIGNEE} />
          </span>
        </h1>
        {ecran.natif ? (
          <button
            type="button"
            className="btn sm ghost"
            title={t('doc.titleActualiser')}
            onClick={() => void ecran.actualiser()}
          >
            <Icone nom="cycle" taille={16} style={ALIGNEE} />
            {t('doc.btnActualiser')}
          </button>
        ) : null}
      </div>

      {ecran.erreurChoix ? (
        <p className="doc-erreur" role="alert">
          {t('doc.errChoix')}
        </p>
      ) : null}

      {ecran.natif && ecran.chemin ? (
        <section className="card doc-emplacement">
          <Icone nom="dossier" taille={22} style={ALIGNEE} />
          <div>
            <div>{t('doc.coffreEmplacement')}</div>
            <div className="doc-chemin mono" dir="ltr">
              {ecran.chemin}
            </div>
            <div className="hint">{t('doc.coffreNote')}</div>
          </div>
          <button type="button" className="btn sm ghost" onClick={ecran.ouvrirDossier}>
            {t('doc.coffreOuvrir')}
          </button>
        </section>
      ) : null}

      {etat.aClasser.length > 0 ? (
        <section className="card doc-a-classer">
          <Icone nom="document" taille={22} style={ALIGNEE} />
          <div>
            <b>
              {tn(etat.aClasser.length, 'doc.fichier', 'doc.fichiers')} {t('doc.aClasserSuffix')}
            </b>
            <div className="hint">{t('doc.aClasserSous')}</div>
          </div>
          {!lectureSeule ? (
            <button type="button" className="btn sm" onClick={ecran.classerTout}>
              {t('doc.btnClasser')}
            </button>
          ) : null}
        </section>
      ) : null}

      {sansRien ? (
        <section className="card doc-vide">
          <svg viewBox="0 0 64 52" width={72} height={58} aria-hidden="true" className="doc-vide-dessin">
            <path d="M4 10a4 4 0 0 1 4-4h14l6 6h28a4 4 0 0 1 4 4v28a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4z" />
            <path d="M32 20v16M24 28h16" />
          </svg>
          <h2>{t('doc.videTitre')}</h2>
          <p>{traduireRegime(texte(profil?.regimeSocial), 'doc.videIntro')}</p>
          {boutonAjouter}
        </section>
      ) : (
        <>
          {!ecran.vueCourriers || courriers.length > 0 ? (
            <BandeFiltres
              filtres={filtres}
              onFiltres={ecran.changerFiltres}
              personnes={ecran.personnesFiltre}
              pro={ecran.pro && dossiersSuivis.length > 0}
              optionsType={optionsType}
              sources={sources}
              vueCourriers={ecran.vueCourriers}
              avecCourriers={courriers.length > 0}
              onCourriers={ecran.basculerCourriers}
              onGerer={() => ecran.setGestion(true)}
              onTypeAjoute={() => setTypesPerso(lireCategoriesPerso().docTypes)}
            />
          ) : null}
          {ecran.vueCourriers && courriers.length > 0 ? (
            <VueCourriers
              profil={profil}
              coffre={coffre}
              manquants={etat.manquants}
              lectureSeule={lectureSeule}
              onAjouter={() => void ecran.choisir()}
              onConsulter={(p) => ecran.consulter(p)}
            />
          ) : (
            <section className="doc-liste" aria-label={t('doc.titre')}>
              <div className="doc-compte">
                <span>
                  {tn(n, 'doc.document', 'doc.documents')}
                  {filtres.source !== '' ? ` ${t('doc.docsSur', { total: coffre.length })}` : ''}
                  {' · '}
                  {t('doc.docsTri')}
                </span>
                {boutonAjouter}
              </div>
              {n === 0 ? (
                <p className="doc-vide-texte">
                  {t(filtreActif(filtres) ? 'doc.aucunFiltre' : 'doc.aucunSource')}
                </p>
              ) : null}
              {enOrdre.slice(0, nbDessinees).map(({ piece }) => {
                const fichier = etatFichier(piece);
                const personne = texte(piece.personneId);
                return (
                  <CarteDocument
                    key={String(piece.id ?? '')}
                    piece={piece}
                    fichier={fichier}
                    libelleDossier={ecran.pro && personne ? (libellesDossiers.get(personne) ?? null) : null}
                    infos={infosDe(piece)}
                    consultable={fichier === 'present' || demo}
                    lectureSeule={lectureSeule}
                    enEvidence={docEnEvidence !== null && piece.id === docEnEvidence}
                    onAction={surAction}
                    icones={prefixeIcones}
                  />
                );
              })}
              {nbDessinees < enOrdre.length ? (
                <button
                  ref={suite}
                  type="button"
                  className="btn ghost doc-suite"
                  onClick={() => setLimite((l) => l + CARTES_PAR_LOT)}
                >
                  {t('doc.afficherSuite', { n: enOrdre.length - nbDessinees })}
                </button>
              ) : null}
            </section>
          )}
        </>
      )}

      {element ? (
        <DialogueClassement
          key={ecran.edition ? `e-${String(ecran.edition.id)}` : `f-${ecran.enAttente!.numero}`}
          element={element}
          journal={journal}
          emetteurs={ecran.emetteurs}
          personnes={ecran.personnesDialogue}
          edition={ecran.edition !== null}
          pro={ecran.pro && dossiersSuivis.length > 0}
          anneeCourante={anneeCourante}
          onClasser={ecran.classer}
          onAnnuler={ecran.annulerClassement}
        />
      ) : null}
      {ecran.retrait ? (
        <ConfirmationRetrait
          piece={ecran.retrait}
          fichierPresent={etatFichier(ecran.retrait) === 'present'}
          onFiche={() => ecran.retirerFiche(ecran.retrait!)}
          onCorbeille={() => ecran.mettreALaCorbeille(ecran.retrait!)}
          onAnnuler={ecran.annulerRetrait}
        />
      ) : null}
      {ecran.gestion ? <GestionCategories onFermer={() => ecran.setGestion(false)} /> : null}
      {ecran.apercu ? <ApercuDocumentDemo piece={ecran.apercu} onFermer={ecran.fermerApercu} /> : null}

      {ecran.glisse ? (
        <div className="doc-depot" aria-hidden="true">
          <Icone nom="document" taille={48} style={ALIGNEE} />
          <div className="doc-depot-titre">{t('doc.deposezTitre')}</div>
          <div>{t('doc.deposezSous')}</div>
        </div>
      ) : null}
      {ecran.notice.notice ? (
        <div className="toast doc-notice" role="status">
          <span>{ecran.notice.notice.texte}</span>
          {ecran.notice.notice.annulable ? (
            <button type="button" className="btn sm doc-notice-annuler" onClick={ecran.notice.annuler}>
              {t('commun.annuler')}
            </button>
          ) : null}
          <button
            type="button"
            className="doc-notice-fermer"
            aria-label={t('commun.fermer')}
            title={t('commun.fermer')}
            onClick={ecran.notice.fermer}
          >
            <Icone nom="croix" taille={16} style={ALIGNEE} />
          </button>
        </div>
      ) : null}
    </div>
  );
}
