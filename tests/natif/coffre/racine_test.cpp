/*
 * Checks how a vault path is worked out from an optional root and a folder key.
 * resoudre_racine_coffre takes the given root, or falls back on the Documents folder known to the
 * fake system, and dossier_coffre appends the cleaned key to that result. Refusals come back as
 * error texts, and dossier_coffre passes on those of the root unchanged.
 */
#include "coffre/racine.hpp"

#include <gtest/gtest.h>

#include "support/coffre_test.hpp"

namespace orv::coffre {
namespace {

namespace fs = std::filesystem;
using test::CoffreTemporaire;

TEST(RacineCoffre, RacineDonneeRogneeSinonDocuments) {
  CoffreTemporaire c;
  for (std::optional<std::string> racine :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>(" \t"),
        std::optional<std::string>("\u00A0")})
    EXPECT_EQ(*resoudre_racine_coffre(c.systeme, racine), c.racine());
  EXPECT_EQ(*resoudre_racine_coffre(c.systeme, " /mnt/Coffre\u00A0"), fs::path("/mnt/Coffre"));
}

// The root is trimmed before it is judged, so " ./coffre " is still seen as relative. For the NUL
// case the length 12 is given explicitly (4 + 1 + 7 bytes); without it the string would be built
// from "/tmp" alone and the check would see a valid root.
TEST(RacineCoffre, RacineRelativeOuAvecNulRefusee) {
  CoffreTemporaire c;
  for (const char* relative : {"relatif", " ./coffre ", "../coffre"})
    EXPECT_EQ(resoudre_racine_coffre(c.systeme, relative).error(),
              "racine du coffre refusée : le chemin doit être absolu")
        << relative;
  // The system would stop at the NUL and use "/tmp" as the root.
  EXPECT_EQ(resoudre_racine_coffre(c.systeme, std::string("/tmp\0/coffre", 12)).error(),
            "chemin refusé : il contient un caractère nul");
  EXPECT_EQ(dossier_coffre(c.systeme, "relatif", "a").error(),
            "racine du coffre refusée : le chemin doit être absolu");
}

TEST(RacineCoffre, DocumentsIntrouvable) {
  // This fake system is given no Documents folder, so the lookup fails whenever the root is left
  // out.
  test::SystemeFactice systeme;
  auto r = dossier_coffre(systeme, std::nullopt, "a");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "unknown path");
  EXPECT_TRUE(dossier_coffre(systeme, "/r", "a"));  // a given root needs no lookup
}

TEST(DossierCoffre, CleBlancheOuNettoyee) {
  CoffreTemporaire c;
  // A blank key means the root itself. A key that only becomes empty through cleaning does not:
  // "..." and ".." give "document", so neither can name the root or climb above it. A slash inside
  // a key becomes an underscore, which keeps the key a single folder level.
  EXPECT_EQ(*dossier_coffre(c.systeme, "/r", " \u3000 "), fs::path("/r"));
  EXPECT_EQ(*dossier_coffre(c.systeme, "/r", "..."), fs::path("/r/document"));
  EXPECT_EQ(*dossier_coffre(c.systeme, "/r", " Dupont/Marie__d_1 "), fs::path("/r/Dupont_Marie__d_1"));
  EXPECT_EQ(*dossier_coffre(c.systeme, "/r", ".."), fs::path("/r/document"));
}

}  // namespace
}  // namespace orv::coffre
