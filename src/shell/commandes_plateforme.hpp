#pragma once
// The bodies of the platform commands the interface calls: native dialogs,
// the text-file write (below the home folder, or to a file the user picked in
// the save dialog), the web view's zoom, destroying the window, and the page's
// event listeners. Permissions are checked before.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "commandes/requete.hpp"
#include "plateforme/coquille.hpp"
#include "shell/ecoutes.hpp"

namespace orv::shell {

struct EnvironnementPlateforme {
  plateforme::Fenetre* fenetre;  // the calling window, null when gone
  plateforme::Systeme& systeme;
  Ecoutes& ecoutes;
  // Files the user picked in a save dialog during this run: the text-file
  // write may go there too, wherever they lie (a USB key, another disk).
  std::set<std::filesystem::path>& choisis_enregistrement;
};

using Repondre = std::function<void(commandes::Reponse)>;

// Replies once, possibly later (dialogs). A command that is allowed but has
// no body here answers so.
void executer_commande_plateforme(const std::string& nom, const nlohmann::json& arguments,
                                  EnvironnementPlateforme& env, Repondre repondre);

}  // namespace orv::shell
