// State of the documents screen: the record's folder (path, listing, files to classify,
// missing files), the queue of the classification dialog, the entry being corrected or
// removed, the entries waiting for the bin, the filters, and the notice.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { DossierSuivi, Modificateur } from '../services/contexteEcran';
import { traduire } from '../services/langue';
import {
  cheminCoffre,
  cleDossierCoffre,
  corbeilleDocument,
  ecouter,
  estNatif,
  importerDocument,
  libelleOuDossier,
  listerDocumentsCoffre,
  migrerCoffreParId,
  ouvrirCoffre,
  ouvrirDocument,
} from '../services/pontNatif';
import { estObjet } from '../modele/commun';
import type { Environnement } from '../modele/horloge';
import type { Dossier, PieceCoffre } from '../modele/types';
import { choisirDocuments } from './choixFichiers';
import {
  comparerDossier,
  emetteursConnus,
  emetteursProposes,
  fichiersChoisis,
  fichiersDeposes,
  filtresVides,
  personnesDuDialogue,
  personnesDuFiltre,
  pieceClassee,
  pieceModifiee,
  remettrePiece,
  remplacerPiece,
  retirerPiece,
  type ChampsClassement,
  type EtatDossier,
  type FichierEnAttente,
  type Filtres,
} from './documents';
import { useNotice } from './useNotice';

export interface ParametresEcranDocuments {
  dossier: Dossier;
  setCoffre: Modificateur<PieceCoffre[]>;
  dossiersSuivis: readonly DossierSuivi[];
  lectureSeule: boolean;
  env?: Environnement;
}

const etatVide: EtatDossier = { aClasser: [], manquants: new Set() };

const nomDe = (p: PieceCoffre) => (typeof p.nomFichier === 'string' ? p.nomFichier : '');

