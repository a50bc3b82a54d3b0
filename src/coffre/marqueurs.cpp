/*
 * Builds the marker's JSON text and decides when each of the vault's two files is written. The
 * marker goes through remplacer_si_different, which replaces it when its text differs; the notice
 * is rewritten only when missing or cut short. Both writers drop the result of the write, so a
 * caller learns nothing of a failure.
 */
#include "coffre/marqueurs.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "coffre/ecriture_atomique.hpp"
#include "commun/fichiers.hpp"

namespace orv::coffre {

namespace fs = std::filesystem;

// After a change of wording, a complete notice already on disk stays as it is unless it happens to
// be a beginning of the new text.
const std::string_view kTexteAvertissement =
    "Ce dossier contient les DOCUMENTS (fiches de paie, courriers, PDF...) rang\u00E9s par le logiciel,\r\n"
    "un sous-dossier par personne suivie.\r\n"
    "\r\n"
    "\u26A0 NE SUPPRIMEZ PAS ce dossier ni son contenu : vous perdriez les pi\u00E8ces jointes de vos "
    "dossiers.\r\n"
    "\r\n"
    "Pour d\u00E9placer vos documents ailleurs, faites-le depuis l'application (menu Emplacement),\r\n"
    "ou d\u00E9placez ce dossier entier puis utilisez \u00AB Retrouver mes dossiers \u00BB dans "
    "l'application.\r\n";

// The key a"b, a tab, then c gives a\"b c. The unsigned cast keeps the bytes of accented letters,
// which a signed char would make negative and so drop as control characters.
std::string echapper_marqueur(std::string_view cle) {
  std::string r;
  r.reserve(cle.size());
  for (char c : cle) {
    if (c == '\t' || c == '\n' || c == '\r')
      r.push_back(' ');
    else if (c == '"' || c == '\\') {
      r.push_back('\\');
      r.push_back(c);
    } else if (static_cast<unsigned char>(c) >= 0x20)
      r.push_back(c);
  }
  return r;
}

std::string texte_marqueur_coffre(std::string_view cle) {
  const std::string e = echapper_marqueur(cle);
  return "{\n  \"type\": \"coffre-dossier/1\",\n  \"dossier\": \"" + e +
         "\",\n  \"note\": \"Documents du dossier \u00AB " + e +
         " \u00BB. Ne supprimez pas ce fichier : il permet de retrouver ce dossier s'il est "
         "d\u00E9plac\u00E9.\"\n}\n";
}

void marquer_coffre_dossier(const fs::path& dossier, std::string_view cle) {
  (void)remplacer_si_different(dossier / kNomMarqueurCoffre, texte_marqueur_coffre(cle), Acces::Prive);
}

void ecrire_avertissement(const fs::path& racine) {
  const fs::path chemin = racine / kNomAvertissement;
  struct stat st;
  // lstat sees a link as a link, so the regular-file test stops there instead of judging the
  // link's target.
  if (::lstat(chemin.c_str(), &st) == 0) {
    // Only a notice cut short (empty, or the beginning of the text: a disk
    // that was full) is written again; anything else there is left alone.
    if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR) ||
        static_cast<std::uint64_t>(st.st_size) >= kTexteAvertissement.size())
      return;
    auto actuel = lire_texte(chemin, kTexteAvertissement.size());
    // An empty file passes too, since every text starts with the empty one.
    if (!actuel || !kTexteAvertissement.starts_with(*actuel)) return;
  } else if (errno != ENOENT) {
    return;  // a name whose state is unknown is left alone
  }
  const auto* debut = reinterpret_cast<const std::uint8_t*>(kTexteAvertissement.data());
  (void)ecrire_atomique(chemin, {debut, kTexteAvertissement.size()}, sans_pause, Acces::Prive);
}

}  // namespace orv::coffre
