/*
 * Checks the commands that open links, pass the folder state to the menu and write raw bytes to
 * disk, mostly by way of repartir_commande. A request is built from JSON, or from raw bytes plus a
 * header, and dispatched with a context over a fake system. It is then judged by its reply and by
 * what it leaves behind: addresses recorded by the fake, calls received by the menu callback, or
 * files in a temporary folder. A reply has two layers: an empty optional for an unknown command
 * name, otherwise either JSON text or an error message.
 */
#include "commandes/commandes_coquille.hpp"

#include <gtest/gtest.h>

#include "commandes/repartir_commande.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::SystemeFactice;

struct BancCoquille {
  SystemeFactice systeme;
  // Must stay declared after systeme, because members are initialised in declaration order and the
  // context is built on it. Tests change systeme afterwards and the commands see the change. The
  // callback that takes a duration returns at once, so nothing waits.
  Contexte contexte{systeme, nullptr, [](std::chrono::milliseconds) {}};

  // Reads the body as JSON under the given command name and dispatches it. The outer optional is
  // kept in the result so that a test can tell "no such command" from "the command failed".
  std::optional<Reponse> json(std::string nom, std::string_view corps) {
    auto r = lire_requete_json(std::move(nom), corps);
    EXPECT_TRUE(r);
    return repartir_commande(*r, contexte);
  }
};

