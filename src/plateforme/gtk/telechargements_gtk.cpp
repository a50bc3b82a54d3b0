/*
 * Decides where downloads are saved. The constructor listens for new downloads on the session and
 * gives each a handler that finds the Downloads folder, creates it if needed and derives a target
 * from the suggested name; without a folder or a target the download is cancelled. The handlers
 * hold a plain pointer to this object, so it must live as long as they can fire.
 */
#include "plateforme/gtk/telechargements_gtk.hpp"
#include "plateforme/gtk/objets.hpp"

#include "commun/fichiers.hpp"
#include "shell/telechargements.hpp"

namespace orv::plateforme::gtk {

namespace fs = std::filesystem;

Telechargements::Telechargements(WebKitNetworkSession* session, Systeme& systeme) : systeme_(systeme) {
  g_signal_connect(
      session, "download-started", ORV_RAPPEL(+[](WebKitNetworkSession*, WebKitDownload* d, gpointer self) {
        // A file that appears after the target was chosen is still kept: the download then fails.
        webkit_download_set_allow_overwrite(d, FALSE);
        g_signal_connect(d, "decide-destination",
                         ORV_RAPPEL(+[](WebKitDownload* d, const char* suggere, gpointer self) -> gboolean {
                           auto* t = static_cast<Telechargements*>(self);
                           auto dossier = t->systeme_.dossier_connu(DossierConnu::Telechargements);
                           if (!dossier) {
                             webkit_download_cancel(d);
                             return TRUE;
                           }
                           (void)creer_dossiers(*dossier);
                           auto cible = shell::destination_telechargement(*dossier, suggere ? suggere : "");
                           if (!cible) {
                             webkit_download_cancel(d);
                             return TRUE;
                           }
                           webkit_download_set_destination(d, cible->c_str());
                           // TRUE ends the signal's handling, so WebKit does not pick a
                           // destination itself.
                           return TRUE;
                         }),
                         self);
      }),
      this);
}

}  // namespace orv::plateforme::gtk
