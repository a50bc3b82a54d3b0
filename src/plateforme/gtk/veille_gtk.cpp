#include "plateforme/gtk/veille_gtk.hpp"

#include <cstdio>

#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

// Shared with the probes in flight: a probe's reply may come after the watch is gone.
struct VeilleChargement::Etat {
  WebKitWebView* vue = nullptr;
  guint minuterie = 0;
  bool sonde_en_vol = false;
  gint64 depart_sonde = 0;
  // A process that has not yet shown a page nor answered is still starting (slow
  // on a loaded machine), not locked: it is left alone.
  bool processus_a_repondu = false;
};

namespace {

using Etat = VeilleChargement::Etat;

void sur_reponse(GObject* vue, GAsyncResult* resultat, gpointer donnees) {
  auto* tenu = static_cast<std::shared_ptr<Etat>*>(donnees);
  Objet<JSCValue> valeur(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(vue), resultat, nullptr));
  // An error reply (the page going away) is an answer too.
  (*tenu)->sonde_en_vol = false;
  (*tenu)->processus_a_repondu = true;
  delete tenu;
}

void arreter(Etat& e) {
  if (e.minuterie) g_source_remove(e.minuterie);
  e.minuterie = 0;
}

gboolean sur_seconde(gpointer donnees) {
  auto& tenu = *static_cast<std::shared_ptr<Etat>*>(donnees);
  Etat& e = *tenu;
  if (!e.vue) {
    e.minuterie = 0;
    return G_SOURCE_REMOVE;
  }
  if (!e.sonde_en_vol) {
    e.sonde_en_vol = true;
    e.depart_sonde = g_get_monotonic_time();
    webkit_web_view_evaluate_javascript(e.vue, "0", -1, nullptr, nullptr, nullptr, &sur_reponse,
                                        new std::shared_ptr<Etat>(tenu));
    return G_SOURCE_CONTINUE;
  }
  const gint64 attente = g_get_monotonic_time() - e.depart_sonde;
  if (e.processus_a_repondu && attente > gint64{VeilleChargement::kSecondesSansReponse} * G_USEC_PER_SEC) {
    std::fprintf(stderr,
                 "orv-lumesse : la page ne répond plus pendant son chargement ; elle est relancée.\n");
    std::fflush(stderr);
    e.minuterie = 0;
    e.processus_a_repondu = false;
    webkit_web_view_terminate_web_process(e.vue);
    return G_SOURCE_REMOVE;
  }
  return G_SOURCE_CONTINUE;
}

void sur_chargement(WebKitWebView*, WebKitLoadEvent evenement, gpointer donnees) {
  auto& tenu = *static_cast<std::shared_ptr<Etat>*>(donnees);
  // A process that has shown a page is up: from then on a silence is a lock-up.
  if (evenement == WEBKIT_LOAD_COMMITTED || evenement == WEBKIT_LOAD_FINISHED)
    tenu->processus_a_repondu = true;
  if (evenement == WEBKIT_LOAD_FINISHED) {
    arreter(*tenu);
    return;
  }
  if (evenement != WEBKIT_LOAD_STARTED || tenu->minuterie) return;
  tenu->minuterie = g_timeout_add_seconds_full(
      G_PRIORITY_DEFAULT, 1, &sur_seconde, new std::shared_ptr<Etat>(tenu),
      +[](gpointer p) { delete static_cast<std::shared_ptr<Etat>*>(p); });
}

void sur_fin_processus(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer donnees) {
  auto& tenu = *static_cast<std::shared_ptr<Etat>*>(donnees);
  tenu->processus_a_repondu = false;
  tenu->sonde_en_vol = false;
}

}  // namespace

VeilleChargement::VeilleChargement(WebKitWebView* vue) : etat_(std::make_shared<Etat>()) {
  // The view may go first (with its window): the watch then sees it gone.
  etat_->vue = vue;
  g_object_add_weak_pointer(G_OBJECT(vue), reinterpret_cast<gpointer*>(&etat_->vue));
  auto liberer = +[](gpointer p, GClosure*) { delete static_cast<std::shared_ptr<Etat>*>(p); };
  g_signal_connect_data(vue, "load-changed", ORV_RAPPEL(&sur_chargement), new std::shared_ptr<Etat>(etat_),
                        liberer, GConnectFlags{});
  g_signal_connect_data(vue, "web-process-terminated", ORV_RAPPEL(&sur_fin_processus),
                        new std::shared_ptr<Etat>(etat_), liberer, GConnectFlags{});
}

VeilleChargement::~VeilleChargement() {
  arreter(*etat_);
  WebKitWebView* vue = etat_->vue;
  if (!vue) return;
  g_object_remove_weak_pointer(G_OBJECT(vue), reinterpret_cast<gpointer*>(&etat_->vue));
  for (auto rappel :
       {reinterpret_cast<gpointer>(&sur_chargement), reinterpret_cast<gpointer>(&sur_fin_processus)})
    g_signal_handlers_disconnect_matched(vue, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, rappel, nullptr);
  etat_->vue = nullptr;
}

}  // namespace orv::plateforme::gtk
