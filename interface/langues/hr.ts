// Croatian dictionary, loaded only when the interface is shown in this language.
// Texts it lacks are shown in French.
import type { Dictionnaire } from '../demarrage/langue';

const dictionnaire = {
  mois: [
    'Siječanj',
    'Veljača',
    'Ožujak',
    'Travanj',
    'Svibanj',
    'Lipanj',
    'Srpanj',
    'Kolovoz',
    'Rujan',
    'Listopad',
    'Studeni',
    'Prosinac',
  ],
} satisfies Dictionnaire;

export default dictionnaire;
