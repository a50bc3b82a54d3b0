// Greek dictionary, loaded only when the interface is shown in this language.
// Texts it lacks are shown in French.
import type { Dictionnaire } from '../demarrage/langue';

const dictionnaire = {
  mois: [
    'Ιανουάριος',
    'Φεβρουάριος',
    'Μάρτιος',
    'Απρίλιος',
    'Μάιος',
    'Ιούνιος',
    'Ιούλιος',
    'Αύγουστος',
    'Σεπτέμβριος',
    'Οκτώβριος',
    'Νοέμβριος',
    'Δεκέμβριος',
  ],
} satisfies Dictionnaire;

export default dictionnaire;
