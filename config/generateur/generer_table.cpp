// Build tool: turns the built interface folder into the executable's table of
// embedded files. Each file is compressed with Brotli into its own stream and
// placed in read-only data with `.incbin`; scripts get the SHA-256 hash the
// content security policy lists.
//
// usage: orv_generateur_table <dossier interface construite> <dossier de sortie>
#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sha256.hpp"

namespace fs = std::filesystem;
using orv::generateur::base64;
using orv::generateur::sha256;

namespace {

std::vector<std::uint8_t> lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string hexa(std::span<const std::uint8_t> d) {
  static const char* t = "0123456789abcdef";
  std::string r;
  for (auto c : d) r += {t[c >> 4], t[c & 15]};
  return r;
}

// Writes only when the content changed, so an unchanged interface rebuilds nothing.
void ecrire_si_change(const fs::path& p, const std::string& contenu) {
  if (fs::exists(p)) {
    auto actuel = lire(p);
    if (std::string(actuel.begin(), actuel.end()) == contenu) return;
  }
  std::ofstream(p, std::ios::binary | std::ios::trunc) << contenu;
}

std::string litteral(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

struct Entree {
  std::string cle;
  fs::path compresse;
  std::string empreinte_hexa;
  std::size_t taille_compressee = 0;
  std::size_t taille = 0;
  std::string hash_script;  // 'sha256-…' for scripts
};

// Fills the entry of one file of the interface, compressing it unless its
// compressed stream is already there. False when Brotli fails.
bool preparer(const fs::path& chemin, const fs::path& source, const fs::path& dossier_compresse,
              std::size_t rang, Entree& entree) {
  entree.cle = "/" + fs::relative(chemin, source).generic_string();
  auto octets = lire(chemin);
  auto empreinte = sha256(octets);
  entree.empreinte_hexa = hexa(empreinte);
  entree.taille = octets.size();
  if (entree.cle.ends_with(".js")) entree.hash_script = "'sha256-" + base64(empreinte) + "'";
  entree.compresse = dossier_compresse / (entree.empreinte_hexa + ".br");
  if (!fs::exists(entree.compresse)) {
    std::vector<std::uint8_t> tampon(BrotliEncoderMaxCompressedSize(octets.size()) + 16);
    std::size_t taille = tampon.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, octets.size(),
                               octets.data(), &taille, tampon.data()))
      return false;
    // Two files of the same content share a stream: each writes its own draft.
    fs::path provisoire = entree.compresse;
    provisoire += "." + std::to_string(rang) + ".tmp";
    std::ofstream(provisoire, std::ios::binary).write(reinterpret_cast<const char*>(tampon.data()), taille);
    fs::rename(provisoire, entree.compresse);
  }
  entree.taille_compressee = fs::file_size(entree.compresse);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <dossier interface> <dossier de sortie>\n";
    return 2;
  }
  const fs::path source = argv[1], sortie = argv[2];
  const fs::path dossier_compresse = sortie / "fichiers";
  fs::create_directories(dossier_compresse);

  std::vector<fs::path> fichiers;
  for (const auto& e : fs::recursive_directory_iterator(source))
    if (e.is_regular_file()) fichiers.push_back(e.path());

  // Brotli at its best quality takes seconds for the largest scripts: the files
  // are compressed on as many threads as the machine has, each into its own
  // entry, so the result does not depend on their order.
  std::vector<Entree> entrees(fichiers.size());
  std::vector<std::string> erreurs(fichiers.size());
  std::atomic<std::size_t> suivant = 0;
  auto travailler = [&] {
    for (std::size_t i; (i = suivant++) < fichiers.size();) {
      if (!preparer(fichiers[i], source, dossier_compresse, i, entrees[i]))
        erreurs[i] = "compression impossible : " + fichiers[i].string();
    }
  };
  std::vector<std::thread> fils;
  const unsigned nombre = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  for (unsigned n = 1; n < nombre; ++n) fils.emplace_back(travailler);
  travailler();
  for (auto& f : fils) f.join();
  for (const auto& erreur : erreurs)
    if (!erreur.empty()) {
      std::cerr << erreur << "\n";
      return 1;
    }
  // Sorted by the bytes of the key: lookups are a binary search, and the
  // script hashes come out in ascending key order.
  std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.cle < b.cle; });

  std::ostringstream cpp, asm_;
  asm_ << "    .section .rodata\n";
  cpp << "// Generated at build time from the built interface. Do not edit.\n"
      << "#include \"config/fichiers_embarques.hpp\"\n\n";
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const auto& e = entrees[i];
    asm_ << "    .global orv_fichier_" << i << "\n    .balign 16\n"
         << "orv_fichier_" << i << ":  /* " << e.cle << " " << e.empreinte_hexa << " */\n"
         << "    .incbin " << litteral(fs::absolute(e.compresse).string()) << "\n";
    cpp << "extern \"C\" const unsigned char orv_fichier_" << i << "[];\n";
  }
  asm_ << "    .section .note.GNU-stack,\"\",@progbits\n";

  cpp << "\nnamespace orv::config {\n\nconst FichierEmbarque kFichiersEmbarques[] = {\n";
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const auto& e = entrees[i];
    cpp << "    {" << litteral(e.cle) << ", {orv_fichier_" << i << ", " << e.taille_compressee << "u}, "
        << e.taille << "u},\n";
  }
  if (entrees.empty()) cpp << "    {\"\", {}, 0u},\n";
  cpp << "};\nconst std::size_t kNombreFichiersEmbarques = " << entrees.size() << ";\n\n";
  cpp << "const std::string_view kEmpreintesScripts[] = {\n";
  std::size_t scripts = 0;
  for (const auto& e : entrees)
    if (!e.hash_script.empty()) {
      cpp << "    " << litteral(e.hash_script) << ",\n";
      ++scripts;
    }
  if (scripts == 0) cpp << "    \"\",\n";
  cpp << "};\nconst std::size_t kNombreEmpreintesScripts = " << scripts
      << ";\n\n}  // namespace orv::config\n";

  ecrire_si_change(sortie / "table_fichiers.cpp", cpp.str());
  ecrire_si_change(sortie / "table_fichiers.S", asm_.str());
  return 0;
}
