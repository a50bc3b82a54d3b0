// What the accompaniment screen shows before any contact is recorded: where to find
// a social worker, the official sites, and the button that records the first one.

import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { sitesOfficiels } from '../modele/sitesOfficiels';
import { NoteEnSavoirPlus } from './NoteEnSavoirPlus';

/** Where to look for help: icon, title key, text key. */
const PISTES = [
  ['institution', 'as.pisteCcasT', 'as.pisteCcas'],
  ['salaire', 'as.pisteEmployeurT', 'as.pisteEmployeur'],
  ['famille_aides', 'as.pisteCafT', 'as.pisteCaf'],
] as const;

export function AccueilAccompagnants({ onEnregistrer }: { onEnregistrer: () => void }) {
  const { t } = useLangue();
  return (
    <>
      <NoteEnSavoirPlus titre={t('as.noteTitre')}>
        <p className="small">{t('as.noteCorps')}</p>
      </NoteEnSavoirPlus>
      <div className="card">
        <h2>{t('as.pistesTitre')}</h2>
        <div className="as-pistes">
          {PISTES.map(([icone, titre, corps]) => (
            <div key={titre} className="as-piste">
              <Icone nom={icone} taille={22} />
              <div>
                <strong>{t(titre)}</strong>
                <p className="small">{t(corps)}</p>
              </div>
            </div>
          ))}
        </div>
        <p className="small">
          {t('as.liensOfficiels')}{' '}
          {[sitesOfficiels.servicePublic, sitesOfficiels.caf, sitesOfficiels.simulateurDroits].map((s, i) => (
            <span key={s.adresse}>
              {i > 0 ? ' · ' : ''}
              <a href={s.adresse} target="_blank" rel="noopener noreferrer">
                {s.nom}
              </a>
            </span>
          ))}
        </p>
      </div>
      <div className="as-enregistrer">
        <button type="button" className="btn pri" onClick={onEnregistrer}>
          <Icone nom="plus" taille={15} /> {t('as.btnEnregistrerAS')}
        </button>
        <p className="foot-note">{t('as.pieEnregistrer')}</p>
      </div>
    </>
  );
}
