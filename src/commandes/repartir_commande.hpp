#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "commandes/contexte.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

using Execution = Reponse (*)(const Requete&, Contexte&);

// Where a command runs. Most only read and write files: they run off the
// window's thread, so that a long one never holds the window up. Those that
// ask the desktop for something (the opener, the recycle bin, the menu) run
// on it.
enum class Fil { Fond, Principal };

struct Commande {
  std::string_view nom;
  Execution executer;
  Fil fil = Fil::Fond;
};

// Every program command with a body, by exact name.
std::span<const Commande> table_commandes();

// Runs the command named by the request to completion. No value when the name
// is not a program command: the caller then answers "Command … not found".
std::optional<Reponse> repartir_commande(const Requete& requete, Contexte& contexte);

// The thread of the command so named; Principal for a name that is none.
Fil fil_de_commande(std::string_view nom);

std::string texte_commande_introuvable(std::string_view nom);

}  // namespace orv::commandes
