/*
 * Recognises software renderers by looking for known names inside the renderer's description,
 * whatever its case; an empty description counts as hardware.
 */
#include "shell/peinture.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace orv::shell {

bool rendu_logiciel(std::string_view moteur_gl) {
  std::string bas(moteur_gl);
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
  // Mesa's software rasterisers, Google's, and the generic names drivers give them.
  static constexpr std::array<std::string_view, 5> logiciels = {"llvmpipe", "softpipe", "swiftshader",
                                                                "software", "swrast"};
  return std::any_of(logiciels.begin(), logiciels.end(),
                     [&](std::string_view nom) { return bas.find(nom) != std::string::npos; });
}

}  // namespace orv::shell
