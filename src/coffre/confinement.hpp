#pragma once
// No vault command reaches outside the vault root: a record folder or a
// document that is a symbolic link (or lies below one) is resolved, and what
// ends outside the root, itself resolved, is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::coffre {

inline constexpr std::string_view kHorsDuCoffre = "accès refusé : un lien symbolique mène hors du coffre";

// The absolute path `chemin` with every link resolved, a final one included.
// What does not exist is kept as written, and a dangling link is followed as
// far as its target names, so the result is where a later creation would land.
Resultat<std::filesystem::path> resoudre_liens(const std::filesystem::path& chemin);

// Success when `chemin`, its links resolved, is `racine` (resolved likewise)
// or lies below it; kHorsDuCoffre otherwise.
Resultat<void> verifier_dans_coffre(const std::filesystem::path& racine, const std::filesystem::path& chemin);

// A record folder and the vault root it belongs to.
struct Emplacement {
  std::filesystem::path racine;
  std::filesystem::path dossier;
};

// The vault root and the record folder of `sous_dossier` (dossier_coffre),
// the folder refused when its links lead out of the root.
Resultat<Emplacement> emplacement_coffre(const plateforme::Systeme& systeme,
                                         const std::optional<std::string>& racine,
                                         std::string_view sous_dossier);

}  // namespace orv::coffre
