// Whether the recipient keeps a copy of the file or may only consult it: two radio
// options whose dictionary text is split into a bold head and its explanation.

import { useId } from 'react';
import { couperOption, libelleDestinataire, texte, type TextesPartage } from './compositeur';
import type { DestinatairePartage } from './extrait';

export interface ChoixTraceProps {
  destinataire: DestinatairePartage;
  trace: boolean;
  setTrace: (trace: boolean) => void;
  T: TextesPartage;
}

export function ChoixTrace({ destinataire, trace, setTrace, T }: ChoixTraceProps) {
  const nomRadio = useId();
  return (
    <fieldset className="ptg-trace">
      <legend>
        <span className="pill">{libelleDestinataire(destinataire, T)}</span> {texte(T, 'f_trace')}
      </legend>
      <OptionTrace
        nom={nomRadio}
        valeur
        choisi={trace}
        libelle={texte(T, 'f_traceOui')}
        onChoisir={() => setTrace(true)}
      />
      <OptionTrace
        nom={nomRadio}
        valeur={false}
        choisi={!trace}
        libelle={texte(T, 'f_traceNon')}
        onChoisir={() => setTrace(false)}
      />
    </fieldset>
  );
}

function OptionTrace({
  nom,
  valeur,
  choisi,
  libelle,
  onChoisir,
}: {
  nom: string;
  valeur: boolean;
  choisi: boolean;
  libelle: string;
  onChoisir: () => void;
}) {
  const { tete, explication } = couperOption(libelle);
  return (
    <label className={'ptg-option' + (choisi ? ' choisie' : '')}>
      <input type="radio" name={nom} value={String(valeur)} checked={choisi} onChange={onChoisir} />
      <span>
        {tete ? <strong>{tete}</strong> : null} {explication}
      </span>
    </label>
  );
}
