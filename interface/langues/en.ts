// English dictionary, loaded only when the interface is shown in this language.
// Texts it lacks are shown in French.
import type { Dictionnaire } from '../demarrage/langue';

const dictionnaire = {
  mois: [
    'January',
    'February',
    'March',
    'April',
    'May',
    'June',
    'July',
    'August',
    'September',
    'October',
    'November',
    'December',
  ],
} satisfies Dictionnaire;

export default dictionnaire;
