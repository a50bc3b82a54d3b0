// The shape every dictionary has. It lives beside the dictionaries, which import
// nothing else, so that the model and the language lookup can both read French.

/** A section maps keys to texts; `mois` is the list of the twelve month names. */
export type Section = { readonly [cle: string]: string | null | undefined };
export type Dictionnaire = { readonly [section: string]: Section | readonly string[] | undefined };
