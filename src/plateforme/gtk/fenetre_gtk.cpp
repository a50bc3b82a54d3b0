/*
 * Builds the main window around a single web view and turns GTK and WebKit signals into calls on
 * this object or on the callbacks in rappels_. The constructor creates the window first and the
 * view second, then attaches the handlers, since each installer needs one or both of them to
 * exist. After that, outside commands act through the two raw pointers fenetre_ and vue_, which
 * the "destroy" handler sets back to null. GTK callbacks receive this object as a bare pointer, so
 * the destructor has to detach them from a window that outlives it.
 */
#include "plateforme/gtk/fenetre_gtk.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/x11/gdkx.h>

#include <vector>

#include "plateforme/gtk/dialogues_gtk.hpp"
#include "plateforme/gtk/objets.hpp"
#include "shell/navigation.hpp"

namespace orv::plateforme::gtk {

namespace {

// Step of one zoom shortcut, applied by multiplication: two presses from 1.0 give 1.1 then 1.21,
// and as zooming out multiplies by the inverse, the same number of presses leads back to about
// 1.0.
constexpr double kPasZoom = 1.1;

// Local paths of a dragged file list, in the order of the drag. A missing value, or one of another
// type, gives an empty list rather than an error: that is what a hover sees before its data is
// loaded, and what "leave" passes on purpose.
std::vector<std::string> chemins_deposes(const GValue* valeur) {
  std::vector<std::string> chemins;
  if (!valeur || !G_VALUE_HOLDS(valeur, GDK_TYPE_FILE_LIST)) return chemins;
  auto* liste = static_cast<GdkFileList*>(g_value_get_boxed(valeur));
  if (!liste) return chemins;
  GSList* fichiers = gdk_file_list_get_files(liste);
  for (GSList* l = fichiers; l; l = l->next) {
    // A file with no local path, such as one on a remote location, yields null here and is left
    // out, so the result can be shorter than the drag.
    Texte chemin(g_file_get_path(G_FILE(l->data)));
    if (chemin) chemins.emplace_back(chemin.get());
  }
  // Only the list cells are ours to free; the files in them still belong to the GdkFileList.
  g_slist_free(fichiers);
  return chemins;
}

}  // namespace

// The icon is kept as a span and the callbacks as a reference, neither of them copied: the pixels
// must stay valid until the window is realized, which comes after this constructor, and the
// callbacks for as long as the window can emit signals.
FenetreGtk::FenetreGtk(GtkApplication* application, const config::ConfigurationFenetre& c,
                       std::span<const std::uint8_t> icone_rgba, const ParametresVue& p,
                       Enregistrements& rappels)
    : icone_(icone_rgba), origine_(p.origine), rappels_(rappels) {
  fenetre_ = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_title(fenetre_, c.titre.c_str());
  gtk_window_set_default_size(fenetre_, static_cast<int>(c.largeur), static_cast<int>(c.hauteur));
  gtk_widget_set_size_request(GTK_WIDGET(fenetre_), static_cast<int>(c.largeur_min),
                              static_cast<int>(c.hauteur_min));
  gtk_window_set_resizable(fenetre_, c.redimensionnable);
  gtk_window_set_decorated(fenetre_, c.decorations);
  // Lets the bar given to the application by installer_menu_gtk be drawn inside this window when
  // the desktop does not show it itself.
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(fenetre_), TRUE);

