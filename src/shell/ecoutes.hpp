#pragma once
// Which shell events the current page listens to. A page load starts with
// none; the page's bridge registers and removes its listeners.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orv::shell {

inline constexpr std::string_view kEvenementFermeture = "fenetre:fermeture-demandee";
inline constexpr std::string_view kEvenementGlisserDeposer = "fenetre:glisser-deposer";

class Ecoutes {
 public:
  std::uint64_t ajouter(std::string_view evenement);
  void retirer(std::string_view evenement, std::uint64_t identifiant);
  bool ecoute(std::string_view evenement) const;
  void oublier_tout() { ecoutes_.clear(); }

 private:
  std::map<std::uint64_t, std::string> ecoutes_;
  std::uint64_t prochain_ = 1;
};

// The script that delivers an event to the page's listeners.
std::string script_emission(std::string_view evenement, const std::string& charge_json);

}  // namespace orv::shell
