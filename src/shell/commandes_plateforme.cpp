/*
 * Carries out the page's requests that touch the desktop: dialogs, the window, zoom, event
 * listeners and the writing of a text file. The dispatcher at the end picks a handler by command
 * name; a handler checks its JSON arguments, then either answers through repondre at once or hands
 * it to a dialog's callback. The save dialog and the file write are tied by
 * env.choisis_enregistrement: a path the user picks in the first is remembered there, and the
 * second accepts it without the folder check that other paths must pass.
 */
#include "shell/commandes_plateforme.hpp"

#include "coffre/ecriture_atomique.hpp"
#include "commandes/encodage.hpp"
#include "commun/fichiers.hpp"
#include "config/permissions.hpp"

namespace orv::shell {

using json = nlohmann::json;
using plateforme::DemandeEnregistrement;
using plateforme::DemandeMessage;
using plateforme::DemandeOuverture;

namespace {

// Reads an optional field of the expected type; a wrong type is an error.
template <class T>
bool lire(const json& a, const char* cle, T& cible, std::string& erreur) {
  auto it = a.find(cle);
  // An absent or null field succeeds and leaves cible untouched, so the value the caller gave it
  // beforehand is the default.
  if (it == a.end() || it->is_null()) return true;
  try {
    cible = it->get<T>();
    return true;
  } catch (const json::exception&) {
    erreur = std::string("argument ") + cle + " invalide : " + it->dump();
    return false;
  }
}

bool lire_filtres(const json& a, std::vector<plateforme::FiltreFichiers>& filtres, std::string& erreur) {
  auto it = a.find("filters");
  if (it == a.end() || it->is_null()) return true;
  if (!it->is_array()) {
    erreur = "argument filters invalide";
    return false;
  }
  for (const auto& f : *it) {
    plateforme::FiltreFichiers filtre;
    if (!f.is_object() || !lire(f, "name", filtre.nom, erreur) ||
        !lire(f, "extensions", filtre.extensions, erreur)) {
      // erreur is still empty only when the entry is not an object; otherwise lire has already
      // named the faulty field, and its text is kept.
      if (erreur.empty()) erreur = "argument filters invalide";
      return false;
    }
    filtres.push_back(std::move(filtre));
  }
  return true;
}

void message(const json& a, EnvironnementPlateforme& env, Repondre repondre) {
  DemandeMessage d;
  std::string genre = "info", boutons = "Ok", erreur;
  // Tested apart because lire takes an absent or null field as success, which would open a dialog
  // with no text.
  if (!a.contains("message") || !a["message"].is_string())
    return repondre(echec("argument message manquant"));
  if (!lire(a, "message", d.message, erreur) || !lire(a, "title", d.titre, erreur) ||
      !lire(a, "kind", genre, erreur) || !lire(a, "buttons", boutons, erreur) ||
      !lire(a, "okLabel", d.libelle_ok, erreur) || !lire(a, "cancelLabel", d.libelle_annuler, erreur))
    return repondre(echec(erreur));
  if (genre == "info")
    d.genre = DemandeMessage::Genre::Info;
  else if (genre == "warning")
    d.genre = DemandeMessage::Genre::Avertissement;
  else if (genre == "error")
    d.genre = DemandeMessage::Genre::Erreur;
  else
    return repondre(echec("argument kind invalide : " + genre));
  if (boutons == "Ok")
    d.boutons = DemandeMessage::Boutons::Ok;
  else if (boutons == "OkCancel")
    d.boutons = DemandeMessage::Boutons::OkAnnuler;
  else if (boutons == "YesNo")
    d.boutons = DemandeMessage::Boutons::OuiNon;
  else
    return repondre(echec("argument buttons invalide : " + boutons));
  // The callback holds its own copy of repondre, so it needs nothing from this function's locals
  // once the function has returned.
  env.fenetre->dialogue_message(d, [repondre](const Resultat<bool>& r) {
    if (!r) return repondre(echec(r.error()));
    repondre(commandes::encoder_booleen(*r));
  });
}

// Where a file dialog starts from `chemin_defaut`: the folder it names (for a
// save, its parent, the last component being the proposed name), when it is
// an existing folder. Any failure to tell (a path longer than the system
// allows) only means no starting folder.
Resultat<void> placer_chemin_defaut(const std::string& chemin_defaut, bool nom_aussi,
                                    std::optional<std::filesystem::path>& dossier, std::string* nom) {
  if (chemin_defaut.empty()) return {};
  if (auto r = refuser_nul(chemin_defaut); !r) return r;
  const std::filesystem::path p(chemin_defaut);
  // With nom_aussi, "/srv/notes/plan.txt" starts in "/srv/notes", if that folder exists, and
  // proposes "plan.txt". The name is proposed even when the folder is not found; a bare "plan.txt"
  // has an empty parent and sets the name alone.
  std::filesystem::path candidat = nom_aussi ? p.parent_path() : p;
  std::error_code ec;
  if (!candidat.empty() && std::filesystem::is_directory(candidat, ec) && !ec) dossier = std::move(candidat);
  if (nom) *nom = p.filename().native();
  return {};
}

void ouvrir(const json& a, EnvironnementPlateforme& env, Repondre repondre) {
  DemandeOuverture d;
  std::string erreur, chemin_defaut;
  if (!lire(a, "title", d.titre, erreur) || !lire(a, "directory", d.dossier, erreur) ||
      !lire(a, "multiple", d.plusieurs, erreur) || !lire(a, "defaultPath", chemin_defaut, erreur) ||
      !lire_filtres(a, d.filtres, erreur))
    return repondre(echec(erreur));
  if (auto p = placer_chemin_defaut(chemin_defaut, false, d.dossier_initial, nullptr); !p)
    return repondre(echec(p.error()));
  const bool plusieurs = d.plusieurs;
  env.fenetre->dialogue_ouvrir(d, [repondre, plusieurs](Resultat<std::optional<std::vector<std::string>>> r) {
    if (!r) return repondre(echec(r.error()));
    // A dialog closed without a choice is not an error: the page receives the empty answer.
    // Otherwise the shape of the reply follows the request, a list when several files were
    // allowed, a single text when not.
    if (!*r || (*r)->empty()) return repondre(commandes::encoder_rien());
    if (plusieurs) return repondre(commandes::encoder_textes(**r));
    repondre(commandes::encoder_texte((*r)->front()));
  });
}

void enregistrer(const json& a, EnvironnementPlateforme& env, Repondre repondre) {
  DemandeEnregistrement d;
  std::string erreur, chemin_defaut;
  if (!lire(a, "title", d.titre, erreur) || !lire(a, "defaultPath", chemin_defaut, erreur) ||
      !lire_filtres(a, d.filtres, erreur))
    return repondre(echec(erreur));
  if (auto p = placer_chemin_defaut(chemin_defaut, true, d.dossier_initial, &d.nom_initial); !p)
    return repondre(echec(p.error()));
  // The callback keeps this pointer until the dialog ends, so env must outlive it.
  auto* choisis = &env.choisis_enregistrement;
  env.fenetre->dialogue_enregistrer(d, [repondre, choisis](Resultat<std::optional<std::string>> r) {
    if (!r) return repondre(echec(r.error()));
    // refuser_nul gives a true result when the path is accepted. The path is stored in normal
    // form, so that "/a/./b.txt" and "/a/b.txt" are one entry; the lookup in ecrire_texte must
    // normalise in the same way.
    if (*r && refuser_nul(**r)) choisis->insert(std::filesystem::path(**r).lexically_normal());
    repondre(commandes::encoder_texte_optionnel(*r));
  });
}

commandes::Reponse ecrire_texte(const json& a, EnvironnementPlateforme& env) {
  std::string chemin, contenu, erreur;
  if (!a.contains("path") || !a.contains("contents")) return echec("arguments path et contents requis");
  if (!lire(a, "path", chemin, erreur) || !lire(a, "contents", contenu, erreur)) return echec(erreur);
  if (auto n = refuser_nul(chemin); !n) return echec(n.error());
  const std::filesystem::path cible(chemin);
  // A relative path never counts as chosen. The lookup does not consume the entry, so the page can
  // save again to the same file without a new dialog; a path not found here must pass
  // verifier_portee_ecriture against the personal folder.
  const bool choisi = cible.is_absolute() && env.choisis_enregistrement.contains(cible.lexically_normal());
  if (!choisi) {
    auto personnel = env.systeme.dossier_connu(plateforme::DossierConnu::Personnel);
    if (!personnel) return echec(personnel.error());
    if (auto p = config::verifier_portee_ecriture(chemin, *personnel); !p) return echec(p.error());
  }
  const auto* d = reinterpret_cast<const std::uint8_t*>(contenu.data());
  if (auto r = coffre::ecrire_atomique(chemin, {d, contenu.size()}); !r) return echec(r.error());
  return commandes::encoder_rien();
}

}  // namespace

void executer_commande_plateforme(const std::string& nom, const json& a, EnvironnementPlateforme& env,
                                  Repondre repondre) {
  // Anything but an object becomes an empty one, so the handlers can use find and contains without
  // testing the type, and missing fields give their usual errors.
  const json arguments = a.is_object() ? a : json::object();
  const bool besoin_fenetre = nom.starts_with("plugin:dialog|") || nom.starts_with("plugin:window|") ||
                              nom.starts_with("plugin:webview|");
  // The handlers below use env.fenetre without testing it and rely on this check. File and event
  // commands are left out of it, as they work without a window.
  if (besoin_fenetre && !env.fenetre) return repondre(echec("fenêtre introuvable"));

  if (nom == "plugin:dialog|message") return message(arguments, env, std::move(repondre));
  if (nom == "plugin:dialog|open") return ouvrir(arguments, env, std::move(repondre));
  if (nom == "plugin:dialog|save") return enregistrer(arguments, env, std::move(repondre));
  if (nom == "plugin:fs|write_text_file") return repondre(ecrire_texte(arguments, env));
  if (nom == "plugin:webview|set_webview_zoom") {
    auto it = arguments.find("value");
    // Integers are accepted as well as decimals; zero and negative factors are refused before they
    // reach the window.
    if (it == arguments.end() || !it->is_number() || it->get<double>() <= 0)
      return repondre(echec("argument value invalide"));
    if (auto r = env.fenetre->regler_zoom(it->get<double>()); !r) return repondre(echec(r.error()));
    return repondre(commandes::encoder_rien());
  }
  if (nom == "plugin:window|destroy") {
    if (auto r = env.fenetre->detruire(); !r) return repondre(echec(r.error()));
    return repondre(commandes::encoder_rien());
  }
  if (nom == "plugin:event|listen") {
    auto it = arguments.find("event");
    if (it == arguments.end() || !it->is_string()) return repondre(echec("argument event invalide"));
    return repondre(commandes::encoder_compte(env.ecoutes.ajouter(it->get<std::string>())));
  }
  if (nom == "plugin:event|unlisten") {
    auto ev = arguments.find("event");
    auto id = arguments.find("eventId");
    // eventId must be a non-negative JSON integer: -1, 1.5 and "3" are all refused, so the
    // conversion to 64 bits below cannot change its value.
    if (ev == arguments.end() || !ev->is_string() || id == arguments.end() || !id->is_number_unsigned())
      return repondre(echec("arguments event et eventId invalides"));
    env.ecoutes.retirer(ev->get<std::string>(), id->get<std::uint64_t>());
    return repondre(commandes::encoder_rien());
  }
  // Each branch above returns, so only an unknown name gets here, and it too receives an answer.
  repondre(echec("commande plateforme non disponible : " + nom));
}

}  // namespace orv::shell
