/*
 * Checks names and paths on their text alone, each function building on the weaker one and passing
 * its refusal on unchanged.
 */
#include "commun/chemins.hpp"

#include "commun/fichiers.hpp"

namespace orv {

Resultat<void> refuser_nom_trop_long(std::string_view nom) {
  if (nom.size() > kOctetsMaxNom) return echec(std::string(kNomTropLong));
  return {};
}

Resultat<void> refuser_chemin_hors_limites(std::string_view chemin) {
  if (auto r = refuser_nul(chemin); !r) return r;
  if (chemin.size() > kOctetsMaxChemin) return echec(std::string(kCheminTropLong));
  for (std::size_t debut = 0; debut < chemin.size();) {
    // In "/a//b" the pieces are "", "a", "" and "b"; empty ones pass, and the last ends at the
    // text's size.
    std::size_t fin = chemin.find('/', debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    if (fin - debut > kOctetsMaxNom) return echec(std::string(kElementTropLong));
    debut = fin + 1;
  }
  return {};
}

Resultat<void> refuser_chemin_non_absolu(std::string_view chemin) {
  // Limits come first, so an overlong relative path is refused for its length.
  if (auto r = refuser_chemin_hors_limites(chemin); !r) return r;
  if (!chemin.starts_with('/')) return echec(std::string(kCheminRelatif));
  return {};
}

}  // namespace orv
