/*
 * Takes each page request from its proof to its reply. `recevoir` checks the token, reads the body
 * and hands the request to the sequencer; `ordonner` then queues it for the main thread or the
 * disk thread. Program commands go through `executer` and `envoyer`, platform commands through
 * `traiter_plateforme`. A `Demande` is shared by these steps, since they may run long after
 * `recevoir` has returned.
 */
#include "shell/pont.hpp"

#include <exception>

#include "shell/commandes_plateforme.hpp"
#include "shell/corps_requete.hpp"
#include "shell/script_pont.hpp"

namespace orv::shell {

namespace {

// A prefix test, so that parameters are accepted too, as in "application/json; charset=utf-8".
bool corps_json(std::string_view type_contenu) {
  return type_contenu.starts_with("application/json");
}

// The one guard between a request and the rest of the program: an exception
// that still escapes a command (memory exhausted, a library's own) becomes
// the request's error reply, and the program goes on with the next request.
template <class Travail>
void garder(const std::function<void(Resultat<std::string>)>& repondre, Travail&& travail) {
  try {
    travail();
  } catch (const std::exception& e) {
    repondre(echec(std::string("erreur interne : ") + e.what()));
  } catch (...) {
    repondre(echec("erreur interne"));
  }
}

}  // namespace

Pont::Pont(const config::Permissions& permissions, plateforme::Systeme& systeme, TrouverFenetre fenetre,
           Sequenceur::Programmer programmer, std::string chemin_pont, MoyensPont moyens)
    : permissions_(permissions),
      fenetre_(std::move(fenetre)),
      chemin_pont_(std::move(chemin_pont)),
      repartir_(std::move(moyens.repartir)),
      preuve_(std::move(moyens.tirer_jeton)),
      contexte_{systeme, nullptr, std::move(moyens.pause)},
      sequenceur_(std::move(programmer)),
      file_([this](FileCommandes::Travail fond, FileCommandes::Travail fin) {
        // Looked up at each launch, since `fil_` is set only in the constructor's body. Without a
        // disk thread both halves run at once, and `fin` re-enters the queue while it is still
        // advancing.
        if (!fil_) {
          fond();
          return fin();
        }
        fil_->lancer(std::move(fond), std::move(fin));
      }) {
  if (moyens.poster) fil_ = std::make_unique<FilDisque>(std::move(moyens.poster));
  // A new page load starts without listeners: the old page's are gone with it.
  sequenceur_.sur_nouvelle_page([this] { ecoutes_.oublier_tout(); });
}

std::string Pont::nouvelle_page() {
  return script_pont(chemin_pont_, preuve_.nouvelle_page());
}

void Pont::recevoir(plateforme::RequetePont requete) {
  // Copied because `requete` is moved from below, while the guard may still need to reply.
  auto repondre = requete.repondre;
  garder(repondre, [&] {
    const auto jeton = commandes::trouver_entete(requete.entetes, "x-orv-jeton");
    // Comes before the body is read, so a foreign request is refused without loading its content.
    if (!jeton || !preuve_.reconnaitre(*jeton))
      return requete.repondre(echec(std::string(kRequeteEtrangere)));
    auto corps = lire_corps(requete.lire_corps, commandes::trouver_entete(requete.entetes, kEnteteLongueur));
    if (!corps) return requete.repondre(echec(corps.error()));
    // Requests are put in order within the page load the token names.
    const std::string page(*jeton);
    const auto n = nombre_entete(commandes::trouver_entete(requete.entetes, "x-orv-sequence"));
    // The body is now in memory; a request waiting its turn need not hold on to its reader.
    requete.lire_corps = nullptr;
    auto demande = std::make_shared<Demande>(Demande{std::move(requete), std::move(*corps)});
    // The sequencer may run this after `recevoir` has returned, out of reach of the outer guard,
    // hence a second one. `n` has no value when the sequence header is absent or not a plain
    // number.
    sequenceur_.recevoir(page, n,
                         [this, demande] { garder(demande->requete.repondre, [&] { ordonner(demande); }); });
  });
}

void Pont::ordonner(std::shared_ptr<Demande> d) {
  const std::string& nom = d->requete.nom;
  // Platform commands stay on the main thread, as do the program commands assigned to it; the
  // others go to the disk thread.
  if (nom.starts_with("plugin:") || commandes::fil_de_commande(nom) == commandes::Fil::Principal) {
    file_.sur_place([this, d] { garder(d->requete.repondre, [&] { traiter(*d); }); });
    return;
  }
  // Decoding the arguments is part of the work: a large body is read off the
  // main thread too.
  auto sortie = std::make_shared<Sortie>();
  file_.en_fond(
      [this, d, sortie] {
        // An exception on the worker is stored as the outcome instead of being answered there:
        // `fond` must not throw, and the reply has to leave from the main thread.
        garder([&](Resultat<std::string> erreur) { sortie->reponse = std::move(erreur); },
               [&] { *sortie = executer(*d); });
      },
      [d, sortie] { garder(d->requete.repondre, [&] { envoyer(*d, std::move(*sortie)); }); });
}

void Pont::traiter(Demande& d) {
  if (d.requete.nom.starts_with("plugin:")) return traiter_plateforme(d);
  envoyer(d, executer(d));
}

void Pont::envoyer(Demande& d, Sortie sortie) {
  // Only a success can go out as raw bytes; an error takes the ordinary reply even when `octets`
  // is set.
  if (sortie.reponse && sortie.octets) return d.requete.repondre_octets(std::move(*sortie.reponse));
  d.requete.repondre(std::move(sortie.reponse));
}

Pont::Sortie Pont::executer(Demande& d) {
  auto& r = d.requete;
  commandes::Requete requete;
  const auto arguments = commandes::trouver_entete(r.entetes, commandes::kEnteteArguments);
  // A JSON content type wins even if the arguments header is present. With neither, the whole body
  // is moved into a raw request.
  if (corps_json(r.type_contenu)) {
    auto lue = commandes::lire_requete_json(r.nom, d.corps);
    if (!lue) return {echec(lue.error())};
    requete = std::move(*lue);
  } else if (arguments) {
    // Bytes sent raw, the other arguments in their header.
    auto lue = commandes::lire_requete_octets(r.nom, *arguments, d.corps);
    if (!lue) return {echec(lue.error())};
    requete = std::move(*lue);
  } else {
    requete = commandes::requete_brute(r.nom, std::move(d.corps));
  }
  // Added only now, because the branches above replace `requete` as a whole and would lose headers
  // set earlier.
  for (auto& [n, v] : r.entetes) requete.ajouter_entete(n, v);

  auto reponse = repartir_(requete, contexte_);
  // No value means that the dispatcher does not know the command, unlike a command that ran and
  // failed.
  if (!reponse) return {echec(commandes::texte_commande_introuvable(r.nom))};
  // Worked out before the reply is moved away on the next line.
  const bool octets = *reponse && commandes::repond_en_octets(requete);
  return {std::move(*reponse), octets};
}

void Pont::traiter_plateforme(Demande& d) {
  auto& r = d.requete;
  // Permission is checked before the arguments are parsed, so a refused command gets the same
  // answer whatever its body holds.
  if (auto permis =
          config::verifier_commande_plateforme(permissions_, r.nom, {r.libelle_fenetre, r.page_locale});
      !permis)
    return r.repondre(echec(permis.error()));
  nlohmann::json arguments = nlohmann::json::object();
  if (corps_json(r.type_contenu) && !d.corps.empty()) {
    // With exceptions turned off, parse reports bad JSON as a discarded value. An empty body skips
    // this and leaves an empty object.
    arguments = nlohmann::json::parse(d.corps, nullptr, false);
    if (arguments.is_discarded()) return r.repondre(echec("le corps de la requête n'est pas du JSON valide"));
  }
  // `env` lasts only for this call: a command that replies later, after a dialog, must not keep a
  // reference to it.
  EnvironnementPlateforme env{fenetre_(r.libelle_fenetre), contexte_.systeme, ecoutes_,
                              choisis_enregistrement_};
  executer_commande_plateforme(r.nom, arguments, env, r.repondre);
}

void Pont::emettre(std::string_view libelle_fenetre, std::string_view evenement,
                   const std::string& charge_json) {
  // When the window is gone the event is dropped silently.
  if (auto* f = fenetre_(libelle_fenetre)) f->evaluer_script(script_emission(evenement, charge_json));
}

}  // namespace orv::shell
