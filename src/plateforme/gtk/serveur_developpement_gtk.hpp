#pragma once
// The development build's page source: the interface's files are asked of the
// local development server and handed to the page under the program's own
// origin, so the bridge, its token and the command policy are the product's.
// Only a build whose settings name a server ever gets here; the product names
// none and never reads the network.
#include <webkit/webkit.h>

#include <string>

namespace orv::plateforme::gtk {

class ServeurDeveloppement {
 public:
  explicit ServeurDeveloppement(std::string adresse);
  ~ServeurDeveloppement();
  ServeurDeveloppement(const ServeurDeveloppement&) = delete;
  ServeurDeveloppement& operator=(const ServeurDeveloppement&) = delete;

  // Answers `requete` (a file of the program's origin, `chemin` with its
  // query) with the server's reply; an HTML page carries `politique`.
  void relayer(WebKitURISchemeRequest* requete, const std::string& chemin, const std::string& politique);

  // The server's own addresses the page must reach for hot reload (its
  // http origin and its web socket), as sources of a security policy.
  std::string sources_connexion() const;

 private:
  std::string adresse_;
  SoupSession* session_;
};

// The product's policy opened to the development server's connections.
std::string politique_developpement(std::string politique, const std::string& sources);

}  // namespace orv::plateforme::gtk
