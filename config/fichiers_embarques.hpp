#pragma once
// The built interface, compiled into the executable: one Brotli stream per
// file, looked up by its exact path from the page's root ("/index.html").
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv::config {

struct FichierEmbarque {
  std::string_view cle;
  std::span<const std::uint8_t> compresse;
  std::size_t taille;  // decompressed size
};

// Generated at build time, sorted by key.
extern const FichierEmbarque kFichiersEmbarques[];
extern const std::size_t kNombreFichiersEmbarques;
// "'sha256-…'" of every script, in ascending key order.
extern const std::string_view kEmpreintesScripts[];
extern const std::size_t kNombreEmpreintesScripts;

class TableFichiers {
 public:
  TableFichiers(std::span<const FichierEmbarque> fichiers, std::span<const std::string_view> empreintes)
      : fichiers_(fichiers), empreintes_(empreintes) {}

  // Exact comparison of the whole key, case included.
  const FichierEmbarque* trouver(std::string_view cle) const;
  std::span<const std::string_view> empreintes_scripts() const { return empreintes_; }
  std::span<const FichierEmbarque> fichiers() const { return fichiers_; }

 private:
  std::span<const FichierEmbarque> fichiers_;
  std::span<const std::string_view> empreintes_;
};

// The table of the executable.
const TableFichiers& table_fichiers();

// The file's original bytes.
std::optional<std::string> decompresser(const FichierEmbarque& fichier);

// Content type from the extension, or from the first bytes when it tells nothing.
std::string type_contenu(std::string_view cle, std::string_view debut);

}  // namespace orv::config
