// Russian dictionary, loaded only when the interface is shown in this language.
// Texts it lacks are shown in French.
import type { Dictionnaire } from '../demarrage/langue';

const dictionnaire = {
  mois: [
    'Январь',
    'Февраль',
    'Март',
    'Апрель',
    'Май',
    'Июнь',
    'Июль',
    'Август',
    'Сентябрь',
    'Октябрь',
    'Ноябрь',
    'Декабрь',
  ],
} satisfies Dictionnaire;

export default dictionnaire;
