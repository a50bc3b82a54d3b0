/*
 * Starts the program: the configuration is built first, then the native shell, then the bridge,
 * and the event loop runs last. The shell and the bridge need each other, so the shell receives
 * callbacks that look both up in `Programme` at the moment they are called. Menu clicks, close
 * requests and dropped files all end as scripts evaluated in the window labelled "main". A failure
 * to build the configuration or the shell ends the process with status 101.
 */
#include "shell/demarrage.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/app_context.hpp"
#include "plateforme/coquille.hpp"
#include "shell/menu.hpp"
#include "shell/pont.hpp"
#include "shell/seconde_instance.hpp"
#include "variantes/variante.hpp"

namespace orv::shell {

namespace {

constexpr std::size_t kPileContexte = 8 * 1024 * 1024;

// std::exit does not unwind the stack, so the `Programme` held by `run` is not destroyed on this
// path.
[[noreturn]] void arret_fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::exit(101);
}

// Shared by the starting thread and the builder thread; `contexte` stays empty when nothing was
// built.
struct TravailContexte {
  bool panne = false;  // a test build's run made to fail here
  std::optional<config::AppContext> contexte;
};

void* construire(void* donnees) {
  auto* travail = static_cast<TravailContexte*>(donnees);
  if (!travail->panne) travail->contexte = config::construire_contexte();
  return nullptr;
}

// The configuration is built on its own thread so that its construction never
// depends on the main thread's smaller stack.
config::AppContext contexte_sur_fil_de_demarrage(const plateforme::ReglagesEssai& essai) {
  TravailContexte travail;
  travail.panne = essai.panne == "contexte";
  pthread_attr_t attributs;
  pthread_attr_init(&attributs);
  pthread_attr_setstacksize(&attributs, kPileContexte);
  pthread_t fil;
  // pthread_create returns its error code directly. The attributes are needed only for this call
  // and may be destroyed right after it.
  const int cree = pthread_create(&fil, &attributs, construire, &travail);
  pthread_attr_destroy(&attributs);
  if (cree != 0) arret_fatal("unable to create thread with 8MiB stack");
  pthread_setname_np(fil, "creer-contexte");
  // `travail` lives on this function's stack: the join keeps it alive while the thread uses it,
  // and makes the thread's write visible to the test below.
  pthread_join(fil, nullptr);
  if (!travail.contexte) {
    std::fprintf(stderr, "le contexte d'application généré a échoué pendant sa création\n");
    std::fflush(stderr);
    std::exit(101);
  }
  return std::move(*travail.contexte);
}

// What the running program holds: the shell, the bridge and the menu state.
struct Programme {
  plateforme::ReglagesEssai essai;
  // Declared before `pont`, hence destroyed after it: the bridge refers to the shell's `systeme`
  // and calls the shell through a raw pointer.
  std::unique_ptr<plateforme::Coquille> coquille;
  std::unique_ptr<Pont> pont;
  MenuEdition menu_edition;

  // An identifier without a script, or a main window already gone, makes the click do nothing.
  void traiter_evenement_menu(std::string_view identifiant) {
    auto script = script_evenement_menu(identifiant);
    if (!script) return;
    if (auto* f = coquille->fenetre("main")) f->evaluer_script(*script);
  }

  Resultat<void> preparer_menu() {
    if (essai.panne == "menu") return echec("panne du menu demandée par l'essai");
    auto elements =
        coquille->installer_menu(barre_menu(), [this](std::string_view id) { traiter_evenement_menu(id); });
    if (!elements) return echec(elements.error());
    // An identifier missing from the installed menu gives a null item here; it becomes an error
    // only when `menu_dossier_ouvert` tries to switch it.
    auto element = [&](std::string_view id) {
      auto it = elements->find(id);
      return it == elements->end() ? nullptr : it->second;
    };
    menu_edition = {element("edition-annuler"), element("edition-retablir"), element("edition-recuperer")};
    // The bridge keeps a reference to this member, so it must be filled in place and not moved
    // elsewhere.
    pont->definir_menu_edition(menu_edition);
    return {};
  }
};

}  // namespace

int run() {
  Programme programme;
  programme.essai = variante::reglages_essai();
  const config::AppContext contexte = contexte_sur_fil_de_demarrage(programme.essai);

  // These callbacks use `programme.coquille` and `programme.pont`, both null until creer_coquille
  // has returned: none that needs them may be called before then.
  plateforme::Enregistrements enregistrements{
      .sur_seconde_instance = [&] { sur_seconde_instance(*programme.coquille); },
      .repartir = [&](plateforme::RequetePont r) { programme.pont->recevoir(std::move(r)); },
      .script_de_page = [&] { return programme.pont->nouvelle_page(); },
      .preparer = [&] { return programme.preparer_menu(); },
      .fermeture_demandee =
          [&] {
            // The result tells the shell whether the page was asked: false without a listener,
            // true once the event has been sent.
            if (!programme.pont->page_ecoute(kEvenementFermeture)) return false;
            programme.pont->emettre("main", kEvenementFermeture, "null");
            return true;
          },
      .glisser_deposer =
          [&](std::string_view genre, const std::vector<std::string>& chemins) {
            if (!programme.pont->page_ecoute(kEvenementGlisserDeposer)) return;
            // A Linux path need not be valid UTF-8, and dump would throw on such bytes; the
            // `replace` handler writes a replacement character instead.
            nlohmann::json charge = {{"type", std::string(genre)}, {"chemins", chemins}};
            programme.pont->emettre("main", kEvenementGlisserDeposer,
                                    charge.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
          },
  };

  auto coquille = plateforme::creer_coquille(contexte, std::move(enregistrements), programme.essai);
  if (!coquille) arret_fatal("error while running the application: " + coquille.error());
  programme.coquille = std::move(*coquille);
  auto* c = programme.coquille.get();
  programme.pont = std::make_unique<Pont>(
      *contexte.permissions, c->systeme(), [c](std::string_view libelle) { return c->fenetre(libelle); },
      [c](std::chrono::milliseconds d, std::function<void()> f) { c->programmer(d, std::move(f)); },
      contexte.configuration.chemin_pont,
      MoyensPont{.poster = [c](std::function<void()> f) { c->poster(std::move(f)); }});
  return c->executer();
}

}  // namespace orv::shell
