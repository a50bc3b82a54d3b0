// Times the records store on records of a caseload's size:
//  - one record written with the store's atomic write, beside the same bytes
//    written plainly (open, write, close) and plainly then forced to disk;
//  - a whole caseload (records and their 12 snapshots each) written key by
//    record, then read back whole by the command, reply encoded;
// each figure measured in the same run.
//   bench_stockage [work folder]   (default: a new folder under $TMPDIR or /tmp)
// ORV_BANC_RAPIDE=1: a few records and writes, as the test suite runs it
// (figures not judged).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commandes/repartir_commande.hpp"
#include "sauvegarde/stockage.hpp"
#include "systeme_banc.hpp"

namespace fs = std::filesystem;
using banc::exiger;

namespace {

const bool kRapide = [] {
  const char* r = std::getenv("ORV_BANC_RAPIDE");
  return r && std::string_view(r) == "1";
}();
const int kEcritures = kRapide ? 3 : 200;
const int kDossiersSuivis = kRapide ? 10 : 500;
const int kDossiersDixAns = kRapide ? 2 : 50;
constexpr int kInstantanes = 12;

// A record's JSON of about `taille` characters, with the escapes a record
// stored inside a JSON reply carries.
std::string dossier(std::size_t taille, int graine) {
  std::string t =
      R"({"id":"d_)" + std::to_string(graine) + R"(","profil":{"nom":"Dupont","prenom":"Léa"},"journal":[)";
  for (int i = 0; t.size() < taille; ++i)
    t += R"({"id":"l_)" + std::to_string(i) + R"(","ref":"Versement \"CAF\" n°)" +
         std::to_string(i * graine) + R"(","montantNet":)" + std::to_string(80 + i % 37) + "},";
  t.back() = ']';
  return t + "}";
}

template <class F>
double mediane_ms(int essais, F&& mesurer) {
  std::vector<double> durees;
  for (int i = 0; i < essais; ++i) {
    auto debut = std::chrono::steady_clock::now();
    mesurer(i);
    durees.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
  }
  std::sort(durees.begin(), durees.end());
  return durees[durees.size() / 2];
}

void ecrire_simplement(const fs::path& chemin, std::string_view texte, bool forcer) {
  int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  exiger(fd >= 0, "open");
  exiger(::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size()), "write");
  if (forcer) exiger(::fsync(fd) == 0, "fsync");
  ::close(fd);
}

void comparer_un_dossier(banc::SystemeBanc& systeme, const fs::path& travail, const char* quoi,
                         const std::string& texte) {
  const std::string cle = "velaune:dossier:d_banc";
  const double atomique = mediane_ms(kEcritures, [&](int) {
    const std::vector<orv::sauvegarde::EcritureStockage> e = {{cle, texte}};
    exiger(orv::sauvegarde::ecrire_stockage(systeme, e).has_value(), "ecrire_stockage");
  });
  const fs::path simple = travail / "simple.json";
  const double plain = mediane_ms(kEcritures, [&](int) { ecrire_simplement(simple, texte, false); });
  const double force = mediane_ms(kEcritures, [&](int) { ecrire_simplement(simple, texte, true); });
  std::printf("%s (%zu caractères)\n", quoi, texte.size());
  std::printf("  écriture atomique du magasin   %8.3f ms\n", atomique);
  std::printf("  écriture simple                %8.3f ms   atomique : %6.1f×\n", plain, atomique / plain);
  std::printf("  écriture simple puis fsync     %8.3f ms   atomique : %6.2f×\n", force, atomique / force);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path travail = banc::dossier_de_travail(argc, argv, "bench-stockage");
  std::printf("dossier de travail : %s (médiane de %d écritures%s)\n\n", travail.c_str(), kEcritures,
              kRapide ? ", mode rapide : chiffres non jugés" : "");
  banc::SystemeBanc systeme;
  systeme.dossiers[orv::plateforme::DossierConnu::DonneesItinerantes] = travail / "donnees";

  const std::string suivi = dossier(13'400, 7);
  const std::string dix_ans = dossier(65'000, 11);
  comparer_un_dossier(systeme, travail, "un dossier suivi", suivi);
  comparer_un_dossier(systeme, travail, "un dossier de dix ans", dix_ans);

  // The caseload: each record with its snapshots, one write of its keys.
  std::uint64_t caracteres = 0, cles = 0;
  const auto debut = std::chrono::steady_clock::now();
  for (int i = 0; i < kDossiersSuivis + kDossiersDixAns; ++i) {
    const std::string& texte = i < kDossiersSuivis ? suivi : dix_ans;
    const std::string id = "d_" + std::to_string(i);
    std::vector<std::string> noms = {"velaune:dossier:" + id};
    for (int s = 0; s < kInstantanes; ++s)
      noms.push_back("velaune:snap:" + id + ":" + std::to_string(1700000000000 + s));
    std::vector<orv::sauvegarde::EcritureStockage> e;
    for (const auto& n : noms) e.emplace_back(n, texte);
    exiger(orv::sauvegarde::ecrire_stockage(systeme, e).has_value(), "ecrire_stockage du portefeuille");
    caracteres += texte.size() * noms.size();
    cles += noms.size();
  }
  const double ecriture = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

  orv::commandes::Contexte contexte{systeme};
  auto requete = orv::commandes::lire_requete_json("lire_stockage", "{}");
  exiger(requete.has_value(), "requête");
  std::size_t reponse = 0;
  const double lecture = mediane_ms(kRapide ? 1 : 3, [&](int) {
    auto r = orv::commandes::repartir_commande(*requete, contexte);
    exiger(r && *r, "lire_stockage");
    reponse = (*r)->size();
  });
  // Every key comes back whole.
  auto relu = orv::sauvegarde::lire_stockage(systeme, std::nullopt);
  exiger(relu && relu->illisibles.empty() && relu->cles.size() == cles + 1, "relecture du portefeuille");
  std::uint64_t relus = 0;
  for (const auto& [cle, texte] : relu->cles)
    if (cle != "velaune:dossier:d_banc") relus += texte.size();
  exiger(relus == caracteres, "relecture du portefeuille à l'identique");
  std::printf("\nportefeuille : %d dossiers suivis et %d de dix ans, %d instantanés chacun\n",
              kDossiersSuivis, kDossiersDixAns, kInstantanes);
  std::printf("  capacité atteinte : %llu clés, %.1f M caractères, tous relus\n",
              static_cast<unsigned long long>(cles), static_cast<double>(caracteres) / 1e6);
  std::printf("  écriture, un appel par dossier   %8.2f s   (%.2f ms par dossier)\n", ecriture,
              ecriture * 1000 / (kDossiersSuivis + kDossiersDixAns));
  std::printf("  relecture entière (réponse %.1f Mo)  %8.2f s\n", static_cast<double>(reponse) / 1e6,
              lecture / 1000);
  fs::remove_all(travail);
  return 0;
}
