/*
 * Drives the bridge between the page and the native side from end to end, with a fake window, a
 * fake system and real files. BancPont::envoyer builds a request as the web view would, with its
 * token, sequence number and announced length, and the replies collect in `reponses` in the order
 * they come. The token ties a request to one page load and the sequence number restores the order
 * of sending. By default everything runs in place; given a BoucleFactice, disk commands run on
 * their own thread and the test must turn the loop to see replies.
 */
#include "shell/pont.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <future>
#include <map>
#include <new>

#include "commandes/encodage.hpp"
#include "shell/corps_requete.hpp"
#include "support/boucle_factice.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::shell {
namespace {

namespace fs = std::filesystem;

// Records what the bridge asks of the window. The open and save dialogs answer before returning,
// while the message dialog only stores its callback, so that a test can leave it open and answer
// later.
class FenetreFactice : public plateforme::Fenetre {
 public:
  std::vector<std::string> scripts;
  std::vector<double> zooms;
  std::vector<plateforme::DemandeMessage> messages;
  std::vector<plateforme::DemandeOuverture> ouvertures;
  std::vector<plateforme::DemandeEnregistrement> enregistrements;
  plateforme::Rappel<bool> reponse_message;
  std::optional<std::string> chemin_choisi;  // what the save dialog answers; the proposed name when unset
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
  void dialogue_ouvrir(const plateforme::DemandeOuverture& d,
                       plateforme::Rappel<std::optional<std::vector<std::string>>> r) override {
    ouvertures.push_back(d);
    // An empty optional stands for a dialog closed without a choice.
    r(std::optional<std::vector<std::string>>{});
  }
  void dialogue_enregistrer(const plateforme::DemandeEnregistrement& d,
                            plateforme::Rappel<std::optional<std::string>> r) override {
    enregistrements.push_back(d);
    r(std::optional<std::string>(chemin_choisi.value_or(d.nom_initial)));
  }
};

// A body as the web view hands it over: read in blocks, possibly failing.
shell::LireBloc lecteur(std::string corps, std::size_t echec_apres = std::string::npos) {
  // The position is held through shared pointers because the reader is stored as a copyable
  // function: every copy must go on from the same place.
  auto reste = std::make_shared<std::string>(std::move(corps));
  auto lus = std::make_shared<std::size_t>(0);
  return [reste, lus, echec_apres](char* tampon, std::size_t taille) -> Resultat<std::size_t> {
    if (*lus >= echec_apres) return echec("Connexion interrompue");
    // At most 3 bytes per call, so that a body takes several reads. With 16 bytes and a failure
    // after 7, the calls give 3, 3 and 1 bytes, and the next one fails. Once the text is used up
    // the result is 0, which marks the end.
    std::size_t n = std::min({taille, reste->size() - *lus, std::size_t{3}, echec_apres - *lus});
    std::copy_n(reste->data() + *lus, n, tampon);
    *lus += n;
    return n;
  };
}

// The variable parts of a request; the defaults make a well-formed one from the current page, so a
// test names only what it wants to be different.
struct Envoi {
  std::string type = "application/json";
  std::vector<std::pair<std::string, std::string>> entetes = {};
  bool locale = true;
  std::optional<std::string> jeton = std::nullopt;     // the page's own when not given
  std::optional<std::string> annoncee = std::nullopt;  // "x-orv-longueur": the body's size when not given
  std::size_t echec_lecture_apres = std::string::npos;
  std::optional<std::uint64_t> sequence = std::nullopt;  // the next of the page's when not given
};

struct BancPont {
  // Without a loop, `moyens` has no way to post to a main thread, and the tests expect the reply
  // as soon as envoyer returns.
  BancPont() = default;
  // The disk commands on their own thread, their replies posted to `boucle`.
  explicit BancPont(test::BoucleFactice& boucle, MoyensPont::Repartir repartir = commandes::repartir_commande)
      : moyens{[](std::chrono::milliseconds) {}, [this] { return "jeton-" + std::to_string(++tirages); },
               std::move(repartir), boucle.posteur()} {}

  // The order of the members matters: the fakes, the counter and `moyens` must be ready before
  // `pont` is built from them, and `script` before any request, since its initializer starts the
  // first page load.
  test::SystemeFactice systeme;
  FenetreFactice fenetre;
  std::vector<std::function<void()>> minuteries;
  // Numbers the tokens drawn, which makes them predictable: the first load gets "jeton-1", the
  // next "jeton-2".
  int tirages = 0;
  MoyensPont moyens{[](std::chrono::milliseconds) {}, [this] { return "jeton-" + std::to_string(++tirages); },
                    commandes::repartir_commande};
  Pont pont{
      config::permissions(),
      systeme,
      [this](std::string_view l) -> plateforme::Fenetre* { return l == "main" ? &fenetre : nullptr; },
      [this](std::chrono::milliseconds, std::function<void()> f) { minuteries.push_back(std::move(f)); },
      "/__pont/",
      moyens};
  std::string script = pont.nouvelle_page();
  std::string jeton = "jeton-1";
  std::vector<Resultat<std::string>> reponses;  // byte replies too, as "octets:" and the bytes
  std::vector<std::string> octets;
  std::map<std::string, int> numeros;  // each page load numbers its own requests

