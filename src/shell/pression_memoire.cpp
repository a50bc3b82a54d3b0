/*
 * Checks memory-release thresholds through comparisons that a NaN fraction or interval also fails.
 */
#include "shell/pression_memoire.hpp"

namespace orv::shell {

bool seuils_acceptes(const SeuilsMemoire& s) {
  return s.limite_mo > 0 && s.conservateur > 0 && s.conservateur < s.strict && s.strict < 1 &&
         s.intervalle_s > 0;
}

}  // namespace orv::shell
