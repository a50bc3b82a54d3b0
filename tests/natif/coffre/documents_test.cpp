/*
 * Runs the vault's document operations (write, back up, import, list, read, open, bin) against
 * real files in a temporary folder. Most tests build their own CoffreTemporaire, whose systeme
 * member stands in for the platform: it supplies the documents folder and the clock, records paths
 * opened or binned, and returns planted errors. A test lays out the disk, makes its calls, then
 * checks the returned value and often the folder's listing, so that a stray temporary, marker or
 * numbered copy shows up. Error texts are compared word for word, which makes their wording part
 * of the contract.
 */
#include "coffre/documents.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "coffre/marqueurs.hpp"
#include "commun/fichiers.hpp"
#include "support/coffre_test.hpp"
#include "support/sans_pause.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::CoffreTemporaire;
using test::lire_fichier;
using test::lister;
using test::octets_de;

using test::kSansPause;

// Sorts its own copy, so a comparison does not hang on the order in which a folder's entries come
// back.
std::vector<std::string> tries(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// --- ecrire_document_coffre

TEST(EcrireDocumentCoffre, MemesOctetsDeuxFoisLaissentLeFichier) {
  CoffreTemporaire c;
  const fs::path dossier = c.racine() / "Dupont__d_1";
  auto r1 =
      ecrire_document_coffre(c.systeme, "Dupont__d_1", "releve.pdf", octets_de("%PDF-1"), {}, kSansPause);
  ASSERT_TRUE(r1) << r1.error();
  EXPECT_EQ(*r1, "releve.pdf");
  // Backdating the file by an hour makes a rewrite visible: writing it again would give it a fresh
  // time, while an unchanged time proves that the second call left the file alone.
  const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dossier / "releve.pdf", ancien);
  auto r2 =
      ecrire_document_coffre(c.systeme, "Dupont__d_1", "releve.pdf", octets_de("%PDF-1"), {}, kSansPause);
  EXPECT_EQ(*r2, "releve.pdf");
  EXPECT_EQ(fs::last_write_time(dossier / "releve.pdf"), ancien);
  // The exact listings also prove that no temporary file stays and that no second copy was
  // numbered. The marker belongs to the record folder, the warning to the root.
  EXPECT_EQ(lister(dossier), (std::vector<std::string>{".coffre-dossier.json", "releve.pdf"}));
  EXPECT_EQ(lister(c.racine()), (std::vector<std::string>{"Dupont__d_1", std::string(kNomAvertissement)}));
}

TEST(EcrireDocumentCoffre, DAutresOctetsVontAuPremierNomNumeroteLibre) {
  CoffreTemporaire c;
  // Key and name are fixed here, so the bytes are the one thing that varies between the calls.
  auto ecrire = [&](const std::string& contenu) {
    return *ecrire_document_coffre(c.systeme, "k", "releve.pdf", octets_de(contenu), {}, kSansPause);
  };
  EXPECT_EQ(ecrire("un"), "releve.pdf");
  EXPECT_EQ(ecrire("deux"), "releve_1.pdf");
  // Only the plain name is compared: the bytes of releve_1.pdf give a third file.
  EXPECT_EQ(ecrire("deux"), "releve_2.pdf");
  // Same length, other bytes.
  EXPECT_EQ(ecrire("uN"), "releve_3.pdf");
  // Reading back the first and third files shows that a numbered write leaves the earlier ones as
  // they were.
  EXPECT_EQ(lire_fichier(c.racine() / "k" / "releve_2.pdf"), "deux");
  EXPECT_EQ(lire_fichier(c.racine() / "k" / "releve.pdf"), "un");
}

// Empty content is compared like any other: the second write finds a zero-byte file equal to its
// own bytes and gives the name back, with no "vide_1".
TEST(EcrireDocumentCoffre, OctetsVides) {
  CoffreTemporaire c;
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "k", "vide", {}, {}, kSansPause), "vide");
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "k", "vide", {}, {}, kSansPause), "vide");
  EXPECT_EQ(fs::file_size(c.racine() / "k" / "vide"), 0u);
  EXPECT_EQ(lister(c.racine() / "k"), (std::vector<std::string>{".coffre-dossier.json", "vide"}));
}

