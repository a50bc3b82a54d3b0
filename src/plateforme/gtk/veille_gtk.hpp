#pragma once
// A page that stops answering while it loads is started again. The web view's
// media player can lock up the page's process when a film being prepared is torn
// down by a reload; the window would then show a frozen page for good.
#include <webkit/webkit.h>

#include <memory>

namespace orv::plateforme::gtk {

class VeilleChargement {
 public:
  explicit VeilleChargement(WebKitWebView* vue);
  ~VeilleChargement();
  VeilleChargement(const VeilleChargement&) = delete;
  VeilleChargement& operator=(const VeilleChargement&) = delete;

  // How long a loading page may leave a probe unanswered before its process is
  // ended (the view's crash handler then loads the page again).
  static constexpr int kSecondesSansReponse = 15;

  struct Etat;

 private:
  std::shared_ptr<Etat> etat_;
};

}  // namespace orv::plateforme::gtk
