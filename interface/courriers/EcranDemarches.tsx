// "Préparer un dossier": the pieces a procedure usually asks for, ticked when the
// record's documents or contracts hold them, where to get the missing ones, the
// ready letter that asks for one, and the checklist to copy or print. The hand ticks
// are screen state only: nothing of them is saved.

import { useState } from 'react';
import type { IdEcran, IntentionCourrier } from '../services/contexteEcran';
import { enFrancais, traduire } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { Icone } from '../design/Icone';
import { TexteMarque } from '../design/TexteMarque';
import { aujourdhui, moisFr } from '../modele/dates';
import { estObjet } from '../modele/commun';
import { personnesDuDossier, presentMaintenant } from '../modele/foyer';
import type { Environnement } from '../modele/horloge';
import type { Dossier } from '../modele/types';
import {
  demarchesTypes,
  etatPieces,
  labelPiece,
  libelleItem,
  ouPiece,
  pageCheckList,
  sousTitreDemarche,
  texteCheckList,
  titreDemarche,
  type Demarche,
} from './demarches';
import { dateLongue } from './dettes';
import { imprimerHtml } from './impression';
import { rangeesSelection, usePanneauRecap } from './usePanneauRecap';
import './courriers.css';

export interface EcranDemarchesProps {
  dossier: Dossier;
  setOnglet: (id: IdEcran) => void;
  ecrireCourrier: (intention: IntentionCourrier) => void;
  env?: Environnement;
}

