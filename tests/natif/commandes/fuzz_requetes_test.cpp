// Seeded fuzzing of what the page sends the native side. The request reader
// is checked against the general JSON reader on damaged bodies (its fast path
// for byte arrays must agree with it in every case); then every command of the
// table gets hostile arguments (wrong types, "..", absolute paths, links, NUL
// bytes, over-long names, deep nesting, damaged bodies) inside a sandbox with
// a folder beside it that nothing may touch. ORV_FUZZ_CAS sets the number of
// cases (a thousand by default), ORV_FUZZ_GRAINE the seed, and ORV_FUZZ_RAPPORT
// names a file that receives one line of figures per target.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>

#include "coffre/noms.hpp"
#include "commandes/repartir_commande.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/systeme_factice.hpp"

namespace orv::commandes {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Hasard = std::mt19937_64;

std::uint64_t reglage(const char* nom, std::uint64_t defaut) {
  const char* v = std::getenv(nom);
  if (!v || !*v) return defaut;
  const auto n = std::strtoull(v, nullptr, 10);
  return n > 0 ? n : defaut;
}

std::size_t entier(Hasard& h, std::size_t n) {
  return n == 0 ? 0 : static_cast<std::size_t>(h() % n);
}
template <class T>
const T& choix(Hasard& h, const std::vector<T>& v) {
  return v[entier(h, v.size())];
}

// The figures of one target, in the shape the long-run script prints.
struct Bilan {
  explicit Bilan(std::string nom) : cible(std::move(nom)) {}
  std::string cible;
  std::size_t cas = 0, acceptes = 0, refuses = 0, plantages = 0, blocages = 0, refus_vides = 0, evasions = 0,
              instables = 0;
  double pire = 0;
  std::vector<std::string> exemples;

