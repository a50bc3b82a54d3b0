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

// Whether an entry of any kind stands at `chemin`, a dangling link included
// (a final link is not followed). Only "no such entry" counts as absent: any
// other failure of the query is its error text, never "absent".
Resultat<bool> entree_presente(const std::filesystem::path& chemin);

// The whole content of a file (links followed), read into one buffer.
Resultat<std::vector<std::uint8_t>> lire_octets(const std::filesystem::path& chemin);
Resultat<std::string> lire_texte(const std::filesystem::path& chemin);

// Whether the file at `chemin` (links followed) holds exactly `octets`; the
// sizes are compared first, so a differing file is usually not read at all.
Resultat<bool> contenu_identique(const std::filesystem::path& chemin, std::span<const std::uint8_t> octets);

enum class Creation { RemplacerLeContenu, SeulementSiAbsent };

// A plain write, not atomic: creates the file or (RemplacerLeContenu)
// truncates it. A link standing at `chemin` is never followed.
Resultat<void> ecrire_simplement(const std::filesystem::path& chemin, std::string_view contenu,
                                 Creation creation);

// Rewrites the file plainly (as RemplacerLeContenu) unless it already holds
// exactly `texte`, so an unchanged marker costs one small read and no write.
// Errors are ignored: markers are best effort.
void ecrire_si_different(const std::filesystem::path& chemin, std::string_view texte);

// Copies the content of `source` (links followed) to `cible`, which must not
// exist (not even as a dangling link). A partial copy is removed.
Resultat<void> copier_vers_nouveau(const std::filesystem::path& source, const std::filesystem::path& cible);

// Renames `source` to `cible` only when nothing stands at `cible` (checked by
// the system in the same step where the file system supports it).
Resultat<void> deplacer_sans_remplacer(const std::filesystem::path& source,
                                       const std::filesystem::path& cible);

// Creates the folder with its missing parents; success when it already exists.
Resultat<void> creer_dossiers(const std::filesystem::path& dossier);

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