  void recharger() {
    script = pont.nouvelle_page();
    // Read after nouvelle_page, which has just drawn the token and advanced the counter.
    jeton = "jeton-" + std::to_string(tirages);
  }

  void envoyer(std::string nom, std::string corps, Envoi e = {}) {
    plateforme::RequetePont r;
    r.nom = std::move(nom);
    r.type_contenu = std::move(e.type);
    r.entetes = std::move(e.entetes);
    const std::string de = e.jeton.value_or(jeton);
    r.entetes.emplace_back("X-Orv-Jeton", de);
    // Counted per token because each load starts again at 1. The count also advances when a test
    // imposes its own sequence number.
    ++numeros[de];
    r.entetes.emplace_back("X-Orv-Sequence", std::to_string(e.sequence.value_or(numeros[de])));
    // An absent value also differs from "-", so the header is left out only when a test asks for
    // that.
    if (e.annoncee != "-")
      r.entetes.emplace_back("X-Orv-Longueur", e.annoncee.value_or(std::to_string(corps.size())));
    // The body is moved away here, so its size had to be taken for the length header beforehand.
    r.lire_corps = lecteur(std::move(corps), e.echec_lecture_apres);
    r.libelle_fenetre = "main";
    r.page_locale = e.locale;
    r.repondre = [this](Resultat<std::string> rep) { reponses.push_back(std::move(rep)); };
    // Recorded twice: in `reponses` to check the order among all replies, in `octets` to check
    // that the reply really came through the byte channel.
    r.repondre_octets = [this](std::string o) {
      reponses.push_back("octets:" + o);
      octets.push_back(std::move(o));
    };
    pont.recevoir(std::move(r));
  }
};

TEST(Pont, CommandeDuProgrammeEtNomInconnu) {
  BancPont b;
  b.envoyer("ouvrir_lien", R"({"url":"https://exemple.fr"})");
  b.envoyer("Ouvrir_lien", R"({"url":"https://exemple.fr"})");
  b.envoyer("ouvrir_lien", R"({"url":)");
  ASSERT_EQ(b.reponses.size(), 3u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(b.reponses[1].error(), "Command Ouvrir_lien not found");
  EXPECT_FALSE(b.reponses[2]);
  // Command names are case-sensitive and cut-off JSON is refused before the command runs, so only
  // the first request opened anything.
  EXPECT_EQ(b.systeme.adresses_ouvertes.size(), 1u);
}

TEST(Pont, LeCorpsBrutPorteLesEntetesJusquALaCommande) {
  test::DossierTemporaire d;
  BancPont b;
  // For a raw body the file's path travels in a header and the body is the content itself.
  b.envoyer("ecrire_fichier", "octets",
            {.type = "application/octet-stream", .entetes = {{"X-Orv-Chemin", (d / "a.zip").string()}}});
  ASSERT_EQ(b.reponses.size(), 1u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(test::lire_fichier(d / "a.zip"), "octets");
}

TEST(Pont, CommandesPlateformeRefuseesOuExecutees) {
  BancPont b;
  b.envoyer("plugin:window|set_title", R"({"title":"x"})");
  b.envoyer("plugin:fs|read_text_file", R"({"path":"/etc/passwd"})");
  // The same command is sent twice: refused from a page that is not the program's, then accepted
  // from one that is. The single zoom recorded below shows that the refusal came before any
  // effect.
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":1.5})", {.locale = false});
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":1.5})");
  b.envoyer("plugin:window|is_focused", "{}");
  ASSERT_EQ(b.reponses.size(), 5u);
  EXPECT_TRUE(b.reponses[0].error().starts_with("commande plateforme refusée : plugin:window|set_title"));
  EXPECT_TRUE(b.reponses[1].error().starts_with("commande plateforme refusée"));
  EXPECT_TRUE(b.reponses[2].error().starts_with("commande plateforme refusée : seule une page du programme"));
  EXPECT_EQ(b.reponses[3], "null");
  EXPECT_EQ(b.fenetre.zooms, std::vector<double>{1.5});
  // A different error from the refusals above: this command passes the permission check but the
  // bridge has nothing to run for it.
  EXPECT_EQ(b.reponses[4].error(), "commande plateforme non disponible : plugin:window|is_focused");
}

TEST(Pont, LeMessageRepondQuandLUtilisateurAChoisi) {
  BancPont b;
  b.envoyer("plugin:dialog|message",
            R"({"message":"Supprimer ?","title":"ORV","kind":"warning","buttons":"YesNo"})");
  ASSERT_EQ(b.fenetre.messages.size(), 1u);
  EXPECT_EQ(b.fenetre.messages[0].boutons, plateforme::DemandeMessage::Boutons::OuiNon);
  EXPECT_EQ(b.fenetre.messages[0].genre, plateforme::DemandeMessage::Genre::Avertissement);
  // The reply must wait for the user's choice, which the test makes further down by calling the
  // stored callback.
  EXPECT_TRUE(b.reponses.empty());
  // Later commands are not held up by an open dialog.
  b.envoyer("plugin:dialog|save", R"({"defaultPath":"/home/u/a.json"})");
  ASSERT_EQ(b.reponses.size(), 1u);
  // The fake answers with the proposed name, which shows that the folder was split from
  // "/home/u/a.json" before the dialog was opened.
  EXPECT_EQ(b.reponses[0], "\"a.json\"");
  b.fenetre.reponse_message(true);
  EXPECT_EQ(b.reponses.back(), "true");
  // An unknown kind is an error, not a message shown with some default look.
  b.envoyer("plugin:dialog|message", R"({"message":"x","kind":"bizarre"})");
  EXPECT_FALSE(b.reponses.back());
}

TEST(Pont, LesEcoutesSuiventLaPageEtLEmissionVaALaFenetre) {
  BancPont b;
  b.envoyer("plugin:event|listen", R"({"event":"fenetre:fermeture-demandee"})");
  ASSERT_TRUE(b.reponses.back());
  EXPECT_TRUE(b.pont.page_ecoute(kEvenementFermeture));
  b.pont.emettre("main", kEvenementFermeture, "null");
  ASSERT_EQ(b.fenetre.scripts.size(), 1u);
  // The leading test of `window.__ORV_NATIF__` makes the script do nothing in a page where the
  // bridge object is not set.
  EXPECT_EQ(b.fenetre.scripts[0],
            "window.__ORV_NATIF__ && window.__ORV_NATIF__.__recevoir(\"fenetre:fermeture-demandee\", null)");
  // The reply is JSON text holding the listener's number, so it can be pasted as it is into the
  // next request.
  const std::string id = *b.reponses.back();
  b.envoyer("plugin:event|unlisten", R"({"event":"fenetre:fermeture-demandee","eventId":)" + id + "}");
  EXPECT_FALSE(b.pont.page_ecoute(kEvenementFermeture));
  // A reloaded page starts without listeners.
  b.envoyer("plugin:event|listen", R"({"event":"fenetre:glisser-deposer"})");
  EXPECT_TRUE(b.pont.page_ecoute(kEvenementGlisserDeposer));
  b.recharger();
  // A command from the new page goes first, because an old page gives way only when the new one
  // has been heard from, as the token test further down shows.
  b.envoyer("ouvrir_lien", R"({"url":"tel:+33100000000"})");
  EXPECT_EQ(b.reponses.back(), "null");
  EXPECT_FALSE(b.pont.page_ecoute(kEvenementGlisserDeposer));
}

TEST(Pont, EcritureTexteSousLeDossierPersonnelSeulement) {
  test::DossierTemporaire d;
  BancPont b;
  b.systeme.dossiers[plateforme::DossierConnu::Personnel] = d.chemin();
  const std::string dedans = (d / "portefeuille.json").string();
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + dedans + R"(","contents":"{}"})");
  // The text begins with the personal folder but its \"..\" leads out of it, so a plain comparison
  // of prefixes would let it through.
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + (d / "..").string() + R"(/x","contents":"{}"})");
  b.envoyer("plugin:fs|write_text_file", R"({"path":"relatif.json","contents":"{}"})");
  ASSERT_EQ(b.reponses.size(), 3u);
  EXPECT_EQ(b.reponses[0], "null");
  EXPECT_EQ(test::lire_fichier(dedans), "{}");
  EXPECT_FALSE(b.reponses[1]);
  EXPECT_FALSE(b.reponses[2]);
}