  void noter(std::size_t numero, const std::string& texte) {
    if (exemples.size() < 8)
      exemples.push_back("cas " + std::to_string(numero) + " : " + texte.substr(0, 400));
  }
  std::size_t fautes() const { return plantages + blocages + refus_vides + evasions + instables; }
  void rapporter() const {
    const char* fichier = std::getenv("ORV_FUZZ_RAPPORT");
    if (!fichier || !*fichier) return;
    json ligne = {
        {"cible", cible},         {"cas", cas},           {"acceptes", acceptes},      {"refuses", refuses},
        {"plantages", plantages}, {"blocages", blocages}, {"refusVides", refus_vides}, {"evasions", evasions},
        {"instables", instables}, {"pire", pire},         {"exemples", exemples}};
    std::ofstream(fichier, std::ios::app)
        << ligne.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
  }
};

// Runs one case, timed; an exception is a crash, a case over a second a hang.
// The time is the processor's, spent by this program: on a machine shared by
// many builds the clock on the wall says more about the others than about it.
template <class Cas>
void essayer(Bilan& b, std::size_t numero, Cas&& cas) {
  const std::clock_t debut = std::clock();
  try {
    cas();
  } catch (const std::exception& e) {
    ++b.plantages;
    b.noter(numero, std::string("exception : ") + e.what());
  } catch (...) {
    ++b.plantages;
    b.noter(numero, "exception inconnue");
  }
  const double ms = 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  b.pire = std::max(b.pire, ms);
  if (ms > 1000) {
    ++b.blocages;
    b.noter(numero, std::to_string(static_cast<long>(ms)) + " ms");
  }
}

// One byte-level damage: flips, a byte set, a cut, bytes added, a slice repeated or removed, bad UTF-8.
std::string muter_octets(Hasard& h, std::string s) {
  const std::size_t n = s.size();
  auto position = [&] { return entier(h, std::max<std::size_t>(n, 1)); };
  switch (entier(h, 7)) {
    case 0:
      for (std::size_t k = 1 + entier(h, 6); k > 0 && n > 0; --k)
        s[position()] ^= static_cast<char>(1 << entier(h, 8));
      return s;
    case 1:
      for (std::size_t k = 1 + entier(h, 3); k > 0 && n > 0; --k)
        s[position()] =
            choix(h, std::vector<char>{'\0', '"', '[', ']', '{', '}', ',', ':', '\\', '-', '9', '\xff'});
      return s;
    case 2:
      return s.substr(0, position());
    case 3: {
      std::string ajout(1 + entier(h, 32), '\0');
      for (char& c : ajout) c = static_cast<char>(entier(h, 256));
      return s + ajout;
    }
    case 4: {
      const std::size_t debut = position();
      const std::size_t longueur = std::min(n - std::min(debut, n), 1 + entier(h, 64));
      return s.substr(0, debut + longueur) + s.substr(std::min(debut, n), longueur) +
             s.substr(std::min(debut + longueur, n));
    }
    case 5: {
      const std::size_t debut = std::min(position(), n);
      return s.substr(0, debut) + s.substr(std::min(n, debut + 1 + entier(h, 16)));
    }
    default: {
      const std::size_t debut = std::min(position(), n);
      return s.substr(0, debut) +
             choix(h, std::vector<std::string>{"\xc0\x80", "\xed\xa0\x80", "\xff", "\xe2\x82", "\\ud800",
                                               "\\u0000"}) +
             s.substr(debut);
    }
  }
}

std::string profond(std::size_t n) {
  return std::string(n, '[') + std::string(n, ']');
}

// ---------------------------------------------------------------------------
// The request reader against the general reader

// What the reader must make of a body, by the general reader: the arguments
// with a top-level "octets" array set to null, and that array's bytes or the
// reason it holds none.
struct Attendu {
  json arguments;
  std::optional<std::vector<std::uint8_t>> octets;
  bool octets_refuses = false;
};

std::optional<Attendu> lire_en_reference(const std::string& corps) {
  json dom = json::parse(corps, nullptr, false);
  if (dom.is_discarded()) return std::nullopt;
  // Moved, not copied: a copy of a deeply nested value recurses.
  Attendu a{std::move(dom), std::nullopt, false};
  if (a.arguments.is_object()) {
    auto it = a.arguments.find("octets");
    if (it != a.arguments.end() && it->is_array()) {
      std::vector<std::uint8_t> octets;
      for (const auto& e : *it) {
        const bool octet =
            (e.is_number_unsigned() && e.get<std::uint64_t>() <= 255) ||
            (e.is_number_integer() && e.get<std::int64_t>() >= 0 && e.get<std::int64_t>() <= 255);
        if (!octet) {
          a.octets_refuses = true;
          break;
        }
        octets.push_back(static_cast<std::uint8_t>(e.get<std::int64_t>()));
      }
      if (!a.octets_refuses) a.octets = std::move(octets);
      a.arguments["octets"] = nullptr;
    }
  }
  return a;
}

bool tres_profond(std::string_view corps) {
  int profondeur = 0, plus = 0;
  for (char c : corps) {
    profondeur += (c == '[' || c == '{') - (c == ']' || c == '}');
    plus = std::max(plus, profondeur);
  }
  return plus > 500;
}

const std::vector<std::string> kCorpsValides = {
    R"({"sousDossier":"k","nom":"a.pdf","octets":[1,2,255,0,37],"racine":"/tmp/r"})",
    R"({"octets":[ 0 , 10,200 ],"nom":"x"})",
    R"({"octets":[],"a":{"octets":[300]}})",
    R"({"a":"\"octets\":[1]","octets":[7],"b":[{"octets":[1.5]}]})",
    R"({"contenu":"{\"velaune:bac\":\"{\\\"ids\\\":[]}\"}"})",
    R"({"dossier":"/x","prefixe":"p","garderRecentes":3,"garderJours":30})",
    R"({"chemin":"/home/l\u00e9a/Sauvegardes"})",
    R"({"ouvert":true})",
    R"({"octets":[1,-0,2]})",
    R"([{"octets":[1]}])",
};

