#include "plateforme/gtk/objets.hpp"
#include "plateforme/gtk/telechargements_gtk.hpp"

#include <system_error>

namespace orv::plateforme::gtk {

namespace fs = std::filesystem;

Telechargements::Telechargements(WebKitNetworkSession* session, Systeme& systeme) : systeme_(systeme) {
  g_signal_connect(session, "download-started", ORV_RAPPEL(+[](WebKitNetworkSession*, WebKitDownload* d, gpointer self) {
                     webkit_download_set_allow_overwrite(d, FALSE);
                     g_signal_connect(d, "decide-destination",
                                      ORV_RAPPEL(+[](WebKitDownload* d, const char* suggere, gpointer self) -> gboolean {
                                        auto* t = static_cast<Telechargements*>(self);
                                        auto dossier = t->systeme_.dossier_connu(DossierConnu::Telechargements);
                                        if (!dossier) {
                                          webkit_download_cancel(d);
                                          return TRUE;
                                        }
                                        std::error_code ec;
                                        fs::create_directories(*dossier, ec);
                                        auto cible = destination_libre(*dossier, suggere ? suggere : "");
                                        webkit_download_set_destination(d, cible.c_str());
                                        return TRUE;
                                      }),
                                      self);
                   }),
                   this);
}

fs::path Telechargements::destination_libre(const fs::path& dossier, const std::string& suggere) {
  // Only the last component of the suggested name counts: a name can never
  // point outside the Downloads folder.
  std::string nom = fs::path(suggere).filename().string();
  if (nom.empty() || nom == "." || nom == "..") nom = "telechargement";
  fs::path p(nom);
  const std::string base = p.stem().string(), extension = p.extension().string();
  fs::path cible = dossier / nom;
  std::error_code ec;
  for (int i = 1; fs::symlink_status(cible, ec).type() != fs::file_type::not_found; ++i)
    cible = dossier / (base + " (" + std::to_string(i) + ")" + extension);
  return cible;
}

}  // namespace orv::plateforme::gtk
