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

 private:
  Systeme& systeme_;
};

}  // namespace orv::plateforme::gtk