TEST(Pont, EcritureTexteLaOuLUtilisateurLaChoisieHorsDuDossierPersonnel) {
  // Two sibling folders: "maison" plays the personal folder and "cle" a place outside it, where
  // only a choice in the dialog can allow a write.
  test::DossierTemporaire d;
  std::filesystem::create_directories(d / "maison");
  std::filesystem::create_directories(d / "cle");
  BancPont b;
  b.systeme.dossiers[plateforme::DossierConnu::Personnel] = d / "maison";
  const std::string choisi = (d / "cle" / "portefeuille.json").string();
  const std::string autre = (d / "cle" / "autre.json").string();
  // Not picked yet: refused, nothing written.
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + choisi + R"(","contents":"{}"})");
  b.fenetre.chemin_choisi = choisi;
  // The dialog's answer is what opens this one path to writing; the same request was refused just
  // before it.
  b.envoyer("plugin:dialog|save", R"({"defaultPath":"portefeuille.json"})");
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + choisi + R"(","contents":"[1]"})");
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + autre + R"(","contents":"{}"})");
  ASSERT_EQ(b.reponses.size(), 4u);
  EXPECT_FALSE(b.reponses[0]);
  EXPECT_EQ(b.reponses[2], "null");
  EXPECT_EQ(test::lire_fichier(choisi), "[1]");
  // Only the file picked, not its neighbours.
  EXPECT_FALSE(b.reponses[3]);
  EXPECT_EQ(test::lister(d / "cle"), std::vector<std::string>{"portefeuille.json"});
}

