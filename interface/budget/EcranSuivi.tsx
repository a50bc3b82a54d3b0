// Dated notes: what was said, agreed and left to do at each appointment. A new note
// is kept aside until it holds a text or an author; deleting one asks first, quoting
// its beginning and warning when it records a repayment agreement.

import { useState } from 'react';
import type { Modificateur } from '../services/contexteEcran';
import { langueCourante, localeLangue } from '../services/langue';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { nettoyerEspaces } from '../modele/textes';
import type { Profil } from '../modele/types';
import { useTexteEnCours } from '../design/ChampValide';
import { MarqueInfo } from './MarqueInfo';
import {
  dateNoteEnLettres,
  messageSuppressionNote,
  modifierNote,
  noteAGarder,
  notesAffichees,
  notesDuProfil,
  nouvelleNote,
  retirerNote,
  stockerNote,
  type NoteSuivi,
} from './notesSuivi';
import './EcranSuivi.css';

export interface EcranSuiviProps {
  profil: Profil;
  setProfil: Modificateur<Profil>;
  /** Draw the screen's own heading (the frame shows its own instead). */
  avecEntete?: boolean;
}

export function EcranSuivi({ profil, setProfil, avecEntete = false }: EcranSuiviProps) {
  const { t } = useLangue();
  const [enAttente, setEnAttente] = useState<NoteSuivi | null>(null);
  const notes = notesAffichees(notesDuProfil(profil), enAttente);

  const changer = (note: NoteSuivi, changement: Partial<NoteSuivi>) => {
    if (enAttente && note.id === enAttente.id) {
      const neuve = { ...enAttente, ...changement };
      if (noteAGarder(neuve)) {
        setProfil((p) => stockerNote(p, neuve));
        setEnAttente(null);
      } else setEnAttente(neuve);
      return;
    }
    setProfil((p) => modifierNote(p, note.id, changement));
  };
  const supprimer = async (note: NoteSuivi) => {
    if (enAttente && note.id === enAttente.id) {
      setEnAttente(null);
      return;
    }
    const ok = await confirmer(messageSuppressionNote(t, note, localeLangue(), langueCourante()), {
      titre: t('suivi.confSuppTitre'),
      ok: t('suivi.confSuppOui'),
      annuler: t('suivi.confSuppNon'),
    });
    if (ok) setProfil((p) => retirerNote(p, note.id));
  };

  return (
    <div className="ecran-suivi">
      {avecEntete ? (
        <h1 className="titre-page">
          {t('suivi.titre')} <MarqueInfo texte={t('suivi.intro')} />
        </h1>
      ) : null}
      <button type="button" className="btn-dash" onClick={() => setEnAttente(nouvelleNote())}>
        <Icone nom="plus" taille={15} /> {t('suivi.btnAjouter')}
      </button>
      {notes.length === 0 ? (
        <div className="card suivi-vide">
          <strong>{t('suivi.videTitre')}</strong>
          <p className="small">{t('suivi.vide')}</p>
        </div>
      ) : null}
      {notes.map((n) => (
        <CarteNote
          key={n.id}
          note={n}
          enAttente={enAttente?.id === n.id}
          onChanger={(c) => changer(n, c)}
          onSupprimer={() => void supprimer(n)}
        />
      ))}
      <p className="foot-note">{t('suivi.noteBas')}</p>
    </div>
  );
}

function CarteNote({
  note,
  enAttente,
  onChanger,
  onSupprimer,
}: {
  note: NoteSuivi;
  enAttente: boolean;
  onChanger: (changement: Partial<NoteSuivi>) => void;
  onSupprimer: () => void;
}) {
  const { t, locale } = useLangue();
  const [auteur, setAuteur] = useTexteEnCours(note.auteur ?? '');
  const [texte, setTexte] = useTexteEnCours(note.texte ?? '');
  const enLettres = note.date ? dateNoteEnLettres(note.date, locale) : '';
  const id = `note-${note.id}`;
  return (
    <article
      className={'card note-suivi' + (enAttente ? ' en-attente' : '')}
      aria-label={enLettres || t('suivi.sansDate')}
    >
      <button
        type="button"
        className="x-btn note-x"
        title={t('suivi.tipSupprimer')}
        aria-label={t('suivi.tipSupprimer')}
        onClick={onSupprimer}
      >
        <Icone nom="croix" taille={16} />
      </button>
      <div className="note-champs">
        <label className="fld" htmlFor={`${id}-date`}>
          <span>{t('suivi.fldDate')}</span>
          <input
            id={`${id}-date`}
            type="date"
            value={note.date ?? ''}
            onChange={(e) => onChanger({ date: e.target.value })}
          />
        </label>
        <label className="fld" htmlFor={`${id}-auteur`}>
          <span>{t('suivi.fldAuteur')}</span>
          <input
            id={`${id}-auteur`}
            type="text"
            value={auteur}
            placeholder={t('suivi.phAuteur')}
            onChange={(e) => {
              setAuteur(e.target.value);
              if (enAttente && e.target.value.trim()) onChanger({ auteur: e.target.value });
            }}
            onBlur={() => {
              const propre = nettoyerEspaces(auteur);
              setAuteur(propre);
              if (propre !== (note.auteur ?? '')) onChanger({ auteur: propre });
            }}
          />
        </label>
      </div>
      <textarea
        rows={4}
        aria-label={t('suivi.phTexte')}
        placeholder={t('suivi.phTexte')}
        value={texte}
        onChange={(e) => {
          setTexte(e.target.value);
          // A note being written is stored at its first letter; a stored one when the field is left.
          if (enAttente && e.target.value.trim()) onChanger({ texte: e.target.value });
        }}
        onBlur={() => {
          if (texte !== (note.texte ?? '')) onChanger({ texte });
        }}
      />
      {enLettres ? (
        <div className="note-date small muted">
          <Icone nom="calendrier" taille={14} /> {enLettres}
        </div>
      ) : null}
    </article>
  );
}
