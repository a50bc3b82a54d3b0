#include "coffre/fusion.hpp"

#include <vector>

#include "coffre/confinement.hpp"
#include "coffre/noms.hpp"
#include "coffre/racine.hpp"
#include "commun/chemins.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

namespace {

bool est_lien(const fs::path& chemin) {
  std::error_code ec;
  return fs::is_symlink(chemin, ec);
}

// One folder under two spellings (letter case on a case-insensitive disk, a
// link) is recognised by its identity on disk, not by its path text.
bool meme_dossier(const fs::path& a, const fs::path& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

void deplacer_entree(const fs::directory_entry& entree, const fs::path& cible) {
  const std::string nom = entree.path().filename().native();
  if (!est_utf8_valide(nom)) return;
  auto genre = genre_propre(entree);
  if (!genre) return;
  std::error_code ec;
  if (nom.starts_with('.')) {
    // The source's marker and other hidden files go; hidden folders and links stay.
    if (*genre == Genre::Fichier) fs::remove(entree.path(), ec);
    return;
  }
  switch (*genre) {
    case Genre::Dossier: {
      const fs::path sa_cible = cible / nom;
      auto presente = entree_presente(sa_cible);
      if (!presente) return;
      if (!*presente && deplacer_sans_remplacer(entree.path(), sa_cible)) return;
      (void)fusionner_dossier(entree.path(), sa_cible);
      return;
    }
    case Genre::Fichier:
    case Genre::Lien: {
      // A file never replaces another; a link moves as the link it is.
      auto libre = nom_libre(cible, nom);
      if (libre) (void)deplacer_sans_remplacer(entree.path(), *libre);
      return;
    }
    case Genre::Autre:
      return;
  }
}

}  // namespace

Resultat<void> fusionner_dossier(const fs::path& source, const fs::path& cible) {
  if (source == cible) return {};
  auto source_presente = entree_presente(source);
  if (!source_presente || !*source_presente) return {};
  auto cible_presente = entree_presente(cible);
  if (!cible_presente) return echec(cible_presente.error());
  std::error_code ec;
  if (!*cible_presente) {
    (void)creer_dossiers(cible.parent_path(), Acces::Prive);
    return deplacer_sans_remplacer(source, cible);
  }
  if (meme_dossier(source, cible)) return {};
  // Listing through a link would move the entries of some other folder, the
  // vault root itself for a link pointing there.
  if (est_lien(source) || est_lien(cible)) return echec(kFusionParLien);
  if (auto cree = creer_dossiers(cible, Acces::Prive); !cree) return cree;

  // The listing is taken whole before anything moves out of the folder.
  std::vector<fs::directory_entry> entrees;
  for (fs::directory_iterator it(source, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    entrees.push_back(*it);
  for (const auto& entree : entrees) deplacer_entree(entree, cible);
  fs::remove(source, ec);  // only when empty: whatever stayed keeps the folder
  return {};
}

Resultat<void> renommer_coffre(const plateforme::Systeme& systeme, std::string_view ancien,
                               std::string_view nouveau, const std::optional<std::string>& racine) {
  for (std::string_view cle : {ancien, nouveau})
    if (auto r = refuser_nom_trop_long(cle); !r) return r;
  if (est_blanc(ancien) || est_blanc(nouveau)) return {};
  auto source = emplacement_coffre(systeme, racine, ancien);
  if (!source) return echec(source.error());
  auto cible = emplacement_coffre(systeme, racine, nouveau);
  if (!cible) return echec(cible.error());
  return fusionner_dossier(source->dossier, cible->dossier);
}

Resultat<void> migrer_coffre_par_id(const plateforme::Systeme& systeme, std::string_view id,
                                    std::string_view cle_cible,
                                    const std::optional<std::string>& ancien_libelle,
                                    const std::optional<std::string>& racine) {
  const std::string_view libelle = ancien_libelle ? std::string_view(*ancien_libelle) : std::string_view();
  for (std::string_view nom : {id, cle_cible, libelle})
    if (auto n = refuser_nom_trop_long(nom); !n) return n;
  auto r = resoudre_racine_coffre(systeme, racine);
  if (!r) return echec(r.error());
  const fs::path cible = *r / nettoyer_nom(cle_cible);
  if (auto dedans = verifier_dans_coffre(*r, cible); !dedans) return dedans;
  const std::string suffixe = "__" + nettoyer_nom(id);
  // A folder found is merged only when it is the vault's own, not a link out of it.
  auto fusionner_depuis = [&](const fs::path& trouve) -> Resultat<void> {
    if (auto dedans = verifier_dans_coffre(*r, trouve); !dedans) return dedans;
    return fusionner_dossier(trouve, cible);
  };

  std::error_code ec;
  for (fs::directory_iterator it(*r, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string nom = it->path().filename().native();
    if (!nom.ends_with(suffixe) || !est_utf8_valide(nom) || it->path() == cible) continue;
    auto genre = genre_suivi(*it);
    if (genre && *genre == Genre::Dossier) return fusionner_depuis(it->path());
  }

  if (!ancien_libelle) return {};
  const fs::path ancien = *r / nettoyer_nom(*ancien_libelle);
  auto present = entree_presente(ancien);
  if (!present || !*present || ancien == cible) return {};
  return fusionner_depuis(ancien);
}

}  // namespace orv::coffre