TEST(Pont, SeuleLaPageDuProgrammeEstServie) {
  BancPont b;
  // The script the page gets at its document start holds this load's token.
  EXPECT_NE(b.script.find("\"jeton-1\""), std::string::npos);
  EXPECT_NE(b.script.find("\"/__pont/\""), std::string::npos);
  // Four ways to lack the right token: empty, one not drawn yet, the beginning of the real one,
  // and no header at all.
  b.envoyer("ouvrir_lien", R"({"url":"https://a.fr"})", {.jeton = ""});
  b.envoyer("ouvrir_lien", R"({"url":"https://b.fr"})", {.jeton = "jeton-2"});
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":2})", {.jeton = "jeton-"});
  plateforme::RequetePont sans;  // no token header at all
  sans.nom = "ouvrir_lien";
  sans.lire_corps = lecteur(R"({"url":"https://c.fr"})");
  sans.repondre = [&](Resultat<std::string> r) { b.reponses.push_back(std::move(r)); };
  b.pont.recevoir(std::move(sans));
  ASSERT_EQ(b.reponses.size(), 4u);
  // One and the same error for every case, so the reply does not tell what was wrong with the
  // token.
  for (const auto& r : b.reponses) EXPECT_EQ(r.error(), kRequeteEtrangere);
  EXPECT_TRUE(b.systeme.adresses_ouvertes.empty());
  EXPECT_TRUE(b.fenetre.zooms.empty());
  // The refused requests leave the page's own sequence untouched: this is its number 1 and it is
  // served at once.
  b.envoyer("ouvrir_lien", R"({"url":"https://d.fr"})");
  EXPECT_EQ(b.reponses.back(), "null");
}

TEST(Pont, LeJetonDUnChargementPrecedentNeVautPlusUneFoisLeNouveauArrive) {
  BancPont b;
  b.recharger();
  // The old page may still send until the new one has sent anything (a
  // load that turned into a download leaves the old page in place)…
  b.envoyer("ouvrir_lien", R"({"url":"https://a.fr"})", {.jeton = "jeton-1"});
  EXPECT_EQ(b.reponses.back(), "null");
  // Number 1 again, but under "jeton-2": the sequence restarts with the load, and this first
  // request is what retires the old token.
  b.envoyer("ouvrir_lien", R"({"url":"https://b.fr"})");
  EXPECT_EQ(b.reponses.back(), "null");
  // …then its token is worth nothing.
  b.envoyer("ouvrir_lien", R"({"url":"https://c.fr"})", {.jeton = "jeton-1"});
  EXPECT_EQ(b.reponses.back().error(), kRequeteEtrangere);
  EXPECT_EQ(b.systeme.adresses_ouvertes, (std::vector<std::string>{"https://a.fr", "https://b.fr"}));
}

// The arguments of a raw body as the page's wrapper sends them (encodeURIComponent).
std::string encoder_arguments(const std::string& json) {
  std::string r;
  // Read as unsigned because std::isalnum is undefined for negative values, and because a negative
  // char would print as more than two hex digits. For example "é" is the bytes C3 A9 and gives
  // %C3%A9.
  for (unsigned char c : json) {
    if (std::isalnum(c) ||
        std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
      r.push_back(static_cast<char>(c));
    } else {
      // Room for "%", two digits and the final zero.
      char h[4];
      std::snprintf(h, sizeof h, "%%%02X", c);
      r += h;
    }
  }
  return r;
}

TEST(Pont, LesOctetsPassentBrutsEntreLaPageEtLaCoquilleEtEnJsonPourLesAutres) {
  test::DossierTemporaire d;
  BancPont b;
  const std::string racine = (d / "coffre").string();
  std::string tous;
  // Every byte value once, including zero, quotes and sequences that are not UTF-8, so any passage
  // through text or JSON on the way would show.
  for (int i = 0; i < 256; ++i) tous.push_back(static_cast<char>(i));
  const std::string args = R"({"sousDossier":"Dupont__d_1","nom":"relevé.pdf","racine":")" + racine + R"("})";
  // The JSON arguments go percent-encoded in a header, which leaves the body free for the
  // untouched bytes and lets accented names such as "relevé.pdf" travel as ASCII.
  const Envoi brut{.type = "application/octet-stream",
                   .entetes = {{"X-Orv-Arguments", encoder_arguments(args)}}};
  b.envoyer("ecrire_document_coffre", tous, brut);
  ASSERT_EQ(b.reponses.size(), 1u);
  EXPECT_EQ(b.reponses[0], "\"relevé.pdf\"");
  EXPECT_EQ(test::lire_fichier(d / "coffre" / "Dupont__d_1" / "relevé.pdf"), tous);
  // The same bytes again: nothing written, the same name.
  b.envoyer("ecrire_document_coffre", tous, brut);
  EXPECT_EQ(b.reponses.back(), "\"relevé.pdf\"");

  // Asks for bytes through a header; as the checks below show, it has an effect only on a reply
  // that is made of bytes.
  const Envoi en_octets{.entetes = {{"x-orv-reponse", "octets"}}};
  b.envoyer("lire_document_coffre", args, en_octets);
  EXPECT_EQ(b.reponses.back(), "octets:" + tous);
  // A JSON caller gets the JSON array of numbers.
  b.envoyer("lire_document_coffre", args);
  const auto* debut = reinterpret_cast<const std::uint8_t*>(tous.data());
  EXPECT_EQ(b.reponses.back(), commandes::encoder_octets({debut, tous.size()}));
  // Only byte replies can come as bytes; a failure stays an error text.
  b.envoyer("lister_documents_coffre", R"({"sousDossier":"Dupont__d_1","racine":")" + racine + R"("})",
            en_octets);
  EXPECT_EQ(b.reponses.back(), "[\"relevé.pdf\"]");
  b.envoyer("lire_document_coffre",
            R"({"sousDossier":"Dupont__d_1","nom":"absent.pdf","racine":")" + racine + R"("})", en_octets);
  EXPECT_FALSE(b.reponses.back());
  test::ecrire_fichier_test(d / "a__d1__2026-04-02_10h00m00.zip", tous);
  b.envoyer("lire_generation",
            R"({"dossier":")" + d.chemin().string() + R"(","fichier":"a__d1__2026-04-02_10h00m00.zip"})",
            en_octets);
  EXPECT_EQ(b.reponses.back(), "octets:" + tous);
  // Only the two successful file reads used the byte channel; the list, the failure and the read
  // without the header did not.
  EXPECT_EQ(b.octets.size(), 2u);
}

TEST(Pont, DesArgumentsDOctetsBrutsIllisiblesNEcriventRien) {
  test::DossierTemporaire d;
  BancPont b;
  const std::string racine = (d / "coffre").string();
  const auto envoyer = [&](std::string arguments) {
    b.envoyer("ecrire_document_coffre", "octets",
              {.type = "application/octet-stream", .entetes = {{"x-orv-arguments", std::move(arguments)}}});
    return b.reponses.back();
  };
  // "zz" is not a pair of hex digits, so decoding fails before there is any JSON to parse.
  EXPECT_EQ(envoyer("%7B%zz").error(), "arguments de la requête mal encodés");
  EXPECT_EQ(envoyer(encoder_arguments("[1]")).error(),
            "les arguments de la commande ecrire_document_coffre ne sont pas un objet");
  // With a raw body the bytes are already there; an "octets" key in the arguments would give the
  // command two contents, so it is refused rather than one being chosen.
  EXPECT_EQ(envoyer(encoder_arguments(R"({"sousDossier":"k","nom":"a.pdf","octets":[1],"racine":")" + racine +
                                      R"("})"))
                .error(),
            "les octets de la commande ecrire_document_coffre sont envoyés deux fois");
  EXPECT_FALSE(envoyer(encoder_arguments(R"({"sousDossier":"k","nom":)")));
  EXPECT_EQ(envoyer(encoder_arguments(R"({"sousDossier":"k","racine":")" + racine + R"("})")).error(),
            "command ecrire_document_coffre missing required key nom");
  // Each refusal above must come before the command touches the disk, so not even the root folder
  // has been created.
  EXPECT_FALSE(fs::exists(d / "coffre"));
  // Without the arguments' header a raw body stays a raw body.
  b.envoyer("ecrire_document_coffre", "octets", {.type = "application/octet-stream"});
  EXPECT_EQ(
      b.reponses.back().error(),
      "command ecrire_document_coffre expected a value for key sousDossier but the IPC call used a bytes "
      "payload");
}

TEST(Pont, LesOctetsBrutsGardentLOrdreDEnvoi) {
  test::DossierTemporaire d;
  BancPont b;
  const std::string args =
      R"({"sousDossier":"k","nom":"a.bin","racine":")" + (d / "coffre").string() + R"("})";
  // The read, sent second, arrives first: it waits for the write.
  b.envoyer("lire_document_coffre", args, {.entetes = {{"x-orv-reponse", "octets"}}, .sequence = 2});
  EXPECT_TRUE(b.reponses.empty());
  b.envoyer("ecrire_document_coffre", "premier",
            {.type = "application/octet-stream",
             .entetes = {{"x-orv-arguments", encoder_arguments(args)}},
             .sequence = 1});
  // The arrival of number 1 releases number 2 as well, and the read sees what the write has just
  // stored.
  ASSERT_EQ(b.reponses.size(), 2u);
  EXPECT_EQ(b.reponses[0], "\"a.bin\"");
  EXPECT_EQ(b.reponses[1], "octets:premier");
  // A raw body under another page's token is refused like any request.
  b.envoyer("ecrire_document_coffre", "autre",
            {.type = "application/octet-stream",
             .entetes = {{"x-orv-arguments", encoder_arguments(args)}},
             .jeton = "jeton-9"});
  EXPECT_EQ(b.reponses.back().error(), kRequeteEtrangere);
  // The refused request named the same file, so its unchanged content shows that the raw body was
  // not written.
  EXPECT_EQ(test::lire_fichier(d / "coffre" / "k" / "a.bin"), "premier");
}

// Sent in a burst, some ahead of their turn: the disk commands run on their
// own thread, the others on the main thread, and each one still sees what the
// ones sent before it did, and its reply comes in the order sent.
TEST(Pont, SurLeFilDisqueLesCommandesGardentLOrdreDEnvoi) {
  test::DossierTemporaire d;
  test::BoucleFactice boucle;
  BancPont b(boucle);
  b.systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = d.chemin();
  struct Attendu {
    std::string nom, corps, reponse;
  };
  // Four commands per round, 400 in all, alternating disk and main-thread ones. Each read must
  // return the value of its own round: a later write overtaking it, or an earlier one lagging
  // behind, would change the text expected.
  std::vector<Attendu> envois;
  std::vector<double> zooms;
  for (int i = 0; i < 100; ++i) {
    const std::string v = std::to_string(i);
    envois.push_back({"ecrire_stockage", R"({"ecritures":{"k":")" + v + R"("}})", R"({"ecrites":1})"});
    envois.push_back(
        {"plugin:webview|set_webview_zoom", R"({"value":)" + std::to_string(i + 1) + "}", "null"});
    envois.push_back({"lire_stockage", "{}", R"({"cles":{"k":")" + v + R"("},"illisibles":[]})"});
    envois.push_back({"ouvrir_lien", R"({"url":"tel:)" + v + R"("})", "null"});
    zooms.push_back(i + 1);
  }
  // Each pair of requests arrives swapped: the second waits for the first.
  for (std::size_t i = 0; i < envois.size(); i += 2) {
    // Numbers start at 1, so the order of arrival is 2, 1, 4, 3 and so on.
    b.envoyer(envois[i + 1].nom, envois[i + 1].corps, {.sequence = i + 2});
    b.envoyer(envois[i].nom, envois[i].corps, {.sequence = i + 1});
  }
  // The replies are run by this loop on the main thread, which is why `reponses` needs no lock
  // although the worker does half of the commands.
  ASSERT_TRUE(boucle.tourner_jusqu_a([&] { return b.reponses.size() == envois.size(); }));
  for (std::size_t i = 0; i < envois.size(); ++i)
    EXPECT_EQ(b.reponses[i], envois[i].reponse) << i << " " << envois[i].nom;
  // Zooms run from 1 to 100; comparing the whole list checks their order as well as their number.
  EXPECT_EQ(b.fenetre.zooms, zooms);
  EXPECT_EQ(b.systeme.adresses_ouvertes.size(), 100u);
  EXPECT_EQ(b.systeme.adresses_ouvertes.back(), "tel:99");
}

// A disk command that takes long holds neither the main thread nor the
// order: the loop keeps turning, and what was sent after it waits for it.
TEST(Pont, UneCommandeDisqueLongueNeRetientPasLeFilPrincipal) {
  test::BoucleFactice boucle;
  // Declared before the bench, so that the promise and its future are still alive while the bench,
  // and the disk thread using them, are being torn down.
  std::promise<void> libere;
  auto liberee = libere.get_future().share();
  std::thread::id fil_ecriture;
  BancPont b(boucle,
             [&](const commandes::Requete& r, commandes::Contexte& c) -> std::optional<commandes::Reponse> {
               // Only the write is replaced by one that blocks; the other commands sent to this
               // function keep their real behaviour.
               if (r.nom != "ecrire_fichier") return commandes::repartir_commande(r, c);
               fil_ecriture = std::this_thread::get_id();
               // On the main thread this would wait for a release that never comes.
               if (liberee.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
                 return commandes::Reponse(echec("jamais libérée"));
               return commandes::Reponse("null");
             });
  b.envoyer("ecrire_fichier", std::string(1 << 20, 'x'), {.type = "application/octet-stream"});
  b.envoyer("plugin:webview|set_webview_zoom", R"({"value":2})");
  b.envoyer("dossier_existe", R"({"chemin":"/"})");
  // While the write is held, the loop must still turn and nothing may overtake it: neither the
  // zoom, which needs no disk, nor the folder check, which is queued behind both.
  for (int tour = 0; tour < 5; ++tour) {
    boucle.tourner_une_fois();
    EXPECT_TRUE(b.reponses.empty());
    EXPECT_TRUE(b.fenetre.zooms.empty());
  }
  libere.set_value();
  ASSERT_TRUE(boucle.tourner_jusqu_a([&] { return b.reponses.size() == 3; }));
  // Can be read without a lock now: the reply seen above was posted after the worker had set it.
  EXPECT_NE(fil_ecriture, std::this_thread::get_id());
  EXPECT_EQ(b.reponses, (std::vector<Resultat<std::string>>{"null", "null", "true"}));
  EXPECT_EQ(b.fenetre.zooms, std::vector<double>{2});
}

struct CasCorps {
  const char* libelle;
  std::string corps;
  std::optional<std::string> annoncee;  // "-": none
  // How many bytes are delivered before the reader fails; npos for no failure.
  std::size_t echec_apres;
  const char* erreur;  // null: written
};

class CorpsDeLaRequete : public testing::TestWithParam<CasCorps> {};

// A short or failed body must fail the request: written, it would replace a
// good archive with the beginning of one.
TEST_P(CorpsDeLaRequete, UnCorpsIncompletNEstJamaisEcrit) {
  const auto& c = GetParam();
  test::DossierTemporaire d;
  test::ecrire_fichier_test(d / "a.zip", "ancienne archive");
  BancPont b;
  b.envoyer("ecrire_fichier", c.corps,
            {.type = "application/octet-stream",
             .entetes = {{"x-orv-chemin", (d / "a.zip").string()}},
             .annoncee = c.annoncee,
             .echec_lecture_apres = c.echec_apres});
  ASSERT_EQ(b.reponses.size(), 1u) << c.libelle;
  if (c.erreur) {
    EXPECT_EQ(b.reponses[0].error(), c.erreur) << c.libelle;
    // The error alone is not enough: the former archive must still be whole after the refusal.
    EXPECT_EQ(test::lire_fichier(d / "a.zip"), "ancienne archive") << c.libelle;
  } else {
    EXPECT_EQ(b.reponses[0], "null") << c.libelle;
    EXPECT_EQ(test::lire_fichier(d / "a.zip"), c.corps) << c.libelle;
  }
  // Whatever the outcome, nothing may be left beside the archive, such as a partly written file.
  EXPECT_EQ(test::lister(d.chemin()), std::vector<std::string>{"a.zip"}) << c.libelle;
}

// The length announced is compared with what was received in both directions: 8 bytes for 16
// announced is too short, 16 for 4 too long. "8 octets" is refused since the whole text must be a
// number. An empty body announced as 0 is valid and writes an empty file. In the last case 16
// bytes are announced and the reader breaks after 7.
INSTANTIATE_TEST_SUITE_P(
    Cas, CorpsDeLaRequete,
    testing::Values(CasCorps{"complet", "nouvelle archive", std::nullopt, std::string::npos, nullptr},
                    CasCorps{"vide", "", std::nullopt, std::string::npos, nullptr},
                    CasCorps{"sans longueur annoncée", "nouvelle", "-", std::string::npos,
                             "corps de la requête sans longueur annoncée"},
                    CasCorps{"longueur illisible", "nouvelle", "8 octets", std::string::npos,
                             "corps de la requête sans longueur annoncée"},
                    CasCorps{"court", "nouvelle", "16", std::string::npos,
                             "corps de la requête incomplet : 8 octets reçus sur 16 annoncés"},
                    CasCorps{"rien reçu", "", "16", std::string::npos,
                             "corps de la requête incomplet : 0 octets reçus sur 16 annoncés"},
                    CasCorps{"plus long", "nouvelle archive", "4", std::string::npos,
                             "corps de la requête plus long qu'annoncé (4 octets)"},
                    CasCorps{"lecture en échec", "nouvelle archive", std::nullopt, 7,
                             "corps de la requête illisible : Connexion interrompue"}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(Pont, UneExceptionDevientUneReponseDErreurEtLeProgrammeContinue) {
  BancPont b;
  int appels = 0;
  // Changed before the second Pont is built below, which is the one that gets this function; the
  // bench's own `pont` is not used in this test.
  b.moyens.repartir = [&](const commandes::Requete& r,
                          commandes::Contexte& c) -> std::optional<commandes::Reponse> {
    ++appels;
    if (r.nom == "epuise") throw std::bad_alloc();
    // Not a std::exception, so there is no text to add and the reply is the bare "erreur interne".
    if (r.nom == "bizarre") throw 42;
    return commandes::repartir_commande(r, c);
  };
  Pont pont{config::permissions(),
            b.systeme,
            [](std::string_view) { return nullptr; },
            [](std::chrono::milliseconds, std::function<void()>) {},
            "/__pont/",
            b.moyens};
  // The token the next nouvelle_page will draw. The bench has already taken "jeton-1", so this is
  // "jeton-2"; it has to be worked out before the call, which advances the counter.
  const std::string jeton = "jeton-" + std::to_string(b.tirages + 1);
  pont.nouvelle_page();
  std::vector<Resultat<std::string>> reponses;
  int n = 0;
  for (const char* nom : {"epuise", "bizarre", "dossier_existe"}) {
    plateforme::RequetePont r;
    r.nom = nom;
    r.type_contenu = "application/json";
    // The length is fixed because the body is the same each time: {"chemin":"/"} is 14 bytes.
    r.entetes = {{"x-orv-jeton", jeton}, {"x-orv-sequence", std::to_string(++n)}, {"x-orv-longueur", "14"}};
    r.lire_corps = lecteur(R"({"chemin":"/"})");
    r.repondre = [&](Resultat<std::string> rep) { reponses.push_back(std::move(rep)); };
    pont.recevoir(std::move(r));
  }
  ASSERT_EQ(reponses.size(), 3u);
  EXPECT_EQ(reponses[0].error(), "erreur interne : std::bad_alloc");
  EXPECT_EQ(reponses[1].error(), "erreur interne");
  // The third request is served as usual: the two exceptions blocked neither the sequence nor the
  // bridge.
  EXPECT_EQ(reponses[2], "true");
  EXPECT_EQ(appels, 3);
}

TEST(Pont, CheminInitialDesDialogues) {
  test::DossierTemporaire d;
  BancPont b;
  // Longer than the system allows: the folder test once threw, ending the program.
  const std::string long_ = "/" + std::string(5000, 'x');
  b.envoyer("plugin:dialog|open", R"({"directory":true,"defaultPath":")" + long_ + R"("})");
  b.envoyer("plugin:dialog|open", R"({"defaultPath":")" + d.chemin().string() + R"("})");
  b.envoyer("plugin:dialog|save", R"({"defaultPath":")" + (d / "sous" / "a.json").string() + R"("})");
  b.envoyer("plugin:dialog|save", R"({"defaultPath":")" + (d / "b.zip").string() + R"("})");
  b.envoyer("plugin:dialog|save", R"({"defaultPath":")" + long_ + R"(/c.zip"})");
  b.envoyer("plugin:dialog|open", R"({"defaultPath":")" + d.chemin().string() + R"(\u0000/x"})");
  ASSERT_EQ(b.reponses.size(), 6u);
  // Three open requests were sent but two dialogs shown: the path with the zero character was
  // refused before reaching the window.
  ASSERT_EQ(b.fenetre.ouvertures.size(), 2u);
  // An unusable starting folder does not prevent the dialog; it just opens without one.
  EXPECT_EQ(b.fenetre.ouvertures[0].dossier_initial, std::nullopt);
  EXPECT_EQ(b.fenetre.ouvertures[1].dossier_initial, d.chemin());
  ASSERT_EQ(b.fenetre.enregistrements.size(), 3u);
  // A missing folder is no starting place; the name is kept.
  EXPECT_EQ(b.fenetre.enregistrements[0].dossier_initial, std::nullopt);
  EXPECT_EQ(b.fenetre.enregistrements[0].nom_initial, "a.json");
  EXPECT_EQ(b.fenetre.enregistrements[1].dossier_initial, d.chemin());
  EXPECT_EQ(b.fenetre.enregistrements[1].nom_initial, "b.zip");
  EXPECT_EQ(b.fenetre.enregistrements[2].dossier_initial, std::nullopt);
  EXPECT_EQ(b.reponses[5].error(), "chemin refusé : il contient un caractère nul");
}

TEST(Pont, EcritureTexteAvecNulRefusee) {
  test::DossierTemporaire d;
  fs::create_directory(d / "maison");
  BancPont b;
  b.systeme.dossiers[plateforme::DossierConnu::Personnel] = d / "maison";
  // A folder outside home, a NUL, then a way back under home: the scope saw
  // the whole text, the write opened the text before the NUL.
  const std::string chemin = (d / "dehors.json").string() + "\\u0000/../maison/x.json";
  b.envoyer("plugin:fs|write_text_file", R"({"path":")" + chemin + R"(","contents":"{}"})");
  ASSERT_EQ(b.reponses.size(), 1u);
  EXPECT_EQ(b.reponses[0].error(), "chemin refusé : il contient un caractère nul");
  // Neither reading of the path may leave a file: not "dehors.json" beside the personal folder,
  // nor "x.json" inside it.
  EXPECT_EQ(test::lister(d.chemin()), std::vector<std::string>{"maison"});
  EXPECT_TRUE(test::lister(d / "maison").empty());
}

}  // namespace
}  // namespace orv::shell
