// The icon set: every name the screens use, mapped in this one table to a drawing on
// a 24 × 24 grid. The drawings come from the Lucide set (ISC licence), except the
// product mark and the flag, whose strokes are ours; the station's flags reuse
// `traitsDrapeau`. Emoji of older records and of the source table map to names here too.

import {
  Accessibility,
  ArchiveArrowUp,
  ArrowDownUp,
  Baby,
  Bandage,
  Bell,
  BookA,
  BookOpen,
  Briefcase,
  BriefcaseMedical,
  Building,
  Bus,
  Calculator,
  Calendar,
  CalendarArrowUp,
  CalendarCheck,
  Car,
  ChartColumn,
  Check,
  Coins,
  CreditCard,
  Download,
  Droplet,
  Ellipsis,
  Euro,
  ExternalLink,
  Eye,
  EyeOff,
  FileText,
  FlaskConical,
  Folder,
  Gauge,
  Gift,
  Globe,
  HandCoins,
  Handshake,
  HeartHandshake,
  HeartPulse,
  Hourglass,
  House,
  HouseHeart,
  Info,
  Landmark,
  Leaf,
  Lightbulb,
  Link,
  Lock,
  Mail,
  Minus,
  NotebookPen,
  Package,
  Paperclip,
  Pause,
  Pencil,
  Phone,
  Pin,
  Plug,
  Plus,
  Printer,
  Puzzle,
  Redo2,
  Repeat,
  RotateCcw,
  Router,
  Ruler,
  Save,
  Search,
  Settings,
  Shield,
  ShieldCheck,
  Shirt,
  ShoppingBasket,
  ShoppingCart,
  Smartphone,
  Square,
  SquareCheck,
  Stethoscope,
  Store,
  Toolbox,
  Trash,
  TriangleAlert,
  Umbrella,
  Undo2,
  User,
  UserRoundCog,
  Users,
  UtilityPole,
  Wallet,
  Wifi,
  X,
  Zap,
} from 'lucide';

/** One element of a drawing: its tag and its attributes. */
export type ElementIcone = readonly [
  tag: string,
  attributs: Readonly<Record<string, string | number | undefined>>,
];
export type DessinIcone = readonly ElementIcone[];

/** The flag glyph: a pole and a swallow-tailed cloth. */
export const traitsDrapeau = ['M7 3.6V20.4', 'M7 4.9h9.6l-2.5 3.3 2.5 3.3H7z'] as const;

/** The product mark: a gauge's arc and its needle. */
const marque: DessinIcone = [
  ['path', { d: 'M4.5 16.5A8 8 0 0 1 19.5 16.5', 'stroke-width': 1.9 }],
  ['path', { d: 'M12 16.5L16 11', 'stroke-width': 1.9 }],
];

const drapeau: DessinIcone = traitsDrapeau.map((d): ElementIcone => ['path', { d }]);

/** Drawn for a name that is not in the set. */
export const dessinInconnu: DessinIcone = [
  ['path', { d: 'M9.1 9.4a2.9 2.9 0 1 1 3.6 2.8c-.7.2-1.1.8-1.1 1.5v.6', 'stroke-width': 2 }],
  ['circle', { cx: 11.6, cy: 17.4, r: 1.3, fill: 'currentColor', stroke: 'none' }],
];

/** The eye with a slash of the privacy veil. */
export const dessinVoile: DessinIcone = EyeOff;

/** Name → drawing, in the order of the set. */
export const icones = {
  marque,
  jauge: Gauge,
  saisie: NotebookPen,
  profil: User,
  bilan: ChartColumn,
  carte: CreditCard,
  ressources: BookOpen,
  lexique: BookA,
  reglages: Settings,
  poche: Wallet,
  calendrier: Calendar,
  vers_agenda: CalendarArrowUp,
  profil_net: UserRoundCog,
  agenda_pris: CalendarCheck,
  pension: Shield,
  salaire: Briefcase,
  prevoyance: Umbrella,
  boutique: Store,
  salaire_maintenu: BriefcaseMedical,
  maison: House,
  sauvegarde: Save,
  exporter: Download,
  attention: TriangleAlert,
  verrou: Lock,
  telephone: Phone,
  courriel: Mail,
  epingle: Pin,
  trombone: Paperclip,
  poignee: Handshake,
  calculette: Calculator,
  cadeau: Gift,
  info: Info,
  document: FileText,
  loupe: Search,
  dossier: Folder,
  desarchiver: ArchiveArrowUp,
  fiole: FlaskConical,
  cycle: Repeat,
  lien: Link,
  imprimante: Printer,
  famille: Users,
  eclair: Zap,
  ondes: Wifi,
  voiture: Car,
  caddie: ShoppingCart,
  euro: Euro,
  plus: Plus,
  corbeille: Trash,
  institution: Landmark,
  cloche: Bell,
  drapeau,
  reinitialiser: RotateCcw,
  oeil: Eye,
  accessibilite: Accessibility,
  regle: Ruler,
  crayon: Pencil,
  medical: Stethoscope,
  budget_loyer: Building,
  budget_energie: Lightbulb,
  budget_telecom: Router,
  budget_assur: ShieldCheck,
  budget_transport: Bus,
  budget_alim: ShoppingBasket,
  budget_credits: HandCoins,
  budget_autres: Package,
  pieces: Puzzle,
  piece_or: Coins,
  prise: Plug,
  feuille: Leaf,
  pylone: UtilityPole,
  appareil: Smartphone,
  monde: Globe,
  bascule_langue: ArrowDownUp,
  toolbox: Toolbox,
  pansement: Bandage,
  gilet: Shirt,
  sablier: Hourglass,
  logement_aide: HouseHeart,
  famille_aides: HeartHandshake,
  eau: Droplet,
  mutuelle: HeartPulse,
  coche: Check,
  pause: Pause,
  annuler: Undo2,
  retablir: Redo2,
  croix: X,
  points: Ellipsis,
  case_vide: Square,
  case_cochee: SquareCheck,
  moins: Minus,
  lien_externe: ExternalLink,
  poussette: Baby,
} as const satisfies Record<string, DessinIcone>;

