#pragma once
#include <string>
#include <string_view>

namespace orv {

// True when the bytes form valid UTF-8 (no overlong forms, no surrogates).
bool est_utf8_valide(std::string_view octets);

// The text with every byte that does not belong to a valid UTF-8 sequence
// replaced by U+FFFD; valid text comes back unchanged.
std::string remplacer_utf8_invalide(std::string_view octets);

}  // namespace orv