  // The view takes its own reference to these settings, so the local one can go at the end of the
  // constructor.
  Objet<WebKitSettings> reglages(webkit_settings_new());
  webkit_settings_set_enable_javascript(reglages.get(), TRUE);
  webkit_settings_set_javascript_can_access_clipboard(reglages.get(), TRUE);
  if (p.console) webkit_settings_set_enable_write_console_messages_to_stdout(reglages.get(), TRUE);
  if (p.sans_composition)
    webkit_settings_set_hardware_acceleration_policy(reglages.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // Context, session, content manager and automation flag are construct-only properties of the
  // view: they have to be passed here and cannot be set afterwards.
  vue_ =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", p.contexte_web, "network-session",
                                   p.session, "user-content-manager", p.contenu, "settings", reglages.get(),
                                   "is-controlled-by-automation", gboolean(p.automatisation), nullptr));
  gtk_window_set_child(fenetre_, GTK_WIDGET(vue_));

  // TRUE keeps the window open and FALSE lets GTK destroy it. With no callback registered the
  // expression is false, so the window closes.
  g_signal_connect(fenetre_, "close-request", ORV_RAPPEL(+[](GtkWindow*, gpointer self) -> gboolean {
                     auto* f = static_cast<FenetreGtk*>(self);
                     return f->rappels_.fermeture_demandee && f->rappels_.fermeture_demandee();
                   }),
                   this);
  // Both pointers are cleared together because the view goes with its window. From then on charger
  // and evaluer_script do nothing, and the commands that return a Resultat report a failure.
  g_signal_connect(fenetre_, "destroy", ORV_RAPPEL(+[](GtkWidget*, gpointer self) {
                     auto* f = static_cast<FenetreGtk*>(self);
                     f->fenetre_ = nullptr;
                     f->vue_ = nullptr;
                   }),
                   this);
  // The view asks to be closed only when driven by automation (ending its
  // session): the window goes, the application ends normally and the web
  // view's storage is written out.
  g_signal_connect(vue_, "close", ORV_RAPPEL(+[](WebKitWebView*, gpointer self) {
                     auto* f = static_cast<FenetreGtk*>(self);
                     // Destroying the window directly does not emit "close-request", so
                     // fermeture_demandee is not asked and cannot hold the closing back.
                     if (f->fenetre_) gtk_window_destroy(f->fenetre_);
                   }),
                   this);
  // A crashed web process would leave an empty window: start the page again. A
  // process that locks up while its page loads is ended, and so started again too.
  veille_ = std::make_unique<VeilleChargement>(vue_);
  // The handler works on the view it is given and takes no data, so it does not depend on this
  // object and the destructor can leave it connected.
  g_signal_connect(vue_, "web-process-terminated",
                   ORV_RAPPEL(+[](WebKitWebView* v, WebKitWebProcessTerminationReason, gpointer) {
                     webkit_web_view_reload(v);
                   }),
                   nullptr);
  // From here on the installers use fenetre_ and vue_, so they must stay below the creation of
  // both. installer_icone also has to run before the window is first shown, as it waits for
  // "realize".
  if (!p.impression.empty()) installer_impression_de_test(p.impression);
  installer_politique_navigation();
  installer_boutons_historique();
  if (c.glisser_deposer) installer_depot();
  if (c.zoom_clavier) installer_raccourcis_zoom();
  installer_icone();
  // Asked before the window is shown, so that it opens maximized; the default size above remains
  // the one it returns to.
  if (c.maximisee) gtk_window_maximize(fenetre_);
}

void FenetreGtk::presenter() {
  if (fenetre_) gtk_window_present(fenetre_);
}

// A window still standing keeps nothing that points back here: the handlers
// given this object are disconnected, and the controllers that hold it are taken
// off the window (which frees them and their data).
FenetreGtk::~FenetreGtk() {
  // A null pointer means the window is already destroyed: neither it nor the controllers listed in
  // controleurs_ may be touched any more.
  if (!fenetre_) return;
  // Matches the handlers whose data is this object. Those of the drop target carry their own
  // Donnees and the zoom actions hold the pointer inside the shortcut, so this call misses them;
  // removing the controllers below covers both.
  g_signal_handlers_disconnect_by_data(fenetre_, this);
  if (vue_) g_signal_handlers_disconnect_by_data(vue_, this);
  for (GtkEventController* c : controleurs_) gtk_widget_remove_controller(GTK_WIDGET(fenetre_), c);
}

// The widget takes over the caller's reference, so callers must not unref the controller
// afterwards. The pointer kept in controleurs_ is a borrowed one, there for the destructor.
void FenetreGtk::ajouter_controleur(GtkEventController* controleur) {
  gtk_widget_add_controller(GTK_WIDGET(fenetre_), controleur);
  controleurs_.push_back(controleur);
}

void FenetreGtk::charger(const std::string& uri) {
  if (vue_) webkit_web_view_load_uri(vue_, uri.c_str());
}

