// The desktop application shell on GTK 4 + WebKitGTK: one GtkApplication kept
// unique over the session bus, one main window holding the web view, pages
// served from the executable, localStorage kept in a persistent session.
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "commun/fichiers.hpp"
#include "config/app_context.hpp"
#include "plateforme/coquille.hpp"
#include "plateforme/gtk/fenetre_gtk.hpp"
#include "plateforme/gtk/menu_gtk.hpp"
#include "plateforme/gtk/objets.hpp"
#include "plateforme/gtk/peinture_gtk.hpp"
#include "plateforme/gtk/schema_gtk.hpp"
#include "plateforme/gtk/systeme_gtk.hpp"
#include "plateforme/gtk/telechargements_gtk.hpp"
#include "shell/allocateur.hpp"
#include "shell/pression_memoire.hpp"

namespace orv::plateforme {

namespace gtk {
namespace {

// The web view's context, its process told when to give back the memory it no
// longer uses (a caseload worked through and deleted leaves hundreds of
// megabytes in its caches and allocators otherwise).
WebKitWebContext* nouveau_contexte_web() {
  const shell::SeuilsMemoire& s = shell::seuils_vue_web;
  WebKitMemoryPressureSettings* reglages = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(reglages, s.limite_mo);
  // The engine refuses a conservative fraction not below the strict one in place,
  // and a strict one not above the conservative one in place: the order that
  // never passes through such a pair.
  if (s.strict > webkit_memory_pressure_settings_get_conservative_threshold(reglages)) {
    webkit_memory_pressure_settings_set_strict_threshold(reglages, s.strict);
    webkit_memory_pressure_settings_set_conservative_threshold(reglages, s.conservateur);
  } else {
    webkit_memory_pressure_settings_set_conservative_threshold(reglages, s.conservateur);
    webkit_memory_pressure_settings_set_strict_threshold(reglages, s.strict);
  }
  webkit_memory_pressure_settings_set_poll_interval(reglages, s.intervalle_s);
  auto* contexte = WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", reglages, nullptr));
  webkit_memory_pressure_settings_free(reglages);
  return contexte;
}

class CoquilleGtk : public Coquille {
 public:
  CoquilleGtk(const config::AppContext& contexte, Enregistrements enregistrements, ReglagesEssai essai)
      : contexte_(contexte),
        enregistrements_(std::move(enregistrements)),
        essai_(std::move(essai)),
        schema_(
            contexte, [this](RequetePont r) { enregistrements_.repartir(std::move(r)); },
            essai_.serveur_developpement) {
    const std::string identifiant = essai_.identifiant_application.empty()
                                        ? contexte.configuration.identifiant
                                        : essai_.identifiant_application;
    application_.reset(gtk_application_new(identifiant.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    g_signal_connect(
        application_.get(), "activate",
        ORV_RAPPEL(+[](GApplication*, gpointer self) { static_cast<CoquilleGtk*>(self)->activer(); }), this);
  }

  ~CoquilleGtk() override { principale_.reset(); }

  Fenetre* fenetre(std::string_view libelle) override {
    if (libelle != "main" || !principale_ || principale_->detruite()) return nullptr;
    return principale_.get();
  }

  Resultat<ElementsMenu> installer_menu(const BarreMenu& barre,
                                        std::function<void(std::string_view)> sur_evenement) override {
    return installer_menu_gtk(application_.get(), barre, std::move(sur_evenement),
                              [this](Predefini p) { predefini(p); });
  }

  void programmer(std::chrono::milliseconds delai, std::function<void()> action) override {
    auto* a = new std::function<void()>(std::move(action));
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, static_cast<guint>(delai.count()),
        +[](gpointer p) -> gboolean {
          (*static_cast<std::function<void()>*>(p))();
          return G_SOURCE_REMOVE;
        },
        a, +[](gpointer p) { delete static_cast<std::function<void()>*>(p); });
  }

  void poster(std::function<void()> action) override {
    // The default context's sources may be added from any thread; at the
    // default priority a reply goes before the idle work of drawing.
    auto* a = new std::function<void()>(std::move(action));
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer p) -> gboolean {
          (*static_cast<std::function<void()>*>(p))();
          return G_SOURCE_REMOVE;
        },
        a, +[](gpointer p) { delete static_cast<std::function<void()>*>(p); });
  }

