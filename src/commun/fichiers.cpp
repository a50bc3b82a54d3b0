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

// New files: the user alone, or the user's own creation mask (applied by the system).
mode_t mode_fichier(Acces acces) {
  return acces == Acces::Prive ? 0600 : 0666;
}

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

// What a whole-file read may open: checked before the file is opened, since
// merely opening some devices acts on them, and again on the open descriptor.
Resultat<void> lisible_en_entier(const struct stat& st, std::uint64_t limite) {
  if (S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(EISDIR));
  if (!S_ISREG(st.st_mode)) return echec(std::string(kLectureNonOrdinaire));
  if (static_cast<std::uint64_t>(st.st_size) > limite)
    return echec(texte_trop_volumineux(static_cast<std::uint64_t>(st.st_size), limite));
  return {};
}

// One buffer sized from the file's size, grown only if the file grew meanwhile
// (never past `limite`).
template <class Tampon>
Resultat<Tampon> lire_tout(const fs::path& chemin, std::uint64_t limite) {
  struct stat st;
  if (::stat(chemin.c_str(), &st) != 0) return echec(texte_erreur_systeme(errno));
  if (auto r = lisible_en_entier(st, limite); !r) return echec(r.error());
  Descripteur fd(::open(chemin.c_str(), kLecture));
  if (!fd.valide()) return echec(texte_erreur_systeme(errno));
  if (::fstat(fd.get(), &st) != 0) return echec(texte_erreur_systeme(errno));
  if (auto r = lisible_en_entier(st, limite); !r) return echec(r.error());
  Tampon tampon;
  std::size_t total = 0;
  std::size_t bloc = static_cast<std::size_t>(st.st_size) + 1;  // one byte more tells the end at once
  for (;;) {
    if (total + bloc > limite + 1) bloc = static_cast<std::size_t>(limite + 1 - total);
    tampon.resize(total + bloc);
    auto n = lire_au_plus(fd.get(), reinterpret_cast<std::uint8_t*>(tampon.data()) + total, bloc);
    if (!n) return echec(n.error());
    total += *n;
    if (total > limite) return echec(texte_trop_volumineux(total, limite));
    if (*n < bloc) break;
    bloc = 64 * 1024;
  }
  tampon.resize(total);
  return tampon;
}

}  // namespace

Resultat<void> refuser_nul(std::string_view chemin) {
  if (chemin.find('\0') != std::string_view::npos) return echec(std::string(kCheminAvecNul));
  return {};
}

std::string texte_trop_volumineux(std::uint64_t taille, std::uint64_t limite) {
  return "lecture refusée : fichier trop volumineux (" + std::to_string(taille) + " octets ; au plus " +
         std::to_string(limite) + ")";
}

Resultat<bool> entree_presente(const fs::path& chemin) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  return echec(texte_erreur_systeme(errno));
}

Resultat<bool> present_en_suivant(const fs::path& chemin) {
  struct stat st;
  if (::stat(chemin.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  return echec(texte_erreur_systeme(errno));
}

Resultat<std::vector<std::uint8_t>> lire_octets(const fs::path& chemin, std::uint64_t limite) {
  return lire_tout<std::vector<std::uint8_t>>(chemin, limite);
}

Resultat<std::string> lire_texte(const fs::path& chemin, std::uint64_t limite) {
  return lire_tout<std::string>(chemin, limite);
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

Resultat<void> copier_vers_nouveau(const fs::path& source, const fs::path& cible, Acces acces) {
  auto copiable = [](const struct stat& st) -> Resultat<void> {
    if (S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(EISDIR));
    if (!S_ISREG(st.st_mode)) return echec(std::string(kSourceNonOrdinaire));
    return {};
  };
  struct stat st;
  if (::stat(source.c_str(), &st) != 0) return erreur_errno();
  if (auto r = copiable(st); !r) return r;
  Descripteur entree(::open(source.c_str(), kLecture));
  if (!entree.valide()) return erreur_errno();
  if (::fstat(entree.get(), &st) != 0) return erreur_errno();
  if (auto r = copiable(st); !r) return r;
  // O_EXCL also refuses a link, dangling or not, standing at the target.
  Descripteur sortie(
      ::open(cible.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_fichier(acces)));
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

Resultat<void> creer_dossiers(const fs::path& dossier, Acces acces) {
  if (auto r = refuser_nul(dossier.native()); !r) return r;
  // The missing folders from the deepest up to the first that exists, then
  // created from the top down, each with the permissions asked for.
  std::vector<fs::path> manquants;
  for (fs::path p = dossier; !p.empty();) {
    if (!p.has_filename()) {  // a trailing separator
      fs::path parent = p.parent_path();
      if (parent == p) break;
      p = std::move(parent);
      continue;
    }
    struct stat st;
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return echec(texte_erreur_systeme(ENOTDIR));
      break;
    }
    if (errno != ENOENT) return erreur_errno();
    manquants.push_back(p);
    fs::path parent = p.parent_path();
    if (parent == p) break;
    p = std::move(parent);
  }
  const mode_t mode = acces == Acces::Prive ? 0700 : 0777;
  for (auto it = manquants.rbegin(); it != manquants.rend(); ++it)
    if (::mkdir(it->c_str(), mode) != 0 && errno != EEXIST) return erreur_errno();
  return {};
}

Resultat<void> creer_dossier_prive(const fs::path& dossier) {
  if (auto cree = creer_dossiers(dossier, Acces::Prive); !cree) return cree;
  struct stat st;
  if (::lstat(dossier.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 077))
    (void)::chmod(dossier.c_str(), st.st_mode & 0700);
  return {};
}

void synchroniser_dossier(const fs::path& dossier) {
  Descripteur fd(::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valide()) (void)::fsync(fd.get());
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
