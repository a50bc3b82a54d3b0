/*
 * Checks lookup, decompression and content types for embedded files. The texts are
 * Brotli-compressed on the spot, put in a small table, then found by path and decompressed, so the
 * result can be compared with the original text. Content types are checked separately, from a path
 * and the first bytes of a file.
 */
#include "config/fichiers_embarques.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <vector>

namespace orv::config {
namespace {

std::vector<std::uint8_t> compresser(const std::string& s) {
  // The buffer gets the worst-case size because the encoder writes in place; taille goes in as the
  // capacity and comes back as the length written, to which the buffer is then cut.
  std::vector<std::uint8_t> sortie(BrotliEncoderMaxCompressedSize(s.size()) + 16);
  std::size_t taille = sortie.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, s.size(),
                        reinterpret_cast<const std::uint8_t*>(s.data()), &taille, sortie.data());
  sortie.resize(taille);
  return sortie;
}

TEST(FichiersEmbarques, RechercheExacteEtDecompression) {
  const std::string page = "<!doctype html><title>ORV Lumesse · v0.16.0</title>";
  auto c_page = compresser(page), c_script = compresser("export {};");
  const FichierEmbarque fichiers[] = {
      {"/assets/index-AbCd1234.js", c_script, 10},
      {"/index.html", c_page, page.size()},
  };
  TableFichiers table(fichiers, {});
  ASSERT_NE(table.trouver("/index.html"), nullptr);
  EXPECT_EQ(decompresser(*table.trouver("/index.html")), page);
  EXPECT_EQ(decompresser(*table.trouver("/assets/index-AbCd1234.js")), "export {};");
  for (const char* absent :
       {"/INDEX.html", "index.html", "/index.htm", "/index.html/", "", "/assets/index-abcd1234.js"})
    EXPECT_EQ(table.trouver(absent), nullptr) << absent;
  // A stream that does not match its recorded size is refused.
  FichierEmbarque faux = fichiers[1];
  // The stream itself stays intact, so the recorded size alone causes the refusal.
  faux.taille += 1;
  EXPECT_EQ(decompresser(faux), std::nullopt);
}

TEST(FichiersEmbarques, TypesDeContenu) {
  EXPECT_EQ(type_contenu("/index.html", ""), "text/html");
  EXPECT_EQ(type_contenu("/assets/AppLumesse-x.js", ""), "text/javascript");
  EXPECT_EQ(type_contenu("/assets/index-x.css", ""), "text/css");
  EXPECT_EQ(type_contenu("/assets/intro-x.mp4", ""), "video/mp4");
  EXPECT_EQ(type_contenu("/assets/icone-x.png", ""), "image/png");
  EXPECT_EQ(type_contenu("/assets/f.woff2", ""), "font/woff2");
  // With no extension to go by, the leading bytes decide.
  EXPECT_EQ(type_contenu("/assets/sans-extension", "\x89PNG\r\n"), "image/png");
  // The length 12 is given because the text starts with NUL bytes. The literal is split after
  // \x20, since the f of ftyp would otherwise be read as another hex digit.
  EXPECT_EQ(type_contenu("/x", std::string("\0\0\0\x20"
                                           "ftypisom",
                                           12)),
            "video/mp4");
  EXPECT_EQ(type_contenu("/x", "?"), "application/octet-stream");
}

}  // namespace
}  // namespace orv::config
