#pragma once
// The proof that a bridge request comes from the program's own page. Each load
// of the page gets a new secret token, written into the bridge script that the
// shell injects at document start into the program's own pages only; the
// token lives in that script's closure, out of reach of anything else the page
// runs, and goes with every request. A request without the current token did
// not come through the bridge of the page now shown, and is not answered.
#include <functional>
#include <string>
#include <string_view>

namespace orv::shell {

// 32 random bytes from the system, as 64 hexadecimal digits; empty when the
// system gives none.
std::string tirer_jeton();

class PreuvePage {
 public:
  using Tirage = std::function<std::string()>;

  explicit PreuvePage(Tirage tirer = tirer_jeton) : tirer_(std::move(tirer)) {}

  // A new load of the page begins: its token.
  std::string nouvelle_page();

  // Whether `jeton` is that of the page now shown. The previous load's token
  // stays good until the new load sends its first request: a load that does
  // not replace the page (it turned into a download) leaves the old page working.
  bool reconnaitre(std::string_view jeton);

 private:
  Tirage tirer_;
  std::string courant_;
  std::string precedent_;
};

}  // namespace orv::shell
