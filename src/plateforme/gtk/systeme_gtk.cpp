/*
 * Carries out the program's requests to the desktop through GLib and GIO. Folder lookups ask GLib
 * for the user's directories, while opening and trashing turn a path into a GFile first. GLib
 * failures come back as error results holding their message, and no state is kept between calls.
 */
#include "plateforme/gtk/systeme_gtk.hpp"

#include <gio/gio.h>

#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

namespace {

// Returns a copy, so the text outlives the GError that the callers' Erreur frees on return.
std::string texte_gerror(const GError* e) { return e && e->message ? e->message : "erreur inconnue"; }

Resultat<std::filesystem::path> dossier_utilisateur(GUserDirectory repertoire, const char* repli) {
  // The lookup gives nothing when the user has no user-dirs file: fall back
  // to the usual folder under the home folder.
  if (const char* d = g_get_user_special_dir(repertoire); d && *d) return std::filesystem::path(d);
  const char* personnel = g_get_home_dir();
  // Joining to an empty home would give a relative path such as "Desktop", so it is an error
  // instead. The joined folder is not checked for existence.
  if (!personnel || !*personnel) return echec(kCheminInconnu);
  return std::filesystem::path(personnel) / repli;
}

}  // namespace

Resultat<std::filesystem::path> SystemeGtk::dossier_connu(DossierConnu dossier) const {
  switch (dossier) {
    case DossierConnu::Documents:
      return dossier_utilisateur(G_USER_DIRECTORY_DOCUMENTS, "Documents");
    case DossierConnu::Bureau:
      return dossier_utilisateur(G_USER_DIRECTORY_DESKTOP, "Desktop");
    case DossierConnu::Telechargements:
      return dossier_utilisateur(G_USER_DIRECTORY_DOWNLOAD, "Downloads");
    case DossierConnu::Personnel:
      if (const char* p = g_get_home_dir(); p && *p) return std::filesystem::path(p);
      return echec(kCheminInconnu);
    case DossierConnu::DonneesItinerantes:
      if (const char* p = g_get_user_data_dir(); p && *p) return std::filesystem::path(p);
      return echec(kCheminInconnu);
  }
  // Each listed folder has returned by now; only a value outside the enumeration gets here.
  return echec(kCheminInconnu);
}

Resultat<void> SystemeGtk::ouvrir_adresse(const std::string& adresse) {
  GError* e = nullptr;
  if (!g_app_info_launch_default_for_uri(adresse.c_str(), nullptr, &e)) {
    Erreur erreur(e);
    return echec(texte_gerror(e));
  }
  return {};
}

Resultat<void> SystemeGtk::ouvrir_chemin(const std::filesystem::path& chemin) {
  Objet<GFile> fichier(g_file_new_for_path(chemin.c_str()));
  Texte uri(g_file_get_uri(fichier.get()));
  GError* e = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.get(), nullptr, &e)) {
    Erreur erreur(e);
    return echec(texte_gerror(e));
  }
  return {};
}

Resultat<void> SystemeGtk::mettre_a_la_corbeille(const std::filesystem::path& chemin) {
  Objet<GFile> fichier(g_file_new_for_path(chemin.c_str()));
  GError* e = nullptr;
  // Where the file system has no trash this fails and the file stays in place; it is not deleted
  // instead.
  if (!g_file_trash(fichier.get(), nullptr, &e)) {
    Erreur erreur(e);
    return echec(texte_gerror(e));
  }
  return {};
}

std::chrono::system_clock::time_point SystemeGtk::maintenant() const { return std::chrono::system_clock::now(); }

}  // namespace orv::plateforme::gtk
