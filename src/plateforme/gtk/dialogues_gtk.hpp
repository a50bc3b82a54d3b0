#pragma once
#include <gtk/gtk.h>

#include "plateforme/coquille.hpp"

namespace orv::plateforme::gtk {

// Native dialogs, modal to `parent`; each answers once through its callback.
void montrer_message(GtkWindow* parent, const DemandeMessage& demande, Rappel<bool> rappel);
void montrer_ouverture(GtkWindow* parent, const DemandeOuverture& demande,
                       Rappel<std::optional<std::vector<std::string>>> rappel);
void montrer_enregistrement(GtkWindow* parent, const DemandeEnregistrement& demande,
                            Rappel<std::optional<std::string>> rappel);

}  // namespace orv::plateforme::gtk