void FenetreGtk::installer_politique_navigation() {
  // The window only ever shows the program's own pages; links elsewhere are
  // handed to the system by the page through the link command.
  g_signal_connect(vue_, "decide-policy",
                   ORV_RAPPEL(+[](WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer self) -> gboolean {
                     // Returning TRUE means the decision has been settled here; FALSE leaves it to
                     // WebKit's default handling.
                     auto* f = static_cast<FenetreGtk*>(self);
                     // A request for a new window is refused before its address is even looked at.
                     if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
                       webkit_policy_decision_ignore(decision);
                       return TRUE;
                     }
                     if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
                       auto* action = webkit_navigation_policy_decision_get_navigation_action(
                           WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                       // The address may be null; it is then passed on as an empty text, so
                       // decider_navigation still rules on it.
                       const char* uri =
                           webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
                       const bool lien = webkit_navigation_action_get_navigation_type(action) ==
                                         WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
                       switch (shell::decider_navigation(uri ? uri : "", f->origine_, lien)) {
                         case shell::Navigation::Afficher:
                           // Leaves only the switch: the navigation goes on to the final FALSE and
                           // WebKit carries it out.
                           break;
                         case shell::Navigation::Telecharger:
                           webkit_policy_decision_download(decision);
                           return TRUE;
                         case shell::Navigation::Refuser:
                           webkit_policy_decision_ignore(decision);
                           return TRUE;
                       }
                     }
                     if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
                       auto* reponse = WEBKIT_RESPONSE_POLICY_DECISION(decision);
                       // Reached once the server has answered: content that the view cannot
                       // display, an archive for instance, is saved instead of shown.
                       if (!webkit_response_policy_decision_is_mime_type_supported(reponse)) {
                         webkit_policy_decision_download(decision);
                         return TRUE;
                       }
                     }
                     return FALSE;
                   }),
                   this);
  // Returning no widget tells WebKit that no view is made for a script asking for a window, so the
  // page stays in this single view.
  g_signal_connect(
      vue_, "create",
      ORV_RAPPEL(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* { return nullptr; }),
      nullptr);
}

// Test build only: the print dialog that the page opens (through the web
// view's own print path) proposes printing to this PDF file; the test then
// validates the dialog as a user would.
void FenetreGtk::installer_impression_de_test(const std::string& fichier) {
  // The conversion needs an absolute path; with a relative one it gives null and the print dialog
  // keeps its usual settings.
  Texte uri(g_filename_to_uri(fichier.c_str(), nullptr, nullptr));
  if (!uri) return;
  g_signal_connect_data(
      vue_, "print",
      ORV_RAPPEL(+[](WebKitWebView*, WebKitPrintOperation* operation, gpointer uri) -> gboolean {
        Objet<GtkPrintSettings> reglages(gtk_print_settings_new());
        // The file printer is named in the toolkit's own language.
        gtk_print_settings_set_printer(reglages.get(), g_dgettext("gtk40", "Print to File"));
        gtk_print_settings_set(reglages.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        gtk_print_settings_set(reglages.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, static_cast<const char*>(uri));
        webkit_print_operation_set_print_settings(operation, reglages.get());
        // FALSE lets WebKit go on and open its dialog, now filled with these settings.
        return FALSE;
      }),
      uri.release(), +[](gpointer uri, GClosure*) { g_free(uri); }, GConnectFlags(0));
}

void FenetreGtk::installer_depot() {
  GtkDropTarget* cible = gtk_drop_target_new(GDK_TYPE_FILE_LIST, GDK_ACTION_COPY);
  // Preloading fetches the file list while the pointer is still hovering; otherwise "enter" and
  // "over" could not give the page any paths before the drop. Until the data arrives the value is
  // null and the list sent is empty.
  gtk_drop_target_set_preload(cible, TRUE);
  // Captured before the web view, so the page receives the native paths.
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(cible), GTK_PHASE_CAPTURE);
  auto signaler = [](FenetreGtk* f, const char* genre, const GValue* valeur) {
    if (f->rappels_.glisser_deposer) f->rappels_.glisser_deposer(genre, chemins_deposes(valeur));
  };
  // GTK callbacks are plain functions without captures, so the object and the sending helper
  // travel together as one heap block.
  struct Donnees {
    FenetreGtk* f;
    decltype(signaler) s;
  };
  auto* d = new Donnees{this, signaler};
  // This connection alone carries the destroy notify that deletes the block. The three below
  // borrow the same pointer, and a second notify would free it twice.
  g_signal_connect_data(
      cible, "enter", ORV_RAPPEL(+[](GtkDropTarget* t, double, double, gpointer p) -> GdkDragAction {
        auto* d = static_cast<Donnees*>(p);
        d->s(d->f, "enter", gtk_drop_target_get_value(t));
        return GDK_ACTION_COPY;
      }),
      d, +[](gpointer p, GClosure*) { delete static_cast<Donnees*>(p); }, GConnectFlags(0));
  g_signal_connect(cible, "motion",
                   ORV_RAPPEL(+[](GtkDropTarget* t, double, double, gpointer p) -> GdkDragAction {
                     auto* d = static_cast<Donnees*>(p);
                     // The pointer moves often; the page needs a few updates, not every one.
                     gint64 maintenant = g_get_monotonic_time();
                     // Times are in microseconds, so at most one "over" goes out per 100 ms: after
                     // one sent at 5,000,000, a move at 5,060,000 is dropped and one at 5,100,001
                     // is sent. Dropped moves still answer with the copy action, so the drag stays
                     // accepted.
                     if (maintenant - d->f->dernier_survol_ > 100000) {
                       d->f->dernier_survol_ = maintenant;
                       d->s(d->f, "over", gtk_drop_target_get_value(t));
                     }
                     return GDK_ACTION_COPY;
                   }),
                   d);
  g_signal_connect(cible, "leave", ORV_RAPPEL(+[](GtkDropTarget*, gpointer p) {
                     auto* d = static_cast<Donnees*>(p);
                     // No value on purpose: the page only learns that the drag has gone, with an
                     // empty list.
                     d->s(d->f, "leave", nullptr);
                   }),
                   d);
  g_signal_connect(
      cible, "drop",
      ORV_RAPPEL(+[](GtkDropTarget*, const GValue* valeur, double, double, gpointer p) -> gboolean {
        auto* d = static_cast<Donnees*>(p);
        d->s(d->f, "drop", valeur);
        // TRUE reports the drop as accepted.
        return TRUE;
      }),
      d);
  ajouter_controleur(GTK_EVENT_CONTROLLER(cible));
}

