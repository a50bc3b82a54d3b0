#pragma once
#include <string>

namespace orv::shell {

// The script injected at document start that gives the page its one bridge
// object, `window.__ORV_NATIF__`, sending to `chemin_pont` on its own origin
// with `jeton`, the page load's proof, on every request.
std::string script_pont(const std::string& chemin_pont, const std::string& jeton);

}  // namespace orv::shell
