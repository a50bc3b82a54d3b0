/*
 * Finds backup folders and vaults by looking for marker files below the user's usual folders. Each
 * search lists the start folders, runs one Recherche whose callback turns a marker's folder into a
 * result, then sorts the texts and removes duplicates. One entry budget covers all start folders,
 * so their order decides what is searched before it runs out.
 */
#include "sauvegarde/decouverte.hpp"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "coffre/marqueurs.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"
#include "sauvegarde/dossier_sauvegarde.hpp"

namespace orv::sauvegarde {

namespace fs = std::filesystem;

std::vector<fs::path> racines_de_recherche(const plateforme::Systeme& systeme) {
  using plateforme::DossierConnu;
  // Without a trailing separator, so that a start folder met again inside
  // another one compares equal to it.
  auto sans_separateur_final = [](fs::path p) {
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    // "/home/u/Documents/" has lost its final separator here, while "/" stays whole because it has
    // no relative part.
    return p;
  };
  std::vector<fs::path> racines;
  for (DossierConnu d : {DossierConnu::Documents, DossierConnu::Bureau, DossierConnu::Telechargements})
    if (auto chemin = systeme.dossier_connu(d)) racines.push_back(sans_separateur_final(*chemin));
  if (auto maison = systeme.dossier_connu(DossierConnu::Personnel)) {
    fs::path m = sans_separateur_final(*maison);
    for (const char* nuage :
         {"iCloudDrive", "iCloud Drive", "OneDrive", "Dropbox", "Google Drive", "Mon Drive"})
      racines.push_back(m / nuage);
    // Home comes last so that its walk skips the folders listed before it, which were already
    // walked from depth 0 and would cost budget again.
    racines.push_back(m);
  }
  return racines;
}

namespace {

bool nom_exclu(std::string_view nom) {
  // An empty or invalid UTF-8 name is not excluded, so such a folder is still entered.
  if (nom.empty() || !est_utf8_valide(nom)) return false;
  return nom.starts_with('.') || nom == "AppData" || nom == "Library" || nom == "node_modules";
}

// One command's walk: the entry budget and the results are shared by all start folders.
class Recherche {
 public:
  using Trouvaille = std::function<void(const fs::path& dossier)>;

  Recherche(std::string_view marqueur, Trouvaille trouvaille)
      : marqueur_(marqueur), trouvaille_(std::move(trouvaille)) {}

  void parcourir_racines(const std::vector<fs::path>& racines) {
    for (std::size_t i = 0; i < racines.size() && !epuise_; ++i) {
      if (!est_dossier(racines[i])) continue;
      // Only earlier start folders are skipped. If a later one lies inside an earlier one, both
      // walks may report the same folder, and the final sort merges them.
      exclus_ = std::span(racines.data(), i);
      parcourir(racines[i], 0);
    }
  }

 private:
  void parcourir(const fs::path& dossier, int profondeur) {
    // The start folder is depth 0, so from "/h" a marker in "/h/a/b/c" is found but one in
    // "/h/a/b/c/d" is not.
    if (profondeur > kProfondeurMaxRecherche || epuise_) return;
    std::error_code ec;
    // A folder that cannot be read, or fails midway, ends only its own loop; the walk goes on with
    // its siblings.
    for (fs::directory_iterator it(dossier, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      // Files count as well as folders: entry 20001 sets epuise_, which stops every level and the
      // remaining start folders. What was found so far is kept.
      if (++entrees_ > kEntreesMaxRecherche) {
        epuise_ = true;
        return;
      }
      const std::string nom = it->path().filename().native();
      auto genre = genre_propre(*it);
      if (!genre) continue;
      if (nom == marqueur_) {
        auto suivi = genre_suivi(*it);
        // The loop goes on after a find, so marked folders nested below this one are found too.
        if (suivi && *suivi == Genre::Fichier) trouvaille_(dossier);
      } else if (*genre == Genre::Dossier && !nom_exclu(nom) &&
                 std::find(exclus_.begin(), exclus_.end(), it->path()) == exclus_.end()) {
        parcourir(it->path(), profondeur + 1);
        if (epuise_) return;
      }
    }
  }

  std::string_view marqueur_;
  Trouvaille trouvaille_;
  std::span<const fs::path> exclus_;
  std::uint64_t entrees_ = 0;
  bool epuise_ = false;
};

std::vector<std::string> trier_sans_doublons(const std::vector<fs::path>& chemins) {
  std::vector<std::string> textes;
  textes.reserve(chemins.size());
  for (const auto& c : chemins) textes.push_back(remplacer_utf8_invalide(c.native()));
  std::sort(textes.begin(), textes.end());
  // std::unique only merges neighbours, hence the sort before it.
  textes.erase(std::unique(textes.begin(), textes.end()), textes.end());
  return textes;
}

}  // namespace

std::vector<std::string> retrouver_sauvegardes(const plateforme::Systeme& systeme) {
  std::vector<fs::path> trouves;
  Recherche recherche(kNomMarqueurSauvegarde, [&](const fs::path& dossier) { trouves.push_back(dossier); });
  recherche.parcourir_racines(racines_de_recherche(systeme));
  return trier_sans_doublons(trouves);
}

std::vector<std::string> retrouver_coffres(const plateforme::Systeme& systeme) {
  std::vector<fs::path> trouves;
  Recherche recherche(coffre::kNomMarqueurCoffre, [&](const fs::path& dossier) {
    if (!dossier.has_relative_path()) return;  // the file system's root has no parent
    fs::path racine = dossier.parent_path();
    // A backup folder's "documents" sub-folder is not a vault of its own.
    if (racine.has_relative_path()) {
      auto marque = entree_presente(racine.parent_path() / kNomMarqueurSauvegarde);
      // For a vault marker in "/a/b/c", the vault is "/a/b" and the backup marker is looked for in
      // "/a". If that check fails, the vault is left out rather than listed in doubt.
      if (!marque || *marque) return;
    }
    trouves.push_back(racine);
  });
  recherche.parcourir_racines(racines_de_recherche(systeme));
  return trier_sans_doublons(trouves);
}

}  // namespace orv::sauvegarde
