#pragma once
#include <memory>

#include "plateforme/menu.hpp"

namespace orv::shell {

// The three editing items of the menu, kept for the whole run so that the
// menu-state command can switch them together.
struct MenuEdition {
  std::shared_ptr<plateforme::ElementMenu> element_annuler;
  std::shared_ptr<plateforme::ElementMenu> element_retablir;
  std::shared_ptr<plateforme::ElementMenu> element_recuperer;
};

}  // namespace orv::shell