TEST(FuzzRequetes, LeLecteurDeCorpsSAccordeAvecLeLecteurGeneral) {
  Hasard h(reglage("ORV_FUZZ_GRAINE", 23) * 1000 + 1);
  Bilan b("corps de requête (natif)");
  b.cas = reglage("ORV_FUZZ_CAS", 1000);
  for (std::size_t numero = 0; numero < b.cas; ++numero) {
    std::string corps = choix(h, kCorpsValides);
    if (entier(h, 10) == 0)
      corps.insert(corps.size() - 1, R"(,"p":)" + profond(choix(h, std::vector<std::size_t>{2000, 100000})));
    for (std::size_t k = entier(h, 3); k > 0; --k) corps = muter_octets(h, corps);
    essayer(b, numero, [&] {
      auto lue = lire_requete_json("x", corps);
      auto attendu = lire_en_reference(corps);
      if (lue)
        ++b.acceptes;
      else
        ++b.refuses;
      if (!lue && lue.error().empty()) {
        ++b.refus_vides;
        b.noter(numero, "refus sans texte");
      }
      if (corps.empty()) return;
      if (!attendu) {
        if (lue) {
          ++b.instables;
          b.noter(numero, "lu alors que ce n'est pas du JSON : " + corps);
        }
        return;
      }
      if (!lue) {
        ++b.instables;
        b.noter(numero, "refusé (" + lue.error() + ") : " + corps);
        return;
      }
      // The general reader's comparison walks by recursion: past a few hundred levels only the bytes are
      // compared.
      const bool memes = (tres_profond(corps) || lue->arguments == attendu->arguments) &&
                         lue->octets_json == attendu->octets &&
                         lue->octets_json_erreur.empty() == !attendu->octets_refuses;
      if (!memes) {
        ++b.instables;
        b.noter(numero, "lu autrement que par le lecteur général : " + corps);
      }
    });
  }
  b.rapporter();
  EXPECT_EQ(b.fautes(), 0u) << testing::PrintToString(b.exemples);
  EXPECT_GT(b.acceptes, 0u);
  EXPECT_GT(b.refuses, 0u);
}

// ---------------------------------------------------------------------------
// Every command, hostile arguments, in a sandbox

// The arguments each command reads, so that most cases get past the first check.
const std::map<std::string, std::vector<std::string>> kArguments = {
    {"ouvrir_lien", {"url"}},
    {"chemin_coffre", {"sousDossier", "racine"}},
    {"ouvrir_coffre", {"sousDossier", "racine"}},
    {"lire_stockage", {"prefixes"}},
    {"ecrire_fichier", {}},
    {"dossier_existe", {"chemin"}},
    {"ouvrir_document", {"sousDossier", "nom", "racine"}},
    {"ecrire_stockage", {"ecritures"}},
    {"lire_generation", {"dossier", "fichier"}},
    {"renommer_coffre", {"ancien", "nouveau", "racine"}},
    {"importer_document", {"source", "sousDossier", "nomCible", "racine"}},
    {"retrouver_coffres", {}},
    {"corbeille_document", {"sousDossier", "nom", "racine"}},
    {"lister_generations", {"dossier"}},
    {"elaguer_generations", {"dossier", "prefixe", "garderRecentes", "garderJours"}},
    {"lire_espace_durable", {}},
    {"menu_dossier_ouvert", {"ouvert"}},
    {"lire_document_coffre", {"sousDossier", "nom", "racine"}},
    {"migrer_coffre_par_id", {"id", "cleCible", "ancienLibelle", "racine"}},
    {"retrouver_sauvegardes", {}},
    {"ecrire_espace_durable", {"contenu"}},
    {"ecrire_document_coffre", {"sousDossier", "nom", "octets", "racine"}},
    {"lister_documents_coffre", {"sousDossier", "racine"}},
    {"copier_document_sauvegarde",
     {"sousDossier", "nom", "racine", "racineSauvegarde", "fichierPrecedent", "taillePrecedente",
      "empreintePrecedente"}},
    {"marquer_dossier_sauvegarde", {"chemin"}},
};

