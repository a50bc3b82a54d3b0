#pragma once
// The one atomic write of the native side: the content goes into a temporary
// file beside the target, is forced to disk, then renamed over the target, so
// that readers see either the former or the complete new content.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "commun/fichiers.hpp"
#include "commun/resultat.hpp"

namespace orv::coffre {

inline constexpr int kEssaisRenommage = 5;
inline constexpr std::chrono::milliseconds kPauseRenommage{150};

using Pause = std::function<void(std::chrono::milliseconds)>;

// Sleeps the calling thread; the default pause between rename attempts.
void pause_reelle(std::chrono::milliseconds duree);
// No pause: for a small file whose write never holds a command up.
void sans_pause(std::chrono::milliseconds duree);

inline constexpr std::string_view kSuffixeTemporaire = ".ecriture-tmp";
// The age from which a temporary file is taken for the leftover of a write
// that was cut short, and not for one another program is making right now
// (a folder may be shared through a cloud client).
inline constexpr std::chrono::seconds kAgeMinTemporaire{600};

// Path of the temporary file used for `cible`: "<name>.ecriture-tmp" in the
// same folder ("fichier" when the name is not valid UTF-8).
std::filesystem::path chemin_temporaire(const std::filesystem::path& cible);

// Whether a file name is that of a temporary file of this write (a UTF-8 name
// ending in ".ecriture-tmp").
bool est_temporaire(std::string_view nom);

// Whether the listed entry is a regular temporary file last written at least
// kAgeMinTemporaire before `maintenant` (a time in the future never is).
bool temporaire_perime(const std::filesystem::directory_entry& entree,
                       std::chrono::system_clock::time_point maintenant);

// Removes the stale temporary files lying directly in `dossier`; errors ignored.
void retirer_temporaires_perimes(const std::filesystem::path& dossier,
                                 std::chrono::system_clock::time_point maintenant);

// Writes `contenu` to `cible` atomically, then makes the rename itself
// durable. The folder must exist; nothing is created but the temporary file,
// which never survives a failure. A replaced file keeps its permissions; a
// new one gets those of `acces`. A path holding a NUL byte is refused.
Resultat<void> ecrire_atomique(const std::filesystem::path& cible, std::span<const std::uint8_t> contenu,
                               const Pause& pause = pause_reelle, Acces acces = Acces::Usuel);

// A small file that says what a folder is (a marker): replaced atomically
// unless it already holds exactly `texte`, so an unchanged one costs one small
// read, and a write cut short (a full disk) leaves the former one whole. An
// entry at that name that is not a regular file (a folder, a link) is left as
// it is, and so is a file made read-only (its refusal is the error). Gives the
// write's error text; the rename is not retried after pauses.
Resultat<void> remplacer_si_different(const std::filesystem::path& chemin, std::string_view texte,
                                      Acces acces);

}  // namespace orv::coffre
