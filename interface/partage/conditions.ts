// The general conditions of use and sale and the privacy policy, as the legal
// notices show them, with their version date and the publisher's identity. Written
// in French: only the French text is binding, whatever the interface language.

import { marqueProduit } from '../services/marqueProduit';

/** The product whose full conditions these are. */
export const identifiantConditions = 'orv-lumesse';

export const dateConditions = '1er novembre 2026';

/** The full conditions can be shown: they are this product's. */
export function conditionsCompletesDisponibles(id: string = marqueProduit.id): boolean {
  return id === identifiantConditions;
}

/**
 * The publisher's identity, as the notices print it. The legal form, registration
 * number and postal address are the publisher's to give; an empty one is left out.
 */
export const editeurProduit = {
  nom: 'ORV',
  formeJuridique: '',
  immatriculation: '',
  adresse: '',
};

/** The publisher's identity line: the parts that are given, joined by " · ". */
export function ligneEditeur(editeur: typeof editeurProduit = editeurProduit): string {
  return [editeur.nom, editeur.formeJuridique, editeur.immatriculation, editeur.adresse]
    .map((x) => x.trim())
    .filter((x) => x !== '')
    .join(' · ');
}

export const texteConditions = `CONDITIONS GÉNÉRALES D'UTILISATION ET DE VENTE, ET POLITIQUE DE CONFIDENTIALITÉ
ORV Lumesse, version du ${dateConditions}

1. Objet
Les présentes conditions encadrent l'utilisation du logiciel ORV Lumesse (le « logiciel »).
Le logiciel aide une personne, ou un professionnel qui accompagne des personnes, à mettre en ordre
sa vie administrative et budgétaire : revenus, charges, dettes, épargne, foyer, documents,
courriers, calendrier et préparation de démarches.
Utiliser le logiciel, c'est accepter les présentes conditions. Si vous ne les acceptez pas,
n'utilisez pas le logiciel.

2. Ce que le logiciel est, et ce qu'il n'est pas
Le logiciel est un outil pédagogique d'organisation. Il calcule des soldes, des restes à vivre
et des indicateurs à partir de ce que vous y saisissez.
Il ne donne aucun conseil juridique, fiscal, financier ou social. Il ne calcule ni impôt,
ni droit, ni prestation, et ne valide aucune démarche.
Les montants affichés sont des estimations. Seuls vos bulletins de paie, vos relevés et les
décisions des organismes concernés font foi : vérifiez toujours auprès d'eux.
Le logiciel ne remplace pas un professionnel : travailleur social, conseiller, avocat,
notaire, expert-comptable ou agent d'un organisme.

3. Vos données restent sur votre ordinateur
Tout ce que vous saisissez est enregistré sur cet ordinateur, et nulle part ailleurs :
dans l'espace de stockage du logiciel, dans un fichier de secours de votre dossier personnel,
et, pour les documents, dans un dossier ordinaire de vos Documents.
Le logiciel n'envoie rien sur Internet. Il ne contient ni compte en ligne, ni mesure
d'audience, ni publicité, ni traceur. L'éditeur n'a aucun accès à vos données.
Les courriers et les messages sont préparés par le logiciel, mais c'est vous qui les envoyez,
avec vos propres moyens (imprimante, messagerie, téléphone).
Un lien vers un site public s'ouvre dans votre navigateur : ce site applique alors ses propres
conditions.

4. Sauvegardes et copies
Le logiciel enregistre vos saisies au fur et à mesure, mais il ne protège pas contre la panne,
la perte ou le vol de l'ordinateur.
Vous pouvez choisir un dossier de sauvegarde (par exemple sur une clé ou dans un dossier
synchronisé par votre service de stockage) : le logiciel y copie alors vos dossiers à la
fermeture. Ce dossier et ce service restent sous votre responsabilité.
Vous pouvez aussi exporter un dossier dans un fichier. Un fichier exporté contient des données
personnelles : gardez-le en lieu sûr et ne le confiez qu'à des personnes de confiance.

5. Partage d'un dossier
Le logiciel permet de préparer un extrait d'un dossier pour une autre personne. Vous choisissez
ce que contient l'extrait et vous voyez ce qui sera transmis ; c'est vous qui remettez le fichier.
Avant de partager les informations d'une autre personne, assurez-vous d'en avoir le droit et
d'avoir son accord.
Un dossier reçu « en consultation seule » n'est pas enregistré et disparaît à la fermeture.

6. Utilisation par un professionnel
Le professionnel qui suit plusieurs personnes avec le logiciel est seul responsable du
traitement de leurs données au sens du règlement général sur la protection des données (RGPD) :
information des personnes, recueil de leur accord lorsqu'il est nécessaire, durée de
conservation, sécurité de l'ordinateur utilisé.
Les durées de conservation proposées pour les dossiers archivés ne sont que des rappels :
le logiciel ne supprime jamais rien de lui-même.

7. Vos droits sur vos données
Vos données étant sur votre ordinateur, vous exercez vous-même vos droits d'accès, de
rectification, d'effacement et de portabilité : modifier une saisie, exporter un dossier dans un
fichier lisible, supprimer un dossier (il passe d'abord par la corbeille pendant 90 jours).
Désinstaller le logiciel ne supprime pas vos dossiers de secours ni vos documents : supprimez-les
vous-même si vous le souhaitez.
Pour toute question sur ces conditions, vous pouvez écrire à l'éditeur à l'adresse indiquée dans
les mentions légales. N'envoyez jamais de données personnelles à cette adresse.

8. Licence d'utilisation
L'éditeur vous accorde le droit d'installer et d'utiliser le logiciel, pour vous-même et pour les
personnes que vous accompagnez.
Vous ne pouvez pas revendre le logiciel, ni le diffuser sous une forme modifiée, sans l'accord
écrit de l'éditeur. Le logiciel, ses textes et ses illustrations restent protégés par le droit
d'auteur.

9. Prix et conditions de vente
Les conditions financières d'une offre payante (prix, durée, moyens de paiement, droit de
rétractation) sont indiquées avant tout achat, sur le support de l'offre.
Lorsque la loi vous l'accorde, vous disposez d'un délai de rétractation de quatorze jours à
compter de l'achat. Un remboursement éventuel n'efface pas vos données, qui restent sur votre
ordinateur.

10. Responsabilité
L'éditeur apporte le plus grand soin au logiciel, mais ne garantit pas qu'il soit exempt
d'erreur. Vérifiez les résultats importants avant de prendre une décision.
L'éditeur ne peut être tenu responsable d'une décision prise sur la seule foi des estimations du
logiciel, ni de la perte de données due à une panne, à une fausse manœuvre ou à l'absence de
sauvegarde.
Rien dans ces conditions ne limite les droits que la loi vous reconnaît en tant que consommateur.

11. Évolution du logiciel et des conditions
Une nouvelle version du logiciel peut modifier ces conditions. La date de la version en vigueur
figure en tête du texte. Les données que vous avez saisies ne sont jamais effacées par une mise
à jour.

12. Langue et droit applicable
Ces conditions sont rédigées en français. Une traduction éventuelle n'est fournie que pour la
compréhension : seule la version française fait foi.
Elles sont soumises au droit français. En cas de désaccord, cherchez d'abord une solution
amiable avec l'éditeur ; à défaut, vous pouvez recourir gratuitement à un médiateur de la
consommation, puis saisir le tribunal compétent.`;
