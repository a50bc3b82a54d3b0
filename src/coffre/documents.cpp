#include "coffre/documents.hpp"

#include "coffre/marqueurs.hpp"
#include "coffre/noms.hpp"
#include "coffre/racine.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCheminInvalide = "chemin invalide";

// The record folder created with its parents, its marker written with the key
// as received (also when the folder is the root itself) and the root's notice.
Resultat<fs::path> preparer_dossier(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                    const Racine& racine) {
  auto dossier = dossier_coffre(systeme, racine, sous_dossier);
  if (!dossier) return dossier;
  if (auto cree = creer_dossiers(*dossier); !cree) return echec(cree.error());
  marquer_coffre_dossier(*dossier, sous_dossier);
  if (auto r = resoudre_racine_coffre(systeme, racine)) ecrire_avertissement(*r);
  return dossier;
}

Resultat<fs::path> chemin_document(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                   std::string_view nom, const Racine& racine) {
  auto dossier = dossier_coffre(systeme, racine, sous_dossier);
  if (!dossier) return dossier;
  return *dossier / nettoyer_nom(nom);
}

}  // namespace

Resultat<std::string> importer_document(const plateforme::Systeme& systeme, const std::string& source,
                                        std::string_view sous_dossier, std::string_view nom_cible,
                                        const Racine& racine) {
  auto dossier = preparer_dossier(systeme, sous_dossier, racine);
  if (!dossier) return echec(dossier.error());
  auto cible = nom_libre(*dossier, nettoyer_nom(nom_cible));
  if (!cible) return echec(cible.error());
  if (auto copie = copier_vers_nouveau(source, *cible); !copie) return echec(copie.error());
  std::string nom = cible->filename().native();
  if (!est_utf8_valide(nom)) return echec("nom de fichier invalide");
  return nom;
}

Resultat<std::string> ecrire_document_coffre(const plateforme::Systeme& systeme,
                                             std::string_view sous_dossier, std::string_view nom,
                                             std::span<const std::uint8_t> octets, const Racine& racine,
                                             const Pause& pause) {
  auto dossier = preparer_dossier(systeme, sous_dossier, racine);
  if (!dossier) return echec(dossier.error());
  const std::string propre = nettoyer_nom(nom);
  fs::path cible = *dossier / propre;
  auto present = entree_presente(cible);
  if (present && !*present) {
    if (auto e = ecrire_atomique(cible, octets, pause); !e) return echec(e.error());
    return propre;
  }
  // Only the file under the plain name is compared; anything there that cannot
  // be read as a file (a folder, a dangling link) sends the bytes to a numbered name.
  if (present) {
    auto identique = contenu_identique(cible, octets);
    if (identique && *identique) return propre;
  }
  auto libre = nom_libre(*dossier, propre, 1);
  if (!libre) return echec(libre.error());
  if (auto e = ecrire_atomique(*libre, octets, pause); !e) return echec(e.error());
  return libre->filename().native();
}

Resultat<std::vector<std::string>> lister_documents_coffre(const plateforme::Systeme& systeme,
                                                           std::string_view sous_dossier,
                                                           const Racine& racine) {
  auto dossier = dossier_coffre(systeme, racine, sous_dossier);
  if (!dossier) return echec(dossier.error());
  std::error_code ec;
  if ((void)fs::status(*dossier, ec); ec) return std::vector<std::string>{};
  fs::directory_iterator it(*dossier, ec);
  if (ec) return echec(texte_erreur_systeme(ec));
  std::vector<std::string> noms;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    std::string nom = it->path().filename().native();
    // A link to a file counts as a document; a folder or a dangling link does not.
    auto genre = genre_suivi(*it);
    if (!genre) return echec(genre.error());
    if (*genre == Genre::Fichier && !nom.starts_with('.') && est_utf8_valide(nom))
      noms.push_back(std::move(nom));
  }
  if (ec) return echec(texte_erreur_systeme(ec));
  return noms;
}

Resultat<std::vector<std::uint8_t>> lire_document_coffre(const plateforme::Systeme& systeme,
                                                         std::string_view sous_dossier, std::string_view nom,
                                                         const Racine& racine) {
  auto chemin = chemin_document(systeme, sous_dossier, nom, racine);
  if (!chemin) return echec(chemin.error());
  return lire_octets(*chemin);
}

Resultat<void> ouvrir_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                               std::string_view nom, const Racine& racine) {
  auto chemin = chemin_document(systeme, sous_dossier, nom, racine);
  if (!chemin) return echec(chemin.error());
  if (!est_utf8_valide(chemin->native())) return echec(kCheminInvalide);
  return systeme.ouvrir_chemin(*chemin);
}

Resultat<void> corbeille_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                                  std::string_view nom, const Racine& racine) {
  auto chemin = chemin_document(systeme, sous_dossier, nom, racine);
  if (!chemin) return echec(chemin.error());
  // Only a name that is certainly free counts as already binned; a dangling
  // link is binned as the link it is.
  if (auto present = entree_presente(*chemin); present && !*present) return {};
  return systeme.mettre_a_la_corbeille(*chemin);
}

Resultat<std::string> chemin_coffre(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                    const Racine& racine) {
  auto dossier = dossier_coffre(systeme, racine, sous_dossier);
  if (!dossier) return echec(dossier.error());
  return dossier->native();
}

Resultat<void> ouvrir_coffre(plateforme::Systeme& systeme, std::string_view sous_dossier,
                             const Racine& racine) {
  auto dossier = dossier_coffre(systeme, racine, sous_dossier);
  if (!dossier) return echec(dossier.error());
  if (auto cree = creer_dossiers(*dossier); !cree) return cree;
  if (!est_blanc(sous_dossier)) marquer_coffre_dossier(*dossier, sous_dossier);
  if (auto r = resoudre_racine_coffre(systeme, racine)) {
    (void)creer_dossiers(*r);
    ecrire_avertissement(*r);
  }
  if (!est_utf8_valide(dossier->native())) return echec(kCheminInvalide);
  return systeme.ouvrir_chemin(*dossier);
}

}  // namespace orv::coffre
