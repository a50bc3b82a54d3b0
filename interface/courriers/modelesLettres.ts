// The vocabulary of letters: to whom (nine recipient kinds), why (each kind's
// motifs) and the built-in template of every motif. Bodies are French letters
// ready to sign: placeholders between double braces are filled from the record,
// bracketed reminders are for the person to complete by hand, and a paragraph made
// of "{{chiffres}}" alone marks where the month's figures go.

export const clesDestinataires = [
  'caf',
  'as',
  'medecin',
  'bailleur',
  'banque',
  'energie',
  'employeur',
  'impots',
  'libre',
] as const;

export type CleDestinataire = (typeof clesDestinataires)[number];

export interface DestinataireLettre {
  cle: CleDestinataire;
  /** French label (fallback of `courriers.dest` + the key in camel case). */
  label: string;
  icone: string;
  /** French label of the reference the organisation knows the person by; null when none. */
  ref: string | null;
  /** Name and type of the contact added from a letter. */
  nomDefaut: string;
  typeDefaut: string;
  /** Finds the recipient's contact, tested on its type, a space and its name; null: never. */
  motifContact: RegExp | null;
  /** Motif keys, in the order of the chips. */
  motifs: readonly string[];
}

/** The recipient kinds, in the order of the recipient grid. */
export const destinatairesLettres: readonly DestinataireLettre[] = [
  {
    cle: 'caf',
    label: 'CAF',
    icone: 'famille_aides',
    ref: 'n° allocataire',
    nomDefaut: 'CAF',
    typeDefaut: 'caf',
    motifContact: /(?:^|\s)caf(?:\s|$)|allocations famil/iu,
    motifs: ['chgt_situation', 'aide_exceptionnelle', 'echeancier_tp', 'attestation'],
  },
  {
    cle: 'as',
    label: 'Assistante sociale / conseiller',
    icone: 'crayon',
    ref: null,
    nomDefaut: 'Assistante sociale',
    typeDefaut: 'Accompagnement social',
    motifContact: /assistant|social|conseil/iu,
    motifs: ['rdv', 'pieces', 'point_echeancier'],
  },
  {
    cle: 'medecin',
    label: 'Médecin traitant',
    icone: 'medical',
    ref: null,
    nomDefaut: 'Médecin traitant',
    typeDefaut: 'medecin',
    motifContact: /médecin|medecin|docteur/iu,
    motifs: ['rdv', 'certificat', 'dossier'],
  },
  {
    cle: 'bailleur',
    label: 'Bailleur / agence',
    icone: 'maison',
    ref: 'réf. du bail',
    nomDefaut: 'Mon bailleur',
    typeDefaut: 'bailleur',
    motifContact: /baill|agence immo|locat/iu,
    motifs: ['echeancier', 'reparation', 'quittance', 'conge', 'charges'],
  },
  {
    cle: 'banque',
    label: 'Banque',
    icone: 'institution',
    ref: '4 derniers chiffres du compte',
    nomDefaut: 'Ma banque',
    typeDefaut: 'banque',
    motifContact: /banque|bancaire/iu,
    motifs: ['rdv', 'frais', 'resiliation_option'],
  },
  {
    cle: 'energie',
    label: "Fournisseur d'énergie / eau",
    icone: 'eclair',
    ref: 'réf. client',
    nomDefaut: "Fournisseur d'énergie",
    typeDefaut: 'energie',
    motifContact: /énergie|energie|électric|electric|gaz|des eaux/iu,
    motifs: ['echeancier', 'mensualisation', 'facture', 'resiliation'],
  },
  {
    cle: 'employeur',
    label: 'Employeur',
    icone: 'toolbox',
    ref: 'matricule',
    nomDefaut: 'Mon employeur',
    typeDefaut: 'employeur',
    motifContact: /employeur/iu,
    motifs: ['acompte', 'verif_paye', 'bulletin', 'attestation', 'entretien'],
  },
  {
    cle: 'impots',
    label: 'Impôts (SIP)',
    icone: 'document',
    ref: 'n° fiscal',
    nomDefaut: 'Service des impôts',
    typeDefaut: 'impots',
    motifContact: /impôt|impot|fiscal|finances publiques/iu,
    motifs: ['delai', 'remise', 'correction', 'attestation'],
  },
  {
    cle: 'libre',
    label: 'Autre organisme…',
    icone: 'courriel',
    ref: 'référence',
    nomDefaut: '',
    typeDefaut: 'autre',
    motifContact: null,
    motifs: ['renseignements', 'contestation', 'resiliation', 'echeancier'],
  },
];

