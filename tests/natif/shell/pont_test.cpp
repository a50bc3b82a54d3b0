#include "shell/pont.hpp"

#include <gtest/gtest.h>

#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::shell {
namespace {

class FenetreFactice : public plateforme::Fenetre {
 public:
  std::vector<std::string> scripts;
  std::vector<double> zooms;
  std::vector<plateforme::DemandeMessage> messages;
  plateforme::Rappel<bool> reponse_message;
  int destructions = 0;

  void evaluer_script(const std::string& s) override { scripts.push_back(s); }
  Resultat<void> sortir_de_la_reduction() override { return {}; }
  Resultat<void> montrer() override { return {}; }
  Resultat<void> prendre_le_focus() override { return {}; }
  Resultat<void> detruire() override {
    ++destructions;
    return {};
  }
  Resultat<void> regler_zoom(double f) override {
    zooms.push_back(f);
    return {};
  }
  void dialogue_message(const plateforme::DemandeMessage& d, plateforme::Rappel<bool> r) override {
    messages.push_back(d);
    reponse_message = std::move(r);
  }
  void dialogue_ouvrir(const plateforme::DemandeOuverture&,
                       plateforme::Rappel<std::optional<std::vector<std::string>>> r) override {
    r(std::optional<std::vector<std::string>>{});
  }
  void dialogue_enregistrer(const plateforme::DemandeEnregistrement& d,
                            plateforme::Rappel<std::optional<std::string>> r) override {
    r(std::optional<std::string>(d.chemin_defaut));
  }
};

struct Banc {
  test::SystemeFactice systeme;
  FenetreFactice fenetre;
  std::vector<std::function<void()>> minuteries;
  Pont pont{
      config::permissions(), systeme,
      [this](std::string_view l) -> plateforme::Fenetre* { return l == "main" ? &fenetre : nullptr; },
      [this](std::chrono::milliseconds, std::function<void()> f) { minuteries.push_back(std::move(f)); },
      [](std::chrono::milliseconds) {}};
  std::vector<Resultat<std::string>> reponses;
  int numero = 0;