// The sandbox: a home with its known folders, a backup folder, and beside
// them a folder no command may change, that a document's link names.
struct BacASable {
  test::DossierTemporaire d;
  test::SystemeFactice systeme;
  fs::path maison = d / "maison", sauvegardes = d / "sauvegardes", dehors = d / "dehors";

  BacASable() { remettre(); }

  void remettre() {
    for (const auto& n : test::lister(d.chemin())) fs::remove_all(d / n);
    fs::create_directories(maison / "Documents" / "ORV Lumesse" / "documents" / "k");
    fs::create_directories(maison / "donnees");
    fs::create_directories(sauvegardes / "documents");
    fs::create_directories(dehors / "sous");
    test::ecrire_fichier_test(dehors / "secret.txt", "secret");
    test::ecrire_fichier_test(sauvegardes / "Lea__d_1__2024-01-02_10h00m00.zip", "PK archive");
    test::ecrire_fichier_test(maison / "Documents" / "ORV Lumesse" / "documents" / "k" / "a.pdf", "%PDF");
    // A document that is a link to a file outside: written over, renamed or
    // binned, it is the link that goes, never the file it names.
    fs::create_symlink(dehors / "secret.txt",
                       maison / "Documents" / "ORV Lumesse" / "documents" / "k" / "lien.pdf");
    systeme.dossiers[plateforme::DossierConnu::Documents] = maison / "Documents";
    systeme.dossiers[plateforme::DossierConnu::DonneesItinerantes] = maison / "donnees";
    systeme.dossiers[plateforme::DossierConnu::Personnel] = maison;
    systeme.horloge = std::chrono::system_clock::now();
  }

  // Every entry of the outside folder, with its content, and the sandbox's own entries.
  std::string empreinte() const {
    std::string e;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dehors, ec), fin; !ec && it != fin; it.increment(ec)) {
      e += it->path().lexically_relative(dehors).string() + "|";
      if (it->is_regular_file(ec)) e += test::lire_fichier(it->path()) + "|";
    }
    for (const auto& n : test::lister(d.chemin())) e += "/" + n;
    return e;
  }
};

std::vector<std::string> noms_hostiles(const BacASable& bac) {
  return {"k",
          "a.pdf",
          "lien.pdf",
          "dehors",
          "..",
          "../..",
          "../../../../dehors/secret.txt",
          "../dehors",
          "a/../../b",
          "..\\..\\dehors",
          ".",
          "",
          " ",
          "\xc2\xa0.",
          ". .",
          std::string(300, 'n') + ".pdf",
          std::string(5000, 'x'),
          "\xc3\xa9t\xc3\xa9.pdf",
          "k/lien.pdf",
          "dehors/secret.txt",
          (bac.dehors / "secret.txt").string(),
          bac.dehors.string(),
          "/",
          "~",
          "CON",
          "nul\x01.pdf",
          std::string("a\0b", 3),
          "Lea__d_1__2024-01-02_10h00m00.zip",
          "\xef\xbb\xbf"};
}

std::vector<std::string> racines(const BacASable& bac) {
  return {(bac.maison / "Documents" / "ORV Lumesse" / "documents").string(),
          (bac.sauvegardes / "documents").string(),
          (bac.maison / "Documents" / "autre racine").string(),
          std::string(5000, '/'),
          (bac.maison / "Documents").string() + std::string("\0/x", 3),
          " " + (bac.sauvegardes / "documents").string() + " "};
}

// Whether a body that reads as JSON names, under the keys of folders and files
// the user chose, only what the undamaged arguments named.
bool dossiers_connus(const std::string& corps, const json& args) {
  json lu = json::parse(corps, nullptr, false);
  if (lu.is_discarded() || !lu.is_object()) return true;
  for (const char* cle : {"racine", "racineSauvegarde", "dossier", "chemin", "source"}) {
    auto it = lu.find(cle);
    if (it == lu.end() || !it->is_string()) continue;
    auto avant = args.find(cle);
    if (avant == args.end() || *avant != *it) return false;
  }
  return true;
}

