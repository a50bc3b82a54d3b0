/*
 * Declares the handlers with the `Execution` signature, which lets a `Commande` row point to them.
 * They all take both parameters even where the definition uses only one: `executer_dossier_existe`
 * ignores the context and `executer_retrouver_coffres` the request.
 */
#pragma once
// Adapters of the persistence commands: decode, run the body, encode.
#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

Reponse executer_dossier_existe(const Requete& requete, Contexte& contexte);
Reponse executer_lire_generation(const Requete& requete, Contexte& contexte);
Reponse executer_retrouver_coffres(const Requete& requete, Contexte& contexte);
Reponse executer_lister_generations(const Requete& requete, Contexte& contexte);
Reponse executer_elaguer_generations(const Requete& requete, Contexte& contexte);
Reponse executer_lire_espace_durable(const Requete& requete, Contexte& contexte);
Reponse executer_retrouver_sauvegardes(const Requete& requete, Contexte& contexte);
Reponse executer_ecrire_espace_durable(const Requete& requete, Contexte& contexte);
Reponse executer_marquer_dossier_sauvegarde(const Requete& requete, Contexte& contexte);

}  // namespace orv::commandes
