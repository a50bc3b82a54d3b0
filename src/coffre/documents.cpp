#include "coffre/documents.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <initializer_list>

#include "coffre/confinement.hpp"
#include "coffre/marqueurs.hpp"
#include "coffre/noms.hpp"
#include "commun/chemins.hpp"
#include "commun/crc32.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCheminInvalide = "chemin invalide";
constexpr const char* kOuvertureRefusee = "ouverture refusée : ce n'est pas un fichier";
constexpr const char* kCorbeilleRefusee = "corbeille refusée : ce n'est pas un fichier";

// The names a command is given, each of which becomes one component of a
// path: one over the file system's limit is refused before any work.
Resultat<void> verifier_noms(std::initializer_list<std::string_view> noms) {
  for (std::string_view nom : noms)
    if (auto r = refuser_nom_trop_long(nom); !r) return r;
  return {};
}

// The record folder created with its parents, its marker written with the key
// as received (also when the folder is the root itself) and the root's notice.
Resultat<Emplacement> preparer_dossier(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                       const Racine& racine) {
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return lieu;
  if (auto cree = creer_dossiers(lieu->dossier, Acces::Prive); !cree) return echec(cree.error());
  marquer_coffre_dossier(lieu->dossier, sous_dossier);
  ecrire_avertissement(lieu->racine);
  return lieu;
}

// What stands at a document's path, a final link followed: a dangling link
// counts as the link it is (a file), a link to a folder as a folder.
enum class Occupant { Rien, Fichier, AutreChose, Inconnu };

Occupant occupant(const fs::path& chemin) {
  struct stat st;
  if (::lstat(chemin.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? Occupant::Rien : Occupant::Inconnu;
  if (S_ISLNK(st.st_mode)) {
    if (::stat(chemin.c_str(), &st) != 0) return Occupant::Fichier;
  }
  return S_ISREG(st.st_mode) ? Occupant::Fichier : Occupant::AutreChose;
}

// A document's path, refused when it (a link to a file included) ends
// outside the vault root: what is read or opened there must be the vault's.
Resultat<fs::path> chemin_document(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                   std::string_view nom, const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier, nom}); !r) return echec(r.error());
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return echec(lieu.error());
  fs::path chemin = lieu->dossier / nettoyer_nom(nom);
  if (auto dedans = verifier_dans_coffre(lieu->racine, chemin); !dedans) return echec(dedans.error());
  return chemin;
}

}  // namespace

Resultat<std::string> importer_document(const plateforme::Systeme& systeme, const std::string& source,
                                        std::string_view sous_dossier, std::string_view nom_cible,
                                        const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier, nom_cible}); !r) return echec(r.error());
  // A relative source would be taken against whatever folder the program runs in.
  if (auto r = refuser_chemin_non_absolu(source); !r) return echec(r.error());
  auto lieu = preparer_dossier(systeme, sous_dossier, racine);
  if (!lieu) return echec(lieu.error());
  const fs::path& dossier = lieu->dossier;
  auto cible = nom_libre(dossier, nettoyer_nom(nom_cible));
  if (!cible) return echec(cible.error());
  // A new file comes in: the leftovers of writes cut short go first.
  retirer_temporaires_perimes(dossier, systeme.maintenant());
  if (auto copie = copier_vers_nouveau(source, *cible, Acces::Prive); !copie) return echec(copie.error());
  std::string nom = cible->filename().native();
  if (!est_utf8_valide(nom)) return echec("nom de fichier invalide");
  return nom;
}

Resultat<std::string> ecrire_document_coffre(const plateforme::Systeme& systeme,
                                             std::string_view sous_dossier, std::string_view nom,
                                             std::span<const std::uint8_t> octets, const Racine& racine,
                                             const Pause& pause) {
  if (auto r = verifier_noms({sous_dossier, nom}); !r) return echec(r.error());
  auto lieu = preparer_dossier(systeme, sous_dossier, racine);
  if (!lieu) return echec(lieu.error());
  const fs::path& dossier = lieu->dossier;
  const std::string propre = nettoyer_nom(nom);
  fs::path cible = dossier / propre;
  auto present = entree_presente(cible);
  // A new file comes in (not when the same bytes are there already, as at
  // every backup): the leftovers of writes cut short go first.
  auto nettoyer = [&] { retirer_temporaires_perimes(dossier, systeme.maintenant()); };
  if (present && !*present) {
    nettoyer();
    if (auto e = ecrire_atomique(cible, octets, pause, Acces::Prive); !e) return echec(e.error());
    return propre;
  }
  // Only the file under the plain name is compared; anything there that cannot
  // be read as a file (a folder, a dangling link, a link out of the vault,
  // which is never read through) sends the bytes to a numbered name.
  if (present && verifier_dans_coffre(lieu->racine, cible)) {
    auto identique = contenu_identique(cible, octets);
    if (identique && *identique) return propre;
  }
  auto libre = nom_libre(dossier, propre, 1);
  if (!libre) return echec(libre.error());
  nettoyer();
  if (auto e = ecrire_atomique(*libre, octets, pause, Acces::Prive); !e) return echec(e.error());
  return libre->filename().native();
}

