import { createElement, useLayoutEffect, useRef, type CSSProperties } from 'react';
import { dessinInconnu, estNomIcone, icones, type DessinIcone } from './icones';

export interface IconeProps {
  nom: string;
  /** Side in px (default 20). */
  taille?: number;
  /** Stroke colour (default: the current text colour). */
  couleur?: string;
  /** With a label the icon is an image named by it; without, it is hidden from assistive technology. */
  label?: string;
  style?: CSSProperties;
}

/** Attribute names of a drawing as React spells them (stroke-width → strokeWidth). */
function attributsReact(attributs: Readonly<Record<string, string | number | undefined>>) {
  const sortie: Record<string, string | number> = {};
  for (const [nom, valeur] of Object.entries(attributs)) {
    if (valeur === undefined) continue;
    sortie[nom.replace(/-([a-z])/g, (_, l: string) => l.toUpperCase())] = valeur;
  }
  return sortie;
}

// The elements of each drawing, made once: a long table draws the same few icons on every row.
const elementsFaits = new WeakMap<DessinIcone, ReturnType<typeof faireElements>>();

/** The elements of a drawing; the small dots are filled in the stroke colour. */
export function elementsDessin(dessin: DessinIcone) {
  let elements = elementsFaits.get(dessin);
  if (!elements) elementsFaits.set(dessin, (elements = faireElements(dessin)));
  return elements;
}

function faireElements(dessin: DessinIcone) {
  return dessin.map(([tag, attributs], i) => {
    const props = attributsReact(attributs);
    if (tag === 'circle' && Number(props.r) <= 1 && props.fill === undefined) props.fill = 'currentColor';
    return createElement(tag, { key: i, ...props });
  });
}

function dessineUneBoite(style: CSSStyleDeclaration): boolean {
  const fond = style.backgroundColor;
  if (fond && fond !== 'transparent' && !/^rgba\(.*,\s*0\)$/.test(fond)) return true;
  if (style.backgroundImage && style.backgroundImage !== 'none') return true;
  for (const cote of ['Top', 'Right', 'Bottom', 'Left'] as const) {
    const largeur = parseFloat(style.getPropertyValue(`border-${cote.toLowerCase()}-width`));
    const trait = style.getPropertyValue(`border-${cote.toLowerCase()}-style`);
    if (largeur > 0 && trait && trait !== 'none' && trait !== 'hidden') return true;
  }
  return false;
}

// Whether an element draws a box, by its classes and inline style: icons redraw with
// each render of their screen, and reading computed styles each time would make the
// browser work out the styles of the page again and again.
const boites = new WeakMap<Element, { cle: string; boite: boolean }>();

function boiteDessinee(element: Element): boolean {
  const cle = `${element.getAttribute('class') ?? ''}|${element.getAttribute('style') ?? ''}`;
  const connue = boites.get(element);
  if (connue && connue.cle === cle) return connue.boite;
  let boite: boolean;
  try {
    boite = dessineUneBoite(getComputedStyle(element));
  } catch {
    boite = true;
  }
  boites.set(element, { cle, boite });
  return boite;
}

/**
 * Whether the icon sits inside running text: up to three levels up, a sibling with
 * non-blank text says yes; several children or a parent that draws a box says no.
 */
export function estDansTexte(element: Element): boolean {
  let enfant: Element = element;
  for (let niveau = 0; niveau < 3; niveau++) {
    const parent = enfant.parentElement;
    if (!parent) return false;
    const freres = [...parent.childNodes].filter((n) => n !== enfant);
    if (freres.some((n) => (n.textContent ?? '').trim() !== '')) return true;
    if (parent.children.length > 1) return false;
    if (boiteDessinee(parent)) return false;
    enfant = parent;
  }
  return false;
}

/** One icon of the set, as an inline 24 × 24 drawing scaled to `taille`. */
export function Icone({ nom, taille = 20, couleur, label, style }: IconeProps) {
  const ref = useRef<SVGSVGElement>(null);
  const connu = estNomIcone(nom);
  const alignementImpose = style?.verticalAlign !== undefined || style?.transform !== undefined;

  // After each drawing: centre on the letters inside text, else a fixed offset.
  useLayoutEffect(() => {
    const svg = ref.current;
    if (!svg || alignementImpose) return;
    const dansTexte = estDansTexte(svg);
    const alignement = dansTexte ? `calc(0.38em - ${taille / 2}px)` : '-3px';
    const decalage = dansTexte ? 'translateY(0.06em)' : '';
    // Written only when it changes, so that an unchanged icon leaves the page's styles alone.
    if (svg.style.verticalAlign !== alignement) svg.style.verticalAlign = alignement;
    if (svg.style.transform !== decalage) svg.style.transform = decalage;
  });

  return (
    <svg
      ref={ref}
      xmlns="http://www.w3.org/2000/svg"
      width={taille}
      height={taille}
      viewBox="0 0 24 24"
      fill="none"
      stroke={couleur ?? 'currentColor'}
      strokeWidth={1.75}
      strokeLinecap="round"
      strokeLinejoin="round"
      style={{ flexShrink: 0, color: couleur, ...(connu ? null : { opacity: 0.7 }), ...style }}
      {...(label ? { role: 'img', 'aria-label': label } : { 'aria-hidden': true })}
      {...(connu ? null : { 'data-icone-inconnue': nom })}
      focusable="false"
    >
      {elementsDessin(connu ? icones[nom] : dessinInconnu)}
    </svg>
  );
}
