#pragma once
// Value-or-error-text results: every native operation reports its failure as a
// French or system text, never by throwing across the command boundary.
#include <expected>
#include <string>
#include <system_error>

namespace orv {

template <class T = void>
using Resultat = std::expected<T, std::string>;

inline std::unexpected<std::string> echec(std::string texte) {
  return std::unexpected(std::move(texte));
}

// The system's message for an error code followed by " (os error N)".
std::string texte_erreur_systeme(int code);
std::string texte_erreur_systeme(const std::error_code& code);

}  // namespace orv
