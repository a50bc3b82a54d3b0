#include "coffre/ecriture_atomique.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>
#include <vector>

#include "commun/utf8.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

void pause_reelle(std::chrono::milliseconds duree) {
  std::this_thread::sleep_for(duree);
}

void sans_pause(std::chrono::milliseconds) {}

fs::path chemin_temporaire(const fs::path& cible) {
  const std::string nom = cible.filename().native();
  if (nom.empty() || nom == "." || nom == "..") return cible / "fichier.ecriture-tmp";
  const std::string base = est_utf8_valide(nom) ? nom : "fichier";
  return cible.parent_path() / (base + std::string(kSuffixeTemporaire));
}

bool est_temporaire(std::string_view nom) {
  return nom.ends_with(kSuffixeTemporaire) && est_utf8_valide(nom);
}

bool temporaire_perime(const fs::directory_entry& entree, std::chrono::system_clock::time_point maintenant) {
  if (!est_temporaire(entree.path().filename().native())) return false;
  std::error_code ec;
  if (!entree.is_regular_file(ec) || ec || entree.is_symlink(ec) || ec) return false;
  auto ecrit = entree.last_write_time(ec);
  if (ec) return false;
  auto age =
      std::chrono::duration_cast<std::chrono::seconds>(maintenant - std::chrono::file_clock::to_sys(ecrit));
  return age >= kAgeMinTemporaire;
}

void retirer_temporaires_perimes(const fs::path& dossier, std::chrono::system_clock::time_point maintenant) {
  // Read with the system's own listing: a record folder holds hundreds of
  // documents and this runs before each new one, so only the names are looked
  // at, and only a temporary file's entry is examined further.
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return;
  std::vector<fs::path> perimes;
  while (const dirent* e = ::readdir(d)) {
    if (!est_temporaire(e->d_name)) continue;
    std::error_code ec;
    const fs::directory_entry entree(dossier / e->d_name, ec);
    if (!ec && temporaire_perime(entree, maintenant)) perimes.push_back(entree.path());
  }
  ::closedir(d);
  std::error_code ec;
  for (const auto& p : perimes) fs::remove(p, ec);
}

namespace {

// Writes everything, going on after partial writes and interrupted calls.
bool ecrire_tout(int fd, std::span<const std::uint8_t> contenu) {
  std::size_t fait = 0;
  while (fait < contenu.size()) {
    ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Resultat<void> ecrire_atomique(const fs::path& cible, std::span<const std::uint8_t> contenu,
                               const Pause& pause, Acces acces) {
  if (auto r = refuser_nul(cible.native()); !r) return r;
  const fs::path temporaire = chemin_temporaire(cible);

  // A file replaced keeps who may read it: the rename would otherwise put a
  // file with the default permissions in its place.
  std::optional<mode_t> mode_garde;
  if (struct stat st; ::lstat(cible.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    mode_garde = st.st_mode & 07777;

  // The leftover of an interrupted write goes first, so that the temporary
  // file is always this write's own: created here (never through a link
  // planted at its name) with the permissions chosen here.
  ::unlink(temporaire.c_str());
  int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  acces == Acces::Prive ? 0600 : 0666);
  if (fd < 0) return echec(texte_erreur_systeme(errno));
  bool ecrit =
      (!mode_garde || ::fchmod(fd, *mode_garde) == 0) && ecrire_tout(fd, contenu) && ::fsync(fd) == 0;
  int erreur = errno;
  if (::close(fd) != 0 && ecrit) {
    ecrit = false;
    erreur = errno;
  }
  if (!ecrit) {
    ::unlink(temporaire.c_str());
    return echec(texte_erreur_systeme(erreur));
  }

  std::string derniere_erreur;
  for (int essai = 1; essai <= kEssaisRenommage; ++essai) {
    if (::rename(temporaire.c_str(), cible.c_str()) == 0) {
      // The new name lives in the folder: until the folder is on disk too, a
      // power cut could bring the former file back.
      synchroniser_dossier(cible.parent_path());
      return {};
    }
    derniere_erreur = texte_erreur_systeme(errno);
    if (essai < kEssaisRenommage) pause(kPauseRenommage);
  }
  ::unlink(temporaire.c_str());
  return echec(derniere_erreur);
}

Resultat<void> remplacer_si_different(const fs::path& chemin, std::string_view texte, Acces acces) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return {};
    // Anything much longer than the text cannot be it: it is not read whole.
    if (auto actuel = lire_texte(chemin, texte.size() + 1); actuel && *actuel == texte) return {};
    // A file made read-only is left as it is, as a plain write would have to:
    // the rename would replace it all the same.
    if (!(st.st_mode & S_IWUSR)) return echec(texte_erreur_systeme(EACCES));
  } else if (errno != ENOENT) {
    return echec(texte_erreur_systeme(errno));
  }
  const auto* debut = reinterpret_cast<const std::uint8_t*>(texte.data());
  return ecrire_atomique(chemin, {debut, texte.size()}, sans_pause, acces);
}

}  // namespace orv::coffre
