#pragma once
// The program's own address scheme: the page and its files come from the
// executable's embedded table, and the same origin carries the bridge.
#include <webkit/webkit.h>

#include <functional>
#include <string>

#include "config/app_context.hpp"
#include "plateforme/coquille.hpp"

namespace orv::plateforme::gtk {

class SchemaApplication {
 public:
  SchemaApplication(const config::AppContext& contexte, std::function<void(RequetePont)> repartir);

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
};

}  // namespace orv::plateforme::gtk
