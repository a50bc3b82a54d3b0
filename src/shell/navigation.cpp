/*
 * Sorts an address into shown, downloaded or refused, refusal being the default.
 */
#include "shell/navigation.hpp"

namespace orv::shell {

namespace {

// "about:blank", or it followed by a query or a fragment.
bool document_vide(std::string_view adresse, std::string_view nom) {
  if (!adresse.starts_with(nom)) return false;
  // The size test comes first, so the index stays in range; "about:blankx" is refused.
  return adresse.size() == nom.size() || adresse[nom.size()] == '?' || adresse[nom.size()] == '#';
}

}  // namespace

Navigation decider_navigation(std::string_view adresse, std::string_view origine, bool lien_clique) {
  const bool propre =
      adresse.starts_with(origine) && (adresse.size() == origine.size() || adresse[origine.size()] == '/');
  // An empty origin is a prefix of everything, so it must never count as a match.
  if (!origine.empty() && propre) return Navigation::Afficher;
  if (document_vide(adresse, "about:blank") || document_vide(adresse, "about:srcdoc"))
    return Navigation::Afficher;
  if (lien_clique && adresse.starts_with("blob:")) return Navigation::Telecharger;
  return Navigation::Refuser;
}

}  // namespace orv::shell
