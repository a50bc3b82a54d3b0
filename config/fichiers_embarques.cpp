/*
 * Finds an embedded file by its key, restores its original bytes and names its content type. The
 * entry returned by `trouver` is what `decompresser` takes, and the restored bytes can then help
 * `type_contenu`. Nothing is cached: each decompression fills a new string.
 */
#include "config/fichiers_embarques.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace orv::config {

const FichierEmbarque* TableFichiers::trouver(std::string_view cle) const {
  auto it = std::lower_bound(fichiers_.begin(), fichiers_.end(), cle,
                             [](const FichierEmbarque& f, std::string_view c) { return f.cle < c; });
  // The search needs the table sorted by key. For an absent key it stops at the next greater one
  // or at the end, hence both tests.
  if (it == fichiers_.end() || it->cle != cle) return nullptr;
  return &*it;
}

std::optional<std::string> decompresser(const FichierEmbarque& fichier) {
  std::string r(fichier.taille, '\0');
  std::size_t taille = r.size();
  auto etat = BrotliDecoderDecompress(fichier.compresse.size(), fichier.compresse.data(), &taille,
                                      reinterpret_cast<std::uint8_t*>(r.data()));
  // `taille` goes in as the buffer's capacity and comes back as the bytes written, so a stream
  // shorter than announced is refused too.
  if (etat != BROTLI_DECODER_RESULT_SUCCESS || taille != fichier.taille) return std::nullopt;
  return r;
}

std::string type_contenu(std::string_view cle, std::string_view debut) {
  struct Extension {
    std::string_view fin, type;
  };
  static constexpr Extension kTypes[] = {
      {".html", "text/html"},      {".js", "text/javascript"},  {".mjs", "text/javascript"},
      {".css", "text/css"},        {".mp4", "video/mp4"},       {".png", "image/png"},
      {".svg", "image/svg+xml"},   {".woff2", "font/woff2"},    {".woff", "font/woff"},
      {".ttf", "font/ttf"},        {".json", "application/json"}, {".ico", "image/x-icon"},
      {".webp", "image/webp"},     {".jpg", "image/jpeg"},      {".txt", "text/plain"},
  };
  for (const auto& e : kTypes)
    if (cle.ends_with(e.fin)) return std::string(e.type);
  if (debut.starts_with("\x89PNG")) return "image/png";
  if (debut.starts_with("wOF2")) return "font/woff2";
  // An MP4 starts with a four-byte box size, then "ftyp".
  if (debut.size() >= 8 && debut.substr(4, 4) == "ftyp") return "video/mp4";
  if (debut.starts_with("<!doctype") || debut.starts_with("<!DOCTYPE") || debut.starts_with("<html"))
    return "text/html";
  return "application/octet-stream";
}

}  // namespace orv::config