  Systeme& systeme() override { return systeme_; }

  int executer() override {
    char nom[] = "orv-lumesse";
    char* argv[] = {nom, nullptr};
    return g_application_run(G_APPLICATION(application_.get()), 1, argv);
  }

 private:
  void activer() {
    // A later activation comes from a second launch of the program.
    if (demarre_) {
      if (enregistrements_.sur_seconde_instance) enregistrements_.sur_seconde_instance();
      return;
    }
    demarre_ = true;
    const bool sans_composition = choisir_peinture();
    preparer_vue_web();
    const auto& c = contexte_.configuration.fenetres.front();
    principale_ = std::make_unique<FenetreGtk>(
        application_.get(), c, contexte_.icone_rgba,
        ParametresVue{contexte_web_.get(), session_.get(), contenu_.get(), essai_.automatisation,
                      essai_.console, config::origine(contexte_.configuration), essai_.impression,
                      sans_composition},
        enregistrements_);
    suivre_les_chargements();
    executer_script_de_test();
    principale_->charger(config::origine(contexte_.configuration) + "/" + c.page);
    if (auto r = enregistrements_.preparer(); !r) {
      std::fprintf(stderr, "Failed to setup app: %s\n", r.error().c_str());
      std::fflush(stderr);
      std::exit(101);
    }
    principale_->presenter();
  }

  // Each load of the page gets the bridge script with its own token, injected
  // at document start into the program's own pages only. The script is in
  // place before the new document exists: the load's start is reported
  // before its page is even asked of the program's scheme.
  void suivre_les_chargements() {
    installer_script_pont();
    g_signal_connect(principale_->vue(), "load-changed",
                     ORV_RAPPEL(+[](WebKitWebView*, WebKitLoadEvent e, gpointer self) {
                       if (e == WEBKIT_LOAD_STARTED) static_cast<CoquilleGtk*>(self)->installer_script_pont();
                     }),
                     this);
  }

  void installer_script_pont() {
    const std::string script = enregistrements_.script_de_page();
    const std::string pages = config::origine(contexte_.configuration) + "/*";
    const char* permises[] = {pages.c_str(), nullptr};
    webkit_user_content_manager_remove_all_scripts(contenu_.get());
    WebKitUserScript* s =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, permises, nullptr);
    webkit_user_content_manager_add_script(contenu_.get(), s);
    webkit_user_script_unref(s);
  }

  // Test build only: a script run once in the page after its first load. A
  // view driven by WebDriver keeps its web storage in memory only, so tests of
  // what survives a restart drive the program this way.
  void executer_script_de_test() {
    if (essai_.script.empty()) return;
    script_de_test_ = essai_.script;
    g_signal_connect(principale_->vue(), "load-changed",
                     ORV_RAPPEL(+[](WebKitWebView* v, WebKitLoadEvent e, gpointer self) {
                       auto* c = static_cast<CoquilleGtk*>(self);
                       if (e != WEBKIT_LOAD_FINISHED || c->script_de_test_.empty()) return;
                       std::string script = std::move(c->script_de_test_);
                       c->script_de_test_.clear();
                       webkit_web_view_evaluate_javascript(v, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr);
                     }),
                     this);
  }

