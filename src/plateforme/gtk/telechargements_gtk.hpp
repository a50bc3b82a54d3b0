#pragma once
#include <webkit/webkit.h>

#include <filesystem>
#include <string>

#include "plateforme/systeme.hpp"

namespace orv::plateforme::gtk {

// A file the page hands over as a download (a blob and a link with a download
// name) is saved into the Downloads folder without replacing an existing file.
class Telechargements {
 public:
  Telechargements(WebKitNetworkSession* session, Systeme& systeme);

  // "nom.ext", then "nom (1).ext", "nom (2).ext"… the first that does not exist.
  static std::filesystem::path destination_libre(const std::filesystem::path& dossier, const std::string& suggere);

 private:
  Systeme& systeme_;
};

}  // namespace orv::plateforme::gtk
