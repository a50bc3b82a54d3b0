#include "config/permissions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv::config {
namespace {

TEST(Permissions, QuatreVingtDixHuitCommandesParModule) {
  const auto& p = permissions();
  EXPECT_EQ(p.autorisees.size(), 98u);
  std::map<std::string, int> par_module;
  std::set<std::string_view> vues;
  for (const auto& a : p.autorisees) {
    EXPECT_TRUE(vues.insert(a.commande).second) << "en double : " << a.commande;
    auto s = std::string(a.commande);
    par_module[s.substr(7, s.find('|') - 7)]++;
    EXPECT_EQ(a.portee, a.commande == "plugin:fs|write_text_file" ? 1 : 0) << a.commande;
  }
  const std::map<std::string, int> attendu{{"app", 8},     {"event", 4},     {"image", 5}, {"menu", 22},
                                           {"path", 8},    {"resources", 1}, {"tray", 12}, {"webview", 5},
                                           {"window", 29}, {"dialog", 3},    {"fs", 1}};
  EXPECT_EQ(par_module, attendu);
}

TEST(Permissions, FenetreEtOrigineVerifiees) {
  const auto& p = permissions();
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
  for (const auto& c : std::vector<Cas>{{"/home/marie/a.json", true},
                                        {"/home/marie/Documents/x/y.json", true},
                                        {"/home/marie/./b/../c.json", true},
                                        {"/home/marie", false},
                                        {"/home/marie/../paul/a.json", false},
                                        {"/home/mariette/a.json", false},
                                        {"/etc/passwd", false},
                                        {"a.json", false}})
    EXPECT_EQ(bool(verifier_portee_ecriture(c.chemin, home)), c.permis) << c.chemin;
  EXPECT_TRUE(verifier_portee_ecriture("/home/marie/a", "/home/marie/"));
}

}  // namespace
}  // namespace orv::config
