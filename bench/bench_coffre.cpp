// Times the vault and persistence bodies on generated files and prints each
// figure beside `cp -r` of the same files, measured in the same run.
//   bench_coffre [work folder]   (default: a new folder under $TMPDIR or /tmp)
// ORV_BANC_RAPIDE=1: a fiftieth of the files and one run of each measure, as
// the test suite runs it (figures not judged).
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "coffre/documents.hpp"
#include "commandes/encodage.hpp"
#include "commandes/repartir_commande.hpp"
#include "sauvegarde/decouverte.hpp"
#include "sauvegarde/generations.hpp"
#include "systeme_banc.hpp"

namespace fs = std::filesystem;
using orv::Resultat;

using banc::exiger;
using banc::SystemeBanc;

namespace {

// Read once at start-up, and defined first because the sizes below depend on it and are
// initialised in the order they are written. Only the exact text "1" counts; an unset variable or
// "0" leaves the full run.
const bool kRapide = [] {
  const char* r = std::getenv("ORV_BANC_RAPIDE");
  return r && std::string_view(r) == "1";
}();
const int kDocuments = kRapide ? 20 : 1000;
constexpr std::size_t kTailleDocument = 100 * 1024;
const int kArchives = kRapide ? 100 : 5000;
const int kEntreesArbre = kRapide ? 400 : 20000;
// An odd count, so that the median is one run's real duration.
const int kEssais = kRapide ? 1 : 5;

void ecrire(const fs::path& chemin, const std::vector<std::uint8_t>& octets) {
  std::ofstream f(chemin, std::ios::binary);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
}

// Median seconds of `kEssais` runs; `preparer` runs before each, untimed.
double mediane(const std::function<void()>& preparer, const std::function<void()>& mesurer) {
  std::vector<double> durees;
  for (int i = 0; i < kEssais; ++i) {
    // Called before the clock starts, so deleting the previous run's output is not charged to the
    // measure.
    preparer();
    auto debut = std::chrono::steady_clock::now();
    mesurer();
    durees.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
  std::sort(durees.begin(), durees.end());
  // After the sort, 5 runs give index 2, the middle one, and a single run gives index 0. An even
  // count would take the higher of the two middle values.
  return durees[durees.size() / 2];
}

// The path goes through a shell in temps_cp; the quotes keep one with spaces as a single argument.
std::string guillemets(const fs::path& p) {
  return "'" + p.string() + "'";
}

double temps_cp(const fs::path& source, const fs::path& copie) {
  // The copy must be gone before each run: with an existing destination folder, `cp -r` would put
  // the source inside it instead of creating it.
  return mediane([&] { fs::remove_all(copie); },
                 [&] {
                   // The time includes starting the shell and `cp`, a fixed cost that weighs more
                   // when there are few files.
                   exiger(std::system(("cp -r " + guillemets(source) + " " + guillemets(copie)).c_str()) == 0,
                          "cp -r");
                 });
}

// `texte` followed by spaces up to `largeur` characters (not bytes).
std::string colonne(const std::string& texte, std::size_t largeur) {
  std::size_t caracteres = 0;
  // Counts each UTF-8 byte except continuation bytes (10xxxxxx): "é" is two bytes but adds one. A
  // printf width counts bytes and would misalign the accented labels.
  for (unsigned char c : texte) caracteres += (c & 0xC0) != 0x80;
  // The test keeps the unsigned subtraction from wrapping round when the text is already wider
  // than the column.
  return texte + std::string(caracteres < largeur ? largeur - caracteres : 0, ' ');
}

// Callers compute `rapport` as the reference time divided by this row's time, so above 1 means
// faster than the reference: 2 s for cp against 4 s here prints 0.50×. `cible` is only printed; no
// figure is compared with it.
void ligne(const std::string& quoi, double secondes, const std::string& comparaison, double rapport,
           const std::string& cible) {
  char duree[32], fois[32];
  std::snprintf(duree, sizeof duree, "%8.3f s", secondes);
  std::snprintf(fois, sizeof fois, "%7.2f×", rapport);
  std::printf("%s %s   %s %s   %s\n", colonne(quoi, 52).c_str(), duree, colonne(comparaison, 28).c_str(),
              fois, cible.c_str());
}

}  // namespace

// Each phase creates its files untimed, measures `cp -r` on them, then measures the program's
// functions; the table is printed once all have finished. A failed step ends the process through
// exiger, which leaves the work folder on disk.
int main(int argc, char** argv) {
  const fs::path travail = banc::dossier_de_travail(argc, argv, "bench-coffre");
  std::printf("dossier de travail : %s (médiane de %d essais%s)\n\n", travail.c_str(), kEssais,
              kRapide ? ", mode rapide : chiffres non jugés" : "");

  // --- documents: 1,000 files of 100 KB
  const fs::path sources = travail / "sources";
  fs::create_directories(sources);
  // The fixed seed gives the same documents at each run, so that figures can be compared between
  // runs.
  std::mt19937 aleatoire(42);
  // Kept in memory, about 100 MB at full size, so that the timed writes below do not include
  // reading the sources.
  std::vector<std::vector<std::uint8_t>> contenus(kDocuments, std::vector<std::uint8_t>(kTailleDocument));
  for (int i = 0; i < kDocuments; ++i) {
    for (auto& o : contenus[i]) o = static_cast<std::uint8_t>(aleatoire());
    ecrire(sources / ("releve-" + std::to_string(i) + ".pdf"), contenus[i]);
  }
  const double cp_documents = temps_cp(sources, travail / "copie-sources");

  SystemeBanc systeme;
  const fs::path racine = travail / "coffre";
  // The vault's root is given to each call explicitly: `systeme` has no known folder yet, and its
  // dossier_connu fails for a folder that is not set.
  const std::optional<std::string> racine_texte = racine.string();
  auto vider_coffre = [&] { fs::remove_all(racine); };

  const double import = mediane(vider_coffre, [&] {
    for (int i = 0; i < kDocuments; ++i) {
      auto r = orv::coffre::importer_document(
          systeme, (sources / ("releve-" + std::to_string(i) + ".pdf")).string(), "Dupont__d_1",
          "releve-" + std::to_string(i) + ".pdf", racine_texte);
      exiger(r.has_value(), "importer_document");
    }
  });

  auto ecrire_tout = [&] {
    for (int i = 0; i < kDocuments; ++i) {
      auto r = orv::coffre::ecrire_document_coffre(
          systeme, "Dupont__d_1", "releve-" + std::to_string(i) + ".pdf", contenus[i], racine_texte);
      exiger(r.has_value(), "ecrire_document_coffre");
    }
  };
  // The order matters: the last run leaves the vault full, and the next two measures rely on it
  // with an empty preparation. Emptying it there would turn them into first writes.
  const double premiere_ecriture = mediane(vider_coffre, ecrire_tout);
  // The same bytes again over a filled vault: nothing is written.
  const double sans_changement = mediane([] {}, ecrire_tout);

  // The same no-op path through the dispatcher, JSON text of the bytes included.
  std::vector<std::string> corps;
  // The request texts are built before the clock starts, so this measure includes parsing the JSON
  // but not encoding the bytes.
  for (int i = 0; i < kDocuments; ++i)
    corps.push_back(R"({"sousDossier":"Dupont__d_1","nom":"releve-)" + std::to_string(i) +
                    R"(.pdf","racine":")" + racine.string() + R"(","octets":)" +
                    orv::commandes::encoder_octets(contenus[i]) + "}");
  orv::commandes::Contexte contexte{systeme};
  const double par_le_repartiteur =
      mediane([] {},
              [&] {
                for (const auto& c : corps) {
                  auto requete = orv::commandes::lire_requete_json("ecrire_document_coffre", c);
                  exiger(requete && orv::commandes::repartir_commande(*requete, contexte).value().has_value(),
                         "répartiteur");
                }
              });

  // --- 5,000 dated archives
  const fs::path archives = travail / "archives";
  fs::create_directories(archives);
  for (int i = 0; i < kArchives; ++i) {
    char stamp[32];
    // Days stop at 28, so the date exists in every month. The names must stay distinct, or a file
    // would overwrite another and the count checked below would fall short. Minutes and seconds
    // repeat after 3600: i = 0 and i = 3600 share folder, month and hour too, but fall on days 01
    // and 17.
    std::snprintf(stamp, sizeof stamp, "2024-%02d-%02d_%02dh%02dm%02d", 1 + i % 12, 1 + i % 28, i % 24,
                  i % 60, (i / 60) % 60);
    std::ofstream(archives / ("Dossier " + std::to_string(i % 50) + "__d_" + std::to_string(i % 50) + "__" +
                              stamp + ".zip"))
        << "PK";
  }
  const double cp_archives = temps_cp(archives, travail / "copie-archives");
  std::size_t listees = 0;
  const double liste = mediane([] {},
                               [&] {
                                 auto r = orv::sauvegarde::lister_generations(archives.string());
                                 exiger(r.has_value(), "lister_generations");
                                 listees = r->size();
                               });
  // A listing that skipped files would look fast, so its figure is kept only if the count is
  // exact.
  exiger(listees == static_cast<std::size_t>(kArchives), "toutes les archives listées");

  // --- a tree of 20,000 entries under Documents: 20 × 20 folders of 48 files, 5 backup folders
  const fs::path maison = travail / "maison";
  const fs::path documents = maison / "Documents";
  int entrees = 0;
  for (int a = 0; a < 20; ++a)
    for (int b = 0; b < 20; ++b) {
      const fs::path dossier = documents / ("a" + std::to_string(a)) / ("b" + std::to_string(b));
      fs::create_directories(dossier);
      // `entrees` counts these text files only. At full size the 400 folders hold 19,200, under
      // the limit. In quick mode the limit of 400 is reached in the ninth folder (8 × 48 + 16),
      // and the later folders are created empty.
      for (int f = 0; f < 48 && entrees < kEntreesArbre; ++f, ++entrees)
        std::ofstream(dossier / ("f" + std::to_string(f) + ".txt")) << "x";
      // True for a = 0, 4, 8, 12 and 16. It does not depend on the file limit, so quick mode also
      // has its five backup folders.
      if (b == 0 && a % 4 == 0) std::ofstream(dossier / ".sauvegarde-orv.json") << "{}";
    }
  // Must come before the search, which receives no path, only `systeme`.
  systeme.dossiers[orv::plateforme::DossierConnu::Documents] = documents;
  const double cp_arbre = temps_cp(documents, travail / "copie-documents");
  std::size_t trouvees = 0;
  const double recherche =
      mediane([] {}, [&] { trouvees = orv::sauvegarde::retrouver_sauvegardes(systeme).size(); });
  exiger(trouvees > 0, "dossiers de sauvegarde trouvés");

  // The headings use the same widths as `ligne`, 52 and 28; change them together.
  std::printf("%s %s   %s %s   %s\n", colonne("opération", 52).c_str(), "   durée  ",
              colonne("comparée à", 28).c_str(), " rapport", "objectif");
  // "1 000" with the French thousands space.
  auto nombre = [](int n) {
    const std::string chiffres = std::to_string(n);
    std::string t;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
      // A space goes in where the digits left are a multiple of three: 20000 has three left at i =
      // 2 and becomes "20 000". Testing i > 0 keeps "100" from starting with one.
      if (i > 0 && (chiffres.size() - i) % 3 == 0) t += ' ';
      t += chiffres[i];
    }
    return t;
  };
  const std::string documents_n = nombre(kDocuments), archives_n = nombre(kArchives),
                    arbre_n = nombre(kEntreesArbre);
  ligne("cp -r de " + documents_n + " documents de 100 Ko", cp_documents, "", 1.0, "");
  ligne("importer_document × " + documents_n, import, "débit / débit de cp -r", cp_documents / import,
        "≥ 0,5×");
  ligne("ecrire_document_coffre × " + documents_n + ", première écriture", premiere_ecriture,
        "débit / débit de cp -r", cp_documents / premiere_ecriture, "(chaque fichier forcé sur disque)");
  ligne("ecrire_document_coffre × " + documents_n + ", mêmes octets", sans_changement,
        "vitesse / première écriture", premiere_ecriture / sans_changement, "≥ 2×");
  ligne("  idem par le répartiteur, texte JSON lu", par_le_repartiteur, "vitesse / première écriture",
        premiere_ecriture / par_le_repartiteur, "");
  ligne("cp -r de " + archives_n + " archives", cp_archives, "", 1.0, "");
  ligne("lister_generations, " + archives_n + " archives", liste, "vitesse / cp -r", cp_archives / liste, "");
  ligne("cp -r d'un arbre de " + arbre_n + " entrées", cp_arbre, "", 1.0, "");
  ligne("retrouver_sauvegardes, " + arbre_n + " entrées", recherche, "vitesse / cp -r", cp_arbre / recherche,
        "");

  // Only the temporary folder created for this run is deleted; one named on the command line stays
  // with its files.
  if (argc <= 1) fs::remove_all(travail);
  return 0;
}
