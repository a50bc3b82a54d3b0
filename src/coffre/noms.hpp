#pragma once
// How any name the interface sends becomes one safe path component, how a
// file name splits into stem and extension, and how a free name is found.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"

namespace orv::coffre {

// Removes, at both ends, the characters of the Unicode White_Space property
// (U+FEFF is not one). Bytes that are not valid UTF-8 are kept.
std::string_view rogner_blancs(std::string_view texte);
bool est_blanc(std::string_view texte);

// Each control character U+0000-U+001F and each of " * / : < > ? \ | becomes "_".
std::string remplacer_interdits(std::string_view texte);

// One ordinary path component: forbidden characters replaced, white space
// trimmed and leading dots removed until neither is left, "document" when
// nothing remains. Cleaning a clean name gives it back unchanged.
std::string nettoyer_nom(std::string_view nom);

struct NomSepare {
  std::string tige;
  std::string extension;  // empty: no extension
};

// Splits at the last "."; no extension when that dot is the first or the last character.
NomSepare separer_extension(std::string_view nom);

// The candidate of rank `n`: the name itself for 0, else stem + "_" + n (+ "." + extension).
std::string nom_numerote(const NomSepare& nom, std::uint64_t n);

// The path in `dossier` of the first candidate from rank `premier` on at which
// nothing stands. A dangling link takes its name; a query that fails for any
// other reason than absence stops the search with its error text, since every
// further candidate would then fail the same way.
Resultat<std::filesystem::path> nom_libre(const std::filesystem::path& dossier, std::string_view nom,
                                          std::uint64_t premier = 0);

}  // namespace orv::coffre
