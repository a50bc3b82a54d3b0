// The two plain texts a person brings to their social worker: the appointment
// preparation over a period (what is left month by month, incomes, debts, notes,
// documents) and the short message about one month. Both are French, built with the
// French month names the caller passes, and carry nothing the user did not enter.

import { trouverAccompagnementSocial } from '../modele/accompagnementSocial';
import {
  avisMoisEnCours,
  calculerMois,
  chargesDuMois,
  cleMois,
  estMoisCourant,
  lignesDuFoyer,
  lignesDuMois,
  moyenneResteAVivre,
  netDeLigne,
} from '../modele/bilan';
import { estObjet, type Objet } from '../modele/commun';
import { lireDate } from '../modele/dates';
import { libellePersonne } from '../modele/foyer';
import { formaterEuros, formaterNombre } from '../modele/montants';
import { restantDu, echeancierDe } from './dettes';
import { indexCleMois, type Extraction } from './extractionRevenus';

export { trouverAccompagnementSocial };

function texte(v: unknown): string {
  return typeof v === 'string' ? v : '';
}

const euros = (v: number) => formaterEuros(v, true);

/** True when the month has a journal line or a charges snapshot list. */
export function moisAvecDonnees(dossier: unknown, annee: number, mois: number): boolean {
  const d = estObjet(dossier) ? dossier : {};
  if (lignesDuMois(Array.isArray(d.journal) ? d.journal : [], annee, mois).length > 0) return true;
  const depenses = estObjet(d.depenses) ? d.depenses : {};
  const snapshots = estObjet(depenses.snapshots) ? depenses.snapshots : {};
  return Array.isArray(snapshots[cleMois(annee, mois)]);
}

/** The social-support contact the accompaniment screen adds. */
export function contactAccompagnementDefaut(): Objet {
  return {
    type: 'Accompagnement social',
    famille: 'accompagnant',
    nom: '',
    service: '',
    tel: '',
    portable: '',
    email: '',
    adresse: '',
    horaires: '',
  };
}

/** The appointment with the social worker (type "as") dated today or later with the earliest date, or null. */
export function prochainRdvAccompagnement(profil: unknown, aujourdhuiIso: string): Objet | null {
  const liste = estObjet(profil) && Array.isArray(profil.rdvPerso) ? profil.rdvPerso : [];
  let retenu: Objet | null = null;
  for (const r of liste) {
    if (!estObjet(r) || r.type !== 'as') continue;
    const date = texte(r.date);
    if (!date || date < aujourdhuiIso) continue;
    if (!retenu || date < texte(retenu.date)) retenu = r;
  }
  return retenu;
}

/** The person's name: first name and name, non-empty ones joined by a space. */
function nomPersonne(profil: Objet): string {
  return [texte(profil.prenom).trim(), texte(profil.nom).trim()].filter(Boolean).join(' ');
}

function profilDe(dossier: unknown): Objet {
  return estObjet(dossier) && estObjet(dossier.profil) ? dossier.profil : {};
}

function lignesSansNet(k: number, debut: string, ceMois: boolean): string {
  const pluriel = k > 1;
  return (
    `${debut}${k} ligne${pluriel ? 's' : ''} de revenu ${ceMois ? 'de ce mois ' : ''}` +
    `${pluriel ? 'ne sont pas comptées' : "n'est pas comptée"} : le net reçu n'a pas encore été saisi.`
  );
}

export interface OptionsRecap {
  debut: string;
  fin: string;
  /** The French month names (capitalised or not: the text uses them as given). */
  nomsMois: readonly string[];
  /** The day of issue in words. */
  jourEmission: string;
  libelleDocument: (piece: Objet) => string;
  extraction?: Extraction | { ok: false } | null;
  /** The workspace record's preparation: no month figures, incomes, debts or disclaimer. */
  sansFinances?: boolean;
  auj?: Date;
}

