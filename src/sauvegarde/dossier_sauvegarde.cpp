#include "sauvegarde/dossier_sauvegarde.hpp"

#include "commun/chemins.hpp"
#include "commun/fichiers.hpp"

namespace orv::sauvegarde {

namespace fs = std::filesystem;

const std::string_view kMarqueurSauvegarde =
    "{\n"
    "  \"type\": \"sauvegarde-suite-orv/1\",\n"
    "  \"note\": \"Dossier de sauvegarde. Ne supprimez pas ce fichier : il permet a vos logiciels de "
    "retrouver ce dossier, meme s'il est renomme ou deplace. Vous POUVEZ renommer ce dossier librement.\"\n"
    "}\n";

Resultat<void> marquer_dossier_sauvegarde(const std::string& chemin,
                                          std::chrono::system_clock::time_point maintenant) {
  auto existe = dossier_existe(chemin);
  if (!existe) return echec(existe.error());
  if (!*existe) return echec("dossier introuvable");
  // The backup folder holds every record's archives: its marker is the user's
  // alone, like them. A marker that cannot be written (a folder the user may
  // not write to, a full disk) is reported, once the purge, which does not
  // depend on it, has run.
  auto marque = coffre::remplacer_si_different(fs::path(chemin) / kNomMarqueurSauvegarde, kMarqueurSauvegarde,
                                               Acces::Prive);
  purger_temporaires(chemin, 0, maintenant);
  if (!marque) return echec(std::string(kMarquageImpossible) + marque.error());
  return {};
}

void purger_temporaires(const fs::path& dossier, int profondeur,
                        std::chrono::system_clock::time_point maintenant) {
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    auto genre = genre_propre(*it);
    if (!genre) continue;
    if (*genre == Genre::Dossier) {
      bool entrer = profondeur == 1 || (profondeur == 0 && it->path().filename() == "documents");
      if (entrer) purger_temporaires(it->path(), profondeur + 1, maintenant);
    } else if (*genre == Genre::Fichier && coffre::temporaire_perime(*it, maintenant)) {
      std::error_code ignore;
      fs::remove(it->path(), ignore);
    }
  }
}

Resultat<bool> dossier_existe(const std::string& chemin) {
  if (chemin.empty()) return false;
  if (auto r = refuser_chemin_non_absolu(chemin); !r) return echec(r.error());
  return est_dossier(chemin);
}

}  // namespace orv::sauvegarde
