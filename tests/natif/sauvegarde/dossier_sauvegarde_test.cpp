/*
 * Exercises the upkeep of a backup folder: marquer_dossier_sauvegarde checks the path, writes the
 * marker if its content differs, and removes old temporary files, while purger_temporaires is also
 * tested directly. The current time is passed in, so file ages are set against a fixed moment
 * instead of the real clock. A path that is no folder stops the call before anything is touched,
 * but a marker that cannot be written does not prevent the purge. dossier_existe applies the same
 * rule that a path must be absolute.
 */
#include "sauvegarde/dossier_sauvegarde.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/dossier_temporaire.hpp"

namespace orv::sauvegarde {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::lire_fichier;
using test::lister;
using Noms = std::vector<std::string>;

// 5 March 2024 at 18:00 UTC, the "now" handed to the purge in these tests.
const std::chrono::system_clock::time_point kMaintenant =
    std::chrono::sys_days{std::chrono::March / 5 / 2024} + 18h;

// Creates a file whose modification time lies age before kMaintenant; a negative age puts it in
// the future. The conversion is needed because file times use a clock of their own, whose epoch
// may differ from the system clock's.
void ecrire_date(const fs::path& chemin, std::chrono::system_clock::duration age) {
  fs::create_directories(chemin.parent_path());
  test::ecrire_fichier_test(chemin, "x");
  fs::last_write_time(chemin, std::chrono::file_clock::from_sys(kMaintenant - age));
}

TEST(MarqueurSauvegarde, TexteExactDe233Octets) {
  ASSERT_EQ(kMarqueurSauvegarde.size(), 233u);
  auto lu = nlohmann::json::parse(kMarqueurSauvegarde);
  EXPECT_EQ(lu["type"], "sauvegarde-suite-orv/1");
  EXPECT_EQ(lu["note"].get<std::string>().size(), 180u);
  EXPECT_TRUE(kMarqueurSauvegarde.starts_with(
      "{\n  \"type\": \"sauvegarde-suite-orv/1\",\n  \"note\": \"Dossier de"));
  EXPECT_TRUE(kMarqueurSauvegarde.ends_with("Vous POUVEZ renommer ce dossier librement.\"\n}\n"));
  // The loop variable is unsigned on purpose: where char is signed, a byte above 0x7F would be
  // negative and pass this comparison.
  for (unsigned char c : kMarqueurSauvegarde) EXPECT_LT(c, 0x80);
}

TEST(MarqueurSauvegarde, EcritSeulementQuandLeContenuDiffere) {
  test::DossierTemporaire d;
  ASSERT_TRUE(marquer_dossier_sauvegarde(d.chemin().string(), kMaintenant));
  const fs::path marqueur = d / ".sauvegarde-orv.json";
  EXPECT_EQ(lire_fichier(marqueur), kMarqueurSauvegarde);
  // The file is aged by two days so that a rewrite would show as a fresh modification time. An
  // unchanged time after the second call proves that nothing was written.
  const auto ancien = fs::file_time_type::clock::now() - 48h;
  fs::last_write_time(marqueur, ancien);
  ASSERT_TRUE(marquer_dossier_sauvegarde(d.chemin().string(), kMaintenant));
  EXPECT_EQ(fs::last_write_time(marqueur), ancien);

  std::string crlf;
  // Converts each line feed to a carriage return and line feed. The comparison is byte for byte,
  // so this marker, one with a trailing space and one with other JSON are all rewritten.
  for (char c : kMarqueurSauvegarde) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& autre : {crlf, std::string(kMarqueurSauvegarde) + " ", std::string("{}")}) {
    test::ecrire_fichier_test(marqueur, autre);
    ASSERT_TRUE(marquer_dossier_sauvegarde(d.chemin().string(), kMaintenant));
    EXPECT_EQ(lire_fichier(marqueur), kMarqueurSauvegarde);
  }
}

TEST(MarqueurSauvegarde, PasUnDossier) {
  test::DossierTemporaire d;
  ecrire_date(d / "a.zip.ecriture-tmp", 1h);
  // An empty path gets the same answer as a missing folder, not the "must be absolute" refusal
  // that other relative paths receive.
  for (std::string chemin : {(d / "a.zip.ecriture-tmp").string(), (d / "absent").string(), std::string()}) {
    auto r = marquer_dossier_sauvegarde(chemin, kMaintenant);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "dossier introuvable");
  }
  // The file is an hour old and would be purged from a valid folder, so its survival shows that
  // the purge did not run.
  EXPECT_EQ(lister(d.chemin()), Noms{"a.zip.ecriture-tmp"});
}

