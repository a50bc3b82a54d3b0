#pragma once
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/app_context.hpp"
#include "plateforme/coquille.hpp"
#include "plateforme/gtk/veille_gtk.hpp"

namespace orv::plateforme::gtk {

struct ParametresVue {
  WebKitWebContext* contexte_web;
  WebKitNetworkSession* session;
  WebKitUserContentManager* contenu;
  bool automatisation;
  bool console;            // the page's console messages on standard output
  std::string origine;     // pages of this origin only are shown in the window
  std::string impression;  // test build: a PDF file the print dialog proposes
  bool sans_composition;   // the page drawn without compositing (a software renderer)
};

// The main window holding the web view.
class FenetreGtk : public Fenetre {
 public:
  FenetreGtk(GtkApplication* application, const config::ConfigurationFenetre& configuration,
             std::span<const std::uint8_t> icone_rgba, const ParametresVue& vue, Enregistrements& rappels);
  ~FenetreGtk() override;

  GtkWindow* fenetre() const { return fenetre_; }
  WebKitWebView* vue() const { return vue_; }
  bool detruite() const { return fenetre_ == nullptr; }
  void charger(const std::string& uri);
  // Shows the window. GTK gives a window the application's menu bar when it
  // is first shown, so the menu is installed before.
  void presenter();

  void evaluer_script(const std::string& script) override;
  Resultat<void> sortir_de_la_reduction() override;
  Resultat<void> montrer() override;
  Resultat<void> prendre_le_focus() override;
  Resultat<void> detruire() override;
  Resultat<void> regler_zoom(double facteur) override;
  void dialogue_message(const DemandeMessage& demande, Rappel<bool> rappel) override;
  void dialogue_ouvrir(const DemandeOuverture& demande,
                       Rappel<std::optional<std::vector<std::string>>> rappel) override;
  void dialogue_enregistrer(const DemandeEnregistrement& demande,
                            Rappel<std::optional<std::string>> rappel) override;

 private:
  void installer_icone();
  void installer_impression_de_test(const std::string& fichier);
  void installer_depot();
  void installer_raccourcis_zoom();
  void installer_politique_navigation();
  void installer_boutons_historique();
  // Adds a controller that holds this object, to be taken off with it.
  void ajouter_controleur(GtkEventController* controleur);

  GtkWindow* fenetre_ = nullptr;
  WebKitWebView* vue_ = nullptr;
  std::unique_ptr<VeilleChargement> veille_;
  std::span<const std::uint8_t> icone_;
  std::string origine_;
  Enregistrements& rappels_;
  gint64 dernier_survol_ = 0;
  std::vector<GtkEventController*> controleurs_;  // owned by the window
};

}  // namespace orv::plateforme::gtk