json valeur_hostile(Hasard& h, const BacASable& bac, const std::string& cle) {
  switch (entier(h, 12)) {
    case 0:
      return choix(h, std::vector<json>{nullptr, true, 12, -1, 1.5, json::array(), json::object(),
                                        json::array({"a"})});
    case 1:
      return 18446744073709551615ull;
    default:
      break;
  }
  if (cle == "racine" || cle == "racineSauvegarde") return choix(h, racines(bac));
  if (cle == "dossier" || cle == "chemin")
    return choix(
        h, std::vector<std::string>{bac.sauvegardes.string(), bac.sauvegardes.string() + "/./documents/..",
                                    bac.sauvegardes.string() + "/documents/k", "", "relative",
                                    std::string(5000, 'x'), bac.sauvegardes.string() + std::string("\0", 1)});
  if (cle == "source")
    return choix(
        h, std::vector<std::string>{(bac.dehors / "secret.txt").string(), bac.dehors.string(), "/dev/zero",
                                    "/proc/self/mem", "", (bac.maison / "absent.pdf").string()});
  if (cle == "garderRecentes" || cle == "garderJours" || cle == "taillePrecedente" ||
      cle == "empreintePrecedente")
    return choix(h, std::vector<json>{0, 1, 3, 1000000, -5, "3"});
  if (cle == "ouvert") return entier(h, 2) == 0;
  if (cle == "url")
    return choix(h,
                 std::vector<std::string>{"https://exemple.fr", "file:///etc/passwd", "javascript:alert(1)",
                                          "mailto:a@b.fr", "tel:+33", std::string(10000, 'h'), ""});
  if (cle == "octets")
    return choix(h, std::vector<json>{json::array({1, 2, 3}), json::array({256}), json::array({-1}),
                                      json::array(), json::array({1.5}), "AQID"});
  if (cle == "prefixes")
    return choix(
        h, std::vector<json>{json::array({"velaune:"}), json::array({""}), json::array({"../", 1}), "vl_"});
  if (cle == "ecritures") {
    // Keys the store must keep inside its folder, whatever they hold.
    json ecritures = json::object();
    for (std::size_t k = entier(h, 4); k > 0; --k)
      ecritures[choix(h, noms_hostiles(bac))] = choix(h, std::vector<json>{"{}", nullptr, "", 1});
    return ecritures;
  }
  if (cle == "contenu")
    return choix(h, std::vector<std::string>{"{}", "", "{\"velaune:bac\":1}", "pas du json",
                                             std::string(100000, '{')});
  return choix(h, noms_hostiles(bac));
}