TEST(EcrireDocumentCoffre, UnDossierOuUnLienCasseAuNomDuDocumentDonneUnNomNumerote) {
  CoffreTemporaire c;
  // A folder holds no bytes to compare with, so its name counts as taken and the number goes
  // before the extension.
  fs::create_directories(c.racine() / "k" / "releve.pdf");
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "k", "releve.pdf", octets_de("x"), {}, kSansPause),
            "releve_1.pdf");
  // The link's target does not exist, so a check that follows links would find the name free.
  fs::create_symlink(c.d / "ailleurs.pdf", c.racine() / "k" / "lettre.pdf");
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "k", "lettre.pdf", octets_de("x"), {}, kSansPause),
            "lettre_1.pdf");
  // Had the write gone through the link, the file would have appeared here, outside the vault.
  EXPECT_FALSE(fs::exists(c.d / "ailleurs.pdf"));
}

TEST(EcrireDocumentCoffre, CleBlancheEtRacineDonnee) {
  CoffreTemporaire c;
  const fs::path racine = c.d / "sauvegarde" / "documents";
  // Three inputs are normalised at once: the blank key adds no subfolder, the root loses its
  // surrounding spaces, and the slash in the name becomes an underscore instead of a folder level.
  auto r = ecrire_document_coffre(c.systeme, " ", "a/b.pdf", octets_de("x"), " " + racine.string() + " ",
                                  kSansPause);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "a_b.pdf");
  // Root and record folder are the same here, so the marker and the warning sit side by side.
  EXPECT_EQ(tries(lister(racine)),
            (std::vector<std::string>{".coffre-dossier.json", "a_b.pdf", std::string(kNomAvertissement)}));
  EXPECT_EQ(lire_fichier(racine / ".coffre-dossier.json"), texte_marqueur_coffre(" "));
  // A given root replaces the default one, which is not even created.
  EXPECT_FALSE(fs::exists(c.racine()));
}

TEST(EcrireDocumentCoffre, DossierImpossibleACreer) {
  CoffreTemporaire c;
  // A regular file used as the root makes it impossible to create "k" under it, and the system's
  // own error comes back.
  test::ecrire_fichier_test(c.d / "fichier", "x");
  auto r =
      ecrire_document_coffre(c.systeme, "k", "a.pdf", octets_de("x"), (c.d / "fichier").string(), kSansPause);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Not a directory (os error 20)");
  // This bare system knows no documents folder. With an empty root argument the default location
  // cannot be worked out, and the call fails before it has a path to write to.
  test::SystemeFactice sans_documents;
  EXPECT_EQ(ecrire_document_coffre(sans_documents, "k", "a", {}, {}, kSansPause).error(), "unknown path");
}

// --- copier_document_sauvegarde

TEST(CopierDocumentSauvegarde, CopieLesOctetsLusEtDonneTailleEtEmpreinte) {
  CoffreTemporaire c;
  const std::string sauve = (c.d / "sauvegarde" / "documents").string();
  // The source folder is made by hand, without a marker, so that the last check of this test can
  // show whether a backup adds anything to it.
  fs::create_directories(c.racine() / "k");
  test::ecrire_fichier_test(c.racine() / "k" / "releve.pdf", "123456789");
  // A failed copy is recorded as a test failure and replaced by an empty result, so the following
  // checks still run without reading a missing value.
  auto copier = [&](const std::optional<PiecePrecedente>& precedente = std::nullopt) {
    auto r = copier_document_sauvegarde(c.systeme, "k", "releve.pdf", {}, sauve, precedente, kSansPause);
    if (!r) ADD_FAILURE() << r.error();
    return r ? *r : PieceSauvegardee{};
  };
  auto p = copier();
  // Size and fingerprint describe the bytes read from the vault. The same pair is handed back
  // below as what the previous backup recorded.
  EXPECT_EQ(p.taille, 9u);
  EXPECT_EQ(p.empreinte, 0xcbf43926u);
  EXPECT_EQ(p.fichier, "releve.pdf");
  EXPECT_EQ(lire_fichier(fs::path(sauve) / "k" / "releve.pdf"), "123456789");
  // The same bytes again: the copy is left as it is, the name given back.
  EXPECT_EQ(copier().fichier, "releve.pdf");
  // Bytes the last backup stored under another name go back there…
  test::ecrire_fichier_test(fs::path(sauve) / "k" / "releve_1.pdf", "123456789");
  // Size 9 and the fingerprint both match the source, so the recorded name is tried before the
  // plain one. Its bytes are equal, so nothing new is written.
  EXPECT_EQ(copier(PiecePrecedente{"releve_1.pdf", 9, 0xcbf43926u}).fichier, "releve_1.pdf");
  // …but only when its size and fingerprint are theirs.
  EXPECT_EQ(copier(PiecePrecedente{"releve_1.pdf", 9, 1}).fichier, "releve.pdf");
  // A copy changed in the backup is compared, never trusted: the bytes go to a free name.
  test::ecrire_fichier_test(fs::path(sauve) / "k" / "releve_1.pdf", "12345678X");
  // The altered copy still has 9 bytes, so comparing sizes would not reveal the change. Numbering
  // starts from the recorded name, hence releve_1_1.pdf and not releve_2.pdf.
  EXPECT_EQ(copier(PiecePrecedente{"releve_1.pdf", 9, 0xcbf43926u}).fichier, "releve_1_1.pdf");
  EXPECT_EQ(lire_fichier(fs::path(sauve) / "k" / "releve_1_1.pdf"), "123456789");
  // Backing up leaves the source folder alone: no marker, no temporary file.
  EXPECT_EQ(lister(c.racine() / "k"), (std::vector<std::string>{"releve.pdf"}));
}

