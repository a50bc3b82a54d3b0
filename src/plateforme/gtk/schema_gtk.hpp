#pragma once
// The program's own address scheme: the page and its files come from the
// executable's embedded table, and the same origin carries the bridge.
#include <webkit/webkit.h>

#include <functional>
#include <memory>
#include <string>

#include "config/app_context.hpp"
#include "plateforme/coquille.hpp"
#include "plateforme/gtk/serveur_developpement_gtk.hpp"

namespace orv::plateforme::gtk {

class SchemaApplication {
 public:
  // `serveur_developpement`: empty in the product; in the development build,
  // the server whose files the page is given instead of the embedded ones.
  SchemaApplication(const config::AppContext& contexte, std::function<void(RequetePont)> repartir,
                    const std::string& serveur_developpement);

  // Registers the scheme on the web context (as a secure origin).
  void enregistrer(WebKitWebContext* contexte_web);

 private:
  static void sur_requete(WebKitURISchemeRequest* requete, gpointer donnees);
  void servir_fichier(WebKitURISchemeRequest* requete, const std::string& chemin);
  void servir_pont(WebKitURISchemeRequest* requete, const std::string& nom);
  bool page_locale(WebKitURISchemeRequest* requete) const;

  const config::AppContext& contexte_;
  std::function<void(RequetePont)> repartir_;
  std::string politique_;
  std::string prefixe_origine_;
  std::unique_ptr<ServeurDeveloppement> serveur_;
};

}  // namespace orv::plateforme::gtk
