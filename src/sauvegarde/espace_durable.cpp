#include "sauvegarde/espace_durable.hpp"

#include <ctime>

#include "coffre/noms.hpp"
#include "commun/fichiers.hpp"
#include "commun/utf8.hpp"

namespace orv::sauvegarde {

namespace fs = std::filesystem;

Resultat<fs::path> chemin_espace_local(const plateforme::Systeme& systeme) {
  auto donnees = systeme.dossier_connu(plateforme::DossierConnu::DonneesItinerantes);
  if (!donnees) return echec(donnees.error());
  fs::path dossier = *donnees / kDossierEspaceLocal;
  // The folder holds every record: it is the user's alone.
  if (auto cree = creer_dossier_prive(dossier); !cree) return echec(cree.error());
  return dossier / kFichierEspaceLocal;
}

Resultat<std::optional<std::string>> lire_espace_durable(const plateforme::Systeme& systeme) {
  auto chemin = chemin_espace_local(systeme);
  if (!chemin) return echec(chemin.error());
  // Only a file that is not there is a first start: a mirror that cannot be
  // reached is an error, or the interface would take it for empty storage.
  auto present = present_en_suivant(*chemin);
  if (!present) return echec(present.error());
  if (!*present) return std::optional<std::string>{};
  auto texte = lire_texte(*chemin);
  if (!texte) return echec(texte.error());
  if (!est_utf8_valide(*texte)) return echec("stream did not contain valid UTF-8");
  return std::optional<std::string>{std::move(*texte)};
}

bool ressemble_a_un_objet_json(std::string_view texte) {
  constexpr std::string_view kBlancs = " \t\r\n";
  std::size_t debut = texte.find_first_not_of(kBlancs);
  std::size_t fin = texte.find_last_not_of(kBlancs);
  return debut != std::string_view::npos && texte[debut] == '{' && texte[fin] == '}' &&
         est_utf8_valide(texte);
}

std::string horodatage_local(std::chrono::system_clock::time_point moment) {
  std::time_t t = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  ::localtime_r(&t, &local);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y-%m-%d_%Hh%Mm%S", &local);
  return texte;
}

namespace {

// Keeps a mirror that cannot be taken for a JSON object out of the way of the
// write; an empty file holds nothing to keep.
Resultat<void> ecarter_miroir_illisible(const plateforme::Systeme& systeme, const fs::path& chemin) {
  auto present = entree_presente(chemin);
  if (!present) return echec(present.error());
  if (!*present) return {};
  auto texte = lire_texte(chemin);
  if (texte && (texte->empty() || ressemble_a_un_objet_json(*texte))) return {};
  auto libre = coffre::nom_libre(
      chemin.parent_path(), "espace-local-illisible-" + horodatage_local(systeme.maintenant()) + ".json");
  if (!libre) return echec(libre.error());
  return deplacer_sans_remplacer(chemin, *libre);
}

}  // namespace

Resultat<void> ecrire_espace_durable(const plateforme::Systeme& systeme, std::string_view contenu,
                                     const coffre::Pause& pause) {
  auto chemin = chemin_espace_local(systeme);
  if (!chemin) return echec(chemin.error());
  if (auto ecarte = ecarter_miroir_illisible(systeme, *chemin); !ecarte) return ecarte;
  const auto* debut = reinterpret_cast<const std::uint8_t*>(contenu.data());
  return coffre::ecrire_atomique(*chemin, {debut, contenu.size()}, pause, Acces::Prive);
}

}  // namespace orv::sauvegarde
