/*
 * Describes the menu bar as data and ties its identified items to page scripts. An item's
 * identifier is the link between the two: `barre_menu` puts it in the menu, and a click brings it
 * back to `script_evenement_menu`. The predefined items carry no identifier and have no script
 * here.
 */
#include "shell/menu.hpp"

#include <array>
#include <utility>

namespace orv::shell {

using plateforme::EntreeMenu;
using plateforme::Predefini;

namespace {

// The genre marks the item as identified; `Quitter` only fills the last field.
EntreeMenu identifie(std::string texte, std::string identifiant, bool actif) {
  return {EntreeMenu::Genre::Identifie, std::move(texte), std::move(identifiant), actif, Predefini::Quitter};
}
EntreeMenu predefini(std::string texte, Predefini quoi) {
  return {EntreeMenu::Genre::Predefini, std::move(texte), {}, true, quoi};
}
EntreeMenu separateur() {
  return {EntreeMenu::Genre::Separateur, {}, {}, true, Predefini::Quitter};
}

// Identifiers must match those in `barre_menu` exactly. For the reload, dispatchEvent returns
// false when a listener calls preventDefault, and the && then skips the reload.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kScripts{{
    // The page reloads itself once its films are at rest (it takes the event); a
    // page that does not take it is reloaded at once.
    {"recharger",
     "window.dispatchEvent(new CustomEvent('app:recharger', { cancelable: true })) && "
     "window.location.reload()"},
    {"edition-annuler", "window.dispatchEvent(new CustomEvent('app:annuler'))"},
    {"edition-retablir", "window.dispatchEvent(new CustomEvent('app:retablir'))"},
    {"edition-recuperer", "window.dispatchEvent(new CustomEvent('app:recuperer'))"},
    {"aide-apropos", "window.dispatchEvent(new CustomEvent('app:apropos'))"},
}};

}  // namespace

// The three editing items start disabled, and `menu_dossier_ouvert` switches them later; reloading
// and the about item are active from the start.
plateforme::BarreMenu barre_menu() {
  return {
      {"Fichier", {predefini("Quitter", Predefini::Quitter)}},
      {"Édition",
       {identifie("Annuler", "edition-annuler", false), identifie("Rétablir", "edition-retablir", false),
        separateur(), identifie("Récupérer une version antérieure\u2026", "edition-recuperer", false),
        separateur(), predefini("Couper", Predefini::Couper), predefini("Copier", Predefini::Copier),
        predefini("Coller", Predefini::Coller), predefini("Tout sélectionner", Predefini::ToutSelectionner)}},
      {"Affichage", {identifie("Recharger la page", "recharger", true)}},
      {"Aide", {identifie("À propos de ORV Lumesse", "aide-apropos", true)}},
  };
}

std::optional<std::string> script_evenement_menu(std::string_view identifiant) {
  for (const auto& [id, script] : kScripts)
    if (id == identifiant) return std::string(script);
  return std::nullopt;
}

Resultat<void> menu_dossier_ouvert(MenuEdition& etat, bool ouvert) {
  for (auto* element : {&etat.element_annuler, &etat.element_retablir, &etat.element_recuperer}) {
    // Null when the item was not found at installation or the menu is not yet prepared. Items
    // switched before a failure keep their new state: if only the third is missing, the first two
    // have already changed.
    if (!*element) return echec("élément de menu introuvable");
    if (auto r = (*element)->activer(ouvert); !r) return r;
  }
  return {};
}

}  // namespace orv::shell