TEST(CopierDocumentSauvegarde, VideIllisibleEtCopieRatee) {
  CoffreTemporaire c;
  const fs::path sauve = c.d / "sauvegarde" / "documents";
  fs::create_directories(c.racine() / "k");
  test::ecrire_fichier_test(c.racine() / "k" / "vide.pdf", "");
  test::ecrire_fichier_test(c.racine() / "k" / "a.pdf", "abc");
  // An empty document is a success with size 0 and no stored name. Nothing is copied, so the
  // backup root is not created either.
  auto vide = copier_document_sauvegarde(c.systeme, "k", "vide.pdf", {}, sauve.string(), {}, kSansPause);
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->taille, 0u);
  EXPECT_FALSE(vide->fichier);
  EXPECT_FALSE(fs::exists(sauve));
  // Failing to read the source fails the whole call, unlike a failure to store the copy, shown
  // next.
  EXPECT_EQ(
      copier_document_sauvegarde(c.systeme, "k", "absent.pdf", {}, sauve.string(), {}, kSansPause).error(),
      "No such file or directory (os error 2)");
  test::ecrire_fichier_test(c.d / "fichier", "x");
  auto ratee =
      copier_document_sauvegarde(c.systeme, "k", "a.pdf", {}, (c.d / "fichier").string(), {}, kSansPause);
  // The bytes were read, so the call succeeds and still gives their size and fingerprint. The
  // failed copy shows in the missing name and in erreur, and a caller must look at these to know
  // whether a copy exists.
  ASSERT_TRUE(ratee);
  EXPECT_EQ(ratee->taille, 3u);
  EXPECT_EQ(ratee->empreinte, 0x352441c2u);
  EXPECT_FALSE(ratee->fichier);
  EXPECT_EQ(ratee->erreur, "Not a directory (os error 20)");
  // A root made of spaces counts as no root: the document is read, but no copy gets a name.
  auto sans_racine = copier_document_sauvegarde(c.systeme, "k", "a.pdf", {}, "  ", {}, kSansPause);
  ASSERT_TRUE(sans_racine);
  EXPECT_FALSE(sans_racine->fichier);
  EXPECT_EQ(tries(lister(c.racine() / "k")), (std::vector<std::string>{"a.pdf", "vide.pdf"}));
}

// --- importer_document

