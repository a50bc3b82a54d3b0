/*
 * Maps storage keys to files and back, with the folder itself as the only index. A read lists the
 * folder, turns file names into keys, sorts them, and only then opens the files, so that one bad
 * file costs its own key and not the whole reply. A write goes the other way: it turns all its
 * keys into names first, then applies the changes one after the other, with no rollback.
 */
#include "sauvegarde/stockage.hpp"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"
#include "sauvegarde/cles_stockage.hpp"

namespace orv::sauvegarde {

namespace fs = std::filesystem;

namespace {

bool admise(const std::string& cle, const std::optional<std::vector<std::string>>& prefixes) {
  // No list admits every key, while an empty list admits none, since any_of over nothing is false.
  if (!prefixes) return true;
  return std::any_of(prefixes->begin(), prefixes->end(),
                     [&](const std::string& p) { return cle.starts_with(p); });
}

std::string texte_non_ecrite(std::string_view cle, const std::string& raison) {
  return "clé de stockage « " + std::string(cle) + " » non enregistrée : " + raison;
}

}  // namespace

Resultat<fs::path> dossier_stockage(const plateforme::Systeme& systeme) {
  auto donnees = systeme.dossier_connu(plateforme::DossierConnu::DonneesItinerantes);
  if (!donnees) return echec(donnees.error());
  fs::path dossier = *donnees / kDossierStockage;
  if (auto cree = creer_dossier_prive(dossier); !cree) return echec(cree.error());
  return dossier;
}

Resultat<StockageLu> lire_stockage(const plateforme::Systeme& systeme,
                                   const std::optional<std::vector<std::string>>& prefixes) {
  auto dossier = dossier_stockage(systeme);
  if (!dossier) return echec(dossier.error());
  // What a write cut short (the program killed) left behind.
  coffre::retirer_temporaires_perimes(*dossier, systeme.maintenant());
  DIR* d = ::opendir(dossier->c_str());
  if (!d) return echec(texte_erreur_systeme(errno));
  std::vector<std::pair<std::string, std::string>> trouvees;  // key, file name
  // readdir returns null both at the end and on an error, and only errno tells them apart. It is
  // cleared before each call because the work done on an entry may have changed it.
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    if (auto cle = cle_du_nom(e->d_name); cle && admise(*cle, prefixes))
      trouvees.emplace_back(*cle, e->d_name);
    errno = 0;
  }
  // Saved before closedir, which may overwrite errno.
  const int erreur_liste = errno;
  ::closedir(d);
  if (erreur_liste != 0) return echec(texte_erreur_systeme(erreur_liste));
  std::sort(trouvees.begin(), trouvees.end());

  StockageLu lu;
  lu.cles.reserve(trouvees.size());
  for (auto& [cle, nom] : trouvees) {
    auto texte = lire_texte(*dossier / nom);
    if (texte && est_utf8_valide(*texte))
      lu.cles.emplace_back(std::move(cle), std::move(*texte));
    else
      lu.illisibles.push_back(std::move(cle));
  }
  return lu;
}

Resultat<std::uint64_t> ecrire_stockage(const plateforme::Systeme& systeme,
                                        std::span<const EcritureStockage> ecritures,
                                        const coffre::Pause& pause) {
  // noms runs parallel to ecritures: noms[i] is the file name for the key of ecritures[i].
  std::vector<std::string> noms;
  noms.reserve(ecritures.size());
  for (const auto& [cle, _] : ecritures) {
    auto nom = nom_de_cle(cle);
    if (!nom) return echec(nom.error());
    noms.push_back(std::move(*nom));
  }
  auto dossier = dossier_stockage(systeme);
  if (!dossier) return echec(dossier.error());

  std::uint64_t faites = 0;
  for (std::size_t i = 0; i < ecritures.size(); ++i) {
    const auto& [cle, valeur] = ecritures[i];
    const fs::path chemin = *dossier / noms[i];
    // An empty text is still a value and leaves an empty file; only a missing value removes the
    // key. Removing a key that has no file (ENOENT) succeeds and counts as a change made.
    if (valeur) {
      const auto* debut = reinterpret_cast<const std::uint8_t*>(valeur->data());
      if (auto ecrit = coffre::ecrire_atomique(chemin, {debut, valeur->size()}, pause, Acces::Prive); !ecrit)
        return echec(texte_non_ecrite(cle, ecrit.error()));
    } else if (::unlink(chemin.c_str()) != 0 && errno != ENOENT) {
      return echec(texte_non_ecrite(cle, texte_erreur_systeme(errno)));
    } else {
      // The removal lives in the folder, as a rename does.
      synchroniser_dossier(*dossier);
    }
    ++faites;
  }
  return faites;
}

}  // namespace orv::sauvegarde
