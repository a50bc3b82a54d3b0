#pragma once
// Which platform commands ("plugin:module|commande") the page may call. The
// program's own commands need no grant; every platform command not listed
// here is refused.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commun/resultat.hpp"

namespace orv::config {

struct Autorisation {
  std::string_view commande;  // "plugin:window|destroy"
  int portee = 0;             // 0: none; 1: text-file write below the home folder
};

struct Permissions {
  std::span<const Autorisation> autorisees;
  std::string_view motif_fenetre;  // label pattern of the windows granted ("main")
  bool pages_locales_seulement;     // only pages served by the program itself
  std::string_view portee_1;        // the allowed path pattern of scope 1
};

const Permissions& permissions();

// Where a platform command comes from.
struct Appelant {
  std::string libelle_fenetre;
  bool page_locale;  // served by the program, not a remote page
};

// Empty when allowed; the refusal text otherwise.
Resultat<void> verifier_commande_plateforme(const Permissions& p, std::string_view commande, const Appelant& appelant);

// Scope 1: `chemin` must be absolute and lie at any depth below `personnel`
// once "." and ".." are resolved lexically.
Resultat<void> verifier_portee_ecriture(const std::filesystem::path& chemin, const std::filesystem::path& personnel);

}  // namespace orv::config