TEST(ImporterDocument, CopieSousLeNomNettoyeEtLibre) {
  CoffreTemporaire c;
  test::ecrire_fichier_test(c.d / "choisi.pdf", "contenu choisi");
  const std::string source = (c.d / "choisi.pdf").string();
  // The colon becomes an underscore while the accent and the space stay. Importing the same source
  // again gives a numbered copy, because an import looks for a free name without comparing bytes,
  // unlike ecrire_document_coffre.
  EXPECT_EQ(*importer_document(c.systeme, source, "Dupont__d_1", "Relevé: mars.pdf", {}), "Relevé_ mars.pdf");
  EXPECT_EQ(*importer_document(c.systeme, source, "Dupont__d_1", "Relevé: mars.pdf", {}),
            "Relevé_ mars_1.pdf");
  const fs::path dossier = c.racine() / "Dupont__d_1";
  EXPECT_EQ(lire_fichier(dossier / "Relevé_ mars_1.pdf"), "contenu choisi");
  // An import prepares the folder as a write does, with the marker in the record folder and the
  // warning in the root.
  EXPECT_EQ(lire_fichier(dossier / ".coffre-dossier.json"), texte_marqueur_coffre("Dupont__d_1"));
  EXPECT_TRUE(fs::exists(c.racine() / kNomAvertissement));
}

