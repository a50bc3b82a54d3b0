// The letter in progress, top to bottom: the recipient chosen, the motif chips, the
// recipient's details, the subject and body, what to join, the attachments, and the
// preview with its actions.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import type { Dossier, PieceCoffre } from '../modele/types';
import { ApercuAtelier } from './ApercuAtelier';
import { nomAfficheLettre, titreAtelier } from './atelierCourrier';
import { DestinataireAtelier } from './DestinataireAtelier';
import { EditeurTexteRiche } from './EditeurTexteRiche';
import { modelePersoDe, PREFIXE_PERSO } from './lettreEnCours';
import { libelleDestinataire, libelleMotif, type Lettre } from './lettres';
import { destinataireLettre, modeleLettre } from './modelesLettres';
import { PiecesAtelier } from './PiecesAtelier';
import type { useEcranCourriers } from './useEcranCourriers';

export interface AtelierCourrierProps {
  e: ReturnType<typeof useEcranCourriers>;
  lettre: Lettre;
  dossier: Dossier;
  coffre: readonly PieceCoffre[];
  lectureSeule: boolean;
}

export function AtelierCourrier({ e, lettre, dossier, coffre, lectureSeule }: AtelierCourrierProps) {
  const { t } = useLangue();
  const d = destinataireLettre(lettre.dest);
  const label = libelleDestinataire(t, lettre.dest);
  const persos = e.modeles.filter((m) => m.dest === lettre.dest);
  const modele = lettre.motif ? modeleLettre(lettre.dest, lettre.motif) : undefined;
  const titre = titreAtelier(
    lettre,
    modelePersoDe(lettre.motif, e.modeles),
    t('courriers.mesModeles'),
    libelleMotif(t, lettre.dest, lettre.motif),
  );

  return (
    <>
      <div className="card courriers-recap">
        {d ? <Icone nom={d.icone} taille={22} /> : null}
        <b>{nomAfficheLettre(dossier.profil, lettre, label)}</b>{' '}
        <span className="courriers-aide">· {label}</span>
        <button type="button" className="btn ghost sm" onClick={() => void e.changerDestinataire()}>
          {t('courriers.btnChangerDest')}
        </button>
      </div>

      <h2 className="titre-section">{t('courriers.etape2')}</h2>
      <div className="courriers-chips" role="group" aria-label={t('courriers.etape2')}>
        {(d?.motifs ?? []).map((m) => (
          <button
            key={m}
            type="button"
            className={`chip${lettre.motif === m ? ' on' : ''}`}
            aria-pressed={lettre.motif === m}
            onClick={() => void e.choisirMotif(m)}
          >
            {libelleMotif(t, lettre.dest, m)}
          </button>
        ))}
        {persos.length > 0 ? (
          <>
            <span className="courriers-aide courriers-mes">{t('courriers.mesModeles')}</span>
            {persos.map((m) => {
              const motif = PREFIXE_PERSO + m.id;
              return (
                <button
                  key={m.id}
                  type="button"
                  className={`chip courriers-chip-perso${lettre.motif === motif ? ' on' : ''}`}
                  aria-pressed={lettre.motif === motif}
                  onClick={() => void e.choisirMotif(motif)}
                >
                  {m.nom}
                </button>
              );
            })}
          </>
        ) : null}
      </div>

      {lettre.motif ? (
        <>
          <h2 className="titre-section">{t('courriers.etape3')}</h2>
          {modele?.cleConseil ? (
            <div className="banner info" role="note">
              {t(modele.cleConseil)}
            </div>
          ) : null}
          <div className="courriers-atelier">
            <section className="card" aria-labelledby="courriers-atelier-titre">
              <h3 id="courriers-atelier-titre" className="titre-section">
                {t('courriers.atelierTitre')} <span className="courriers-aide">· {titre}</span>
              </h3>

              <DestinataireAtelier
                courriers={e}
                lettre={lettre}
                dossier={dossier}
                lectureSeule={lectureSeule}
              />

              <label className="fld">
                <span>{t('courriers.fldObjet')}</span>
                <input value={lettre.objet} onChange={(ev) => e.setObjet(ev.target.value)} />
              </label>

              <div className="fld">
                <span>
                  {t('courriers.fldCorps')}{' '}
                  <span className="courriers-aide">· {t('courriers.corpsAide')}</span>
                </span>
                <EditeurTexteRiche
                  valeur={lettre.corps}
                  onChange={e.setCorps}
                  libelles={{
                    barre: t('courriers.ariaBarreStyle'),
                    zone: t('courriers.fldCorps'),
                    gras: t('courriers.btnGras'),
                    grasTip: t('courriers.btnGrasTip'),
                    italique: t('courriers.btnItalique'),
                    italiqueTip: t('courriers.btnItaliqueTip'),
                    souligne: t('courriers.btnSouligne'),
                    souligneTip: t('courriers.btnSouligneTip'),
                  }}
                />
              </div>
              {lettre.objetModifie || lettre.corpsModifie ? (
                <button
                  type="button"
                  className="btn ghost sm"
                  title={t('courriers.btnRetablirTip')}
                  onClick={() => void e.retablir()}
                >
                  {t('courriers.btnRetablir')}
                </button>
              ) : null}

              <PiecesAtelier
                courriers={e}
                lettre={lettre}
                dossier={dossier}
                coffre={coffre}
                lectureSeule={lectureSeule}
              />
            </section>

            <ApercuAtelier courriers={e} lettre={lettre} lectureSeule={lectureSeule} />
          </div>
        </>
      ) : null}
    </>
  );
}
