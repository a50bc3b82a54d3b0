#pragma once
// The backup folder: its marker, the removal of stale temporary files that
// interrupted atomic writes left in it, and the test that a folder exists.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"

namespace orv::sauvegarde {

inline constexpr std::string_view kNomMarqueurSauvegarde = ".sauvegarde-orv.json";
// 233 bytes of ASCII, LF line ends.
extern const std::string_view kMarqueurSauvegarde;
inline constexpr std::chrono::seconds kAgeMinTemporaire = coffre::kAgeMinTemporaire;

inline constexpr std::string_view kMarquageImpossible = "le dossier de sauvegarde ne peut pas être marqué : ";

// Writes the marker atomically unless it already holds exactly its bytes,
// then purges the folder. "dossier introuvable" when `chemin` is not an
// existing folder; a marker that cannot be written gives kMarquageImpossible
// followed by the system's text. A relative path, or one holding a NUL byte or
// longer than the system allows, is refused.
Resultat<void> marquer_dossier_sauvegarde(const std::string& chemin,
                                          std::chrono::system_clock::time_point maintenant);

// Removes the regular files named "….ecriture-tmp" last written at least 600
// seconds before `maintenant`, in the folder, in its "documents" sub-folder
// and in each folder directly inside that one. Links are neither entered nor
// removed; every error is ignored.
void purger_temporaires(const std::filesystem::path& dossier, int profondeur,
                        std::chrono::system_clock::time_point maintenant);

// True when `chemin` names an existing folder, links followed; a path that
// cannot be queried counts as no folder, and so does the empty text. A
// relative path, or one holding a NUL byte or too long, is refused.
Resultat<bool> dossier_existe(const std::string& chemin);

}  // namespace orv::sauvegarde
