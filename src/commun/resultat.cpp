/*
 * Turns system error codes into the text a Resultat carries, trimming trailing line ends so the
 * number stays on the message's line.
 */
#include "commun/resultat.hpp"

#include <cstring>

namespace orv {

std::string texte_erreur_systeme(int code) {
  std::string message = std::strerror(code);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message + " (os error " + std::to_string(code) + ")";
}

std::string texte_erreur_systeme(const std::error_code& code) {
  // Other categories number their errors differently, so strerror would name an unrelated one.
  if (code.category() == std::generic_category() || code.category() == std::system_category())
    return texte_erreur_systeme(code.value());
  return code.message();
}

}  // namespace orv
