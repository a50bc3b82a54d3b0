// Milestones: short notes of what happened in a month (job lost, hospital stay,
// move), kept in the profile's `jalons`, and the household milestones the program
// derives from presence periods. Months are calendar texts YYYY-MM (01 to 12).

import { estObjet } from '../modele/commun';
import { indexMoisTexte, texteMoisIndex } from '../modele/dates';
import { membresFoyer, periodesMembre } from '../modele/foyer';
import { chiffresBase36, type Environnement } from '../modele/horloge';

export const naturesJalon = ['travail', 'sante', 'foyer', 'logement', 'argent', 'demarche'] as const;
export type NatureJalon = (typeof naturesJalon)[number];

export const couleursJalon: Readonly<Record<NatureJalon, string>> = {
  travail: '#3b82f6',
  sante: '#7C5CD6',
  foyer: '#0d9488',
  logement: '#f59e0b',
  argent: '#e2795c',
  demarche: '#5C6B84',
};

export const TEXTE_JALON_MAX = 240;

export interface Jalon {
  id: string;
  mois: string;
  nature: NatureJalon;
  texte: string;
}

/** A milestone as shown: stored ones carry their id and text, automatic ones neither. */
export interface JalonAffiche {
  id: string | null;
  mois: string;
  nature: NatureJalon;
  texte: string;
  auto: boolean;
}

const MOIS_JALON = /^\d{4}-(0[1-9]|1[0-2])$/;

export function estNatureJalon(n: unknown): n is NatureJalon {
  return typeof n === 'string' && (naturesJalon as readonly string[]).includes(n);
}

export function jalonValide(j: unknown): j is Jalon {
  return estObjet(j) && typeof j.mois === 'string' && MOIS_JALON.test(j.mois) && estNatureJalon(j.nature);
}

/** The profile's valid milestones (invalid ones are ignored everywhere). */
export function jalonsValides(profil: unknown): Jalon[] {
  const liste = estObjet(profil) && Array.isArray(profil.jalons) ? profil.jalons : [];
  return liste.filter(jalonValide);
}

/** One "foyer" milestone at each presence period's start and in the month after its end. */
export function jalonsAutomatiques(profil: unknown): JalonAffiche[] {
  const foyer = estObjet(profil) ? profil.foyer : null;
  const r: JalonAffiche[] = [];
  const poser = (index: number | null) => {
    if (index !== null)
      r.push({ id: null, mois: texteMoisIndex(index), nature: 'foyer', texte: '', auto: true });
  };
  for (const { membre } of membresFoyer(foyer)) {
    for (const p of periodesMembre(membre)) {
      poser(indexMoisTexte(p.de));
      const fin = indexMoisTexte(p.a);
      poser(fin === null ? null : fin + 1);
    }
  }
  return r;
}

/** Every milestone shown, by month index, each month ordered by nature then id. */
export function jalonsParMois(
  profil: unknown,
  comparer: (a: string, b: string) => number,
): Map<number, JalonAffiche[]> {
  const parMois = new Map<number, JalonAffiche[]>();
  const tous: JalonAffiche[] = [
    ...jalonsAutomatiques(profil),
    ...jalonsValides(profil).map((j) => ({
      id: j.id,
      mois: j.mois,
      nature: j.nature,
      texte: j.texte ?? '',
      auto: false,
    })),
  ];
  for (const j of tous) {
    const i = indexMoisTexte(j.mois) as number;
    const liste = parMois.get(i);
    if (liste) liste.push(j);
    else parMois.set(i, [j]);
  }
  const ordre = (n: NatureJalon) => naturesJalon.indexOf(n);
  for (const liste of parMois.values()) {
    liste.sort(
      (a, b) =>
        ordre(a.nature) - ordre(b.nature) ||
        (a.id === null ? (b.id === null ? 0 : -1) : b.id === null ? 1 : comparer(String(a.id), String(b.id))),
    );
  }
  return parMois;
}

/** At most 240 characters, never cutting a character in two. */
export function couperTexte(texte: string): string {
  const caracteres = Array.from(texte);
  return caracteres.length > TEXTE_JALON_MAX ? caracteres.slice(0, TEXTE_JALON_MAX).join('') : texte;
}

export function nouvelIdJalon(env?: Environnement): string {
  return 'jal_' + chiffresBase36(7, env);
}

/** The profile with a new milestone; invalid stored ones are dropped on the way. */
export function ajouterJalon<P extends object>(
  profil: P,
  jalon: { mois: string; nature: NatureJalon; texte: string },
  env?: Environnement,
): P {
  const nouveau: Jalon = {
    id: nouvelIdJalon(env),
    mois: jalon.mois,
    nature: jalon.nature,
    texte: couperTexte(jalon.texte),
  };
  return { ...profil, jalons: [...jalonsValides(profil), nouveau] };
}

/** The profile without the milestone of that id; invalid stored ones are dropped on the way. */
export function retirerJalon<P extends object>(profil: P, id: string): P {
  return { ...profil, jalons: jalonsValides(profil).filter((j) => j.id !== id) };
}
