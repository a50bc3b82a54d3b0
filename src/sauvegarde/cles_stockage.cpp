/*
 * Turns storage keys into file names and back by percent-encoding bytes. Both directions share the
 * kept set in garde and the same length limit, and decoding refuses any spelling that encoding
 * would not write.
 */
#include "sauvegarde/cles_stockage.hpp"

namespace orv::sauvegarde {

namespace {

constexpr char kHexa[] = "0123456789ABCDEF";

bool garde(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

int valeur_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is never written, so it never names a key
}

}  // namespace

std::string texte_cle_trop_longue(std::size_t longueur) {
  return "clé de stockage trop longue : " + std::to_string(longueur) + " octets une fois encodée (au plus " +
         std::to_string(kNomFichierMax) + ")";
}

Resultat<std::string> nom_de_cle(std::string_view cle) {
  if (cle.empty()) return echec(std::string(kCleVide));
  std::string nom;
  nom.reserve(cle.size());
  // Unsigned bytes keep the table index within 0 to 15: "é" in UTF-8 is C3 A9 and gives "%C3%A9".
  for (unsigned char c : cle) {
    if (garde(c)) {
      nom.push_back(static_cast<char>(c));
    } else {
      nom.push_back('%');
      nom.push_back(kHexa[c >> 4]);
      nom.push_back(kHexa[c & 15]);
    }
  }
  // The limit applies to the encoded name, where an escaped byte counts three: 100 slashes make
  // 300 bytes and are refused.
  if (nom.size() > kNomFichierMax) return echec(texte_cle_trop_longue(nom.size()));
  return nom;
}

std::optional<std::string> cle_du_nom(std::string_view nom) {
  if (nom.empty() || nom.size() > kNomFichierMax) return std::nullopt;
  std::string cle;
  cle.reserve(nom.size());
  for (std::size_t i = 0; i < nom.size(); ++i) {
    const auto c = static_cast<unsigned char>(nom[i]);
    if (garde(c)) {
      cle.push_back(static_cast<char>(c));
      continue;
    }
    // An escape needs three characters from here: in "a%2", i is 1 and only two remain, so the
    // name is refused.
    if (c != '%' || nom.size() - i < 3) return std::nullopt;
    const int fort = valeur_hexa(nom[i + 1]), faible = valeur_hexa(nom[i + 2]);
    if (fort < 0 || faible < 0) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, a slash; "%41" gives 65, the letter A, and is refused below.
    const auto octet = static_cast<unsigned char>(fort * 16 + faible);
    // A byte that is kept as it is would never have been encoded.
    if (garde(octet)) return std::nullopt;
    cle.push_back(static_cast<char>(octet));
    // Skips the two digits; the loop's own step passes the "%".
    i += 2;
  }
  return cle;
}

}  // namespace orv::sauvegarde
