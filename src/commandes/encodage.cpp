/*
 * Builds reply texts by hand where the shape is fixed and leaves only strings to the JSON library,
 * whose escaping they need. The object encoders are put together from the scalar ones, so null,
 * number and text forms are decided in one place. Results are JSON text, except that
 * `encoder_octets_pour` may return the bytes as they are.
 */
#include "commandes/encodage.hpp"

#include <nlohmann/json.hpp>

namespace orv::commandes {

using json = nlohmann::json;

namespace {
// Texts from the disk may hold invalid UTF-8; the reply must stay valid JSON.
std::string vers_json(const json& v) {
  // `replace` puts U+FFFD in place of an invalid sequence; the default handler would throw. The
  // other arguments keep the output on one line and leave non-ASCII characters unescaped.
  return v.dump(-1, ' ', false, json::error_handler_t::replace);
}
}  // namespace

std::string encoder_rien() {
  return "null";
}
std::string encoder_texte(const std::string& texte) {
  return vers_json(texte);
}
std::string encoder_texte_optionnel(const std::optional<std::string>& texte) {
  return texte ? encoder_texte(*texte) : encoder_rien();
}
std::string encoder_booleen(bool valeur) {
  return valeur ? "true" : "false";
}
std::string encoder_compte(std::uint64_t valeur) {
  return std::to_string(valeur);
}
std::string encoder_textes(const std::vector<std::string>& textes) {
  return vers_json(textes);
}

std::string encoder_octets(std::span<const std::uint8_t> octets) {
  // Exact length first, then the digits written straight into the buffer:
  // the reply holds no spare capacity.
  std::size_t longueur = 2 + (octets.empty() ? 0 : octets.size() - 1);
  // [0,16,255] counts 2 brackets, 2 commas and 1 + 2 + 3 digits: 10 characters. This must agree
  // with the writes below, which do not check the end of the buffer.
  for (std::uint8_t v : octets) longueur += 1 + (v >= 10) + (v >= 100);
  std::string r(longueur, '\0');
  char* p = r.data();
  *p++ = '[';
  for (std::size_t i = 0; i < octets.size(); ++i) {
    if (i) *p++ = ',';
    unsigned v = octets[i];
    if (v >= 100) *p++ = static_cast<char>('0' + v / 100);
    if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
    *p++ = static_cast<char>('0' + v % 10);
  }
  *p = ']';
  return r;
}

std::string encoder_octets_pour(const Requete& requete, std::span<const std::uint8_t> octets) {
  if (repond_en_octets(requete)) return std::string(octets.begin(), octets.end());
  return encoder_octets(octets);
}

std::string encoder_generations(const std::vector<sauvegarde::Generation>& generations) {
  std::string r = "[";
  for (const auto& g : generations) {
    if (r.size() > 1) r.push_back(',');
    r += "{\"fichier\":" + encoder_texte(g.fichier) + ",\"id\":" + encoder_texte(g.id) +
         ",\"nom\":" + encoder_texte(g.nom) + ",\"stamp\":" + encoder_texte(g.stamp) +
         ",\"octets\":" + encoder_compte(g.octets) + "}";
  }
  r.push_back(']');
  return r;
}

std::string encoder_piece_sauvegardee(const coffre::PieceSauvegardee& piece) {
  return "{\"taille\":" + encoder_compte(piece.taille) + ",\"empreinte\":" + encoder_compte(piece.empreinte) +
         ",\"fichier\":" + encoder_texte_optionnel(piece.fichier) +
         ",\"erreur\":" + encoder_texte(piece.erreur) + "}";
}

}  // namespace orv::commandes
