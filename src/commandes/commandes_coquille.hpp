#pragma once
// Commands whose bodies belong to the shell itself.
#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

Reponse executer_ouvrir_lien(const Requete& requete, Contexte& contexte);
Reponse executer_menu_dossier_ouvert(const Requete& requete, Contexte& contexte);
Reponse executer_ecrire_fichier(const Requete& requete, Contexte& contexte);

// Only web, mail and telephone addresses are handed to the opener.
bool adresse_ouvrable(std::string_view url);

// Percent-decoding of the destination header: "%" + two hex digits → one byte,
// everything else copied ("+" stays "+"). No value for a malformed escape.
std::optional<std::string> decoder_pourcent(std::string_view valeur);

}  // namespace orv::commandes
