#pragma once
// Finding backup folders and vault roots again by their markers, wherever
// they were moved: a walk of the usual places bounded in depth and entries.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "plateforme/systeme.hpp"

namespace orv::sauvegarde {

inline constexpr int kProfondeurMaxRecherche = 3;
inline constexpr std::uint64_t kEntreesMaxRecherche = 20000;

// Documents, Desktop, Downloads, the cloud folders of home, then home itself;
// folders that cannot be resolved are left out.
std::vector<std::filesystem::path> racines_de_recherche(const plateforme::Systeme& systeme);

// The folders holding a regular file ".sauvegarde-orv.json", as texts sorted
// by bytes without duplicates. The walks never enter a link (only the start
// folders themselves may be links), so none can loop or leave its tree.
std::vector<std::string> retrouver_sauvegardes(const plateforme::Systeme& systeme);

// The parents of the folders holding ".coffre-dossier.json", except those
// lying directly inside a backup folder.
std::vector<std::string> retrouver_coffres(const plateforme::Systeme& systeme);

}  // namespace orv::sauvegarde
