/*
 * Checks that ecrire_atomique replaces a file whole or leaves it as it was. The bytes go to a
 * neighbouring temporary file, which is synchronised and renamed onto the target, after which the
 * folder is synchronised too. A failed rename is tried again after a pause, and the tests pass in
 * their own pause function to count the waits or change the disk meanwhile. Some tests alter state
 * shared by the whole process (creation mask, file-size limit, signal handling), which must be put
 * back before the next test runs.
 */
#include "coffre/ecriture_atomique.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "support/dossier_temporaire.hpp"
#include "support/espion_fsync.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::lire_fichier;
using test::lister;

// Gives a view of the string's bytes without copying them. A temporary string lives until the end
// of the full expression, which covers the call it is passed to, but the view must not be kept
// longer.
std::span<const std::uint8_t> octets(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Notes each requested wait instead of sleeping, and can run an action at that moment to change
// the disk between two tries.
struct Pauses {
  std::vector<std::chrono::milliseconds> vues;
  std::function<void()> pendant;
  // The returned function holds a pointer to this object, so the object must outlive the write
  // that uses it.
  Pause fonction() {
    return [this](std::chrono::milliseconds d) {
      vues.push_back(d);
      if (pendant) pendant();
    };
  }
};

TEST(EcritureAtomique, RemplaceLeContenuSansLaisserDeTemporaire) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "espace-local.json", "ancien contenu plus long");
  Pauses p;
  ASSERT_TRUE(ecrire_atomique(d / "espace-local.json", octets("{}"), p.fonction()));
  EXPECT_EQ(lire_fichier(d / "espace-local.json"), "{}");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"espace-local.json"});
  // A rename that works the first time asks for no wait.
  EXPECT_TRUE(p.vues.empty());
}

TEST(EcritureAtomique, ContenuVideDonneUnFichierVide) {
  DossierTemporaire d;
  ASSERT_TRUE(ecrire_atomique(d / "vide.bin", {}));
  EXPECT_TRUE(fs::is_regular_file(d / "vide.bin"));
  EXPECT_EQ(fs::file_size(d / "vide.bin"), 0u);
}

TEST(EcritureAtomique, ReutiliseUnTemporaireLaisseParUneEcritureInterrompue) {
  DossierTemporaire d;
  // The leftover is longer than the new content, so reusing it without emptying it would leave an
  // old tail after "neuf".
  test::ecrire_fichier_test(d / "a.zip.ecriture-tmp", "reste d'une écriture interrompue, bien plus long");
  ASSERT_TRUE(ecrire_atomique(d / "a.zip", octets("neuf")));
  EXPECT_EQ(lire_fichier(d / "a.zip"), "neuf");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"a.zip"});
}

TEST(EcritureAtomique, DossierAbsentEchoueSansRienCreer) {
  DossierTemporaire d;
  auto r = ecrire_atomique(d / "absent" / "a.zip", octets("x"));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
  EXPECT_TRUE(lister(d.chemin()).empty());
}

TEST(EcritureAtomique, UnDossierALaPlaceDeLaCibleEchoueApresCinqEssais) {
  DossierTemporaire d;
  // A file cannot be renamed onto a folder, so each try fails. The file inside shows that the
  // folder was not emptied or removed to make room.
  fs::create_directory(d / "cible");
  test::ecrire_fichier_test(d / "cible" / "dedans", "x");
  Pauses p;
  auto r = ecrire_atomique(d / "cible", octets("contenu"), p.fonction());
  ASSERT_FALSE(r);
  // Just the shape of the message is checked, so the test does not depend on which error number
  // the system picks.
  EXPECT_NE(r.error().find("(os error "), std::string::npos) << r.error();
  // Five tries have four gaps between them, hence four equal pauses and none after the last
  // failure.
  EXPECT_EQ(p.vues, std::vector<std::chrono::milliseconds>(4, kPauseRenommage));
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"cible"});
  EXPECT_EQ(lister(d / "cible"), std::vector<std::string>{"dedans"});
}

TEST(EcritureAtomique, UnSecondEssaiReussiApresUnePause) {
  DossierTemporaire d;
  // The folder is left empty because fs::remove, called during the pause, deletes a folder only
  // when nothing is in it.
  fs::create_directory(d / "cible");
  Pauses p;
  // The obstacle goes away during the first pause, as a file released by another program.
  p.pendant = [&] { fs::remove(d / "cible"); };
  ASSERT_TRUE(ecrire_atomique(d / "cible", octets("contenu"), p.fonction()));
  EXPECT_EQ(p.vues.size(), 1u);
  EXPECT_EQ(lire_fichier(d / "cible"), "contenu");
}

TEST(EcritureAtomique, UnLienPoseALaPlaceDuTemporaireNEstPasSuivi) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "ailleurs", "intact");
  // The link sits exactly where the temporary file goes. An open that followed it would overwrite
  // "ailleurs".
  fs::create_symlink(d / "ailleurs", d / "a.json.ecriture-tmp");
  ASSERT_TRUE(ecrire_atomique(d / "a.json", octets("x")));
  EXPECT_EQ(lire_fichier(d / "ailleurs"), "intact");
  EXPECT_EQ(lire_fichier(d / "a.json"), "x");
  EXPECT_EQ(lister(d.chemin()), (std::vector<std::string>{"a.json", "ailleurs"}));
}