TEST(MarqueurSauvegarde, MarqueurImpossibleAEcrireLaPurgeSeFaitQuandMeme) {
  test::DossierTemporaire d;
  fs::create_directory(d / ".sauvegarde-orv.json");
  ecrire_date(d / "a.zip.ecriture-tmp", 1h);
  // A folder occupying the marker's name is tolerated and the call succeeds, unlike a refused
  // permission or a full disk, which are returned as errors.
  ASSERT_TRUE(marquer_dossier_sauvegarde(d.chemin().string(), kMaintenant));
  EXPECT_EQ(lister(d.chemin()), Noms{".sauvegarde-orv.json"});

  // A link at the marker's name is not written through.
  test::DossierTemporaire e;
  test::ecrire_fichier_test(e / "ailleurs", "intact");
  fs::create_symlink(e / "ailleurs", e / ".sauvegarde-orv.json");
  ASSERT_TRUE(marquer_dossier_sauvegarde(e.chemin().string(), kMaintenant));
  EXPECT_EQ(lire_fichier(e / "ailleurs"), "intact");
}

// The folder holds every record's archives: its marker is the user's alone.
TEST(MarqueurSauvegarde, CreePrive) {
  test::DossierTemporaire d;
  // Under this mask a file created with the usual 0666 would end up 0644, readable by others.
  // Getting 0600 therefore shows that the private mode is asked for explicitly.
  test::MasqueCreation masque(022);
  ASSERT_TRUE(marquer_dossier_sauvegarde(d.chemin().string(), kMaintenant));
  EXPECT_EQ(test::droits(d / ".sauvegarde-orv.json"), 0600u);
}

// A folder in which nothing can be created: the user's own without write
// permission, or, running as root (whom permissions do not stop), the
// kernel's /sys, where no one may create a file.
std::string dossier_en_lecture_seule(const test::DossierTemporaire& d) {
  if (::geteuid() == 0) return "/sys";
  ::chmod(d.chemin().c_str(), 0555);
  return d.chemin().string();
}

TEST(MarqueurSauvegarde, UnMarqueurQuiNePeutEtreEcritEstSignale) {
  test::DossierTemporaire d;
  const std::string lecture_seule = dossier_en_lecture_seule(d);
  auto r = marquer_dossier_sauvegarde(lecture_seule, kMaintenant);
  ASSERT_FALSE(r) << lecture_seule;
  EXPECT_EQ(r.error(), "le dossier de sauvegarde ne peut pas être marqué : Permission denied (os error 13)");
  EXPECT_FALSE(fs::exists(fs::path(lecture_seule) / ".sauvegarde-orv.json"));

  // A full disk: the marker written for another program stays whole.
  test::DossierTemporaire e;
  test::ecrire_fichier_test(e / ".sauvegarde-orv.json", "{}");
  ecrire_date(e / "a.zip.ecriture-tmp", 1h);
  {
    // The inner scope ends plein before the read-only case, which expects error 13 and not 27. The
    // shortage shows up as EFBIG, the error of a file size limit, rather than ENOSPC.
    test::DisquePlein plein;
    EXPECT_EQ(marquer_dossier_sauvegarde(e.chemin().string(), kMaintenant).error(),
              "le dossier de sauvegarde ne peut pas être marqué : File too large (os error 27)");
  }
  EXPECT_EQ(lire_fichier(e / ".sauvegarde-orv.json"), "{}");
  EXPECT_EQ(lister(e.chemin()), Noms{".sauvegarde-orv.json"});  // purged all the same

  // A marker the user made read-only is left as it is, and that is said too.
  fs::permissions(e / ".sauvegarde-orv.json", fs::perms(0444));
  // Replacing the file by a rename would succeed here, since that needs write permission on the
  // folder and not on the file. The marker's own mode therefore has to count.
  EXPECT_EQ(marquer_dossier_sauvegarde(e.chemin().string(), kMaintenant).error(),
            "le dossier de sauvegarde ne peut pas être marqué : Permission denied (os error 13)");
  EXPECT_EQ(lire_fichier(e / ".sauvegarde-orv.json"), "{}");
}

