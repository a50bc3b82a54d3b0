#pragma once
#include "plateforme/coquille.hpp"

namespace orv::shell {

// A second launch reached the running instance: bring the main window back
// (out of the minimised state, visible, focused). Every request is made even
// when an earlier one failed; a missing window and every error are silent.
void sur_seconde_instance(plateforme::Coquille& coquille);

}  // namespace orv::shell