export type NomIcone = keyof typeof icones;
export const nomsIcones = Object.keys(icones) as NomIcone[];

export function estNomIcone(nom: unknown): nom is NomIcone {
  return typeof nom === 'string' && Object.hasOwn(icones, nom);
}

/** Emoji → icon, by icon (the variation selector and joiners are ignored when matching). */
const EMOJI_PAR_ICONE: Readonly<Partial<Record<NomIcone, readonly string[]>>> = {
  maison: ['🏠'],
  eclair: ['⚡'],
  ondes: ['📶'],
  pension: ['🛡'],
  voiture: ['🚗'],
  caddie: ['🛒'],
  carte: ['💳', '🪪'],
  plus: ['➕'],
  poignee: ['🤝'],
  accessibilite: ['♿', '🦽'],
  salaire: ['💼'],
  medical: ['🩺', '🏥'],
  document: ['🧾', '📋', '📄', '📥', '📑'],
  epingle: ['📌', '📍'],
  euro: ['💶', '💰'],
  institution: ['🏛'],
  telephone: ['📞'],
  courriel: ['✉', '📨'],
  calendrier: ['📅', '🗓'],
  sauvegarde: ['💾'],
  verrou: ['🔒', '🔓'],
  loupe: ['🔍', '🔎'],
  dossier: ['📂', '🗂', '📁'],
  fiole: ['🧪'],
  oeil: ['👁'],
  calculette: ['🧮'],
  cycle: ['🔀', '🔁', '🔄'],
  lien: ['🔗'],
  profil: ['👤'],
  imprimante: ['🖨'],
  famille: ['👥', '👨👩👧', '👶'],
  regle: ['📐'],
  bilan: ['📈', '📉', '📊'],
  ressources: ['📖'],
  corbeille: ['🗑'],
  cadeau: ['🎁'],
  attention: ['⚠'],
  cloche: ['🔔', '🔕'],
  crayon: ['✏', '🎨', '✎'],
  trombone: ['📎'],
  pause: ['⏸'],
  coche: ['✅', '✔'],
  info: ['ℹ'],
  pieces: ['🧩'],
  piece_or: ['🪙'],
  prise: ['🔌'],
  feuille: ['🌿'],
  pylone: ['🗼'],
  monde: ['🌐'],
  toolbox: ['🧰'],
  pansement: ['🩹'],
  gilet: ['🦺'],
  sablier: ['⏳'],
  logement_aide: ['🏘'],
};

/** An emoji as matched: without variation selectors and zero-width joiners. */
export function emojiNu(e: string): string {
  return e.replace(/[\uFE0E\uFE0F\u200D]/g, '');
}

export const iconesParEmoji: ReadonlyMap<string, NomIcone> = new Map(
  Object.entries(EMOJI_PAR_ICONE).flatMap(([nom, liste]) =>
    (liste ?? []).map((e) => [emojiNu(e), nom as NomIcone] as const),
  ),
);

/** The icon of an emoji, or null. */
export function iconeDeEmoji(e: unknown): NomIcone | null {
  return typeof e === 'string' ? (iconesParEmoji.get(emojiNu(e)) ?? null) : null;
}

/** Income sources drawn with an icon of their own rather than their emoji. */
export const iconesSources: Readonly<Record<string, NomIcone>> = {
  activite: 'boutique',
  maintien: 'salaire_maintenu',
  rente_prev: 'prevoyance',
  prestations: 'poussette',
  autre: 'points',
};

const POSTES_BUDGET = new Set([
  'loyer',
  'energie',
  'telecom',
  'assur',
  'transport',
  'alim',
  'credits',
  'autres',
]);

/** The icon of a charge line, from its id without "d_" or "chg_"; "budget_autres" otherwise. */
export function cleBudgetPoste(id: unknown): NomIcone {
  const cle = typeof id === 'string' ? id.replace(/^(?:d_|chg_)/, '') : '';
  return POSTES_BUDGET.has(cle) ? (`budget_${cle}` as NomIcone) : 'budget_autres';
}