TEST(EcritureAtomique, LeDossierEstSynchroniseApresLeRenommage) {
  DossierTemporaire d;
  // The result is dropped on purpose: this clears what was recorded earlier, so the count of two
  // below belongs to this write alone.
  test::synchronisations_vues();
  ASSERT_TRUE(ecrire_atomique(d / "a.json", octets("{}")));
  auto vues = test::synchronisations_vues();
  ASSERT_EQ(vues.size(), 2u);
  // The content is synchronised under its temporary name, before the rename. Otherwise a power cut
  // could leave the final name on data that never reached the disk.
  EXPECT_EQ(vues[0].chemin, (d / "a.json.ecriture-tmp").string());
  EXPECT_FALSE(vues[0].dossier);
  // Last, once the new name is in the folder: the folder itself.
  EXPECT_EQ(vues[1].chemin, d.chemin().string());
  EXPECT_TRUE(vues[1].dossier);
}

// A write cut short by the disk (here the process's file-size limit, as a
// full disk would): the target keeps its content and no temporary file stays.
TEST(EcritureAtomique, UneEcritureRefuseeLaisseLaCibleIntacteEtAucunTemporaire) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "a.zip", "ancien");
  struct rlimit avant;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  // Exceeding the limit raises SIGXFSZ, which by default ends the process. Once it is ignored, the
  // write returns an error that can be tested.
  auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = avant;
  // Only the soft limit is lowered, so the process may raise it again without special rights. Of
  // the 1000 bytes written below, at most 16 fit.
  limite.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  auto r = ecrire_atomique(d / "a.zip", octets(std::string(1000, 'n')));
  ::setrlimit(RLIMIT_FSIZE, &avant);
  // Limit and signal are restored before the first assertion on the result, since a failing ASSERT
  // leaves the function and later tests would inherit both.
  std::signal(SIGXFSZ, signal_avant);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "File too large (os error 27)");
  EXPECT_EQ(lire_fichier(d / "a.zip"), "ancien");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"a.zip"});
}

// "%00" in a raw write's header once collapsed the temporary name onto the
// target, turning the atomic write into a truncating write in place.
TEST(EcritureAtomique, UnCheminAvecNulEstRefuseSansRienToucher) {
  DossierTemporaire d;
  test::ecrire_fichier_test(d / "a.zip", "ancien");
  // The length 2 keeps the NUL in the path. The temporary suffix would come after it, out of sight
  // of any C call, which would see plain a.zip.
  auto r = ecrire_atomique((d / "a.zip").string() + std::string("\0x", 2), octets("neuf"));
  EXPECT_EQ(r.error(), "chemin refusé : il contient un caractère nul");
  EXPECT_EQ(lire_fichier(d / "a.zip"), "ancien");
  EXPECT_EQ(lister(d.chemin()), std::vector<std::string>{"a.zip"});
}

TEST(EcritureAtomique, DroitsDuFichierNeufEtDuFichierRemplace) {
  DossierTemporaire d;
  // With 022 masked out, the usual 0666 becomes 0644, while 0600 is unaffected.
  test::MasqueCreation masque(022);
  ASSERT_TRUE(ecrire_atomique(d / "prive.json", octets("x"), pause_reelle, Acces::Prive));
  ASSERT_TRUE(ecrire_atomique(d / "usuel.zip", octets("x"), pause_reelle, Acces::Usuel));
  EXPECT_EQ(test::droits(d / "prive.json"), 0600u);
  EXPECT_EQ(test::droits(d / "usuel.zip"), 0644u);
  // Replacing a file once reset it to the default: a 0600 file became 0644.
  ::chmod((d / "usuel.zip").c_str(), 0600);
  ::chmod((d / "prive.json").c_str(), 0640);
  // A leftover readable by all must not pass its 0666 on: the result has to carry the 0600 of the
  // file being replaced.
  test::ecrire_fichier_test(d / "usuel.zip.ecriture-tmp", "reste, ouvert à tous");
  ::chmod((d / "usuel.zip.ecriture-tmp").c_str(), 0666);
  ASSERT_TRUE(ecrire_atomique(d / "usuel.zip", octets("y"), pause_reelle, Acces::Usuel));
  ASSERT_TRUE(ecrire_atomique(d / "prive.json", octets("y"), pause_reelle, Acces::Prive));
  EXPECT_EQ(test::droits(d / "usuel.zip"), 0600u);
  EXPECT_EQ(test::droits(d / "prive.json"), 0640u);
}

TEST(EcritureAtomique, CheminTemporaire) {
  EXPECT_EQ(chemin_temporaire("/d/espace-local.json"), fs::path("/d/espace-local.json.ecriture-tmp"));
  // These bytes are not valid UTF-8, so the whole name, extension included, gives way to
  // "fichier".
  EXPECT_EQ(chemin_temporaire(std::string("/d/\xff\xfe.zip")), fs::path("/d/fichier.ecriture-tmp"));
  // ".." names no file, so the same fallback applies, and the folder part is kept as written,
  // without being resolved.
  EXPECT_EQ(chemin_temporaire("/d/x/.."), fs::path("/d/x/../fichier.ecriture-tmp"));
}

}  // namespace
}  // namespace orv::coffre
