import { versionApp } from '../design/constantes';
import { Modale } from '../design/Modale';
import { marqueProduit } from '../services/marqueProduit';
import { useLangue } from '../services/useLangue';
import { AvisTraduction } from './AvisTraduction';
import { conditionsCompletesDisponibles, ligneEditeur } from './conditions';
import { ConditionsCompletes } from './ConditionsCompletes';

export interface ModaleMentionsProps {
  onClose: () => void;
}

/** The legal notices: what the tool is, its scope, your data, the publisher, and the full conditions. */
export function ModaleMentions({ onClose }: ModaleMentionsProps) {
  const { t, langue } = useLangue();
  const paragraphe = (titre: string, texte: string) => (
    <p>
      <strong>{t(titre)}</strong> {t(texte)}
    </p>
  );
  const editeur = ligneEditeur();
  return (
    <Modale
      titre={t('legal.mcTitre')}
      sousTitre={t('legal.versionEnCours', { v: versionApp })}
      onFermer={onClose}
      largeur={560}
      flou
    >
      <div className="mentions-corps">
        <AvisTraduction t={t} langue={langue} />
        {paragraphe('legal.pedagogiqueT', 'legal.pedagogique')}
        {paragraphe('legal.regimeT', 'legal.regime')}
        {paragraphe('legal.donneesT', 'legal.donnees')}
        <p>
          <strong>{t('legal.editeurT')}</strong> {editeur ? `${editeur} · ` : ''}
          <a href={`mailto:${marqueProduit.email}`}>{marqueProduit.email}</a>
        </p>
        {paragraphe('legal.piT', 'legal.pi')}
        {conditionsCompletesDisponibles() ? (
          <ConditionsCompletes />
        ) : !marqueProduit.conditionsEnLigne ? (
          <p>{t('legal.lienAVenir')}</p>
        ) : (
          <p>
            {t('legal.lienComplet')}{' '}
            <a href={`https://${marqueProduit.domaine}/conditions`} target="_blank" rel="noreferrer">
              {marqueProduit.domaine}
            </a>
          </p>
        )}
        <button type="button" className="btn mentions-fermer" onClick={onClose}>
          {t('commun.fermer')}
        </button>
      </div>
    </Modale>
  );
}
