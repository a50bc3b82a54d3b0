import { useCallback, useState } from 'react';
import {
  formInitial,
  nettoyerChamp,
  personneVide,
  type FormAssistant,
  type FormEnfant,
  type Personne,
} from './assistant';

export type Etape = 1 | 2 | 3 | 4;

/** The wizard's form and step. */
export function useAssistant() {
  const [form, setForm] = useState<FormAssistant>(formInitial);
  const [etape, setEtape] = useState<Etape>(1);
  const changer = useCallback(<K extends keyof FormAssistant>(champ: K, valeur: FormAssistant[K]) => {
    setForm((f) => ({ ...f, [champ]: valeur }));
  }, []);
  const changerEnfant = useCallback((i: number, champ: keyof FormEnfant, valeur: string) => {
    setForm((f) => ({ ...f, enfants: f.enfants.map((e, j) => (j === i ? { ...e, [champ]: valeur } : e)) }));
  }, []);
  const ajouterEnfant = useCallback(() => {
    setForm((f) => ({ ...f, enfants: [...f.enfants, { ...personneVide(), netAttendu: '' }] }));
  }, []);
  const retirerEnfant = useCallback((i: number) => {
    setForm((f) => ({ ...f, enfants: f.enfants.filter((_, j) => j !== i) }));
  }, []);
  /** The cleaned value of a field once it is left. */
  const nettoyer = useCallback(
    (champ: keyof Personne | 'refDossier', valeur: string) => nettoyerChamp(champ, valeur),
    [],
  );
  return { form, etape, setEtape, changer, changerEnfant, ajouterEnfant, retirerEnfant, nettoyer };
}
