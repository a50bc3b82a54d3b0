#pragma once
// The bodies of the platform commands the interface calls: native dialogs,
// the text-file write below the home folder, the web view's zoom, destroying
// the window, and the page's event listeners. Permissions are checked before.
#include <functional>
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
};

using Repondre = std::function<void(commandes::Reponse)>;

// Replies once, possibly later (dialogs). A command that is allowed but has
// no body here answers so.
void executer_commande_plateforme(const std::string& nom, const nlohmann::json& arguments,
                                  EnvironnementPlateforme& env, Repondre repondre);

}  // namespace orv::shell
