/*
 * Finds the vault root, from the caller's choice or from the system's Documents folder, and
 * derives a record's folder from it. Nothing is created or looked up under the root here: the
 * paths are only put together.
 */
#include "coffre/racine.hpp"

#include "coffre/noms.hpp"
#include "commun/chemins.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

Resultat<fs::path> resoudre_racine_coffre(const plateforme::Systeme& systeme,
                                          const std::optional<std::string>& racine) {
  // A given but blank root falls through to the Documents folder, as an absent one does.
  if (racine) {
    std::string_view rognee = rogner_blancs(*racine);
    if (auto r = refuser_chemin_hors_limites(rognee); !r) return echec(r.error());
    // A relative root would name a folder under whatever folder the program
    // happens to run in.
    fs::path donnee{std::string(rognee)};
    if (!rognee.empty() && !donnee.is_absolute()) return echec(std::string(kRacineRelative));
    if (!rognee.empty()) return donnee;
  }
  auto documents = systeme.dossier_connu(plateforme::DossierConnu::Documents);
  if (!documents) return echec(documents.error());
  return *documents / "ORV Lumesse" / "documents";
}

fs::path joindre_dossier(const fs::path& racine, std::string_view sous_dossier) {
  // The blank test comes first because nettoyer_nom turns a blank key into "document"; "a/b" gives
  // the single folder "a_b".
  return est_blanc(sous_dossier) ? racine : racine / nettoyer_nom(sous_dossier);
}

Resultat<fs::path> dossier_coffre(const plateforme::Systeme& systeme,
                                  const std::optional<std::string>& racine, std::string_view sous_dossier) {
  auto r = resoudre_racine_coffre(systeme, racine);
  if (!r) return r;
  return joindre_dossier(*r, sous_dossier);
}

}  // namespace orv::coffre
