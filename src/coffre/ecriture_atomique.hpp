#pragma once
// The one atomic write of the native side: the content goes into a temporary
// file beside the target, is forced to disk, then renamed over the target, so
// that readers see either the former or the complete new content.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "commun/resultat.hpp"

namespace orv::coffre {

inline constexpr int kEssaisRenommage = 5;
inline constexpr std::chrono::milliseconds kPauseRenommage{150};

using Pause = std::function<void(std::chrono::milliseconds)>;

// Sleeps the calling thread; the default pause between rename attempts.
void pause_reelle(std::chrono::milliseconds duree);

// Path of the temporary file used for `cible`: "<name>.ecriture-tmp" in the
// same folder ("fichier" when the name is not valid UTF-8).
std::filesystem::path chemin_temporaire(const std::filesystem::path& cible);

// Writes `contenu` to `cible` atomically. The folder must exist; nothing is
// created but the temporary file, which never survives a failure.
Resultat<void> ecrire_atomique(const std::filesystem::path& cible, std::span<const std::uint8_t> contenu,
                               const Pause& pause = pause_reelle);

}  // namespace orv::coffre
