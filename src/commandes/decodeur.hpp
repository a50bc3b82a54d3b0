#pragma once
// Decodes a command's arguments in the order the command declares them. The
// first failure is kept and every later read returns an empty value, so a
// command reads all its arguments, then checks `echec()` once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commandes/requete.hpp"

namespace orv::commandes {

class Decodeur {
 public:
  explicit Decodeur(const Requete& requete) : requete_(requete) {}
  explicit Decodeur(Requete&&) = delete;  // the request must outlive the decoder

  std::string texte(std::string_view cle);
  // Absent key and null both give no value.
  std::optional<std::string> texte_optionnel(std::string_view cle);
  bool booleen(std::string_view cle);
  std::uint64_t compte(std::string_view cle);
  // Bytes kept by the request (or by the decoder, until its next call to
  // `octets`): no copy of a large document is made.
  const std::vector<std::uint8_t>& octets(std::string_view cle);
  // A list of texts; an absent key and null both give no value.
  std::optional<std::vector<std::string>> textes_optionnels(std::string_view cle);
  // An object whose members are texts or null, in key order, as views into
  // the request (a null member gives no text).
  std::vector<std::pair<std::string_view, std::optional<std::string_view>>> table_textes(
      std::string_view cle);

  bool echec() const { return !erreur_.empty(); }
  const std::string& erreur() const { return erreur_; }

 private:
  // The value under `cle`, or null after recording why there is none.
  const nlohmann::json* valeur(std::string_view cle, bool optionnelle);
  void refuser_type(std::string_view cle, const nlohmann::json& valeur, std::string_view attendu);

  const Requete& requete_;
  std::string erreur_;
  std::vector<std::uint8_t> octets_;  // bytes read from the DOM, or none
};

}  // namespace orv::commandes
