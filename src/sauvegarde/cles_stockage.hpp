#pragma once
// How a storage key of the interface names its file in the store: every byte
// outside [A-Za-z0-9_-] becomes "%" and two upper-case hexadecimal digits, so
// that a name holds neither a separator nor a dot (no "..", no hidden file, no
// clash with the atomic write's ".ecriture-tmp" files), and each name gives
// back exactly one key.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"

namespace orv::sauvegarde {

// The longest file name the file systems take, less the room the atomic
// write's temporary file needs beside it.
inline constexpr std::size_t kNomFichierMax = 255 - coffre::kSuffixeTemporaire.size();

inline constexpr std::string_view kCleVide = "clé de stockage vide";
// "clé de stockage trop longue : N octets une fois encodée (au plus M)".
std::string texte_cle_trop_longue(std::size_t longueur);

// The file name of `cle`; an empty key and one whose name would pass
// kNomFichierMax are refused with their texts.
Resultat<std::string> nom_de_cle(std::string_view cle);

// The key that `nom` names, or no value when `nom` is not exactly the name
// `nom_de_cle` gives for some key (a temporary file, a stray file).
std::optional<std::string> cle_du_nom(std::string_view nom);

}  // namespace orv::sauvegarde