const PAR_CLE: ReadonlyMap<string, DestinataireLettre> = new Map(destinatairesLettres.map((d) => [d.cle, d]));

/** The recipient kind of a key, or undefined. */
export function destinataireLettre(cle: unknown): DestinataireLettre | undefined {
  return typeof cle === 'string' ? PAR_CLE.get(cle) : undefined;
}

/** True for one of the nine recipient keys. */
export function estCleDestinataire(cle: unknown): cle is CleDestinataire {
  return destinataireLettre(cle) !== undefined;
}

/** French motif labels, by recipient key then motif key. */
export const libellesMotifs: Readonly<Record<CleDestinataire, Readonly<Record<string, string>>>> = {
  caf: {
    chgt_situation: 'Changement de situation',
    aide_exceptionnelle: "Demande d'aide exceptionnelle",
    echeancier_tp: "Trop-perçu : demande d'échelonnement",
    attestation: 'Attestation de paiement',
  },
  as: {
    rdv: 'Demande de rendez-vous',
    pieces: 'Transmission de pièces avant rendez-vous',
    point_echeancier: "Point sur l'échéancier convenu",
  },
  medecin: {
    rdv: 'Demande de rendez-vous',
    certificat: 'Demande de certificat',
    dossier: 'Document pour un dossier administratif',
  },
  bailleur: {
    echeancier: "Retard de loyer : demande d'échéancier",
    reparation: 'Signalement de réparation',
    quittance: 'Demande de quittance(s)',
    conge: 'Congé (préavis de départ)',
    charges: 'Régularisation de charges',
  },
  banque: {
    rdv: 'Demande de rendez-vous (point budget)',
    frais: 'Contestation / remboursement de frais',
    resiliation_option: 'Résiliation de services payants',
  },
  energie: {
    echeancier: "Demande d'échéancier de paiement",
    mensualisation: 'Révision des mensualités',
    facture: 'Question sur une facture',
    resiliation: 'Résiliation (déménagement)',
  },
  employeur: {
    acompte: "Demande d'acompte",
    verif_paye: 'Question sur un bulletin de paie',
    bulletin: "Vérification d'un bulletin de paie",
    attestation: "Demande d'attestation employeur",
    entretien: "Demande d'entretien",
  },
  impots: {
    delai: 'Demande de délai de paiement',
    remise: 'Demande de remise gracieuse',
    correction: "Signalement d'une erreur",
    attestation: 'Attestation de situation',
  },
  libre: {
    renseignements: 'Demande de renseignements',
    contestation: 'Contestation',
    resiliation: 'Résiliation',
    echeancier: "Demande d'échéancier",
  },
};

export interface ModeleLettre {
  /** Subject, one line. */
  objet: string;
  /** Body: paragraphs separated by one blank line, no style markers. */
  corps: string;
  /** The month's figures are attached by default. */
  chiffres: boolean;
  /** An advice banner shown above the workshop (dictionary key and its French text). */
  cleConseil?: string;
  conseil?: string;
}

const MADAME = 'Madame, Monsieur,';
const DOCTEUR = 'Docteur,';
const CORDIALEMENT = 'Cordialement,';
const AGREER = "Je vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.";
const AGREER_DOCTEUR =
  "Je vous remercie par avance et vous prie d'agréer, Docteur, l'expression de ma considération distinguée.";
