/*
 * Collects a request body block by block and accepts it only if its size equals the length
 * announced in the header.
 */
#include "shell/corps_requete.hpp"

#include <algorithm>
#include <charconv>

namespace orv::shell {

namespace {
constexpr std::size_t kBloc = 1 << 16;
// Room reserved up front from the announced length, no more: an announced
// length is only a claim until the bytes have come.
constexpr std::uint64_t kReserveMax = 256ull << 20;
}  // namespace

std::optional<std::uint64_t> nombre_entete(std::optional<std::string_view> texte) {
  if (!texte || texte->empty()) return std::nullopt;
  std::uint64_t n = 0;
  // For an unsigned target, from_chars takes no space or sign and reports overflow. The end
  // pointer rules out trailing text: "12a" stops at 'a', so it gives no value instead of 12.
  auto [fin, err] = std::from_chars(texte->data(), texte->data() + texte->size(), n);
  if (err != std::errc() || fin != texte->data() + texte->size()) return std::nullopt;
  return n;
}

Resultat<std::string> lire_corps(const LireBloc& lire, std::optional<std::string_view> texte_annonce) {
  const auto annoncee = nombre_entete(texte_annonce);
  if (!annoncee) return echec("corps de la requête sans longueur annoncée");
  std::string corps;
  corps.reserve(static_cast<std::size_t>(std::min(*annoncee, kReserveMax)));
  if (lire) {
    char tampon[kBloc];
    for (;;) {
      auto n = lire(tampon, sizeof tampon);
      if (!n) return echec("corps de la requête illisible : " + n.error());
      if (*n == 0) break;
      corps.append(tampon, *n);
      // Tested after each block, so a body that runs over is dropped at most 65536 bytes past its
      // announced length, not gathered to its end.
      if (corps.size() > *annoncee)
        return echec("corps de la requête plus long qu'annoncé (" + std::to_string(*annoncee) + " octets)");
    }
  }
  if (corps.size() != *annoncee)
    return echec("corps de la requête incomplet : " + std::to_string(corps.size()) + " octets reçus sur " +
                 std::to_string(*annoncee) + " annoncés");
  return corps;
}

}  // namespace orv::shell
