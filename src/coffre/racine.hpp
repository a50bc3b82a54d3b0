#pragma once
// Where the vault lies: its root, and the folder of one record below it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::coffre {

inline constexpr std::string_view kRacineRelative = "racine du coffre refusée : le chemin doit être absolu";

// The trimmed `racine` when it is given and not blank, else the Documents
// folder followed by "ORV Lumesse" and "documents". Resolved anew every call.
// A given root that is relative, holds a NUL byte or is longer than the file
// system allows is refused.
Resultat<std::filesystem::path> resoudre_racine_coffre(const plateforme::Systeme& systeme,
                                                       const std::optional<std::string>& racine);

// The record folder: the root itself for a blank key, else the root joined
// with the cleaned key, so always the root or one level below it.
std::filesystem::path joindre_dossier(const std::filesystem::path& racine, std::string_view sous_dossier);
Resultat<std::filesystem::path> dossier_coffre(const plateforme::Systeme& systeme,
                                               const std::optional<std::string>& racine,
                                               std::string_view sous_dossier);

}  // namespace orv::coffre