  void preparer_vue_web() {
    // localStorage lives in this session's data folder and lasts across runs.
    const std::string nom_dossier = contexte_.configuration.identifiant;
    const auto donnees = std::filesystem::path(g_get_user_data_dir()) / nom_dossier;
    const auto cache = std::filesystem::path(g_get_user_cache_dir()) / nom_dossier;
    // The web view's storage holds every record: its folders are the user's
    // alone (the web view would make them readable by all).
    (void)creer_dossier_prive(donnees);
    (void)creer_dossier_prive(cache);
    session_.reset(webkit_network_session_new(donnees.c_str(), cache.c_str()));
    telechargements_ = std::make_unique<Telechargements>(session_.get(), systeme_);

    contexte_web_.reset(nouveau_contexte_web());
    webkit_web_context_set_cache_model(contexte_web_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    schema_.enregistrer(contexte_web_.get());

    contenu_.reset(webkit_user_content_manager_new());

    if (essai_.automatisation) {
      webkit_web_context_set_automation_allowed(contexte_web_.get(), TRUE);
      g_signal_connect(contexte_web_.get(), "automation-started",
                       ORV_RAPPEL(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
                         auto* c = static_cast<CoquilleGtk*>(self);
                         WebKitApplicationInfo* info = webkit_application_info_new();
                         webkit_application_info_set_name(info, c->contexte_.paquet.nom.c_str());
                         webkit_application_info_set_version(info, ORV_VERSION_MAJEURE, ORV_VERSION_MINEURE,
                                                             ORV_VERSION_CORRECTIVE);
                         webkit_automation_session_set_application_info(session, info);
                         webkit_application_info_unref(info);
                         g_signal_connect(
                             session, "create-web-view",
                             ORV_RAPPEL(+[](WebKitAutomationSession*, gpointer self) -> WebKitWebView* {
                               auto* c = static_cast<CoquilleGtk*>(self);
                               return c->principale_ ? c->principale_->vue() : nullptr;
                             }),
                             c);
                       }),
                       this);
    }
  }

  void predefini(Predefini p) {
    WebKitWebView* vue = principale_ && !principale_->detruite() ? principale_->vue() : nullptr;
    switch (p) {
      case Predefini::Quitter:
        // Ends the event loop directly: the window gets no close request.
        g_application_quit(G_APPLICATION(application_.get()));
        return;
      case Predefini::Couper:
        if (vue) webkit_web_view_execute_editing_command(vue, WEBKIT_EDITING_COMMAND_CUT);
        return;
      case Predefini::Copier:
        if (vue) webkit_web_view_execute_editing_command(vue, WEBKIT_EDITING_COMMAND_COPY);
        return;
      case Predefini::Coller:
        if (vue) webkit_web_view_execute_editing_command(vue, WEBKIT_EDITING_COMMAND_PASTE);
        return;
      case Predefini::ToutSelectionner:
        if (vue) webkit_web_view_execute_editing_command(vue, WEBKIT_EDITING_COMMAND_SELECT_ALL);
        return;
    }
  }

  const config::AppContext& contexte_;
  Enregistrements enregistrements_;
  ReglagesEssai essai_;
  SchemaApplication schema_;
  SystemeGtk systeme_;
  Objet<GtkApplication> application_;
  Objet<WebKitNetworkSession> session_;
  Objet<WebKitWebContext> contexte_web_;
  Objet<WebKitUserContentManager> contenu_;
  std::unique_ptr<Telechargements> telechargements_;
  std::unique_ptr<FenetreGtk> principale_;
  std::string script_de_test_;
  bool demarre_ = false;
};

}  // namespace
}  // namespace gtk

Resultat<std::unique_ptr<Coquille>> creer_coquille(const config::AppContext& contexte,
                                                   Enregistrements enregistrements, ReglagesEssai essai) {
  const std::string& identifiant = essai.identifiant_application.empty() ? contexte.configuration.identifiant
                                                                         : essai.identifiant_application;
  if (!g_application_id_is_valid(identifiant.c_str()))
    return echec("identifiant d'application invalide : " + identifiant);
  shell::fixer_seuils_allocateur();
  return std::make_unique<gtk::CoquilleGtk>(contexte, std::move(enregistrements), std::move(essai));
}

}  // namespace orv::plateforme
