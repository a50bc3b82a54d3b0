#include "coffre/noms.hpp"

#include <algorithm>

#include "commun/fichiers.hpp"

namespace orv::coffre {

namespace {

bool point_blanc(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The code point encoded by the bytes of `s`, or U+FFFD's stand-in 0xFFFFFFFF
// when they are not one well-formed sequence.
char32_t decoder(std::string_view s) {
  auto o = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.size() == 1 && o(0) < 0x80) return o(0);
  auto suite = [&](std::size_t i) { return (o(i) & 0xC0) == 0x80; };
  if (s.size() == 2 && (o(0) & 0xE0) == 0xC0 && suite(1)) return ((o(0) & 0x1F) << 6) | (o(1) & 0x3F);
  if (s.size() == 3 && (o(0) & 0xF0) == 0xE0 && suite(1) && suite(2))
    return ((o(0) & 0x0F) << 12) | ((o(1) & 0x3F) << 6) | (o(2) & 0x3F);
  return 0xFFFFFFFF;  // white space is at most three bytes long
}

// Length of the white-space character at the start of `s`, or 0.
std::size_t blanc_au_debut(std::string_view s) {
  if (s.empty()) return 0;
  auto c = static_cast<unsigned char>(s[0]);
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
  if (n == 0 || n > s.size()) return 0;
  return point_blanc(decoder(s.substr(0, n))) ? n : 0;
}

// Length of the white-space character at the end of `s`, or 0.
std::size_t blanc_a_la_fin(std::string_view s) {
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    auto c = static_cast<unsigned char>(s[s.size() - n]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: the sequence starts further back
    return point_blanc(decoder(s.substr(s.size() - n))) ? n : 0;
  }
  return 0;
}

}  // namespace

std::string_view rogner_blancs(std::string_view texte) {
  while (std::size_t n = blanc_au_debut(texte)) texte.remove_prefix(n);
  while (std::size_t n = blanc_a_la_fin(texte)) texte.remove_suffix(n);
  return texte;
}

bool est_blanc(std::string_view texte) {
  return rogner_blancs(texte).empty();
}

std::string remplacer_interdits(std::string_view texte) {
  std::string r(texte);
  for (char& c : r) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
  }
  return r;
}

std::string nettoyer_nom(std::string_view nom) {
  const std::string remplace = remplacer_interdits(nom);
  std::string_view v = rogner_blancs(remplace);
  // Trims and dot removal alternate until neither changes anything, so that
  // ". . a" gives "a" and not the hidden ". a", and a clean name stays as it is.
  while (v.starts_with('.')) {
    v.remove_prefix(std::min(v.find_first_not_of('.'), v.size()));
    v = rogner_blancs(v);
  }
  if (v.empty()) return "document";
  return std::string(v);
}

NomSepare separer_extension(std::string_view nom) {
  std::size_t point = nom.rfind('.');
  if (point == std::string_view::npos || point == 0 || point + 1 == nom.size())
    return {std::string(nom), std::string()};
  return {std::string(nom.substr(0, point)), std::string(nom.substr(point + 1))};
}

std::string nom_numerote(const NomSepare& nom, std::uint64_t n) {
  if (n == 0) return nom.extension.empty() ? nom.tige : nom.tige + "." + nom.extension;
  std::string r = nom.tige + "_" + std::to_string(n);
  if (!nom.extension.empty()) r += "." + nom.extension;
  return r;
}

Resultat<std::filesystem::path> nom_libre(const std::filesystem::path& dossier, std::string_view nom,
                                          std::uint64_t premier) {
  const NomSepare separe = separer_extension(nom);
  for (std::uint64_t n = premier;; ++n) {
    std::filesystem::path candidat = dossier / (n == 0 ? std::string(nom) : nom_numerote(separe, n));
    auto present = entree_presente(candidat);
    if (!present) return echec(present.error());
    if (!*present) return candidat;
  }
}

}  // namespace orv::coffre
