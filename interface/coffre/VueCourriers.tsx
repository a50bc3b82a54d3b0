// The letters view of the documents screen: the received letters by reception date,
// each with its sender, title, date, note and attached document.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { ALIGNEE } from './alignement';
import type { PieceCoffre } from '../modele/types';
import { courriersTries, dateJourMoisAnnee, libelleExpediteur } from './courriersRecus';

export interface VueCourriersProps {
  profil: unknown;
  coffre: readonly PieceCoffre[];
  manquants: ReadonlySet<string>;
  lectureSeule: boolean;
  onAjouter: () => void;
  onConsulter: (piece: PieceCoffre) => void;
}

const texte = (v: unknown) => (typeof v === 'string' ? v : '');

export function VueCourriers({
  profil,
  coffre,
  manquants,
  lectureSeule,
  onAjouter,
  onConsulter,
}: VueCourriersProps) {
  const { t, tn } = useLangue();
  const p = typeof profil === 'object' && profil !== null ? (profil as Record<string, unknown>) : {};
  const courriers = courriersTries(p.courriersRecus);
  const parId = new Map(coffre.map((d) => [d.id, d]));
  return (
    <section className="doc-courriers">
      <div className="doc-compte">
        <span>
          {tn(courriers.length, 'courrierRecu.singulier', 'courrierRecu.pluriel')}
          {' · '}
          {t('courrierRecu.triDate')}
        </span>
        {!lectureSeule ? (
          <button type="button" className="btn sm" onClick={onAjouter}>
            <Icone nom="plus" taille={16} style={ALIGNEE} />
            {t('doc.btnAjouter')}
          </button>
        ) : null}
      </div>
      {courriers.map((c, i) => {
        const piece = c.docId != null ? parId.get(c.docId) : undefined;
        const note = texte(c.note);
        const present = piece !== undefined && !manquants.has(texte(piece.nomFichier));
        return (
          <article key={texte(c.id) || i} className="card doc-carte courrier" aria-label={texte(c.titre)}>
            <Icone nom="courriel" taille={22} style={ALIGNEE} />
            <div className="doc-carte-corps">
              <div className="doc-puces">
                <span className="doc-puce">{libelleExpediteur(profil, c.expediteur)}</span>
                <b className="doc-courrier-titre">{texte(c.titre)}</b>
                <span className="doc-periode">
                  · {t('courrierRecu.recuLe')} {dateJourMoisAnnee(c.dateReception)}
                </span>
              </div>
              <div className="doc-nom">
                {!note && !piece ? t('courrierRecu.sansPiece') : null}
                {note}
                {piece ? (
                  <>
                    {note ? ' · ' : null}
                    <Icone nom="trombone" taille={14} style={ALIGNEE} />
                    <bdi>{texte(piece.nomFichier)}</bdi>
                  </>
                ) : null}
              </div>
            </div>
            {piece && present ? (
              <div className="doc-carte-boutons">
                <button
                  type="button"
                  className="btn sm"
                  title={t('courrierRecu.tipConsulter')}
                  onClick={() => onConsulter(piece)}
                >
                  {t('doc.btnConsulter')}
                </button>
              </div>
            ) : null}
          </article>
        );
      })}
      <p className="hint">{t('courrierRecu.noteModif')}</p>
    </section>
  );
}
