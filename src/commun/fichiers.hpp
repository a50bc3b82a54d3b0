#pragma once
// Small file operations shared by the vault and persistence bodies, each
// reporting the system's error text.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commun/resultat.hpp"

namespace orv {

// A path holding a NUL byte is cut short at that byte by every system call, so
// the file opened would not be the one named (nor the one a scope checked).
inline constexpr std::string_view kCheminAvecNul = "chemin refusé : il contient un caractère nul";
Resultat<void> refuser_nul(std::string_view chemin);

// The largest file read whole into memory: a document, the mirror or an
// archive travels in one reply, and a bigger one would only exhaust memory.
inline constexpr std::uint64_t kTailleMaxLecture = 209'715'200;  // 200 MiB

// Who may read what the program creates. Private: the user alone (folders
// 0700, files 0600), for the data folder and the vault; usual: the user's own
// file-creation mask, for files written where the user chose.
enum class Acces { Prive, Usuel };

inline constexpr std::string_view kLectureNonOrdinaire =
    "lecture refusée : ce n'est pas un fichier ordinaire";
inline constexpr std::string_view kSourceNonOrdinaire =
    "copie refusée : la source n'est pas un fichier ordinaire";
// "lecture refusée : fichier trop volumineux (N octets ; au plus L)".
std::string texte_trop_volumineux(std::uint64_t taille, std::uint64_t limite);

// Whether an entry of any kind stands at `chemin`, a dangling link included
// (a final link is not followed). Only "no such entry" counts as absent: any
// other failure of the query is its error text, never "absent".
Resultat<bool> entree_presente(const std::filesystem::path& chemin);

// Whether something stands at `chemin` with links followed (a dangling link
// counts as absent). As above, only "no such entry" means absent.
Resultat<bool> present_en_suivant(const std::filesystem::path& chemin);

// The whole content of a regular file (links followed), read into one buffer.
// A folder gives the system's text; anything else that is not a regular file
// (a device, a pipe) and a file over `limite` bytes are refused unread.
Resultat<std::vector<std::uint8_t>> lire_octets(const std::filesystem::path& chemin,
                                                std::uint64_t limite = kTailleMaxLecture);
Resultat<std::string> lire_texte(const std::filesystem::path& chemin,
                                 std::uint64_t limite = kTailleMaxLecture);

// Whether the file at `chemin` (links followed) holds exactly `octets`; the
// sizes are compared first, so a differing file is usually not read at all.
Resultat<bool> contenu_identique(const std::filesystem::path& chemin, std::span<const std::uint8_t> octets);

// Copies the content of the regular file `source` (links followed) to
// `cible`, which must not exist (not even as a dangling link) and is created
// with the permissions of `acces`. A partial copy is removed; a source that
// is not a regular file (a device would copy until the disk is full) is refused.
Resultat<void> copier_vers_nouveau(const std::filesystem::path& source, const std::filesystem::path& cible,
                                   Acces acces = Acces::Usuel);

// Renames `source` to `cible` only when nothing stands at `cible` (checked by
// the system in the same step where the file system supports it).
Resultat<void> deplacer_sans_remplacer(const std::filesystem::path& source,
                                       const std::filesystem::path& cible);

// Creates the folder with its missing parents, each with the permissions of
// `acces`; success when it already exists. Existing folders are left as they are.
Resultat<void> creer_dossiers(const std::filesystem::path& dossier, Acces acces = Acces::Usuel);

// A folder of the program's own (its data, its caches; never one the user
// chose): created with its missing parents as the user's alone, and closed to
// others when an earlier version left it open to them.
Resultat<void> creer_dossier_prive(const std::filesystem::path& dossier);

// Forces a folder's entries (a rename just made in it) to the storage device;
// best effort: a file system that cannot do it is left as it is.
void synchroniser_dossier(const std::filesystem::path& dossier);

enum class Genre { Fichier, Dossier, Lien, Autre };

// The kind of a listed entry itself: a link is Lien, never followed. Taken
// from the listing when it tells, so most entries cost no system call.
Resultat<Genre> genre_propre(const std::filesystem::directory_entry& entree);

// The kind a listed entry designates, a link followed: a dangling or looping
// link is Autre.
Resultat<Genre> genre_suivi(const std::filesystem::directory_entry& entree);

// True when `chemin` names a folder, links followed; never fails.
bool est_dossier(const std::filesystem::path& chemin);

}  // namespace orv
