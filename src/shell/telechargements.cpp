/*
 * Turns a suggested name into a free path by probing numbered candidates until one is absent or a
 * probe fails.
 */
#include "shell/telechargements.hpp"

#include <string>

#include "commun/fichiers.hpp"

namespace orv::shell {

namespace fs = std::filesystem;

Resultat<fs::path> destination_telechargement(const fs::path& dossier, std::string_view suggere) {
  std::string nom = fs::path(std::string(suggere)).filename().native();
  if (nom.empty() || nom == "." || nom == "..") nom = "telechargement";
  const fs::path p(nom);
  // Only the last extension stays behind the number: "a.tar.gz" becomes "a.tar (1).gz", while
  // ".profil", all stem, becomes ".profil (1)".
  const std::string base = p.stem().native(), extension = p.extension().native();
  fs::path cible = dossier / nom;
  for (std::uint64_t i = 1;; ++i) {
    auto present = entree_presente(cible);
    if (!present) return echec(present.error());
    if (!*present) return cible;
    cible = dossier / (base + " (" + std::to_string(i) + ")" + extension);
  }
}

}  // namespace orv::shell