TEST(ImporterDocument, SourceAbsenteLaisseLeDossierPrepare) {
  CoffreTemporaire c;
  // The folder is prepared before the source is opened, so this failure leaves the marker and the
  // warning behind, but no a.pdf, not even a partial one.
  auto r = importer_document(c.systeme, (c.d / "absent.pdf").string(), "k", "a.pdf", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
  EXPECT_EQ(lister(c.racine() / "k"), std::vector<std::string>{".coffre-dossier.json"});
  EXPECT_TRUE(fs::exists(c.racine() / kNomAvertissement));
}

TEST(ImporterDocument, NeSuitJamaisUnLienPoseDansLeDossier) {
  CoffreTemporaire c;
  test::ecrire_fichier_test(c.d / "choisi.pdf", "neuf");
  fs::create_directories(c.racine() / "k");
  // The dangling link occupies the name a.pdf. Opening that name for writing in the usual way
  // would create victime.pdf at the far end of the link.
  fs::create_symlink(c.d / "victime.pdf", c.racine() / "k" / "a.pdf");
  EXPECT_EQ(*importer_document(c.systeme, (c.d / "choisi.pdf").string(), "k", "a.pdf", {}), "a_1.pdf");
  EXPECT_FALSE(fs::exists(c.d / "victime.pdf"));
  // A source that is a folder is refused and leaves no partial file.
  auto dossier = importer_document(c.systeme, c.d.chemin().string(), "k", "b.pdf", {});
  EXPECT_EQ(dossier.error(), "Is a directory (os error 21)");
  EXPECT_FALSE(fs::exists(c.racine() / "k" / "b.pdf"));
}

TEST(ImporterDocument, UneSourceQuiNEstPasUnFichierOrdinaireEstRefusee) {
  CoffreTemporaire c;
  // Here the source is itself a link. Following it leads to an endless device, so the refusal has
  // to rest on the type of what the link points to.
  fs::create_symlink("/dev/zero", c.d / "zero.pdf");
  // A pipe with no writer blocks an ordinary open for reading, so its type has to be found out
  // without waiting on it.
  ASSERT_EQ(::mkfifo((c.d / "tube.pdf").c_str(), 0600), 0);
  // Joining an absolute path replaces the left side, so the first case is the device itself and
  // not a file under the temporary folder.
  for (const char* source : {"/dev/zero", "zero.pdf", "tube.pdf"}) {
    auto r = importer_document(c.systeme, (c.d / source).string(), "k", "a.pdf", {});
    EXPECT_EQ(r.error(), "copie refusée : la source n'est pas un fichier ordinaire") << source;
  }
  // Three refusals leave just the marker: the folder was prepared, and no partial copy stays.
  EXPECT_EQ(lister(c.racine() / "k"), std::vector<std::string>{".coffre-dossier.json"});
  // The copy opens nothing at the NUL-shortened path either.
  test::ecrire_fichier_test(c.d / "vrai", "x");
  // The explicit length 5 keeps the NUL inside the string. A C call would stop there and open
  // "vrai", which exists, so without the check the import would succeed on a file other than the
  // one named.
  auto nul =
      importer_document(c.systeme, (c.d / "vrai").string() + std::string("\0.pdf", 5), "k2", "b.pdf", {});
  EXPECT_EQ(nul.error(), "chemin refusé : il contient un caractère nul");
  // The NUL is refused before the folder is prepared, whereas a missing source is noticed after
  // it.
  EXPECT_FALSE(fs::exists(c.racine() / "k2"));
}

// --- lister, lire

TEST(ListerDocumentsCoffre, SeulementLesFichiersVisibles) {
  CoffreTemporaire c;
  // A record without a folder has no documents: an empty list, not an error.
  EXPECT_TRUE(lister_documents_coffre(c.systeme, "absent", {})->empty());
  const fs::path dossier = c.racine() / "k";
  fs::create_directories(dossier / "sous-dossier");
  for (const char* nom : {".coffre-dossier.json", ".x", "a.pdf"})
    test::ecrire_fichier_test(dossier / nom, "x");
  // A lone 0xFF byte is not valid UTF-8. The name has no text form to return, so the entry is left
  // out.
  test::ecrire_fichier_test(dossier / std::string("\xFF.pdf"), "x");
  // Of the three links, the one to a file is listed under its own name. The dangling one and the
  // one to a folder are left out, since what counts is the type of the target.
  fs::create_symlink(dossier / "a.pdf", dossier / "lien.pdf");
  fs::create_symlink(dossier / "disparu", dossier / "casse.pdf");
  fs::create_directory_symlink(dossier / "sous-dossier", dossier / "lien-dossier");
  auto r = lister_documents_coffre(c.systeme, "k", {});
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(tries(*r), (std::vector<std::string>{"a.pdf", "lien.pdf"}));
}

TEST(ListerDocumentsCoffre, LesTemporairesNeSontJamaisListesEtLesPerimesPartent) {
  CoffreTemporaire c;
  const fs::path dossier = c.racine() / "k";
  fs::create_directories(dossier);
  // File times come from the real clock, so the fake system's clock is brought to the present for
  // the ages to make sense.
  c.systeme.horloge = std::chrono::system_clock::now();
  // A write killed a quarter of an hour ago, and one another program may be making now.
  test::ecrire_fichier_test(dossier / "a.pdf.ecriture-tmp", "moitié");
  // This one is backdated far enough to count as abandoned, while b.pdf.ecriture-tmp, written just
  // below, keeps its current time and must survive.
  fs::last_write_time(dossier / "a.pdf.ecriture-tmp",
                      fs::file_time_type::clock::now() - std::chrono::minutes(15));
  test::ecrire_fichier_test(dossier / "b.pdf.ecriture-tmp", "en cours");
  test::ecrire_fichier_test(dossier / "b.pdf", "x");
  auto r = lister_documents_coffre(c.systeme, "k", {});
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, std::vector<std::string>{"b.pdf"});
  // Hiding and deleting are separate: the recent temporary file is missing from the returned list
  // yet still on disk, so another program's write in progress is not broken.
  EXPECT_EQ(lister(dossier), (std::vector<std::string>{"b.pdf", "b.pdf.ecriture-tmp"}));
  // Writing into the folder cleans it the same way.
  fs::last_write_time(dossier / "b.pdf.ecriture-tmp",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  // The remaining temporary file is now an hour old, so this write removes it. The write also adds
  // the marker, which listing alone had not created.
  ASSERT_TRUE(ecrire_document_coffre(c.systeme, "k", "c.pdf", octets_de("c"), {}, kSansPause));
  EXPECT_EQ(lister(dossier), (std::vector<std::string>{".coffre-dossier.json", "b.pdf", "c.pdf"}));
}

TEST(ListerDocumentsCoffre, UnDossierInaccessibleEstUneErreurPasUneListeVide) {
  CoffreTemporaire c;
  fs::create_directories(c.racine());
  // Running as root, nothing is unreadable for lack of rights: a looping link
  // fails the same way.
  fs::create_symlink(c.racine() / "boucle", c.racine() / "boucle");
  // Returning an empty list here would make a folder that cannot be read look like a record
  // without documents.
  EXPECT_EQ(lister_documents_coffre(c.systeme, "boucle", {}).error(),
            "Too many levels of symbolic links (os error 40)");
  // A dangling link is simply no folder.
  fs::create_symlink(c.racine() / "disparu", c.racine() / "casse");
  EXPECT_TRUE(lister_documents_coffre(c.systeme, "casse", {})->empty());
}

// A file in the folder's place is an error, whereas an absent folder gives an empty list:
// something is there, but it cannot be listed.
TEST(ListerDocumentsCoffre, UnFichierALaPlaceDuDossier) {
  CoffreTemporaire c;
  fs::create_directories(c.racine());
  test::ecrire_fichier_test(c.racine() / "k", "x");
  EXPECT_EQ(lister_documents_coffre(c.systeme, "k", {}).error(), "Not a directory (os error 20)");
}

TEST(LireDocumentCoffre, OctetsEtErreurs) {
  CoffreTemporaire c;
  fs::create_directories(c.racine() / "k" / "dossier.pdf");
  test::ecrire_fichier_test(c.racine() / "k" / "vide.pdf", "");
  // The length 3 is given because the content starts with a NUL, at which a plain C string would
  // end.
  test::ecrire_fichier_test(c.racine() / "k" / "a_b.pdf", std::string("\x00\x10\xFF", 3));
  // Reading cleans the name as writing does, so "a/b.pdf" finds the stored a_b.pdf and a caller
  // can keep using the name it first gave.
  EXPECT_EQ(*lire_document_coffre(c.systeme, "k", "a/b.pdf", {}), (std::vector<std::uint8_t>{0, 16, 255}));
  EXPECT_TRUE(lire_document_coffre(c.systeme, "k", "vide.pdf", {})->empty());
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "dossier.pdf", {}).error(), "Is a directory (os error 21)");
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "absent.pdf", {}).error(),
            "No such file or directory (os error 2)");
}

