/*
 * Shows message boxes and file choosers without blocking: a call builds the dialog, ties the
 * caller's callback to its "response" signal and returns. When the user answers, the handler moves
 * the callback out, reads the result from the dialog, lets the dialog go and calls back last. The
 * three kinds share this path and differ in the result type and in how the dialog is released.
 */
#include "plateforme/gtk/dialogues_gtk.hpp"

#include <filesystem>

#include "plateforme/gtk/compat.hpp"
#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

// Stays paired with ORV_FIN_API_DEPRECIEE at the end: from GTK 4.10 the first pushes the
// compiler's warning state and the second pops it.
ORV_DEBUT_API_DEPRECIEE

namespace {

template <class T>
struct Attente {
  Rappel<T> rappel;
};

// The pending answer lives as long as the dialog's "response" handler: it is
// freed when the handler goes with the dialog, whether the dialog answered or
// was destroyed some other way (with its parent window, at the program's end).
// A handler takes the answer's callback out before destroying the dialog.
template <class T, class Dialogue>
void sur_reponse(gpointer dialogue, Rappel<T> rappel, void (*repondre)(Dialogue*, int, gpointer)) {
  g_signal_connect_data(
      dialogue, "response", ORV_RAPPEL(repondre), new Attente<T>{std::move(rappel)},
      +[](gpointer p, GClosure*) { delete static_cast<Attente<T>*>(p); }, GConnectFlags{});
}

// Leaves the emptied Attente for the signal's destroy notify to delete. T must be the type given
// to sur_reponse, because the cast from the untyped pointer is unchecked.
template <class T>
Rappel<T> reprendre(gpointer p) {
  return std::move(static_cast<Attente<T>*>(p)->rappel);
}

void ajouter_filtres(GtkFileChooser* choix, const std::vector<FiltreFichiers>& filtres) {
  for (const auto& f : filtres) {
    GtkFileFilter* filtre = gtk_file_filter_new();
    gtk_file_filter_set_name(filtre, f.nom.c_str());
    // GTK expects the suffix without its dot and ignores case: "pdf" matches both a.pdf and A.PDF.
    for (const auto& e : f.extensions) gtk_file_filter_add_suffix(filtre, e.c_str());
    gtk_file_chooser_add_filter(choix, filtre);
    // The chooser holds its own reference to the filter, so the one from gtk_file_filter_new is
    // dropped.
    g_object_unref(filtre);
  }
}

std::vector<std::string> fichiers_choisis(GtkFileChooser* choix) {
  std::vector<std::string> chemins;
  Objet<GListModel> liste(gtk_file_chooser_get_files(choix));
  for (guint i = 0; liste && i < g_list_model_get_n_items(liste.get()); ++i) {
    Objet<GFile> f(G_FILE(g_list_model_get_item(liste.get(), i)));
    Texte chemin(g_file_get_path(f.get()));
    // A GFile with no local path, such as some remote locations, gives null and is left out: the
    // result can be shorter than the selection, even empty.
    if (chemin) chemins.emplace_back(chemin.get());
  }
  return chemins;
}

GtkFileChooserNative* nouveau_choix(GtkWindow* parent, const std::string& titre, GtkFileChooserAction action,
                                    const char* accepter) {
  // The caller owns the returned object. GTK does not keep a native chooser alive as it does a
  // window, so the reference is held until the response handler drops it.
  return gtk_file_chooser_native_new(titre.c_str(), parent, action, accepter, "_Annuler");
}

void placer_dossier(GtkFileChooser* choix, const std::optional<std::filesystem::path>& dossier) {
  if (!dossier) return;
  Objet<GFile> d(g_file_new_for_path(dossier->c_str()));
  // Best effort: with a null error pointer a failure goes unreported and the dialog still opens.
  gtk_file_chooser_set_current_folder(choix, d.get(), nullptr);
}

// Room around the message and under the buttons: without it the first line sits
// against the title bar and the window's lower edge cuts into the buttons.
void donner_de_l_air(GtkWidget* dialogue, GtkWidget* bouton) {
  GtkWidget* message = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialogue));
  gtk_widget_set_margin_top(message, 18);
  gtk_widget_set_margin_bottom(message, 12);
  gtk_widget_set_margin_start(message, 22);
  gtk_widget_set_margin_end(message, 22);
  // The button row is reached through a button already placed in it, so the buttons must be added
  // before this runs.
  GtkWidget* rangee = bouton ? gtk_widget_get_parent(bouton) : nullptr;
  if (!rangee) return;
  gtk_widget_set_margin_bottom(rangee, 14);
  gtk_widget_set_margin_start(rangee, 14);
  gtk_widget_set_margin_end(rangee, 14);
  if (GTK_IS_BOX(rangee)) gtk_box_set_spacing(GTK_BOX(rangee), 8);
}

}  // namespace