export function useEcranDocuments({
  dossier,
  setCoffre,
  dossiersSuivis,
  lectureSeule,
  env,
}: ParametresEcranDocuments) {
  const natif = estNatif();
  const cle = cleDossierCoffre(dossier);
  const coffre = useMemo(
    () => (Array.isArray(dossier.coffre) ? dossier.coffre.filter(estObjet) : []),
    [dossier.coffre],
  );
  // The known issuers, kept as one list while their texts do not change.
  const connus = emetteursConnus(dossier.profil);
  const cleConnus = connus.join('\n');
  const connusGardes = useRef(connus);
  if (connusGardes.current.join('\n') !== cleConnus) connusGardes.current = connus;
  const connusStables = connusGardes.current;

  const [listing, setListing] = useState<string[] | null>(null);
  const [chemin, setChemin] = useState('');
  const [file, setFile] = useState<{ numero: number; fichier: FichierEnAttente }[]>([]);
  const numero = useRef(0);
  const [edition, setEdition] = useState<PieceCoffre | null>(null);
  const [retrait, setRetrait] = useState<PieceCoffre | null>(null);
  const [aLaCorbeille, setALaCorbeille] = useState<ReadonlySet<unknown>>(new Set());
  const [erreurChoix, setErreurChoix] = useState(false);
  const [glisse, setGlisse] = useState(false);
  const [filtres, setFiltres] = useState<Filtres>(filtresVides);
  const [vueCourriers, setVueCourriers] = useState(false);
  const [apercu, setApercu] = useState<PieceCoffre | null>(null);
  const [gestion, setGestion] = useState(false);
  const notice = useNotice();

  // Scans answer in the order they were asked; only the latest is kept.
  const scanEnCours = useRef(0);
  const scanner = useCallback(async () => {
    const mien = ++scanEnCours.current;
    if (!estNatif()) {
      setListing(null);
      return;
    }
    const noms = await listerDocumentsCoffre(cle);
    if (mien === scanEnCours.current) setListing(noms);
  }, [cle]);

  // The folder follows the record: merged into its current key before the first listing
  // (the shell serves commands in the order they are sent), then its path asked.
  useEffect(() => {
    let actif = true;
    setChemin('');
    if (estNatif()) {
      const migration = migrerCoffreParId(String(dossier.id ?? ''), cle, libelleOuDossier(dossier));
      void scanner();
      void migration
        .then(() => cheminCoffre(cle))
        .then((c) => {
          if (actif) setChemin(c);
        });
    } else void scanner();
    return () => {
      actif = false;
    };
    // Only the folder key matters here: the label and id are in it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cle]);

  // A scan again whenever the number of entries changes (the mount's scan is above).
  const nbEntrees = coffre.length;
  const scannerCourant = useRef(scanner);
  scannerCourant.current = scanner;
  const nombreVu = useRef(nbEntrees);
  useEffect(() => {
    if (nombreVu.current === nbEntrees) return;
    nombreVu.current = nbEntrees;
    void scannerCourant.current();
  }, [nbEntrees]);

  const etat = useMemo(
    () => (listing === null ? etatVide : comparerDossier(coffre, listing, connusStables)),
    [coffre, listing, connusStables],
  );

  const mettreEnFile = useCallback((fichiers: readonly FichierEnAttente[]) => {
    setFile(fichiers.map((fichier) => ({ numero: ++numero.current, fichier })));
  }, []);

  // Files dropped on the window, inside the shell only.
  const deposer = useRef((_chemins: readonly string[]) => {});
  deposer.current = (chemins) => {
    const fichiers = fichiersDeposes(chemins, connusStables);
    if (fichiers.length === 0) return;
    setErreurChoix(false);
    mettreEnFile(fichiers);
  };
  useEffect(() => {
    if (!natif || lectureSeule) return;
    return ecouter('fenetre:glisser-deposer', (charge) => {
      if (!charge || typeof charge !== 'object') return;
      if (charge.type === 'enter' || charge.type === 'over') setGlisse(true);
      else setGlisse(false);
      if (charge.type === 'drop' && Array.isArray(charge.chemins)) deposer.current(charge.chemins);
    });
  }, [natif, lectureSeule, cle, cleConnus]);

  // The window is closing: a vault copy still waiting for the bin stays where it is, with
  // its entry, rather than being trashed while the window goes.
  const { interrompre } = notice;
  useEffect(() => {
    if (!natif) return;
    return ecouter('fenetre:fermeture-demandee', interrompre);
  }, [natif, interrompre]);

  const choisir = useCallback(async () => {
    const choix = await choisirDocuments(traduire('doc.ajoutTitre'), traduire('doc.filtreDialogue'));
    if (choix === 'indisponible') {
      setErreurChoix(true);
      return;
    }
    if (choix === null) return;
    setErreurChoix(false);
    mettreEnFile(fichiersChoisis(choix, connusStables));
  }, [connusStables, mettreEnFile]);

  const classer = useCallback(
    async (element: FichierEnAttente | PieceCoffre, champs: ChampsClassement) => {
      if (edition && element === edition) {
        setCoffre((c) => remplacerPiece(c, edition.id, (p) => pieceModifiee(p, champs)));
        setEdition(null);
        return;
      }
      if (lectureSeule) {
        setFile([]);
        return;
      }
      const fichier = element as FichierEnAttente;
      const nom =
        fichier.chemin !== undefined
          ? await importerDocument(fichier.chemin, cle, fichier.nomFichier)
          : fichier.nomFichier;
      if (nom !== null) setCoffre((c) => [...c, pieceClassee(nom, cle, champs, env)]);
      setFile((f) => f.slice(1));
    },
    [edition, lectureSeule, cle, setCoffre, env],
  );

  const annulerClassement = useCallback(() => {
    if (edition) setEdition(null);
    else setFile((f) => f.slice(1));
  }, [edition]);

  const retirerFiche = (piece: PieceCoffre) => {
    setRetrait(null);
    setCoffre((c) => retirerPiece(c, piece.id));
    notice.montrer(traduire('doc.toastRetire'), { annuler: () => setCoffre((c) => remettrePiece(c, piece)) });
  };

  // The vault copy goes to the bin only once the notice has gone without its undo; until
  // then the entry stays in the record (hidden here), so that a window closed meanwhile
  // leaves the document whole, its entry and its file.
  const mettreALaCorbeille = (piece: PieceCoffre) => {
    setRetrait(null);
    const id = piece.id;
    const cleAuRetrait = cle;
    const nom = nomDe(piece);
    const montrerDeNouveau = () =>
      setALaCorbeille((s) => {
        const r = new Set(s);
        r.delete(id);
        return r;
      });
    setALaCorbeille((s) => new Set(s).add(id));
    notice.montrer(traduire('doc.toastCorbeille'), {
      annuler: montrerDeNouveau,
      interrompue: montrerDeNouveau,
      depart: () => {
        void corbeilleDocument(cleAuRetrait, nom).then((envoye) => {
          if (envoye) setCoffre((c) => retirerPiece(c, id));
          montrerDeNouveau();
        });
      },
    });
  };

  const consulter = (piece: PieceCoffre) => {
    if (dossier.demo === true && dossier.consultation !== true) setApercu(piece);
    else void ouvrirDocument(cle, nomDe(piece));
  };

  const actualiser = async () => {
    await scanner();
    notice.montrer(traduire('doc.toastActualise'));
  };

  const pro = dossier.pro === true || dossier.id === 'pro';
  const personnesFiltre = useMemo(
    () => personnesDuFiltre(dossier.profil, dossiersSuivis, env),
    [dossier.profil, dossiersSuivis, env],
  );
  const personnesDialogue = useMemo(
    () => personnesDuDialogue(dossier.profil, dossiersSuivis, env),
    [dossier.profil, dossiersSuivis, env],
  );
  const visibles = useMemo(
    () => (aLaCorbeille.size === 0 ? coffre : coffre.filter((p) => !aLaCorbeille.has(p.id))),
    [coffre, aLaCorbeille],
  );

  return {
    natif,
    cle,
    pro,
    coffre: visibles,
    chemin,
    etat,
    emetteurs: useMemo(() => emetteursProposes(connusStables), [connusStables]),
    personnesFiltre,
    personnesDialogue,
    enAttente: file[0] ?? null,
    edition,
    retrait,
    erreurChoix,
    glisse,
    filtres,
    vueCourriers,
    apercu,
    gestion,
    notice,
    choisir,
    classer,
    annulerClassement,
    classerTout: () => mettreEnFile(etat.aClasser),
    modifier: setEdition,
    demanderRetrait: setRetrait,
    annulerRetrait: () => setRetrait(null),
    retirerFiche,
    mettreALaCorbeille,
    consulter,
    ouvrirDossier: () => void ouvrirCoffre(cle),
    actualiser,
    changerFiltres: (modifs: Partial<Filtres>) => setFiltres((f) => ({ ...f, ...modifs })),
    basculerCourriers: () => setVueCourriers((v) => !v),
    fermerApercu: () => setApercu(null),
    setGestion,
  };
}