TEST(PurgerTemporaires, OuEtQuandUnTemporaireEstRetire) {
  test::DossierTemporaire d;
  const fs::path b = d.chemin();
  // Temporaries are removed at three levels: the folder itself, "documents", and the folders
  // directly inside "documents". The bare name ".ecriture-tmp" counts too, as only the ending
  // matters.
  const std::vector<fs::path> retires = {b / "r__d_1__2024.zip.ecriture-tmp",
                                         b / "documents" / "x.ecriture-tmp",
                                         b / "documents" / "Dupont__d_1" / "a.pdf.ecriture-tmp",
                                         b / ".ecriture-tmp", b / "documents" / "b.ecriture-tmp"};
  const std::vector<fs::path> gardes = {
      b / "documents" / "Dupont__d_1" / "sous" / "a.pdf.ecriture-tmp",  // too deep
      b / "autre" / "a.ecriture-tmp",                                   // not "documents"
      b / "Documents" / "a.ecriture-tmp",                               // case differs
      b / "recent.ecriture-tmp",                                        // 599 s
      b / "futur.ecriture-tmp",                                         // written in the future
      b / "a.zip",                                                      // not a temporary file
  };
  // The last entry is exactly 600 s old, which pins the limit as inclusive; the others are an hour
  // beyond it.
  for (std::size_t i = 0; i < retires.size(); ++i) ecrire_date(retires[i], i == 4 ? 600s : 600s + 1h);
  // All of them are first made old enough to go, so each is kept for its place or name alone. The
  // two cases that depend on age are dated again just below.
  for (const auto& g : gardes) ecrire_date(g, 1h);
  ecrire_date(b / "recent.ecriture-tmp", 599s + 900ms);
  // The age is negative here, and must not be taken for a very large one.
  ecrire_date(b / "futur.ecriture-tmp", -1h);
  fs::create_directories(b / "dossier.ecriture-tmp");
  // Dated after its creation so that it is old enough to go; only being a folder keeps it.
  fs::last_write_time(b / "dossier.ecriture-tmp", std::chrono::file_clock::from_sys(kMaintenant - 1h));

  purger_temporaires(b, 0, kMaintenant);
  for (const auto& r : retires) EXPECT_FALSE(fs::exists(r)) << r;
  for (const auto& g : gardes) EXPECT_TRUE(fs::exists(g)) << g;
  EXPECT_TRUE(fs::is_directory(b / "dossier.ecriture-tmp"));
}

TEST(PurgerTemporaires, LesLiensNeSontNiSuivisNiRetires) {
  test::DossierTemporaire d;
  ecrire_date(d / "ailleurs" / "documents" / "vieux.ecriture-tmp", 1h);
  ecrire_date(d / "ailleurs" / "cible.ecriture-tmp", 1h);
  fs::create_directory(d / "b");
  // The linked "documents" holds a file that would be purged if the link were entered, and the
  // second link points to a file old enough to be removed.
  fs::create_directory_symlink(d / "ailleurs" / "documents", d / "b" / "documents");
  fs::create_symlink(d / "ailleurs" / "cible.ecriture-tmp", d / "b" / "lien.ecriture-tmp");
  purger_temporaires(d / "b", 0, kMaintenant);
  EXPECT_TRUE(fs::exists(d / "ailleurs" / "documents" / "vieux.ecriture-tmp"));
  EXPECT_TRUE(fs::is_symlink(d / "b" / "lien.ecriture-tmp"));
  EXPECT_TRUE(fs::exists(d / "ailleurs" / "cible.ecriture-tmp"));
}

// A plain "false" is an answer, given for an empty path, a file or a missing entry; an error is a
// refusal to look at all. The explicit length 10 in the NUL case is needed because building the
// string from the literal alone would stop at its first byte.
TEST(DossierExiste, SeulementUnDossierExistant) {
  test::DossierTemporaire d;
  test::ecrire_fichier_test(d / "f", "x");
  fs::create_directory_symlink(d.chemin(), d / "lien");
  EXPECT_TRUE(*dossier_existe(d.chemin().string()));
  EXPECT_TRUE(*dossier_existe((d / "lien").string()));
  for (std::string c : {std::string(), (d / "f").string(), (d / "absent").string()})
    EXPECT_FALSE(*dossier_existe(c)) << c;
  // An existing folder, a NUL and any text: the system would see the folder alone.
  EXPECT_EQ(dossier_existe(d.chemin().string() + std::string("\0/nimporte", 10)).error(),
            "chemin refusé : il contient un caractère nul");
  // A relative path would be taken against the program's working folder.
  for (std::string relatif : {"..", ".", "documents", "./tmp"}) {
    // Even "." and "..", which do exist, are refused: the form of the path is judged before the
    // disk is consulted.
    EXPECT_EQ(dossier_existe(relatif).error(), "chemin refusé : il doit être absolu") << relatif;
    EXPECT_EQ(marquer_dossier_sauvegarde(relatif, kMaintenant).error(), "chemin refusé : il doit être absolu")
        << relatif;
  }
}

}  // namespace
}  // namespace orv::sauvegarde
