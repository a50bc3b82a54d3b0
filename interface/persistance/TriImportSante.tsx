// The health triage dialog of an import: the documents of the incoming record,
// health-related ones first and excluded by default, each with its keep tick.
// Closing the dialog cancels the whole intake.

import { useLangue } from '../services/useLangue';
import { Modale } from '../design/Modale';
import type { TriSante } from './importation';
import { groupesTri, nomFiche } from './triImportSante';
import './TriImportSante.css';
import { useTriImportSante } from './useTriImportSante';

export interface TriImportSanteProps {
  prop: TriSante;
  /** Receives the positions left out. */
  onValider: (ecartes: ReadonlySet<number>) => void;
  onAnnuler: () => void;
}

const texteOuTiret = (v: unknown) => (typeof v === 'string' && v.trim() !== '' ? v : '—');

export function TriImportSante({ prop, onValider, onAnnuler }: TriImportSanteProps) {
  const { t } = useLangue();
  const { ecartes, nbGardes, basculer, regler } = useTriImportSante(prop);
  const pied = (
    <>
      <button
        type="button"
        className="btn"
        title={t('coque.triToutGarderTip')}
        onClick={() => onValider(new Set())}
      >
        {t('coque.triToutGarder')}
      </button>
      <button
        type="button"
        className="btn pri"
        title={t('coque.triValiderTip')}
        onClick={() => onValider(ecartes)}
      >
        {t('coque.triValider', { n: nbGardes })}
      </button>
    </>
  );
  return (
    <Modale titre={t('coque.triTitre')} sousTitre={t('coque.triSous')} onFermer={onAnnuler} pied={pied}>
      <div className="tis-defil">
        <table className="tis-table">
          <colgroup>
            <col style={{ width: 24 }} />
            <col />
            <col style={{ width: 120 }} />
            <col style={{ width: 160 }} />
            <col style={{ width: 64 }} />
          </colgroup>
          <thead>
            <tr>
              <th aria-hidden="true" />
              <th>{t('coque.triColDocument')}</th>
              <th>{t('coque.triColOrganisme')}</th>
              <th>{t('coque.triColType')}</th>
              <th aria-hidden="true" />
            </tr>
          </thead>
          {groupesTri(prop).map((groupe) => (
            <tbody key={groupe.cle}>
              <tr className="tis-groupe">
                <th colSpan={5} scope="rowgroup">
                  <span className="tis-groupe-titre">
                    {t(groupe.cle === 'sante' ? 'coque.triGroupeSante' : 'coque.triGroupeAutres')}
                    {' · '}
                    {groupe.fiches.length}
                  </span>
                  <button type="button" className="btn sm gho" onClick={() => regler(groupe, true)}>
                    {t('coque.triGarderTout')}
                  </button>
                  <button type="button" className="btn sm gho" onClick={() => regler(groupe, false)}>
                    {t('coque.triEcarterTout')}
                  </button>
                </th>
              </tr>
              {groupe.fiches.map((f) => {
                const garde = !ecartes.has(f.i);
                const nom = nomFiche(f.fiche);
                return (
                  <tr key={f.i} className={garde ? undefined : 'tis-ecarte'}>
                    <td>
                      <input
                        type="checkbox"
                        checked={garde}
                        aria-label={t('coque.triCaseAria', { nom })}
                        onChange={() => basculer(f.i)}
                      />
                    </td>
                    <td className="tis-nom">{nom}</td>
                    <td>{texteOuTiret(f.fiche.source)}</td>
                    <td>{texteOuTiret(f.fiche.type)}</td>
                    <td>
                      {f.sante ? (
                        <span className="tis-badge" title={t('coque.triBadgeSanteTip')}>
                          {t('coque.triBadgeSante')}
                        </span>
                      ) : null}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          ))}
        </table>
      </div>
      <p className="tis-note">
        <u>{t('coque.triConseilT')}</u> {t('coque.triConseil')}
      </p>
      <p className="tis-note">
        <u>{t('coque.triRienSupprimeT')}</u> {t('coque.triRienSupprime')}
      </p>
    </Modale>
  );
}
