#pragma once
#include <gtk/gtk.h>

#include <functional>
#include <string_view>

#include "plateforme/coquille.hpp"

namespace orv::plateforme::gtk {

// Builds the application menu bar from its description: identified items
// become application actions, the predefined ones quit or run the web view's
// editing commands through `edition` (0 cut, 1 copy, 2 paste, 3 select all).
Resultat<ElementsMenu> installer_menu_gtk(GtkApplication* application, const BarreMenu& barre,
                                          std::function<void(std::string_view)> sur_evenement,
                                          std::function<void(Predefini)> predefini);

}  // namespace orv::plateforme::gtk
