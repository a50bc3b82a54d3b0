// The rows of a year of the journal: a payment with its proofs, or a received letter.
// A year holds hundreds of them: they use no hook, take their texts from the screen
// and are memoised, so that hovering a proof or toggling another year draws none again.

import { memo } from 'react';
import { nomsMois, traduireRegime } from '../../services/langue';
import { Icone } from '../../design/Icone';
import { IconeSource } from '../../design/IconeSource';
import { netDeLigne } from '../../modele/bilan';
import { sourceDe } from '../../modele/sources';
import { libelleExpediteur } from '../../coffre/courriersRecus';
import { brutDuJournal, rappelBrut, type RangeeJournal } from './journalSaisie';
import {
  dateDuCourrier,
  libelleDeSource,
  nomPersonne,
  tipDocument,
  type Traduction,
} from './libellesJournal';
import type { ActionsRangees } from './useActionsRangees';

// Icons of the journal's rows take a fixed alignment: measuring each of thousands of
// them against its surroundings would hold the screen for seconds.
const ALIGNE = { verticalAlign: '-3px' } as const;

export interface ProprietesRangee {
  rangee: RangeeJournal;
  /** The line is among those of the hovered document. */
  couverte: boolean;
  profil: unknown;
  t: Traduction;
  /** The language's revision: the row draws again when the texts change. */
  revision: number;
  euros: (v: number) => string;
  actions: ActionsRangees;
  /** Draws the next rows when one of the last rows drawn takes the focus. */
  surFocus?: () => void;
}

export const Rangee = memo(function Rangee(props: ProprietesRangee) {
  return props.rangee.type === 'courrier' ? <RangeeCourrier {...props} /> : <RangeeLigne {...props} />;
});

function RangeeCourrier({ rangee, profil, t, actions, surFocus }: ProprietesRangee) {
  if (rangee.type !== 'courrier') return null;
  const c = rangee.courrier;
  const titre = String(c.titre ?? '');
  const docId = c.docId ? String(c.docId) : null;
  return (
    <tr className="ligne-courrier" onFocus={surFocus}>
      <td>{dateDuCourrier(c, nomsMois()[rangee.mois])}</td>
      <td colSpan={2} className="lc-titre" title={titre}>
        <Icone nom="courriel" taille={15} style={ALIGNE} /> <strong>{titre}</strong>
      </td>
      <td className="lc-note">
        {String(c.note ?? '')}
        {docId ? (
          <span
            className="jr-clip ok"
            role="img"
            tabIndex={0}
            title={t('saisieLume.tipClipCourrier')}
            aria-label={t('saisieLume.tipClipCourrier')}
            onMouseEnter={() => actions.survoler(docId)}
            onFocus={() => actions.survoler(docId)}
          >
            <Icone nom="trombone" taille={13} style={ALIGNE} />
          </span>
        ) : null}{' '}
        <span className="muted">{libelleExpediteur(profil, c.expediteur, traduireRegime)}</span>
      </td>
      <td colSpan={2} className="lc-sans-montant muted">
        {t('saisieLume.courrierSansMontant')}
      </td>
      <td>
        <BoutonIcone
          icone="crayon"
          tip={t('saisieLume.tipModifier')}
          onClick={() => actions.modifierCourrier(c)}
        />
      </td>
    </tr>
  );
}

function RangeeLigne({ rangee, couverte, profil, t, euros, actions, surFocus }: ProprietesRangee) {
  if (rangee.type !== 'ligne') return null;
  const l = rangee.ligne;
  const brut = brutDuJournal(l);
  const net = netDeLigne(l);
  const ref = String(l.ref ?? '');
  const personne = nomPersonne(profil, l.personne, t);
  const classes = [rangee.mois % 2 === 1 ? 'mois-alt' : '', couverte ? 'ligne-couverte' : '']
    .filter(Boolean)
    .join(' ');
  const tipBrut = t(l.sourceKey === 'activite' ? 'saisieLume.tipBrutManqueCa' : 'saisieLume.tipBrutManque');
  return (
    <tr className={classes || undefined} onFocus={surFocus}>
      <td>{nomsMois()[rangee.mois]}</td>
      <td>
        <IconeSource cle={l.sourceKey} e={sourceDe(l.sourceKey)?.icon} style={ALIGNE} />{' '}
        {libelleDeSource(l, t)}
      </td>
      <td>
        <span className="lib" title={ref}>
          {ref}
        </span>{' '}
        <Preuve rangee={rangee} t={t} actions={actions} />
      </td>
      <td className="jr-personne" title={personne}>
        {personne}
      </td>
      <td className="num">
        {brut !== null ? (
          euros(brut)
        ) : rappelBrut(l) ? (
          <button
            type="button"
            className="brut-manque"
            title={tipBrut}
            aria-label={tipBrut}
            onClick={() => actions.ouvrirBrut(l)}
          >
            — <Icone nom="info" taille={13} style={ALIGNE} />
          </button>
        ) : (
          <span className="muted" title={t('saisieLume.tipBrutVide')}>
            —
          </span>
        )}
      </td>
      <td className="num">
        {net !== null ? (
          <strong>{euros(net)}</strong>
        ) : (
          <span className="muted" title={t('saisieLume.tipNetVide')}>
            —
          </span>
        )}
      </td>
      <td className="jr-actions">
        <BoutonIcone
          icone="crayon"
          tip={t('saisieLume.tipModifier')}
          onClick={() => actions.modifierLigne(l)}
        />
        <BoutonIcone
          icone="croix"
          tip={t('saisieLume.tipSupprimer')}
          onClick={() => l.id != null && actions.supprimerLigne(String(l.id))}
        />
      </td>
    </tr>
  );
}

function BoutonIcone({ icone, tip, onClick }: { icone: string; tip: string; onClick: () => void }) {
  return (
    <button type="button" className="x-btn" title={tip} aria-label={tip} onClick={onClick}>
      <Icone nom={icone} taille={15} style={ALIGNE} />
    </button>
  );
}

/** The proof clip of a payment: its documents, none needed, or one missing. */
function Preuve({ rangee, t, actions }: { rangee: RangeeJournal; t: Traduction; actions: ActionsRangees }) {
  if (rangee.type !== 'ligne') return null;
  const { ligne, documents, preuve } = rangee;
  if (preuve === 'neutre') {
    return (
      <span
        className="jr-clip neutre"
        title={t('saisieLume.tipClipNeutre')}
        role="img"
        aria-label={t('saisieLume.tipClipNeutre')}
      >
        <Icone nom="trombone" taille={13} style={ALIGNE} />
      </span>
    );
  }
  if (preuve === 'non') {
    return (
      <button
        type="button"
        className="jr-clip non"
        title={t('saisieLume.tipClipManque')}
        aria-label={t('saisieLume.tipClipManque')}
        onClick={() => actions.modifierLigne(ligne)}
      >
        <Icone nom="trombone" taille={13} style={ALIGNE} />
      </button>
    );
  }
  return (
    <span className="jr-clips">
      {documents.map((doc) => {
        const id = String(doc.id);
        const tip = tipDocument(doc, t);
        return (
          <button
            key={id}
            type="button"
            className="jr-clip ok"
            data-document={id}
            title={tip}
            aria-label={tip}
            onMouseEnter={() => actions.survoler(id)}
            onFocus={() => actions.survoler(id)}
            onBlur={() => actions.survoler(null)}
            onClick={() => actions.voirDocument(id, ligne)}
          >
            <Icone nom="trombone" taille={13} style={ALIGNE} />
          </button>
        );
      })}
    </span>
  );
}