TEST(FuzzRequetes, ChaqueCommandeRepondEtNeSortPasDeSonDossier) {
  Hasard h(reglage("ORV_FUZZ_GRAINE", 23) * 1000 + 2);
  Bilan b("requêtes des commandes (natif)");
  b.cas = reglage("ORV_FUZZ_CAS", 1000);
  BacASable bac;
  Contexte contexte{bac.systeme, nullptr, [](std::chrono::milliseconds) {}};
  const std::string reference = bac.empreinte();
  const auto table = table_commandes();
  std::vector<std::string> cles_connues;
  for (const auto& [_, cles] : kArguments) cles_connues.insert(cles_connues.end(), cles.begin(), cles.end());
  cles_connues.push_back("__proto__");
  for (std::size_t numero = 0; numero < b.cas; ++numero) {
    if (numero % 250 == 249) bac.remettre();
    const Commande& commande = table[entier(h, table.size())];
    const std::string nom(commande.nom);
    json args = json::object();
    if (entier(h, 10) < 8)
      for (const auto& cle : kArguments.at(nom)) args[cle] = valeur_hostile(h, bac, cle);
    for (std::size_t k = entier(h, 3); k > 0; --k) {
      const std::string& cle = choix(h, cles_connues);
      args[cle] = valeur_hostile(h, bac, cle);
    }
    std::string corps = args.dump();
    if (entier(h, 12) == 0)
      corps.insert(corps.size() - 1, std::string(args.empty() ? "" : ",") + "\"p\":" + profond(100000));
    if (entier(h, 5) == 0) {
      // A damaged body that still reads must not name another folder than the
      // pool's: a folder the page names is used as named, wherever it is.
      std::string abime = muter_octets(h, corps);
      if (dossiers_connus(abime, args)) corps = std::move(abime);
    }
    essayer(b, numero, [&] {
      Requete requete;
      if (nom == "ecrire_fichier" && entier(h, 3) != 0) {
        requete = requete_brute(nom, "octets");
        const std::string cible =
            choix(h, std::vector<std::string>{
                         bac.sauvegardes.string() + "/neuf.zip", bac.sauvegardes.string() + "/a/../x",
                         bac.sauvegardes.string() + "/absent/x.zip", bac.sauvegardes.string()});
        std::string entete;
        for (unsigned char c : cible) {
          const char* hexa = "0123456789ABCDEF";
          entete += std::isalnum(c) ? std::string(1, static_cast<char>(c))
                                    : std::string{'%', hexa[c >> 4], hexa[c & 15]};
        }
        entete = choix(h, std::vector<std::string>{entete, entete + "%", entete + "%4", entete + "%00",
                                                   entete + "%E9", entete + "\xc3\xa9", entete + "%G1", ""});
        if (!entete.empty()) requete.ajouter_entete("x-orv-chemin", entete);
      } else {
        auto lue = lire_requete_json(nom, corps);
        if (!lue) {
          ++b.refuses;
          if (lue.error().empty()) {
            ++b.refus_vides;
            b.noter(numero, nom + " : corps refusé sans texte");
          }
          return;
        }
        requete = std::move(*lue);
      }
      auto reponse = repartir_commande(requete, contexte);
      if (!reponse) {
        ++b.plantages;
        b.noter(numero, nom + " : commande de la table introuvable");
        return;
      }
      if (*reponse) {
        ++b.acceptes;
      } else {
        ++b.refuses;
        if (reponse->error().empty()) {
          ++b.refus_vides;
          b.noter(numero, nom + " : erreur sans texte pour " + corps.substr(0, 200));
        }
      }
    });
    if (bac.empreinte() != reference) {
      ++b.evasions;
      b.noter(numero, nom + " a touché hors de son dossier : " + corps.substr(0, 300));
      bac.remettre();
    }
  }
  b.rapporter();
  EXPECT_EQ(b.fautes(), 0u) << testing::PrintToString(b.exemples);
  EXPECT_GT(b.acceptes, 0u);
  EXPECT_GT(b.refuses, 0u);
}

// Any name the page gives becomes one plain component of its folder.
TEST(FuzzRequetes, UnNomNettoyeResteUnComposantSimple) {
  Hasard h(reglage("ORV_FUZZ_GRAINE", 23) * 1000 + 3);
  Bilan b("noms nettoyés (natif)");
  b.cas = reglage("ORV_FUZZ_CAS", 1000);
  BacASable bac;
  const auto graines = noms_hostiles(bac);
  for (std::size_t numero = 0; numero < b.cas; ++numero) {
    std::string nom = choix(h, graines);
    for (std::size_t k = entier(h, 4); k > 0; --k) nom = muter_octets(h, nom);
    essayer(b, numero, [&] {
      const std::string propre = coffre::nettoyer_nom(nom);
      const bool simple = !propre.empty() && propre != "." && propre != ".." && !propre.starts_with('.') &&
                          propre.find('/') == std::string::npos && propre.find('\0') == std::string::npos &&
                          fs::path(propre).filename() == fs::path(propre);
      ++b.acceptes;
      if (!simple || coffre::nettoyer_nom(propre) != propre) {
        ++b.instables;
        b.noter(numero, "« " + nom + " » → « " + propre + " »");
      }
    });
  }
  b.rapporter();
  EXPECT_EQ(b.fautes(), 0u) << testing::PrintToString(b.exemples);
}

}  // namespace
}  // namespace orv::commandes
