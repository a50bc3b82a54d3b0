/*
 * Reads everything it needs to know about an archive from its file name: the record it belongs to,
 * its date, its label. Listing and pruning walk the folder through the same helper and submit each
 * name to the same parser, then each makes its own test that the entry is a regular file. Reading
 * takes one name directly, without parsing it. No state survives a call, so the folder is looked
 * at afresh each time.
 */
#include "sauvegarde/generations.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_set>

#include "coffre/noms.hpp"
#include "commun/chemins.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"

namespace orv::sauvegarde {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongueurStamp = 19;
constexpr std::size_t kLongueurMin = 2 + kLongueurStamp + 4;  // "__" + stamp + ".zip"

bool est_stamp(std::string_view s) {
  // Reads 19 characters without testing the length of s, so the caller must pass at least that
  // many. Only the shape counts: "9999-99-99_99h99m99" passes.
  static constexpr std::string_view kModele = "DDDD-DD-DD_DDhDDmDD";
  for (std::size_t i = 0; i < kModele.size(); ++i) {
    bool ok = kModele[i] == 'D' ? (s[i] >= '0' && s[i] <= '9') : s[i] == kModele[i];
    if (!ok) return false;
  }
  return true;
}

bool extension_zip(std::string_view ext, Extension extension) {
  if (extension == Extension::ZipOuZIP) return ext == ".zip" || ext == ".ZIP";
  std::string bas(ext);
  std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
  return bas == ".zip";
}

// The folder's regular files (links followed) with UTF-8 names, in folder order.
template <class Visiteur>
Resultat<void> parcourir_fichiers(const std::string& dossier, Visiteur&& visiter) {
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  if (ec) return echec(texte_erreur_systeme(ec));
  // Only the name is filtered here. Directories reach the visitor too, so a visitor must test the
  // kind of entry itself.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string nom = it->path().filename().native();
    if (!est_utf8_valide(nom)) continue;
    visiter(*it, nom);
  }
  return {};
}

}  // namespace

std::optional<Generation> reconnaitre_generation(std::string_view fichier, Extension extension) {
  const std::size_t n = fichier.size();
  // The length test comes first: with fewer than 4 characters, n - 4 would wrap around and substr
  // would throw.
  if (n < kLongueurMin || !extension_zip(fichier.substr(n - 4), extension)) return std::nullopt;
  std::string_view stamp = fichier.substr(n - 4 - kLongueurStamp, kLongueurStamp);
  if (!est_stamp(stamp) || fichier.substr(n - kLongueurMin, 2) != "__") return std::nullopt;
  std::string_view tete = fichier.substr(0, n - kLongueurMin);
  // The name is cut from its end, whose parts have fixed lengths, so a "__" inside the id does no
  // harm. "Bilan__a__x__2024-01-05_09h30m00.zip" leaves the head "Bilan__a__x", whose first "__"
  // is at 5: nom is "Bilan" and id is "a__x".
  std::size_t separation = tete.find("__");
  if (separation == std::string_view::npos || separation + 2 == tete.size()) return std::nullopt;
  if (!est_utf8_valide(fichier)) return std::nullopt;
  return Generation{std::string(fichier), std::string(tete.substr(separation + 2)),
                    std::string(tete.substr(0, separation)), std::string(stamp), 0};
}

