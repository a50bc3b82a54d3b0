/*
 * Finds a command by scanning `table_commandes()` for an exactly equal name, either to run it or
 * to tell its thread; the first matching row wins, and an unknown name runs nothing.
 */
#include "commandes/repartir_commande.hpp"

#include <string>

namespace orv::commandes {

std::optional<Reponse> repartir_commande(const Requete& requete, Contexte& contexte) {
  for (const Commande& c : table_commandes())
    if (c.nom == requete.nom) return c.executer(requete, contexte);
  return std::nullopt;
}

Fil fil_de_commande(std::string_view nom) {
  for (const Commande& c : table_commandes())
    if (c.nom == nom) return c.fil;
  return Fil::Principal;
}

std::string texte_commande_introuvable(std::string_view nom) {
  return "Command " + std::string(nom) + " not found";
}

}  // namespace orv::commandes
