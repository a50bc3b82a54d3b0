#include "commun/fichiers.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>

#include <cerrno>
#include <cstring>

namespace orv {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor at the end of a scope.
class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int get() const { return fd_; }
  bool valide() const { return fd_ >= 0; }
  // Closes now and reports the error of the close itself.
  bool fermer() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A pipe standing at a name must not hold the main thread while it is opened;
// on a regular file the flag changes nothing.
constexpr int kLecture = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

Resultat<void> erreur_errno() {
  return echec(texte_erreur_systeme(errno));
}

// Reads at most `taille` bytes at `destination`, going on after partial and
// interrupted reads; gives the number read (less only at the end of the file).
Resultat<std::size_t> lire_au_plus(int fd, std::uint8_t* destination, std::size_t taille) {
  std::size_t lu = 0;
  while (lu < taille) {
    ssize_t n = ::read(fd, destination + lu, taille - lu);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(texte_erreur_systeme(errno));
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  return lu;
}

bool ecrire_tout(int fd, const char* donnees, std::size_t taille) {
  std::size_t fait = 0;
  while (fait < taille) {
    ssize_t n = ::write(fd, donnees + fait, taille - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

// One buffer sized from the file's size, grown only if the file grew meanwhile.
template <class Tampon>
Resultat<Tampon> lire_tout(const fs::path& chemin) {
  Descripteur fd(::open(chemin.c_str(), kLecture));
  if (!fd.valide()) return echec(texte_erreur_systeme(errno));
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return echec(texte_erreur_systeme(errno));
  if (S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(EISDIR));
  Tampon tampon;
  std::size_t attendu = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  std::size_t total = 0;
  std::size_t bloc = attendu + 1;  // one byte more tells the end of the file at once
  for (;;) {
    tampon.resize(total + bloc);
    auto n = lire_au_plus(fd.get(), reinterpret_cast<std::uint8_t*>(tampon.data()) + total, bloc);
    if (!n) return echec(n.error());
    total += *n;
    if (*n < bloc) break;
    bloc = 64 * 1024;
  }
  tampon.resize(total);
  return tampon;
}

}  // namespace

Resultat<bool> entree_presente(const fs::path& chemin) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  return echec(texte_erreur_systeme(errno));
}

Resultat<std::vector<std::uint8_t>> lire_octets(const fs::path& chemin) {
  return lire_tout<std::vector<std::uint8_t>>(chemin);
}

Resultat<std::string> lire_texte(const fs::path& chemin) {
  return lire_tout<std::string>(chemin);
}

Resultat<bool> contenu_identique(const fs::path& chemin, std::span<const std::uint8_t> octets) {
  Descripteur fd(::open(chemin.c_str(), kLecture));
  if (!fd.valide()) return echec(texte_erreur_systeme(errno));
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return echec(texte_erreur_systeme(errno));
  if (S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(EISDIR));
  if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) != octets.size()) return false;
  std::vector<std::uint8_t> bloc(64 * 1024);
  std::size_t compare = 0;
  for (;;) {
    auto n = lire_au_plus(fd.get(), bloc.data(), bloc.size());
    if (!n) return echec(n.error());
    if (*n > octets.size() - compare) return false;
    if (*n && std::memcmp(bloc.data(), octets.data() + compare, *n) != 0) return false;
    compare += *n;
    if (*n < bloc.size()) return compare == octets.size();
  }
}

Resultat<void> ecrire_simplement(const fs::path& chemin, std::string_view contenu, Creation creation) {
  int drapeaux = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  drapeaux |= creation == Creation::SeulementSiAbsent ? O_EXCL : O_TRUNC;
  Descripteur fd(::open(chemin.c_str(), drapeaux, 0666));
  if (!fd.valide()) return erreur_errno();
  if (!ecrire_tout(fd.get(), contenu.data(), contenu.size())) return erreur_errno();
  if (!fd.fermer()) return erreur_errno();
  return {};
}

void ecrire_si_different(const fs::path& chemin, std::string_view texte) {
  if (auto actuel = lire_texte(chemin); actuel && *actuel == texte) return;
  (void)ecrire_simplement(chemin, texte, Creation::RemplacerLeContenu);
}

Resultat<void> copier_vers_nouveau(const fs::path& source, const fs::path& cible) {
  Descripteur entree(::open(source.c_str(), kLecture));
  if (!entree.valide()) return erreur_errno();
  struct stat st;
  if (::fstat(entree.get(), &st) != 0) return erreur_errno();
  if (S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(EISDIR));
  // O_EXCL also refuses a link, dangling or not, standing at the target.
  Descripteur sortie(::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (!sortie.valide()) return erreur_errno();

  auto abandonner = [&](std::string texte) -> Resultat<void> {
    sortie.fermer();
    ::unlink(cible.c_str());
    return echec(std::move(texte));
  };
  // The kernel copies without passing the bytes through this process when it
  // can; otherwise (another file system type, a pipe) plain reads and writes.
  bool par_noyau = true;
  for (;;) {
    ssize_t n = ::copy_file_range(entree.get(), nullptr, sortie.get(), nullptr, 1 << 30, 0);
    if (n > 0) continue;
    if (n == 0) break;
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
      par_noyau = false;
      break;
    }
    return abandonner(texte_erreur_systeme(errno));
  }
  if (!par_noyau) {
    std::vector<std::uint8_t> bloc(256 * 1024);
    for (;;) {
      auto n = lire_au_plus(entree.get(), bloc.data(), bloc.size());
      if (!n) return abandonner(n.error());
      if (!ecrire_tout(sortie.get(), reinterpret_cast<const char*>(bloc.data()), *n))
        return abandonner(texte_erreur_systeme(errno));
      if (*n < bloc.size()) break;
    }
  }
  if (!sortie.fermer()) {
    std::string texte = texte_erreur_systeme(errno);
    ::unlink(cible.c_str());
    return echec(texte);
  }
  return {};
}

Resultat<void> deplacer_sans_remplacer(const fs::path& source, const fs::path& cible) {
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return erreur_errno();
  // A file system without the no-replace flag: the same test, in two steps.
  struct stat st;
  if (::lstat(cible.c_str(), &st) == 0) return echec(texte_erreur_systeme(EEXIST));
  if (::rename(source.c_str(), cible.c_str()) != 0) return erreur_errno();
  return {};
}

Resultat<void> creer_dossiers(const fs::path& dossier) {
  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (ec) return echec(texte_erreur_systeme(ec));
  return {};
}

Resultat<Genre> genre_propre(const fs::directory_entry& entree) {
  std::error_code ec;
  // The kind the listing gave is used when it gave one; a link is never followed.
  if (entree.is_symlink(ec)) return Genre::Lien;
  if (!ec && entree.is_regular_file(ec)) return Genre::Fichier;
  if (!ec && entree.is_directory(ec)) return Genre::Dossier;
  if (ec) return echec(texte_erreur_systeme(ec));
  return Genre::Autre;
}

Resultat<Genre> genre_suivi(const fs::directory_entry& entree) {
  auto propre = genre_propre(entree);
  if (!propre || *propre != Genre::Lien) return propre;
  struct stat st;
  if (::stat(entree.path().c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return Genre::Autre;
    return echec(texte_erreur_systeme(errno));
  }
  return S_ISREG(st.st_mode) ? Genre::Fichier : S_ISDIR(st.st_mode) ? Genre::Dossier : Genre::Autre;
}

bool est_dossier(const fs::path& chemin) {
  std::error_code ec;
  return fs::is_directory(chemin, ec);
}

}  // namespace orv
