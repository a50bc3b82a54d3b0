/*
 * Turns a description of the menu bar into a GTK menu model and the application actions behind it.
 * Each entry becomes a line that refers to an action by name, and activating that action calls one
 * of the two functions given by the caller, depending on whether the entry is identified or
 * predefined. Identified entries also get a handle in the returned map, through which they can be
 * enabled or disabled later.
 */
#include "plateforme/gtk/menu_gtk.hpp"

#include <memory>

#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

namespace {

class ElementMenuGtk : public ElementMenu {
 public:
  // Takes a reference of its own, so the handle stays usable even if the application drops the
  // action.
  explicit ElementMenuGtk(GSimpleAction* action) : action_(G_SIMPLE_ACTION(g_object_ref(action))) {}
  Resultat<void> activer(bool actif) override {
    // The state belongs to the action, so menu lines sharing its name are greyed out or restored
    // together.
    g_simple_action_set_enabled(action_.get(), actif);
    return {};
  }
  bool actif() const override { return g_action_get_enabled(G_ACTION(action_.get())); }

 private:
  Objet<GSimpleAction> action_;
};

const char* nom_action(Predefini p) {
  switch (p) {
    case Predefini::Quitter:
      return "predefini-quitter";
    case Predefini::Couper:
      return "predefini-couper";
    case Predefini::Copier:
      return "predefini-copier";
    case Predefini::Coller:
      return "predefini-coller";
    case Predefini::ToutSelectionner:
      return "predefini-tout-selectionner";
  }
  // Reached only for a value outside the enumeration; the switch has no default, so that the
  // compiler can point out a newly added one.
  return "predefini-inconnu";
}

// Heap data handed to GLib with a destroy notify.
template <class F>
void connecter_activation(GSimpleAction* action, F fonction) {
  // The function outlives this call on the heap, and the destroy notify deletes it when the
  // action's handler goes away.
  auto* f = new F(std::move(fonction));
  g_signal_connect_data(
      action, "activate",
      ORV_RAPPEL(+[](GSimpleAction*, GVariant*, gpointer donnees) { (*static_cast<F*>(donnees))(); }), f,
      +[](gpointer donnees, GClosure*) { delete static_cast<F*>(donnees); }, GConnectFlags(0));
}

}  // namespace

Resultat<ElementsMenu> installer_menu_gtk(GtkApplication* application, const BarreMenu& barre,
                                          std::function<void(std::string_view)> sur_evenement,
                                          std::function<void(Predefini)> predefini) {
  ElementsMenu elements;
  Objet<GMenu> menu_barre(g_menu_new());
  for (const auto& sous_menu : barre) {
    Objet<GMenu> menu(g_menu_new());
    Objet<GMenu> section(g_menu_new());
    for (const auto& entree : sous_menu.entrees) {
      if (entree.genre == EntreeMenu::Genre::Separateur) {
        // A separator closes the current section, and GTK draws the line between sections: A, B,
        // separator, C gives the sections A B and C. The menu holds its own reference, so the
        // pointer can then be reset to a new section.
        g_menu_append_section(menu.get(), nullptr, G_MENU_MODEL(section.get()));
        section.reset(g_menu_new());
        continue;
      }
      const std::string nom =
          entree.genre == EntreeMenu::Genre::Identifie ? entree.identifiant : nom_action(entree.predefini);
      // The bar is set only at the very end, so a failure here leaves the application's current
      // menu bar in place.
      if (!g_action_name_is_valid(nom.c_str())) return echec("identifiant d'élément de menu invalide : " + nom);
      // An action is created once per name. A later entry with the same name only adds a menu
      // line, which shares the first one's state and handler.
      if (!g_action_map_lookup_action(G_ACTION_MAP(application), nom.c_str())) {
        Objet<GSimpleAction> action(g_simple_action_new(nom.c_str(), nullptr));
        g_simple_action_set_enabled(action.get(), entree.actif);
        if (entree.genre == EntreeMenu::Genre::Identifie) {
          // The identifier and the function are copied into the closure, because the description
          // may be gone by the time the user clicks.
          connecter_activation(action.get(), [sur_evenement, id = entree.identifiant] { sur_evenement(id); });
          elements.emplace(entree.identifiant, std::make_shared<ElementMenuGtk>(action.get()));
        } else {
          connecter_activation(action.get(), [predefini, quoi = entree.predefini] { predefini(quoi); });
        }
        g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(action.get()));
      }
      // The "app." prefix designates the application's own actions: an item named ouvrir is looked
      // up as app.ouvrir.
      g_menu_append(section.get(), entree.texte.c_str(), ("app." + nom).c_str());
    }
    // The entries after the last separator, or all of them when there is none, are still waiting
    // in the open section.
    g_menu_append_section(menu.get(), nullptr, G_MENU_MODEL(section.get()));
    g_menu_append_submenu(menu_barre.get(), sous_menu.texte.c_str(), G_MENU_MODEL(menu.get()));
  }
  gtk_application_set_menubar(application, G_MENU_MODEL(menu_barre.get()));
  return elements;
}

}  // namespace orv::plateforme::gtk
