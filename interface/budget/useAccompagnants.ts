// State of the accompaniment screen: the card list open or folded, the contact being
// edited, the contact whose appointment, call or e-mail dialog is open, the
// appointment form and the message choices. Nothing of it is stored.

import { useState } from 'react';
import type { ChoixMessage } from '../courriers/preparationRendezVous';
import type { FormulaireRdv } from './accompagnants';

export const formulaireRdvVide = (): FormulaireRdv => ({ date: '', heure: '', note: '' });

export function useAccompagnants() {
  const [listeOuverte, setListeOuverte] = useState(false);
  const [edite, setEdite] = useState<number | null>(null);
  const [rdvPour, setRdvPour] = useState<number | null>(null);
  const [appel, setAppel] = useState<number | null>(null);
  const [courriel, setCourriel] = useState<number | null>(null);
  const [formRdv, setFormRdv] = useState<FormulaireRdv>(formulaireRdvVide);
  const [message, setMessage] = useState<ChoixMessage | null>(null);
  return {
    listeOuverte,
    setListeOuverte,
    edite,
    setEdite,
    rdvPour,
    setRdvPour,
    appel,
    setAppel,
    courriel,
    setCourriel,
    formRdv,
    setFormRdv,
    message,
    setMessage,
  };
}
