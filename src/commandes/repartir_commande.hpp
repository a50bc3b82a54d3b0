#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

using Execution = Reponse (*)(const Requete&, Contexte&);

struct Commande {
  std::string_view nom;
  Execution executer;
};

// Every program command with a body, by exact name.
std::span<const Commande> table_commandes();

// Runs the command named by the request to completion. No value when the name
// is not a program command: the caller then answers "Command … not found".
std::optional<Reponse> repartir_commande(const Requete& requete, Contexte& contexte);

std::string texte_commande_introuvable(std::string_view nom);

}  // namespace orv::commandes
