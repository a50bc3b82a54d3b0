// "Mes documents": the record's document entries, the files of its vault folder, and
// everything that brings a file in (picking, dropping, classifying), opens it, or
// takes it out (the entry alone, or the vault copy into the bin).

import { useCallback, useMemo, useRef } from 'react';
import type { DossierSuivi, Modificateur } from '../services/contexteEcran';
import { traduireRegime } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import { natureDossierPartage } from '../modele/dossier';
import type { Environnement } from '../modele/horloge';
import type { Dossier, LigneJournal, PieceCoffre } from '../modele/types';
import { ApercuDocumentDemo } from './ApercuDocumentDemo';
import { AvisDocuments } from './AvisDocuments';
import { BandeFiltres } from './BandeFiltres';
import { CarteDocument, type ActionCarte, type EtatFichier } from './CarteDocument';
import { ConfirmationRetrait } from './ConfirmationRetrait';
import { DialogueClassement } from './DialogueClassement';
import { filtreActif } from './documents';
import { EnteteDocuments } from './EnteteDocuments';
import { GestionCategories } from './GestionCategories';
import { SymbolesIcones, usePrefixeIcones } from './IconesCartes';
import { useEcranDocuments } from './useEcranDocuments';
import { useInfosCartes } from './useInfosCartes';
import { useListeDocuments } from './useListeDocuments';
import { VueCourriers } from './VueCourriers';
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
  const liste = useListeDocuments(coffre, ecran.personnesFiltre, filtres, docEnEvidence);
  const { enOrdre, nbDessinees } = liste;
  const infosDe = useInfosCartes(journal, courriers, anneeCourante, langue);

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
  const n = liste.nbListees;
  const prefixeIcones = usePrefixeIcones();
  const element = ecran.edition ?? ecran.enAttente?.fichier ?? null;

  return (
    <div className="doc-ecran">
      <SymbolesIcones prefixe={prefixeIcones} />
      <EnteteDocuments ecran={ecran} lectureSeule={lectureSeule} />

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
              optionsType={liste.optionsType}
              sources={liste.sources}
              vueCourriers={ecran.vueCourriers}
              avecCourriers={courriers.length > 0}
              onCourriers={ecran.basculerCourriers}
              onGerer={() => ecran.setGestion(true)}
              onTypeAjoute={liste.relireTypesPerso}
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
                  ref={liste.suite}
                  type="button"
                  className="btn ghost doc-suite"
                  onClick={liste.afficherSuite}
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

      <AvisDocuments ecran={ecran} />
    </div>
  );
}
