#include "coffre/ecriture_atomique.hpp"
#include "commandes/commandes_coquille.hpp"
#include "commandes/encodage.hpp"
#include "commun/chemins.hpp"
#include "commun/utf8.hpp"

namespace orv::commandes {

namespace {

int valeur_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool texte_d_entete(std::string_view valeur) {
  for (unsigned char c : valeur)
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  return true;
}

}  // namespace

std::optional<std::string> decoder_pourcent(std::string_view valeur) {
  std::string r;
  r.reserve(valeur.size());
  for (std::size_t i = 0; i < valeur.size(); ++i) {
    if (valeur[i] != '%') {
      r.push_back(valeur[i]);
      continue;
    }
    if (i + 2 >= valeur.size()) return std::nullopt;
    int haut = valeur_hexa(valeur[i + 1]);
    int bas = valeur_hexa(valeur[i + 2]);
    if (haut < 0 || bas < 0) return std::nullopt;
    r.push_back(static_cast<char>(haut * 16 + bas));
    i += 2;
  }
  return r;
}

Reponse executer_ecrire_fichier(const Requete& requete, Contexte& contexte) {
  auto entete = requete.entete("x-orv-chemin");
  if (!entete) return echec("chemin absent de la requête");
  if (!texte_d_entete(*entete)) return echec("failed to convert header to a str");
  auto chemin = decoder_pourcent(*entete);
  if (!chemin) return echec("chemin mal encodé");
  if (!est_utf8_valide(*chemin)) return echec("chemin non UTF-8");
  if (requete.corps != Requete::Corps::Brut)
    return echec("le contenu doit être transmis en octets bruts, pas en JSON");
  if (auto r = refuser_chemin_non_absolu(*chemin); !r) return echec(r.error());
  const auto* debut = reinterpret_cast<const std::uint8_t*>(requete.brut.data());
  // The folder is often the user's own (downloads, a cloud folder): a write cut
  // short there leaves its temporary file, which the next file written into the
  // folder takes away once it is stale, as in the vault.
  coffre::retirer_temporaires_perimes(std::filesystem::path(*chemin).parent_path(),
                                      contexte.systeme.maintenant());
  // The archives written here hold whole records: they are the user's alone.
  auto r = coffre::ecrire_atomique(*chemin, {debut, requete.brut.size()}, contexte.pause, Acces::Prive);
  if (!r) return echec(r.error());
  return encoder_rien();
}

}  // namespace orv::commandes