export function EcranDemarches({ dossier, setOnglet, ecrireCourrier, env }: EcranDemarchesProps) {
  const { t, tn } = useLangue();
  const [ouverte, setOuverte] = useState<Demarche | null>(null);
  const [personne, setPersonne] = useState('adulte1');
  const [coches, setCoches] = useState<Record<string, boolean>>({});
  const profil = dossier.profil;
  const foyer = estObjet(profil.foyer) ? profil.foyer : null;
  const deuxAdultes = !!foyer && estObjet(foyer.adulte2) && presentMaintenant(foyer.adulte2, env);
  const adultes = personnesDuDossier(profil, t, env).filter((p) => p.id === 'adulte1' || p.id === 'adulte2');
  // A person no longer present falls back to the holder.
  const pour = deuxAdultes && personne === 'adulte2' ? 'adulte2' : 'adulte1';
  const libellePour = adultes.find((p) => p.id === pour)?.libelle ?? '';

  const etats = ouverte ? etatPieces(ouverte, pour, dossier.coffre, dossier.contrats, coches) : [];
  const options = () => ({
    libelleDossier: typeof dossier.libelle === 'string' ? dossier.libelle : '',
    aujourdhui: dateLongue(aujourdhui(env), 'fr-FR'),
    personne: libellePour,
  });
  const { copie, copier } = usePanneauRecap(() =>
    ouverte ? enFrancais(() => texteCheckList(traduire, ouverte, etats, options())) : Promise.resolve(null),
  );

  if (!ouverte) {
    return (
      <div className="courriers prep">
        <div className="banner info" role="note">
          <b>{t('demarches.noteT')}</b> <TexteMarque cle="demarches.note" />
        </div>
        <h2 className="titre-section">{t('demarches.choixTitre')}</h2>
        <div className="courriers-cartes">
          {demarchesTypes.map((d) => (
            <button key={d.id} type="button" className="card courriers-carte" onClick={() => setOuverte(d)}>
              <Icone nom={d.icone} taille={24} />
              <b>{titreDemarche(t, d)}</b>
              <span className="hint">{sousTitreDemarche(t, d)}</span>
            </button>
          ))}
        </div>
      </div>
    );
  }

  const parPersonne = ouverte.pieces.some((id) => etats.find((e) => e.piece.id === id)?.piece.parPersonne);
  const prets = etats.filter((e) => e.ok).length;
  const selection = copie?.resultat === 'selection' ? copie : null;

  return (
    <div className="courriers prep">
      <div className="card courriers-recap">
        <Icone nom={ouverte.icone} taille={22} />
        <b>{titreDemarche(t, ouverte)}</b>{' '}
        <span className="courriers-aide">· {sousTitreDemarche(t, ouverte)}</span>
        {parPersonne && deuxAdultes ? (
          <label className="courriers-case">
            {t('demarches.lblPour')}
            <select value={pour} onChange={(e) => setPersonne(e.target.value)}>
              {adultes.map((p) => (
                <option key={p.id} value={p.id}>
                  {p.libelle}
                </option>
              ))}
            </select>
          </label>
        ) : null}
        <button type="button" className="btn ghost sm" onClick={() => setOuverte(null)}>
          {t('demarches.btnChanger')}
        </button>
      </div>

      <h2 className="titre-section">
        {t('demarches.piecesTitre')} <span className="courriers-aide">{t('demarches.piecesAide')}</span>
      </h2>
      {etats.map((e) => {
        const cle = `${ouverte.id}.${e.piece.id}`;
        const pill = e.ok
          ? e.auto
            ? t(e.piece.id === 'ref' ? 'demarches.pillContrats' : 'demarches.pillDocuments')
            : t('demarches.pillMain')
          : e.partiel
            ? tn(e.docs.length, 'demarches.pillPartiel', 'demarches.pillPartielPl', { total: e.piece.n })
            : t('demarches.pillARecuperer');
        return (
          <div key={e.piece.id} className={`card prep-piece${e.ok ? ' prep-ok' : ''}`}>
            <div className="prep-piece-tete">
              <span className="prep-case" aria-hidden="true">
                {e.ok ? <Icone nom="coche" taille={14} /> : null}
              </span>
              <b>{labelPiece(t, e.piece)}</b>
              {e.piece.parPersonne ? <span className="pill">{libellePour}</span> : null}
              <span className={`pill${e.ok ? ' prep-pill-ok' : e.partiel ? ' prep-manque' : ''}`}>
                {pill}
              </span>
            </div>
            {e.docs.length > 0 ? (
              <div className="courriers-chips">
                {e.docs.map((item, i) => (
                  <span key={i} className="pill">
                    {libelleItem(t, item)}
                  </span>
                ))}
              </div>
            ) : null}
            {!e.ok ? (
              <div className="hint">
                {t('demarches.ouRecuperer', { ou: ouPiece(t, e.piece) })}
                <div className="courriers-actions">
                  {e.piece.id === 'ref' ? (
                    <button type="button" className="btn sm" onClick={() => setOnglet('contrats')}>
                      {t('demarches.btnOuvrirContrats')}
                    </button>
                  ) : null}
                  {e.piece.courrier ? (
                    <button
                      type="button"
                      className="btn sm"
                      onClick={() =>
                        ecrireCourrier({ dest: e.piece.courrier!.dest, motif: e.piece.courrier!.motif })
                      }
                    >
                      {t(
                        e.piece.courrier.motif === 'resiliation'
                          ? 'demarches.btnResiliationPrete'
                          : 'demarches.btnCourrierPret',
                      )}
                    </button>
                  ) : null}
                </div>
              </div>
            ) : null}
            {!e.auto ? (
              <label className="courriers-case">
                <input
                  type="checkbox"
                  checked={e.manuel}
                  onChange={(ev) => {
                    const v = ev.target.checked;
                    setCoches((c) => ({ ...c, [cle]: v }));
                  }}
                />
                {t('demarches.chkMain')}
              </label>
            ) : null}
          </div>
        );
      })}

      <section className="card" aria-labelledby="demarches-liste">
        <h2 id="demarches-liste" className="titre-section">
          {t('demarches.listeTitre')}{' '}
          <span className="courriers-aide">
            {tn(prets, 'demarches.listeCompte', 'demarches.listeComptePl', { total: etats.length })}
          </span>
        </h2>
        <div className="prep-barre" aria-hidden="true">
          <span style={{ width: `${Math.round((prets / Math.max(1, etats.length)) * 100)}%` }} />
        </div>
        <div className="courriers-actions">
          <button type="button" className="btn pri" onClick={() => void copier()}>
            {t('demarches.btnCopier')}
          </button>
          <button
            type="button"
            className="btn"
            onClick={() => {
              void enFrancais(() => pageCheckList(traduire, ouverte, etats, options())).then(imprimerHtml);
            }}
          >
            <Icone nom="imprimante" taille={16} /> {t('demarches.btnImprimer')}
          </button>
          <button type="button" className="btn" onClick={() => setOnglet('documents')}>
            {t('demarches.btnRanger')}
          </button>
          <span role="status">
            {copie?.resultat === 'ok' ? (
              <span className="pill prep-pill-ok">{t('demarches.copie')}</span>
            ) : selection ? (
              <span className="pill prep-manque">{t('demarches.selection')}</span>
            ) : null}
          </span>
        </div>
        {selection ? (
          <textarea
            className="recap-selection mono"
            readOnly
            aria-label={t('demarches.listeTitre')}
            rows={Math.min(18, rangeesSelection(selection.texte))}
            value={selection.texte}
            ref={(z) => {
              z?.focus();
              z?.select();
            }}
          />
        ) : null}
        <p className="hint">
          <TexteMarque cle="demarches.listeNote" />
        </p>
      </section>
    </div>
  );
}