void FenetreGtk::installer_boutons_historique() {
  // The mouse's side buttons (X buttons 8 and 9) reach the page only as button 0, where
  // back and forward cannot be told apart and a side press would act as a click: the
  // window takes them and moves the view through its history, as a browser does; the
  // page follows through its "popstate".
  GtkEventController* controleur = gtk_event_controller_legacy_new();
  // In the capture phase the window sees the event before the view does; later, the page would
  // already have received the press.
  gtk_event_controller_set_propagation_phase(controleur, GTK_PHASE_CAPTURE);
  g_signal_connect(controleur, "event",
                   ORV_RAPPEL(+[](GtkEventControllerLegacy*, GdkEvent* e, gpointer self) -> gboolean {
                     const GdkEventType genre = gdk_event_get_event_type(e);
                     if (genre != GDK_BUTTON_PRESS && genre != GDK_BUTTON_RELEASE) return FALSE;
                     const guint bouton = gdk_button_event_get_button(e);
                     // Other buttons are passed on untouched, so ordinary clicks reach the page.
                     if (bouton != 8 && bouton != 9) return FALSE;
                     auto* vue = static_cast<FenetreGtk*>(self)->vue_;
                     if (genre == GDK_BUTTON_PRESS) {
                       if (bouton == 8 && webkit_web_view_can_go_back(vue)) webkit_web_view_go_back(vue);
                       if (bouton == 9 && webkit_web_view_can_go_forward(vue))
                         webkit_web_view_go_forward(vue);
                     }
                     // The release is swallowed as well as the press, and so is a press with no
                     // history to move through; otherwise the page would get half a click.
                     return TRUE;
                   }),
                   this);
  ajouter_controleur(controleur);
}

void FenetreGtk::installer_raccourcis_zoom() {
  GtkEventController* controleur = gtk_shortcut_controller_new();
  auto ajouter = [&](const char* touches, double facteur) {
    auto* action = gtk_callback_action_new(
        +[](GtkWidget*, GVariant* args, gpointer self) -> gboolean {
          auto* f = static_cast<FenetreGtk*>(self);
          if (!f->vue_) return FALSE;
          double facteur = g_variant_get_double(args);
          // A factor of 0 stands for "back to 100 %", since multiplying by it would make no sense;
          // other factors apply to the current level, whoever set it.
          double niveau = facteur == 0 ? 1.0 : webkit_web_view_get_zoom_level(f->vue_) * facteur;
          webkit_web_view_set_zoom_level(f->vue_, niveau);
          return TRUE;
        },
        this, nullptr);
    // The shortcut takes ownership of both the trigger and the action. The bar in the text
    // separates alternatives, so one shortcut answers to the main keys and to the keypad.
    GtkShortcut* raccourci = gtk_shortcut_new(gtk_shortcut_trigger_parse_string(touches), action);
    // The factor travels as the shortcut's argument, which lets the three shortcuts share one
    // captureless callback.
    gtk_shortcut_set_arguments(raccourci, g_variant_new_double(facteur));
    gtk_shortcut_controller_add_shortcut(GTK_SHORTCUT_CONTROLLER(controleur), raccourci);
  };
  ajouter("<Control>plus|<Control>equal|<Control>KP_Add", kPasZoom);
  ajouter("<Control>minus|<Control>KP_Subtract", 1 / kPasZoom);
  ajouter("<Control>0|<Control>KP_0", 0);
  // Bubble phase: a page that handles the keys itself keeps them.
  gtk_event_controller_set_propagation_phase(controleur, GTK_PHASE_BUBBLE);
  ajouter_controleur(controleur);
}