/** The appointment preparation over the period (its bounds in either order). */
export function texteRecapRendezVous(dossier: unknown, o: OptionsRecap): string {
  const auj = o.auj ?? new Date();
  const profil = profilDe(dossier);
  const nom = nomPersonne(profil);
  const l: string[] = [];
  l.push(`PRÉPARATION DE RENDEZ-VOUS : ${nom || 'mon dossier'}`);
  l.push(`Établi le ${o.jourEmission}${nom ? ` par ${nom}` : ''}`);
  l.push('');

  const s = indexCleMois(o.debut);
  const e = indexCleMois(o.fin);
  const de = s === null || e === null ? null : Math.min(s, e);
  const a = s === null || e === null ? null : Math.max(s, e);
  const nomMois = (m: number) => o.nomsMois[m] ?? '';

  if (!o.sansFinances) {
    l.push('CE QUI RESTE, MOIS PAR MOIS');
    let renseignes = 0;
    if (de !== null && a !== null) {
      for (let i = de; i <= a; i++) {
        const annee = Math.floor(i / 12);
        const mois = i % 12;
        const v = `${nomMois(mois)} ${annee}`;
        if (!moisAvecDonnees(dossier, annee, mois)) {
          l.push(`  ${v} : mois non renseigné dans mon suivi, je ne donne pas de chiffre.`);
          continue;
        }
        renseignes++;
        const b = calculerMois(dossier, annee, mois, { maintenant: () => auj });
        const k = b.lignesSansNet;
        l.push(
          `  ${v} : reçu ${euros(b.ressources)} · charges ${euros(b.chargesComptees)} · reste ${euros(b.resteAVivre)}` +
            (k > 0 ? '   incomplet' : ''),
        );
        if (k > 0) {
          l.push(lignesSansNet(k, '        ', false));
          l.push("        Le montant reçu est donc INFÉRIEUR à ce que j'ai réellement touché.");
        }
        if (estMoisCourant(annee, mois, auj)) l.push(`      ${avisMoisEnCours(annee, mois, auj)}`);
      }
    }
    if (renseignes === 0) l.push("  (aucun mois de cette période n'est renseigné)");
    if (e !== null && moisAvecDonnees(dossier, Math.floor(e / 12), e % 12)) {
      const b = calculerMois(dossier, Math.floor(e / 12), e % 12, { maintenant: () => auj });
      l.push('');
      l.push(
        b.foyerRenseigne
          ? `  Foyer de ${formaterNombre(b.tailleFoyer)}, soit ${euros(b.parJourParPersonne)} / jour / personne sur le dernier mois.`
          : "  (composition du foyer non renseignée : je n'indique pas de montant par personne)",
      );
    }

    const x = o.extraction;
    if (x && x.ok && x.personnes.length > 0) {
      const y = x.moisList.length;
      const z = x.moisList.filter((m) => moisAvecDonnees(dossier, m.annee, m.mois)).length;
      l.push('');
      l.push('MES REVENUS SUR LA PÉRIODE (nets reçus)');
      if (z < y) {
        l.push(
          `  Ces montants portent sur ${z} mois renseigné${z > 1 ? 's' : ''} sur les ${y} de la période : ne les divisez pas par ${y}.`,
        );
      }
      const plusieurs = x.personnes.length > 1;
      for (const p of x.personnes) {
        if (plusieurs) {
          const libelle = libellePersonne(profil, p.id, { foyer: 'Foyer', vide: 'Foyer' });
          l.push(`  ${libelle.toLocaleUpperCase('fr-FR')}`);
        }
        for (const type of p.types) {
          const k = type.nSansNet;
          l.push(
            `${plusieurs ? '    - ' : '  - '}${type.label} : ${euros(type.net)}` +
              (k > 0 ? `   (${k} sans net saisi, non compté${k > 1 ? 's' : ''})` : ''),
          );
        }
        if (plusieurs) l.push(`    Sous-total : ${euros(p.net)}`);
      }
      const k = x.totSansNet;
      l.push(
        `  Total net reçu sur ${z} mois : ${euros(x.totNet)}${k > 0 ? `   ${k} ligne(s) non comptée(s)` : ''}`,
      );
    }

    const dettes = estObjet(dossier) && Array.isArray(dossier.dettes) ? dossier.dettes : [];
    const ouvertes = dettes.filter((d): d is Objet => estObjet(d) && !d.cloture);
    if (ouvertes.length > 0) {
      l.push('');
      l.push('MES DETTES EN COURS');
      for (const d of ouvertes) {
        const echeances = echeancierDe(d).filter(estObjet);
        const payees = echeances.filter((m) => m.fait === true).length;
        const initial =
          typeof d.montantInitial === 'number' ? d.montantInitial : Number(d.montantInitial) || 0;
        l.push(
          `  - ${texte(d.creancier).trim() || 'Créancier'} : restant dû ${euros(restantDu(d))} sur ${euros(initial)}` +
            ` · ${payees}/${echeances.length} mensualité${echeances.length > 1 ? 's' : ''} réglée${payees > 1 ? 's' : ''}`,
        );
        const prochaine = echeances.find((m) => m.fait !== true);
        if (prochaine) {
          const montant =
            typeof prochaine.montant === 'number' ? prochaine.montant : Number(prochaine.montant) || 0;
          l.push(`      prochaine : ${euros(montant)} le ${texte(prochaine.date)}`);
        }
      }
    }
  }

  const notes = (Array.isArray(profil.suiviSocial) ? profil.suiviSocial : [])
    .filter(estObjet)
    .map((n, i) => ({ n, i, d: lireDate(texte(n.date)) }))
    .filter(({ d }) => {
      if (!d || de === null || a === null) return false;
      const idx = d.annee * 12 + d.mois;
      return idx >= de && idx <= a;
    })
    .sort((x, y) =>
      texte(x.n.date) < texte(y.n.date) ? 1 : texte(x.n.date) > texte(y.n.date) ? -1 : x.i - y.i,
    );
  if (notes.length > 0) {
    l.push('');
    l.push('CE QUI A ÉTÉ NOTÉ SUR LA PÉRIODE');
    for (const { n } of notes) {
      const auteur = texte(n.auteur).trim();
      l.push(`  - ${texte(n.date)}${auteur ? ` · ${auteur}` : ''}`);
      const corps = texte(n.texte).trim();
      if (corps) l.push(`      ${corps.replace(/\n/g, '\n      ')}`);
    }
  }

  const x = o.extraction;
  if (x && x.ok && x.docs.length > 0) {
    l.push('');
    l.push('LES DOCUMENTS QUE JE PEUX APPORTER');
    for (const piece of x.docs) l.push(`  - ${o.libelleDocument(piece)}`);
    if (x.docsSansDate > 0) {
      l.push(`  (${x.docsSansDate} document(s) sans date dans mon coffre, non listé(s) ici)`);
    }
  }

  l.push('');
  if (!o.sansFinances)
    l.push("Ces chiffres viennent de mon suivi personnel : ils n'ont pas de valeur officielle.");
  const contact = [texte(profil.tel).trim(), texte(profil.email).trim()].filter(Boolean);
  if (contact.length > 0) l.push(contact.join(' · '));
  return l.join('\n');
}

