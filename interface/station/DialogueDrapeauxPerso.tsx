import { useState } from 'react';
import { useLangue } from '../services/useLangue';
import { confirmer } from '../design/confirmation';
import { Icone } from '../design/Icone';
import { Modale } from '../design/Modale';
import {
  drapeauxPersoMax,
  nomDrapeauMax,
  paletteDrapeaux,
  questionRetrait,
  type DrapeauPerso,
  type ModeleDrapeaux,
} from './drapeaux';
import { GlypheDrapeau } from './GlypheDrapeau';

export interface DialogueDrapeauxPersoProps {
  modele: ModeleDrapeaux;
  onAjouter: (nom: string) => void;
  onModifier: (id: string, changements: { nom?: string; couleur?: string }) => void;
  onRetirer: (id: string) => void;
  onFermer: () => void;
}

function LigneDrapeau({
  drapeau,
  modele,
  onModifier,
  onRetirer,
}: {
  drapeau: DrapeauPerso;
  modele: ModeleDrapeaux;
  onModifier: DialogueDrapeauxPersoProps['onModifier'];
  onRetirer: DialogueDrapeauxPersoProps['onRetirer'];
}) {
  const { t } = useLangue();
  const [nom, setNom] = useState(drapeau.nom);
  const prises = new Set(modele.perso.filter((f) => f.id !== drapeau.id).map((f) => f.couleur));
  return (
    <li className="st-drapeau-ligne">
      <GlypheDrapeau couleur={drapeau.couleur} plein taille={18} />
      <div className="st-nuancier" role="radiogroup" aria-label={t('drapeau.persoCouleur')}>
        {paletteDrapeaux.map((couleur) => {
          const prise = prises.has(couleur);
          const choisie = couleur === drapeau.couleur;
          return (
            <button
              key={couleur}
              type="button"
              role="radio"
              aria-checked={choisie}
              aria-label={`${t('drapeau.persoCouleur')} ${couleur}`}
              disabled={prise}
              className={'st-nuance' + (choisie ? ' choisie' : '')}
              style={{ background: couleur, opacity: prise ? 0.22 : 1 }}
              onClick={() => !choisie && onModifier(drapeau.id, { couleur })}
            />
          );
        })}
      </div>
      <input
        type="text"
        className="st-drapeau-nom"
        maxLength={nomDrapeauMax}
        placeholder={t('drapeau.persoNomPh')}
        aria-label={t('drapeau.persoNomAria')}
        value={nom}
        onChange={(e) => setNom(e.target.value)}
        onBlur={() => {
          if (nom !== drapeau.nom) onModifier(drapeau.id, { nom });
        }}
        onKeyDown={(e) => {
          if (e.key === 'Enter') e.currentTarget.blur();
        }}
      />
      <button
        type="button"
        className="btn gho sm"
        title={t('drapeau.persoRetirer')}
        aria-label={t('drapeau.persoRetirer')}
        onClick={async () => {
          const oui = await confirmer(questionRetrait(modele, drapeau, t), {
            titre: t('drapeau.persoSupprTitre'),
            ok: t('drapeau.persoSupprOui'),
            annuler: t('drapeau.persoSupprNon'),
          });
          if (oui) onRetirer(drapeau.id);
        }}
      >
        <Icone nom="croix" taille={14} />
      </button>
    </li>
  );
}

/** Managing the personal flags: colour, name, removal, and adding up to six. */
export function DialogueDrapeauxPerso({
  modele,
  onAjouter,
  onModifier,
  onRetirer,
  onFermer,
}: DialogueDrapeauxPersoProps) {
  const { t } = useLangue();
  return (
    <Modale
      titre={t('drapeau.persoTitre')}
      largeur={560}
      onFermer={onFermer}
      pied={
        <button type="button" className="btn pri" onClick={onFermer}>
          {t('drapeau.persoFermer')}
        </button>
      }
    >
      <p>{t('drapeau.persoIntro')}</p>
      {modele.perso.length === 0 ? (
        <p className="st-note">{t('drapeau.persoVide')}</p>
      ) : (
        <ul className="st-drapeaux-liste">
          {modele.perso.map((f) => (
            <LigneDrapeau
              key={f.id}
              drapeau={f}
              modele={modele}
              onModifier={onModifier}
              onRetirer={onRetirer}
            />
          ))}
        </ul>
      )}
      {modele.perso.length < drapeauxPersoMax ? (
        <button type="button" className="btn sm" onClick={() => onAjouter(t('drapeau.persoNouveau'))}>
          {t('drapeau.persoAjouterBtn')}
        </button>
      ) : (
        <p className="st-note">{t('drapeau.persoMax')}</p>
      )}
      {modele.perso.length >= 2 ? <p className="st-note">{t('drapeau.persoOrdre')}</p> : null}
    </Modale>
  );
}
