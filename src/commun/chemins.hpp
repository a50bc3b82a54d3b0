#pragma once
// What a name or a path sent by the interface must be before anything is done
// with it: within the file system's limits, and a path absolute, since a
// relative one would be taken against whatever folder the program runs in.
#include <cstddef>
#include <string_view>

#include "commun/resultat.hpp"

namespace orv {

// The limits of the file systems the program writes to: one name of a path,
// and a whole path.
inline constexpr std::size_t kOctetsMaxNom = 255;
inline constexpr std::size_t kOctetsMaxChemin = 4096;

inline constexpr std::string_view kNomTropLong = "nom refusé : il dépasse 255 octets";
inline constexpr std::string_view kCheminTropLong = "chemin refusé : il dépasse 4096 octets";
inline constexpr std::string_view kElementTropLong = "chemin refusé : l'un de ses noms dépasse 255 octets";
inline constexpr std::string_view kCheminRelatif = "chemin refusé : il doit être absolu";

// A name that becomes one component of a path: at most kOctetsMaxNom bytes.
Resultat<void> refuser_nom_trop_long(std::string_view nom);

// A path without NUL byte, of at most kOctetsMaxChemin bytes, none of its
// names longer than kOctetsMaxNom. Checked on the text alone, before any work.
Resultat<void> refuser_chemin_hors_limites(std::string_view chemin);

// The same, and absolute (the empty text is not).
Resultat<void> refuser_chemin_non_absolu(std::string_view chemin);

}  // namespace orv