/** The parts the person chooses to share in the message. */
export interface ChoixMessage {
  rav: boolean;
  revenus: boolean;
  charges: boolean;
  note: string;
}

export const choixMessageDefaut = (): ChoixMessage => ({ rav: true, revenus: true, charges: true, note: '' });

export interface OptionsMessage {
  annee: number;
  /** 0-based. */
  mois: number;
  nomsMois: readonly string[];
  choix: ChoixMessage;
  /** The label of an income line (its source, else its typed label, else "Autre"). */
  libelleLigne: (ligne: Objet) => string;
  auj?: Date;
}

/** The message about one month to the social worker. */
export function texteMessageAccompagnant(dossier: unknown, o: OptionsMessage): string {
  const auj = o.auj ?? new Date();
  const env = { maintenant: () => auj };
  const profil = profilDe(dossier);
  const { annee, mois, choix } = o;
  const mm = `${(o.nomsMois[mois] ?? '').toLocaleLowerCase('fr-FR')} ${annee}`;
  const contact = trouverAccompagnementSocial(profil);
  const nomContact = contact ? texte(contact.org.nom).trim() : '';
  const l: string[] = [];
  l.push(nomContact ? `Bonjour ${nomContact},` : 'Bonjour,');
  l.push('');
  l.push(`Je vous écris au sujet de ma situation. Voici les éléments de mon suivi pour ${mm} :`);

  let enCoursEcrit = false;
  const enCours = () => {
    if (enCoursEcrit || !estMoisCourant(annee, mois, auj)) return;
    enCoursEcrit = true;
    l.push(`  ${avisMoisEnCours(annee, mois, auj)}`);
  };

  if (choix.rav) {
    l.push('');
    l.push('RESTE À VIVRE DU MOIS');
    if (!moisAvecDonnees(dossier, annee, mois)) {
      l.push("  Ce mois n'est pas encore renseigné dans mon suivi : je n'ai saisi ni revenu ni charge");
      l.push(`  pour ${mm}. Les chiffres ci-dessous seraient faux, je préfère ne pas les donner.`);
    } else {
      const b = calculerMois(dossier, annee, mois, env);
      const k = b.lignesSansNet;
      l.push(`  Ressources nettes ......... ${euros(b.ressources)}${k > 0 ? '  incomplet' : ''}`);
      if (k > 0) {
        l.push(lignesSansNet(k, '      ', true));
        l.push("      Le montant ci-dessus est donc INFÉRIEUR à ce que j'ai réellement touché.");
      }
      l.push(`  Charges retenues .......... ${euros(b.chargesComptees)}`);
      l.push(
        `  Reste à vivre ............. ${euros(b.resteAVivre)}` +
          (b.foyerRenseigne
            ? ` (foyer de ${formaterNombre(b.tailleFoyer)}, soit ${euros(b.parJourParPersonne)} / jour / personne)`
            : " (composition du foyer non renseignée : je n'indique pas de montant par personne)"),
      );
      enCours();
      const moyenne = moyenneResteAVivre(dossier, annee, mois, (d, a, m) => calculerMois(d, a, m, env), {
        auj,
      });
      if (moyenne) {
        l.push(
          `  Moyenne sur ${moyenne.nbMois} mois suivi${moyenne.nbMois > 1 ? 's' : ''} ... ${euros(moyenne.valeur)} / mois`,
        );
      }
    }
  }

  if (choix.revenus) {
    l.push('');
    l.push('REVENUS DU MOIS (nets)');
    const lignes = lignesDuMois(lignesDuFoyer(dossier, env), annee, mois);
    for (const ligne of lignes) {
      const net = netDeLigne(ligne);
      l.push(`  - ${o.libelleLigne(ligne as Objet)} : ${net === null ? 'net non saisi' : euros(net)}`);
    }
    if (lignes.length === 0) l.push('  (aucun revenu saisi ce mois-ci)');
    enCours();
  }

  if (choix.charges) {
    l.push('');
    l.push('CHARGES RETENUES');
    let total = 0;
    for (const c of chargesDuMois(dossier, annee, mois)) {
      if (!c.compte) continue;
      total += c.montant;
      l.push(`  - ${c.libelle} : ${euros(c.montant)}`);
    }
    l.push(`  Total : ${euros(total)}`);
    enCours();
  }

  const note = choix.note.trim();
  if (note) {
    l.push('');
    l.push('EN QUELQUES MOTS');
    l.push(`  ${note.replace(/\n/g, '\n  ')}`);
  }

  l.push('');
  l.push(
    choix.rav || choix.revenus || choix.charges
      ? "Ces chiffres viennent de mon suivi personnel. Je reste disponible pour en parler. Merci d'avance."
      : "Je reste disponible pour en parler. Merci d'avance.",
  );
  const nom = nomPersonne(profil);
  const tel = texte(profil.tel).trim();
  if (nom || tel) {
    l.push('');
    if (nom) l.push(nom);
    if (tel) l.push(tel);
  }
  return l.join('\n');
}

/** The subject of the message to the social worker. */
export const OBJET_COURRIEL = "Demande d'échange sur ma situation";

/** A mail link with the address, the subject and the body, each part encoded as a URI component. */
export function lienCourriel(adresse: unknown, corps: string): string {
  return (
    `mailto:${encodeURIComponent(texte(adresse).trim())}` +
    `?subject=${encodeURIComponent(OBJET_COURRIEL)}&body=${encodeURIComponent(corps)}`
  );
}
