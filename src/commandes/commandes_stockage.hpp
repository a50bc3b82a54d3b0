#pragma once
// Adapters of the records store's commands: decode, run the body, encode.
#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

Reponse executer_lire_stockage(const Requete& requete, Contexte& contexte);
Reponse executer_ecrire_stockage(const Requete& requete, Contexte& contexte);

}  // namespace orv::commandes
