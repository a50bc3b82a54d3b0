// The on-screen preview of a letter: an A4-like white card laid out as the printed
// page is. Every value is React text; the body's styles come from its markers.

import { nomCourtProduit } from '../services/marqueProduit';
import { estRappelVide, segmentsStyles, type LettreImprimee } from './corpsLettre';

export interface ApercuLettreProps {
  lettre: LettreImprimee;
  /** The tooltip of a head line left as a reminder. */
  tipRappelVide: string;
  /** Inside a dialog the card grows without limit. */
  dansDialogue?: boolean;
}

/** A head line: a reminder left unfilled shows greyed, saying it will print blank. */
function Ligne({ valeur, tip, className }: { valeur: string; tip: string; className?: string }) {
  if (estRappelVide(valeur)) {
    return (
      <div className={`${className ?? ''} apercu-rappel`} title={tip}>
        {valeur}
      </div>
    );
  }
  return <div className={className}>{valeur}</div>;
}

export function CorpsStyle({ corps }: { corps: string }) {
  return (
    <>
      {segmentsStyles(corps).map((s, i) => {
        let n: React.ReactNode = s.texte;
        if (s.u) n = <u>{n}</u>;
        if (s.i) n = <i>{n}</i>;
        if (s.b) n = <b>{n}</b>;
        return <span key={i}>{n}</span>;
      })}
    </>
  );
}

export function ApercuLettre({ lettre, tipRappelVide, dansDialogue = false }: ApercuLettreProps) {
  const e = lettre.entete;
  return (
    <div className={`apercu-lettre${dansDialogue ? ' apercu-dialogue' : ''}`} lang="fr">
      <Ligne className="apercu-exp" valeur={e.expediteur} tip={tipRappelVide} />
      <div className="apercu-barre" />
      <Ligne valeur={e.adresse} tip={tipRappelVide} />
      {e.telmail ? <div>{e.telmail}</div> : null}
      <div className="apercu-dest">
        <Ligne className="apercu-nom" valeur={e.orgNom} tip={tipRappelVide} />
        {e.interlocuteur ? <div>{e.interlocuteur}</div> : null}
        <Ligne valeur={e.orgAdresse} tip={tipRappelVide} />
      </div>
      <div className="apercu-date">Le {e.dateJour}</div>
      {e.ref ? <div className="apercu-ref">Réf. : {e.ref}</div> : null}
      <div className={`apercu-objet${e.ref ? ' apres-ref' : ''}`}>Objet : {lettre.objet}</div>
      <div className="apercu-corps">
        <CorpsStyle corps={lettre.corps} />
      </div>
      <Ligne className="apercu-signature" valeur={e.expediteur} tip={tipRappelVide} />
      {lettre.pj.length > 0 ? <div className="apercu-pj">P.J. : {lettre.pj.join(' · ')}</div> : null}
      <div className="apercu-pied">
        Courrier préparé via {nomCourtProduit} · contenu fourni et relu par la personne · modèle indicatif,
        sans valeur juridique.
      </div>
    </div>
  );
}
