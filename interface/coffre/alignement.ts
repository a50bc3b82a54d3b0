// The icons of the documents screen sit in flex rows: given their alignment, they skip
// the measure of their surroundings that the shared icon makes after each drawing, a
// cost the screen cannot pay at every keystroke with hundreds of cards.
export const ALIGNEE = { verticalAlign: 'middle' } as const;
