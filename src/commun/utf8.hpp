#pragma once
#include <string_view>

namespace orv {

// True when the bytes form valid UTF-8 (no overlong forms, no surrogates).
bool est_utf8_valide(std::string_view octets);

}  // namespace orv