void montrer_message(GtkWindow* parent, const DemandeMessage& d, Rappel<bool> rappel) {
  // The severity comes before the buttons: an Info request shows as information with a lone OK,
  // but as a question with OkAnnuler or OuiNon.
  GtkMessageType type = d.genre == DemandeMessage::Genre::Erreur          ? GTK_MESSAGE_ERROR
                        : d.genre == DemandeMessage::Genre::Avertissement ? GTK_MESSAGE_WARNING
                        : d.boutons == DemandeMessage::Boutons::Ok        ? GTK_MESSAGE_INFO
                                                                          : GTK_MESSAGE_QUESTION;
  // The text goes through "%s" so that a percent sign in it is shown and not read as a format.
  GtkWidget* dialogue =
      gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                             GTK_BUTTONS_NONE, "%s", d.message.c_str());
  if (!d.titre.empty()) gtk_window_set_title(GTK_WINDOW(dialogue), d.titre.c_str());
  auto libelle = [](const std::string& choisi, const char* defaut) {
    return choisi.empty() ? defaut : choisi.c_str();
  };
  GtkWidget* bouton = nullptr;
  // The two custom labels serve both pairs: libelle_ok names OK or Oui, libelle_annuler names
  // Annuler or Non. bouton keeps the affirmative one.
  switch (d.boutons) {
    case DemandeMessage::Boutons::Ok:
      bouton = gtk_dialog_add_button(GTK_DIALOG(dialogue), libelle(d.libelle_ok, "OK"), GTK_RESPONSE_OK);
      break;
    case DemandeMessage::Boutons::OkAnnuler:
      gtk_dialog_add_button(GTK_DIALOG(dialogue), libelle(d.libelle_annuler, "Annuler"), GTK_RESPONSE_CANCEL);
      bouton = gtk_dialog_add_button(GTK_DIALOG(dialogue), libelle(d.libelle_ok, "OK"), GTK_RESPONSE_OK);
      break;
    case DemandeMessage::Boutons::OuiNon:
      gtk_dialog_add_button(GTK_DIALOG(dialogue), libelle(d.libelle_annuler, "Non"), GTK_RESPONSE_NO);
      bouton = gtk_dialog_add_button(GTK_DIALOG(dialogue), libelle(d.libelle_ok, "Oui"), GTK_RESPONSE_YES);
      break;
  }
  donner_de_l_air(dialogue, bouton);
  // The default must be a response that was added above, and OuiNon has no OK.
  gtk_dialog_set_default_response(GTK_DIALOG(dialogue), d.boutons == DemandeMessage::Boutons::OuiNon
                                                            ? GTK_RESPONSE_YES
                                                            : GTK_RESPONSE_OK);
  // The plus turns the lambda into a plain function pointer, from which sur_reponse can deduce
  // Dialogue.
  sur_reponse<bool>(
      dialogue, std::move(rappel), +[](GtkDialog* dlg, int reponse, gpointer p) {
        auto rappel = reprendre<bool>(p);
        gtk_window_destroy(GTK_WINDOW(dlg));
        // Closing the box gives yet another response code, so it answers false just as Annuler and
        // Non do.
        rappel(reponse == GTK_RESPONSE_OK || reponse == GTK_RESPONSE_YES);
      });
  gtk_window_present(GTK_WINDOW(dialogue));
}

void montrer_ouverture(GtkWindow* parent, const DemandeOuverture& d,
                       Rappel<std::optional<std::vector<std::string>>> rappel) {
  GtkFileChooserNative* choix = nouveau_choix(
      parent, d.titre, d.dossier ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN,
      "_Ouvrir");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(choix), TRUE);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(choix), d.plusieurs);
  ajouter_filtres(GTK_FILE_CHOOSER(choix), d.filtres);
  placer_dossier(GTK_FILE_CHOOSER(choix), d.dossier_initial);
  using T = std::optional<std::vector<std::string>>;
  sur_reponse<T>(
      choix, std::move(rappel), +[](GtkNativeDialog* dlg, int reponse, gpointer p) {
        auto rappel = reprendre<T>(p);
        T choisis;
        // Once accepted, the optional is set even if no file has a local path: the caller gets an
        // empty list, distinct from the missing value of a dismissal.
        if (reponse == GTK_RESPONSE_ACCEPT) choisis = fichiers_choisis(GTK_FILE_CHOOSER(dlg));
        // Drops the reference taken at creation, so the paths have to be read before this.
        g_object_unref(dlg);
        rappel(std::move(choisis));
      });
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(choix));
}

void montrer_enregistrement(GtkWindow* parent, const DemandeEnregistrement& d,
                            Rappel<std::optional<std::string>> rappel) {
  GtkFileChooserNative* choix = nouveau_choix(parent, d.titre, GTK_FILE_CHOOSER_ACTION_SAVE, "_Enregistrer");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(choix), TRUE);
  ajouter_filtres(GTK_FILE_CHOOSER(choix), d.filtres);
  placer_dossier(GTK_FILE_CHOOSER(choix), d.dossier_initial);
  // An empty name leaves the chooser's name field as it is.
  if (!d.nom_initial.empty())
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(choix), d.nom_initial.c_str());
  using T = std::optional<std::string>;
  sur_reponse<T>(
      choix, std::move(rappel), +[](GtkNativeDialog* dlg, int reponse, gpointer p) {
        auto rappel = reprendre<T>(p);
        T choisi;
        if (reponse == GTK_RESPONSE_ACCEPT) {
          auto chemins = fichiers_choisis(GTK_FILE_CHOOSER(dlg));
          // Unlike the open dialog, an accepted place without a local path gives no value, the
          // same answer as a dismissal.
          if (!chemins.empty()) choisi = chemins.front();
        }
        g_object_unref(dlg);
        rappel(std::move(choisi));
      });
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(choix));
}

ORV_FIN_API_DEPRECIEE

}  // namespace orv::plateforme::gtk
