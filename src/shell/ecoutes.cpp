/*
 * Keeps the page's listeners as numbered entries, so that several can wait for one event, and
 * builds the script that delivers it.
 */
#include "shell/ecoutes.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace orv::shell {

std::uint64_t Ecoutes::ajouter(std::string_view evenement) {
  ecoutes_.emplace(prochain_, std::string(evenement));
  // Forgetting the listeners does not reset the counter, so an old page's number never designates
  // a new page's listener.
  return prochain_++;
}

void Ecoutes::retirer(std::string_view evenement, std::uint64_t identifiant) {
  auto it = ecoutes_.find(identifiant);
  if (it != ecoutes_.end() && it->second == evenement) ecoutes_.erase(it);
}

bool Ecoutes::ecoute(std::string_view evenement) const {
  return std::any_of(ecoutes_.begin(), ecoutes_.end(), [&](const auto& e) { return e.second == evenement; });
}

std::string script_emission(std::string_view evenement, const std::string& charge_json) {
  // dump quotes and escapes the name; `charge_json` goes in unchanged and must already be JSON.
  const std::string nom = nlohmann::json(std::string(evenement)).dump();
  return "window.__ORV_NATIF__ && window.__ORV_NATIF__.__recevoir(" + nom + ", " + charge_json + ")";
}

}  // namespace orv::shell
