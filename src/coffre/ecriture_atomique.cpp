#include "coffre/ecriture_atomique.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "commun/utf8.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

void pause_reelle(std::chrono::milliseconds duree) {
  std::this_thread::sleep_for(duree);
}

fs::path chemin_temporaire(const fs::path& cible) {
  const std::string nom = cible.filename().native();
  if (nom.empty() || nom == "." || nom == "..") return cible / "fichier.ecriture-tmp";
  const std::string base = est_utf8_valide(nom) ? nom : "fichier";
  return cible.parent_path() / (base + ".ecriture-tmp");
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
                               const Pause& pause) {
  const fs::path temporaire = chemin_temporaire(cible);

  // O_NOFOLLOW: a link planted at the temporary name must not redirect the write.
  int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return echec(texte_erreur_systeme(errno));
  bool ecrit = ecrire_tout(fd, contenu) && ::fsync(fd) == 0;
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
    if (::rename(temporaire.c_str(), cible.c_str()) == 0) return {};
    derniere_erreur = texte_erreur_systeme(errno);
    if (essai < kEssaisRenommage) pause(kPauseRenommage);
  }
  ::unlink(temporaire.c_str());
  return echec(derniere_erreur);
}

}  // namespace orv::coffre