Resultat<std::vector<std::string>> lister_documents_coffre(const plateforme::Systeme& systeme,
                                                           std::string_view sous_dossier,
                                                           const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier}); !r) return echec(r.error());
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return echec(lieu.error());
  const fs::path& dossier = lieu->dossier;
  // Only a folder that is not there lists as empty: one that cannot be
  // reached is an error, never an empty list a caller would act upon.
  auto present = present_en_suivant(dossier);
  if (!present) return echec(present.error());
  if (!*present) return std::vector<std::string>{};
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  if (ec) return echec(texte_erreur_systeme(ec));
  std::vector<std::string> noms;
  std::vector<fs::path> perimes;
  const auto maintenant = systeme.maintenant();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::string nom = it->path().filename().native();
    // A write's temporary file is never a document; a stale one is removed.
    if (est_temporaire(nom)) {
      if (temporaire_perime(*it, maintenant)) perimes.push_back(it->path());
      continue;
    }
    // A link to a file counts as a document, unless it leads out of the vault
    // (it could never be read); a folder or a dangling link does not.
    auto genre = genre_suivi(*it);
    if (!genre) return echec(genre.error());
    if (*genre != Genre::Fichier || nom.starts_with('.') || !est_utf8_valide(nom)) continue;
    auto propre = genre_propre(*it);
    if (propre && *propre == Genre::Lien && !verifier_dans_coffre(lieu->racine, it->path())) continue;
    noms.push_back(std::move(nom));
  }
  if (ec) return echec(texte_erreur_systeme(ec));
  for (const auto& p : perimes) fs::remove(p, ec);
  return noms;
}

Resultat<std::vector<std::uint8_t>> lire_document_coffre(const plateforme::Systeme& systeme,
                                                         std::string_view sous_dossier, std::string_view nom,
                                                         const Racine& racine) {
  auto chemin = chemin_document(systeme, sous_dossier, nom, racine);
  if (!chemin) return echec(chemin.error());
  return lire_octets(*chemin);
}

Resultat<PieceSauvegardee> copier_document_sauvegarde(const plateforme::Systeme& systeme,
                                                      std::string_view sous_dossier, std::string_view nom,
                                                      const Racine& racine,
                                                      const std::string& racine_sauvegarde,
                                                      const std::optional<PiecePrecedente>& precedente,
                                                      const Pause& pause) {
  auto octets = lire_document_coffre(systeme, sous_dossier, nom, racine);
  if (!octets) return echec(octets.error());
  PieceSauvegardee piece;
  piece.taille = octets->size();
  if (piece.taille == 0) return piece;
  piece.empreinte = crc32(*octets);
  const bool meme_piece =
      precedente && precedente->taille == piece.taille && precedente->empreinte == piece.empreinte;
  const std::string_view cible = meme_piece ? std::string_view(precedente->fichier) : nom;
  // A blank root would name the vault itself: a backup never copies there.
  if (rogner_blancs(racine_sauvegarde).empty()) {
    piece.erreur = "dossier de sauvegarde absent";
    return piece;
  }
  auto place = ecrire_document_coffre(systeme, sous_dossier, cible, *octets, racine_sauvegarde, pause);
  if (place)
    piece.fichier = std::move(*place);
  else
    piece.erreur = std::move(place.error());
  return piece;
}

Resultat<void> ouvrir_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                               std::string_view nom, const Racine& racine) {
  auto chemin = chemin_document(systeme, sous_dossier, nom, racine);
  if (!chemin) return echec(chemin.error());
  if (!est_utf8_valide(chemin->native())) return echec(kCheminInvalide);
  // A folder or a device under a document's name is not opened as one; a
  // missing document is left to the opener, which says so.
  if (occupant(*chemin) == Occupant::AutreChose) return echec(kOuvertureRefusee);
  return systeme.ouvrir_chemin(*chemin);
}

Resultat<void> corbeille_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                                  std::string_view nom, const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier, nom}); !r) return echec(r.error());
  // The record folder must be the vault's; a link at the document's name is
  // binned as the link it is, whatever it leads to, which stays untouched.
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return echec(lieu.error());
  const fs::path chemin = lieu->dossier / nettoyer_nom(nom);
  // Only a name that is certainly free counts as already binned; a dangling
  // link is binned as the link it is. A folder never goes: with a blank key
  // and a record folder's name, it would be a whole record's documents.
  switch (occupant(chemin)) {
    case Occupant::Rien:
      return {};
    case Occupant::AutreChose:
      return echec(kCorbeilleRefusee);
    case Occupant::Fichier:
    case Occupant::Inconnu:
      break;
  }
  return systeme.mettre_a_la_corbeille(chemin);
}

Resultat<std::string> chemin_coffre(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                    const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier}); !r) return echec(r.error());
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return echec(lieu.error());
  return lieu->dossier.native();
}

Resultat<void> ouvrir_coffre(plateforme::Systeme& systeme, std::string_view sous_dossier,
                             const Racine& racine) {
  if (auto r = verifier_noms({sous_dossier}); !r) return echec(r.error());
  auto lieu = emplacement_coffre(systeme, racine, sous_dossier);
  if (!lieu) return echec(lieu.error());
  if (auto cree = creer_dossiers(lieu->dossier, Acces::Prive); !cree) return cree;
  if (!est_blanc(sous_dossier)) marquer_coffre_dossier(lieu->dossier, sous_dossier);
  (void)creer_dossiers(lieu->racine, Acces::Prive);
  ecrire_avertissement(lieu->racine);
  if (!est_utf8_valide(lieu->dossier.native())) return echec(kCheminInvalide);
  return systeme.ouvrir_chemin(lieu->dossier);
}

}  // namespace orv::coffre
