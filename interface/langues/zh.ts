// Chinese dictionary, loaded only when the interface is shown in this language.
// Texts it lacks are shown in French.
import type { Dictionnaire } from '../demarrage/langue';

const dictionnaire = {
  mois: ['一月', '二月', '三月', '四月', '五月', '六月', '七月', '八月', '九月', '十月', '十一月', '十二月'],
} satisfies Dictionnaire;

export default dictionnaire;
