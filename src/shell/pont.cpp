#include "shell/pont.hpp"

#include <charconv>

#include "commandes/repartir_commande.hpp"
#include "shell/commandes_plateforme.hpp"

namespace orv::shell {

namespace {

std::optional<std::uint64_t> numero(std::optional<std::string_view> texte) {
  if (!texte) return std::nullopt;
  std::uint64_t n = 0;
  auto [fin, err] = std::from_chars(texte->data(), texte->data() + texte->size(), n);
  if (err != std::errc() || fin != texte->data() + texte->size()) return std::nullopt;
  return n;
}

bool corps_json(std::string_view type_contenu) {
  return type_contenu.starts_with("application/json");
}

}  // namespace

Pont::Pont(const config::Permissions& permissions, plateforme::Systeme& systeme, TrouverFenetre fenetre,
           Sequenceur::Programmer programmer, coffre::Pause pause)
    : permissions_(permissions),
      fenetre_(std::move(fenetre)),
      contexte_{systeme, nullptr, std::move(pause)},
      sequenceur_(std::move(programmer)) {
  // A new page load starts without listeners: the old page's are gone with it.
  sequenceur_.sur_nouvelle_page([this] { ecoutes_.oublier_tout(); });
}

void Pont::recevoir(plateforme::RequetePont requete) {
  const std::string page(commandes::trouver_entete(requete.entetes, "x-orv-page").value_or(""));
  const auto n = numero(commandes::trouver_entete(requete.entetes, "x-orv-sequence"));
  auto partagee = std::make_shared<plateforme::RequetePont>(std::move(requete));
  sequenceur_.recevoir(page, n, [this, partagee] { traiter(*partagee); });
}

void Pont::traiter(plateforme::RequetePont& r) {
  if (r.nom.starts_with("plugin:")) return traiter_plateforme(r);

  commandes::Requete requete;
  if (corps_json(r.type_contenu)) {
    auto lue = commandes::lire_requete_json(r.nom, r.corps);
    if (!lue) return r.repondre(echec(lue.error()));
    requete = std::move(*lue);
  } else {
    requete = commandes::requete_brute(r.nom, std::move(r.corps));
  }
  for (auto& [n, v] : r.entetes) requete.ajouter_entete(n, v);

  auto reponse = commandes::repartir_commande(requete, contexte_);
  if (!reponse) return r.repondre(echec(commandes::texte_commande_introuvable(r.nom)));
  r.repondre(std::move(*reponse));
}

void Pont::traiter_plateforme(plateforme::RequetePont& r) {
  if (auto permis =
          config::verifier_commande_plateforme(permissions_, r.nom, {r.libelle_fenetre, r.page_locale});
      !permis)
    return r.repondre(echec(permis.error()));
  nlohmann::json arguments = nlohmann::json::object();
  if (corps_json(r.type_contenu) && !r.corps.empty()) {
    arguments = nlohmann::json::parse(r.corps, nullptr, false);
    if (arguments.is_discarded()) return r.repondre(echec("le corps de la requête n'est pas du JSON valide"));
  }
  EnvironnementPlateforme env{fenetre_(r.libelle_fenetre), contexte_.systeme, ecoutes_};
  executer_commande_plateforme(r.nom, arguments, env, r.repondre);
}

void Pont::emettre(std::string_view libelle_fenetre, std::string_view evenement,
                   const std::string& charge_json) {
  if (auto* f = fenetre_(libelle_fenetre)) f->evaluer_script(script_emission(evenement, charge_json));
}

}  // namespace orv::shell