void FenetreGtk::installer_icone() {
  // GTK 4 takes window icons only from the icon theme; on X11 the window
  // manager reads them from _NET_WM_ICON, which takes the raw pixels.
  g_signal_connect(fenetre_, "realize", ORV_RAPPEL(+[](GtkWidget* w, gpointer self) {
                     auto* f = static_cast<FenetreGtk*>(self);
                     GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(w));
                     // Does nothing on other display servers such as Wayland, or when the pixels
                     // are not exactly 32 by 32 in four channels, that is 4096 bytes.
                     if (!GDK_IS_X11_SURFACE(surface) || f->icone_.size() != 32 * 32 * 4) return;
                     Display* affichage = GDK_SURFACE_XDISPLAY(surface);
                     // Width and height come first, then one value per pixel: 1026 in all. Xlib
                     // expects format 32 data as an array of long, even where a long has 64 bits.
                     std::vector<unsigned long> donnees{32, 32};
                     for (std::size_t i = 0; i < f->icone_.size(); i += 4) {
                       const auto* px = f->icone_.data() + i;
                       // Reorders RGBA bytes into one ARGB number: 11 22 33 FF in hexadecimal
                       // becomes FF112233.
                       donnees.push_back(static_cast<unsigned long>(px[3]) << 24 |
                                         static_cast<unsigned long>(px[0]) << 16 |
                                         static_cast<unsigned long>(px[1]) << 8 | px[2]);
                     }
                     XChangeProperty(affichage, GDK_SURFACE_XID(surface),
                                     XInternAtom(affichage, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                                     PropModeReplace, reinterpret_cast<unsigned char*>(donnees.data()),
                                     static_cast<int>(donnees.size()));
                   }),
                   this);
}

void FenetreGtk::evaluer_script(const std::string& script) {
  if (!vue_) return;
  // The length is passed explicitly, so the script need not be measured up to a null character.
  // There is no completion callback: the result and any script error are dropped.
  webkit_web_view_evaluate_javascript(vue_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
}

Resultat<void> FenetreGtk::sortir_de_la_reduction() {
  if (!fenetre_) return echec("fenêtre détruite");
  gtk_window_unminimize(fenetre_);
  return {};
}

Resultat<void> FenetreGtk::montrer() {
  if (!fenetre_) return echec("fenêtre détruite");
  // Only makes the window visible, whereas prendre_le_focus also presents it to the user.
  gtk_widget_set_visible(GTK_WIDGET(fenetre_), TRUE);
  return {};
}

Resultat<void> FenetreGtk::prendre_le_focus() {
  if (!fenetre_) return echec("fenêtre détruite");
  gtk_window_present(fenetre_);
  // Presenting activates the window but does not choose the widget: the focus is given to the view
  // so that typing goes to the page.
  if (vue_) gtk_widget_grab_focus(GTK_WIDGET(vue_));
  return {};
}

Resultat<void> FenetreGtk::detruire() {
  if (!fenetre_) return echec("fenêtre détruite");
  // Later, on the main loop: the reply to this very command must go out first.
  g_idle_add(
      +[](gpointer w) -> gboolean {
        gtk_window_destroy(GTK_WINDOW(w));
        g_object_unref(w);
        return G_SOURCE_REMOVE;
      },
      g_object_ref(fenetre_));
  return {};
}

Resultat<void> FenetreGtk::regler_zoom(double facteur) {
  if (!vue_) return echec("fenêtre détruite");
  // The factor is an absolute level, not a step as in the shortcuts: after 1.5 here, Ctrl and plus
  // gives 1.65.
  webkit_web_view_set_zoom_level(vue_, facteur);
  return {};
}

// This dialog and the two below get the main window as their parent, and the callback is moved
// along; nothing about the request is kept in this object.
void FenetreGtk::dialogue_message(const DemandeMessage& d, Rappel<bool> r) {
  montrer_message(fenetre_, d, std::move(r));
}
void FenetreGtk::dialogue_ouvrir(const DemandeOuverture& d,
                                 Rappel<std::optional<std::vector<std::string>>> r) {
  montrer_ouverture(fenetre_, d, std::move(r));
}
void FenetreGtk::dialogue_enregistrer(const DemandeEnregistrement& d, Rappel<std::optional<std::string>> r) {
  montrer_enregistrement(fenetre_, d, std::move(r));
}

}  // namespace orv::plateforme::gtk