TEST(LireDocumentCoffre, UnTubeNeRetientPasLeFilPrincipal) {
  CoffreTemporaire c;
  fs::create_directories(c.racine() / "k");
  ASSERT_EQ(::mkfifo((c.racine() / "k" / "tube").c_str(), 0600), 0);
  // A second pipe takes the marker's name. The write below prepares this folder, so it must not
  // block on that pipe either.
  ASSERT_EQ(::mkfifo((c.racine() / "k" / ".coffre-dossier.json").c_str(), 0600), 0);
  // Refused without waiting for a writer, not a hang.
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "tube", {}).error(),
            "lecture refusée : ce n'est pas un fichier ordinaire");
  // The pipe cannot be compared with the new bytes, so its name counts as taken and the write
  // moves on to tube_1.
  EXPECT_EQ(*ecrire_document_coffre(c.systeme, "k", "tube", octets_de("x"), {}, kSansPause), "tube_1");
}

// A vault entry linked to a device would be read, or copied, without end (a
// link out of the vault is not even followed).
TEST(LireDocumentCoffre, SeulUnFichierOrdinaireDeTailleRaisonnableEstLu) {
  CoffreTemporaire c;
  const fs::path dossier = c.racine() / "k";
  fs::create_directories(dossier);
  fs::create_symlink("/dev/zero", dossier / "zero.pdf");
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "zero.pdf", {}).error(),
            "accès refusé : un lien symbolique mène hors du coffre");
  // A sparse file one byte over the limit: refused from its size, unread.
  test::ecrire_fichier_test(dossier / "enorme.pdf", "");
  // The limit is 200 × 1024 × 1024 = 209715200 bytes. Growing the empty file to one byte more
  // gives the 209715201 quoted in the message, without filling the disk.
  fs::resize_file(dossier / "enorme.pdf", kTailleMaxLecture + 1);
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "enorme.pdf", {}).error(),
            "lecture refusée : fichier trop volumineux (209715201 octets ; au plus 209715200)");
  // A link that stays inside the vault is followed, and the limit applies to the size of its
  // target, not of the link.
  fs::create_symlink(dossier / "enorme.pdf", dossier / "lien.pdf");
  EXPECT_EQ(lire_document_coffre(c.systeme, "k", "lien.pdf", {}).error(),
            "lecture refusée : fichier trop volumineux (209715201 octets ; au plus 209715200)");
}

// --- who may read the vault

