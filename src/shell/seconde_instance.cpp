/*
 * Looks up the window "main" and, when found, restores, shows, then focuses it.
 */
#include "shell/seconde_instance.hpp"

namespace orv::shell {

void sur_seconde_instance(plateforme::Coquille& coquille) {
  plateforme::Fenetre* f = coquille.fenetre("main");
  if (!f) return;
  (void)f->sortir_de_la_reduction();
  (void)f->montrer();
  (void)f->prendre_le_focus();
}

}  // namespace orv::shell