const REMERCIE_AGREER =
  "Je vous remercie par avance et vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.";
const EN_REMERCIE_AGREER =
  "Je vous en remercie par avance et vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.";
const COMPREHENSION_AGREER =
  "Je vous remercie de votre compréhension et vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.";

function modele(objet: string, paragraphes: readonly string[], chiffres = false): ModeleLettre {
  return { objet, corps: paragraphes.join('\n\n'), chiffres };
}

/** The 35 built-in templates, keyed by recipient key, a dot and motif key. */
export const modelesLettres: Readonly<Record<string, ModeleLettre>> = {
  'caf.chgt_situation': modele('Changement de situation (n° allocataire {{refClient}})', [
    MADAME,
    "Allocataire de votre caisse (n° {{refClient}}), je vous informe d'un changement dans ma situation à compter du [date du changement] : [décrivez le changement : déménagement, séparation, naissance, changement de revenus…].",
    '{{foyerDetail}}',
    'Je reste à votre disposition pour vous transmettre tout justificatif utile, et vous remercie de bien vouloir mettre mon dossier à jour.',
    AGREER,
  ]),
  'caf.aide_exceptionnelle': modele(
    "Demande d'aide exceptionnelle (n° allocataire {{refClient}})",
    [
      MADAME,
      'Allocataire de votre caisse (n° {{refClient}}), je traverse une difficulté financière passagère : [décrivez brièvement la situation : dépense imprévue, baisse de revenus…].',
      '{{chiffres}}',
      'Je souhaiterais savoir si une aide exceptionnelle peut être envisagée dans ma situation et, le cas échéant, quelles pièces je dois vous fournir pour constituer la demande.',
      "Je vous remercie par avance de l'attention que vous porterez à ma demande et vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.",
    ],
    true,
  ),
  'caf.echeancier_tp': modele(
    "Remboursement d'un trop-perçu : demande d'échelonnement (n° allocataire {{refClient}})",
    [
      MADAME,
      "J'ai bien reçu votre notification d'un trop-perçu d'un montant de [montant notifié]. Je ne le conteste pas et souhaite le rembourser, mais ma situation ne me permet pas de le faire en une seule fois.",
      '{{chiffres}}',
      'Je vous propose donc un remboursement échelonné de [montant que vous proposez] par mois, à compter de [mois]. Je reste ouvert(e) à toute autre modalité compatible avec mes ressources.',
      COMPREHENSION_AGREER,
    ],
    true,
  ),
  'caf.attestation': modele("Demande d'attestation de paiement (n° allocataire {{refClient}})", [
    MADAME,
    "Allocataire de votre caisse (n° {{refClient}}), je vous serais reconnaissant(e) de bien vouloir m'adresser une attestation de paiement pour la période suivante : [période souhaitée].",
    "Ce document m'est demandé pour : [usage : dossier logement, administration…].",
    EN_REMERCIE_AGREER,
  ]),

  'as.rdv': modele('Demande de rendez-vous', [
    MADAME,
    'Je souhaite pouvoir échanger avec vous au sujet de ma situation : [décrivez en une phrase : budget, logement, démarche en cours…].',
    'Je suis disponible [vos disponibilités]. Vous pouvez me joindre au {{tel}} ou par courriel à {{email}}.',
    'Je vous remercie par avance de votre retour.',
    CORDIALEMENT,
  ]),
  'as.pieces': modele(
    "Transmission d'éléments avant notre rendez-vous du [date]",
    [
      MADAME,
      'En vue de notre rendez-vous du [date], je vous transmets quelques éléments afin que nous puissions faire le point ensemble.',
      '{{chiffres}}',
      'Vous trouverez également ci-joint : [liste des documents joints].',
      "Je vous remercie et reste à votre disposition d'ici là.",
      CORDIALEMENT,
    ],
    true,
  ),
  'as.point_echeancier': modele(
    "Point sur l'échéancier convenu le [date de l'accord]",
    [
      MADAME,
      "Je reviens vers vous au sujet de l'échéancier convenu le [date de l'accord]. Voici où j'en suis aujourd'hui : [état : mensualités versées à ce jour, difficultés éventuelles].",
      '{{chiffres}}',
      "[Si besoin : je souhaiterais en reparler avec vous afin d'ajuster le montant des mensualités à ma situation actuelle.]",
      'Je vous remercie pour votre accompagnement.',
      CORDIALEMENT,
    ],
    true,
  ),

  'medecin.rdv': modele('Demande de rendez-vous', [
    DOCTEUR,
    "Je souhaiterais prendre rendez-vous à votre cabinet. Motif : [motif bref, si vous souhaitez l'indiquer].",
    'Je suis disponible [vos disponibilités]. Vous pouvez me joindre au {{tel}} ou par courriel à {{email}}.',
    AGREER_DOCTEUR,
  ]),
  'medecin.certificat': modele('Demande de certificat médical', [
    DOCTEUR,
    "Je me permets de vous solliciter pour l'établissement d'un certificat médical, qui m'est demandé par : [destinataire : employeur, organisme, établissement scolaire…].",
    'Ce certificat porte sur : [objet du certificat : sans détailler ce qui relève de votre appréciation]. Je peux passer le retirer au cabinet ou prendre rendez-vous si nécessaire ; vous pouvez me joindre au {{tel}}.',
    AGREER_DOCTEUR,
  ]),
  'medecin.dossier': modele('Document médical pour un dossier administratif', [
    DOCTEUR,
    "Dans le cadre d'un dossier administratif auprès de l'organisme suivant : [organisme concerné], il m'est demandé de fournir un document médical : [nature du document demandé].",
    "Pourriez-vous me l'établir, ou m'indiquer si un rendez-vous est nécessaire ? Vous pouvez me joindre au {{tel}} ou par courriel à {{email}}.",
    AGREER_DOCTEUR,
  ]),

  'bailleur.echeancier': modele(
    "Loyer de [mois concerné] : demande d'échéancier (réf. {{refClient}})",
    [
      MADAME,
      'Locataire du logement situé {{adresse}} (réf. {{refClient}}), je rencontre ce mois-ci une difficulté passagère qui ne me permet pas de régler le loyer de [mois concerné] à la date habituelle.',
      '{{chiffres}}',
      "Afin de régulariser au plus vite, je vous propose l'échelonnement suivant : [votre proposition : ex. la moitié au 5 du mois, le solde au 20]. Je reste ouvert(e) à toute autre solution compatible avec ma situation.",
      COMPREHENSION_AGREER,
    ],
    true,
  ),
  'bailleur.reparation': modele('Signalement : réparation à prévoir dans le logement (réf. {{refClient}})', [
    MADAME,
    'Locataire du logement situé {{adresse}} (réf. {{refClient}}), je vous signale un désordre qui nécessite une intervention : [description factuelle : localisation, date de constat, évolution].',
    "Je vous remercie de bien vouloir faire le nécessaire dans les meilleurs délais. Je me tiens à votre disposition pour convenir d'une date d'intervention : vous pouvez me joindre au {{tel}}.",
    AGREER,
  ]),
  'bailleur.quittance': modele('Demande de quittance(s) de loyer (réf. {{refClient}})', [
    MADAME,
    "Locataire du logement situé {{adresse}} (réf. {{refClient}}), je vous serais reconnaissant(e) de bien vouloir m'adresser les quittances de loyer de la période suivante : [période souhaitée].",
    'Ces documents me sont demandés pour : [usage : dossier CAF, administration…].',
    EN_REMERCIE_AGREER,
  ]),
  'bailleur.conge': {
    ...modele('Congé du logement (réf. {{refClient}})', [
      MADAME,
      'Locataire du logement situé {{adresse}} (réf. {{refClient}}), je vous informe par la présente de ma décision de donner congé de ce logement.',
      'Le préavis applicable à ma situation est de [durée applicable à votre situation], à compter de la réception de ce courrier.',
      "Je vous propose de convenir ensemble d'une date pour l'état des lieux de sortie. Je vous communiquerai ma nouvelle adresse afin que le dépôt de garantie puisse m'y être restitué.",
      AGREER,
    ]),
    cleConseil: 'courriers.conseilBailleurConge',
    conseil:
      "Pour un congé de bail, un envoi en lettre recommandée avec accusé de réception est généralement conseillé, et la durée du préavis dépend de votre situation : vérifiez-la avant d'envoyer.",
  },
  'bailleur.charges': modele('Régularisation de charges : demande de détail (réf. {{refClient}})', [
    MADAME,
    "J'ai bien reçu le décompte de régularisation des charges pour la période [période], qui fait apparaître un montant de [montant].",
    "Afin de bien comprendre ce montant, je vous serais reconnaissant(e) de bien vouloir m'adresser le détail des charges retenues et de m'indiquer comment consulter les justificatifs correspondants.",
    EN_REMERCIE_AGREER,
  ]),

  'banque.rdv': modele(
    'Demande de rendez-vous (compte n° ****{{refClient}})',
    [
      MADAME,
      'Titulaire du compte n° ****{{refClient}}, je souhaiterais vous rencontrer pour faire le point sur mon budget : [objet : organisation du budget, ajustement de mes services…].',
      '{{chiffres}}',
      'Je suis disponible [vos disponibilités]. Vous pouvez me joindre au {{tel}}.',
      REMERCIE_AGREER,
    ],
    true,
  ),
  'banque.frais': modele(
    "Frais prélevés le [date] : demande d'explication et de révision (compte n° ****{{refClient}})",
    [
      MADAME,
      "Titulaire du compte n° ****{{refClient}}, je constate le prélèvement de frais d'un montant de [montant] le [date], sous le libellé « [libellé exact] ».",
      "Je vous remercie de bien vouloir m'en expliquer l'origine. S'il s'agit d'une erreur, je vous demande de procéder à leur remboursement ; dans le cas contraire, je sollicite un geste commercial au regard de ma situation.",
      AGREER,
    ],
  ),
  'banque.resiliation_option': modele('Résiliation de services (compte n° ****{{refClient}})', [
    MADAME,
    'Titulaire du compte n° ****{{refClient}}, je vous demande de bien vouloir résilier les services payants suivants : [liste : ex. assurance moyens de paiement, option de compte…].',
    'Je vous remercie de prendre en compte cette résiliation dès réception de ce courrier et de me la confirmer par écrit.',
    AGREER,
  ]),

  'energie.echeancier': modele(
    "Facture du [date] : demande d'échéancier (réf. client {{refClient}})",
    [
      MADAME,
      "Client(e) sous la référence {{refClient}} pour le logement situé {{adresse}}, j'ai reçu votre facture du [date] d'un montant de [montant], que je ne suis pas en mesure de régler en une seule fois.",
      '{{chiffres}}',
      "Je vous propose de la régler en [nombre] mensualités de [montant que vous proposez], à compter de [mois]. Je vous remercie également de m'indiquer si je peux bénéficier d'un fonds de solidarité ou du chèque énergie.",
      COMPREHENSION_AGREER,
    ],
    true,
  ),
  'energie.mensualisation': modele('Révision de mes mensualités (réf. client {{refClient}})', [
    MADAME,
    'Client(e) sous la référence {{refClient}}, je règle actuellement des mensualités de [montant actuel]. Je souhaiterais les voir révisées à [montant souhaité], afin de mieux correspondre à ma consommation réelle et à mon budget.',
    'Je vous remercie de bien vouloir me confirmer ce nouvel échéancier.',
    AGREER,
  ]),
  'energie.facture': modele("Facture du [date] : demande d'explication (réf. client {{refClient}})", [
    MADAME,
    "J'ai reçu votre facture du [date] d'un montant de [montant], qui me paraît inhabituelle au regard de mes consommations précédentes.",
    "Je vous serais reconnaissant(e) de bien vouloir m'en expliquer le détail : relevés pris en compte, période facturée, régularisation éventuelle.",
    EN_REMERCIE_AGREER,
  ]),
  'energie.resiliation': modele('Résiliation du contrat (réf. client {{refClient}})', [
    MADAME,
    'Client(e) sous la référence {{refClient}} pour le logement situé {{adresse}}, je vous informe de mon déménagement et vous demande de résilier mon contrat à compter du [date].',
    "Relevé de compteur : [relevé de compteur, si disponible]. Je vous remercie de m'adresser la facture de clôture à ma nouvelle adresse : [nouvelle adresse].",
    AGREER,
  ]),

  'employeur.acompte': modele("Demande d'acompte sur salaire ({{moisCourant}})", [
    MADAME,
    "Je me permets de solliciter un acompte sur mon salaire du mois en cours ({{moisCourant}}), d'un montant de [montant souhaité].",
    "Cette avance serait déduite de ma prochaine paie. Je vous remercie par avance de l'attention portée à ma demande.",
    CORDIALEMENT,
  ]),
  'employeur.verif_paye': modele('Bulletin de paie de {{moisEcart}} : question', [
    MADAME,
    "J'ai une question au sujet de mon bulletin de paie de {{moisEcart}} (net habituel : {{attendu}}, net reçu : {{recu}}).",
    '[Précisez ici votre question]',
    'Je vous remercie par avance de votre retour.',
    CORDIALEMENT,
  ]),
  'employeur.bulletin': modele('Bulletin de paie de {{moisEcart}} : demande de vérification', [
    MADAME,
    'En consultant mon bulletin de paie de {{moisEcart}}, je constate un écart avec ce que je perçois habituellement : net habituel {{attendu}}, net reçu {{recu}}, soit une différence de {{ecartPaye}}.',
    'Je vous serais reconnaissant(e) de bien vouloir vérifier ce bulletin et, le cas échéant, de procéder à la régularisation.',
    'Je vous remercie par avance de votre retour.',
    CORDIALEMENT,
  ]),
  'employeur.attestation': modele("Demande d'attestation employeur", [
    MADAME,
    "Je vous serais reconnaissant(e) de bien vouloir m'établir une attestation employeur mentionnant : [éléments souhaités : poste, ancienneté, type de contrat, salaire].",
    "Ce document m'est demandé pour : [usage : dossier de logement, organisme…].",
    'Je vous remercie par avance.',
    CORDIALEMENT,
  ]),
  'employeur.entretien': modele("Demande d'entretien", [
    MADAME,
    "Je souhaiterais convenir d'un entretien avec vous au sujet suivant : [objet : organisation de mon temps de travail, situation personnelle ayant un impact ponctuel sur mon activité…].",
    "Je m'adapterai volontiers aux créneaux qui vous conviendront. Je vous remercie par avance de votre retour.",
    CORDIALEMENT,
  ]),

  'impots.delai': modele(
    'Demande de délai de paiement (n° fiscal {{refClient}})',
    [
      MADAME,
      "Je suis redevable de l'imposition suivante : [impôt concerné : ex. impôt sur le revenu, taxe foncière], d'un montant de [montant] au titre de [année/période]. Ma situation financière actuelle ne me permet pas de régler cette somme en une seule fois.",
      '{{chiffres}}',
      "Je sollicite donc un délai de paiement et vous propose de m'acquitter de cette somme en [nombre] mensualités de [montant que vous proposez], à compter de [mois].",
      "Je vous remercie de l'attention que vous porterez à ma demande et vous prie d'agréer, Madame, Monsieur, l'expression de ma considération distinguée.",
    ],
    true,
  ),
  'impots.remise': modele(
    'Demande de remise gracieuse (n° fiscal {{refClient}})',
    [
      MADAME,
      "Je suis redevable de l'imposition suivante : [impôt concerné], d'un montant de [montant] au titre de [année/période].",
      "Ma situation ne me permet pas de m'en acquitter : [décrivez brièvement et factuellement : baisse de revenus, charge de famille, événement…].",
      '{{chiffres}}',
      'Je sollicite donc une remise gracieuse, totale ou partielle, de cette imposition. Je tiens à votre disposition tout justificatif utile.',
      AGREER,
    ],
    true,
  ),
  'impots.correction': modele("Signalement d'une erreur (n° fiscal {{refClient}})", [
    MADAME,
    "Je vous signale une erreur sur le document suivant : [document concerné : avis d'imposition, déclaration pré-remplie], pour l'année [année] : [description factuelle : montant, ligne, situation de famille…].",
    'Je vous remercie de bien vouloir procéder à la correction. Je me tiens à votre disposition pour vous transmettre les justificatifs nécessaires.',
    AGREER,
  ]),
  'impots.attestation': modele("Demande d'attestation de situation fiscale (n° fiscal {{refClient}})", [
    MADAME,
    "Je vous serais reconnaissant(e) de bien vouloir m'adresser une attestation de situation fiscale pour la période suivante : [année/période].",
    "Ce document m'est demandé pour : [usage].",
    EN_REMERCIE_AGREER,
  ]),

  'libre.renseignements': modele('Demande de renseignements (réf. {{refClient}})', [
    MADAME,
    '[Cliente / Client] sous la référence {{refClient}}, je souhaiterais obtenir des renseignements sur le point suivant : [votre question, formulée simplement].',
    'Je vous remercie par avance de votre réponse.',
    AGREER,
  ]),
  'libre.contestation': modele('Contestation : [objet contesté] (réf. {{refClient}})', [
    MADAME,
    "Je conteste l'élément suivant : [élément contesté : facturation, décision, prestation], en date du [date], pour les raisons suivantes : [exposé factuel, daté, sans qualification].",
    'Je vous remercie de bien vouloir réexaminer ce point et de me faire connaître votre réponse par écrit.',
    AGREER,
  ]),
  'libre.resiliation': modele('Résiliation (réf. {{refClient}})', [
    MADAME,
    'Par la présente, je vous informe de ma décision de résilier le contrat référencé {{refClient}}, avec effet à la date suivante : [date souhaitée ou prochaine échéance].',
    "Je vous remercie de m'en adresser la confirmation écrite et, le cas échéant, la facture de clôture.",
    AGREER,
  ]),
  'libre.echeancier': modele(
    "Demande d'échéancier (réf. {{refClient}})",
    [
      MADAME,
      "Concernant le dossier référencé {{refClient}}, je reste redevable d'une somme de [montant] que ma situation ne me permet pas de régler en une seule fois.",
      '{{chiffres}}',
      'Je vous propose un règlement en [nombre] mensualités de [montant que vous proposez], à compter de [mois]. Je reste ouvert(e) à toute autre solution compatible avec mes ressources.',
      COMPREHENSION_AGREER,
    ],
    true,
  ),
};

/** The built-in template of a recipient and motif, or undefined. */
export function modeleLettre(dest: unknown, motif: unknown): ModeleLettre | undefined {
  if (typeof dest !== 'string' || typeof motif !== 'string') return undefined;
  const cle = `${dest}.${motif}`;
  return Object.hasOwn(modelesLettres, cle) ? modelesLettres[cle] : undefined;
}
