#pragma once
#include <string>

namespace orv::shell {

// The script injected at document start that gives the page its one bridge
// object, `window.__ORV_NATIF__`, sending to `chemin_pont` on its own origin.
std::string script_pont(const std::string& chemin_pont);

}  // namespace orv::shell