// The vault holds a person's papers: everything the program creates there is
// the user's alone, whatever the user's usual mask.
TEST(DroitsDuCoffre, DossiersEtFichiersCreesPrivesFichierRemplaceGardeLesSiens) {
  CoffreTemporaire c;
  // Under this mask ordinary creation would give folders 0755 and files 0644, so the 0700 and 0600
  // found below must have been asked for explicitly.
  test::MasqueCreation masque(022);
  test::ecrire_fichier_test(c.d / "choisi.pdf", "x");
  ASSERT_TRUE(ecrire_document_coffre(c.systeme, "k", "a.pdf", octets_de("a"), {}, kSansPause));
  ASSERT_TRUE(importer_document(c.systeme, (c.d / "choisi.pdf").string(), "k", "b.pdf", {}));
  const fs::path k = c.racine() / "k";
  for (const fs::path& p : {c.d / "Documents" / "ORV Lumesse", c.racine(), k})
    EXPECT_EQ(test::droits(p), 0700u) << p;
  for (const fs::path& p :
       {k / "a.pdf", k / "b.pdf", k / ".coffre-dossier.json", c.racine() / kNomAvertissement})
    EXPECT_EQ(test::droits(p), 0600u) << p;
  // A file the user opened to others on purpose keeps its permissions when
  // a write replaces it (the mirror's own file, through the same write).
  ::chmod((k / "a.pdf").c_str(), 0640);
  // Acces::Prive applies to new files. Here the 0640 already on a.pdf wins over it.
  ASSERT_TRUE(ecrire_atomique(k / "a.pdf", octets_de("neuf"), kSansPause, Acces::Prive));
  EXPECT_EQ(test::droits(k / "a.pdf"), 0640u);
}

// --- ouvrir, corbeille, chemin

TEST(OuvrirDocument, DemandeALOuvreurSansVerifierLExistence) {
  CoffreTemporaire c;
  // No such file was created, yet the call succeeds: a missing document is left for the opener to
  // report. The name is still cleaned, losing its leading space and its colon.
  ASSERT_TRUE(ouvrir_document(c.systeme, "k", " a:b.pdf", {}));
  EXPECT_EQ(c.systeme.chemins_ouverts, std::vector<fs::path>{c.racine() / "k" / "a_b.pdf"});
  // The opener's own message is handed back unchanged.
  c.systeme.erreur_ouverture = "Aucune application ne peut ouvrir ce fichier";
  EXPECT_EQ(ouvrir_document(c.systeme, "k", "absent.pdf", {}).error(),
            "Aucune application ne peut ouvrir ce fichier");
}

TEST(OuvrirDocument, UnDossierNEstPasOuvertCommeUnDocument) {
  CoffreTemporaire c;
  fs::create_directories(c.racine() / "k" / "dossier.pdf");
  // With an empty key the root is the record folder, so the name "k" designates a whole record.
  // Though a missing entry is let through, an existing folder is refused before the opener is
  // asked.
  EXPECT_EQ(ouvrir_document(c.systeme, "", "k", {}).error(), "ouverture refusée : ce n'est pas un fichier");
  EXPECT_EQ(ouvrir_document(c.systeme, "k", "dossier.pdf", {}).error(),
            "ouverture refusée : ce n'est pas un fichier");
  EXPECT_TRUE(c.systeme.chemins_ouverts.empty());
}

TEST(OuvrirDocument, CheminSansFormeTexte) {
  CoffreTemporaire c;
  // The 0xFF byte makes the documents path invalid as UTF-8. Both calls refuse such a path instead
  // of passing an altered one to the opener.
  c.systeme.dossiers[plateforme::DossierConnu::Documents] = c.d / std::string("Docs\xFF");
  EXPECT_EQ(ouvrir_document(c.systeme, "k", "a.pdf", {}).error(), "chemin invalide");
  EXPECT_EQ(ouvrir_coffre(c.systeme, "k", {}).error(), "chemin invalide");
  EXPECT_TRUE(c.systeme.chemins_ouverts.empty());
}

TEST(CorbeilleDocument, UnDossierNYVaJamais) {
  CoffreTemporaire c;
  const fs::path dossier = c.racine() / "Dupont__d_1";
  fs::create_directories(dossier);
  test::ecrire_fichier_test(dossier / "a.pdf", "x");
  // The link leads to a folder, so it is refused like the folder itself, whereas the dangling link
  // of the next test is accepted.
  fs::create_directory_symlink(dossier, c.racine() / "lien-dossier");
  // A blank key makes the root the record folder, and the name a whole record's folder.
  for (const char* nom : {"Dupont__d_1", "lien-dossier"})
    EXPECT_EQ(corbeille_document(c.systeme, "", nom, {}).error(),
              "corbeille refusée : ce n'est pas un fichier")
        << nom;
  EXPECT_TRUE(c.systeme.mis_a_la_corbeille.empty());
  EXPECT_EQ(lire_fichier(dossier / "a.pdf"), "x");
}

