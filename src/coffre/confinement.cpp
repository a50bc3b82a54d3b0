/*
 * Walks a path name by name, following the symbolic links it meets, and accepts it only if it ends
 * at or below the vault root resolved the same way. Names still to visit wait in a queue while the
 * resolved prefix grows. The resolved forms serve only for the comparison: the root and folder
 * handed back are the paths before that resolution.
 */
#include "coffre/confinement.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "coffre/racine.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

namespace {

// The system's own bound on the links met while resolving one path.
constexpr int kLiensMax = 40;

// Front insertion keeps the walk in order: with "b" waiting, a link to x/y leaves x, y, b.
void ajouter_devant(std::deque<std::string>& restants, const fs::path& chemin) {
  std::vector<std::string> noms;
  for (const auto& element : chemin.relative_path()) noms.push_back(element.native());
  restants.insert(restants.begin(), noms.begin(), noms.end());
}

// The spare byte reveals truncation, as readlink reports none. A reported size of 0 reads one
// byte, then retries with 64.
Resultat<std::string> lire_lien(const fs::path& lien, std::size_t taille) {
  std::string cible(taille + 1, '\0');
  ssize_t n = ::readlink(lien.c_str(), cible.data(), cible.size());
  if (n < 0) return echec(texte_erreur_systeme(errno));
  // A link that grew meanwhile is read again at its new size.
  if (static_cast<std::size_t>(n) > taille) return lire_lien(lien, taille * 2 + 64);
  cible.resize(static_cast<std::size_t>(n));
  return cible;
}

}  // namespace

Resultat<fs::path> resoudre_liens(const fs::path& chemin) {
  std::deque<std::string> restants;
  ajouter_devant(restants, chemin);
  fs::path resolu = "/";
  int liens = 0;
  while (!restants.empty()) {
    std::string nom = std::move(restants.front());
    restants.pop_front();
    if (nom.empty() || nom == ".") continue;
    if (nom == "..") {
      // Applied to the resolved prefix, so ".." after a link climbs from the link's target; at "/"
      // it stays there.
      resolu = resolu.parent_path();
      continue;
    }
    fs::path candidat = resolu / nom;
    struct stat st;
    if (::lstat(candidat.c_str(), &st) != 0) {
      // Nothing there (yet): the rest is kept as written.
      if (errno != ENOENT && errno != ENOTDIR) return echec(texte_erreur_systeme(errno));
      // The walk goes on past a missing name so that a later ".." still takes effect.
      resolu = std::move(candidat);
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      resolu = std::move(candidat);
      continue;
    }
    if (++liens > kLiensMax) return echec(texte_erreur_systeme(ELOOP));
    auto cible = lire_lien(candidat, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)));
    if (!cible) return echec(cible.error());
    const fs::path vers(*cible);
    // A relative target starts from the link's own folder, which resolu still holds.
    if (vers.is_absolute()) resolu = "/";
    ajouter_devant(restants, vers);
  }
  return resolu;
}

Resultat<void> verifier_dans_coffre(const fs::path& racine, const fs::path& chemin) {
  auto r = resoudre_liens(racine);
  if (!r) return echec(r.error());
  auto c = resoudre_liens(chemin);
  if (!c) return echec(c.error());
  // Compared name by name: /a/bc is not inside /a/b.
  auto [fin_racine, fin_chemin] = std::mismatch(r->begin(), r->end(), c->begin(), c->end());
  if (fin_racine != r->end()) return echec(std::string(kHorsDuCoffre));
  return {};
}

Resultat<Emplacement> emplacement_coffre(const plateforme::Systeme& systeme,
                                         const std::optional<std::string>& racine,
                                         std::string_view sous_dossier) {
  auto r = resoudre_racine_coffre(systeme, racine);
  if (!r) return echec(r.error());
  fs::path dossier = joindre_dossier(*r, sous_dossier);
  if (auto dedans = verifier_dans_coffre(*r, dossier); !dedans) return echec(dedans.error());
  return Emplacement{std::move(*r), std::move(dossier)};
}

}  // namespace orv::coffre