Resultat<std::vector<Generation>> lister_generations(const std::string& dossier) {
  std::vector<Generation> generations;
  if (dossier.empty()) return generations;
  if (auto r = refuser_chemin_non_absolu(dossier); !r) return echec(r.error());
  if (!est_dossier(dossier)) return generations;
  auto parcours = parcourir_fichiers(dossier, [&](const fs::directory_entry& entree, const std::string& nom) {
    auto g = reconnaitre_generation(nom);
    if (!g) return;
    // The name is tested first: only archives cost a look at their size.
    struct stat st;
    if (::stat(entree.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    g->octets = static_cast<std::uint64_t>(st.st_size);
    generations.push_back(std::move(*g));
  });
  if (!parcours) return echec(parcours.error());
  // Stamps have fixed width and run from year to second, so comparing them as text puts the latest
  // date first.
  std::stable_sort(generations.begin(), generations.end(),
                   [](const Generation& a, const Generation& b) { return a.stamp > b.stamp; });
  return generations;
}

Resultat<std::vector<std::uint8_t>> lire_generation(const std::string& dossier, std::string_view fichier) {
  if (auto r = refuser_chemin_non_absolu(dossier); !r) return echec(r.error());
  if (auto r = refuser_nom_trop_long(fichier); !r) return echec(r.error());
  const fs::path chemin = fs::path(dossier) / coffre::nettoyer_nom(fichier);
  struct stat st;
  if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return echec("génération introuvable");
  // The size is tested before the read, so an oversized archive is never loaded; one of exactly
  // the limit is accepted.
  if (static_cast<std::uint64_t>(st.st_size) > kTailleMaxGeneration)
    return echec("génération trop volumineuse (" + std::to_string(st.st_size) + " octets)");
  return lire_octets(chemin);
}

namespace {

struct Candidat {
  std::string nom_fichier;
  std::string jour;  // empty: no day
  std::string apres_prefixe;
};

// The id that a pruning prefix "__<id>__" names, or no value.
std::optional<std::string_view> id_du_prefixe(std::string_view prefixe) {
  // "__42__" gives "42". Four characters or fewer leave no id, and in "___" the two pairs of
  // underscores would overlap. The view returned points into prefixe.
  if (prefixe.size() <= 4 || !prefixe.starts_with("__") || !prefixe.ends_with("__")) return std::nullopt;
  return prefixe.substr(2, prefixe.size() - 4);
}

}  // namespace

Resultat<std::uint64_t> elaguer_generations(const std::string& dossier, std::string_view prefixe,
                                            std::uint64_t garder_recentes, std::uint64_t garder_jours) {
  if (dossier.empty()) return 0;
  if (auto r = refuser_chemin_non_absolu(dossier); !r) return echec(r.error());
  if (!est_dossier(dossier)) return 0;
  // A prefix that names no record would match the archives of every record.
  auto id = id_du_prefixe(prefixe);
  std::vector<Candidat> candidats;
  auto parcours = parcourir_fichiers(dossier, [&](const fs::directory_entry& entree, const std::string& nom) {
    // With no id there are no candidates and the result is 0, but the walk still runs, so a folder
    // that cannot be opened is reported all the same.
    if (!id) return;
    auto g = reconnaitre_generation(nom, Extension::ToutesCasses);
    // Another record's archive may contain the prefix (an id "a__x" holds
    // "__x__"); only archives whose own id is this one are candidates.
    if (!g || g->id != *id) return;
    auto genre = genre_suivi(entree);
    if (!genre || *genre != Genre::Fichier) return;
    // Since the id matched, the first occurrence of the prefix is the one just before the stamp.
    // What follows is the stamp and extension, and its first ten characters are the day.
    std::string apres = nom.substr(nom.find(prefixe) + prefixe.size());
    std::string jour = apres.size() >= 10 ? apres.substr(0, 10) : std::string();
    candidats.push_back({nom, std::move(jour), std::move(apres)});
  });
  if (!parcours) return echec(parcours.error());
  if (candidats.size() <= garder_recentes) return 0;

  std::stable_sort(candidats.begin(), candidats.end(),
                   [](const Candidat& a, const Candidat& b) { return a.apres_prefixe > b.apres_prefixe; });
  std::vector<bool> garde(candidats.size(), false);
  for (std::size_t i = 0; i < candidats.size() && i < garder_recentes; ++i) garde[i] = true;
  std::unordered_set<std::string> jours;
  // This scan restarts at the newest archive, so days already covered by the recent ones use up
  // garder_jours. With both limits at 2 and archives from the 5th (two), the 4th (two) and the
  // 3rd, the first loop keeps both of the 5th, this one adds the newer of the 4th, and two are
  // removed.
  for (std::size_t i = 0; i < candidats.size() && jours.size() < garder_jours; ++i) {
    const std::string& jour = candidats[i].jour;
    if (jour.empty() || !jours.insert(jour).second) continue;
    garde[i] = true;
  }
  std::uint64_t retires = 0;
  for (std::size_t i = 0; i < candidats.size(); ++i) {
    if (garde[i]) continue;
    std::error_code ec;
    // A file that cannot be removed, or has already gone, is not counted and does not stop the
    // others. For a link, the link itself goes and its target stays.
    if (fs::remove(fs::path(dossier) / candidats[i].nom_fichier, ec) && !ec) ++retires;
  }
  return retires;
}

}  // namespace orv::sauvegarde