TEST(CorbeilleDocument, AbsentPresentEtErreur) {
  CoffreTemporaire c;
  // A document already gone counts as success and the bin is not called, so repeating a deletion
  // does no harm.
  EXPECT_TRUE(corbeille_document(c.systeme, "k", "absent.pdf", {}));
  EXPECT_TRUE(c.systeme.mis_a_la_corbeille.empty());
  fs::create_directories(c.racine() / "k");
  test::ecrire_fichier_test(c.racine() / "k" / "a.pdf", "x");
  // Its target is missing, so an existence check that follows links would take this entry for
  // absent and leave it in the vault.
  fs::create_symlink(c.d / "disparu", c.racine() / "k" / "lien.pdf");
  EXPECT_TRUE(corbeille_document(c.systeme, "k", "a.pdf", {}));
  EXPECT_TRUE(corbeille_document(c.systeme, "k", "lien.pdf", {}));  // the link itself goes to the bin
  EXPECT_EQ(c.systeme.mis_a_la_corbeille,
            (std::vector<fs::path>{c.racine() / "k" / "a.pdf", c.racine() / "k" / "lien.pdf"}));
  test::ecrire_fichier_test(c.racine() / "k" / "b.pdf", "x");
  c.systeme.erreur_corbeille = "La corbeille n'est pas disponible";
  EXPECT_EQ(corbeille_document(c.systeme, "k", "b.pdf", {}).error(), "La corbeille n'est pas disponible");
}

TEST(CheminCoffre, NeCreeRien) {
  CoffreTemporaire c;
  EXPECT_EQ(*chemin_coffre(c.systeme, "Dupont__d_1", {}), (c.racine() / "Dupont__d_1").string());
  // An empty key adds nothing to the given root, which comes back as it was even though it does
  // not exist here.
  EXPECT_EQ(*chemin_coffre(c.systeme, "", "/ailleurs"), "/ailleurs");
  // Asking for the path is a pure computation: neither the root nor the record folder appears.
  EXPECT_TRUE(lister(c.d / "Documents").empty());
}

TEST(OuvrirCoffre, PreparePuisOuvreLeDossier) {
  CoffreTemporaire c;
  // Unlike chemin_coffre, opening a record's folder creates it first, with its marker and the
  // root's warning, so there is something to show.
  ASSERT_TRUE(ouvrir_coffre(c.systeme, "Dupont__d_1", {}));
  EXPECT_EQ(c.systeme.chemins_ouverts, std::vector<fs::path>{c.racine() / "Dupont__d_1"});
  EXPECT_EQ(lire_fichier(c.racine() / "Dupont__d_1" / ".coffre-dossier.json"),
            texte_marqueur_coffre("Dupont__d_1"));
  EXPECT_TRUE(fs::exists(c.racine() / kNomAvertissement));
}

TEST(OuvrirCoffre, CleBlancheSansMarqueurEtErreurDeLOuvreur) {
  CoffreTemporaire c;
  c.systeme.erreur_ouverture = "Impossible d'ouvrir le dossier";
  EXPECT_EQ(ouvrir_coffre(c.systeme, "  ", {}).error(), "Impossible d'ouvrir le dossier");
  // The warning is there although the opener failed, because the folder is prepared first. A blank
  // key gets no marker here, whereas ecrire_document_coffre writes one for it.
  EXPECT_EQ(lister(c.racine()), std::vector<std::string>{std::string(kNomAvertissement)});
  test::ecrire_fichier_test(c.d / "fichier", "x");
  // The opener's planted error is still set, but preparing the folder fails earlier, so the
  // system's error is the one returned.
  EXPECT_EQ(ouvrir_coffre(c.systeme, "k", (c.d / "fichier").string()).error(),
            "Not a directory (os error 20)");
}

}  // namespace
}  // namespace orv::coffre