  void envoyer(std::string nom, std::string corps, std::string type = "application/json",
               std::vector<std::pair<std::string, std::string>> entetes = {}, bool locale = true,
               std::string page = "page-1") {
    plateforme::RequetePont r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.type_contenu = std::move(type);
    r.entetes = std::move(entetes);
    r.entetes.emplace_back("X-Orv-Page", page);
    r.entetes.emplace_back("X-Orv-Sequence", std::to_string(++numero));
    r.libelle_fenetre = "main";
    r.page_locale = locale;
    r.repondre = [this](Resultat<std::string> rep) { reponses.push_back(std::move(rep)); };
    pont.recevoir(std::move(r));
  }
};

TEST(Pont, CommandeDuProgrammeEtNomInconnu) {
  Banc b;
  b.envoyer("ouvrir_lien", R"({"url":"https://exemple.fr"})");
  b.envoyer("Ouvrir_lien", R"({"url":"https://exemple.fr"})");
  b.envoyer("ouvrir_lien", R"({"url":)");
  ASSERT_EQ(b.reponses.size(), 3u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(b.reponses[1].error(), "Command Ouvrir_lien not found");
  EXPECT_FALSE(b.reponses[2]);
  EXPECT_EQ(b.systeme.adresses_ouvertes.size(), 1u);
}

TEST(Pont, LeCorpsBrutPorteLesEntetesJusquALaCommande) {
  test::DossierTemporaire d;
  Banc b;
  b.envoyer("ecrire_fichier", "octets", "application/octet-stream",
            {{"X-Orv-Chemin", (d / "a.zip").string()}});
  ASSERT_EQ(b.reponses.size(), 1u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(test::lire_fichier(d / "a.zip"), "octets");
}

TEST(Pont, CommandesPlateformeRefuseesOuExecutees) {
  Banc b;
  b.envoyer("plugin:window|set_title", R"({"title":"x"})");
  b.envoyer("plugin:fs|read_text_file", R"({"path":"/etc/passwd"})");
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":1.5})", "application/json", {}, false);
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":1.5})");
  b.envoyer("plugin:window|is_focused", "{}");
  ASSERT_EQ(b.reponses.size(), 5u);
  EXPECT_TRUE(b.reponses[0].error().starts_with("commande plateforme refusée : plugin:window|set_title"));
  EXPECT_TRUE(b.reponses[1].error().starts_with("commande plateforme refusée"));
  EXPECT_TRUE(b.reponses[2].error().starts_with("commande plateforme refusée : seule une page du programme"));
  EXPECT_EQ(b.reponses[3], "null");
  EXPECT_EQ(b.fenetre.zooms, std::vector<double>{1.5});
  EXPECT_EQ(b.reponses[4].error(), "commande plateforme non disponible : plugin:window|is_focused");
}

TEST(Pont, LeMessageRepondQuandLUtilisateurAChoisi) {
  Banc b;
  b.envoyer("plugin:dialog|message",
            R"({"message":"Supprimer ?","title":"ORV","kind":"warning","buttons":"YesNo"})");
  ASSERT_EQ(b.fenetre.messages.size(), 1u);
  EXPECT_EQ(b.fenetre.messages[0].boutons, plateforme::DemandeMessage::Boutons::OuiNon);
  EXPECT_EQ(b.fenetre.messages[0].genre, plateforme::DemandeMessage::Genre::Avertissement);
  EXPECT_TRUE(b.reponses.empty());
  // Later commands are not held up by an open dialog.
  b.envoyer("plugin:dialog|save", R"({"defaultPath":"/home/u/a.json"})");
  ASSERT_EQ(b.reponses.size(), 1u);
  EXPECT_EQ(b.reponses[0], "\"/home/u/a.json\"");
  b.fenetre.reponse_message(true);
  EXPECT_EQ(b.reponses.back(), "true");
  b.envoyer("plugin:dialog|message", R"({"message":"x","kind":"bizarre"})");
  EXPECT_FALSE(b.reponses.back());
}

TEST(Pont, LesEcoutesSuiventLaPageEtLEmissionVaALaFenetre) {
  Banc b;
  b.envoyer("plugin:event|listen", R"({"event":"fenetre:fermeture-demandee"})");
  ASSERT_TRUE(b.reponses.back());
  EXPECT_TRUE(b.pont.page_ecoute(kEvenementFermeture));
  b.pont.emettre("main", kEvenementFermeture, "null");
  ASSERT_EQ(b.fenetre.scripts.size(), 1u);
  EXPECT_EQ(b.fenetre.scripts[0],
            "window.__ORV_NATIF__ && window.__ORV_NATIF__.__recevoir(\"fenetre:fermeture-demandee\", null)");
  const std::string id = *b.reponses.back();
  b.envoyer("plugin:event|unlisten", R"({"event":"fenetre:fermeture-demandee","eventId":)" + id + "}");
  EXPECT_FALSE(b.pont.page_ecoute(kEvenementFermeture));
  // A reloaded page starts without listeners.
  b.envoyer("plugin:event|listen", R"({"event":"fenetre:glisser-deposer"})");
  EXPECT_TRUE(b.pont.page_ecoute(kEvenementGlisserDeposer));
  b.numero = 0;
  b.envoyer("ouvrir_lien", R"({"url":"tel:+33100000000"})", "application/json", {}, true, "page-2");
  EXPECT_FALSE(b.pont.page_ecoute(kEvenementGlisserDeposer));
}

TEST(Pont, EcritureTexteSousLeDossierPersonnelSeulement) {
  test::DossierTemporaire d;
  Banc b;
  b.systeme.dossiers[plateforme::DossierConnu::Personnel] = d.chemin();
  const std::string dedans = (d / "portefeuille.json").string();
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + dedans + R"(","contents":"{}"})");
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + (d / "..").string() + R"(/x","contents":"{}"})");
  b.envoyer("plugin:fs|write_text_file", R"({"path":"relatif.json","contents":"{}"})");
  ASSERT_EQ(b.reponses.size(), 3u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(test::lire_fichier(dedans), "{}");
  EXPECT_FALSE(b.reponses[1]);
  EXPECT_FALSE(b.reponses[2]);
}

}  // namespace
}  // namespace orv::shell