TEST(RepartirCommande, LesNomsSontComparesExactement) {
  BancCoquille b;
  // A plural, a capital initial, an empty name and full capitals: each is close to ouvrir_lien,
  // and none may reach it.
  for (const char* nom : {"ouvrir_liens", "Ouvrir_lien", "", "OUVRIR_LIEN"})
    EXPECT_FALSE(b.json(nom, R"({"url":"https://a.fr"})")) << nom;
  EXPECT_TRUE(b.systeme.adresses_ouvertes.empty());
  EXPECT_EQ(texte_commande_introuvable("ouvrir_liens"), "Command ouvrir_liens not found");
}

// The space, the question mark and the accented letter must arrive unescaped and unnormalised,
// byte for byte as sent.
TEST(OuvrirLien, TransmetLAdresseTelleQuelle) {
  BancCoquille b;
  auto r = b.json("ouvrir_lien", R"({"url":"https://exemple.fr/a b?x=é"})");
  // The left operand asks whether the command exists, the right one whether it succeeded; only
  // then may **r be read as the reply text.
  ASSERT_TRUE(r && *r);
  EXPECT_EQ(**r, "null");
  EXPECT_EQ(b.systeme.adresses_ouvertes, std::vector<std::string>{"https://exemple.fr/a b?x=é"});
}

TEST(OuvrirLien, ErreurDeLOuvreurEtSchemasRefuses) {
  BancCoquille b;
  b.systeme.erreur_ouverture = "Aucune application pour ce lien";
  auto r = b.json("ouvrir_lien", R"({"url":"mailto:a@b.fr"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error(), "Aucune application pour ce lien");
  // The simulated failure has to go, or the refusals below could come from the opener instead of
  // the address check.
  b.systeme.erreur_ouverture.clear();
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "smb://x/y", "http:x", "tel:"}) {
    // The address is spliced in without escaping, which works because none of these strings holds
    // a quote or a backslash.
    auto refus = b.json("ouvrir_lien", std::string(R"({"url":")") + url + "\"}");
    ASSERT_TRUE(refus);
    EXPECT_FALSE(*refus) << url;
  }
  // Covers the failed mailto: above as well as the refused addresses: neither may be recorded as
  // opened.
  EXPECT_TRUE(b.systeme.adresses_ouvertes.empty());
  // The scheme is matched without regard to case. The next line is the counterpart of the bare
  // "tel:" refused above: a number after the colon makes it acceptable.
  EXPECT_TRUE(adresse_ouvrable("HTTPS://a.fr"));
  EXPECT_TRUE(adresse_ouvrable("tel:+33102030405"));
}

// The opener would stop at a NUL and open "https://x"; no control character
// belongs in a link, mail headers slipped into a mailto: address included.
TEST(OuvrirLien, UnCaractereDeControleEstRefuse) {
  BancCoquille b;
  for (const char* url : {R"(https://x\u0000y)", R"(https://x\ty)", R"(https://x\u007fy)",
                          R"(https://x\u0085y)", R"(mailto:a@b.fr\r\nBcc: c@d.fr)", R"(tel:\u001b0102)"}) {
    auto r = b.json("ouvrir_lien", std::string(R"({"url":")") + url + "\"}");
    ASSERT_TRUE(r);
    // Fatal, unlike the neighbouring checks, because the next line reads error(), which exists
    // only on a failed reply.
    ASSERT_FALSE(*r) << url;
    EXPECT_EQ(r->error(), "adresse refusée : elle contient un caractère de contrôle") << url;
  }
  EXPECT_TRUE(b.systeme.adresses_ouvertes.empty());
}

TEST(MenuDossierOuvert, SansMenuEtMauvaisArguments) {
  BancCoquille b;
  // Argument errors come before the menu check: no menu callback is set here, yet the missing key
  // is what gets reported.
  auto absent = b.json("menu_dossier_ouvert", "{}");
  EXPECT_EQ(absent->error(), "command menu_dossier_ouvert missing required key ouvert");
  auto nombre = b.json("menu_dossier_ouvert", R"({"ouvert":1})");
  EXPECT_FALSE(*nombre);
  auto avant_menu = b.json("menu_dossier_ouvert", R"({"ouvert":true})");
  EXPECT_EQ(avant_menu->error(), "le menu n'est pas encore prêt");
}

TEST(MenuDossierOuvert, PasseLEtatAuMenuEtRendSonEchec) {
  BancCoquille b;
  std::vector<bool> recus;
  bool casse = false;
  // The return type is spelled out because the two return statements could not be deduced to one
  // type. Capturing by reference lets the test switch casse on later, without installing another
  // callback.
  b.contexte.menu_dossier_ouvert = [&](bool ouvert) -> Resultat<void> {
    recus.push_back(ouvert);
    if (casse) return echec("élément de menu introuvable");
    return {};
  };
  auto ouvert = b.json("menu_dossier_ouvert", R"({"ouvert":true})");
  ASSERT_TRUE(ouvert && *ouvert);
  EXPECT_EQ(**ouvert, "null");
  auto ferme = b.json("menu_dossier_ouvert", R"({"ouvert":false})");
  ASSERT_TRUE(ferme && *ferme);
  casse = true;
  auto rate = b.json("menu_dossier_ouvert", R"({"ouvert":true})");
  EXPECT_EQ(rate->error(), "élément de menu introuvable");
  // The third entry is the call that failed: the state is recorded before casse is looked at, so
  // this proves the callback was reached and not skipped.
  EXPECT_EQ(recus, (std::vector<bool>{true, false, true}));
}

// --- ecrire_fichier

struct CasEcriture {
  const char* libelle;
  std::optional<std::string> entete;  // relative to the temporary folder when it starts with "@"
  // True sends the bytes "contenu" as a raw body; false sends a small JSON object, which the
  // command must refuse.
  bool brut;
  const char* attendu;  // error text, or nullptr for success
};

class EcrireFichier : public testing::TestWithParam<CasEcriture> {};

// Percent-encodes each byte except ASCII letters, digits and the listed marks, the same set that
// JavaScript's encodeURIComponent leaves alone. UTF-8 is handled byte by byte, so "é" becomes
// "%C3%A9".
std::string encoder_composant(std::string_view s) {
  static const char* hexa = "0123456789ABCDEF";
  std::string r;
  // Unsigned matters: a negative char would be invalid for std::isalnum and would give a negative
  // index into hexa.
  for (unsigned char c : s) {
    if (std::isalnum(c) || std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos)
      r.push_back(static_cast<char>(c));
    else {
      r.push_back('%');
      // High half first: "/" is 0x2F, so 2 then 15 select "2" and "F", giving "%2F".
      r.push_back(hexa[c >> 4]);
      r.push_back(hexa[c & 15]);
    }
  }
  return r;
}

TEST_P(EcrireFichier, DecodageDeLaRequete) {
  const auto& c = GetParam();
  DossierTemporaire d;
  BancCoquille b;
  Requete r;
  if (c.brut)
    r = requete_brute("ecrire_fichier", "contenu");
  else
    r = *lire_requete_json("ecrire_fichier", R"({"a":1})");
  // No value means the header is not added at all. An empty string still adds it, and the two lead
  // to different errors.
  if (c.entete) {
    std::string v = *c.entete;
    // Only the folder part is encoded; the rest of the entry is appended as written, so that
    // broken escapes reach the decoder intact. With a folder /tmp/x, "@a%20b.zip" becomes
    // "%2Ftmp%2Fx%2Fa%20b.zip".
    if (!v.empty() && v[0] == '@') v = encoder_composant((d.chemin().string() + "/")) + v.substr(1);
    r.ajouter_entete("X-Orv-Chemin", v);
  }
  auto rep = repartir_commande(r, b.contexte);
  ASSERT_TRUE(rep);
  if (c.attendu) {
    ASSERT_FALSE(*rep) << c.libelle;
    EXPECT_EQ(rep->error(), c.attendu) << c.libelle;
    // A refusal must leave no trace, not even a temporary file.
    EXPECT_TRUE(test::lister(d.chemin()).empty()) << c.libelle;
    // Nothing beside the folder the tests run in, either.
    for (const char* relatif : {"orv-relatif.zip", "../orv-relatif.zip", "fichier.ecriture-tmp"})
      EXPECT_FALSE(fs::exists(relatif)) << c.libelle;
  } else {
    ASSERT_TRUE(*rep) << c.libelle << ": " << rep->error();
    EXPECT_EQ(**rep, "null");
  }
}

// The tests are named by index because labels with spaces, accents or "%" are not valid GoogleTest
// names; the label is printed by the assertions instead. The first case is wrong in two ways, no
// header and a JSON body, and pins down that the path is reported first.
INSTANTIATE_TEST_SUITE_P(
    Cas, EcrireFichier,
    testing::Values(
        CasEcriture{"sans en-tête, corps JSON", std::nullopt, false, "chemin absent de la requête"},
        CasEcriture{"sans en-tête", std::nullopt, true, "chemin absent de la requête"},
        CasEcriture{"caractère non ASCII brut", "@\xc3\xa9t\xc3\xa9.zip", true,
                    "failed to convert header to a str"},
        CasEcriture{"caractère de contrôle", "@a\x01.zip", true, "failed to convert header to a str"},
        CasEcriture{"DEL", "@a\x7f.zip", true, "failed to convert header to a str"},
        CasEcriture{"se termine par %", "@a.zip%", true, "chemin mal encodé"},
        CasEcriture{"se termine par %4", "@a.zip%4", true, "chemin mal encodé"},
        CasEcriture{"%G1", "@a%G1.zip", true, "chemin mal encodé"},
        CasEcriture{"%FF", "@a%FF.zip", true, "chemin non UTF-8"},
        CasEcriture{"%E9 seul", "@%E9t%E9.zip", true, "chemin non UTF-8"},
        CasEcriture{"corps JSON", "@a.zip", false,
                    "le contenu doit être transmis en octets bruts, pas en JSON"},
        CasEcriture{"dossier absent", "@absent%2Fa.zip", true, "No such file or directory (os error 2)"},
        CasEcriture{"%00", "@a.zip%00%2F..%2Fb.zip", true, "chemin refusé : il contient un caractère nul"},
        CasEcriture{"chemin relatif", "orv-relatif.zip", true, "chemin refusé : il doit être absolu"},
        CasEcriture{"chemin relatif remontant", "..%2Forv-relatif.zip", true,
                    "chemin refusé : il doit être absolu"},
        CasEcriture{"chemin vide", "", true, "chemin refusé : il doit être absolu"},
        CasEcriture{"nom de plus de 255 octets", "@" + std::string(256, 'a') + ".zip", true,
                    "chemin refusé : l'un de ses noms dépasse 255 octets"},
        CasEcriture{"chemin de plus de 4096 octets",
                    [] {
                      std::string v = "@";
                      // Each round adds 93 characters that decode to 91 bytes, so 50 rounds give
                      // 4550 bytes, above 4096. Names of 90 bytes stay under the 255 limit,
                      // leaving the total length as the reason for refusal.
                      for (int i = 0; i < 50; ++i) v += std::string(90, 'a') + "%2F";
                      return v + "a.zip";
                    }(),
                    true, "chemin refusé : il dépasse 4096 octets"},
        CasEcriture{"réussite", "@a%20b.zip", true, nullptr}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

// Hex digits are accepted in either case, and "+" stays a plus sign, not a space as in form
// encoding.
TEST(EcrireFichier, DecodeLesEchappementsEtGardeLePlus) {
  DossierTemporaire d;
  BancCoquille b;
  const std::string prefixe = encoder_composant(d.chemin().string() + "/");
  for (const auto& [entete, nom] : std::vector<std::pair<std::string, std::string>>{
           {"Mes%20sauvegardes%3a%5Cb.zip", "Mes sauvegardes:\\b.zip"},
           {"%C3%A9t%C3%a9.zip", "été.zip"},
           {"a+b.zip", "a+b.zip"}}) {
    // The body repeats the expected name, so content that landed in another iteration's file would
    // show.
    Requete r = requete_brute("ecrire_fichier", "octets " + nom);
    r.ajouter_entete("x-orv-chemin", prefixe + entete);
    auto rep = repartir_commande(r, b.contexte);
    ASSERT_TRUE(rep && *rep) << entete << ": " << rep->error();
    EXPECT_EQ(test::lire_fichier(d / nom), "octets " + nom);
  }
  // Replacing an existing file, and an empty body.
  Requete vide = requete_brute("ecrire_fichier", "");
  // "%2B" decodes to "+", so this targets the a+b.zip written by the last round of the loop. The
  // size of zero then proves that the old content is gone.
  vide.ajouter_entete("x-orv-chemin", prefixe + "a%2Bb.zip");
  ASSERT_TRUE(*repartir_commande(vide, b.contexte));
  EXPECT_EQ(fs::file_size(d / "a+b.zip"), 0u);
}

// An archive holds whole records: a new one is the user's alone, whatever the
// user's usual mask; one the user opened to others keeps its permissions.
TEST(EcrireFichier, UneArchiveCreeeEstPrivee) {
  DossierTemporaire d;
  BancCoquille b;
  // Under this mask an ordinary creation with mode 0666 would give 0644, so the 0600 expected
  // below has to come from the command itself.
  test::MasqueCreation masque(022);
  auto ecrire = [&](const std::string& nom) {
    Requete r = requete_brute("ecrire_fichier", "archive");
    r.ajouter_entete("x-orv-chemin", encoder_composant((d / nom).string()));
    auto rep = repartir_commande(r, b.contexte);
    ASSERT_TRUE(rep && *rep) << nom;
  };
  ecrire("a__d_1__2024-03-05_18h02m09.zip");
  EXPECT_EQ(test::droits(d / "a__d_1__2024-03-05_18h02m09.zip"), 0600u);
  test::ecrire_fichier_test(d / "partage.zip", "ancien");
  // 0640 differs from both 0600 and 0644, so neither default can pass for kept permissions.
  fs::permissions(d / "partage.zip", fs::perms(0640));
  ecrire("partage.zip");
  EXPECT_EQ(test::droits(d / "partage.zip"), 0640u);
}

TEST(EcrireFichier, RetireLesTemporairesPerimesDuDossier) {
  DossierTemporaire d;
  BancCoquille b;
  const auto maintenant = std::chrono::system_clock::now();
  // The fake clock is set to the very instant the ages are counted from, so the 11 minutes and the
  // 1 minute do not drift while the test runs.
  b.systeme.horloge = maintenant;
  // Leftovers of writes cut short: one stale (11 minutes), one that may still be under way.
  for (const auto& [nom, age] : std::vector<std::pair<std::string, std::chrono::minutes>>{
           {"ancien.zip.ecriture-tmp", std::chrono::minutes(11)},
           {"recent.zip.ecriture-tmp", std::chrono::minutes(1)}}) {
    test::ecrire_fichier_test(d / nom, "moitié");
    fs::last_write_time(d / nom, std::chrono::file_clock::from_sys(maintenant - age));
  }
  Requete r = requete_brute("ecrire_fichier", "archive");
  r.ajouter_entete("x-orv-chemin", encoder_composant((d / "neuf.zip").string()));
  // Writing an unrelated archive is enough to trigger the purge of its folder; no separate command
  // is called.
  ASSERT_TRUE(*repartir_commande(r, b.contexte));
  EXPECT_EQ(test::lire_fichier(d / "neuf.zip"), "archive");
  EXPECT_FALSE(fs::exists(d / "ancien.zip.ecriture-tmp"));
  EXPECT_TRUE(fs::exists(d / "recent.zip.ecriture-tmp"));
}

// A "%" must be followed by two hex digits, otherwise there is no result at all. In "%%41" the
// first "%" is followed by "%4", so the valid escape after it does not save the string.
TEST(DecoderPourcent, Table) {
  EXPECT_EQ(decoder_pourcent("%43%3A%5CA%5Cb.zip"), "C:\\A\\b.zip");
  EXPECT_EQ(decoder_pourcent("%3a"), ":");
  EXPECT_EQ(decoder_pourcent(""), "");
  EXPECT_EQ(decoder_pourcent("%"), std::nullopt);
  EXPECT_EQ(decoder_pourcent("%%41"), std::nullopt);
}

}  // namespace
}  // namespace orv::commandes
