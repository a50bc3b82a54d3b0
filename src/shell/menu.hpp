#pragma once
// The native menu bar (French), its identified items and what each does.
#include <optional>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"
#include "plateforme/menu.hpp"
#include "shell/menu_edition.hpp"

namespace orv::shell {

// The menu bar exactly as the user sees it: Fichier, Édition, Affichage, Aide.
plateforme::BarreMenu barre_menu();

// The script evaluated in the main window for an identified item, or nothing
// for an identifier that is not in the table (compared exactly).
std::optional<std::string> script_evenement_menu(std::string_view identifiant);

// Switches the three editing items together; the first failure ends it.
Resultat<void> menu_dossier_ouvert(MenuEdition& etat, bool ouvert);

}  // namespace orv::shell
