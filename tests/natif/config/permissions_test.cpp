/*
 * Checks the list of platform commands granted to the page, and the two checks made against it.
 * The list is first tested for form and duplicates, then each grant is run against a counting
 * window and a fake system to learn which ones really act. The last tests cover the window and
 * origin a command comes from, and the paths a file write may reach.
 */
#include "config/permissions.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include "shell/commandes_plateforme.hpp"
#include "support/systeme_factice.hpp"

namespace orv::config {
namespace {

TEST(Permissions, ChaqueAutorisationEstUneCommandeBienFormeeUneSeuleFois) {
  const std::regex forme(R"(plugin:[a-z]+\|[a-z_]+)");
  std::set<std::string_view> vues;
  for (const auto& a : permissions().autorisees) {
    EXPECT_TRUE(std::regex_match(std::string(a.commande), forme)) << a.commande;
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(vues.insert(a.commande).second) << "en double : " << a.commande;
    // Only the text-file write reaches the disk, and only below the home folder.
    EXPECT_EQ(a.portee, a.commande == "plugin:fs|write_text_file" ? 1 : 0) << a.commande;
  }
}

// A window that counts what a command asks of it; its dialogs never answer.
class FenetreComptee : public plateforme::Fenetre {
 public:
  // Raised by every override, so zero after a command means the window was never asked for
  // anything.
  int actions = 0;
  void evaluer_script(const std::string&) override { ++actions; }
  Resultat<void> sortir_de_la_reduction() override { return agir(); }
  Resultat<void> montrer() override { return agir(); }
  Resultat<void> prendre_le_focus() override { return agir(); }
  Resultat<void> detruire() override { return agir(); }
  Resultat<void> regler_zoom(double) override { return agir(); }
  // The callback is dropped without being called, so a dialog command gets no answer through it;
  // the test below counts a missing reply as acting.
  void dialogue_message(const plateforme::DemandeMessage&, plateforme::Rappel<bool>) override { ++actions; }
  void dialogue_ouvrir(const plateforme::DemandeOuverture&,
                       plateforme::Rappel<std::optional<std::vector<std::string>>>) override {
    ++actions;
  }
  void dialogue_enregistrer(const plateforme::DemandeEnregistrement&,
                            plateforme::Rappel<std::optional<std::string>>) override {
    ++actions;
  }

 private:
  // Counts the call and reports success, so a command is not stopped by a window error.
  Resultat<void> agir() {
    ++actions;
    return {};
  }
};

// Every grant is called as the page could call it. A grant the shell has no body
// for does nothing at all and says so; those that do act are exactly what the
// interface needs: the dialogs, the text-file write, the zoom, destroying the
// window after the close-time backup, and the page's event listeners.
TEST(Permissions, SeulsLesBesoinsDeLInterfaceAgissent) {
  std::set<std::string> agissent;
  for (const auto& a : permissions().autorisees) {
    const std::string nom(a.commande);
    // The window, system, listeners and chosen paths are new for each grant, so one command's
    // effects cannot be blamed on the next.
    test::SystemeFactice systeme;
    FenetreComptee fenetre;
    shell::Ecoutes ecoutes;
    std::set<std::filesystem::path> choisis;
    shell::EnvironnementPlateforme env{&fenetre, systeme, ecoutes, choisis};
    std::optional<commandes::Reponse> reponse;
    // All grants get the same arguments; the event name "essai" is the one looked up afterwards to
    // see whether a listener was left behind.
    shell::executer_commande_plateforme(nom, nlohmann::json{{"event", "essai"}, {"eventId", 1}}, env,
                                        [&](commandes::Reponse r) { reponse = std::move(r); });
    // Only this exact error text marks a grant without a body. No reply, a success or an error
    // with other words all count as acting, so rewording the message in the shell breaks this
    // test.
    const bool sans_corps =
        reponse && !*reponse && reponse->error() == "commande plateforme non disponible : " + nom;
    if (!sans_corps) {
      agissent.insert(nom);
      continue;
    }
    EXPECT_EQ(fenetre.actions, 0) << nom;
    EXPECT_FALSE(ecoutes.ecoute("essai")) << nom;
    EXPECT_TRUE(systeme.adresses_ouvertes.empty() && systeme.chemins_ouverts.empty() &&
                systeme.mis_a_la_corbeille.empty())
        << nom;
  }
  const std::set<std::string> besoins{"plugin:dialog|message",
                                      "plugin:dialog|open",
                                      "plugin:dialog|save",
                                      "plugin:fs|write_text_file",
                                      "plugin:webview|set_webview_zoom",
                                      "plugin:window|destroy",
                                      "plugin:event|listen",
                                      "plugin:event|unlisten"};
  // Equality works both ways: a needed command that loses its body fails here, and so does an
  // extra grant that starts to act.
  EXPECT_EQ(agissent, besoins);
}

TEST(Permissions, FenetreEtOrigineVerifiees) {
  const auto& p = permissions();
  // The same granted command is tried with one thing changed at a time, first the window label,
  // then the flag beside it, so each alone must be enough to refuse.
  EXPECT_TRUE(verifier_commande_plateforme(p, "plugin:window|destroy", {"main", true}));
  EXPECT_FALSE(verifier_commande_plateforme(p, "plugin:window|destroy", {"autre", true}));
  EXPECT_FALSE(verifier_commande_plateforme(p, "plugin:window|destroy", {"main", false}));
  for (const char* refusee :
       {"plugin:window|set_title", "plugin:fs|read_text_file", "plugin:opener|open_url",
        "plugin:window|close", "plugin:webview|clear_all_browsing_data", "plugin:DIALOG|message"})
    EXPECT_FALSE(verifier_commande_plateforme(p, refusee, {"main", true})) << refusee;
}

TEST(Permissions, PorteeDuDossierPersonnel) {
  const std::filesystem::path home = "/home/marie";
  struct Cas {
    const char* chemin;
    bool permis;
  };
  // Dot segments are resolved before comparing: "/home/marie/./b/../c.json" comes to
  // "/home/marie/c.json" and passes, while "/home/marie/../paul/a.json" comes to
  // "/home/paul/a.json" and fails. "/home/mariette" shares the leading text but not the folder, so
  // a plain prefix comparison would wrongly accept it.
  for (const auto& c : std::vector<Cas>{{"/home/marie/a.json", true},
                                        {"/home/marie/Documents/x/y.json", true},
                                        {"/home/marie/./b/../c.json", true},
                                        {"/home/marie", false},
                                        {"/home/marie/../paul/a.json", false},
                                        {"/home/mariette/a.json", false},
                                        {"/etc/passwd", false},
                                        {"a.json", false}})
    EXPECT_EQ(bool(verifier_portee_ecriture(c.chemin, home)), c.permis) << c.chemin;
  // A trailing slash on the home folder must not change the outcome.
  EXPECT_TRUE(verifier_portee_ecriture("/home/marie/a", "/home/marie/"));
}

}  // namespace
}  // namespace orv::config
